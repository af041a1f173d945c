// A user's start-up with a site's administrator store of 5,000 keys against the same with an empty one, both
// measured in the same iterations:
// - the session as zelhost's options dialog opens it: the stores opened, every page of the library built and
//   refreshed, the pages closed and the stores too (counter "session_ratio");
// - `zelhost settings get` of a key that the site locks, as a process (counter "get_ratio").
// The large store locks every key that the pages use, at the value the user sees, as a site that locks the
// pages does; the rest of its keys are the site's policy for other repositories of the application.
#include "TestFiles.h"
#include "TestProcess.h"
#include "ZELIUserSettings.h"
#include "zelbench/Dialog.h"
#include "zelbench/HostReset.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Settings.h"
#include "zelbench/WidgetIdentity.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kAdminKeys = 5000;
constexpr int kKeysPerRepository = 50;

// Opens every page of the library as the options dialog does, then closes them.
void OpenAndClosePages() {
    for (const std::string& name : zelbench::EditorClasses()) {
        ZELIUserSettings* editor = zelbench::CreateEditor(name);
        if (!editor) continue;
        const zelbench::OptionsPage built = zelbench::BuildOptionsPage(*editor);
        if (built.page) editor->RefreshEditor();
        editor->Release();
        if (zelbench::Alive(built.frame, built.frameSerial)) delete built.frame;
    }
    zelbench::ResetDialog();
}

// The administrator store that locks every setting key the pages use, at the value that a user of the empty
// administrator store sees, and holds other repositories' keys up to kAdminKeys in all.
// pageKeys: how many of them the pages use.
std::map<std::string, zelbench::RepositoryContents> SitePolicy(const std::string& user,
                                                               const std::string& empty, int& pageKeys) {
    zelbench::OpenStores(user, empty, false);
    zelbench::RecordKeyUses(true);
    OpenAndClosePages();
    std::map<std::string, zelbench::RepositoryContents> policy;
    int keys = 0;
    for (const zelbench::KeyUse& use : zelbench::TakeKeyUses()) {
        if (use.store != zelbench::KeyUse::Store::Setting) continue;
        zelbench::RepositoryContents& contents = policy[use.repository];
        if (!contents.locks.insert(use.key).second) continue;
        ++keys;
        const zelbench::SettingValue value = zelbench::Repository(use.repository).Get(use.key);
        if (value != zelbench::SettingValue{}) contents.values[use.key] = value;
    }
    zelbench::RecordKeyUses(false);
    pageKeys = keys;
    for (int k = 0; keys < kAdminKeys; ++k, ++keys) {
        char repository[32], key[16];
        std::snprintf(repository, sizeof repository, "SiteRepository%03d", k / kKeysPerRepository);
        std::snprintf(key, sizeof key, "Key%03d", k % kKeysPerRepository);
        policy[repository].values[key] = k;
        if (k % 2 == 0) policy[repository].locks.insert(key);
    }
    return policy;
}

struct Site {
    Site() {
        zelbench::LoadPlugin(ZEL_PLUGIN_PATH);
        // An administrator store that holds nothing: one value published and removed again.
        zelbench::OpenStores(folder.File("administrator.db"), Empty(), true);
        const zelbench::Repository repository("SiteRepository000");
        repository.SetAdminValue("Key000", 0);
        repository.SetAdminValue("Key000", zelbench::SettingValue{});
        const auto policy = SitePolicy(User(), Empty(), pageKeys);
        zelbench::OpenStores(folder.File("administrator.db"), Large(), true);
        zelbench::ReplaceRepositories(policy);
        for (const std::string& name : zelbench::StoredRepositoryNames())
            keys += static_cast<int>(zelbench::Repository(name).Keys().size());
        zelbench::CloseStores();
    }
    std::string User() const { return folder.File("settings.db"); }
    std::string Empty() const { return folder.File("empty-admin.db"); }
    std::string Large() const { return folder.File("large-admin.db"); }
    zeltest::TempFolder folder;
    int keys = 0; // the large store's, each with a value, a lock or both
    int pageKeys = 0;
};

const Site& TheSite() {
    static const Site site;
    return site;
}

Clock::duration Session(const Site& site, const std::string& admin) {
    const auto start = Clock::now();
    zelbench::OpenStores(site.User(), admin, false);
    OpenAndClosePages();
    zelbench::CloseStores();
    return Clock::now() - start;
}

Clock::duration Get(const Site& site, const std::string& admin, benchmark::State& state) {
    const auto start = Clock::now();
    const zeltest::ProcessResult got =
        zeltest::RunZelhost(site.folder, {"--settings", site.User(), "--admin", admin, "settings", "get",
                                          "JR4HXNNOpen", "HXNNOpenEditabilityMode"});
    const auto took = Clock::now() - start;
    // 1 is the answer for a key without a value.
    if (got.exitCode != 0 && got.exitCode != 1)
        state.SkipWithError(("settings get failed: " + got.err).c_str());
    return took;
}

double Micros(Clock::duration total, benchmark::IterationCount iterations) {
    return std::chrono::duration<double, std::micro>(total).count() / static_cast<double>(iterations);
}

void BM_StartUpWithLargeAdminStoreAgainstEmpty(benchmark::State& state) {
    const Site& site = TheSite();
    if (site.keys != kAdminKeys) state.SkipWithError("the administrator store was not filled");
    Clock::duration emptySession{}, largeSession{}, emptyGet{}, largeGet{};
    bool largeFirst = false;
    for (auto _ : state) {
        // Each round starts with the other store, so that neither always finds the caches warmed by the
        // other.
        largeFirst = !largeFirst;
        for (const bool large : {largeFirst, !largeFirst}) {
            (large ? largeSession : emptySession) += Session(site, large ? site.Large() : site.Empty());
            (large ? largeGet : emptyGet) += Get(site, large ? site.Large() : site.Empty(), state);
        }
    }
    const benchmark::IterationCount n = state.iterations();
    state.counters["page_keys_locked"] = site.pageKeys;
    state.counters["empty_session_us"] = Micros(emptySession, n);
    state.counters["large_session_us"] = Micros(largeSession, n);
    state.counters["empty_get_us"] = Micros(emptyGet, n);
    state.counters["large_get_us"] = Micros(largeGet, n);
    state.counters["session_ratio"] = Micros(largeSession, n) / Micros(emptySession, n);
    state.counters["get_ratio"] = Micros(largeGet, n) / Micros(emptyGet, n);
    zelbench::ResetHost();
}

} // namespace

BENCHMARK(BM_StartUpWithLargeAdminStoreAgainstEmpty)->Unit(benchmark::kMicrosecond);
