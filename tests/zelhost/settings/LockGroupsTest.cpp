// Every lock group of the schema, locked by the administrator through settings lock (by any of its keys),
// settings load, settings update and a script: each key of the group is refused on every path a user has
// (settings set, unset, load and unlock, a script, the page in a script and in the dialog), and nothing that
// a user session reads of the repository changes. And settings lock REPO locks every key of the repository.
#include "CaseName.h"
#include "HostTest.h"
#include "SettingsSchema.h"
#include "TestFiles.h"
#include "TestProcess.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using zelschema::KeySpec;
using zelschema::LockGroup;
using zelschema::RepositorySpec;
using zeltest::ProcessResult;
using zeltest::ReadFile;
using zeltest::TempFolder;
using zeltest::WriteFile;

const zelschema::Schema& Known() {
    static const zelschema::Schema schema = zelschema::Schema::Load(ZEL_SCHEMA_FILE);
    return schema;
}

// Two values that the key takes, as JSON texts.
std::pair<std::string, std::string> TwoValues(const KeySpec& key) {
    if (!key.integer) return {"\"one\"", "\"two\""};
    if (key.values.size() > 1) return {std::to_string(key.values[0]), std::to_string(key.values[1])};
    if (key.range) return {std::to_string(key.range->first), std::to_string(key.range->second)};
    return {"0", "1"};
}

// A JSON text as settings set takes it.
std::string Unquoted(const std::string& json) {
    return json.starts_with("\"") ? json.substr(1, json.size() - 2) : json;
}

// How the administrator locks the group, by one key of it (the group's first, or another).
struct Way {
    const char* name;
    bool byAnotherKey;
};
void PrintTo(const Way& way, std::ostream* out) {
    *out << way.name << (way.byAnotherKey ? " by another key" : "");
}
const Way kWays[] = {{"settings lock", false},   {"settings lock", true}, {"settings load", false},
                     {"settings update", false}, {"script", false},       {"script", true}};

class LockGroupsTest : public zeltest::HostTest {
protected:
    std::string Admin() const { return folder_.File("admin.db"); }
    ProcessResult Zelhost(std::vector<std::string> args, const std::string& input = "/dev/null") {
        args.insert(args.begin(), {"--settings", folder_.File("settings.db"), "--admin", Admin()});
        return zeltest::RunZelhost(folder_, args, {}, input);
    }
    void Done(const std::vector<std::string>& args) {
        const ProcessResult result = Zelhost(args);
        ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    }
    std::string Script(const std::string& text) {
        WriteFile(folder_.File("path.js"), text);
        return folder_.File("path.js");
    }
    // Locks the group as the way does, by the key given.
    void LockBy(const std::string& way, const RepositorySpec& repository, const KeySpec& key) {
        const std::string entry = "{\"" + repository.name + "\": {\"" + key.key +
                                  "\": {\"value\": " + TwoValues(key).first + ", \"locked\": true}}}";
        if (way == "settings lock") {
            Done({"--admin-mode", "settings", "lock", repository.name, key.key});
        } else if (way == "settings load") {
            WriteFile(folder_.File("policy.json"), entry);
            Done({"--admin-mode", "settings", "load", folder_.File("policy.json")});
        } else if (way == "settings update") {
            std::filesystem::create_directories(folder_.File("policy.d"));
            WriteFile(folder_.File("policy.d/10-lock.json"), entry);
            Done({"--admin-mode", "settings", "update", folder_.File("policy.d")});
        } else {
            Done({"--admin-mode", "run",
                  Script("host.repository('" + repository.name + "').lock('" + key.key + "');")});
        }
    }
    // What a user session reads of the repository: every key with its value and lock.
    std::string Listing(const std::string& repository) {
        return Zelhost({"settings", "list", "--all", repository}).out;
    }
    // Each path of a user that would change key, as the arguments of zelhost and the dialog's input.
    std::vector<std::pair<std::vector<std::string>, std::string>> UserPaths(const RepositorySpec& repository,
                                                                            const KeySpec& key) {
        const std::string other = TwoValues(key).second, repo = "'" + repository.name + "'",
                          name = "'" + key.key + "'";
        WriteFile(folder_.File("user.json"),
                  "{\"" + repository.name + "\": {\"" + key.key + "\": " + other + "}}");
        std::string clicks, dialog = "tab " + repository.page + "\n";
        for (const std::string& widget : key.widgets) {
            clicks += "try { page.find('" + widget + "').click(); } catch (e) {}\n";
            dialog += "click " + widget + "\n\n";
        }
        WriteFile(folder_.File("dialog"), dialog + "ok\nquit\n");
        return {
            {{"settings", "set", repository.name, key.key, Unquoted(other)}, ""},
            {{"settings", "unset", repository.name, key.key}, ""},
            {{"settings", "load", folder_.File("user.json")}, ""},
            {{"settings", "unlock", repository.name, key.key}, ""},
            {{"run",
              Script("var r = host.repository(" + repo + ");\nr.set(" + name + ", " + other + ");\nr.unset(" +
                     name + ");\nr.commit(); r.save();\ntry { r.unlock(" + name + "); } catch (e) {}\n")},
             ""},
            {{"run",
              Script("var page = host.open('" + repository.page + "').page;\n" + clicks + "host.editor('" +
                     repository.page + "').commit();\nhost.repository(" + repo + ").save();\n")},
             ""},
            {{}, folder_.File("dialog")},
        };
    }

    TempFolder folder_;
};

class LockGroupWayTest : public LockGroupsTest, public ::testing::WithParamInterface<Way> {};

TEST_P(LockGroupWayTest, RefusesEachKeyOfTheGroupOnEveryUserPath) {
    const Way& way = GetParam();
    std::size_t groups = 0;
    for (const RepositorySpec& repository : Known().Repositories())
        for (const LockGroup& group : repository.lockGroups) {
            SCOPED_TRACE(repository.name + " " + group.padlock);
            ++groups;
            // The user's own values first, which the lock must then hide.
            for (const std::string& key : group.keys)
                Done({"settings", "set", repository.name, key,
                      Unquoted(TwoValues(*repository.Find(key)).first)});
            LockBy(way.name, repository, *repository.Find(group.keys[way.byAnotherKey ? 1 : 0]));
            const std::string listing = Listing(repository.name), admin = ReadFile(Admin());
            for (const std::string& key : group.keys) {
                EXPECT_THAT(zeltest::Lines(listing),
                            ::testing::Contains(::testing::AllOf(::testing::StartsWith(key + " "),
                                                                 ::testing::EndsWith(" (locked)"))))
                    << key << " is not locked:\n"
                    << listing;
                for (const auto& [args, input] : UserPaths(repository, *repository.Find(key))) {
                    SCOPED_TRACE(key + ": zelhost " + (args.empty() ? "dialog" : args[0] + " " + args[1]));
                    const ProcessResult tried = Zelhost(args, input.empty() ? "/dev/null" : input);
                    if (!args.empty() && args[0] == "settings") {
                        EXPECT_NE(tried.exitCode, 0) << tried.out << tried.err;
                    }
                    EXPECT_EQ(Listing(repository.name), listing);
                    EXPECT_EQ(ReadFile(Admin()), admin) << "the administrator store changed";
                }
            }
        }
    EXPECT_GT(groups, 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, LockGroupWayTest, ::testing::ValuesIn(kWays), [](const auto& info) {
    return zeltest::Identifier(std::string(info.param.name) +
                               (info.param.byAnotherKey ? " by another key" : ""));
});

TEST_F(LockGroupsTest, UnlockingAKeyUnlocksItsGroup) {
    const RepositorySpec& repository = *Known().Find("JR4HXNNOpen");
    const LockGroup& group = repository.lockGroups.at(0);
    Done({"--admin-mode", "settings", "lock", repository.name, group.keys[0]});
    Done({"--admin-mode", "settings", "unlock", repository.name, group.keys[1]});
    EXPECT_THAT(Listing(repository.name), ::testing::Not(::testing::HasSubstr("(locked)")));
}

TEST_F(LockGroupsTest, LockingARepositoryLocksEveryKeyOfIt) {
    const RepositorySpec& repository = *Known().Find("JR4HXNNOpen");
    Done({"--admin-mode", "settings", "lock", repository.name});
    const std::vector<std::string> lines = zeltest::Lines(Listing(repository.name));
    EXPECT_EQ(lines.size(), repository.keys.size());
    for (const std::string& line : lines)
        EXPECT_THAT(line, ::testing::EndsWith(" (locked)"));
    // A key the user could set before is refused now, and the next repository is untouched.
    EXPECT_NE(Zelhost({"settings", "set", repository.name, "HXNNOpenLockMode", "1"}).exitCode, 0);
    EXPECT_EQ(Zelhost({"settings", "set", "HXNPropagate", "SavePreference14", "1"}).exitCode, 0);

    Done({"--admin-mode", "settings", "unlock", repository.name});
    EXPECT_THAT(Listing(repository.name), ::testing::Not(::testing::HasSubstr("(locked)")));
}

} // namespace
