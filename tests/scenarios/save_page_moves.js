// Columns and types moved on the save page as a person moves them, through the lists and buttons of the
// host object's widgets; every change is in the save preferences at once. Added columns go to the end,
// removed ones and every type to their table position, and a block of columns moves up and down inside the
// list. Stored keys that the page does not know, repeated or empty ones are shown and written back as
// they are.

var editor = host.open("ZELHXNSaveEditor");
var page = editor.page;
var available = page.find("ListCol"), chosen = page.find("ListCustoCol");
var availableTypes = page.find("ListTyp"), chosenTypes = page.find("ListCustoTyp");

function columns() { return [chosen.lines, available.lines]; }

host.setSavePreference(15, "Name&Lock");
host.setSavePreference(16, 0);
editor.refresh();
expect(columns(), [["Name", "Lock"], ["Modified", "Revision", "Minor revision", "Maturity", "Type", "Comment"]],
       "columns of the stored preference");

// Added at the end of the chosen columns, in the order of the available list, and selected there.
available.select([4, 0]);
page.find("BtnRight").click();
expect(columns(), [["Name", "Lock", "Modified", "Type"], ["Revision", "Minor revision", "Maturity", "Comment"]],
       "columns after the add");
expect([chosen.selection, available.selection], [[2, 3], []], "selections after the add");
expect(host.savePreference(15), "Name&Lock&Modification&Type", "stored after the add");
expect(host.traces().slice(-2), ["--> ZELPLMColumnSaveChooserDlg::Apply", "<-- ZELPLMColumnSaveChooserDlg::Apply"],
       "trace lines of the write");

// Removed into the available list at their table position; a double-click adds at the end.
chosen.select([0]);
page.find("BtnLeft").click();
expect(available.lines, ["Name", "Revision", "Minor revision", "Maturity", "Comment"], "available after the remove");
available.activate(3);
expect(columns(), [["Lock", "Modified", "Type", "Maturity"], ["Name", "Revision", "Minor revision", "Comment"]],
       "columns after a double-click on Maturity");
expect(host.savePreference(15), "Lock&Modification&Type&Maturity", "stored after the double-click");

// A block moves by one line and keeps its order; a move past an end cannot be made.
chosen.select([1, 2]);
page.find("DownBtn").click();
expect([chosen.lines, chosen.selection], [["Lock", "Maturity", "Modified", "Type"], [2, 3]], "block moved down");
expect(page.find("DownBtn").sensitive, false, "down with the last line selected");
expectThrows(function () { page.find("DownBtn").click(); }, "Error", ["DownBtn", "insensitive"]);
page.find("UpBtn").click();
page.find("UpBtn").click();
expect([chosen.lines, chosen.selection], [["Modified", "Type", "Lock", "Maturity"], [0, 1]], "block moved up twice");
expect(page.find("UpBtn").sensitive, false, "up with the first line selected");
expect(host.savePreference(15), "Modification&Type&Lock&Maturity", "stored after the moves");

// Types always stand in table order, in both lists.
availableTypes.select([0]);
page.find("BtnRight").click();
expect([chosenTypes.lines, availableTypes.lines, host.savePreference(16)],
       [["Reference", "Instance", "Representation reference", "Representation instance", "Port", "Connection"], [], 63],
       "types after adding the representation instance");
chosenTypes.select([4, 1]);
page.find("BtnLeft").click();
expect([availableTypes.lines, host.savePreference(16)], [["Instance", "Port"], 45], "types after removing two");
availableTypes.activate(1);
expect([chosenTypes.lines, availableTypes.lines, host.savePreference(16)],
       [["Reference", "Representation reference", "Representation instance", "Port", "Connection"], ["Instance"], 61],
       "types after a double-click on Port");

// The default button: the default columns and types again.
page.find("BtnClear").click();
expect([host.savePreference(15), host.savePreference(16)],
       ["Modification&Lock&Name&Version&MinorVersion&Maturity&Type&Comment", 55], "stored after the default button");
expect(page.find("BtnClear").sensitive, false, "the default button once the defaults are shown");

// Unknown, repeated and empty keys are shown as they are stored (an unknown one by its own text) and
// written back unchanged; a column that the options do not allow is kept too.
host.setSavePreference(15, "Name&Bogus&Name&&CollabSpace&");
editor.refresh();
expect(chosen.lines, ["Name", "Bogus", "Name", "", "Collaborative space"], "lines of unusual keys");
expect(available.lines.indexOf("Name") < 0 && available.lines.indexOf("Bogus") < 0, true,
       "chosen texts leave the available list");
page.find("ExcludeChkBtn").click();
expect([host.savePreference(14), host.savePreference(15)], [1, "Name&Bogus&Name&&CollabSpace"],
       "written back by the next write");

// Emptied, the list is stored as an empty string and the next load shows the default columns.
chosen.select([0, 1, 2, 3, 4]);
page.find("BtnLeft").click();
expect([chosen.lines, host.savePreference(15)], [[], ""], "emptied column list");
editor.refresh();
expect(chosen.lines, ["Modified", "Lock", "Name", "Revision", "Minor revision", "Maturity", "Type", "Comment"],
       "default columns after an emptied list");
