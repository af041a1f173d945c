// The first chosen type stays among the chosen types: moving it back shows the "Already" warning as a modal
// box under the main window and leaves the line in place, while the other selected types move. With that
// line alone selected the remove button is insensitive, but a double-click on it still warns. Without an
// application frame no box is shown and the line stays all the same.

var editor = host.open("ZELHXNSaveEditor");
var page = editor.page;
var chosenTypes = page.find("ListCustoTyp"), availableTypes = page.find("ListTyp");
var remove = page.find("BtnLeft");

function expectWarning(what) {
    var boxes = host.takeBoxes();
    expect(boxes.map(function (b) { return [b.name, b.style, b.parent, b.title]; }),
           [["notif", 0x100200, "MainWindow", "Type kept"]], what + ": the box");
    expect(boxes[0].text.length > 0, true, what + ": the box has a text");
}

// The first line with another one: a warning, and only the other line moves.
chosenTypes.select([0, 2]);
expect(remove.sensitive, true, "remove with two types selected");
remove.click();
expectWarning("remove of the first and the third type");
expect([chosenTypes.lines, availableTypes.lines, host.savePreference(16)],
       [["Reference", "Instance", "Port", "Connection"], ["Representation reference", "Representation instance"], 51],
       "types after the remove");

// The first line alone: the button cannot be pressed, a double-click warns and moves nothing.
chosenTypes.select([0]);
expect(remove.sensitive, false, "remove with the first type alone selected");
expectThrows(function () { remove.click(); }, "Error", ["BtnLeft", "insensitive"]);
expect(host.takeBoxes(), [], "no box from the refused click");
chosenTypes.activate(0);
expectWarning("double-click on the first type");
expect([chosenTypes.lines, host.savePreference(16)], [["Reference", "Instance", "Port", "Connection"], 51],
       "types after the double-click");

// Without an application frame the warning is left out; the line stays.
host.applicationFrame = false;
chosenTypes.activate(0);
expect([host.takeBoxes(), chosenTypes.lines[0]], [[], "Reference"], "double-click without an application frame");
