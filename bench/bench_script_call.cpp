// A script calling ZELImmHXNBaseUI_ZELHXNNavWintop_Editability in a loop, against a script function of the
// same signature that returns a string without reading its argument, both measured in the same iterations.
// The counter "ratio" is the library function's time over the baseline's.
#include "ES.h"
#include "zelbench/Script.h"
#include "zelbench/Settings.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Calls made by one script run; what a run costs once, such as starting the script, weighs a
// thousandth of that on each call.
constexpr int kCallsPerRun = 1000;

// Unread is a plain function that receives only its arguments, so it finds the world through this
// pointer; it must be set before a script calls it.
ES::World* benchWorld = nullptr;

ES::String* Unread(ES::Array&) {
    return ES::String::NewPtr(benchWorld, ZELUnicodeString("On"));
}

void BM_EditabilityCallAgainstUnreadArgument(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "zelbench-script-XXXXXX").string();
    // mkdtemp writes the unique name over the X characters in place, so folder holds the real path
    // from here on.
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    zelbench::OpenStores(folder + "/settings.db", folder + "/admin.db", false);
    const auto world = std::make_unique<ES::World>();
    benchWorld = world.get();
    zelbench::LoadScriptModule(*world, ZEL_PLUGIN_PATH);
    ES::Namespace functions = world->GetNamespaceProvider()->NewNamespace();
    functions.AddFunction("ES::String*", "unread", ES::FunctionPtr(Unread), "ES::Array&");
    functions.Commit();
    // Defined once, outside the timing. Both measurements go through this same loop and build the
    // same array on each pass, so that shared cost is in both times and draws the ratio toward 1.
    // The value returned is that of the last call.
    zelbench::RunScript(
        *world, "function loop(f, n) { var r; for (var i = 0; i < n; i++) r = f(['Off,On,']); return r; }",
        "bench.js");
    const std::string calls = std::to_string(kCallsPerRun);
    const std::string library = "loop(ZELImmHXNBaseUI_ZELHXNNavWintop_Editability, " + calls + ")";
    const std::string baseline = "loop(unread, " + calls + ")";

    using Clock = std::chrono::steady_clock;
    Clock::duration libraryTotal{}, baselineTotal{};
    for (auto _ : state) {
        const auto baselineStart = Clock::now();
        const zelbench::ScriptOutcome unread = zelbench::RunScript(*world, baseline, "bench.js");
        const auto libraryStart = Clock::now();
        // libraryStart also ends the baseline's span, so nothing runs untimed between the two
        // scripts.
        const zelbench::ScriptOutcome called = zelbench::RunScript(*world, library, "bench.js");
        const auto libraryEnd = Clock::now();
        // Compared after the last clock reading, so the check is in neither time.
        if (unread.value != "On" || called.value != "FirstActivation")
            state.SkipWithError("unexpected result");
        baselineTotal += libraryStart - baselineStart;
        libraryTotal += libraryEnd - libraryStart;
        state.SetIterationTime(std::chrono::duration<double>(libraryEnd - libraryStart).count());
    }
    // Total calls on each side: 50 iterations make 50,000 calls, and a total of 10 ms then gives
    // 200 ns a call.
    const double perCall = static_cast<double>(state.iterations()) * kCallsPerRun;
    state.counters["baseline_ns"] = std::chrono::duration<double, std::nano>(baselineTotal).count() / perCall;
    state.counters["library_ns"] = std::chrono::duration<double, std::nano>(libraryTotal).count() / perCall;
    // Both sides made the same number of calls, so the totals divide directly: 30 ms over 10 ms is
    // 3.
    state.counters["ratio"] = std::chrono::duration<double>(libraryTotal).count() /
                              std::chrono::duration<double>(baselineTotal).count();
    state.SetItemsProcessed(state.iterations() * kCallsPerRun);
    benchWorld = nullptr;
    // The settings are reset before the folder with their store files is removed.
    zelbench::ResetSettings();
    std::filesystem::remove_all(folder);
}

} // namespace

// Manual time makes the reported figure the library's span alone; otherwise the baseline run would
// count too. An iteration is 1000 calls, so its microseconds read as nanoseconds per call.
BENCHMARK(BM_EditabilityCallAgainstUnreadArgument)->UseManualTime()->Unit(benchmark::kMicrosecond);
