// The scripting reference against what a script reaches: every member that Object.keys lists on every
// object a script comes by has its entry in the table that installs the host object, every entry is such a
// member, each entry says how it is written, what it does and how it is used, and `zelhost help scripting`
// prints the reference that docs/scripting.md holds.
#include "HostObject.h"
#include "TestFiles.h"
#include "TestProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using zelscript::Member;
using zeltest::ProcessResult;

using Listing = std::map<std::string, std::vector<std::string>>;

ProcessResult Zelhost(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{ZEL_ZELHOST_PATH, "--library", ZEL_PLUGIN_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return zeltest::RunProcess(argv);
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < line.size()) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (end > start) words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// What reached.js printed: each object's label with its members in the order Object.keys lists them.
Listing Reached() {
    const ProcessResult run = Zelhost({"run", ZEL_REACHED_SCRIPT});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    Listing reached;
    for (const std::string& line : zeltest::Lines(run.out)) {
        std::vector<std::string> words = Words(line);
        if (words.empty() || !words[0].ends_with(":")) {
            ADD_FAILURE() << "a line that lists no object: " << line;
            continue;
        }
        const std::string label = words[0].substr(0, words[0].size() - 1);
        reached[label] = std::vector<std::string>(words.begin() + 1, words.end());
    }
    return reached;
}

// The library's script functions, globals beside those that the reference documents.
std::vector<std::string> ScriptFunctions() {
    const ProcessResult info = Zelhost({"info"});
    EXPECT_EQ(info.exitCode, 0) << info.err;
    std::vector<std::string> names;
    for (const std::string& line : zeltest::Lines(info.out)) {
        if (!line.starts_with("script function ")) continue;
        const std::size_t open = line.find('(');
        const std::size_t start = line.rfind(' ', open) + 1;
        names.push_back(line.substr(start, open - start));
    }
    return names;
}

// Adds the members to the listing under label, and the members of those that are objects under theirs.
void Add(Listing& listing, const std::string& label, std::span<const Member> members) {
    std::vector<std::string>& names = listing[label];
    for (const Member& member : members) {
        names.push_back(member.name);
        if (member.kind == Member::Kind::Object) Add(listing, label + "." + member.name, member.members);
    }
}

// What the table documents, labelled as reached.js labels what it reaches.
Listing Documented() {
    const zelhost::ScriptInterface& surface = zelhost::TheScriptInterface();
    Listing documented;
    Add(documented, "global", surface.globals);
    Add(documented, "host", surface.kernelHost);
    Add(documented, "host", surface.table.members);
    for (const zelscript::Class& type : surface.table.classes)
        Add(documented, type.name, type.members);
    return documented;
}

TEST(ScriptingReferenceTest, EveryMemberAScriptReachesHasItsEntryAndEveryEntryIsAMember) {
    Listing documented = Documented();
    const std::vector<std::string> functions = ScriptFunctions();
    ASSERT_FALSE(functions.empty());
    std::vector<std::string>& globals = documented["global"];
    globals.insert(globals.end(), functions.begin(), functions.end());
    const Listing reached = Reached();
    for (const auto& [label, members] : documented) {
        const auto found = reached.find(label);
        if (found == reached.end()) {
            ADD_FAILURE() << label << " is documented but reached.js reaches no such object";
            continue;
        }
        // In any order: the kernel defines its globals, and host.args, before the table's.
        std::vector<std::string> expected = members, seen = found->second, undocumented, missing;
        std::sort(expected.begin(), expected.end());
        std::sort(seen.begin(), seen.end());
        std::set_difference(seen.begin(), seen.end(), expected.begin(), expected.end(),
                            std::back_inserter(undocumented));
        std::set_difference(expected.begin(), expected.end(), seen.begin(), seen.end(),
                            std::back_inserter(missing));
        EXPECT_THAT(undocumented, IsEmpty()) << label << ": members a script lists that have no entry";
        EXPECT_THAT(missing, IsEmpty()) << label << ": entries that a script does not find";
    }
    for (const auto& [label, members] : reached)
        EXPECT_TRUE(documented.count(label)) << label << " is reached but documented nowhere";
}

// Every entry says how it is written (beginning with its name), what it does and how it is used.
void ExpectDescribed(const std::string& where, std::span<const Member> members) {
    for (const Member& member : members) {
        const std::string name = where + "." + member.name;
        const zelscript::Doc& doc = member.doc;
        EXPECT_TRUE(std::string_view(doc.signature).starts_with(member.name))
            << name << ": the signature \"" << doc.signature << "\" does not begin with the name";
        EXPECT_STRNE(doc.text, "") << name << " does not say what it does";
        EXPECT_STRNE(doc.example, "") << name << " has no example";
        ExpectDescribed(name, member.members);
    }
}

TEST(ScriptingReferenceTest, EveryEntrySaysItsSignatureWhatItDoesAndAnExample) {
    const zelhost::ScriptInterface& surface = zelhost::TheScriptInterface();
    ExpectDescribed("global", surface.globals);
    ExpectDescribed("host", surface.kernelHost);
    ExpectDescribed("host", surface.table.members);
    for (const zelscript::Class& type : surface.table.classes) {
        EXPECT_STRNE(type.doc.signature, "") << type.name << " has no heading";
        EXPECT_STRNE(type.doc.text, "") << type.name << " does not say what its objects are";
        EXPECT_STRNE(type.doc.example, "") << type.name << " does not show how a script comes by one";
        ExpectDescribed(type.scriptName, type.members);
    }
}

TEST(ScriptingReferenceTest, HelpPrintsTheShippedReference) {
    const ProcessResult help = Zelhost({"help", "scripting"});
    ASSERT_EQ(help.exitCode, 0) << help.err;
    EXPECT_EQ(help.err, "");
    EXPECT_TRUE(help.out == zeltest::ReadFile(ZEL_SOURCE_DIR "/docs/scripting.md"))
        << "docs/scripting.md is not what zelhost help scripting prints; write it anew with "
           "build/bin/zelhost help scripting > docs/scripting.md";
    for (const char* heading :
         {"### `repository.save()`", "### `repository.locked(key)`",
          "### `repository.setAdminValue(key, value)`", "### `widget.setChecked(checked)`",
          "### `widget.sensitive`", "### `widget.children`", "### `host.find(name)`",
          "### `host.render([widget])`", "### `host.boxes()`", "### `widget.pressOK()`",
          "### `host.env(name)`", "#### `host.editability.applied`", "### `widget.chooseType(name)`"})
        EXPECT_THAT(help.out, HasSubstr(std::string("\n") + heading + "\n")) << heading;
}

} // namespace
