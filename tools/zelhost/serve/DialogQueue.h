#pragma once
// The hand-over between the server's threads and the one thread that owns the dialog toolkit: a request
// waits in line until that thread answers it. The toolkit runs on one thread only, as the host's
// user-interface thread does, so every request that reads or changes the dialog goes through here.
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace zelhost::serve {

struct DialogRequest {
    std::string operation; // "state", "act", "ok", "cancel", "reset", "tab", "acknowledge"
    nlohmann::json body;   // the operation's arguments (an object; empty for those that take none)
};

struct DialogReply {
    int status = 200;
    nlohmann::json body;
};

// A request in line, with the promise of its reply.
struct DialogJob {
    DialogRequest request;
    std::promise<DialogReply> reply;
};

class DialogQueue {
public:
    // Any thread: queues the request and waits for its reply. Once stopped, answers 503 at once.
    DialogReply Submit(DialogRequest request);
    // The dialog's thread: the next request, waiting for one; nothing once stopped.
    std::optional<DialogJob> Next();
    // Any thread: ends Next; the requests still in line are answered 503.
    void Stop();

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<DialogJob> jobs_;
    bool stopped_ = false;
    std::thread::id dialogThread_; // the one that takes the requests, once it has taken one
};

} // namespace zelhost::serve
