// The save page in the shapes that the save options give it when it is made: the columns that a person may
// choose and the default columns for each combination of "PLM_SaveWithCollabSpace" and
// "Save_SingleRevisionColumn", and the page of the exclude option alone for each immersive save mode.
// Each case opens a page of its own on empty save preferences and cancels what it changed.

var SAVE = "ZELHXNSaveEditor";
var PREFERENCES = [14, 15, 16];

function preferences() {
    return PREFERENCES.map(function (index) { return host.savePreference(index); });
}

function selectAll(list) {
    var all = [];
    for (var i = 0; i < list.lines.length; ++i) all.push(i);
    list.select(all);
}

// The columns a person may choose (what the available list holds once every column is removed) and what
// the default button stores.
var COMBINATIONS = [
    {options: [], columns: ["Modified", "Lock", "Name", "Revision", "Minor revision", "Maturity", "Type", "Comment"],
     defaults: "Modification&Lock&Name&Version&MinorVersion&Maturity&Type&Comment", length: 65},
    {options: ["PLM_SaveWithCollabSpace"],
     columns: ["Modified", "Lock", "Name", "Revision", "Minor revision", "Maturity", "Type", "Collaborative space",
               "Comment"],
     defaults: "Modification&Lock&Name&Version&MinorVersion&Maturity&Type&CollabSpace&Comment", length: 77},
    {options: ["Save_SingleRevisionColumn"],
     columns: ["Modified", "Lock", "Name", "Revision", "Maturity", "Type", "Comment"],
     defaults: "Modification&Lock&Name&Version&Maturity&Type&Comment", length: 52},
    {options: ["PLM_SaveWithCollabSpace", "Save_SingleRevisionColumn"],
     columns: ["Modified", "Lock", "Name", "Revision", "Maturity", "Type", "Collaborative space", "Comment"],
     defaults: "Modification&Lock&Name&Version&Maturity&Type&CollabSpace&Comment", length: 64},
];

COMBINATIONS.forEach(function (c) {
    var what = "options [" + c.options + "]: ";
    host.saveOptions = c.options;
    var editor = host.open(SAVE);
    var page = editor.page;
    var available = page.find("ListCol"), chosen = page.find("ListCustoCol");

    // Empty preferences show the default columns and every type but "RepInstance", and write nothing.
    expect([chosen.lines, available.lines], [c.columns, []], what + "columns of an empty load");
    expect([page.find("ListCustoTyp").lines, page.find("ListTyp").lines],
           [["Reference", "Instance", "Representation reference", "Port", "Connection"], ["Representation instance"]],
           what + "types of an empty load");
    expect(preferences(), [undefined, undefined, undefined], what + "preferences after the load");

    // Every column removed: the available list holds each column the options allow, in table order, and the
    // emptied list is stored as an empty string.
    selectAll(chosen);
    page.find("BtnLeft").click();
    expect([available.lines, chosen.lines], [c.columns, []], what + "columns after removing them all");
    expect(preferences(), [0, "", 55], what + "preferences after removing every column");

    // The default button stores the default columns of the options.
    page.find("BtnClear").click();
    expect([chosen.lines, available.lines], [c.columns, []], what + "columns after the default button");
    expect([host.savePreference(15), host.savePreference(15).length], [c.defaults, c.length],
           what + "default column string");

    // Cancel takes the preferences back to what they were when the editor was made.
    editor.cancel();
    expect(preferences(), [undefined, undefined, undefined], what + "preferences after cancel");
    editor.release();
});

// Each immersive save mode alone makes the page of the exclude option only, whatever else is active; its
// load neither reads the lists nor calls the debug hook, and a click writes the exclude option alone.
["PLM_ImmersiveSave", "PLM_ImmersiveSaveForZQ", "PLM_NewImmersiveSaveForZQ"].forEach(function (option) {
    host.saveOptions = [option, "PLM_SaveWithCollabSpace"];
    host.setSavePreference(14, 1);
    host.setSavePreference(15, "Name");
    var editor = host.open(SAVE);
    var page = editor.page;
    expect(page.children.map(function (w) { return w.name; }), ["CustoExclude"], option + ": sections");
    expect(["CustoResColumn", "ListCol", "ListCustoCol", "BtnClear"].map(function (name) { return page.find(name); }),
           [null, null, null, null], option + ": no list or button");
    var exclude = page.find("ExcludeChkBtn");
    expect([exclude.checked, host.debugHookCalls()], [true, 0], option + ": after the load");
    exclude.click();
    expect(preferences(), [0, "Name", undefined], option + ": preferences after the click");
    expect(host.traces().slice(-1), ["--> ZELPLMColumnSaveChooserDlg::Apply"],
           option + ": Apply stops after the exclude option");
    editor.cancel();
    editor.release();
});
