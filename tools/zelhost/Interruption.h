#pragma once
// The signals that interrupt a run (INT, TERM, HUP). While an Interruption lives, the first of them stops
// the running script at its next instruction instead of ending the process at once, so that the run can
// remove what it made; a second one ends the process at once.
namespace zelhost {

class Interruption {
public:
    Interruption();
    // Gives the signals their dispositions back.
    ~Interruption();
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

    // The signal that came, or 0.
    static int Signal();
    // Ends the process by the signal that came, as it would have ended without the Interruption; nothing
    // when none came.
    void EndIfInterrupted();
};

} // namespace zelhost
