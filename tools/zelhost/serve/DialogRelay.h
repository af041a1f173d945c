#pragma once
// Takes the server's whole requests to the dialog's queue, one after another on a thread of its own, so
// that the server's thread never waits for the dialog; each reply goes to the callback with the request's
// ticket.
#include "DialogQueue.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace zelhost::serve {

class DialogRelay {
public:
    using Ticket = std::uint64_t;
    using Replied = std::function<void(Ticket, DialogReply)>;

    DialogRelay(DialogQueue& queue, Replied replied);
    // Ends the relay once the request being answered is; those not yet submitted are dropped.
    ~DialogRelay();
    DialogRelay(const DialogRelay&) = delete;
    DialogRelay& operator=(const DialogRelay&) = delete;

    // Any thread.
    void Post(Ticket ticket, DialogRequest request);

private:
    void Relay();

    DialogQueue& queue_;
    Replied replied_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::pair<Ticket, DialogRequest>> requests_;
    bool ending_ = false;
    std::thread thread_; // last: it starts once the rest is made
};

} // namespace zelhost::serve
