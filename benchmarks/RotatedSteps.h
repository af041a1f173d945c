#pragma once
// The measured steps of a benchmark, run round after round, each step once a round. A step leaves the disk
// busy, or the caches warm, for whatever runs after it, so that no step may always follow the same one: the
// rounds take the steps in each of their orders in turn, and over as many rounds as there are orders every
// step follows every other one as often.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

namespace zelbenchsteps {

using Clock = std::chrono::steady_clock;

// One measured step: what it runs (false when it failed), and the time it took in all rounds and in the last.
struct Step {
    std::function<bool(int round)> run;
    const char* failure;
    Clock::duration total{}, last{};
    double Micros(benchmark::IterationCount rounds) const {
        return std::chrono::duration<double, std::micro>(total).count() / static_cast<double>(rounds);
    }
};

class RotatedSteps {
public:
    explicit RotatedSteps(std::vector<Step> steps) : steps_(std::move(steps)), order_(steps_.size()) {
        std::iota(order_.begin(), order_.end(), std::size_t{0});
    }
    // The steps as given, each with its times so far.
    const Step& operator[](std::size_t index) const { return steps_[index]; }

    // Runs the next round, numbered from 1, in the next order of the steps.
    void RunRound(benchmark::State& state) {
        ++round_;
        for (const std::size_t index : order_) {
            Step& step = steps_[index];
            const auto start = Clock::now();
            if (!step.run(round_)) state.SkipWithError(step.failure);
            step.last = Clock::now() - start;
            step.total += step.last;
        }
        std::next_permutation(order_.begin(), order_.end());
    }
    // Runs rounds as long as the benchmark asks, each round timed as the step timed took (manual time).
    void RunRoundsTimedBy(benchmark::State& state, const Step& timed) {
        for (auto _ : state) {
            RunRound(state);
            state.SetIterationTime(std::chrono::duration<double>(timed.last).count());
        }
    }

private:
    std::vector<Step> steps_;
    std::vector<std::size_t> order_;
    int round_ = 0;
};

} // namespace zelbenchsteps
