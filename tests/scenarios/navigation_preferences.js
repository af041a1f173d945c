// The shipped script-driven page (examples/navigation_preferences.js, whose lines come first) run by
// zelhost run: it built its page and changed each value as a person would, each change calling its
// function; these are what the host received and what the page shows after it.

var repository = host.repository("HXNIdentificationSettingDlg");
expect(lastAnswer, "Editability answered \"On,Off,\"", "the last answer");
expect(page.find("StatusLbl"), null, "the page shows no answer of its own");
expect(host.boxes().map(function (box) { return box.name; }),
       ["RestartORVELL", "RestartORVELL", "notify", "RestartORVELL"],
       "the two mode selections, the multi-root notice and the web pages in a window");
expect(host.editability.applied, [3, 2], "forbid, then warning");
expect(host.repository("JR4HXNNOpen").saved("HXNNGeometryQuality"), "Optimized", "open light turned off");
expect(host.probes().map(function (probe) { return probe[4]; }), ["Activate", "Deactivate"],
       "the product explorer turned on, then off");
expect([control.checked, modes.map(function (mode) { return mode.button.checked; })],
       [false, [false, false, true, false]], "the editability group as the page shows it");

// The tweaker stored each change at once; the dialog's OK hid it.
expect([tweaker.find("AttributesEditor").text, repository.saved("HXNShowAttributesString")],
       ["Title;Revision;Owner", "Title;Revision;Owner"], "the attributes to show");
expect(host.find("AddAttribute").visible, false, "the add-attribute dialog after OK");
expect(host.checks(), [], "no failed check");

// The page goes on working: a person's change after the tour calls its function too.
openLight.click();
expect(lastAnswer, "OpenLight answered \"On\"", "a later change");
print("navigation preferences: ok");
