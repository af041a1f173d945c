#include "ExecutionLimit.h"

#include <duktape.h>

#include <atomic>
#include <chrono>

namespace ES::kernel {

namespace {

using Clock = std::chrono::steady_clock;

// Set from a signal handler: lock-free so that setting it there is sound.
std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

double limitSeconds = 0;
Clock::time_point deadline = Clock::time_point::max();
bool stopped = false;

} // namespace

void SetTimeLimit(double seconds) {
    limitSeconds = seconds > 0 ? seconds : 0;
}

void StopPrograms() noexcept {
    stopRequested.store(true, std::memory_order_relaxed);
}

ProgramClock::ProgramClock() {
    stopped = false;
    deadline = limitSeconds > 0 ? Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(limitSeconds))
                                : Clock::time_point::max();
}

ProgramClock::~ProgramClock() {
    deadline = Clock::time_point::max();
}

bool ProgramClock::Stopped() const {
    return stopped;
}

} // namespace ES::kernel

// The engine's question, between instructions of any program: must it end now?
extern "C" duk_bool_t zelduk_execution_check(void* /*heapData*/) {
    using namespace ES::kernel;
    if (stopRequested.load(std::memory_order_relaxed) || Clock::now() >= deadline) {
        stopped = true;
        return 1;
    }
    return 0;
}
