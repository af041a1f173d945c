#pragma once
// The log of what zelhost serve refuses, as counts: the first refusal of a kind in a while is written out,
// the repeats are counted and written as one line when the while ends (or the log is flushed), so that a
// flood of requests cannot flood the log.
#include <chrono>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace zelhost::serve {

class RefusalLog {
public:
    using Clock = std::chrono::steady_clock;

    RefusalLog(std::ostream& out, Clock::duration period) : out_(out), period_(period) {}
    RefusalLog(const RefusalLog&) = delete;
    RefusalLog& operator=(const RefusalLog&) = delete;

    // One refusal of that kind ("refused POST /api/act: wrong token").
    void Count(const std::string& kind, Clock::time_point now);
    // When the counted repeats are due to be written, if any are counted.
    std::optional<Clock::time_point> Due() const;
    // Writes the repeats if their while has ended (or always, when forced) and starts a new while.
    void Flush(Clock::time_point now, bool forced = false);

private:
    std::ostream& out_;
    Clock::duration period_;
    Clock::time_point since_;
    std::map<std::string, unsigned long> repeats_; // the kinds written out in this while
    unsigned long repeated_ = 0;
};

} // namespace zelhost::serve
