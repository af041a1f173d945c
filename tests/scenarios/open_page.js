// The open options page, opened through its factory and driven as a person drives it; what the host
// received is read back from the repository, its store file, the modal boxes and the editability manager.

var OPEN = "JR4HXNNOpen";
var MODES = ["HXNNOpenEditabilityMode", "HXNNOpenForbidEditionMode", "HXNNOpenWarnPessEditionMode",
             "HXNNOpenWarningEditionMode", "HXNNOpenWarnOpportEditionMode"];

// The factory of the open editor answers the options dialog's manager.
var factories = host.factoriesOf("ZELUserSettingsManager");
expect(factories.indexOf("ZELIHXNMainEditorFactory") >= 0, true, "factories of the options dialog");
var factory = host.factory("ZELIHXNMainEditorFactory");
expect(factory.support("ZELHXNMainEditor"), 1, "support of its own editor");
expect(factory.support("ZELHXNSaveEditor"), 0, "support of another editor");

var editor = factory.create("ZELIUserSettings");
expect(host.liveEditors(), 1, "editors alive after create");
expect(editor.page, null, "page before build");
editor.build();
var page = editor.page;
expect([page.kind, page.name], ["ZELHXNMainOpenOptionsDlg", "JR4HXNNOpenSettingDlg"], "the page");
editor.refresh();

// An empty store: every widget shows its fallback.
var control = page.find("ControlPrivilegeAtOpenChkBtn");
var spinner = page.find("WarningSpinner");
expect([page.find("LockChkBtn").checked, page.find("EditNone3DSRepChkBtn").checked, control.checked],
       [false, true, false], "check buttons after refresh");
expect([spinner.value, spinner.sensitive, spinner.format, spinner.range], [1000, false, "%4.0f",
       {min: 0, max: 10000, steps: 100}], "spinner after refresh");
expect(page.find("subFramePrivileges").sensitive, false, "modes without control");
expect(host.find("ControlPrivilegeAtOpenChkBtn") === control, true, "one script object per widget");

// Ticking the control selects the forbid mode, warns that a restart is needed and applies configuration 3.
control.click();
var boxes = host.takeBoxes();
expect(boxes.map(function (b) { return [b.name, b.style, b.parent]; }), [["RestartORVELL", 0x8000200, "JR4HXNNOpenSettingDlg"]],
       "the restart warning");
expect(boxes[0].title.length > 0 && boxes[0].text.length > 0, true, "the warning has a title and a text");
expect(host.editability.applied, [3], "configurations applied");
var repository = host.repository(OPEN);
expect(values(repository, MODES), {HXNNOpenEditabilityMode: 1, HXNNOpenForbidEditionMode: 1,
       HXNNOpenWarnPessEditionMode: 0, HXNNOpenWarningEditionMode: 0, HXNNOpenWarnOpportEditionMode: 0},
       "working copy after the tick");
expect(repository.saved("HXNNOpenEditabilityMode"), undefined, "nothing saved before the commit");
expect([page.find("LockChkBtn").sensitive, page.find("ForbidEditionRadBtn").checked], [false, true],
       "lock at open and forbid mode after the tick");

// OK commits and saves what changed; a key written with its default stays without a value of the user's.
editor.commit();
expect([repository.committed("HXNNOpenEditabilityMode"), repository.saved("HXNNOpenEditabilityMode"),
        repository.saved("HXNNOpenForbidEditionMode"), repository.saved("HXNNOpenWarningEditionMode")],
       [1, 1, 1, undefined], "after the commit");

// Another mode: a warning and configuration 2; the same mode again: neither.
page.find("WarnEditionRadBtn").click();
expect(takeBoxNames(), ["RestartORVELL"], "boxes for another mode");
page.find("WarnEditionRadBtn").click();
expect(takeBoxNames(), [], "boxes for the same mode");
expect(host.editability.applied, [3, 2], "configurations after the mode changes");

// Cancel returns the keys to the last commit, not the running configuration.
editor.cancel();
expect([repository.get("HXNNOpenWarningEditionMode"), repository.get("HXNNOpenForbidEditionMode")],
       [undefined, 1], "working copy after cancel");
expect(host.editability.running, 2, "running configuration after cancel");

// Unticking the control while the stored settings give a controlled configuration warns and applies 1.
editor.refresh();
control.click();
expect(takeBoxNames(), ["RestartORVELL"], "boxes when the control goes off");
expect(host.editability.applied, [3, 2, 1], "configuration after the control went off");
expect([repository.get("HXNNOpenEditabilityMode"), page.find("subFramePrivileges").sensitive], [0, false],
       "control off");

// The element count: ticking makes the spinner sensitive; a fraction is truncated when written.
page.find("WarningElemNbChkBtn").click();
expect(spinner.sensitive, true, "spinner after ticking the count");
spinner.spin(150.7);
expect([repository.get("HXNNOpenDlgMaxNbElemBeforeWarningMode"), repository.get("HXNNOpenMaxNbElemBeforeWarningMode"),
        repository.get("MoveWebInWinMode")], [1, 150, 0], "count keys");
expectThrows(function () { spinner.spin(10001); }, "Error", ["spin", "WarningSpinner", "outside its range"]);
expect(repository.get("HXNNOpenMaxNbElemBeforeWarningMode"), 150, "a refused spin changes nothing");

// Reset shows the administrator values.
repository.setAdminValue("HXNNOpenLockMode", 1);
editor.reset();
editor.refresh();
expect([page.find("LockChkBtn").checked, repository.get("HXNNOpenLockMode"), spinner.sensitive], [true, 1, false],
       "after reset to the administrator values");

// The editability lock: refused to a user, toggled by the administrator together with the mode keys and
// the manager.
var lock = page.find("EditabilityModeLock");
expectThrows(function () { lock.click(); }, "Error", ["EditabilityModeLock", "administrator"], "a user's lock");
expect(repository.locked("HXNNOpenEditabilityMode"), false, "no lock after the refusal");
host.adminMode = true;
lock.click();
expect([repository.locked("HXNNOpenEditabilityMode"), repository.locked("HXNNOpenForbidEditionMode"),
        repository.locked("HXNNOpenWarningEditionMode"), host.editability.locked], [true, true, true, true],
       "after the administrator's lock");
expect(control.sensitive, false, "the control follows its lock");
host.editability.lockChar = "O";
lock.click();
expect([repository.locked("HXNNOpenEditabilityMode"), repository.locked("HXNNOpenForbidEditionMode"),
        host.editability.locked], [false, false, false], "after the administrator's unlock");
host.adminMode = false;

// The open editor ignores the request to close its window; releasing it ends it.
editor.close();
expect(host.closeRequests(), [], "close requests");
editor.release();
expect(host.liveEditors(), 0, "editors alive after release");
print("open page: ok");
