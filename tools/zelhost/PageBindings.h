#pragma once
// The script-driven preference page as its script builds it: the page, its widgets, and the page's
// handlers, global functions of the script that run when their widget tells a change, as the host's newer
// preference pages run. HostObject.cpp names them.
#include "BindingState.h"

#include "ZELCommand.h"

#include <string>
#include <vector>

class ZELDialog;

namespace zelhost {

// The handlers of the world's script pages: the command on the father chain of every page, which runs the
// handler of a widget (one for each) each time the widget sends its notification. What a handler raises is
// kept for the person's action that ran it (BindingState::pageErrors).
class PageHandlers : public ZELCommand {
public:
    explicit PageHandlers(BindingState& state) : state_(state) {}

    // Runs the global function handler, without arguments, each time widget sends notification, in place
    // of the handler it had.
    void Set(ZELDialog* widget, ZELNotification* notification, std::string handler);

private:
    struct Handler {
        ZELDialog* widget;
        unsigned long serial;
        std::string name;
    };

    void OnNotification(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData handler);

    BindingState& state_;
    std::vector<Handler> handlers_;
};

namespace pages {

using zelscript::Call;
using zelscript::Value;

// host
Value CreatePage(Call& call);
Value OptionsDialog(Call& call);

// Widgets
Value Add(Call& call);
Value SetTitle(Call& call);
Value OnChange(Call& call);

} // namespace pages

// After a person's action: the first error that a page handler raised meanwhile becomes the calling
// script's Error; the others are dropped with it.
void RaisePageErrors(const zelscript::Call& call);

} // namespace zelhost
