#pragma once
// How long a program may run, and the request to stop the running one. The engine asks at intervals of its
// instructions (zelduk_execution_check, host/duktape); once the answer is yes, every instruction throws a
// RangeError that no catch keeps, until the program has ended.
namespace ES::kernel {

// For the programs that start from now: at most that many seconds each; 0 for no limit.
void SetTimeLimit(double seconds);
// Ends the running program, and every later one, at its next check. Safe in a signal handler.
void StopPrograms() noexcept;

// The clock of one program, for its life: Stopped() tells whether the limit or a stop ended it.
class ProgramClock {
public:
    ProgramClock();
    ~ProgramClock();
    ProgramClock(const ProgramClock&) = delete;
    ProgramClock& operator=(const ProgramClock&) = delete;
    bool Stopped() const;
};

} // namespace ES::kernel
