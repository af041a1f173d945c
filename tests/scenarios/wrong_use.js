// Wrong use of the host object: each raises a TypeError or an Error that names the function and the
// problem, and changes nothing.

var repository = host.repository("JR4HXNNOpen");

// Values of the wrong type.
expectThrows(function () { host.repository(3); }, "TypeError", ["host.repository", "must be a string", "the number 3"]);
expectThrows(function () { repository.set("HXNNOpenLockMode", 1.5); }, "TypeError",
             ["repository.set", "integer", "1.5"]);
expectThrows(function () { repository.set("HXNNOpenLockMode", {}); }, "TypeError", ["repository.set", "an object"]);
expectThrows(function () { repository.set("HXNNOpenLockMode"); }, "TypeError", ["repository.set", "unset(key)"]);
expectThrows(function () { repository.get(); }, "TypeError", ["repository.get", "the key", "undefined"]);
expect(repository.keys(), [], "no value was written by the refused calls");
expectThrows(function () { host.preferenceRepository("PLMBusinessLogic").has("IdString", "float"); }, "TypeError",
             ["preferenceRepository.has", "\"int\" or \"ZELUnicodeString\""]);
expectThrows(function () { host.applicationFrame = 1; }, "TypeError", ["host.applicationFrame", "true or false"]);
expectThrows(function () { host.dumpMode = "on"; }, "TypeError", ["host.dumpMode", "integer"]);
expectThrows(function () { host.editability.fromSettings = "3"; }, "TypeError", ["host.editability.fromSettings"]);
expectThrows(function () { host.editability.lockChar = "VO"; }, "TypeError", ["host.editability.lockChar", "one character"]);
expectThrows(function () { host.editability.applied = [3, 2.5]; }, "TypeError", ["host.editability.applied", "integers"]);
// Numbers outside an int's range are refused as such, never converted.
[[1e20, "RangeError"], [-1e20, "RangeError"], [Infinity, "RangeError"], [2147483648, "RangeError"],
 [NaN, "TypeError"], [1.5, "TypeError"], ["3", "TypeError"], [null, "TypeError"]].forEach(function (c) {
    expectThrows(function () { host.editability.applied = [c[0]]; }, c[1], ["host.editability.applied", "integers"],
                 "applied = [" + c[0] + "]");
    expectThrows(function () { host.dumpMode = c[0]; }, c[1], ["host.dumpMode", "integer"], "dumpMode = " + c[0]);
});
expect([host.editability.fromSettings, host.editability.lockChar, host.editability.applied], [null, "V", []],
       "the manager after the refused settings");
expectThrows(function () { host.session.environments = [{id: "HXN"}]; }, "TypeError", ["host.session.environments", "{id, name}"]);
expect(host.session.environments.length, 3, "the environments after the refused setting");
expectThrows(function () { host.setRecordLevel("HXNOpenWithAllRep", "0", 1); }, "TypeError", ["host.setRecordLevel", "the result"]);
expectThrows(function () { host.setEnv("A=B", "1"); }, "TypeError", ["host.setEnv", "not a variable name"]);
expectThrows(function () { host.setEnv("ZELHOST_SCENARIO_VARIABLE", "a\u0000b"); }, "TypeError",
             ["host.setEnv", "NUL character"]);
expect(host.env("ZELHOST_SCENARIO_VARIABLE"), null, "no variable after the refused value");
expectThrows(function () { repository.set("HXNNOpenLockMode", NaN); }, "TypeError", ["repository.set", "NaN"]);
expectThrows(function () { host.render(5); }, "TypeError", ["host.render", "Widget object", "the number 5"]);
expectThrows(function () { host.saveOptions = "PLM_ImmersiveSave"; }, "TypeError", ["host.saveOptions", "an array"]);
expectThrows(function () { host.saveOptions = ["PLM_ImmersiveSave", 3]; }, "TypeError",
             ["host.saveOptions", "a name", "the number 3"]);
expect(host.saveOptions, [], "the save options after the refused settings");
expectThrows(function () { host.savePreference("15"); }, "TypeError", ["host.savePreference", "the preference index"]);
expectThrows(function () { host.setSavePreference(15, [1]); }, "TypeError",
             ["host.setSavePreference", "an integer or a string"]);
expect(host.savePreference(15), undefined, "no save preference after the refused value");

// Read-only names.
expectThrows(function () { host.identificationString = "x"; }, "TypeError", ["host.identificationString", "read-only"]);
expectThrows(function () { host.session.environmentRequests = []; }, "TypeError", ["read-only"]);

// What does not exist.
expectThrows(function () { host.factoriesOf("ZELNoSuchManager"); }, "Error", ["host.factoriesOf", "ZELNoSuchManager", "known:"]);
expectThrows(function () { host.factory("ZELINoSuchFactory"); }, "Error", ["host.factory", "ZELINoSuchFactory"]);
expect(host.editor("ZELNoSuchEditor"), null, "an editor that no factory supports");

// Actions a person could not do, or that the widget's kind does not have.
var editor = host.open("ZELHXNMainEditor");
var page = editor.page;
var lockAtOpen = page.find("LockChkBtn");
expectThrows(function () { page.find("OtherFrm").click(); }, "Error", ["widget.click", "ToolsOptionsFrame", "cannot be clicked"]);
expectThrows(function () { lockAtOpen.type("text"); }, "Error", ["widget.type", "LockChkBtn", "editor"]);
expectThrows(function () { lockAtOpen.select(0); }, "Error", ["widget.select", "combo or selector list"]);
expectThrows(function () { page.pressOK(); }, "Error", ["widget.pressOK", "dialog window"]);
expectThrows(function () { page.find("ForbidEditionRadBtn").click(); }, "Error", ["insensitive"],
             "a radio button in an insensitive frame");
expectThrows(function () { page.find("WarningSpinner").spin(100); }, "Error", ["WarningSpinner", "insensitive"]);
expectThrows(function () { page.find("WarningSpinner").spin("100"); }, "TypeError", ["widget.spin", "number"]);
expectThrows(function () { lockAtOpen.setChecked("yes"); }, "TypeError", ["widget.setChecked", "true or false"]);
expectThrows(function () { lockAtOpen.checked = true; }, "TypeError", ["widget.checked", "read-only"]);
expectThrows(function () { var click = lockAtOpen.click; click(); }, "TypeError", ["widget.click", "instead of a Widget"]);
expectThrows(function () { editor.build(page); }, "TypeError", ["editor.build", "null"]);
var nested = [];
for (var i = 0, inner = nested; i < 20; ++i) { inner.push([]); inner = inner[0]; }
expectThrows(function () { lockAtOpen.select(nested); }, "RangeError", ["nested too deeply"]);
expectThrows(function () { lockAtOpen.select([1e20]); }, "RangeError", ["widget.select", "element 0", "1e+20"]);
expectThrows(function () { lockAtOpen.select(-1e20); }, "RangeError", ["widget.select", "-1e+20"]);
expect([lockAtOpen.checked, host.boxes(), repository.keys()], [false, [], []], "nothing changed by the refusals");

// A destroyed widget fails cleanly; so does a released editor.
host.closeOptionsDialog();
expect(editor.page, null, "the page after the options dialog closed");
expectThrows(function () { lockAtOpen.click(); }, "Error", ["CheckButton \"LockChkBtn\"", "no longer exists"]);
expectThrows(function () { return lockAtOpen.checked; }, "Error", ["widget.checked", "no longer exists"]);
expect(String(lockAtOpen), "[widget CheckButton \"LockChkBtn\", destroyed]", "a destroyed widget printed");
editor.release();
expectThrows(function () { editor.refresh(); }, "Error", ["editor.refresh", "ZELHXNMainEditor", "released"]);
expectThrows(function () { editor.release(); }, "Error", ["editor.release", "released"]);
expect(host.liveEditors(), 0, "editors alive");
print("wrong use: ok");
