// zelhost settings: inspects and changes the settings store from the shell, through the same repositories
// the library uses.
#include "Command.h"

#include "ZELSysSettingRepository.h"
#include "zelbench/Settings.h"

#include <charconv>
#include <iostream>
#include <optional>

namespace zelhost {

namespace {

using Args = std::vector<std::string>;

std::string Text(const zelbench::SettingValue& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    return {};
}

bool IsIntegerLiteral(const std::string& text) {
    const size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    return text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string::npos;
}

ZELSysSettingRepository& RepositoryNamed(const std::string& name) {
    ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository(name.c_str());
    // Only an unopened store hides a repository here, and the stores were opened before any subcommand.
    if (!repository) throw zelbench::StoreError(zelbench::UserStorePath(), "settings store is not open");
    return *repository;
}

// Marks and saves what the subcommand wrote; the store has said why on standard error when it fails.
int CommitAndSave(ZELSysSettingRepository& repository) {
    repository.Commit(0);
    return repository.SaveRepository(nullptr) >= 0 ? kExitOk : kExitStoreError;
}

int Refused(const std::string& repository, const std::string& key) {
    return UsageError(key + " of " + repository + " is locked by the administrator; it was left as it was");
}

int List(const Args& args) {
    if (args.empty()) {
        for (const std::string& name : zelbench::StoredRepositoryNames())
            std::cout << name << "\n";
        return kExitOk;
    }
    const zelbench::Repository repository(args[0]);
    for (const std::string& key : repository.Keys())
        std::cout << key << " = " << Text(repository.Get(key)) << (repository.Locked(key) ? " (locked)" : "")
                  << "\n";
    return kExitOk;
}

int Get(const Args& args) {
    const zelbench::SettingValue value = zelbench::Repository(args[0]).Get(args[1]);
    if (std::holds_alternative<std::monostate>(value)) return kExitNotSet;
    std::cout << Text(value) << "\n";
    return kExitOk;
}

int Set(const Args& args) {
    const std::string& value = args[2];
    ZELSysSettingRepository& repository = RepositoryNamed(args[0]);
    HRESULT written;
    if (IsIntegerLiteral(value)) {
        int number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (error != std::errc() || end != value.data() + value.size())
            return UsageError(value +
                              " is outside the range of a setting's integer (-2147483648 to 2147483647)");
        written = repository.WriteAttr(args[1].c_str(), &number, 1);
    } else {
        const ZELString text(value);
        written = repository.WriteAttr(args[1].c_str(), &text);
    }
    if (written < 0) return Refused(args[0], args[1]);
    return CommitAndSave(repository);
}

int Unset(const Args& args) {
    if (!zelbench::Repository(args[0]).Unset(args[1])) return Refused(args[0], args[1]);
    return CommitAndSave(RepositoryNamed(args[0]));
}

// The session is the administrator's (RunSettings checks it): only the store can refuse, and it has said
// why on standard error.
int Lock(const Args& args) {
    return RepositoryNamed(args[0]).Lock(args[1].c_str()) >= 0 ? kExitOk : kExitStoreError;
}

int Unlock(const Args& args) {
    return RepositoryNamed(args[0]).Unlock(args[1].c_str()) >= 0 ? kExitOk : kExitStoreError;
}

int Reset(const Args& args) {
    ZELSysSettingRepository& repository = RepositoryNamed(args[0]);
    repository.ResetToAdminValues(nullptr, 0);
    return CommitAndSave(repository);
}

struct Subcommand {
    const char* name;
    size_t minArgs;
    size_t maxArgs;
    bool needsAdminMode;
    int (*run)(const Args&);
};

constexpr Subcommand kSubcommands[] = {
    {"list", 0, 1, false, List},   {"get", 2, 2, false, Get},  {"set", 3, 3, false, Set},
    {"unset", 2, 2, false, Unset}, {"lock", 2, 2, true, Lock}, {"unlock", 2, 2, true, Unlock},
    {"reset", 1, 1, false, Reset},
};

constexpr const char* kUsage = "settings list [REPO] | get REPO KEY | set REPO KEY VALUE | unset REPO KEY | "
                               "lock REPO KEY | unlock REPO KEY | reset REPO";

int RunSettings(const Options& options, const Args& args) {
    const Subcommand* subcommand = nullptr;
    for (const Subcommand& candidate : kSubcommands)
        if (!args.empty() && args[0] == candidate.name) subcommand = &candidate;
    const Args rest(args.empty() ? args.end() : args.begin() + 1, args.end());
    if (!subcommand || rest.size() < subcommand->minArgs || rest.size() > subcommand->maxArgs)
        return UsageError(std::string("usage: zelhost [OPTION...] ") + kUsage);
    if (subcommand->needsAdminMode && !options.adminMode)
        return UsageError(std::string("settings ") + subcommand->name +
                          " changes the administrator store and needs --admin-mode");
    try {
        zelbench::OpenStores(options.settingsPath, options.adminPath, options.adminMode);
        return subcommand->run(rest);
    } catch (const zelbench::StoreError& error) {
        return StoreFailure(error.what());
    }
}

} // namespace

ZELHOST_COMMAND("settings", kUsage, RunSettings);

} // namespace zelhost
