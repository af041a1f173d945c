// Every object a script reaches, each on a line of its own: its label, then its members as Object.keys
// lists them. The host object's plain objects are labelled by their path, handles by the class the test
// knows them as.
(function (global) {
    function list(label, object) {
        print([label + ":"].concat(Object.keys(object)).join(" "));
    }
    // The host object and the plain objects among its members, whatever their depth.
    function walk(label, object) {
        list(label, object);
        Object.keys(object).forEach(function (name) {
            var value = Object.getOwnPropertyDescriptor(object, name).value;
            if (value !== null && typeof value === "object" && !Array.isArray(value)) walk(label + "." + name, value);
        });
    }
    function ofKind(widget, kind) {
        if (widget.kind === kind) return widget;
        for (var i = 0; i < widget.children.length; ++i) {
            var found = ofKind(widget.children[i], kind);
            if (found) return found;
        }
        return null;
    }
    list("global", global);
    walk("host", host);

    list("Repository", host.repository("JR4HXNNOpen"));
    list("PreferenceRepository", host.preferenceRepository("PLMBusinessLogic"));
    list("Factory", host.factory(host.factoriesOf("ZELUserSettingsManager")[0]));
    var editor = host.open("ZELHXNMainEditor");
    list("Editor", editor);
    list("Widget", editor.page);
    var control = host.createStyledControl("BelvastCtlTweakerEditorWithButton");
    list("StyledControl", control);
    list("LineEditor", control.find("AttributesEditor"));
    control.pressAdd();
    list("TypeChooser", ofKind(host.find("AddAttribute"), "ZELImmTypeChooseFrame"));
})(this);
