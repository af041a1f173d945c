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

// A value that is neither an integer nor a string, such as the monostate of a key that has none,
// becomes empty text.
std::string Text(const zelbench::SettingValue& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    return {};
}

// Accepts an optional minus sign followed by at least one digit: "-12" and "007" pass, while "",
// "-", "+5" and "1.5" do not. It checks the form only; Set checks the range.
bool IsIntegerLiteral(const std::string& text) {
    const size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    return text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string::npos;
}

// Never returns null: a missing repository becomes a StoreError, which RunSettings turns into the
// exit status.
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

// Called when a write or removal was turned down, before anything is committed or saved.
int Refused(const std::string& repository, const std::string& key) {
    return Failure(key + " of " + repository + " is locked by the administrator; it was left as it was");
}

// Without an operand it prints the bare repository names, one per line; with one it prints that
// repository's keys.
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

// Tells a missing key from an empty string: the first prints nothing and returns kExitNotSet, the
// second prints a blank line and returns kExitOk.
int Get(const Args& args) {
    const zelbench::SettingValue value = zelbench::Repository(args[0]).Get(args[1]);
    if (std::holds_alternative<std::monostate>(value)) return kExitNotSet;
    std::cout << Text(value) << "\n";
    return kExitOk;
}

// The spelling of VALUE alone picks the stored type, whatever type the key held before: "12" is
// written as an integer, "12abc" as a string.
int Set(const Args& args) {
    const std::string& value = args[2];
    ZELSysSettingRepository& repository = RepositoryNamed(args[0]);
    HRESULT written;
    if (IsIntegerLiteral(value)) {
        int number = 0;
        // Reports overflow as an error code, not an exception. 2147483648 has the form of an
        // integer but does not fit, so it ends as a usage error before anything is written, and is
        // not stored as a string instead.
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (error != std::errc() || end != value.data() + value.size())
            return UsageError(value +
                                  " is outside the range of a setting's integer (-2147483648 to 2147483647)",
                              "settings");
        written = repository.WriteAttr(args[1].c_str(), &number, 1);
    } else {
        const ZELString text(value);
        written = repository.WriteAttr(args[1].c_str(), &text);
    }
    // A negative HRESULT means the write failed, so the function leaves before the commit and the
    // save.
    if (written < 0) return Refused(args[0], args[1]);
    return CommitAndSave(repository);
}

// Removes the value through the zelbench wrapper, then commits and saves through the library's
// repository of the same name.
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

// One row drives the dispatch, the operand check and the help text. The run functions index their
// arguments without checking the count, so operands must name every argument that run requires:
// Set reads args[2] and therefore needs "REPO KEY VALUE".
struct Subcommand {
    const char* name;
    const char* operands; // as Command::operands
    bool needsAdminMode;
    const char* summary;
    int (*run)(const Args&);
};

constexpr Subcommand kSubcommands[] = {
    {"list", "[REPO]", false,
     "the repositories that hold a value or a lock; with REPO, one KEY = VALUE line per key, sorted, "
     "(locked) after a locked one",
     List},
    {"get", "REPO KEY", false, "the value alone; nothing, and exit status 1, when the key has none", Get},
    {"set", "REPO KEY VALUE", false,
     "store an integer when VALUE is an integer literal, else a string; then commit and save", Set},
    {"unset", "REPO KEY", false, "remove the key's value", Unset},
    {"lock", "REPO KEY", true, "lock the key in the administrator store (needs --admin-mode)", Lock},
    {"unlock", "REPO KEY", true, "unlock the key in the administrator store (needs --admin-mode)", Unlock},
    {"reset", "REPO", false, "take the repository back to the administrator values", Reset},
};

// Joins name and operands into the left column, as in "get REPO KEY", so the help follows the
// table when a row is added.
std::vector<std::pair<std::string, std::string>> SubcommandRows() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const Subcommand& subcommand : kSubcommands)
        rows.emplace_back(std::string(subcommand.name) + " " + subcommand.operands, subcommand.summary);
    return rows;
}

// Finds the subcommand, checks its operands and the administrator mode, and only then opens the
// stores, so a misuse is reported without touching them. It reads args[0] unchecked, so the caller
// must pass at least one operand.
int RunSettings(const Options& options, const Arguments& arguments) {
    const Args& args = arguments.operands;
    const Subcommand* subcommand = nullptr;
    for (const Subcommand& candidate : kSubcommands)
        if (args[0] == candidate.name) subcommand = &candidate;
    if (!subcommand) return UsageError("settings: unknown subcommand \"" + args[0] + "\"", "settings");
    const std::string what = std::string("settings ") + subcommand->name;
    // Drops the subcommand's name, so that args[0] is the repository in the run functions.
    const Args rest(args.begin() + 1, args.end());
    if (const std::string misuse = CheckOperands(what, subcommand->operands, rest); !misuse.empty())
        return UsageError(misuse, "settings");
    if (subcommand->needsAdminMode && !options.adminMode)
        return UsageError(what + " changes the administrator store and needs --admin-mode", "settings");
    // Covers the opening as well as the run, so a StoreError thrown by RepositoryNamed ends in the
    // same StoreFailure as a store that cannot be opened.
    try {
        zelbench::OpenStores(options.settingsPath, options.adminPath, options.adminMode);
        return subcommand->run(rest);
    } catch (const zelbench::StoreError& error) {
        return StoreFailure(error.what());
    }
}

} // namespace

ZELHOST_COMMAND(RunSettings, .name = "settings", .operands = "SUBCOMMAND [ARG...]",
                .summary = "inspect and change the settings store, through the repositories the library uses",
                .sections = {{"Subcommands", "", SubcommandRows()}}, .run = RunSettings);

} // namespace zelhost
