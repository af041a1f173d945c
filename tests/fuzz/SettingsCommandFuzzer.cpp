// Runs zelhost settings as a command line would give it, its names and values made of arbitrary bytes, on
// real stores where the administrator set values and locked a key. Whatever the command, it answers an exit
// code of the contract, and:
// - a user session never changes the administrator store, and a refused change (exit 3) changes nothing;
// - a set that answers success left in effect what it was told (for a key that the schema knows as a
//   string, the text of an integer literal): in the store, or inherited by a key that holds no value of
//   the user's;
// - an unset that answers success left the key without a value in the store;
// - a listing prints one line for each key or repository, whatever their names and values hold.
//
// Input: byte 0, bits 0-2 the subcommand (list, get, set, unset, lock, unlock, reset; 7: the first argument
// instead), bit 3 --admin-mode and bit 4 --force; the rest the arguments, separated by NUL bytes.
#include "CommandLine.h"
#include "FuzzStores.h"
#include "InstallLayout.h"
#include "SettingsSchema.h"
#include "zelbench/HostReset.h"
#include "zelbench/Settings.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kSubcommands[] = {"list", "get", "set", "unset", "lock", "unlock", "reset"};

zelfuzz::FuzzStores* stores = nullptr;

struct Outcome {
    int exitCode;
    std::string out;
};

// zelhost --settings USER --admin ADMIN [--admin-mode] settings -- ARGS: the arguments are the command's
// names and values, never options, which could point the command at any file.
Outcome Settings(bool adminMode, const std::vector<std::string>& args, bool force = false) {
    std::vector<std::string> words{"zelhost", "--settings", stores->User(), "--admin", stores->Admin()};
    if (adminMode) words.emplace_back("--admin-mode");
    words.emplace_back("settings");
    if (force) words.emplace_back("--force");
    words.emplace_back("--");
    words.insert(words.end(), args.begin(), args.end());
    std::vector<const char*> argv;
    for (const std::string& word : words)
        argv.push_back(word.c_str());
    std::ostringstream out, err;
    std::istringstream in; // settings load - reads nothing
    std::streambuf* const standardIn = std::cin.rdbuf(in.rdbuf());
    std::streambuf* const standardOut = std::cout.rdbuf(out.rdbuf());
    std::streambuf* const standardErr = std::cerr.rdbuf(err.rdbuf());
    const int exitCode =
        zelhost::RunCommandLine(static_cast<int>(argv.size()), argv.data(), zelhost::Options{});
    std::cout.rdbuf(standardOut);
    std::cerr.rdbuf(standardErr);
    std::cin.rdbuf(standardIn);
    return {exitCode, out.str()};
}

// What set stores for a value: an integer for an integer literal of the int32 range, else the text.
zelbench::SettingValue Stored(const std::string& text) {
    const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string::npos &&
        error == std::errc() && end == text.data() + text.size())
        return number;
    return text;
}

// What a key without a value of the user's inherits: the administrator's value, else the schema's default.
zelbench::SettingValue Inherited(const std::string& repository, const std::string& key) {
    const zelbench::SettingValue admin = zelbench::Repository(repository).AdminValue(key);
    if (admin != zelbench::SettingValue{}) return admin;
    static const zelschema::Schema schema = zelschema::Schema::Load(zelhost::SchemaPath());
    const zelschema::RepositorySpec* spec = schema.Find(repository);
    const zelschema::KeySpec* known = spec ? spec->Find(key) : nullptr;
    return known ? known->fallback : zelbench::SettingValue{};
}

void Check(bool holds) {
    if (!holds) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    stores = new zelfuzz::FuzzStores;
    Check(Settings(false, {"set", "R", "Own", "1"}, true).exitCode == 0);
    Check(Settings(true, {"set", "R", "Locked", "7"}, true).exitCode == 0);
    Check(Settings(true, {"lock", "R", "Locked"}, true).exitCode == 0);
    Check(Settings(true, {"set", "Admin", "Text", "a = b"}, true).exitCode == 0);
    stores->Keep();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    zelbench::ResetHost();
    stores->Restore();
    const bool adminMode = data[0] & 8;
    std::vector<std::string> args;
    if ((data[0] & 7) != 7) args.emplace_back(kSubcommands[data[0] & 7]);
    std::string current;
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    if (size > 1) args.push_back(current);

    const std::string adminBefore = zeltest::ReadFile(stores->Admin());
    const std::string userBefore = zeltest::ReadFile(stores->User());
    const Outcome outcome = Settings(adminMode, args, data[0] & 16);
    Check(outcome.exitCode >= 0 && outcome.exitCode <= 3);
    if (!adminMode) Check(zeltest::ReadFile(stores->Admin()) == adminBefore);
    // A refused change changed nothing.
    if (outcome.exitCode == 3) Check(zeltest::ReadFile(stores->User()) == userBefore);
    if (outcome.exitCode != 0 || args.empty()) return 0;

    // What the store holds now, as the session of the command reads it.
    zelbench::ResetSettings();
    zelbench::OpenStores(stores->User(), stores->Admin(), adminMode);
    if (args[0] == "set" && args.size() == 4) {
        // A key that the schema knows as a string keeps an integer literal as its text.
        const zelbench::SettingValue saved = zelbench::Repository(args[1]).Saved(args[2]);
        const zelbench::SettingValue inherited =
            adminMode ? zelbench::SettingValue{} : Inherited(args[1], args[2]);
        const zelbench::SettingValue told = Stored(args[3]);
        Check(saved == told || saved == zelbench::SettingValue{args[3]} ||
              (saved == zelbench::SettingValue{} &&
               (inherited == told || inherited == zelbench::SettingValue{args[3]})));
    }
    if (args[0] == "unset" && args.size() == 3)
        Check(zelbench::Repository(args[1]).Saved(args[2]) == zelbench::SettingValue{});
    if (args[0] == "list") {
        const std::size_t lines = std::count(outcome.out.begin(), outcome.out.end(), '\n');
        Check(lines == (args.size() == 1 ? zelbench::StoredRepositoryNames().size()
                                         : zelbench::Repository(args[1]).Keys().size()));
    }
    return 0;
}
