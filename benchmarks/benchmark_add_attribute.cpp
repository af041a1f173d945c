// The add-attribute dialog filling its attribute list for a type with 10,000 attributes, as the person's
// choice of the type makes it, against std::sort of the same names, both measured in the same iterations.
// The counter "ratio" is fill time over sort time.
#include "TestFiles.h"
#include "TestProcess.h"
#include "ZELIUserSettings.h"
#include "zelbench/Dialog.h"
#include "zelbench/HostReset.h"
#include "zelbench/Metadata.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Settings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kAttributes = 10000;

// Distinct names in no particular order, as a type's metadata lists them.
std::vector<std::string> AttributeNames(unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::string> names;
    for (int i = 0; i < kAttributes; ++i)
        names.push_back("Attribute_" + std::to_string(random() % 100000) + "_" + std::to_string(i));
    std::shuffle(names.begin(), names.end(), random);
    return names;
}

void BM_FillAttributesAgainstStdSort(benchmark::State& state) {
    const zeltest::TempFolder folder;
    zelbench::OpenStores(folder.File("settings.db"), folder.File("admin.db"), false);
    zelbench::LoadPlugin(ZEL_PLUGIN_PATH);
    const zeltest::ScopedEnv addButton("PLMID_ShowAddAttBtn", "1");
    // Two wide types, so that each choice is a change of type.
    const std::vector<std::string> types{"Wide", "Wider"};
    std::vector<std::vector<ZELUnicodeString>> unsorted;
    zelbench::Metadata().types.clear();
    for (unsigned t = 0; t < types.size(); ++t) {
        const std::vector<std::string> names = AttributeNames(t + 1);
        zelbench::Metadata().types.push_back({types[t], names});
        unsorted.emplace_back(names.begin(), names.end());
    }

    ZELIUserSettings* editor = zelbench::CreateEditor("ZELHXNIdentificationEditor");
    ZELDialog* page = zelbench::BuildOptionsPage(*editor).page;
    editor->RefreshEditor();
    if (ZELDialog* button = page ? zelbench::Find(page, "addAttBtn") : nullptr) zelbench::Click(button);
    ZELDialog* dialog = zelbench::FindTopLevel("AddAttribute");
    ZELDialog* chooser = dialog ? zelbench::Find(dialog, "HXNIdentificationSettingDlg") : nullptr;
    if (!chooser) state.SkipWithError("the page opened no add-attribute dialog");

    using Clock = std::chrono::steady_clock;
    Clock::duration fillTotal{}, sortTotal{};
    std::size_t next = 1;
    for (auto _ : state) {
        if (!chooser) break;
        const auto sortStart = Clock::now();
        {
            std::vector<ZELUnicodeString> copy(unsorted[next]);
            std::sort(copy.begin(), copy.end());
            benchmark::DoNotOptimize(copy.data());
        }
        const auto fillStart = Clock::now();
        zelbench::ChooseType(chooser, types[next]);
        const auto fillEnd = Clock::now();
        sortTotal += fillStart - sortStart;
        fillTotal += fillEnd - fillStart;
        state.SetIterationTime(std::chrono::duration<double>(fillEnd - fillStart).count());
        next = 1 - next;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["sort_us"] = std::chrono::duration<double, std::micro>(sortTotal).count() / iterations;
    state.counters["fill_us"] = std::chrono::duration<double, std::micro>(fillTotal).count() / iterations;
    state.counters["ratio"] =
        std::chrono::duration<double>(fillTotal).count() / std::chrono::duration<double>(sortTotal).count();

    editor->Release();
    zelbench::ResetHost();
}

} // namespace

BENCHMARK(BM_FillAttributesAgainstStdSort)->UseManualTime()->Unit(benchmark::kMicrosecond);
