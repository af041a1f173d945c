// The library's script functions, called as a script-driven preference page calls them; what the host
// received is read back from the modal boxes, the editability manager, the repository and the probes.

var P = "ZELImmHXNBaseUI_ZELHXNNavWintop_";
function call(name, argument) { return this[P + name](argument); }

// The control: a first activation changes nothing; a deactivation warns (parent: the main window) and
// applies configuration 1 when the stored settings give another one.
expect(call("Editability", ["Off,On,"]), "FirstActivation", "first activation");
expect([host.boxes(), host.editability.applied], [[], []], "after the first activation");
host.editability.fromSettings = 2;
expect(call("Editability", ["On,Off,"]), "Deactivation", "deactivation");
expect(host.takeBoxes().map(function (b) { return [b.name, b.style, b.parent]; }),
       [["RestartORVELL", 0x8000200, "MainWindow"]], "the warning of a deactivation");
expect(host.editability.applied, [1], "configuration of a deactivation");
host.editability.fromSettings = 1;
expect(call("Editability", ["On,Off,"]), "On,Off,", "turning off what is already off");
expect([takeBoxNames(), host.editability.applied], [[], [1]], "nothing for an off control");

// Without an application frame no box is shown, and the configuration is still applied.
host.applicationFrame = false;
host.editability.fromSettings = 2;
call("Editability", ["On,Off,"]);
expect([takeBoxNames(), host.editability.applied], [[], [1, 1]], "deactivation without a frame");
host.applicationFrame = true;
host.editability.fromSettings = null;

// The warning is armed by the first acting mode function after the control was reported on.
expect(call("Editability", [",On,"]), ",On,", "the control reported on");
expect(call("ForbidEditionMode", [",1,1,1,0,0,0,"]), "On", "forbid selected");
expect(takeBoxNames(), [], "the first selection is silent");
expect(call("WarningEditionMode", [",1,1,0,0,1,0,"]), "On", "warning selected");
expect(takeBoxNames(), ["RestartORVELL"], "later selections warn");
expect(host.editability.applied.slice(2), [3, 2], "configurations of the selections");
expect(call("ForbidEditionMode", ["1,1,1,1,0,0,0,"]), "On", "a mode already selected");
host.editability.fromSettings = 2;
expect(call("WarningEditionMode", ["1,Off,0,0,0,1,0,"]), "Off", "a deselection with the control off");
host.editability.fromSettings = null;
expect([takeBoxNames(), host.editability.applied.slice(4)], [[], [1]], "a deselection never warns");

// Open behaviours: geometry quality written and saved, the multi-root notice, the web-in-window warning.
var open = host.repository("JR4HXNNOpen");
expect(call("OpenLight", ["Off,On"]), "On", "open light turned on");
expect(open.get("HXNNGeometryQuality"), undefined, "nothing written when turned on");
expect(call("OpenLight", ["On,Off"]), "Off", "open light turned off");
expect([open.get("HXNNGeometryQuality"), open.saved("HXNNGeometryQuality")], ["Optimized", "Optimized"],
       "geometry quality written and saved");
expect(call("OpenMultiRoot", ["Off,On"]), "On", "multi-root turned on");
var notice = host.takeBoxes();
expect([notice.length, notice[0].name, notice[0].style, notice[0].text.length > 0], [1, "notify", 0x4000, true],
       "the multi-root notice");
expect(call("OpenMultiRoot", ["On,Off"]), "Off", "multi-root turned off");
expect(call("MoveWebInWinMode", ["Off,On"]), "", "web in window without a second comma");
expect(takeBoxNames(), [], "no warning without a second comma");
expect(call("MoveWebInWinMode", ["On,Off,"]), "Off", "web in window turned off");
expect(takeBoxNames(), ["RestartORVELL"], "web in window warns");
expect(open.get("MoveWebInWinMode"), undefined, "web in window writes nothing");

// Product explorer: a probe for three-character value strings only.
expect(call("ProductExplorerActivationUpdate", ["0,1"]), "0,1", "activation");
expect(call("ProductExplorerActivationUpdate", ["1,0"]), "1,0", "deactivation");
call("ProductExplorerActivationUpdate", ["1,00"]);
call("ProductExplorerActivationUpdate", ["1,"]);
var probes = host.probes();
expect(probes.map(function (p) { return p.slice(1); }),
       [["usage", "command", "PreferenceActivateProductExplorer", "Activate"],
        ["usage", "command", "PreferenceActivateProductExplorer", "Deactivate"]], "the probes");
expect(probes[0][0].length > 0, true, "the probe's application identifier");

// The argument: an object's own properties count; nothing valued decodes nothing.
expect(call("Editability", {before: "Off,On,"}), "FirstActivation", "an object argument");
expect([call("Editability", undefined), call("ForbidEditionMode", undefined)], ["On", "Off"], "no argument");
expect(call("OpenLight", {a: "On,Off", b: "On,Off"}), "", "a single-property function given two");
print("script functions: ok");
