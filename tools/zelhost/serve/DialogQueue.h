#pragma once
// The hand-over between the server's threads and the one thread that owns the dialog toolkit: a request
// waits in line until that thread answers it. The toolkit runs on one thread only, as the host's
// user-interface thread does, so every request that changes the dialog goes through here. The dialog changes
// only while that thread answers a request, and it publishes here the state that each answer leaves, so
// that a request that only reads it is answered without waiting in line.
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace zelhost::serve {

struct DialogRequest {
    std::string operation; // "state", "act", "ok", "cancel", "reset", "tab", "acknowledge"
    nlohmann::json body;   // the operation's arguments (an object; empty for those that take none)
};

struct DialogReply {
    int status = 200;
    std::string body; // JSON text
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
    // The dialog's thread: the dialog's state as JSON text, as the latest answer left it.
    void Publish(std::string state);
    // Any thread: the state last published; nothing before the first or once stopped.
    std::shared_ptr<const std::string> Published() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::shared_ptr<const std::string> published_;
    std::deque<DialogJob> jobs_;
    bool stopped_ = false;
};

} // namespace zelhost::serve
