/*
 * Records the first signal in a static variable and asks the running scripts to stop; a further
 * one restores the default action and raises itself again. The constructor saves the old
 * dispositions and the destructor puts them back. Both use one static array, so only one
 * Interruption may live at a time.
 */
#include "Interruption.h"

#include "zelbench/Script.h"

#include <signal.h>

#include <iterator>

namespace zelhost {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
volatile sig_atomic_t received = 0;
struct sigaction previous[std::size(kSignals)];

// Only what is safe in a signal handler.
void OnSignal(int signal) {
    if (received != 0) {
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigaction(signal, &fallback, nullptr);
        // The signal is blocked while its handler runs, so it takes effect on return.
        raise(signal);
        return;
    }
    received = signal;
    zelbench::StopScripts();
}

} // namespace

Interruption::Interruption() {
    struct sigaction handler {};
    handler.sa_handler = OnSignal;
    handler.sa_flags = SA_RESTART;
    sigemptyset(&handler.sa_mask);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], nullptr, &previous[i]);
        // A signal ignored by whoever started zelhost (nohup) stays ignored.
        if (previous[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &handler, nullptr);
    }
}

Interruption::~Interruption() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &previous[i], nullptr);
}

int Interruption::Signal() {
    return received;
}

void Interruption::EndIfInterrupted() {
    if (received == 0) return;
    const int signal = received;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigaction(kSignals[i], &fallback, nullptr);
    }
    // With the default action restored, the parent process sees a death by this signal, not an
    // exit code.
    raise(signal);
}

} // namespace zelhost
