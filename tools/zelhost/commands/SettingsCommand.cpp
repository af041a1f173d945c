// zelhost settings: inspects and changes the settings store from the shell, through the same repositories
// the library uses, checking names and values against the schema of the keys the library knows.
#include "SettingsCommand.h"

#include "DumpText.h"
#include "KnownKeys.h"
#include "OrderedJson.h"
#include "PrintableText.h"
#include "TextWrap.h"

#include "ZELSysSettingRepository.h"
#include "ZELUnicodeString.h"
#include "zelbench/Settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace zelhost {

namespace settings {

using zelbench::SettingValue;
using zelschema::KeySpec;
using zelschema::RepositorySpec;
using Json = OrderedJson;

// A refusal that names what was wrong; the subcommand ends with it, having changed nothing.
struct Refusal {
    std::string message;
    bool forceable = false; // a name or a value that the schema does not know, which --force writes anyway
    bool locked = false;    // a change of a key that the administrator locked
};

std::string Text(const SettingValue& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    return {};
}

bool IsSet(const SettingValue& value) {
    return !std::holds_alternative<std::monostate>(value);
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
    zelbench::TakeFailedSaves();
    repository.Commit(0);
    if (repository.SaveRepository(nullptr) >= 0) return kExitOk;
    const std::vector<zelbench::FailedSave> failed = zelbench::TakeFailedSaves();
    const bool denied =
        std::any_of(failed.begin(), failed.end(), [](const auto& save) { return save.denied; });
    return denied ? kExitRefused : kExitStoreError;
}

int Refused(const std::string& repository, const std::string& key) {
    return RefusedChange(key + " of " + repository +
                         " is locked by the administrator; it was left as it was");
}

// Why the schema does not know the repository, or else its key when one is given, with adds after the name;
// empty when it knows them.
std::string Unknown(const std::string& repository, const std::string* key, const std::string& adds = {}) {
    const RepositorySpec* spec = KnownKeys().Find(repository);
    if (!spec) return UnknownRepository(repository, RepositoryNames(), adds);
    if (!key || spec->Find(*key)) return {};
    return UnknownKey(repository, *key, KeyNames(*spec), adds);
}

// The schema's repository of that name; a Refusal with the nearest known name when there is none.
const RepositorySpec& KnownRepository(const std::string& name) {
    if (const std::string unknown = Unknown(name, nullptr); !unknown.empty()) throw Refusal{unknown, true};
    return *KnownKeys().Find(name);
}

const KeySpec& KnownKey(const std::string& repository, const std::string& key) {
    if (const std::string unknown = Unknown(repository, &key); !unknown.empty()) throw Refusal{unknown, true};
    return *KnownKeys().Find(repository)->Find(key);
}

bool Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A repository (and key, when given) that a command reads or changes without writing a new name: one that
// the schema does not know is told on standard error with the nearest known name. Unless the store holds
// it (a script's own, or one that --force wrote), which the command then reads or changes all the same,
// it is a misuse: there is nothing of it to show or to change.
void CheckHeldName(const Arguments& arguments, const std::string& repository, const std::string* key) {
    if (Unknown(repository, key).empty()) return;
    // The key alone is read, whatever the size of the repository.
    const zelbench::Repository stored(repository);
    const bool held = key ? IsSet(stored.Get(*key)) || stored.Locked(*key)
                          : Holds(zelbench::StoredRepositoryNames(), repository);
    const std::string unknown =
        Unknown(repository, key, held ? ", though the store holds it" : " and nothing of it is stored");
    if (unknown.empty()) return;
    if (!held) throw Refusal{unknown};
    std::cerr << "zelhost: settings " << arguments.subcommand->name << ": " << unknown << "\n";
}

// The key's schema, or null for a key that the schema does not know.
const KeySpec* SpecOf(const std::string& repository, const std::string& key) {
    const RepositorySpec* spec = KnownKeys().Find(repository);
    return spec ? spec->Find(key) : nullptr;
}

// The key's schema, or null for a key that is not known (and, unchecked, may be written all the same).
const KeySpec* KeyToWrite(const std::string& repository, const std::string& key, bool checked) {
    return checked ? &KnownKey(repository, key) : SpecOf(repository, key);
}

void CheckValue(const KeySpec& spec, const SettingValue& value) {
    if (const std::string misfit = zelschema::Misfit(spec, value); !misfit.empty())
        throw Refusal{misfit, true};
}

// Where the key's value comes from, as this session reads it.
std::string Origin(const zelbench::KeyState& state) {
    if (state.locked && !zelbench::AdminMode()) return "administrator";
    if (IsSet(state.saved)) return zelbench::AdminMode() ? "administrator" : "user";
    if (IsSet(state.admin)) return "administrator";
    return "default";
}

std::string Origin(const zelbench::Repository& repository, const std::string& key) {
    return Origin(zelbench::KeyState{
        key, {}, {}, repository.Saved(key), repository.AdminValue(key), repository.Locked(key)});
}

// Whether the key holds something that list, dump and Keys show: a value as it reads, or a lock.
bool Holds(const zelbench::KeyState& state) {
    return state.locked || IsSet(state.value);
}

// The keys that list shows: those that hold something and, with every known one, the schema's too.
std::vector<std::string> ListedKeys(const zelbench::Repository& repository, bool everyKnown) {
    std::vector<std::string> keys = repository.Keys();
    if (const RepositorySpec* spec = everyKnown ? KnownKeys().Find(repository.Name()) : nullptr)
        for (const KeySpec& key : spec->keys)
            if (std::find(keys.begin(), keys.end(), key.key) == keys.end()) keys.push_back(key.key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The key's value, else the schema's default for a known key.
SettingValue WithFallback(const SettingValue& value, const KeySpec* known) {
    return IsSet(value) || !known ? value : known->fallback;
}

// The origin as --show-origin begins a line with it, in a column of its own.
std::string OriginColumn(const std::string& origin) {
    return origin + std::string(14 - origin.size(), ' ');
}

// One line of a listing, appended to out.
void ListKey(const zelbench::KeyState& state, const KeySpec* known, bool everyKnown, bool origins,
             std::string& out) {
    const SettingValue value = WithFallback(state.value, known);
    if (origins) out += OriginColumn(IsSet(value) || state.locked ? Origin(state) : "unset");
    AppendListed(out, state.key);
    if (IsSet(value)) {
        out += " = ";
        if (const std::string* text = std::get_if<std::string>(&value))
            AppendListed(out, *text);
        else
            AppendListed(out, Text(value));
    } else {
        out += everyKnown ? " (unset)" : " = ";
    }
    if (state.locked) out += " (locked)";
    out += '\n';
}

// The keys that hold something and, with every known one, the schema's too, in order, as the repository
// walks them: nothing of the repository is held but the page being walked, and the lines are written a
// block at a time.
void ListKeys(const std::string& name, bool everyKnown, bool origins) {
    std::map<std::string, const KeySpec*> schema;
    if (const RepositorySpec* spec = KnownKeys().Find(name))
        for (const KeySpec& key : spec->keys)
            schema.emplace(key.key, &key);
    const auto specOf = [&](const std::string& key) {
        const auto found = schema.find(key);
        return found == schema.end() ? nullptr : found->second;
    };
    std::string out;
    const auto list = [&](const zelbench::KeyState& state, const KeySpec* known) {
        ListKey(state, known, everyKnown, origins, out);
        if (out.size() < 64 * 1024) return;
        std::cout << out;
        out.clear();
    };
    // The known keys not listed yet, when every known one is listed.
    auto nextKnown = everyKnown ? schema.begin() : schema.end();
    const auto listKnownBefore = [&](const std::string* key) {
        for (; nextKnown != schema.end() && (!key || nextKnown->first < *key); ++nextKnown)
            list(zelbench::KeyState{nextKnown->first, {}, {}, {}, {}, false}, nextKnown->second);
    };
    zelbench::Repository(name).ForEachKey([&](const zelbench::KeyState& state) {
        const KeySpec* known = specOf(state.key);
        if (!Holds(state) && !(everyKnown && known)) return;
        listKnownBefore(&state.key);
        if (nextKnown != schema.end() && nextKnown->first == state.key) ++nextKnown;
        list(state, known);
    });
    listKnownBefore(nullptr);
    std::cout << out;
}

int List(const Args& args, const Arguments& arguments) {
    const bool all = arguments.Has("--all"), origins = arguments.Has("--show-origin");
    if (!args.empty()) {
        CheckHeldName(arguments, args[0], nullptr);
        ListKeys(args[0], all, origins);
        return kExitOk;
    }
    std::vector<std::string> names = zelbench::StoredRepositoryNames();
    if (!all && !origins) {
        for (const std::string& name : names)
            std::cout << Listed(name) << "\n";
        return kExitOk;
    }
    if (all)
        for (const std::string& known : RepositoryNames())
            if (std::find(names.begin(), names.end(), known) == names.end()) names.push_back(known);
    std::sort(names.begin(), names.end());
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::cout << (i ? "\n" : "") << "[" << Listed(names[i]) << "]\n";
        ListKeys(names[i], all, origins);
    }
    return kExitOk;
}

// The value that the pages read: the session's, else the administrator's, else the schema's default. The
// schema is read only when no store holds a value, for the default and to tell a name that it does not know,
// a mistyped one then, which exits as an unset key does. A value held under a name that it does not know (a
// script's own, or one that --force wrote) is printed as any other.
int Get(const Args& args, const Arguments& arguments) {
    const zelbench::Repository repository(args[0]);
    SettingValue value = repository.Get(args[1]);
    if (!IsSet(value)) {
        if (const std::string unknown = Unknown(args[0], &args[1]); !unknown.empty())
            std::cerr << "zelhost: settings get: " << unknown << "\n";
        value = WithFallback(value, SpecOf(args[0], args[1]));
    }
    if (!IsSet(value)) return kExitNotSet;
    if (arguments.Has("--show-origin")) std::cout << OriginColumn(Origin(repository, args[1]));
    std::cout << Text(value) << "\n";
    return kExitOk;
}

// What set stores: a known key's own type; otherwise an integer for an integer literal, else the text.
SettingValue ValueToSet(const KeySpec* spec, const std::string& text) {
    if ((spec && !spec->integer) || !IsIntegerLiteral(text)) return text;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        throw Refusal{text + " is outside the range of a setting's integer (-2147483648 to 2147483647)"};
    return number;
}

// Text that is not UTF-8 enters no store, --force or not.
void RequireUtf8(const std::string& repository, const std::string& key, const std::string& value) {
    for (const std::string* text : {&repository, &key, &value})
        if (!ZELUnicodeString::IsValidUTF8(*text))
            throw Refusal{Listed(repository) + " " + Listed(key) + ": " +
                          (text == &value ? "the value" : "the name") +
                          " is not UTF-8 text, which no store takes"};
}

int Set(const Args& args, const Arguments& arguments) {
    RequireUtf8(args[0], args[1], args[2]);
    const bool checked = !arguments.Has("--force");
    const KeySpec* spec = KeyToWrite(args[0], args[1], checked);
    const SettingValue value = ValueToSet(spec, args[2]);
    if (spec && checked) CheckValue(*spec, value);
    ZELSysSettingRepository& repository = RepositoryNamed(args[0]);
    HRESULT written;
    if (const int* number = std::get_if<int>(&value)) {
        written = repository.WriteAttr(args[1].c_str(), number, 1);
    } else {
        const ZELString text(std::get<std::string>(value));
        written = repository.WriteAttr(args[1].c_str(), &text);
    }
    if (written < 0) return Refused(args[0], args[1]);
    return CommitAndSave(repository);
}

int Unset(const Args& args, const Arguments& arguments) {
    CheckHeldName(arguments, args[0], &args[1]);
    if (!zelbench::Repository(args[0]).Unset(args[1])) return Refused(args[0], args[1]);
    return CommitAndSave(RepositoryNamed(args[0]));
}

// What lock and unlock change: with KEY its lock group, as the page's padlock locks it; without, every key
// of the repository, those that the schema knows and those that the store holds.
std::vector<std::string> KeysToLock(const Args& args, bool checked) {
    if (args.size() > 1) {
        KeyToWrite(args[0], args[1], checked);
        return LockedTogether(args[0], args[1]);
    }
    if (checked) KnownRepository(args[0]);
    return ListedKeys(zelbench::Repository(args[0]), true);
}

// The session is the administrator's (RunSettings checks it): only the store can refuse, by a StoreError
// that RunSettings tells.
template <void (zelbench::Repository::*change)(const std::string&) const>
int ChangeLocks(const Args& args, const Arguments& arguments) {
    const zelbench::Repository repository(args[0]);
    for (const std::string& key : KeysToLock(args, !arguments.Has("--force")))
        (repository.*change)(key);
    return kExitOk;
}

int Lock(const Args& args, const Arguments& arguments) {
    return ChangeLocks<&zelbench::Repository::Lock>(args, arguments);
}

int Unlock(const Args& args, const Arguments& arguments) {
    return ChangeLocks<&zelbench::Repository::Unlock>(args, arguments);
}

int Reset(const Args& args, const Arguments& arguments) {
    CheckHeldName(arguments, args[0], nullptr);
    ZELSysSettingRepository& repository = RepositoryNamed(args[0]);
    repository.ResetToAdminValues(nullptr, 0);
    return CommitAndSave(repository);
}

// Reads every page of both stores; a damaged one is told on standard error with its name, left as it is.
// What would keep users from reading the administrator store, or let them write it, is warned of.
int Check(const Args&, const Arguments&) {
    int status = kExitOk;
    for (const zelbench::StoreCheck& check : zelbench::CheckStores()) {
        for (const std::string& warning : check.warnings)
            std::cerr << "zelhost: warning: administrator store " << Listed(check.path) << ": " << warning
                      << "\n";
        if (check.damage.empty()) {
            std::cout << Listed(check.path) << ": ok\n";
            continue;
        }
        status = StoreFailure("settings store " + check.path + " is not a valid store: " + check.damage +
                              "; the file was left as it was");
    }
    return status;
}

std::vector<std::pair<std::string, std::string>> KeyRows(const RepositorySpec& spec) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const KeySpec& key : spec.keys)
        rows.emplace_back(key.key, zelschema::TypeText(key) + ": " + key.description);
    return rows;
}

int Keys(const Args& args, const Arguments&) {
    if (!args.empty()) {
        std::cout << TermColumns(KeyRows(KnownRepository(args[0])));
        return kExitOk;
    }
    bool first = true;
    for (const RepositorySpec& spec : KnownKeys().Repositories()) {
        std::cout << (first ? "" : "\n") << spec.name << " (" << spec.page << "): " << spec.description
                  << "\n"
                  << TermColumns(KeyRows(spec));
        first = false;
    }
    return kExitOk;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

int Describe(const Args& args, const Arguments&) {
    const KeySpec& key = KnownKey(args[0], args[1]);
    const RepositorySpec& repository = *KnownKeys().Find(args[0]);
    std::vector<std::pair<std::string, std::string>> rows = {
        {"type", zelschema::TypeText(key)},
        {"default", IsSet(key.fallback) ? Listed(Text(key.fallback)) : "none: the library does not read it"},
        {"shown by",
         key.widgets.empty() ? "no widget" : Joined(key.widgets) + " on the page of " + repository.page},
    };
    if (const zelschema::LockGroup* group = repository.GroupOf(key.key)) {
        std::vector<std::string> others;
        for (const std::string& other : group->keys)
            if (other != key.key) others.push_back(other);
        rows.emplace_back("locked with",
                          Joined(others) + ", as the padlock " + group->padlock + " locks them");
    }
    if (!key.function.empty()) rows.emplace_back("written by", key.function);
    if (key.preference)
        rows.emplace_back("preference", "the preference repository " + repository.name + " holds it too");
    std::cout << repository.name << " " << key.key << ": " << key.description << "\n" << TermColumns(rows);
    return kExitOk;
}

// A value of a dump: the number or the text.
Json JsonOf(const SettingValue& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    return std::get<std::string>(value);
}

using Stores = std::map<std::string, zelbench::RepositoryContents>; // by repository

// The keys that hold a value or a lock.
std::set<std::string> KeysOf(const zelbench::RepositoryContents& contents) {
    std::set<std::string> keys(contents.locks);
    for (const auto& entry : contents.values)
        keys.insert(entry.first);
    return keys;
}

// visit(key, value, locked) for each key, in order, that holds something in a repository of the user's own
// store, or with administrator, of the administrator store (its values and locks) whatever the session.
template <class Visit> void ForEachStored(const std::string& name, bool administrator, Visit&& visit) {
    zelbench::Repository(name).ForEachKey([&](const zelbench::KeyState& state) {
        if (!Holds(state)) return;
        const SettingValue& value = administrator ? state.admin : state.saved;
        const bool locked = administrator && state.locked;
        if (IsSet(value) || locked) visit(state.key, value, locked);
    });
}

// What that repository holds, as ForEachStored walks it.
zelbench::RepositoryContents StoredContents(const std::string& name, bool administrator) {
    zelbench::RepositoryContents contents;
    ForEachStored(name, administrator, [&](const std::string& key, const SettingValue& value, bool locked) {
        if (IsSet(value)) contents.values.emplace_hint(contents.values.end(), key, value);
        if (locked) contents.locks.insert(contents.locks.end(), key);
    });
    return contents;
}

Stores StoredStores(const std::set<std::string>& names, bool administrator) {
    Stores stores;
    for (const std::string& name : names)
        stores[name] = StoredContents(name, administrator);
    return stores;
}

// Text that JSON cannot carry, stored by another program: the dump names the entry and gives nothing, rather
// than a policy file that would silently differ from the store.
void RequireDumpable(const std::string& repository, const std::string& key, const SettingValue& value) {
    const std::string* text = std::get_if<std::string>(&value);
    if (ZELUnicodeString::IsValidUTF8(repository) && ZELUnicodeString::IsValidUTF8(key) &&
        (!text || ZELUnicodeString::IsValidUTF8(*text)))
        return;
    const std::string path = zelbench::AdminMode() ? zelbench::AdminStorePath() : zelbench::UserStorePath();
    throw zelbench::StoreError(path, "settings dump: settings store " + path + ": " + Listed(repository) +
                                         " " + Listed(key) +
                                         " holds text that is not UTF-8, which JSON cannot carry; nothing "
                                         "was dumped");
}

// The session's own store: values, and in an administrator session its locks, each locked key as
// {"value": VALUE, "locked": true}.
void DumpOf(const std::string& name, bool keepEmpty, DumpText& dump) {
    dump.Repository(name, keepEmpty);
    ForEachStored(name, zelbench::AdminMode(),
                  [&](const std::string& key, const SettingValue& value, bool locked) {
                      RequireDumpable(name, key, value);
                      dump.Key(key, value, locked);
                  });
}

int Dump(const Args& args, const Arguments& arguments) {
    DumpText dump;
    if (!args.empty()) {
        if (!ZELUnicodeString::IsValidUTF8(args[0]))
            throw Refusal{"the repository name " + Listed(args[0]) + " is not UTF-8 text"};
        CheckHeldName(arguments, args[0], nullptr);
        DumpOf(args[0], true, dump);
    } else {
        for (const std::string& name : zelbench::StoredRepositoryNames())
            DumpOf(name, false, dump);
    }
    std::cout << dump.Finish() << "\n";
    return kExitOk;
}

// One key of a settings file as dump writes it: its value (unset: none) and whether it is locked.
struct Entry {
    SettingValue value;
    bool locked = false;
};
using Entries = std::map<std::string, std::map<std::string, Entry>>; // by repository, then key

// The value of a loaded entry: an integer of a setting's range or a text.
SettingValue LoadedValue(const Json& value) {
    if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
        value <= std::numeric_limits<int>::max())
        return value.get<int>();
    if (value.is_string()) return value.get<std::string>();
    throw Refusal{"the value is neither an integer of a setting's range nor a string"};
}

// One entry of a file, checked against the key's schema unless unchecked; a lock only where locks are taken.
Entry EntryOf(const std::string& repository, const std::string& key, const Json& entry, bool checked,
              bool locks) {
    Entry read;
    if (entry.is_object()) {
        if (!locks) throw Refusal{"locks belong to the administrator store: load the file with --admin-mode"};
        for (const auto& [name, part] : entry.items())
            if (name != "value" && name != "locked") throw Refusal{"\"" + name + "\" is no part of an entry"};
        if (entry.contains("value")) read.value = LoadedValue(entry["value"]);
        if (!entry.value("locked", Json(false)).is_boolean()) throw Refusal{"\"locked\" is true or false"};
        read.locked = entry.value("locked", false);
    } else {
        read.value = LoadedValue(entry);
    }
    if (checked) CheckValue(KnownKey(repository, key), read.value);
    return read;
}

// Where the first bytes of a document that are not UTF-8 lie, as a refusal names it ("REPO KEY: the value"),
// those bytes shown as U+FFFD; empty when they lie outside every name and value.
std::string PlaceOutsideUtf8(const std::string& text) {
    // Each such byte becomes a character that the document does not hold, so that the entry is found.
    std::string marker;
    for (char32_t c = 0xE000; c <= 0xF8FF && (marker.empty() || text.find(marker) != std::string::npos);
         ++c) {
        marker.clear();
        ZELUnicodeString::AppendUTF8(c, marker);
    }
    if (text.find(marker) != std::string::npos) return {};
    std::string marked;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        if (ZELUnicodeString::DecodeUTF8(text, i))
            marked.append(text, start, i - start);
        else
            marked += marker;
    }
    Json document;
    try {
        document = ParseOrderedJson(marked);
    } catch (const Json::exception&) {
        return {};
    }
    if (!document.is_object()) return {};
    const auto holds = [&](const std::string& part) { return part.find(marker) != std::string::npos; };
    const auto shown = [&](std::string name) {
        for (std::size_t at; (at = name.find(marker)) != std::string::npos;)
            name.replace(at, marker.size(), "\uFFFD");
        return Listed(name);
    };
    for (const auto& [repository, keys] : document.items()) {
        if (holds(repository)) return "the repository name " + shown(repository);
        if (!keys.is_object()) continue;
        for (const auto& [key, entry] : keys.items()) {
            if (holds(key)) return Listed(repository) + ": the key name " + shown(key);
            if (holds(entry.dump())) return Listed(repository) + " " + Listed(key) + ": the value";
        }
    }
    return {};
}

// A file (- for standard input) read and checked whole. A Refusal's message is what follows the file's name:
// ": REPO KEY: why", or why the file holds no entries.
Entries ReadEntries(const std::string& file, bool checked, bool locks) {
    std::ifstream opened;
    if (file != "-") {
        opened.open(file);
        if (!opened) throw Refusal{" cannot be read"};
    }
    std::istream& in = file == "-" ? std::cin : opened;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!ZELUnicodeString::IsValidUTF8(text))
        if (const std::string place = PlaceOutsideUtf8(text); !place.empty())
            throw Refusal{": " + place + " is not UTF-8 text, which no store takes"};
    Json document;
    try {
        document = ParseOrderedJson(text);
    } catch (const Json::exception& error) {
        throw Refusal{std::string(" is not JSON (") + error.what() + ")"};
    }
    if (!document.is_object()) throw Refusal{" holds no object of repositories"};
    Entries entries;
    std::string where;
    try {
        for (const auto& [repository, keys] : document.items()) {
            where = Listed(repository);
            if (checked) KnownRepository(repository);
            if (repository.empty()) throw Refusal{"a repository needs a name, not an empty one"};
            if (!keys.is_object()) throw Refusal{"a repository holds an object of keys"};
            std::map<std::string, Entry>& read = entries[repository];
            for (const auto& [key, entry] : keys.items()) {
                where = Listed(repository) + " " + Listed(key);
                // A file in key order, as dump writes it, fills the map at its end.
                read.insert_or_assign(read.end(), key, EntryOf(repository, key, entry, checked, locks));
            }
        }
    } catch (Refusal& refusal) {
        refusal.message = ": " + where + ": " + refusal.message;
        throw;
    }
    return entries;
}

// What the entries make each repository hold; a lock locks its key's lock group, as the page's padlock does.
Stores ContentsOf(const Entries& entries) {
    Stores stores;
    for (const auto& [repository, keys] : entries) {
        zelbench::RepositoryContents& contents = stores[repository];
        for (const auto& [key, entry] : keys) {
            if (IsSet(entry.value)) contents.values.emplace_hint(contents.values.end(), key, entry.value);
            if (!entry.locked) continue;
            for (const std::string& locked : LockedTogether(repository, key))
                contents.locks.insert(locked);
        }
    }
    return stores;
}

// A user's load may change no key that the administrator locked: the file must leave it as the store has it.
void CheckLocks(const std::string& name, const zelbench::RepositoryContents& contents) {
    zelbench::Repository(name).ForEachKey([&](const zelbench::KeyState& state) {
        if (!state.locked) return;
        const auto loaded = contents.values.find(state.key);
        const SettingValue value = loaded == contents.values.end() ? SettingValue{} : loaded->second;
        if (value != state.saved)
            throw Refusal{": " + Listed(name) + ": " + name + " " + state.key +
                              ": the key is locked by the administrator",
                          false, true};
    });
}

// "REPO KEY = VALUE (locked)", the value as JSON so that 1 and "1" differ; empty when the key holds nothing.
std::string HeldLine(const std::string& repository, const std::string& key,
                     const zelbench::RepositoryContents& contents) {
    const auto value = contents.values.find(key);
    const bool locked = contents.locks.count(key) > 0;
    if (value == contents.values.end() && !locked) return {};
    std::string line = Listed(repository) + " " + Listed(key);
    if (value != contents.values.end())
        line += " = " + JsonOf(value->second).dump(-1, ' ', false, Json::error_handler_t::replace);
    return line + (locked ? " (locked)" : "");
}

// Each key that differs between two sets of repositories: "-" and what it holds in from, "+" and what it
// holds in to, as a unified difference shows lines.
std::vector<std::string> Difference(const Stores& from, const Stores& to) {
    std::set<std::string> names;
    for (const Stores* stores : {&from, &to})
        for (const auto& entry : *stores)
            names.insert(entry.first);
    std::vector<std::string> lines;
    for (const std::string& name : names) {
        const auto contentsIn = [&name](const Stores& stores) {
            const auto found = stores.find(name);
            return found == stores.end() ? zelbench::RepositoryContents{} : found->second;
        };
        const zelbench::RepositoryContents before = contentsIn(from), after = contentsIn(to);
        std::set<std::string> keys = KeysOf(before);
        keys.merge(KeysOf(after));
        for (const std::string& key : keys) {
            const std::string was = HeldLine(name, key, before), becomes = HeldLine(name, key, after);
            if (was == becomes) continue;
            if (!was.empty()) lines.push_back("-" + was);
            if (!becomes.empty()) lines.push_back("+" + becomes);
        }
    }
    return lines;
}

void PrintDifference(const std::string& from, const std::string& to, const std::vector<std::string>& lines) {
    std::cout << "--- " << Listed(from) << "\n+++ " << Listed(to) << "\n";
    for (const std::string& line : lines)
        std::cout << line << "\n";
}

std::set<std::string> NamesOf(const Stores& stores) {
    std::set<std::string> names;
    for (const auto& entry : stores)
        names.insert(entry.first);
    return names;
}

int Load(const Args& args, const Arguments& arguments) {
    const std::string& file = args[0];
    Stores repositories;
    try {
        repositories = ContentsOf(ReadEntries(file, !arguments.Has("--force"), zelbench::AdminMode()));
        if (!zelbench::AdminMode())
            for (const auto& [name, contents] : repositories)
                CheckLocks(name, contents);
    } catch (const Refusal& refusal) {
        const std::string message = "settings load: " + file + refusal.message +
                                    (refusal.forceable ? " (--force loads it anyway)" : "") +
                                    "; nothing was loaded";
        return refusal.locked ? RefusedChange(message) : Failure(message);
    }
    if (!arguments.Has("--dry-run")) {
        zelbench::ReplaceRepositories(repositories);
        return kExitOk;
    }
    const std::string store = zelbench::AdminMode() ? zelbench::AdminStorePath() : zelbench::UserStorePath();
    const std::vector<std::string> lines =
        Difference(StoredStores(NamesOf(repositories), zelbench::AdminMode()), repositories);
    if (lines.empty())
        std::cout << "loading " << Listed(file) << " would change nothing in " << Listed(store) << "\n";
    else
        PrintDifference(store, file, lines);
    return kExitOk;
}

// Where a site's policy files are, as configuration management puts them.
constexpr const char* kPolicyFolder = "/etc/zelhost/policy.d";

// The files that the shell's DIR/*.json names (hidden ones left out), in name order.
std::vector<std::string> PolicyFiles(const std::string& folder) {
    std::error_code error;
    std::vector<std::string> files;
    for (std::filesystem::directory_iterator each(folder, error), end; !error && each != end;
         each.increment(error)) {
        const std::string name = each->path().filename().string();
        if (!name.starts_with(".") && name.ends_with(".json")) files.push_back(each->path().string());
    }
    if (error)
        throw Refusal{Listed(folder) + " cannot be read: " + error.message() + "; nothing was published"};
    std::sort(files.begin(), files.end());
    return files;
}

// The policy that the files make: each read and checked whole, then taken in order, a later file's entry of
// a key replacing an earlier file's, its value and its lock.
Stores PolicyOf(const std::vector<std::string>& files) {
    Entries policy;
    for (const std::string& file : files) {
        try {
            for (const auto& [repository, keys] : ReadEntries(file, true, true)) {
                std::map<std::string, Entry>& merged = policy[repository];
                for (const auto& [key, entry] : keys)
                    merged[key] = entry;
            }
        } catch (Refusal& refusal) {
            refusal.message = Listed(file) + refusal.message + "; nothing was published";
            throw;
        }
    }
    return ContentsOf(policy);
}

// Makes the administrator store hold exactly the policy of the folder's files, in one publication, or with
// --check tells whether it does.
int Update(const Args& args, const Arguments& arguments) {
    const std::string folder = args.empty() ? kPolicyFolder : args[0];
    const std::vector<std::string> files = PolicyFiles(folder);
    const Stores policy = PolicyOf(files);
    std::set<std::string> names = NamesOf(policy);
    for (const std::string& name : zelbench::StoredRepositoryNames())
        names.insert(name);
    const Stores published = StoredStores(names, true);
    const std::vector<std::string> lines = Difference(published, policy);
    const std::string store = zelbench::AdminStorePath();
    if (lines.empty()) {
        std::cout << Listed(store) << " holds the policy of " << Listed(folder)
                  << (arguments.Has("--check") ? "" : "; the file was left as it was") << "\n";
        return kExitOk;
    }
    PrintDifference(store, folder, lines);
    if (arguments.Has("--check")) return kExitDrift;
    Stores changed;
    for (const std::string& name : names) {
        const auto wanted = policy.find(name);
        const zelbench::RepositoryContents contents =
            wanted == policy.end() ? zelbench::RepositoryContents{} : wanted->second;
        if (contents != published.at(name)) changed[name] = contents;
    }
    zelbench::ReplaceRepositories(changed);
    std::cout << Listed(store) << ": published the policy of " << Listed(folder) << " (" << files.size()
              << (files.size() == 1 ? " file" : " files") << ")\n";
    return kExitOk;
}

} // namespace settings

int RunSettings(const Options& options, const Arguments& arguments) {
    const Subcommand& subcommand = *arguments.subcommand;
    const std::string what = "settings " + subcommand.name;
    const bool onlyReads = subcommand.OnlyReads(arguments);
    if (subcommand.needsAdminMode && !onlyReads && !options.adminMode)
        return UsageError(what + " changes the administrator store and needs --admin-mode", "settings");
    try {
        (onlyReads ? zelbench::OpenStoresForReading
                   : zelbench::OpenStores)(options.settingsPath, options.adminPath, options.adminMode);
        return subcommand.run(arguments.operands, arguments);
    } catch (const settings::Refusal& refusal) {
        const bool forced = refusal.forceable && subcommand.Takes("--force");
        return Failure(what + ": " + refusal.message + (forced ? " (--force writes it anyway)" : ""));
    } catch (const zelschema::SchemaError& error) {
        return Failure(error.what());
    } catch (const zelbench::StoreError& error) {
        return error.Denied() ? RefusedChange(error.what()) : StoreFailure(error.what());
    }
}

} // namespace zelhost
