/*
 * Count prints a kind the first time it comes within a period and after that only counts it; Flush
 * prints the counts and empties the map, which lets the next refusal start a new period.
 */
#include "RefusalLog.h"

namespace zelhost::serve {

void RefusalLog::Count(const std::string& kind, Clock::time_point now) {
    Flush(now);
    if (repeats_.empty()) since_ = now;
    const auto [seen, first] = repeats_.try_emplace(kind, 0);
    if (first) {
        out_ << "zelhost serve: " << kind << "\n" << std::flush;
    } else {
        ++seen->second;
        ++repeated_;
    }
}

std::optional<RefusalLog::Clock::time_point> RefusalLog::Due() const {
    // Kinds without repeats have been printed already, so the server need not wake for them.
    if (repeated_ == 0) return std::nullopt;
    return since_ + period_;
}

void RefusalLog::Flush(Clock::time_point now, bool forced) {
    if (repeats_.empty() || (!forced && now < since_ + period_)) return;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - since_).count();
    for (const auto& [kind, count] : repeats_)
        if (count > 0)
            out_ << "zelhost serve: " << kind << " (" << count << " more times in the last " << seconds
                 << " s)\n";
    out_ << std::flush;
    repeats_.clear();
    repeated_ = 0;
}

} // namespace zelhost::serve
