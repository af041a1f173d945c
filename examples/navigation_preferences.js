// Navigation preferences: a preference page of the host's script-driven kind, built on the library's nine
// script functions and its attributes tweaker control. The host runs such a page as a script: the script
// builds the page's widgets, and each time the person changes a value, the page calls the library's
// function for that value with a value string (the value before the change, the value after it, and for
// the editability modes the state of the whole group). The functions store nothing: the page shows, when it
// opens, what the store holds of the same policy on the open page (its editability keys); the open
// behaviours, which no key holds, start off.
//
//   zelhost run examples/navigation_preferences.js
//       builds the page, then changes each value as a person would and prints every call with its answer
//   zelhost
//       shows the page as the tab "Navigation preferences" of the options dialog, for a person to change

var global = this;
var prefix = "ZELImmHXNBaseUI_ZELHXNNavWintop_";

var page = host.createPage("NavigationPreferencesPage", "Navigation preferences");
var openSettings = host.repository("JR4HXNNOpen");
var lastAnswer = null;

// Whether the store holds the key of the open page on (1).
function storedOn(key) {
    return openSettings !== null && openSettings.get(key) === 1;
}

// Calls the library's function with one value string, as a host page does; run by itself, the page prints
// the call and its answer.
function call(name, valueString) {
    var answer = global[prefix + name]([valueString]);
    lastAnswer = name + " answered \"" + answer + "\"";
    if (!host.optionsDialog) print(name + "(\"" + valueString + "\") = \"" + answer + "\"");
    return answer;
}

function onOff(checked) {
    return checked ? "On" : "Off";
}

// A check button, checked when the store holds storedKey on, whose every change calls report(before,
// after) with its values before and after, as value(checked) gives them; the global function handlerName
// carries the change to it. The stored state is shown before the handler follows the button.
function checkButton(frame, name, title, row, storedKey, handlerName, value, report) {
    var button = frame.add("CheckButton", name, title, row, 0);
    if (storedKey && storedOn(storedKey)) button.setChecked(true);
    var shown = value(button.checked);
    global[handlerName] = function () {
        var now = value(button.checked);
        report(shown, now);
        shown = now;
    };
    button.onChange(handlerName);
    return button;
}

// The editability policy: checking at open whether another user edits the object, and the mode of it.
var editabilityFrame = page.add("ToolsOptionsFrame", "EditabilityFrm", "Objects that another user is editing", 0, 0);
var control = checkButton(editabilityFrame, "EditabilityChkBtn",
                          "Check at open whether another user is editing the object", 0, "HXNNOpenEditabilityMode",
                          "editabilityChanged", onOff,
                          function (before, after) { call("Editability", before + "," + after + ","); });
// The modes are one group of radio buttons; the page tells the function of the mode that the person
// selects, with the state of the whole group after the change.
var modesFrame = editabilityFrame.add("ToolsOptionsFrame", "EditabilityModesFrm", "When another user is editing it",
                                     1, 0);
var modes = [
    {fn: "ForbidEditionMode", name: "ForbidEditionRadBtn", key: "HXNNOpenForbidEditionMode",
     title: "Forbid edition while another user edits the object (pessimistic locking)"},
    {fn: "WarnPessEditionMode", name: "WarnPessEditionRadBtn", key: "HXNNOpenWarnPessEditionMode",
     title: "Warn before edition (pessimistic locking)"},
    {fn: "WarningEditionMode", name: "WarningEditionRadBtn", key: "HXNNOpenWarningEditionMode",
     title: "Warn before edition (optimistic locking)"},
    {fn: "WarnOpportEditionMode", name: "WarnOpportEditionRadBtn", key: "HXNNOpenWarnOpportEditionMode",
     title: "Warn when another user saved the object first (opportunistic locking)"},
];
var selectedMode = -1;

function modeGroup() {
    var fields = [control.checked ? "1" : "0"];
    modes.forEach(function (mode) { fields.push(mode.button.checked ? "1" : "0"); });
    return fields.join(",");
}

modes.forEach(function (mode, index) {
    mode.button = modesFrame.add("RadioButton", mode.name, mode.title, index, 0);
    if (selectedMode < 0 && storedOn(mode.key)) {
        mode.button.setChecked(true);
        selectedMode = index;
    }
    var handlerName = "mode" + index + "Selected";
    global[handlerName] = function () {
        var before = selectedMode === index ? "1" : "Off";
        selectedMode = index;
        call(mode.fn, before + ",1," + modeGroup() + ",");
    };
    mode.button.onChange(handlerName);
});

// How objects open.
var openFrame = page.add("ToolsOptionsFrame", "OpenFrm", "Opening objects", 1, 0);
var openLight = checkButton(openFrame, "OpenLightChkBtn", "Open objects light, without their full geometry", 0,
                            null, "openLightChanged", onOff,
                            function (before, after) { call("OpenLight", before + "," + after); });
var multiRoot = checkButton(openFrame, "OpenMultiRootChkBtn", "Open several root objects together", 1,
                            null, "multiRootChanged", onOff,
                            function (before, after) { call("OpenMultiRoot", before + "," + after); });
var webInWindow = checkButton(openFrame, "MoveWebInWinChkBtn", "Show web pages in a window of their own", 2,
                              null, "webInWindowChanged", onOff,
                              function (before, after) { call("MoveWebInWinMode", before + "," + after + ","); });
var explorer = checkButton(openFrame, "ProductExplorerChkBtn", "Activate the product explorer", 3,
                           null, "explorerChanged", function (checked) { return checked ? "1" : "0"; },
                           function (before, after) { call("ProductExplorerActivationUpdate", before + "," + after); });

// The attributes shown after an object's identifier: the library's styled control, which stores each
// change itself.
var identificationFrame = page.add("ToolsOptionsFrame", "IdentificationFrm", "Identification", 2, 0);
var tweaker = host.createStyledControl("BelvastCtlTweakerEditorWithButton", identificationFrame.find("OptionsFrame"),
                                       0, 0);
tweaker.initialize();

// The page tells the editability control's first state, which has no value before it.
call("Editability", "," + onOff(control.checked) + ",");

// Run by itself, the page does what a person would do on it.
if (!host.optionsDialog) {
    control.click();
    modes[0].button.click();
    modes[2].button.click();
    openLight.click();
    openLight.click();
    multiRoot.click();
    webInWindow.click();
    explorer.click();
    explorer.click();
    control.click();

    var attributes = tweaker.find("AttributesEditor");
    attributes.type("Title;Revision");
    attributes.finishEditing();
    tweaker.pressAdd();
    var dialog = host.find("AddAttribute");
    var choices = dialog.find("cmbAtt");
    choices.select(choices.lines.indexOf("Owner"));
    dialog.pressOK();
    print("attributes to show: " + host.repository("HXNIdentificationSettingDlg").saved("HXNShowAttributesString"));
    print("messages shown: " + host.boxes().map(function (box) { return box.title; }).join("; "));
    print("editability configurations applied: " + host.editability.applied.join(", "));
    print("usage probes: " + host.probes().map(function (probe) { return probe[4]; }).join(", "));
}
