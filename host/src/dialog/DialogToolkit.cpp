#include "dialog/DialogToolkit.h"

#include "ZELDlgWindow.h"

#include <algorithm>
#include <cassert>

namespace standin::dialog {

DialogToolkit& TheDialogToolkit() {
    // Never destroyed: widgets still alive at exit may be torn down after other statics.
    static DialogToolkit* toolkit = new DialogToolkit;
    return *toolkit;
}

void DialogToolkit::AddCallback(ZELCommand* receiver, ZELCommand* sender, ZELNotification* notification,
                                ZELCommandMethod method, ZELCommandClientData data) {
    if (!receiver || !sender || !notification || !method) return;
    callbacks_.push_back({nextCallbackId_++, receiver, sender, notification, method, data});
}

void DialogToolkit::Send(ZELCommand* sender, ZELNotification* notification) {
    if (!sender || !notification) return;
    Deliver(sender, notification);
    if (!Busy()) Settle();
}

void DialogToolkit::Post(ZELCommand* sender, ZELNotification* notification) {
    if (!sender || !notification) return;
    if (!Busy()) {
        Send(sender, notification);
        return;
    }
    posted_.push_back({sender, notification});
}

void DialogToolkit::Deliver(ZELCommand* sender, ZELNotification* notification) {
    // The receivers are chosen when the notification leaves; a callback removed meanwhile (its command
    // destroyed by an earlier callback) is skipped.
    std::vector<unsigned long> chosen;
    std::vector<const ZELCommand*> visited;
    for (ZELCommand* receiver = sender; receiver; receiver = receiver->GetFather()) {
        if (std::find(visited.begin(), visited.end(), receiver) != visited.end()) break; // a cycle of fathers
        visited.push_back(receiver);
        for (const Callback& callback : callbacks_)
            if (callback.receiver == receiver && callback.sender == sender &&
                callback.notification == notification)
                chosen.push_back(callback.id);
    }
    ++depth_;
    for (unsigned long id : chosen) {
        auto it = std::find_if(callbacks_.begin(), callbacks_.end(),
                               [id](const Callback& callback) { return callback.id == id; });
        if (it == callbacks_.end()) continue;
        const Callback callback = *it;
        (callback.receiver->*callback.method)(sender, notification, callback.data);
    }
    // Every delivery ends once: a depth out of step would hold back or rush the destructions and posts.
    assert(depth_ > 0);
    --depth_;
}

void DialogToolkit::Settle() {
    assert(!Busy());
    settling_ = true;
    for (;;) {
        if (!doomed_.empty()) {
            Doomed doomed = doomed_.front();
            doomed_.erase(doomed_.begin());
            if (IsAlive(doomed.widget, doomed.serial)) delete doomed.widget;
        } else if (!posted_.empty()) {
            Posted posted = posted_.front();
            posted_.pop_front();
            Deliver(posted.sender, posted.notification);
        } else {
            break;
        }
    }
    settling_ = false;
}

void DialogToolkit::ForgetCommand(ZELCommand* command) {
    std::erase_if(callbacks_, [command](const Callback& callback) {
        return callback.receiver == command || callback.sender == command;
    });
    std::erase_if(posted_, [command](const Posted& posted) { return posted.sender == command; });
}

unsigned long DialogToolkit::Register(ZELDialog* widget, bool topLevel) {
    // A second registration would give a live widget a new serial number and strand the holders of the old.
    assert(live_.find(widget) == live_.end());
    const unsigned long serial = nextSerial_++;
    live_[widget] = serial;
    if (topLevel) topLevel_.push_back(widget);
    return serial;
}

void DialogToolkit::Unregister(ZELDialog* widget) {
    // Each widget leaves once, as it is destroyed: a second time would be a double delete.
    [[maybe_unused]] const auto erased = live_.erase(widget);
    assert(erased == 1);
    std::erase(topLevel_, widget);
    std::erase_if(doomed_, [widget](const Doomed& doomed) { return doomed.widget == widget; });
}

unsigned long DialogToolkit::SerialOf(const ZELDialog* widget) const {
    auto it = live_.find(widget);
    return it == live_.end() ? 0 : it->second;
}

void DialogToolkit::RequestDestruction(ZELDialog* widget) {
    if (!Busy()) {
        delete widget;
        return;
    }
    doomed_.push_back({widget, SerialOf(widget)});
}

ZELDlgWindow* DialogToolkit::MainWindow() {
    if (!IsAlive(mainWindow_, mainWindowSerial_)) {
        mainWindow_ = new ZELDlgWindow(nullptr, "MainWindow", 0);
        mainWindowSerial_ = SerialOf(mainWindow_);
    }
    return mainWindow_;
}

void DialogToolkit::ShowBox(const zelrecords::Box& box) {
    boxes.push_back(box);
    // A handler that shows the box to a person may itself show other boxes; it works on a copy.
    if (zelrecords::BoxHandler handler = boxHandler) handler(box);
}

void DialogToolkit::Reset() {
    // Deleting a top-level widget deletes the windows it owns, which leave the list themselves.
    while (!topLevel_.empty())
        delete topLevel_.front();
    posted_.clear();
    doomed_.clear();
    boxes.clear();
    boxHandler = nullptr;
    frameAvailable = true;
}

} // namespace standin::dialog
