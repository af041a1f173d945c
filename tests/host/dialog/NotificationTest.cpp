// Notifications: who receives them, when, and what code changes with notify 0 do not raise.
#include "HostTest.h"
#include "RecordingPage.h"

#include "ZELApplicationFrame.h"
#include "ZELDlgCheckButton.h"
#include "ZELDlgCombo.h"
#include "ZELDlgDialog.h"
#include "ZELDlgEditor.h"
#include "ZELDlgNotify.h"
#include "ZELDlgPushButton.h"
#include "ZELDlgRadioButton.h"
#include "ZELDlgSelectorList.h"
#include "ZELDlgSpinner.h"
#include "ZELDlgWindow.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a page in a new options frame. The tests build their widgets on it and read its
// events, or hook into onEvent to act while a notification is being delivered.
class NotificationTest : public zeltest::HostTest {
protected:
    void SetUp() override {
        // The host must be set up before the options frame and the page are created in it.
        HostTest::SetUp();
        page = new RecordingPage(zelbench::NewOptionsFrame(), "Page");
    }

    // The fixture never deletes it. The table test resets the host for each run and must assign a
    // new page every time.
    RecordingPage* page = nullptr;
};

// Each code change, made once with notify 0 and once with notify 1.
struct CodeChange {
    const char* name;
    // Builds a widget named "W" on the page, listens to it, and only then changes it, so that a
    // notification would be recorded.
    std::function<void(RecordingPage*, int notify)> change;
    // Looks the widget up again by the name "W", because the pointer is local to the change. It
    // must therefore run after the change, on the same page.
    std::function<bool(RecordingPage*)> changed;
    const char* event; // null: the change never notifies; a person's selection does (ActionTest)
};

// Each row runs twice. The state must change with both values of notify, while the event may
// appear only with 1, and for the selections not even then.
TEST_F(NotificationTest, CodeChangesRaiseTheirNotificationOnlyWhenAskedToAndSelectionsNever) {
    const std::vector<CodeChange> cases = {
        {"check button",
         [](RecordingPage* p, int notify) {
             auto* w = new ZELDlgCheckButton(p, "W", 0);
             p->Listen(w, w->GetChkBtnModifyNotification());
             w->SetState(ZELDlgChecked, notify);
         },
         [](RecordingPage* p) {
             return dynamic_cast<ZELDlgCheckButton*>(zelbench::Find(p, "W"))->GetState() == ZELDlgChecked;
         },
         "W:CheckButtonModify"},
        {"radio button",
         [](RecordingPage* p, int notify) {
             auto* w = new ZELDlgRadioButton(p, "W", 0);
             p->Listen(w, w->GetRadBtnModifyNotification());
             w->SetState(ZELDlgChecked, notify);
         },
         [](RecordingPage* p) {
             return dynamic_cast<ZELDlgRadioButton*>(zelbench::Find(p, "W"))->GetState() == ZELDlgChecked;
         },
         "W:RadioButtonModify"},
        {"editor",
         [](RecordingPage* p, int notify) {
             auto* w = new ZELDlgEditor(p, "W", 0);
             p->Listen(w, w->GetEditModifyNotification());
             w->SetText("typed", notify);
         },
         [](RecordingPage* p) {
             return dynamic_cast<ZELDlgEditor*>(zelbench::Find(p, "W"))->GetText() ==
                    ZELUnicodeString("typed");
         },
         "W:EditorModify"},
        {"spinner",
         [](RecordingPage* p, int notify) {
             auto* w = new ZELDlgSpinner(p, "W", 0);
             p->Listen(w, w->GetSpinnerModifyNotification());
             // 42.5 is exact as a float, so the check can compare with ==.
             w->SetCurrentValue(42.5f, notify);
         },
         [](RecordingPage* p) {
             return dynamic_cast<ZELDlgSpinner*>(zelbench::Find(p, "W"))->GetCurrentValue() == 42.5f;
         },
         "W:SpinnerModify"},
        {"combo",
         [](RecordingPage* p, int notify) {
             auto* w = new ZELDlgCombo(p, "W", 0);
             p->Listen(w, w->GetComboSelectNotification());
             w->SetLine("a", -1, ZELDlgDataAdd);
             w->SetLine("b", -1, ZELDlgDataAdd);
             // Even with notify 1 no ComboSelect is expected, which is why this row names no
             // event.
             w->SetSelect(1, notify);
         },
         [](RecordingPage* p) {
             return dynamic_cast<ZELDlgCombo*>(zelbench::Find(p, "W"))->GetSelect() == 1;
         },
         nullptr},
        {"selector list",
         [](RecordingPage* p, int notify) {
             auto* w = new ZELDlgSelectorList(p, "W", 0);
             p->Listen(w, w->GetListSelectNotification());
             w->SetLine("a", -1, ZELDlgDataAdd);
             w->SetLine("b", -1, ZELDlgDataAdd);
             const int both[] = {0, 1};
             // The list takes an array of indexes and their count, here both lines in one call.
             w->SetSelect(both, 2, notify);
         },
         [](RecordingPage* p) {
             return dynamic_cast<ZELDlgSelectorList*>(zelbench::Find(p, "W"))->GetSelectCount() == 2;
         },
         nullptr},
    };
    for (const CodeChange& c : cases) {
        for (int notify : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + ", notify " + std::to_string(notify));
            // Drops what the previous run left before a new page is made, so the lookup by the
            // name "W" meets only this run's widget.
            zelbench::ResetHost();
            page = new RecordingPage(zelbench::NewOptionsFrame(), "Page");
            c.change(page, notify);
            EXPECT_TRUE(c.changed(page));
            // A selection takes the else branch with notify 1 too. The message there reads the
            // first event only when the assertion fails, that is, when there is one.
            if (notify && c.event)
                EXPECT_EQ(page->events, std::vector<std::string>{c.event});
            else
                EXPECT_TRUE(page->events.empty()) << page->events.front();
        }
    }
}

// A notification climbs from the sender through its fathers: the button's callbacks on inner run
// before those on page, which is further up.
TEST_F(NotificationTest, CallbacksRunInOrderUpTheFatherChainWithTheirData) {
    auto* inner = new RecordingPage(page, "Inner");
    auto* button = new ZELDlgPushButton(inner, "Btn", 0);
    std::vector<std::string> order;
    inner->onEvent = [&](ZELCommand*, ZELNotification*) { order.push_back("inner"); };
    page->onEvent = [&](ZELCommand*, ZELNotification*) { order.push_back("page"); };
    // The outer page registers first on purpose: the expected order shows that the place in the
    // chain decides, not the order of registration.
    page->Listen(button, button->GetPushBActivateNotification());
    inner->Listen(button, button->GetPushBActivateNotification());
    // A second, identical registration is kept as one more callback, so inner is called twice for
    // one click.
    inner->Listen(button, button->GetPushBActivateNotification());

    zelbench::Click(button);

    EXPECT_EQ(order, (std::vector<std::string>{"inner", "inner", "page"}));
}

// A receiver with a client datum, as pages may bind one.
class DataPage : public ZELDlgFrame {
public:
    using ZELDlgFrame::ZELDlgFrame;
    // Stores the three arguments as they came, so the test can compare them by identity.
    void OnData(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData data) {
        got.push_back({sender, notification, data});
    }
    struct Call {
        ZELCommand* sender;
        ZELNotification* notification;
        ZELCommandClientData data;
    };
    std::vector<Call> got;
};

TEST_F(NotificationTest, CallbackReceivesSenderNotificationAndData) {
    auto* receiver = new DataPage(page, "DataPage", 0);
    // The check button is a child of the receiver, which puts the receiver on its father chain;
    // otherwise the callback would not run.
    auto* check = new ZELDlgCheckButton(receiver, "Chk", 0);
    // Only the address matters: the callback must hand back this very pointer, and the value is
    // never read.
    int datum = 7;
    receiver->AddAnalyseNotificationCB(check, check->GetChkBtnModifyNotification(),
                                       (ZELCommandMethod)&DataPage::OnData, &datum);
    zelbench::Click(check);
    // Stops the test here if nothing arrived, since the lines below read the first element.
    ASSERT_EQ(receiver->got.size(), 1u);
    EXPECT_EQ(receiver->got[0].sender, check);
    EXPECT_EQ(receiver->got[0].notification, check->GetChkBtnModifyNotification());
    EXPECT_EQ(receiver->got[0].data, &datum);
}

TEST_F(NotificationTest, OnlyCommandsOnTheSenderFatherChainReceiveUntilSetFather) {
    auto* owner = new RecordingPage(page, "Owner");
    // A dialog under the main window, as a control opens one: not below the owner.
    auto* dialog = new ZELDlgDialog(ZELApplicationFrame::GetFrame()->GetMainWindow(), "Dlg", 0);
    dialog->SetVisibility(ZELDlgShow);
    // Listening is possible before the owner is on the dialog's chain, but nothing is delivered
    // until it is.
    owner->Listen(dialog, dialog->GetDiaOKNotification());

    zelbench::PressOK(dialog);
    EXPECT_TRUE(owner->events.empty());

    // This puts the owner on the chain, and the callback registered earlier starts to work without
    // a second Listen.
    dialog->SetFather(owner);
    zelbench::PressOK(dialog);
    EXPECT_EQ(owner->events, std::vector<std::string>{"Dlg:DialogOK"});

    // The father goes away: the dialog keeps working and reports to nobody.
    delete owner;
    // Deleting the owner cleared the dialog's father and left the dialog alive, because it was
    // built under the main window and not on the owner.
    EXPECT_EQ(dialog->GetFather(), nullptr);
    EXPECT_NO_THROW(zelbench::PressOK(dialog));
}

TEST_F(NotificationTest, DestroyingTheSenderDropsItsCallbacks) {
    auto* first = new ZELDlgPushButton(page, "First", 0);
    page->Listen(first, first->GetPushBActivateNotification());
    // Must remove both the button from its page and the callbacks registered for it; the checks
    // below look at each.
    delete first;
    // A new widget may reuse the address; it must not inherit the callback.
    auto* second = new ZELDlgPushButton(page, "Second", 0);
    zelbench::Click(second);
    EXPECT_TRUE(page->events.empty());
    // First has left the list of children, so only Second is counted.
    EXPECT_EQ(page->GetChildCount(), 1);
}

TEST_F(NotificationTest, PostedNotificationsFollowTheCurrentOneInOrder) {
    auto* a = new ZELDlgPushButton(page, "A", 0);
    auto* b = new ZELDlgPushButton(page, "B", 0);
    auto* c = new ZELDlgPushButton(page, "C", 0);
    auto* d = new ZELDlgPushButton(page, "D", 0);
    for (auto* w : {a, b, c, d})
        page->Listen(w, w->GetPushBActivateNotification());
    // The hook runs inside the delivery, which is the situation where posting and sending differ.
    page->onEvent = [&](ZELCommand* sender, ZELNotification*) {
        if (sender == a) {
            // Posted while A is still being delivered, so B has to wait until that is over.
            b->PostNotification(b->GetPushBActivateNotification());
            // Sent, not posted: C is delivered inside this call, so its event comes before "A
            // done".
            c->SendNotification(c->GetPushBActivateNotification());
            page->events.push_back("A done");
        } else if (sender == b) {
            // Posted while B is delivered from the queue, D follows B in its turn.
            d->PostNotification(d->GetPushBActivateNotification());
        }
    };

    zelbench::Click(a);

    EXPECT_EQ(page->events,
              (std::vector<std::string>{"A:PushButtonActivate", "C:PushButtonActivate", "A done",
                                        "B:PushButtonActivate", "D:PushButtonActivate"}));
}

// With no notification under way there is nothing to wait for, so the event is there as soon as
// PostNotification returns.
TEST_F(NotificationTest, PostingOutsideANotificationDeliversAtOnce) {
    auto* a = new ZELDlgPushButton(page, "A", 0);
    page->Listen(a, a->GetPushBActivateNotification());
    a->PostNotification(a->GetPushBActivateNotification());
    EXPECT_EQ(page->events, std::vector<std::string>{"A:PushButtonActivate"});
}

TEST_F(NotificationTest, PostedNotificationOfADestroyedSenderIsDropped) {
    auto* a = new ZELDlgPushButton(page, "A", 0);
    auto* b = new ZELDlgPushButton(page, "B", 0);
    page->Listen(a, a->GetPushBActivateNotification());
    page->Listen(b, b->GetPushBActivateNotification());
    page->onEvent = [&](ZELCommand* sender, ZELNotification*) {
        // Keeps the hook from running its steps for B, which would then be recorded as a second
        // event and fail the comparison below.
        if (sender != a) return;
        b->PostNotification(b->GetPushBActivateNotification());
        // B is destroyed while its notification is still waiting. The queue must drop it, or it
        // would be delivered for a sender that no longer exists.
        delete b;
    };
    zelbench::Click(a);
    EXPECT_EQ(page->events, std::vector<std::string>{"A:PushButtonActivate"});
}

// A callback may ask for the destruction of a box and go on using it; the box goes away only once
// the notification is over.
TEST_F(NotificationTest, DelayedDestructionWaitsForTheCurrentNotification) {
    auto* button = new ZELDlgPushButton(page, "Btn", 0);
    page->Listen(button, button->GetPushBActivateNotification());
    bool aliveAfterRequest = false;
    page->onEvent = [&](ZELCommand*, ZELNotification*) {
        auto* box = new ZELDlgNotify(page, "Box", 0x8000200);
        box->DisplayBlocked("text", "title");
        box->RequestDelayedDestruction();
        // Read inside the callback, since by the time the click returns the box is gone. It also
        // compares the pointer, so another window of that name would not do.
        aliveAfterRequest = zelbench::FindTopLevel("Box") == box;
    };

    zelbench::Click(button);

    EXPECT_TRUE(aliveAfterRequest);
    EXPECT_EQ(zelbench::FindTopLevel("Box"), nullptr);
    // The host's record of the box shown outlives the box itself.
    ASSERT_EQ(zelbench::Boxes().size(), 1u);
}

TEST_F(NotificationTest, DelayedDestructionOutsideANotificationIsImmediate) {
    auto* box = new ZELDlgNotify(page, "Box", 0);
    ASSERT_EQ(zelbench::FindTopLevel("Box"), box);
    // The box is destroyed within this call, so the pointer is no longer valid and the check goes
    // by name.
    box->RequestDelayedDestruction();
    EXPECT_EQ(zelbench::FindTopLevel("Box"), nullptr);
}

TEST_F(NotificationTest, WidgetDestroyedWithItsParentBeforeItsDelayedDestruction) {
    auto* holder = new ZELDlgFrame(page, "Holder", 0);
    auto* button = new ZELDlgPushButton(page, "Btn", 0);
    page->Listen(button, button->GetPushBActivateNotification());
    page->onEvent = [&](ZELCommand*, ZELNotification*) {
        auto* box = new ZELDlgNotify(holder, "Box", 0);
        box->RequestDelayedDestruction();
        // The box dies here with its parent while its own request is still pending. When the
        // notification ends, that request must not destroy it a second time.
        delete holder; // takes the box with it
    };
    zelbench::Click(button);
    EXPECT_EQ(zelbench::Find(page, "Holder"), nullptr);
    EXPECT_EQ(zelbench::FindTopLevel("Box"), nullptr);
}

} // namespace
