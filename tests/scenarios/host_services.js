// The host services that scripts configure and read back: the environment, the repositories at every
// level, preference repositories, the session service, the session's context, the feature switches, the
// metadata, and the drawings of windows.

// The environment, as ZELGetEnv sees it.
expect(host.env("ZELHOST_SCENARIO_VARIABLE"), null, "an undefined variable");
host.setEnv("ZELHOST_SCENARIO_VARIABLE", "");
expect(host.env("ZELHOST_SCENARIO_VARIABLE"), "", "a variable defined empty");
host.unsetEnv("ZELHOST_SCENARIO_VARIABLE");
expect(host.env("ZELHOST_SCENARIO_VARIABLE"), null, "an unset variable");

// A setting repository: working copy, mark, file and administrator levels.
var repository = host.repository("ZELHostScenario");
expect([repository.name, repository.keys()], ["ZELHostScenario", []], "a repository made on first use");
expect(repository.set("Count", 7), true, "a write");
repository.set("Label", "seven");
expect([repository.get("Count"), repository.get("Label"), repository.committed("Count"), repository.saved("Count")],
       [7, "seven", undefined, undefined], "written, not marked, not saved");
repository.commit();
expect(repository.save(), true, "the save");
expect([repository.committed("Count"), repository.saved("Count"), repository.saved("Label")], [7, 7, "seven"],
       "marked and saved");
repository.set("Count", 8);
repository.rollback();
expect(repository.get("Count"), 7, "rolled back to the mark");
repository.unset("Label");
expect([repository.get("Label"), repository.keys()], [undefined, ["Count"]], "an unset key");

repository.setAdminValue("Limit", 100);
expect([repository.get("Limit"), repository.adminValue("Limit"), repository.locked("Limit")], [100, 100, false],
       "an administrator value shows through an unset key");
repository.setAdminValue("Count", 5);
repository.lock("Count");
expect([repository.locked("Count"), repository.set("Count", 9), repository.get("Count")], [true, false, 5],
       "a locked key refuses the user's write and gives the administrator's value");
repository.unlock("Count");
expect(repository.set("Count", 9), true, "writable again after the unlock");
repository.reset();
expect([repository.get("Count"), repository.get("Limit")], [5, 100], "reset to the administrator values");
repository.setAdminValue("Count", undefined);
expect(repository.keys(), ["Limit"], "keys after the reset and the administrator's unset");

// Missing repositories.
host.removeRepository("ZELHostScenario");
expect(host.repository("ZELHostScenario"), null, "a removed repository");
expect(repository.get("Limit"), 100, "a kept object still reads the levels");
host.addRepository("ZELHostScenario");
expect(String(host.repository("ZELHostScenario")), "[repository ZELHostScenario]", "added back");

// A preference repository.
var preferences = host.preferenceRepository("PLMBusinessLogic");
preferences.set("IdString", "PLM_ExternalID");
preferences.set("Depth", 3);
expect([preferences.get("IdString"), preferences.has("IdString", "ZELUnicodeString"), preferences.has("IdString", "int"),
        preferences.has("Depth", "int"), preferences.saved("IdString")], ["PLM_ExternalID", true, false, true, undefined],
       "preferences before the save");
expect(preferences.save(), true, "the preference save");
expect(preferences.saved("IdString"), "PLM_ExternalID", "preferences after the save");

// The session environment service.
expect(host.session.environments[0].id, "HXN", "the first environment");
expect([host.session.available, host.session.current, host.session.environmentRequests], [true, "HXN", []],
       "the session's defaults");
host.session.environments = [{id: "A", name: "First"}];
host.session.current = "A";
expect([host.session.environments, host.session.current], [[{id: "A", name: "First"}], "A"], "a new environment list");
expect(host.identificationString, null, "no identification string set");

// The session's context and policies, the feature switches and the metadata.
expect([host.session.teamBehavior, host.session.imposedContext, host.session.metadataAvailable,
        host.session.listFails], [false, false, true, false], "the session's context and its metadata service");
expect([host.features.newTyping, host.features.newPLMNewUI], [false, false], "the feature switches");
host.features.newPLMNewUI = true;
host.session.teamBehavior = true;
expect([host.features.newPLMNewUI, host.session.teamBehavior], [true, true], "switched on");
var switched = host.open("ZELHXNIdentificationEditor");
expect([switched.page.find("CreationButton"), switched.page.find("SiteField").sensitive], [null, false],
       "the identification page with the new interface and in team behaviour");
switched.release();
host.features.newPLMNewUI = false;
host.session.teamBehavior = false;
expect(Object.keys(host.metadata.types), ["Product", "Part", "Document"], "the default object types");
host.metadata.types = {Gear: ["Teeth", "Module"], Bare: []};
expect([host.metadata.types, host.metadata.failing], [{Gear: ["Teeth", "Module"], Bare: []}, false],
       "object types of a script's own");
expectThrows(function () { host.metadata.types = {Gear: "Teeth"}; }, "TypeError", ["Gear", "must be an array"],
             "types without an array of attributes");
expect([host.attributesToShowPolicy, host.checks()], [null, []], "no policy set, no check reported");
host.attributesToShowPolicy = "Title;Mass";
expect(host.attributesToShowPolicy, "Title;Mass", "a policy set by the script");
host.attributesToShowPolicy = null;

// The session's kind and the dump mode, as the host's services answer them.
host.dumpMode = 1;
expect(host.dumpMode, 1, "the dump mode");
host.dumpMode = 0;
expect(host.adminMode, false, "a user session");

// Drawings: one widget's tree, or every window.
var editor = host.open("ZELHXNMainEditor");
var drawing = host.render(editor.page);
expect(drawing.indexOf("ZELHXNMainOpenOptionsDlg JR4HXNNOpenSettingDlg") === 0, true, "the page's drawing starts with it");
expect(drawing.indexOf("CheckButton ControlPrivilegeAtOpenChkBtn") > 0, true, "the drawing shows the widgets");
expect(host.render().indexOf("Frame Options\n  ZELHXNMainOpenOptionsDlg JR4HXNNOpenSettingDlg") >= 0, true,
       "every window's drawing: the options frame with the page in it");
expect(editor.page.children.map(function (w) { return w.name; }), ["OtherFrm", "EditorMngtFrm"], "the page's sections");
expect(editor.page.find("LockChkBtn").parent.name, "OptionsFrame", "a widget's parent");
expect(editor.page.find("LockChkBtn").grid, {row: 0, column: 0, width: 2, height: 1, justification: 30}, "a grid place");

// A widget's raw state and visibility, as the toolkit holds them.
var lockAtOpen = editor.page.find("LockChkBtn");
expect([lockAtOpen.state, lockAtOpen.visible, lockAtOpen.visibleWidth, lockAtOpen.visibleHeight],
       [0x80000, true, 0, 0], "an unchecked check button");
lockAtOpen.click();
expect([lockAtOpen.state, editor.page.find("WarningSpinner").state], [0x40000, null], "states after a click");
editor.cancel();

// An editor built without a parent has no page; a later build under an options frame has one.
var unparented = host.editor("ZELHXNMainEditor");
unparented.build(null);
expect(unparented.page, null, "the page of an editor built without a parent");
unparented.build();
expect(unparented.page.name, "JR4HXNNOpenSettingDlg", "the page of a build under an options frame");
unparented.release();
editor.release();
print("host services: ok");
