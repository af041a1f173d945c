#include "ZELCommand.h"

#include "dialog/DialogToolkit.h"

#include <algorithm>

ZELCommand::ZELCommand(ZELCommand* father) {
    SetFather(father);
}

ZELCommand::~ZELCommand() {
    for (ZELCommand* son : sons_)
        son->father_ = nullptr;
    SetFather(nullptr);
    standin::dialog::TheDialogToolkit().ForgetCommand(this);
}

void ZELCommand::SetFather(ZELCommand* father) {
    if (father == this) return;
    // Leaving the old list first keeps a command in one list at a time; setting the same father
    // again moves it to the end.
    if (father_) std::erase(father_->sons_, this);
    father_ = father;
    if (father_) father_->sons_.push_back(this);
}

void ZELCommand::AddAnalyseNotificationCB(ZELCommand* sender, ZELNotification* notification,
                                          ZELCommandMethod method, ZELCommandClientData data) {
    standin::dialog::TheDialogToolkit().AddCallback(this, sender, notification, method, data);
}

void ZELCommand::SendNotification(ZELNotification* notification) {
    standin::dialog::TheDialogToolkit().Send(this, notification);
}

void ZELCommand::PostNotification(ZELNotification* notification) {
    standin::dialog::TheDialogToolkit().Post(this, notification);
}
