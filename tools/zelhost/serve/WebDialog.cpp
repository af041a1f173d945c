/*
 * Run takes the jobs from queue_ one by one, and Handle turns each into calls on the dialog and a
 * reply that carries the whole state as JSON. A message box may open in the middle of such a call:
 * ShowBox then answers the request with the box in the state, and takes jobs itself, deeper in the
 * same stack, until the box is acknowledged. waiting_ holds the reply still owed, which passes
 * from the action's request to the acknowledgment. StateReply also publishes each state that it
 * gives.
 */
#include "WebDialog.h"

#include "OptionsDialog.h"
#include "WidgetJson.h"

#include "ZELDialog.h"
#include "zelbench/Settings.h"
#include "zelbench/WidgetIdentity.h"

#include <stdexcept>

namespace zelhost::serve {

namespace {

using nlohmann::json;

// A request that cannot be understood; answered 400.
struct BadRequest : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// Searches depth first, the root included; null when no widget below it has that serial.
ZELDialog* FindSerial(ZELDialog* root, unsigned long serial) {
    if (zelbench::WidgetSerial(root) == serial) return root;
    for (int i = 0; i < root->GetChildCount(); ++i)
        if (ZELDialog* found = FindSerial(root->GetChild(i), serial)) return found;
    return nullptr;
}

// The argument of that name, which must be there and be of type T.
template <class T> T Argument(const json& body, const char* name) {
    const auto found = body.find(name);
    if (found == body.end()) throw BadRequest(std::string("the request needs \"") + name + "\"");
    try {
        return found->get<T>();
    } catch (const json::exception&) {
        throw BadRequest(std::string("\"") + name + "\" is not of the right type");
    }
}

std::vector<int> Indices(const json& body) {
    const auto found = body.find("value");
    // A lone number stands for a list of one: 3 gives {3}. Anything else, a missing value too, is
    // left to Argument to read or refuse.
    if (found != body.end() && found->is_number_integer()) return {found->get<int>()};
    return Argument<std::vector<int>>(body, "value");
}

std::string JsonText(const json& value) {
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

json BoxJson(unsigned long id, const zelbench::Box& box) {
    return {{"id", id},           {"name", box.name}, {"style", box.style},
            {"title", box.title}, {"text", box.text}, {"parent", box.parent}};
}

} // namespace

void WebDialog::Run() {
    zelbench::SetBoxHandler([this](const zelbench::Box& box) { ShowBox(box); });
    // Gives the queue a state before the first job is taken.
    queue_.Publish(JsonText(State()));
    while (std::optional<DialogJob> job = queue_.Next()) {
        // Stored before Handle, so that ShowBox can answer this request while Handle is still
        // running.
        waiting_ = std::move(job->reply);
        // If a box was shown meanwhile, this answers its acknowledgment, or nobody when the queue
        // ended first.
        Answer(Handle(job->request));
    }
    // The handler holds this object's address, so it must not outlive the loop.
    zelbench::SetBoxHandler({});
}

bool WebDialog::Dirty() const {
    return dirty_ || !dialog_.Unsaved().empty();
}

void WebDialog::Answer(DialogReply reply) {
    if (!waiting_) return;
    waiting_->set_value(std::move(reply));
    // Cleared once used, so that no request is answered twice.
    waiting_.reset();
}

DialogReply WebDialog::Handle(const DialogRequest& request) {
    const std::string& operation = request.operation;
    if (operation == "state") return StateReply();
    try {
        if (operation == "act") {
            Act(request.body);
        } else if (operation == "ok") {
            const OkOutcome outcome = dialog_.Ok();
            // Pages that were not saved still make Dirty true, through dialog_.Unsaved().
            dirty_ = false;
            // The store refused a save: the pages it did not save stay changed (State), and OK failed.
            if (!outcome.Saved()) return StateReply(500, OkReport(outcome));
            // The page says itself that every page was committed; what the locks refused it must be told.
            if (!outcome.refused.empty()) return StateReply(200, OkReport(outcome));
        } else if (operation == "cancel") {
            dialog_.Cancel();
            dirty_ = false;
        } else if (operation == "reset") {
            // The tab is optional: without one the current page is reset.
            if (request.body.contains("tab")) SelectTab(request.body);
            if (!dialog_.ResetCurrent())
                return StateReply(409,
                                  "this page stores each change at once and has no administrator values");
            dirty_ = true;
        } else if (operation == "tab") {
            SelectTab(request.body);
        } else if (operation == "acknowledge") {
            // Reached only with no box open; while one is, ShowBox takes the jobs.
            return StateReply(409, "no message box is open");
        } else {
            return StateReply(404, "no operation " + operation);
        }
    } catch (const BadRequest& wrong) {
        // BadRequest is a std::exception as well, so it has to be caught before the general case,
        // which would answer 500.
        return StateReply(400, wrong.what());
    } catch (const zelbench::ActionError& refused) {
        return StateReply(409, refused.Said());
    } catch (const std::exception& failure) {
        // Whatever else went wrong ends this request, not the person's session.
        return StateReply(500, std::string("failed: ") + failure.what());
    }
    return StateReply();
}

void WebDialog::Act(const json& body) {
    const auto serial = Argument<unsigned long>(body, "widget");
    const auto action = Argument<std::string>(body, "action");
    ZELDialog* widget = Reachable(serial);
    if (!widget)
        throw zelbench::ActionError("no widget " + std::to_string(serial) +
                                        " on the page shown or in an open dialog window; it may be gone",
                                    "That control is no longer on the page.");
    // Compared with the picture after the action, so that a click that alters nothing does not
    // mark the dialog as changed.
    const std::string before = dialog_.CurrentPagePicture();
    if (action == "click") {
        zelbench::Click(widget);
    } else if (action == "setChecked") {
        zelbench::SetChecked(widget, Argument<bool>(body, "value"));
    } else if (action == "type") {
        zelbench::Enter(widget, Argument<std::string>(body, "value"));
    } else if (action == "spin") {
        zelbench::SpinAsTyped(widget, Argument<double>(body, "value"));
    } else if (action == "select") {
        zelbench::Select(widget, Indices(body));
    } else if (action == "activate") {
        zelbench::Activate(widget, Argument<int>(body, "value"));
    } else if (action == "chooseType") {
        zelbench::ChooseType(widget, Argument<std::string>(body, "value"));
    } else if (action == "pressOK") {
        zelbench::PressOK(widget);
    } else if (action == "pressApply") {
        zelbench::PressApply(widget);
    } else if (action == "pressClose") {
        zelbench::PressClose(widget);
    } else if (action == "closeWindow") {
        zelbench::CloseWindow(widget);
    } else {
        throw BadRequest("no action " + action);
    }
    dirty_ = dirty_ || dialog_.CurrentPagePicture() != before;
    // Looked at after dirty_ is brought up to date, since a handler may change the page before it
    // fails. Only the first error is told.
    const std::vector<std::string> errors = dialog_.TakePageErrors();
    if (!errors.empty()) throw std::runtime_error("the page's handler failed: " + errors.front());
}

void WebDialog::SelectTab(const json& body) {
    const auto tab = Argument<std::size_t>(body, "tab");
    // Tabs count from 0: of three, 2 is the last and 3 is refused.
    if (tab >= dialog_.Tabs().size()) throw BadRequest("no tab " + std::to_string(tab));
    dialog_.Select(tab);
}

// Searched anew for each action, as the widget may have gone since the client saw its serial.
ZELDialog* WebDialog::Reachable(unsigned long serial) const {
    for (ZELDialog* window : dialog_.Windows())
        if (ZELDialog* found = FindSerial(window, serial)) return found;
    return nullptr;
}

void WebDialog::ShowBox(const zelbench::Box& box) {
    // Each box gets a new number, so a late acknowledgment of box 1 cannot dismiss box 2. It is
    // set before the answer below, whose state must show it.
    box_ = ShownBox{++boxesShown_, box};
    Answer(StateReply());
    // The action that opened the box is still unfinished further up the stack, so nothing that
    // would act on the dialog is let through here.
    while (std::optional<DialogJob> job = queue_.Next()) {
        const DialogRequest& request = job->request;
        const auto id = request.body.find("box");
        if (request.operation == "acknowledge" && id != request.body.end() && *id == box_->id) {
            // The callback goes on; the acknowledgment is answered with what it leaves.
            waiting_ = std::move(job->reply);
            box_.reset();
            return;
        }
        // Answered directly: waiting_ is empty while the box is open.
        job->reply.set_value(
            request.operation == "state"
                ? StateReply()
                : StateReply(409, "the message box \"" + box.title + "\" is open: acknowledge it first"));
    }
    // The queue ended with the box open: the callback goes on as if acknowledged, with no reply
    // owed.
    box_.reset();
}

json WebDialog::State() const {
    json tabs = json::array();
    for (std::size_t i = 0; i < dialog_.Tabs().size(); ++i) {
        const ZELDialog* page = dialog_.Page(i);
        json tab = {{"editor", dialog_.Tabs()[i].name},
                    {"title", page ? page->GetTitle().ConvertToUTF8() : dialog_.Tabs()[i].name},
                    {"page", nullptr}};
        // Only the current page carries its widgets; for the others "page" stays null.
        if (page && i == dialog_.Current()) tab["page"] = WidgetTree(*page);
        tabs.push_back(std::move(tab));
    }
    json windows = json::array();
    // The current index is checked first, as it may lie outside the tabs.
    const ZELDialog* current =
        dialog_.Current() < dialog_.Tabs().size() ? dialog_.Page(dialog_.Current()) : nullptr;
    // The current page is left out, since its tree is already under its tab.
    for (ZELDialog* window : dialog_.Windows())
        if (window != current) windows.push_back(WidgetTree(*window));
    return {{"store", zelbench::UserStorePath()},
            {"adminStore", zelbench::AdminStorePath()},
            {"adminMode", zelbench::AdminMode()},
            {"current", dialog_.Current()},
            {"tabs", std::move(tabs)},
            {"windows", std::move(windows)},
            {"box", box_ ? BoxJson(box_->id, box_->box) : json(nullptr)},
            {"dirty", Dirty()}};
}

DialogReply WebDialog::StateReply(int status, const std::string& error) const {
    std::string body = JsonText(State());
    // Published before the error is added, because the error concerns this request alone. {"a":1}
    // would become {"a":1,"error":"x"}; the comma fits as the state always has members.
    queue_.Publish(body);
    // The state's object with the error as its last member.
    if (!error.empty()) body.insert(body.size() - 1, ",\"error\":" + JsonText(error));
    return {status, std::move(body)};
}

} // namespace zelhost::serve
