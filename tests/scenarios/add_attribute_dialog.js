// The add-attribute dialog of the identification page, opened by "addAttBtn" (PLMID_ShowAddAttBtn is
// defined) and operated as a person operates a dialog window: a type picked in its type chooser, an
// attribute in its list, then OK, Apply, Close or the window's close box; the chosen name is appended to
// the attributes to show.

var editor = host.open("ZELHXNIdentificationEditor");
var page = editor.page;
var attributes = page.find("fldShowAtts");
var repository = host.repository("HXNIdentificationSettingDlg");
expect(host.find("AddAttribute"), null, "no dialog before the first press");

// The first press creates the dialog and shows it; its type chooser, named after the page, starts on the
// first type, with that type's attributes sorted and the first one chosen.
page.find("addAttBtn").click();
var dialog = host.find("AddAttribute");
expect([dialog.kind, dialog.visible, dialog.parent.name],
       ["ZELPLMDlgAddAttribute", true, "HXNIdentificationSettingDlg"], "the dialog window");
var chooser = dialog.find("HXNIdentificationSettingDlg");
var list = dialog.find("cmbAtt");
expect([chooser.kind, chooser.type], ["ZELImmTypeChooseFrame", "Product"], "the type chooser");
expect(list.lines, ["Created", "Description", "Identifier", "Maturity", "Modified", "Owner", "Revision", "Title"],
       "the first type's attributes, sorted");
expect(list.selection, [0], "the first attribute chosen");

// Another type refills the list, sorted whatever order the metadata gives.
chooser.chooseType("Part");
expect([chooser.type, list.lines], ["Part", ["Identifier", "Mass", "Material", "Owner", "Revision", "Title"]],
       "the attributes of another type");
expectThrows(function () { chooser.chooseType("Gear"); }, "Error", ["chooseType", "no type \"Gear\"", "Part"],
             "a type the metadata does not offer");
expectThrows(function () { chooser.type = "Document"; }, "TypeError", ["type", "read-only"], "assigning the type");
expect([typeof list.chooseType, typeof list.type], ["undefined", "function"], "the members of other widgets");

// Apply appends the chosen attribute and keeps the dialog shown; the page writes the new string at once.
list.select(1);
dialog.pressApply();
expect([attributes.text, dialog.visible], ["Title;Revision;Mass", true], "after Apply");
expect(repository.get("HXNShowAttributesString"), "Title;Revision;Mass", "the string written");
// The name already at the end is not appended again.
dialog.pressApply();
expect(attributes.text, "Title;Revision;Mass", "Apply of the name at the end");

// OK appends and hides; Close and the close box only hide.
list.select(5);
dialog.pressOK();
expect([attributes.text, dialog.visible], ["Title;Revision;Mass;Title", false], "after OK");
expectThrows(function () { dialog.pressOK(); }, "Error", ["pressOK", "hidden"], "a hidden dialog's button");
page.find("addAttBtn").click();
expect([host.find("AddAttribute") === dialog, dialog.visible, chooser.type, list.selection], [true, true, "Part", [5]],
       "the same dialog shown again with its last choice");
list.select(0);
dialog.pressClose();
expect([attributes.text, dialog.visible], ["Title;Revision;Mass;Title", false], "after Close");
page.find("addAttBtn").click();
dialog.closeWindow();
expect([attributes.text, dialog.visible], ["Title;Revision;Mass;Title", false], "after the close box");

// The append rule, for the name "b".
host.metadata.types = {Letters: ["b"]};
page.find("addAttBtn").click();
chooser.chooseType("Letters");
[["a", "a;b"], ["", "b"], ["a;", "a;b"], ["x;b", "x;b"], ["b;a", "b;a;b"]].forEach(function (row) {
    attributes.type(row[0]);
    dialog.pressApply();
    expect(attributes.text, row[1], "appending b to \"" + row[0] + "\"");
});

// A type without attributes, and metadata that cannot be read, leave the list empty.
host.metadata.types = {Letters: ["b"], Bare: []};
chooser.chooseType("Bare");
expect(list.lines, [], "a type without attributes");
host.metadata.failing = true;
chooser.chooseType("Letters");
expect(list.lines, [], "metadata that cannot be read");
attributes.type("a");
dialog.pressOK();
expect(attributes.text, "a", "OK without an attribute appends nothing");

// OK of the options dialog saves what the dialog appended.
editor.commit();
expect(repository.saved("HXNShowAttributesString"), "a", "saved at OK");
editor.release();
print("add-attribute dialog: ok");
