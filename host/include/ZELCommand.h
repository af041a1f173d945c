#pragma once
// A command: an object that sends notifications and analyses those of others.
//
// A notification sent by a command travels up its father chain (the command itself, its father, the
// father's father, …). Each command on the way runs, in the order they were added, the callbacks it holds
// for that sender and that notification. A widget's father is its parent; SetFather changes it, so that a
// window created under the main window can still report to the command that opened it.
//
// Everything runs on the user-interface thread. Sending is synchronous; a posted notification waits until
// the notification being delivered (and everything it triggers) is done, and goes at once when none is.
#include "ZELNotification.h"

#include <vector>

class ZELCommand;
using ZELCommandClientData = void*;
// A member function of the receiving command; derived classes cast their own handlers to it:
// (ZELCommandMethod)&MyPage::OnValueModified.
using ZELCommandMethod = void (ZELCommand::*)(ZELCommand* sender, ZELNotification* notification,
                                              ZELCommandClientData data);

class ZEL_EXPORT ZELCommand {
public:
    explicit ZELCommand(ZELCommand* father = nullptr);
    virtual ~ZELCommand();
    ZELCommand(const ZELCommand&) = delete;
    ZELCommand& operator=(const ZELCommand&) = delete;

    void SetFather(ZELCommand* father);
    ZELCommand* GetFather() const { return father_; }

    // Runs method on this command with (sender, notification, data) each time sender sends notification
    // and this command is on the sender's father chain. Destroying either command drops the callback.
    void AddAnalyseNotificationCB(ZELCommand* sender, ZELNotification* notification, ZELCommandMethod method,
                                  ZELCommandClientData data);

    // Delivers notification, sent by this command, at once.
    void SendNotification(ZELNotification* notification);
    // Delivers notification, sent by this command, after the notification being delivered now.
    void PostNotification(ZELNotification* notification);

private:
    ZELCommand* father_ = nullptr;
    std::vector<ZELCommand*> sons_;
};
