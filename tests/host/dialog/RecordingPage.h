/*
 * Gives the dialog tests a page that writes down what it hears: Listen binds OnEvent, which
 * records the event and then runs the test's own handler, if one is set.
 */
#pragma once
// A page as the library writes one: a frame with its own resource file that records every notification
// it analyses as "<sender name>:<notification name>".
#include "ZELDlgFrame.h"
#include "zelbench/Dialog.h"

#include <functional>
#include <string>
#include <vector>

class RecordingPage : public ZELDlgFrame {
public:
    RecordingPage(ZELDialog* parent, const ZELString& name, std::string resource = "")
        : ZELDlgFrame(parent, name, 0xc0001), resource_(std::move(resource)) {}

    ZELString GetResourceFilename(int level) const override {
        if (level <= 0 && !resource_.empty()) return ZELString(resource_);
        // With a resource, the page answers level 0 itself and passes level 1 on as the base
        // class's level 0; without one the level passes unchanged.
        return ZELDlgFrame::GetResourceFilename(resource_.empty() ? level : level - 1);
    }

    void Listen(ZELCommand* sender, ZELNotification* notification) {
        AddAnalyseNotificationCB(sender, notification, (ZELCommandMethod)&RecordingPage::OnEvent, nullptr);
    }

    void OnEvent(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData) {
        auto* widget = dynamic_cast<ZELDialog*>(sender);
        events.push_back((widget ? widget->GetName().Str() : std::string("?")) + ":" +
                         notification->GetName());
        // Called after the recording, so entries added by the handler follow the event.
        if (onEvent) onEvent(sender, notification);
    }

    std::vector<std::string> events;
    std::function<void(ZELCommand*, ZELNotification*)> onEvent;

private:
    std::string resource_;
};
