// The script functions in a host started with Desactivate_WarningRestart defined (the test sets it): no
// restart warning ever, configurations applied as without it; the multi-root notice is not a restart
// warning and still shows.

var P = "ZELImmHXNBaseUI_ZELHXNNavWintop_";
function call(name, argument) { return this[P + name](argument); }

expect(host.env("Desactivate_WarningRestart") !== null, true, "the variable of this run");
host.editability.fromSettings = 2;
expect(call("Editability", ["On,Off,"]), "Deactivation", "deactivation");
host.editability.fromSettings = null;
call("Editability", [",Off,"]);
call("ForbidEditionMode", [",1,1,1,0,0,0,"]);
call("WarningEditionMode", [",1,1,0,0,1,0,"]);
call("MoveWebInWinMode", ["Off,On,"]);
expect(takeBoxNames(), [], "no restart warning");
expect(host.editability.applied, [1, 3, 2], "configurations applied");
call("OpenMultiRoot", ["Off,On"]);
expect(takeBoxNames(), ["notify"], "the multi-root notice");
print("script functions environment: ok");
