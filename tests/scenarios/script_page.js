// A script-driven page built by its script: host.createPage, the widgets added to it, and handlers that
// run when a widget tells a person's change; what a handler raises comes back to the action that ran it.

expect(host.optionsDialog, false, "zelhost run is not the options dialog");
expectThrows(function () { host.optionsDialog = true; }, "TypeError", ["optionsDialog", "read-only"],
             "assigning optionsDialog");

var page = host.createPage("TryPage", "A page to try");
expect([page.kind, page.title, page.parent], ["Frame", "A page to try", null], "the page");
var frame = page.add("Frame", "SomeFrm", "Some settings", 0, 0);
var check = frame.add("CheckButton", "SomeChkBtn", "Something", 0, 0);
var field = frame.add("Editor", "SomeFld");
expect([check.kind, check.title, check.grid.row, field.grid], ["CheckButton", "Something", 0, null],
       "widgets added, placed or not");

var calls = [];
function checkChanged() { calls.push("check " + check.checked); }
check.onChange("checkChanged");
check.click();
check.click();
field.onChange("fieldChanged");
function fieldChanged() { calls.push("field " + field.text); }
field.type("typed");
expect(calls, ["check true", "check false", "field typed"], "the handlers ran, each after its change");

frame.setTitle("Renamed");
expect(frame.title, "Renamed", "a title the page sets");

// What a handler raises is the error of the action that ran it; the change itself is made.
var button = page.add("PushButton", "FailingBtn", "Fail", 1, 0);
function failing() { throw new RangeError("the handler fails"); }
button.onChange("failing");
expectThrows(function () { button.click(); }, "Error",
             ["widget.click", "a page handler failed", "RangeError: the handler fails"], "a failing handler");
button.onChange("noSuchFunction");
expectThrows(function () { button.click(); }, "Error", ["noSuchFunction"], "a handler that does not exist");

expectThrows(function () { page.add("Gauge", "G"); }, "Error", ["no kind \"Gauge\"", "CheckButton"],
             "a kind a page cannot hold");
expectThrows(function () { check.add("Label", "L"); }, "Error", ["widgets are added to frames"],
             "adding to a check button");
expectThrows(function () { check.onChange("not a name"); }, "TypeError", ["identifier of a global function"],
             "a handler named by something else");
expectThrows(function () { page.add("Label", "Lbl").onChange("checkChanged"); }, "Error",
             ["tells no change"], "a label");
var other = host.open("ZELHXNMainEditor").page;
expectThrows(function () { other.add("Label", "Lbl"); }, "Error", ["not on the page that host.createPage made"],
             "a library page");
expectThrows(function () { other.setTitle("x"); }, "Error", ["not on the page"], "a library page's title");
print("script page: ok");
