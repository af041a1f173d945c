// The save editor's OK, Cancel and Reset reach the preferences that the save page writes at once: the host
// keeps them in the repository "HXNPropagate", which the editor saves, rolls back to what it held when the
// editor was made, and resets to the administrator values.

var SAVE = "ZELHXNSaveEditor";
var repository = host.repository("HXNPropagate");

function preferences() {
    return [14, 15, 16].map(function (index) { return host.savePreference(index); });
}

host.setSavePreference(15, "Name&Lock");
host.setSavePreference(16, 3);
var editor = host.open(SAVE);
var page = editor.page;
var chosen = page.find("ListCustoCol");

// Changes are in the preferences at once.
page.find("ExcludeChkBtn").click();
chosen.select([1]);
page.find("BtnLeft").click();
page.find("ListTyp").activate(0);
expect(preferences(), [1, "Name", 7], "preferences after the changes");

// Cancel brings back what the preferences held when the editor was made; the refresh shows it. A load only
// ever sets the exclude option, so its check button stays as the person left it.
editor.cancel();
expect(preferences(), [undefined, "Name&Lock", 3], "preferences after cancel");
editor.refresh();
expect([chosen.lines, page.find("ListCustoTyp").lines, page.find("ExcludeChkBtn").checked],
       [["Name", "Lock"], ["Reference", "Instance"], true], "the page after cancel");

// OK saves them; the next editor starts from what OK saved, and its Cancel returns there.
page.find("ListCol").activate(0);
expect(host.savePreference(15), "Name&Lock&Modification", "preference after the add");
editor.commit();
expect([repository.saved("SavePreference14"), repository.saved("SavePreference15"), repository.saved("SavePreference16")],
       [1, "Name&Lock&Modification", 3], "saved by OK (the check button still set)");
editor.release();
editor = host.open(SAVE);
page = editor.page;
chosen = page.find("ListCustoCol");
chosen.select([0, 1, 2]);
page.find("BtnLeft").click();
editor.cancel();
editor.refresh();
expect([host.savePreference(15), chosen.lines], ["Name&Lock&Modification", ["Name", "Lock", "Modified"]],
       "cancel in the next editor");

// Reset brings the administrator values; the refresh shows them.
repository.setAdminValue("SavePreference15", "Type&Name");
repository.setAdminValue("SavePreference16", 17);
editor.reset();
expect(preferences(), [undefined, "Type&Name", 17], "preferences after reset");
editor.refresh();
expect([chosen.lines, page.find("ListCustoTyp").lines], [["Type", "Name"], ["Reference", "Port"]],
       "the page after reset");

// A preference that the administrator locked keeps the administrator's value, whoever writes it.
repository.lock("SavePreference15");
expect(host.setSavePreference(15, "Lock"), false, "a script's write of a locked preference");
chosen.select([0]);
page.find("BtnLeft").click();
expect([chosen.lines, host.savePreference(15)], [["Name"], "Type&Name"], "the page's write of a locked preference");
