// The open page in a host started with OpportunisticWarning, NoPessimisticWarning and
// Desactivate_WarningRestart defined (the test sets them): the table layout without the pessimistic
// warning, and no restart warning, while configurations are still applied.

expect([host.env("OpportunisticWarning") !== null, host.env("NoPessimisticWarning") !== null,
        host.env("Desactivate_WarningRestart") !== null], [true, true, true], "the variables of this run");

var editor = host.open("ZELHXNMainEditor");
var page = editor.page;
expect([page.find("ForbidEditionRadBtnTable") !== null, page.find("WarnEditionRadBtnTable") !== null,
        page.find("_WarnOpportEditionRadBtnTable") !== null, page.find("WarnPessEditionRadBtnTable"),
        page.find("ForbidEditionRadBtn")], [true, true, true, null, null], "the table layout");
var heading = page.find("OptimisticLabel");
expect([heading.kind, heading.text.length > 0], ["Editor", true], "a heading of the table");

page.find("ControlPrivilegeAtOpenChkBtn").click();
page.find("_WarnOpportEditionRadBtnTable").click();
expect(host.boxes(), [], "no restart warning");
expect(host.editability.applied, [3, 6], "configurations applied");
var repository = host.repository("JR4HXNNOpen");
expect(values(repository, ["HXNNOpenWarnOpportEditionMode", "HXNNOpenWarnPessEditionMode", "HXNNOpenForbidEditionMode"]),
       {HXNNOpenWarnOpportEditionMode: 1, HXNNOpenWarnPessEditionMode: 0, HXNNOpenForbidEditionMode: 0},
       "mode keys");

// Variables set by a script come after the library read them at load: the layout stays.
host.unsetEnv("OpportunisticWarning");
expect(host.env("OpportunisticWarning"), null, "unset for the rest of the run");
var again = host.open("ZELHXNMainEditor");
expect(again.page.find("ForbidEditionRadBtnTable") !== null, true, "the layout read at load");
print("open page environment: ok");
