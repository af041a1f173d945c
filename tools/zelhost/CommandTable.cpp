// Every zelhost command, with its operands, its options, its subcommands and its help, and the options every
// command takes. This table is the one place that names them: the command line parses by it, help and the
// manual page print it, and the shell completion is written from it; what the commands do lives in the units
// of commands/ named after them.
#include "Command.h"

#include "commands/DialogCommand.h"
#include "commands/HelpCommand.h"
#include "commands/InfoCommand.h"
#include "commands/RunCommand.h"
#include "commands/ServeCommand.h"
#include "commands/SettingsCommand.h"

namespace zelhost {

namespace {

// The settings store's repository, which the library finds by name only.
const Operand kRepo{"REPO", Arity::One, Completion::None, {}, "a repository needs a name, not an empty one"};
// Shares kRepo's refusal but may be left out: the arity makes it optional, while the brackets are
// only text to show. Leaving it out and giving it empty are different cases. "settings list"
// leaves no operand after the subcommand's name, so TakeSubcommand's loop over the given words
// finds nothing to refuse; "settings list ''" gives one empty word and ends in "settings list: a
// repository needs a name, not an empty one". Without the refusal text, the empty word would reach
// the subcommand's function as a repository's name.
const Operand kOptionalRepo{
    "[REPO]", Arity::Optional, Completion::None, {}, "a repository needs a name, not an empty one"};
// The defaults make this one required word with no completion and no refusal text. So "settings
// get REPO" stops with "settings get: missing KEY", while an empty key counts as given and is
// passed on to the subcommand's function. CheckOperands prints the text as it stands, which is why
// a required operand has no brackets. The lock and unlock entries cannot share this constant,
// because their key may be left out; they spell out their own "[KEY]" with Arity::Optional, so a
// change to how keys are checked or completed has to be made there too.
const Operand kKey{"KEY"};

// A page of one's own in the dialogs, to try it as the options dialog shows it.
const OptionSpec kPageOption{
    "--page", "FILE.js",
    "add the script-driven page that FILE.js builds (with host.createPage) as a tab after "
    "the others; again for more pages. An error in it is told with its file and line, "
    "and the other tabs work",
    Completion::Files, true};

// The fields are positional, in the order Subcommand declares them: after the function come
// needsAdminMode, onlyReadsWith and onlyReads. So false, {}, true marks an entry that writes no
// store, while update's true, "--check" asks for administrator mode yet counts as reading once
// --check is given. An option named in an entry must also be among the settings command's options
// in Table, or the parser says "settings: unknown option" before Takes is asked. Options may
// follow the operands here, so a VALUE that begins with "--" needs a "--" before it: "settings set
// REPO KEY -- --x".
std::vector<Subcommand> SettingsSubcommands() {
    return {
        {"list",
         {kOptionalRepo},
         {"--all", "--show-origin"},
         "the repositories that hold a value or a lock; with REPO, one KEY = VALUE line per key, sorted, "
         "(locked) after a locked one; --all adds every known key, unset ones with their default, "
         "--show-origin "
         "begins each line with where its value comes from: user, administrator or default",
         settings::List,
         false,
         {},
         true},
        {"get",
         {kRepo, kKey},
         {"--show-origin"},
         "the value alone, as the pages read it: the user's, else the administrator's, else the key's "
         "default; nothing, and exit status 1, when there is none. --show-origin begins the line with where "
         "the value comes from, as list shows it",
         settings::Get,
         false,
         {},
         true},
        {"set",
         {kRepo, kKey, {"VALUE"}},
         {"--force"},
         "store VALUE as the key's type (for a key not known: an integer for an integer literal, else a "
         "string); "
         "then commit and save. An unknown repository or key, or a value the key does not take, is refused "
         "unless --force",
         settings::Set},
        {"unset",
         {kRepo, kKey},
         {},
         "remove the key's value; a locked key is refused with exit status 3",
         settings::Unset},
        {"lock",
         {kRepo, {"[KEY]", Arity::Optional}},
         {"--force"},
         "lock the key in the administrator store, and with it the other keys of its lock group as the "
         "page's "
         "padlock locks them (describe names them); without KEY, every key of the repository (needs "
         "--admin-mode; an unknown key needs --force)",
         settings::Lock,
         true},
        {"unlock",
         {kRepo, {"[KEY]", Arity::Optional}},
         {"--force"},
         "unlock the key in the administrator store, and the other keys of its lock group; without KEY, "
         "every "
         "key of the repository (needs --admin-mode; an unknown key needs --force)",
         settings::Unlock,
         true},
        {"reset", {kRepo}, {}, "take the repository back to the administrator values", settings::Reset},
        {"keys",
         {kOptionalRepo},
         {},
         "the repositories and keys that the library's pages and script functions read and write, with their "
         "types and what they mean; with REPO, its keys",
         settings::Keys,
         false,
         {},
         true},
        {"describe",
         {kRepo, kKey},
         {},
         "one known key: its type, default, allowed values, the widgets that show it and what it means",
         settings::Describe,
         false,
         {},
         true},
        {"dump",
         {kOptionalRepo},
         {},
         "the store as JSON, {\"REPO\": {\"KEY\": VALUE}}: the user's values, or with --admin-mode the "
         "administrator's, a locked key as {\"value\": VALUE, \"locked\": true}",
         settings::Dump,
         false,
         {},
         true},
        {"load",
         {{"FILE", Arity::One, Completion::Files}},
         {"--force", "--dry-run"},
         "make each repository of FILE (- for standard input, as dump writes it) hold exactly its keys: the "
         "whole file is checked first and applied in one transaction, or nothing is changed and the first "
         "bad "
         "entry named; with --admin-mode the administrator store, with its locks (a locked key locks its "
         "lock "
         "group). --force accepts unknown names and values; --dry-run changes nothing and prints what the "
         "load "
         "would change, \"-\" before what a key holds and \"+\" before what it would hold",
         settings::Load,
         false,
         "--dry-run"},
        {"update",
         {{"[DIR]", Arity::Optional, Completion::Folders}},
         {"--check"},
         "publish the site's policy: the files DIR/*.json (by default /etc/zelhost/policy.d), as dump writes "
         "them, each checked first, then taken in name order, a later file's value and lock of a key "
         "winning. "
         "The administrator store comes to hold exactly that policy, in one publication, and the difference "
         "is "
         "printed; a bad entry publishes nothing and is named with its file; when the store holds the policy "
         "already, the file is left as it was. --check changes nothing: it prints the difference and exits 1 "
         "when the store differs from the files, 0 when it does not (needs --admin-mode, except with "
         "--check)",
         settings::Update,
         true,
         "--check"},
        {"check",
         {},
         {},
         "read every page of the settings store and of the administrator store: \"PATH: ok\" for each sound "
         "one; "
         "a damaged one is told on standard error, and the exit status is 2. Warns when users could not read "
         "the "
         "administrator store or could write it",
         settings::Check,
         false,
         {},
         true},
    };
}

// Designated initializers have to follow the order in which Command declares its members. The
// parser relies on the entry named dialog, which stands in when no command is named, and on
// settings having a required first operand, which TakeSubcommand reads unchecked. For an option
// before the command's name, the first entry here that has it decides whether it takes a value and
// repeats, so entries that share an option need equal specs, as dialog and serve have through
// kPageOption. In run, options must come before FILE.js: "run a.js --timeout 5" hands both words
// to the script and sets no timeout.
std::vector<Command> Table() {
    return {
        {
            .name = "dialog",
            .summary = "the interactive options dialog (the default)",
            .sections = {{"",
                          "Shows one page per settings page of the library, then the script-driven "
                          "page that zelhost ships (examples/navigation_preferences.js, which stores each "
                          "change at once) and those that --page names, each widget with its state, its "
                          "text, its name and a number "
                          "to reach it by. Reads one command a line: "
                          "on a terminal with line editing, Tab completion and a history kept in "
                          "$XDG_STATE_HOME/zelhost/history (else ~/.local/state/zelhost/history), "
                          "Ctrl-C clearing the line; from a pipe as they come. While a box is shown, "
                          "only an empty line or ack closes it and any other command is refused. An ok "
                          "whose save the store refuses names the pages it did not save and why; they keep "
                          "their changes for a later ok. From a "
                          "pipe, a command refused or failed makes the exit status 1, an ok of which a "
                          "lock or the file system's permissions refused a change 3, and changes not "
                          "confirmed with ok are cancelled at the end.",
                          {}},
                         {"Commands", kWidgetNote, DialogCommandRows()}},
            .options = {kPageOption},
            .run = RunDialog,
        },
        {
            .name = "help",
            .operands = {{"[COMMAND]", Arity::Optional, Completion::Commands, {"scripting"}}},
            .summary = "show this help, a command's, or with scripting the scripting reference",
            .options = {{"--man", nullptr, "the manual page instead, in roff"}},
            .run = Help,
        },
        {
            .name = "info",
            .summary = "what the library registered with the object modeler and the script kernel",
            .sections = {{"Lines",
                          "",
                          {{"library PATH", "the library loaded, and whether it is an internal module"},
                           {"interface NAME ID", "an interface and its identifier"},
                           {"class NAME implements ...", "a class, its interface and what it extends"},
                           {"creation function NAME", "a named creation function"},
                           {"script function ...", "a script function with its signature"}}}},
            .run = Info,
        },
        {
            .name = "run",
            .operands = {{"FILE.js", Arity::One, Completion::Files}, {"[ARG...]", Arity::Any}},
            .summary = "run a script (ECMAScript 5.1) in the host's script kernel",
            .sections = {{"",
                          "The script sees print, the library's script functions and the host object, "
                          "host.args holding the ARGs; what follows FILE.js is the script's, options "
                          "too. Without --settings and --admin it works in a sandbox: fresh temporary "
                          "stores, removed at its end (also when INT, TERM or HUP interrupts it), where the "
                          "script may also set administrator values and locks and switch host.adminMode. "
                          "On real stores only --admin-mode lets it change the administrator store. An "
                          "uncaught error ends it with exit status 1 and the script's file and line; so "
                          "does --timeout, once the script has run that long. 'zelhost help scripting' "
                          "documents every member of the host object.",
                          {}}},
            .options = {{"--timeout", "SECONDS", "end the script once it has run that long (exit status 1)"}},
            .run = Run,
            .optionsEndAtOperand = true,
        },
        {
            .name = "serve",
            .summary = "the options dialog in a browser, on 127.0.0.1",
            .sections = {{"",
                          "Prints the dialog's address, with its token, as the first line of standard "
                          "output and serves until Ctrl-C or SIGTERM; then what was not confirmed with "
                          "OK is cancelled.",
                          {}}},
            .options = {{"--port", "N", "the port to listen on (default a free one)"}, kPageOption},
            .run = Serve,
        },
        {
            .name = "settings",
            .operands = {{"SUBCOMMAND"}, {"[ARG...]", Arity::Any}},
            .summary = "inspect and change the settings store, through the repositories the library uses",
            .options = {{"--force", nullptr,
                         "set, lock, unlock, load: accept names and values the schema does not know"},
                        {"--dry-run", nullptr, "load: print what it would change, and change nothing"},
                        {"--check", nullptr,
                         "update: tell whether the administrator store holds the policy, and change nothing"},
                        {"--all", nullptr, "list: every known key too, with its default when unset"},
                        {"--show-origin", nullptr, "list, get: where each value comes from"}},
            .subcommands = SettingsSubcommands(),
            .run = RunSettings,
        },
    };
}

} // namespace

// Built on the first call and kept until the program ends. CommandLine::command,
// Arguments::subcommand and the option specs that the parser finds are pointers into this vector,
// so it must not change once built; a pointer into a copy would last only as long as the copy. The
// first call also has to come after this unit's constants are set up: kRepo, kOptionalRepo and
// kKey hold strings and may be initialized at run time, so a global initializer in another unit
// that called this could copy them before they exist. Calls made from main onwards are not
// affected.
const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = Table();
    return commands;
}

// The exit codes are written out as text and do not come from the constants in Command.h, so
// changing a constant means changing its row as well. Constants that share a value share a row: 1
// covers kExitScriptError, kExitNotSet, kExitDrift and kExitFailed, 2 covers kExitUsage and
// kExitStoreError, and 3 is kExitRefused alone. Default paths are repeated in the same way:
// /etc/zelhost/admin.db also stands in the help of --admin, the user's settings.db in that of
// --settings, and the policy folder in that of settings update. Moving one of them means editing
// both places.
const std::vector<HelpSection>& ProgramSections() {
    static const std::vector<HelpSection> sections = {
        {"Exit status",
         "",
         {{"0", "success"},
          {"1", "a script ended with an uncaught error; settings get found no value; settings update --check "
                "found "
                "the administrator store different from the policy; the dialog reading from a pipe refused a "
                "command or a command failed"},
          {"2",
           "misuse (an unknown command, option, repository or key) and start-up errors: a library that does "
           "not load, a store that cannot be read or is not a valid store, a save that fails for another "
           "cause than permissions, such as a full disk (the message names the file, and the file is left "
           "untouched)"},
          {"3",
           "a change refused by an administrator lock or by the file system's permissions; the message names "
           "the key or the file, and nothing was changed"}}},
        {"Environment",
         "The library reads OpportunisticWarning, NoPessimisticWarning, OpenRepsWithout3DPreference and "
         "Desactivate_WarningRestart once, when it loads: a variable counts as defined whatever its value, "
         "and a change later in the session (host.setEnv in a script) is not seen by the pages.",
         {{"OpportunisticWarning",
           "the open page lays its editability modes out as a table with an opportunistic column"},
          {"NoPessimisticWarning", "the open page has no pessimistic warning mode"},
          {"OpenRepsWithout3DPreference",
           "the open page has a third section, whose check button HXNNOpenRepsWithout3D follows"},
          {"Desactivate_WarningRestart",
           "the open page and the script functions never show the restart warning"},
          {"PLMID_ShowAddAttBtn",
           "the identification page has the add-attribute button (read as it is built)"},
          {"ZEL_RESOURCE_DIR",
           "the folder of the message catalogs, resource texts and styles, instead of the shipped ones"},
          {"XDG_CONFIG_HOME", "where the user's settings store is: $XDG_CONFIG_HOME/zelhost/settings.db"},
          {"XDG_STATE_HOME", "where the dialog keeps its history: $XDG_STATE_HOME/zelhost/history"},
          {"HOME", "~/.config and ~/.local/state stand in for the XDG folders when they are not set"},
          {"TMPDIR", "where zelhost run makes its sandbox (else /tmp)"}}},
        {"Files",
         "",
         {{"$XDG_CONFIG_HOME/zelhost/settings.db",
           "the user's settings store, else ~/.config/zelhost/settings.db; created on first use"},
          {"/etc/zelhost/admin.db",
           "the site's administrator store of values and locks, read-only for users; missing: none"},
          {"/etc/zelhost/policy.d/*.json", "the site's policy that settings update publishes"},
          {"$XDG_STATE_HOME/zelhost/history", "the dialog's history, else ~/.local/state/zelhost/history"}}},
        {"Examples",
         "",
         {{"zelhost --settings /tmp/try.db", "the options dialog on a store of one's own"},
          {"zelhost --page mypage.js serve",
           "the options dialog in a browser, with a page of one's own as a tab"},
          {"zelhost settings get --show-origin JR4HXNNOpen HXNNOpenEditabilityMode",
           "the value that the open page shows, and where it comes from"},
          {"sudo zelhost --admin-mode settings lock JR4HXNNOpen HXNNOpenEditabilityMode",
           "lock the editability mode, and its lock group, for every user"},
          {"zelhost settings dump > mine.json",
           "the user's settings as JSON, which zelhost settings load takes back"},
          {"zelhost run examples/navigation_preferences.js",
           "run the shipped script-driven page in a sandbox"}}},
        {"See also",
         "zelhost help scripting, the scripting reference (installed as "
         "share/doc/zelhost/scripting.md); sqlite3(1), which reads the stores, SQLite files.",
         {}},
    };
    // Code that prints these has to cope with either part of a section being empty: Files and
    // Examples have rows and no text, See also has text and no rows, and Environment has both.
    // Each section here has a heading, unlike the opening ones of dialog, run and serve, whose
    // empty heading puts their text straight below the summary. The vector is static, so the
    // reference stays valid for as long as the program runs.
    return sections;
}

// ParseCommandLine searches this list before the command's own options, so a command's option of
// the same name would be hidden. An entry alone is not enough to add an option: the parser stores
// each of these by name in its chain of comparisons. One without a branch there would fall through
// to AddOption, and OptionNotTaken, which looks only at the command's options, would then reject
// it as unknown. The value name matters too: the parser compares it with "PATH" to refuse an empty
// value, so renaming it in the help would drop that check.
const std::vector<OptionSpec>& CommonOptions() {
    static const std::vector<OptionSpec> options = {
        {"--settings", "PATH",
         "the user's settings store (default $XDG_CONFIG_HOME/zelhost/settings.db, else "
         "~/.config/zelhost/settings.db)",
         Completion::Files},
        {"--admin", "PATH",
         "the administrator store of values and locks (default /etc/zelhost/admin.db; missing: none)",
         Completion::Files},
        {"--admin-mode", nullptr,
         "the session is the administrator's: locks change, and OK writes the administrator store"},
        {"--library", "PATH", "the library to load (default the one installed beside zelhost)",
         Completion::Files},
        {"--help", nullptr, "show this help, or the command's, and exit"},
        {"--version", nullptr, "show zelhost's version and exit"},
    };
    // There is no entry for "-h", because the parser rewrites it to "--help" before it searches,
    // so help printed from this list has to mention the short form by other means. The specs hold
    // plain character pointers, here to string literals, which live as long as the program; a name
    // or help text put together in a temporary std::string would leave its pointer dangling once
    // this function's static had been built.
    return options;
}

} // namespace zelhost
