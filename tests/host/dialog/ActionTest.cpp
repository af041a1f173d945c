// A person's actions: what each changes, what it raises, and what a person cannot do.
#include "HostTest.h"
#include "RecordingPage.h"

#include "ZELDlgCheckButton.h"
#include "ZELDlgCombo.h"
#include "ZELDlgDialog.h"
#include "ZELDlgEditor.h"
#include "ZELDlgLabel.h"
#include "ZELDlgPushButton.h"
#include "ZELDlgRadioButton.h"
#include "ZELDlgSelectorList.h"
#include "ZELDlgSpinner.h"

#include <gtest/gtest.h>

namespace {

// One widget of each kind in a page that listens to all of them.
struct Widgets {
    // The struct holds plain pointers into the widget tree and deletes nothing itself. Deleting
    // the page takes the widgets built on it along, the dialog included, so the other pointers
    // must not be used after that.
    RecordingPage* page;
    ZELDlgCheckButton* check;
    ZELDlgRadioButton* radio;
    ZELDlgPushButton* push;
    ZELDlgEditor* editor;
    ZELDlgSpinner* spinner;
    ZELDlgCombo* combo;
    ZELDlgSelectorList* list;
    ZELDlgDialog* dialog;
    ZELDlgLabel* label;

    Widgets() {
        // The page sits in an options frame of its own, which a case reaches through
        // page->GetDialogParent() to hide everything above the page at once.
        page = new RecordingPage(zelbench::NewOptionsFrame(), "Page");
        check = new ZELDlgCheckButton(page, "Chk", 0);
        radio = new ZELDlgRadioButton(page, "Rad", 0);
        push = new ZELDlgPushButton(page, "Push", 0);
        editor = new ZELDlgEditor(page, "Edit", 0);
        spinner = new ZELDlgSpinner(page, "Spin", 0);
        // The refusal cases lean on this range of 0 to 1000: 1000.5 and 99999 lie above it and
        // -0.5 below it, while 150.7 and 250 are accepted.
        spinner->SetRange(0.0f, 1000.0f, 10, 1);
        combo = new ZELDlgCombo(page, "Cmb", 0);
        list = new ZELDlgSelectorList(page, "List", 0);
        for (const char* line : {"a", "b", "c"}) {
            combo->SetLine(line, -1, ZELDlgDataAdd);
            list->SetLine(line, -1, ZELDlgDataAdd);
        }
        dialog = new ZELDlgDialog(page, "Dlg", 0);
        // A press on a hidden dialog is refused, so the dialog must be shown before the cases that
        // press its buttons or close its window.
        dialog->SetVisibility(ZELDlgShow);
        label = new ZELDlgLabel(page, "Lbl", 0);
        // The page records an event only for a notification it listens to. The list needs two
        // registrations, because activating an unselected line raises a selection and then an
        // activation.
        page->Listen(check, check->GetChkBtnModifyNotification());
        page->Listen(radio, radio->GetRadBtnModifyNotification());
        page->Listen(push, push->GetPushBActivateNotification());
        page->Listen(editor, editor->GetEditModifyNotification());
        page->Listen(spinner, spinner->GetSpinnerModifyNotification());
        page->Listen(combo, combo->GetComboSelectNotification());
        page->Listen(list, list->GetListSelectNotification());
        page->Listen(list, list->GetListActivateNotification());
        // All four ways of answering the dialog are listened to, so a press that also raised one
        // of the others would show as an extra event.
        for (ZELNotification* n : {dialog->GetDiaOKNotification(), dialog->GetDiaApplyNotification(),
                                   dialog->GetDiaCloseNotification(), dialog->GetWindCloseNotification()})
            page->Listen(dialog, n);
    }

    // The states a person can see, to tell that a refused action changed nothing.
    std::string Picture() const {
        // The dialog is rendered separately because a window is not laid out in its owner, so the
        // page's own rendering would not show a change in it.
        std::string picture = zelbench::Render(page) + zelbench::Render(dialog);
        return picture;
    }
};

using ActionTest = zeltest::HostTest;

// Sizes the buffer by the selection count and lets GetSelect fill exactly that many indexes, so an
// empty selection gives an empty vector. Taking the base class lets the same helper read the combo
// and the list.
std::vector<int> Selection(const ZELDlgLineList* lines) {
    std::vector<int> selected(lines->GetSelectCount());
    lines->GetSelect(selected.data(), static_cast<int>(selected.size()));
    return selected;
}

// One row of the table: the action, the exact events it must leave on the page, and a check of the
// widget's state afterwards.
struct ActionCase {
    const char* name;
    std::function<void(Widgets&)> act;
    // Compared as a whole, so order and repeats count; an empty list means that the action must
    // raise nothing.
    std::vector<std::string> events;
    // Returns true where the row has no state to look at, as for a push button, which leaves the
    // events as the only check.
    std::function<bool(const Widgets&)> after;
};

// Runs each action on fresh widgets through the same calls a script would use, then compares both
// traces it leaves: the events on the page and the state of the widget.
TEST_F(ActionTest, EachActionChangesItsWidgetAndRaisesItsNotification) {
    const std::vector<ActionCase> cases = {
        {"click check button",
         [](Widgets& w) { zelbench::Click(w.check); },
         {"Chk:CheckButtonModify"},
         [](const Widgets& w) { return w.check->GetState() == ZELDlgChecked; }},
        {"click check button twice",
         [](Widgets& w) {
             // The first click checks the button and the second unchecks it, and each raises its
             // own notification, so the end state equals the start but two events remain.
             zelbench::Click(w.check);
             zelbench::Click(w.check);
         },
         {"Chk:CheckButtonModify", "Chk:CheckButtonModify"},
         [](const Widgets& w) { return w.check->GetState() == ZELDlgUnchecked; }},
        {"setChecked to a new state",
         [](Widgets& w) { zelbench::SetChecked(w.check, true); },
         {"Chk:CheckButtonModify"},
         [](const Widgets& w) { return w.check->GetState() == ZELDlgChecked; }},
        {"setChecked to the same state",
         [](Widgets& w) { zelbench::SetChecked(w.check, false); },
         {},
         [](const Widgets& w) { return w.check->GetState() == ZELDlgUnchecked; }},
        {"click radio button",
         [](Widgets& w) { zelbench::Click(w.radio); },
         {"Rad:RadioButtonModify"},
         [](const Widgets& w) { return w.radio->GetState() == ZELDlgChecked; }},
        {"click a checked radio button again",
         [](Widgets& w) {
             // The second click finds the radio button checked and leaves it so, yet still
             // notifies. SetChecked on a check button differs: asking for the state it already has
             // raises nothing.
             zelbench::Click(w.radio);
             zelbench::Click(w.radio);
         },
         {"Rad:RadioButtonModify", "Rad:RadioButtonModify"},
         [](const Widgets& w) { return w.radio->GetState() == ZELDlgChecked; }},
        {"click push button",
         [](Widgets& w) { zelbench::Click(w.push); },
         {"Push:PushButtonActivate"},
         [](const Widgets&) { return true; }},
        {"type",
         [](Widgets& w) { zelbench::Type(w.editor, "a;b\nc"); },
         {"Edit:EditorModify"},
         [](const Widgets& w) { return w.editor->GetText() == ZELUnicodeString("a;b\nc"); }},
        {"spin",
         [](Widgets& w) { zelbench::Spin(w.spinner, 150.7); },
         {"Spin:SpinnerModify"},
         [](const Widgets& w) { return w.spinner->GetCurrentValue() == 150.7f; }},
        {"select a combo line",
         [](Widgets& w) { zelbench::Select(w.combo, 2); },
         {"Cmb:ComboSelect"},
         [](const Widgets& w) { return Selection(w.combo) == std::vector<int>{2}; }},
        {"select list lines",
         [](Widgets& w) {
             // The lines go in as one selection, so one ListSelect is expected, not one for each
             // line.
             zelbench::Select(w.list, std::vector<int>{2, 0});
         },
         {"List:ListSelect"},
         [](const Widgets& w) {
             // The selection reads back in ascending order, whatever order it was made in: {2, 0}
             // comes back as {0, 2}.
             return Selection(w.list) == std::vector<int>{0, 2};
         }},
        {"select no list line",
         [](Widgets& w) { zelbench::Select(w.list, std::vector<int>{}); },
         {"List:ListSelect"},
         [](const Widgets& w) { return Selection(w.list).empty(); }},
        {"activate an unselected line",
         [](Widgets& w) { zelbench::Activate(w.list, 1); },
         {"List:ListSelect", "List:ListActivate"},
         [](const Widgets& w) { return Selection(w.list) == std::vector<int>{1}; }},
        {"activate the selected line",
         [](Widgets& w) {
             w.list->SetSelect(1, 0);
             zelbench::Activate(w.list, 1);
         },
         {"List:ListActivate"},
         [](const Widgets& w) { return Selection(w.list) == std::vector<int>{1}; }},
        {"press OK",
         [](Widgets& w) { zelbench::PressOK(w.dialog); },
         {"Dlg:DialogOK"},
         [](const Widgets& w) { return w.dialog->GetVisibility() == ZELDlgShow; }},
        {"press Apply",
         [](Widgets& w) { zelbench::PressApply(w.dialog); },
         {"Dlg:DialogApply"},
         [](const Widgets&) { return true; }},
        {"press Close",
         [](Widgets& w) { zelbench::PressClose(w.dialog); },
         {"Dlg:DialogClose"},
         [](const Widgets&) { return true; }},
        {"close the window",
         [](Widgets& w) { zelbench::CloseWindow(w.dialog); },
         {"Dlg:WindowClose"},
         [](const Widgets&) { return true; }},
    };
    // The trace puts the row's name into any failure below, which would otherwise point only at
    // these shared lines.
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset comes before the widgets are built, and the new page starts with no events, so
        // whatever is recorded belongs to this row alone.
        zelbench::ResetHost();
        Widgets w;
        c.act(w);
        EXPECT_EQ(w.page->events, c.events);
        EXPECT_TRUE(c.after(w));
    }
}

// Three widgets start checked: a radio button in the clicked one's frame, a check button in that
// same frame, and a radio button in another frame. Only the first may lose its state, which shows
// that a group is the radio buttons of one frame.
TEST_F(ActionTest, ClickedRadioButtonUnchecksTheOthersOfItsFrameSilently) {
    auto* page = new RecordingPage(zelbench::NewOptionsFrame(), "Page");
    auto* group = new ZELDlgFrame(page, "Group", 0);
    auto* other = new ZELDlgFrame(page, "Other", 0);
    auto* r1 = new ZELDlgRadioButton(group, "R1", 0);
    auto* r2 = new ZELDlgRadioButton(group, "R2", 0);
    auto* check = new ZELDlgCheckButton(group, "Chk", 0);
    auto* elsewhere = new ZELDlgRadioButton(other, "R3", 0);
    for (auto* r : {r1, r2, elsewhere})
        page->Listen(r, r->GetRadBtnModifyNotification());
    page->Listen(check, check->GetChkBtnModifyNotification());
    // Notify 0 keeps this preparation out of the events, so the list compared after the click
    // holds only what the click raised.
    r1->SetState(ZELDlgChecked, 0);
    check->SetState(ZELDlgChecked, 0);
    elsewhere->SetState(ZELDlgChecked, 0);

    zelbench::Click(r2);

    // The page listens to R1 as well, so the single R2 event below proves that R1 was unchecked
    // without a notification.
    EXPECT_EQ(r1->GetState(), ZELDlgUnchecked);
    EXPECT_EQ(r2->GetState(), ZELDlgChecked);
    EXPECT_EQ(check->GetState(), ZELDlgChecked);
    EXPECT_EQ(elsewhere->GetState(), ZELDlgChecked);
    EXPECT_EQ(page->events, std::vector<std::string>{"R2:RadioButtonModify"});

    // Code that checks a radio button keeps the group consistent too, and raises nothing with notify 0.
    r1->SetState(ZELDlgChecked, 0);
    // Checking R1 from code unchecked R2 in turn, and the event count stays at the one left by the
    // click.
    EXPECT_EQ(r2->GetState(), ZELDlgUnchecked);
    EXPECT_EQ(page->events.size(), 1u);
}

// One row of the refusals: prepare puts the widgets in a state, and act must then throw without
// changing anything.
struct RefusedCase {
    const char* name;
    // Runs before the reference picture is taken, so what it hides, greys out or checks does not
    // count as a change made by the refused action. It must raise no event, since the events are
    // expected to be empty at the end.
    std::function<void(Widgets&)> prepare;
    std::function<void(Widgets&)> act;
};

// The rows cover a widget's own state, a state that comes from the page or the options frame above
// it, a value or line that does not exist, a widget of the wrong kind, and no widget at all.
TEST_F(ActionTest, APersonCannotActOnWhatIsHiddenInsensitiveOrAbsent) {
    const std::vector<RefusedCase> cases = {
        {"insensitive check button", [](Widgets& w) { w.check->SetSensitivity(ZELDlgInsensitive); },
         [](Widgets& w) { zelbench::Click(w.check); }},
        {"hidden check button", [](Widgets& w) { w.check->SetVisibility(ZELDlgHide); },
         [](Widgets& w) { zelbench::SetChecked(w.check, true); }},
        {"insensitive page", [](Widgets& w) { w.page->SetSensitivity(ZELDlgInsensitive); },
         [](Widgets& w) { zelbench::Type(w.editor, "x"); }},
        {"hidden options frame", [](Widgets& w) { w.page->GetDialogParent()->SetVisibility(ZELDlgHide); },
         [](Widgets& w) { zelbench::Spin(w.spinner, 3); }},
        {"hidden dialog window", [](Widgets& w) { w.dialog->SetVisibility(ZELDlgHide); },
         [](Widgets& w) { zelbench::PressOK(w.dialog); }},
        {"insensitive dialog window", [](Widgets& w) { w.dialog->SetSensitivity(ZELDlgInsensitive); },
         [](Widgets& w) { zelbench::CloseWindow(w.dialog); }},
        {"spin outside the range", [](Widgets&) {}, [](Widgets& w) { zelbench::Spin(w.spinner, 1000.5); }},
        {"select a missing combo line", [](Widgets&) {}, [](Widgets& w) { zelbench::Select(w.combo, 3); }},
        {"select two combo lines", [](Widgets&) {},
         [](Widgets& w) {
             zelbench::Select(w.combo, std::vector<int>{0, 1});
         }},
        {"select a missing list line", [](Widgets&) {},
         [](Widgets& w) {
             zelbench::Select(w.list, std::vector<int>{0, 5});
         }},
        {"activate a missing line", [](Widgets&) {}, [](Widgets& w) { zelbench::Activate(w.list, -1); }},
        {"uncheck a radio button", [](Widgets& w) { w.radio->SetState(ZELDlgChecked, 0); },
         [](Widgets& w) { zelbench::SetChecked(w.radio, false); }},
        {"click a label", [](Widgets&) {}, [](Widgets& w) { zelbench::Click(w.label); }},
        {"type into a check button", [](Widgets&) {}, [](Widgets& w) { zelbench::Type(w.check, "x"); }},
        {"press OK on a frame", [](Widgets&) {}, [](Widgets& w) { zelbench::PressOK(w.page); }},
        {"no widget", [](Widgets&) {}, [](Widgets&) { zelbench::Click(nullptr); }},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        zelbench::ResetHost();
        Widgets w;
        c.prepare(w);
        // Taken between prepare and act, so that the comparison at the end covers the action
        // alone.
        const std::string before = w.Picture();
        EXPECT_THROW(c.act(w), zelbench::ActionError);
        EXPECT_TRUE(w.page->events.empty());
        EXPECT_EQ(w.Picture(), before);
    }
}

TEST_F(ActionTest, RefusalNamesTheWidgetAndTheReason) {
    Widgets w;
    // The page is made insensitive, not the check button, so the message has to name both the
    // widget acted on and the ancestor that stops it.
    w.page->SetSensitivity(ZELDlgInsensitive);
    try {
        zelbench::Click(w.check);
        // Reached only if the click did not throw, in which case the test would otherwise pass
        // without having checked a message.
        FAIL() << "the click went through";
    } catch (const zelbench::ActionError& error) {
        // what() speaks of kinds and names, for someone who writes scripts; the text for a person
        // is Said(), checked in the next test.
        EXPECT_STREQ(error.what(), "click on CheckButton \"Chk\": RecordingPage \"Page\" is insensitive");
    }
}

// What a person reads of a refusal: the widget by its title (without a closing colon), an untitled one by
// what it is and the titled widget that holds it, numbers in their shortest form; never a class or a name.
TEST_F(ActionTest, ARefusalSaysItInThePagesWords) {
    // The lambdas of the table capture nothing, so they convert to plain function pointers.
    struct Case {
        const char* what;
        void (*arrange)(Widgets&);
        void (*act)(Widgets&);
        const char* said;
    };
    const Case cases[] = {
        {"a titled spinner, out of range", [](Widgets& w) { w.spinner->SetTitle("Largest count:"); },
         [](Widgets& w) { zelbench::Spin(w.spinner, 99999); }, "Largest count: 99999 is more than 1000."},
        {"below the range", [](Widgets& w) { w.spinner->SetTitle("Largest count"); },
         [](Widgets& w) { zelbench::Spin(w.spinner, -0.5); }, "Largest count: -0.5 is less than 0."},
        {"a fraction typed where whole numbers show",
         [](Widgets& w) {
             w.spinner->SetTitle("Largest count");
             // This format shows no decimals, so 12.7 is refused although it lies within the
             // range. The check belongs to SpinAsTyped, which goes by the format of the spinner.
             w.spinner->SetFormat("%4.0f");
         },
         [](Widgets& w) { zelbench::SpinAsTyped(w.spinner, 12.7); },
         "Largest count: 12.7 is not a whole number."},
        {"more decimals than shown",
         [](Widgets& w) {
             w.spinner->SetTitle("Ratio");
             // Two decimals are shown and 0.125 needs three. The number is exact in binary, so the
             // refusal does not hang on a rounding error.
             w.spinner->SetFormat("%.2f");
         },
         [](Widgets& w) { zelbench::SpinAsTyped(w.spinner, 0.125); },
         "Ratio: 0.125 has more than 2 decimals."},
        {"an untitled list in a titled page", [](Widgets& w) { w.page->SetTitle("Columns"); },
         [](Widgets& w) { zelbench::Select(w.list, 7); }, "the list in \"Columns\": it has no line 7."},
        {"a check button greyed out by its page",
         [](Widgets& w) {
             // The check button itself stays sensitive and only its page is greyed out, but the
             // sentence names just the check button, by its title.
             w.check->SetTitle("Open light");
             w.page->SetSensitivity(ZELDlgInsensitive);
         },
         [](Widgets& w) { zelbench::Click(w.check); }, "Open light: it is greyed out."},
        {"a hidden editor, untitled all the way up", [](Widgets& w) { w.editor->SetVisibility(ZELDlgHide); },
         [](Widgets& w) { zelbench::Type(w.editor, "x"); }, "the text field: it is not shown."},
    };
    // The host is not reset between these rows; each builds its own widgets and looks only at the
    // error they give.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Widgets w;
        c.arrange(w);
        try {
            c.act(w);
            // Records the failure and goes on to the next row, where FAIL would leave the whole
            // test.
            ADD_FAILURE() << "the action went through";
        } catch (const zelbench::ActionError& error) {
            EXPECT_EQ(error.Said(), c.said);
        }
    }
}

// A spinner typed at a front end keeps what it shows; a script's spin, as the page's own code, may give it
// a fraction that the page then writes as it does.
TEST_F(ActionTest, ASpinnerTypedKeepsWhatItShows) {
    Widgets w;
    w.spinner->SetFormat("%4.0f");
    EXPECT_THROW(zelbench::SpinAsTyped(w.spinner, 2.5), zelbench::ActionError);
    // The refused 2.5 left the spinner at its starting value of 0; it was not rounded to 2 or 3.
    EXPECT_EQ(w.spinner->GetCurrentValue(), 0.0f);
    EXPECT_TRUE(w.page->events.empty());
    zelbench::SpinAsTyped(w.spinner, 250);
    EXPECT_EQ(w.spinner->GetCurrentValue(), 250.0f);
    // Spin does not hold the value against the format, so 2.5 is accepted while "%4.0f" is still
    // set.
    zelbench::Spin(w.spinner, 2.5);
    EXPECT_EQ(w.spinner->GetCurrentValue(), 2.5f);
}

TEST_F(ActionTest, ADialogIsOperableWhateverItsOwnerShows) {
    Widgets w;
    // The dialog was built on this page, yet only its own visibility and sensitivity decide
    // whether it can be pressed. The hidden page still receives the notification.
    w.page->SetSensitivity(ZELDlgInsensitive);
    w.page->SetVisibility(ZELDlgHide);
    zelbench::PressApply(w.dialog);
    EXPECT_EQ(w.page->events, std::vector<std::string>{"Dlg:DialogApply"});
}

TEST_F(ActionTest, FindSearchesInCreationOrderAndTopLevelWindows) {
    Widgets w;
    auto* nested = new ZELDlgFrame(w.page, "Nested", 0);
    // Created inside Nested before the second label of the same name is added to the page itself,
    // which makes the two tell a depth-first search from a breadth-first one.
    auto* deep = new ZELDlgLabel(nested, "Twin", 0);
    auto* late = new ZELDlgLabel(w.page, "Twin", 0);
    auto* inDialog = new ZELDlgLabel(w.dialog, "OnlyInDialog", 0);

    // Nested comes before the second Twin, and Find goes through all of it first, so the deeper
    // label wins over the one directly on the page.
    EXPECT_EQ(zelbench::Find(w.page, "Twin"), deep);
    EXPECT_NE(zelbench::Find(w.page, "Twin"), late);
    // A window belongs to its owner but is not laid out in it.
    EXPECT_EQ(zelbench::Find(w.page, "OnlyInDialog"), nullptr);
    // With no root given, Find looks through the top-level windows, both at the windows themselves
    // and at what they hold.
    EXPECT_EQ(zelbench::Find(nullptr, "OnlyInDialog"), inDialog);
    EXPECT_EQ(zelbench::Find(nullptr, "Dlg"), w.dialog);
    EXPECT_EQ(zelbench::FindTopLevel("Dlg"), w.dialog);
    // The page is a frame inside the options window, not a window of its own.
    EXPECT_EQ(zelbench::FindTopLevel("Page"), nullptr);
    // The search starts below the given root, so the page does not find itself.
    EXPECT_EQ(zelbench::Find(w.page, "Page"), nullptr);

    std::vector<std::string> names;
    for (ZELDialog* window : zelbench::TopLevelWindows())
        names.push_back(window->GetName().Str());
    // Windows are listed in the order they were created: the options frame was there before the
    // dialog.
    EXPECT_EQ(names, (std::vector<std::string>{"Options", "Dlg"}));

    delete w.page; // takes the dialog it owns along
    names.clear();
    for (ZELDialog* window : zelbench::TopLevelWindows())
        names.push_back(window->GetName().Str());
    // The options frame is the parent of the page, so it outlives it.
    EXPECT_EQ(names, std::vector<std::string>{"Options"});
}

// ZELDlgCheckButton gives "CheckButton". The last check has a class without that prefix, whose
// name comes back whole.
TEST_F(ActionTest, KindIsTheClassNameWithoutTheToolkitPrefix) {
    Widgets w;
    EXPECT_EQ(zelbench::KindOf(w.check), "CheckButton");
    EXPECT_EQ(zelbench::KindOf(w.radio), "RadioButton");
    EXPECT_EQ(zelbench::KindOf(w.push), "PushButton");
    EXPECT_EQ(zelbench::KindOf(w.editor), "Editor");
    EXPECT_EQ(zelbench::KindOf(w.spinner), "Spinner");
    EXPECT_EQ(zelbench::KindOf(w.combo), "Combo");
    EXPECT_EQ(zelbench::KindOf(w.list), "SelectorList");
    EXPECT_EQ(zelbench::KindOf(w.label), "Label");
    EXPECT_EQ(zelbench::KindOf(w.dialog), "Dialog");
    // The parent of the page is the options frame, which counts as a plain Frame by its kind
    // although it is listed as a top-level window.
    EXPECT_EQ(zelbench::KindOf(w.page->GetDialogParent()), "Frame");
    EXPECT_EQ(zelbench::KindOf(w.page), "RecordingPage");
}

} // namespace
