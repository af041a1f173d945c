// A script calling ZELImmHXNBaseUI_ZELHXNNavWintop_Editability in a loop, against a script function of the
// same signature, declared through the same AddFunction path, that returns a string without reading its
// argument; both are measured in the same iterations. The counter "ratio" is the function's time over the
// baseline's. A second pair measures, the same way, a function that only lists the argument's own property
// names, as every script function of the library must: the part of each call that the kernel's listing of
// names (Object.keys of the script engine) takes whatever the library does. A third pair adds to that listing
// the read of the editability configuration that the stored settings give, which Editability makes before it
// classifies every change: the part of its cost that no decoding can save.
#include "ES.h"
#include "TestFiles.h"
#include "ZELEditabilityManager.h"
#include "zelbench/HostReset.h"
#include "zelbench/Script.h"
#include "zelbench/Settings.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

constexpr int kCallsPerRun = 1000;

ES::World* benchmarkWorld = nullptr;

ES::String* Unread(ES::Array&) {
    return ES::String::NewPtr(benchmarkWorld, ZELUnicodeString("On"));
}

ES::String* NamesOnly(ES::Array& argument) {
    const ES::Value names = argument.GetOwnPropertyNames();
    return ES::String::NewPtr(benchmarkWorld, ZELUnicodeString("On"));
}

ES::String* NamesAndStoredConfiguration(ES::Array& argument) {
    const ES::Value names = argument.GetOwnPropertyNames();
    ZELEditabilityManager::ZELPLMEditabilityConfiguration configuration =
        ZELEditabilityManager::NotControlled;
    if (ZELEditabilityManager* const manager = ZELEditabilityManager::Get())
        manager->GetEditabilityConfigurationFromSettings(configuration);
    benchmark::DoNotOptimize(configuration);
    return ES::String::NewPtr(benchmarkWorld, ZELUnicodeString("On"));
}

void Declare(ES::World& world, const char* name, ES::FunctionPtr::StringFromArray function) {
    ES::Namespace functions = world.GetNamespaceProvider()->NewNamespace();
    functions.AddFunction("ES::String*", name, ES::FunctionPtr(function), "ES::Array&");
    functions.Commit();
}

// Calls function and the baseline from a script loop in every iteration; function must give expected.
void MeasureAgainstUnread(benchmark::State& state, const std::string& function, const std::string& expected) {
    const zeltest::TempFolder folder;
    zelbench::OpenStores(folder.File("settings.db"), folder.File("admin.db"), false);
    const auto world = std::make_unique<ES::World>();
    benchmarkWorld = world.get();
    zelbench::LoadScriptModule(*world, ZEL_PLUGIN_PATH);
    Declare(*world, "unread", Unread);
    Declare(*world, "namesOnly", NamesOnly);
    Declare(*world, "namesAndStoredConfiguration", NamesAndStoredConfiguration);
    zelbench::RunScript(
        *world, "function loop(f, n) { var r; for (var i = 0; i < n; i++) r = f(['Off,On,']); return r; }",
        "benchmark.js");
    const std::string calls = std::to_string(kCallsPerRun);
    const std::string measured = "loop(" + function + ", " + calls + ")";
    const std::string baseline = "loop(unread, " + calls + ")";

    using Clock = std::chrono::steady_clock;
    Clock::duration measuredTotal{}, baselineTotal{};
    for (auto _ : state) {
        const auto baselineStart = Clock::now();
        const zelbench::ScriptOutcome unread = zelbench::RunScript(*world, baseline, "benchmark.js");
        const auto measuredStart = Clock::now();
        const zelbench::ScriptOutcome called = zelbench::RunScript(*world, measured, "benchmark.js");
        const auto measuredEnd = Clock::now();
        if (unread.value != "On" || called.value != expected) state.SkipWithError("unexpected result");
        baselineTotal += measuredStart - baselineStart;
        measuredTotal += measuredEnd - measuredStart;
        state.SetIterationTime(std::chrono::duration<double>(measuredEnd - measuredStart).count());
    }
    const double perCall = static_cast<double>(state.iterations()) * kCallsPerRun;
    state.counters["baseline_ns"] = std::chrono::duration<double, std::nano>(baselineTotal).count() / perCall;
    state.counters["function_ns"] = std::chrono::duration<double, std::nano>(measuredTotal).count() / perCall;
    state.counters["ratio"] = std::chrono::duration<double>(measuredTotal).count() /
                              std::chrono::duration<double>(baselineTotal).count();
    state.SetItemsProcessed(state.iterations() * kCallsPerRun);
    benchmarkWorld = nullptr;
    zelbench::ResetHost();
}

void BM_EditabilityCallAgainstUnreadArgument(benchmark::State& state) {
    MeasureAgainstUnread(state, "ZELImmHXNBaseUI_ZELHXNNavWintop_Editability", "FirstActivation");
}

void BM_OwnPropertyNamesAgainstUnreadArgument(benchmark::State& state) {
    MeasureAgainstUnread(state, "namesOnly", "On");
}

void BM_NamesAndStoredConfigurationAgainstUnreadArgument(benchmark::State& state) {
    MeasureAgainstUnread(state, "namesAndStoredConfiguration", "On");
}

} // namespace

BENCHMARK(BM_EditabilityCallAgainstUnreadArgument)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OwnPropertyNamesAgainstUnreadArgument)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NamesAndStoredConfigurationAgainstUnreadArgument)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
