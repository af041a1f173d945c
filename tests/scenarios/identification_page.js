// The identification page through a person's session: every widget changed, an environment chosen, OK,
// a later page that shows what OK applied, Cancel, reset twice and a refresh, and the same reset with dump
// mode on. What the host received is read back from the three repositories, their store files and the
// session.

var IDENT = "HXNIdentificationSettingDlg";
var KEYS = ["HXNNDupplicateMode", "HXNNShowPreviewMode", "HXNNewVersionMode", "HXNShowAttributesString",
            "HXNShowRevAndMaturityFirstMode", "HXNShowResultsMode", "HXNShowResultsMax", "KWARNEWImpliciteMode",
            "PLMSiteIdentifier"];
var ident = host.repository(IDENT);
var logic = host.repository("PLMBusinessLogic");
var environments = host.repository("PLMSessionEnvironmentHelpers");

// What a person sees of the page: each widget's state, text, value or selected line.
function shown(page) {
    var out = {};
    ["DuplicationRadBtn", "ShowPreviewRadBtn", "NewVersionRadBtn", "ShowRevAndMatFirstRadBtn", "ShowResultsRadBtn",
     "CreationButton"].forEach(function (name) { out[name] = page.find(name).checked; });
    ["fldIdent", "SiteField", "fldShowAtts"].forEach(function (name) { out[name] = page.find(name).text; });
    var spinner = page.find("ShowResultsSpinner");
    out.ShowResultsSpinner = [spinner.value, spinner.sensitive];
    var combo = page.find("EnvListCmb");
    out.EnvListCmb = combo.lines[combo.selection[0]];
    return out;
}

// Every level of the store that a change may have reached.
function stores() {
    return {ident: values(ident, KEYS), idString: logic.get("IdString"), environments: environments.keys()};
}

// The page on an empty store: the fallbacks and the texts that the page was built with.
var editor = host.open("ZELHXNIdentificationEditor");
var page = editor.page;
expect([page.kind, page.name], ["ZELHXNIdentificationDlg", IDENT], "the page");
expect(shown(page), {DuplicationRadBtn: true, ShowPreviewRadBtn: true, NewVersionRadBtn: false,
       ShowRevAndMatFirstRadBtn: true, ShowResultsRadBtn: false, CreationButton: false, fldIdent: "Identifier",
       SiteField: "LocalSite", fldShowAtts: "Title;Revision", ShowResultsSpinner: [0, false],
       EnvListCmb: "Navigation"}, "an empty store");

// Every widget changed: each change writes the page's values into the working copies, nothing is saved.
page.find("fldIdent").type("PLM_ExternalID");
page.find("SiteField").type("Plant-7");
page.find("CreationButton").click();
page.find("DuplicationRadBtn").click();
page.find("ShowPreviewRadBtn").click();
page.find("NewVersionRadBtn").click();
page.find("fldShowAtts").type("Title;Mass");
page.find("ShowRevAndMatFirstRadBtn").click();
page.find("ShowResultsRadBtn").click();
expect(page.find("ShowResultsSpinner").sensitive, true, "the spinner once the results are limited");
page.find("ShowResultsSpinner").spin(40);
var changed = {HXNNDupplicateMode: 0, HXNNShowPreviewMode: 0, HXNNewVersionMode: 1,
               HXNShowAttributesString: "Title;Mass", HXNShowRevAndMaturityFirstMode: 0, HXNShowResultsMode: 1,
               HXNShowResultsMax: 40, KWARNEWImpliciteMode: 0, PLMSiteIdentifier: "Plant-7"};
expect(stores(), {ident: changed, idString: "PLM_ExternalID", environments: []}, "the working copies");
expect([ident.saved("HXNShowResultsMax"), logic.saved("IdString")], [undefined, undefined], "nothing saved yet");
expect(host.preferenceRepository(IDENT).get("PLMSiteIdentifier"), "Plant-7", "the site, also as a preference");

// Choosing an environment writes nothing and applies nothing.
var before = stores();
page.find("EnvListCmb").select(2);
expect(stores(), before, "the stores after choosing an environment");
expect([host.session.current, host.session.environmentRequests, host.identificationString], ["HXN", [], null],
       "the session after choosing an environment");

// OK applies the identification string and the environment, and saves.
editor.commit();
expect([host.identificationString, host.session.current, host.session.environmentRequests],
       ["PLM_ExternalID", "HXNProduction", ["HXNProduction"]], "the session after OK");
expect(KEYS.map(function (key) { return ident.saved(key); }),
       KEYS.map(function (key) { return changed[key]; }), "the page's keys, saved");
expect([logic.saved("IdString"), host.preferenceRepository("PLMBusinessLogic").saved("IdString")],
       ["PLM_ExternalID", "PLM_ExternalID"], "the identification string, saved as a setting and a preference");

// The host opens the dialog again: a fresh editor shows what OK applied.
editor.release();
host.closeOptionsDialog();
editor = host.open("ZELHXNIdentificationEditor");
page = editor.page;
expect(shown(page), {DuplicationRadBtn: false, ShowPreviewRadBtn: false, NewVersionRadBtn: true,
       ShowRevAndMatFirstRadBtn: false, ShowResultsRadBtn: true, CreationButton: true, fldIdent: "PLM_ExternalID",
       SiteField: "Plant-7", fldShowAtts: "Title;Mass", ShowResultsSpinner: [40, true], EnvListCmb: "Production"},
       "the page after OK");

// Cancel rolls the three repositories back to where the editor found them.
var found = stores();
page.find("DuplicationRadBtn").click();
page.find("fldIdent").type("Discarded");
environments.set("CurrentEnvironment", "HXNDesign");
expect([ident.get("HXNNDupplicateMode"), logic.get("IdString"), environments.get("CurrentEnvironment")],
       [1, "Discarded", "HXNDesign"], "the changes before Cancel");
editor.cancel();
expect(stores(), found, "the three repositories after Cancel");
editor.refresh();
expect([page.find("DuplicationRadBtn").checked, page.find("fldIdent").text], [false, "PLM_ExternalID"],
       "the page after Cancel");

// Reset, reset, refresh: the defaults are applied once, shown and saved at once; the next refresh reads. A
// reset key written with the default of its schema keeps no value of the user's.
editor.reset();
editor.reset();
editor.refresh();
var defaults = {HXNNDupplicateMode: undefined, HXNNShowPreviewMode: undefined, HXNNewVersionMode: undefined,
                HXNShowAttributesString: undefined, HXNShowRevAndMaturityFirstMode: undefined,
                HXNShowResultsMode: 1, HXNShowResultsMax: 3, KWARNEWImpliciteMode: 0};
var defaultKeys = Object.keys(defaults);
expect(defaultKeys.map(function (key) { return ident.get(key); }),
       defaultKeys.map(function (key) { return defaults[key]; }), "the defaults in the working copy");
expect(defaultKeys.map(function (key) { return ident.saved(key); }),
       defaultKeys.map(function (key) { return defaults[key]; }), "the defaults, saved");
expect(shown(page), {DuplicationRadBtn: true, ShowPreviewRadBtn: true, NewVersionRadBtn: false,
       ShowRevAndMatFirstRadBtn: true, ShowResultsRadBtn: true, CreationButton: true, fldIdent: "",
       SiteField: "Plant-7", fldShowAtts: "", ShowResultsSpinner: [3, true], EnvListCmb: "Navigation"},
       "the page with the defaults");
expect([host.session.current, host.session.environmentRequests, host.identificationString],
       ["HXN", ["HXNProduction", "HXN"], ""], "the default environment set once, the empty string applied");
ident.set("HXNShowResultsMax", 12);
editor.refresh();
expect(page.find("ShowResultsSpinner").value, 12, "the next refresh reads");
expect(host.session.environmentRequests, ["HXNProduction", "HXN"], "no default applied again");

// With dump mode on, a reset followed by a refresh reads the administrator's values.
host.dumpMode = 1;
ident.setAdminValue("HXNShowResultsMax", 5);
editor.reset();
editor.refresh();
expect([page.find("ShowResultsSpinner").value, ident.saved("HXNShowResultsMax")], [5, 3],
       "read, not applied nor saved");
expect(host.session.environmentRequests, ["HXNProduction", "HXN"], "no default applied in dump mode");
editor.release();
print("identification page: ok");
