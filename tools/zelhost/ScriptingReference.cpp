/*
 * Writes the scripting reference to a stream as Markdown by walking the interface table that
 * TheScriptInterface returns, so a member entered there gets its entry here without further work.
 * The fixed introduction comes first, then the globals, the members of host and one section for
 * each class. Entry prints a member and calls itself for the members nested in it, handing text
 * and example to Described and Paragraph. Nothing is kept between calls.
 */
#include "ScriptingReference.h"

#include "HostObject.h"
#include "TextWrap.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zelhost {

namespace {

using zelscript::Class;
using zelscript::Doc;
using zelscript::Member;

// One array element is one paragraph. Adjacent literals join into a single string, so only the
// comma ends a paragraph, and leaving one out would silently merge two. Line breaks here don't
// reach the page, since Paragraph wraps the text anew.
constexpr const char* kIntroduction[] = {
    "`zelhost run FILE.js [ARG...]` runs a script (ECMAScript 5.1, Duktape) in the host's script kernel; a "
    "script-driven page of the options dialog (examples/navigation_preferences.js) runs the same way. This "
    "reference is what `zelhost help scripting` prints: it is made from the table that installs the host "
    "object, so that it names every member a script reaches, each with how a script writes it, what it does "
    "and an example. A script lists them too: `Object.keys(host)`, `Object.keys(host.repository(name))`, "
    "`Object.keys(widget)`.",
    "Without --settings and --admin, zelhost run works in a sandbox: a fresh temporary user store and "
    "administrator store, removed at its end, where the script also stands for the site's administrator: it "
    "may set administrator values and locks and switch host.adminMode. On real stores a user session changes "
    "nothing in the administrator store: setAdminValue, lock and unlock raise an Error that names "
    "--admin-mode, and host.adminMode is read-only, true only with --admin-mode.",
    "A member given a value of the wrong type raises a TypeError, a number outside what it accepts a "
    "RangeError, anything else that cannot be done an Error; the message begins with the member's name "
    "(\"host.repository\", \"widget.click\"). An uncaught error ends zelhost run with exit status 1, its "
    "message with the script's file and line on standard error.",
    "The library's script functions are globals too, by their registered names (zelhost info lists them), "
    "callable as a preference page calls them: `ZELImmHXNBaseUI_ZELHXNNavWintop_Editability([\"Off,On,\"])`. "
    "The one argument (an array or an object) is what the function receives as its ES::Array; its own "
    "enumerable properties are its property names (an array lists its indices, never length).",
};

// Each part of the page begins with the blank line that parts it from the one before.
void Paragraph(std::ostream& out, const char* text) {
    out << "\n";
    for (const std::string& line : WrapWords(text, 100))
        out << line << "\n";
}

void Described(std::ostream& out, const Doc& doc) {
    Paragraph(out, doc.text);
    // The example goes out exactly as written, not through WrapWords, because moving its line
    // breaks could change the code.
    out << "\n```js\n" << doc.example << "\n```\n";
}

// The member's entry under a heading of that level, then those of its own members one level below.
void Entry(std::ostream& out, int level, const std::string& prefix, const Member& member) {
    out << "\n"
        << std::string(static_cast<std::size_t>(level), '#') << " `" << prefix << member.doc.signature
        << "`\n";
    Described(out, member.doc);
    // The prefix grows by the member's name, not its signature: below "host.", a member named
    // session passes on "host.session.", and its own members get headings of level 4 when it stood
    // at 3.
    for (const Member& own : member.members)
        Entry(out, level + 1, prefix + member.name + ".", own);
}

// Making one side a string_view compares characters, where two plain char pointers would compare
// addresses. The example and the nested members don't count: entries that differ only there are
// the same.
bool SameEntry(const Member& a, const Member& b) {
    return std::string_view(a.name) == b.name && std::string_view(a.doc.signature) == b.doc.signature &&
           std::string_view(a.doc.text) == b.doc.text;
}

} // namespace

void PrintScriptingReference(std::ostream& out) {
    const ScriptInterface& surface = TheScriptInterface();
    out << "# Scripting zelhost\n";
    for (const char* paragraph : kIntroduction)
        Paragraph(out, paragraph);

    out << "\n## Globals\n";
    for (const Member& global : surface.globals)
        Entry(out, 3, "", global);

    out << "\n## host\n";
    for (const Member& member : surface.kernelHost)
        Entry(out, 3, "host.", member);
    for (const Member& member : surface.table.members)
        Entry(out, 3, "host.", member);

    // A class that gives the objects of an earlier one more members lists only what it adds or changes.
    std::vector<const Class*> done;
    for (const Class& type : surface.table.classes) {
        out << "\n## " << type.doc.signature << "\n";
        Described(out, type.doc);
        for (const Member& member : type.members) {
            // Both the script name and the entry must match. A member repeated with a changed
            // signature or text is therefore printed again under the later class.
            const bool listed = std::any_of(done.begin(), done.end(), [&](const Class* earlier) {
                return std::string_view(earlier->scriptName) == type.scriptName &&
                       std::any_of(earlier->members.begin(), earlier->members.end(),
                                   [&](const Member& other) { return SameEntry(other, member); });
            });
            if (!listed) Entry(out, 3, std::string(type.scriptName) + ".", member);
        }
        // Added only after its own members are through, for otherwise each would match itself and
        // none would be listed. The pointers stay good because the loop goes over the table by
        // reference.
        done.push_back(&type);
    }
}

} // namespace zelhost
