// The attributes tweaker created by class name, as a script-driven page creates it: its style's children,
// its published catalog texts, the toolkit's calls, the add-attribute dialog it opens, and what becomes of
// them when the control is released.

var className = "BelvastCtlTweakerEditorWithButton";
var key = "HXNShowAttributesString";
var repository = host.repository("HXNIdentificationSettingDlg");

expect(host.createStyledControl("NoSuchControl"), null, "a class that no builder describes");
expectThrows(function () { host.createStyledControl(42); }, "TypeError",
             ["host.createStyledControl", "the class name must be a string"], "a class name that is no text");

var control = host.createStyledControl(className);
expect([String(control), control.style], ["[styled control " + className + "]", className + ".ZELSYPStyle"],
       "the control");
expect([control.view.kind, control.view.name, control.view.parent], ["ZELVidCtlView", className, null],
       "laid out in a view of its own");
var editor = control.find("AttributesEditor");
expect([editor.kind, editor.text, typeof editor.finishEditing, editor.visibleWidth],
       ["ZELVidCtlLineEditor", "", "function", 25], "the line editor of the style");
expect([control.find("ShowAttributesLbl").title, control.find("NoChild")], ["Attributes to show:", null],
       "the style's other children");

// The published properties are the catalog's texts; setting one changes nothing.
["ShowAttributesLabel", "AddButtonShortHelp", "AttributesEditorShortHelp"].forEach(function (property) {
    var text = control.get(property);
    expect(text.length > 0, true, property + " is a catalog text");
    control.set(property, "another text");
    expect(control.get(property), text, property + " after a set");
});
expectThrows(function () { control.get("Label"); }, "Error",
             ["styledControl.get", "publishes no property \"Label\"", "ShowAttributesLabel, AddButtonShortHelp"],
             "a property that the class does not publish");
expectThrows(function () { control.set("ShowAttributesLabel", 1); }, "TypeError", ["the value must be a string"],
             "a value that is no text");

// The policy in effect fills the editor; each end of an edit stores the text and saves it.
host.attributesToShowPolicy = "Title;Revision";
control.initialize();
expect(editor.text, "Title;Revision", "the policy inserted");
editor.type("Title");
expect(repository.saved(key), undefined, "typing alone stores nothing");
editor.finishEditing();
expect([repository.get(key), repository.saved(key)], ["Title", "Title"], "the end of the edit stores and saves");

// The add button opens the dialog under the main window; Apply appends and keeps it, OK hides it.
control.pressAdd();
var dialog = host.find("AddAttribute");
expect([dialog.visible, dialog.parent.name], [true, "MainWindow"], "the add-attribute dialog");
var choices = dialog.find("cmbAtt");
choices.select(choices.lines.indexOf("Owner"));
dialog.pressApply();
expect([editor.text, repository.saved(key), dialog.visible], ["Title;Owner", "Title;Owner", true], "after Apply");
dialog.pressOK();
expect([editor.text, dialog.visible], ["Title;Owner", false], "OK with the name already at the end");

// The style's handlers, dispatched by name as its bindings dispatch them.
editor.type("Maturity");
control.dispatch("OnEditingFinishedCB");
expect(repository.saved(key), "Maturity", "the end of an edit, dispatched");
expectThrows(function () { control.dispatch("OnPressed"); }, "Error",
             ["styledControl.dispatch", "no event handler \"OnPressed\"", "OnAddButtonCB, OnEditingFinishedCB"],
             "a handler that the class does not have");
expect(host.checks(), [], "no failed check");

// Laid out in a page, the view stays in it when the control is released; its events then reach nothing.
var page = host.createPage("StyledPage");
var inPage = host.createStyledControl(className, page, 1, 2);
expect([inPage.view.parent.name, inPage.view.grid.row, inPage.view.grid.column], ["StyledPage", 1, 2],
       "the view in the page's grid");
var kept = inPage.find("AttributesEditor");
inPage.release();
expect(String(inPage), "[styled control " + className + ", released]", "the released control");
expectThrows(function () { return inPage.style; }, "Error", ["was released"], "a released control");
kept.type("Identifier");
kept.finishEditing();
page.find("AddAttributeBtn").click();
expect([repository.saved(key), dialog.visible], ["Maturity", false], "the view's events reach nothing");

// Released while its dialog is shown: its own view goes with it, and the dialog's buttons reach nothing.
control.pressAdd();
control.release();
expectThrows(function () { return editor.text; }, "Error", ["no longer exists"], "the view of its own");
dialog.pressApply();
dialog.pressOK();
expect([repository.saved(key), dialog.visible], ["Maturity", true], "the dialog after its control went");
expect(host.checks(), [], "still no failed check");
print("styled control: ok");
