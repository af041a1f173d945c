#pragma once
// The toolkit's shared state: the callbacks and their delivery, the live widgets and top-level windows,
// the modal boxes shown and the application frame. One per process, used on the user-interface thread.
#include "ZELCommand.h"
#include "zelrecords/Dialog.h"

#include <deque>
#include <unordered_map>
#include <vector>

class ZELDialog;
class ZELDlgWindow;

namespace standin::dialog {

class DialogToolkit {
public:
    // Callbacks.
    void AddCallback(ZELCommand* receiver, ZELCommand* sender, ZELNotification* notification,
                     ZELCommandMethod method, ZELCommandClientData data);
    void Send(ZELCommand* sender, ZELNotification* notification);
    void Post(ZELCommand* sender, ZELNotification* notification);
    // Drops every callback and posted notification that involves the command.
    void ForgetCommand(ZELCommand* command);

    // Widgets. Register answers the widget's serial number, unique for the run.
    unsigned long Register(ZELDialog* widget, bool topLevel);
    void Unregister(ZELDialog* widget);
    // The serial number of a live widget, 0 for a widget that does not exist (any more).
    unsigned long SerialOf(const ZELDialog* widget) const;
    bool IsAlive(const ZELDialog* widget, unsigned long serial) const {
        return serial != 0 && SerialOf(widget) == serial;
    }
    const std::vector<ZELDialog*>& TopLevel() const { return topLevel_; }
    void RequestDestruction(ZELDialog* widget);

    // The application frame.
    bool frameAvailable = true;
    ZELDlgWindow* MainWindow();

    // Modal boxes.
    void ShowBox(const zelrecords::Box& box);
    std::vector<zelrecords::Box> boxes;
    zelrecords::BoxHandler boxHandler;

    // Destroys every top-level window and forgets boxes, pending work and the box handler.
    void Reset();

private:
    struct Callback {
        unsigned long id;
        ZELCommand* receiver;
        ZELCommand* sender;
        ZELNotification* notification;
        ZELCommandMethod method;
        ZELCommandClientData data;
    };
    struct Posted {
        ZELCommand* sender;
        ZELNotification* notification;
    };
    struct Doomed {
        ZELDialog* widget;
        unsigned long serial;
    };

    void Deliver(ZELCommand* sender, ZELNotification* notification);
    // Once no notification is being delivered: delayed destructions, then posted notifications.
    void Settle();
    bool Busy() const { return depth_ > 0 || settling_; }

    std::vector<Callback> callbacks_;
    unsigned long nextCallbackId_ = 1;
    std::deque<Posted> posted_;
    std::vector<Doomed> doomed_;
    int depth_ = 0;
    bool settling_ = false;

    std::unordered_map<const ZELDialog*, unsigned long> live_;
    unsigned long nextSerial_ = 1;
    std::vector<ZELDialog*> topLevel_;
    ZELDlgWindow* mainWindow_ = nullptr;
    unsigned long mainWindowSerial_ = 0;
};

// The process's one toolkit.
DialogToolkit& TheDialogToolkit();

} // namespace standin::dialog
