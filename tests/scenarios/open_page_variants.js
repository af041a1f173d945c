// The open page as the host's services shape it: record levels, a missing editability manager, a missing
// repository. Each case opens a page of its own.

var OPEN = "JR4HXNNOpen";
var repository = host.repository(OPEN);

function open() { return host.open("ZELHXNMainEditor"); }

// A record level of 0 hides the element count; every write then stores 0 for both of its keys.
host.setRecordLevel("HXNOpenWithAllRep", 0, 0);
var editor = open();
expect([editor.page.find("WarningElemNbChkBtn"), editor.page.find("WarningSpinner")], [null, null],
       "count widgets at level 0");
editor.page.find("LockChkBtn").click();
expect([repository.get("HXNNOpenDlgMaxNbElemBeforeWarningMode"), repository.get("HXNNOpenMaxNbElemBeforeWarningMode"),
        repository.get("HXNNOpenLockMode")], [0, 0, 1], "count keys without their widgets");
editor.cancel();
editor.release();

// A service that has no level yet (result 1): the editability widgets are shown and level 1 is recorded.
host.setRecordLevel("HXNOpenWithAllRep", 0, 1);
host.setRecordLevel("HXNOpenWithEditability", 1, 0);
expect(host.recordedLevel("HXNOpenWithEditability"), null, "no level recorded before the page");
editor = open();
expect(editor.page.find("ControlPrivilegeAtOpenChkBtn") !== null, true, "editability widgets at result 1");
expect(host.recordedLevel("HXNOpenWithEditability"), 1, "level recorded by the page");
editor.release();

// Without an editability manager the page has no editability widget and writes 0 into every mode key.
host.editability.available = false;
editor = open();
expect([editor.page.find("ControlPrivilegeAtOpenChkBtn"), editor.page.find("EditabilityModeLock")], [null, null],
       "editability widgets without a manager");
editor.page.find("LockChkBtn").click();
expect(values(repository, ["HXNNOpenEditabilityMode", "HXNNOpenForbidEditionMode", "HXNNOpenWarningEditionMode"]),
       {HXNNOpenEditabilityMode: 0, HXNNOpenForbidEditionMode: 0, HXNNOpenWarningEditionMode: 0},
       "mode keys without a manager");
expect(host.editability.applied, [], "nothing applied without a manager");
editor.cancel();
editor.release();
host.editability.available = true;

// Without the repository: no lock, and a tick changes the widgets and warns but writes and applies nothing.
host.removeRepository(OPEN);
expect(host.repository(OPEN), null, "a removed repository is missing");
editor = open();
expect(editor.page.find("EditabilityModeLock"), null, "no lock without the repository");
var before = repository.keys();
editor.page.find("ControlPrivilegeAtOpenChkBtn").click();
expect(takeBoxNames(), ["RestartORVELL"], "the warning without the repository");
expect([repository.keys(), host.editability.applied], [before, []], "nothing written or applied");
expect(editor.page.find("ForbidEditionRadBtn").checked, true, "the radio buttons still follow");
editor.release();
host.addRepository(OPEN);
expect(host.repository(OPEN) !== null, true, "the repository is back");
print("open page variants: ok");
