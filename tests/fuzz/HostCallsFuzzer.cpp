// Calls the scripting host object as a script can: every method, getter and setter of host and of the
// objects it hands out (repositories, editors, widgets, factories, styled controls), on receivers and with
// arguments made of arbitrary bytes, a few calls in a row so that one call's result is the next one's
// receiver. The stores are a sandbox's, where a script may also play administrator. Whatever the call, it
// answers or throws an Error that says what went wrong; nothing crashes.
//
// Input: a sequence of calls, each read by the driver below: the call, its receiver, its arguments.
#include "ES.h"
#include "FuzzStores.h"
#include "HostObject.h"
#include "zelbench/HostReset.h"
#include "zelbench/Script.h"
#include "zelbench/Settings.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The driver: collects the callables once, then runs the calls that an input's bytes name. A call that throws
// anything but an Error with a message is a defect: the driver throws "DEFECT" for it.
constexpr const char* kDriver = R"(
var fuzz = (function () {
    var names = ["", "R", "K", "JR4HXNNOpen", "HXNNOpenEditabilityMode", "HXNNOpenLockMode",
                 "HXNIdentificationSettingDlg", "HXNPropagate", "ZELHXNMainEditor", "ZELHXNIdentificationEditor",
                 "ZELHXNSaveEditor", "LockChkBtn", "EditabilityModeLock", "ControlPrivilegeAtOpenChkBtn",
                 "ForbidEditionRadBtn", "WarningSpinner", "int", "ZELUnicodeString", "ZELEditorManager",
                 "ZELUserSettingsManager", "ZELEditorManager2", "BelvastCtlTweakerEditorWithButton",
                 "AttributesEditor", "OnAddButtonCB", "OnEditingFinishedCB", "ShowAttributesLabel", "HXN",
                 "\u0000", "a\nb", "\u00e9\ud83d\ude00", "\ud800", "x;y;z"];
    var numbers = [0, 1, -1, 2, 3, 6, 14, 100, 2147483647, -2147483648, 2147483648, 0.5, NaN, Infinity, -0, 1e300];
    var calls = [];
    var seen = [];
    // The engine's own objects are not the host's: their functions (an array's, say) would spend the input's
    // time in the engine, on receivers that claim billions of elements.
    var engine = [Object.prototype, Function.prototype, Array.prototype, String.prototype, Number.prototype,
                  Boolean.prototype, Error.prototype];
    function collect(object) {
        if (object === null || (typeof object !== "object" && typeof object !== "function")) return;
        if (seen.indexOf(object) >= 0) return;
        seen.push(object);
        for (var level = object; level && engine.indexOf(level) < 0; level = Object.getPrototypeOf(level)) {
            Object.getOwnPropertyNames(level).forEach(function (name) {
                var property = Object.getOwnPropertyDescriptor(level, name);
                // A handle has its class's members as its own, and the class as its prototype: each once.
                [typeof property.value === "function" ? property.value : null, property.get, property.set]
                    .forEach(function (callable) {
                        if (callable && calls.indexOf(callable) < 0) calls.push(callable);
                    });
                if (property.value && typeof property.value === "object") collect(property.value);
            });
        }
    }
    function sample(make) {
        try { collect(make()); } catch (e) {}
    }
    collect(host);
    var editor = host.open("ZELHXNMainEditor");
    sample(function () { return host.repository("R"); });
    sample(function () { return host.preferenceRepository("R"); });
    sample(function () { return editor; });
    sample(function () { return editor.page; });
    sample(function () { return host.factory(host.factoriesOf("ZELEditorManager")[0]); });
    sample(function () { return host.createStyledControl("BelvastCtlTweakerEditorWithButton"); });
    sample(function () { return host.createStyledControl("BelvastCtlTweakerEditorWithButton").find("AttributesEditor"); });
    sample(function () { return host.open("ZELHXNIdentificationEditor").page; });
    editor.release();

    function step(bytes) {
        var at = 0;
        function next() { return at < bytes.length ? bytes[at++] : 0; }
        function text() {
            var length = next() % 8, made = "";
            for (var i = 0; i < length; ++i) made += String.fromCharCode(next() | (next() & 1 ? 0xD800 : 0));
            return made;
        }
        var pool = [host, host.editability, host.session, host.features, host.metadata];
        function value(depth) {
            switch (next() % 10) {
            case 0: return undefined;
            case 1: return null;
            case 2: return (next() & 1) === 1;
            case 3: return numbers[next() % numbers.length];
            case 4: return names[next() % names.length];
            case 5: return text();
            case 6: return pool[next() % pool.length];
            case 7:
                var list = [];
                for (var n = depth < 3 ? next() % 4 : 0; n > 0; --n) list.push(value(depth + 1));
                return list;
            case 8:
                var object = {};
                for (var m = depth < 3 ? next() % 4 : 0; m > 0; --m) object[names[next() % names.length]] = value(depth + 1);
                return object;
            default: return next() * 256 + next();
            }
        }
        var made = [];
        while (at < bytes.length) {
            var call = calls[next() % calls.length];
            var self = pool[next() % pool.length];
            var args = [];
            for (var count = next() % 4; count > 0; --count) args.push(value(0));
            try {
                var answer = call.apply(self, args);
                if (answer !== null && typeof answer === "object") pool.push(answer);
                made.push(answer);
            } catch (e) {
                if (!(e instanceof Error) || typeof e.message !== "string" || e.message === "")
                    throw new Error("DEFECT: a host call threw " + String(e));
            }
        }
        // What the calls opened goes, so that the next input starts where this one did.
        made.forEach(function (answer) { try { answer.release(); } catch (e) {} });
        try { host.closeOptionsDialog(); } catch (e) {}
    }
    return step;
})();
)";

zelfuzz::FuzzStores* stores = nullptr;
ES::World* world = nullptr;
std::vector<std::string>
    environment; // as the process began, for host.setEnv to change nothing for later inputs

// Only when a call changed it: setting the environment allocates, and an input that allocates more than it
// frees costs libFuzzer a leak check.
void RestoreEnvironment() {
    std::size_t i = 0;
    for (char** entry = environ; *entry && i < environment.size() && environment[i] == *entry; ++entry)
        ++i;
    if (i == environment.size() && environ[i] == nullptr) return;
    clearenv();
    for (const std::string& entry : environment) {
        const std::size_t equals = entry.find('=');
        setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    stores = new zelfuzz::FuzzStores;
    zelbench::OpenSandbox(stores->Folder());
    stores->Keep();
    world = new ES::World(); // lives as long as the process: the library keeps a pointer to it
    zelhost::InstallHostObject(*world);
    zelbench::LoadScriptModule(*world, ZEL_PLUGIN_PATH);
    zelbench::SetScriptPrint(*world, [](const std::string&) {});
    const zelbench::ScriptOutcome driver = zelbench::RunScript(*world, kDriver, "driver.js");
    if (!driver.ok) {
        std::cerr << driver.error << "\n";
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zelbench::ResetHost();
    stores->Restore();
    zelbench::OpenSandbox(stores->Folder());
    RestoreEnvironment();
    // What the input leaves to the heap's collector goes at its end, so that libFuzzer, which takes an input
    // that allocates more than it frees for a leak, has to check for leaks only where there may be one.
    std::string call = "try { fuzz([";
    for (std::size_t i = 0; i < size; ++i)
        call += (i ? "," : "") + std::to_string(data[i]);
    call += "]); } finally { Duktape.gc(); }";
    const zelbench::ScriptOutcome outcome = zelbench::RunScript(*world, call, "input.js");
    if (!outcome.ok && outcome.error.find("DEFECT") != std::string::npos) {
        std::cerr << outcome.error << "\n";
        std::abort();
    }
    return 0;
}
