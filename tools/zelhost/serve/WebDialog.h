#pragma once
// The options dialog as the browser uses it, on the dialog's own thread: it answers the requests that
// the server queues, acting through the same bench actions as scripts and the terminal dialog, and
// drawing the state as JSON after each of them. A modal box blocks the callback that shows it until
// the person acknowledges it in the browser, as the host's boxes do; meanwhile the page may be read but
// nothing else is done.
#include "DialogQueue.h"

#include "zelbench/Dialog.h"

#include <future>
#include <optional>

class ZELDialog;

namespace zelhost {
class OptionsDialog;
}

namespace zelhost::serve {

class WebDialog {
public:
    WebDialog(OptionsDialog& dialog, DialogQueue& queue) : dialog_(dialog), queue_(queue) {}
    WebDialog(const WebDialog&) = delete;
    WebDialog& operator=(const WebDialog&) = delete;

    // Answers requests until the queue stops; shows the modal boxes meanwhile.
    void Run();
    // Whether something was changed since the last OK or Cancel, or the last OK could not save a page.
    bool Dirty() const;

private:
    struct ShownBox {
        unsigned long id;
        zelbench::Box box;
    };

    DialogReply Handle(const DialogRequest& request);
    void Act(const nlohmann::json& body);
    void SelectTab(const nlohmann::json& body);
    // The widget of that serial number on the current page or in an open dialog window.
    ZELDialog* Reachable(unsigned long serial) const;
    // The box handler: answers the waiting request with the box shown, then serves requests until the
    // box is acknowledged (or the queue stops, which dismisses it).
    void ShowBox(const zelbench::Box& box);
    nlohmann::json State() const;
    // The state, with the error when there is one; the state is published for reads meanwhile.
    DialogReply StateReply(int status = 200, const std::string& error = {}) const;
    // Gives the reply to the request waiting for one, if any still does.
    void Answer(DialogReply reply);

    OptionsDialog& dialog_;
    DialogQueue& queue_;
    std::optional<std::promise<DialogReply>> waiting_;
    std::optional<ShownBox> box_;
    unsigned long boxesShown_ = 0;
    bool dirty_ = false;
};

} // namespace zelhost::serve
