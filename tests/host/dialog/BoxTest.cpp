// Modal boxes, the application frame and its main window.
#include "HostTest.h"
#include "RecordingPage.h"

#include "ZELApplicationFrame.h"
#include "ZELDlgNotify.h"
#include "ZELDlgPushButton.h"
#include "ZELDlgWindow.h"

#include <gtest/gtest.h>

namespace {

using BoxTest = zeltest::HostTest;

// The call does not wait for a person: it records the box and returns with the box hidden again.
// The record keeps the name, style, parent, title and text, so a test can check them afterwards.
TEST_F(BoxTest, DisplayBlockedRecordsTheBoxAndReturnsAsIfClosed) {
    auto* page = new RecordingPage(zelbench::NewOptionsFrame(), "JR4HXNNOpenSettingDlg");
    auto* box = new ZELDlgNotify(page, "RestartORVELL", 0x8000200);
    EXPECT_EQ(box->GetVisibility(), ZELDlgHide);

    box->DisplayBlocked("Restart the application.", "Restart needed");

    ASSERT_EQ(zelbench::Boxes().size(), 1u);
    // A reference into the recorded list, so it must not be used once TakeBoxes has emptied that
    // list.
    const zelbench::Box& shown = zelbench::Boxes()[0];
    EXPECT_EQ(shown.name, "RestartORVELL");
    EXPECT_EQ(shown.style, 0x8000200u);
    EXPECT_EQ(shown.parent, "JR4HXNNOpenSettingDlg");
    EXPECT_EQ(shown.title, "Restart needed");
    EXPECT_EQ(shown.text, "Restart the application.");
    EXPECT_EQ(box->GetVisibility(), ZELDlgHide);
    EXPECT_EQ(box->GetTitle(), ZELUnicodeString("Restart needed"));

    const std::vector<zelbench::Box> taken = zelbench::TakeBoxes();
    EXPECT_EQ(taken.size(), 1u);
    EXPECT_TRUE(zelbench::Boxes().empty());
}

TEST_F(BoxTest, HandlerSeesTheShownBoxAndDisplayBlockedWaitsForIt) {
    std::vector<std::string> seen;
    // Declared before the handler because the lambda captures it by reference; it is assigned
    // below, before DisplayBlocked runs the handler.
    ZELDlgNotify* box = nullptr;
    zelbench::SetBoxHandler([&](const zelbench::Box& shown) {
        seen.push_back(shown.name + "/" + shown.text);
        EXPECT_EQ(box->GetVisibility(), ZELDlgShow);
    });
    box = new ZELDlgNotify(ZELApplicationFrame::GetFrame()->GetMainWindow(), "notify", 0x4000);
    box->DisplayBlocked("Several roots.", "Notice");
    seen.push_back("returned");
    // The handler's entry precedes "returned", which proves that it ran inside the call.
    EXPECT_EQ(seen, (std::vector<std::string>{"notify/Several roots.", "returned"}));
    EXPECT_EQ(zelbench::Boxes().at(0).parent, "MainWindow");

    // Without a handler boxes are still recorded: the handler's list stays at 2 while the boxes
    // grow to 2.
    zelbench::SetBoxHandler(nullptr);
    box->DisplayBlocked("Again.", "Notice");
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(zelbench::Boxes().size(), 2u);
}

TEST_F(BoxTest, ApplicationFrameCanBeAbsent) {
    ASSERT_NE(ZELApplicationFrame::GetFrame(), nullptr);
    zelbench::SetApplicationFrameAvailable(false);
    EXPECT_EQ(ZELApplicationFrame::GetFrame(), nullptr);
    EXPECT_FALSE(zelbench::ApplicationFrameAvailable());
    // The reset also restores the default, so one test's absent frame does not reach the next.
    zelbench::ResetDialog();
    EXPECT_NE(ZELApplicationFrame::GetFrame(), nullptr);
}

TEST_F(BoxTest, MainWindowIsOneShownTopLevelWindowUntilReset) {
    ZELDlgWindow* main = ZELApplicationFrame::GetFrame()->GetMainWindow();
    // A second request gives the same window, so callers may compare or reuse the pointer until a
    // reset.
    EXPECT_EQ(ZELApplicationFrame::GetFrame()->GetMainWindow(), main);
    EXPECT_EQ(main->GetName().Str(), "MainWindow");
    EXPECT_EQ(main->GetVisibility(), ZELDlgShow);
    EXPECT_EQ(zelbench::FindTopLevel("MainWindow"), main);
    EXPECT_EQ(zelbench::KindOf(main), "Window");

    auto* box = new ZELDlgNotify(main, "notif", 0x100200);
    EXPECT_EQ(zelbench::FindTopLevel("notif"), box);
    box->DisplayBlocked("text", "title");

    // The reset drops every window and record, so main and box are not used after it. The next
    // request makes a new main window.
    zelbench::ResetDialog();
    EXPECT_TRUE(zelbench::TopLevelWindows().empty());
    EXPECT_TRUE(zelbench::Boxes().empty());
    // A fresh main window after the reset.
    EXPECT_EQ(ZELApplicationFrame::GetFrame()->GetMainWindow()->GetChildCount(), 0);
    EXPECT_EQ(zelbench::TopLevelWindows().size(), 1u);
}

TEST_F(BoxTest, BoxShownFromAHandlerIsDestroyedAfterTheNotification) {
    auto* page = new RecordingPage(zelbench::NewOptionsFrame(), "Page");
    auto* button = new ZELDlgPushButton(page, "Btn", 0);
    page->Listen(button, button->GetPushBActivateNotification());
    page->onEvent = [&](ZELCommand*, ZELNotification*) {
        auto* box = new ZELDlgNotify(page, "RestartORVELL", 0x8000200);
        box->DisplayBlocked("text", "title");
        // The box is still in use by the running handler, so its destruction is put off until the
        // notification has ended. The records outlive it, hence two boxes but no window.
        box->RequestDelayedDestruction();
    };
    zelbench::Click(button);
    zelbench::Click(button);
    EXPECT_EQ(zelbench::Boxes().size(), 2u);
    EXPECT_EQ(zelbench::FindTopLevel("RestartORVELL"), nullptr);
}

} // namespace
