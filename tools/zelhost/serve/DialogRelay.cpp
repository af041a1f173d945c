/*
 * A single worker thread submits the posted requests in order and hands each reply to the
 * callback.
 */
#include "DialogRelay.h"

namespace zelhost::serve {

DialogRelay::DialogRelay(DialogQueue& queue, Replied replied)
    : queue_(queue), replied_(std::move(replied)), thread_([this] { Relay(); }) {}

DialogRelay::~DialogRelay() {
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    ready_.notify_one();
    thread_.join();
}

void DialogRelay::Post(Ticket ticket, DialogRequest request) {
    {
        std::lock_guard lock(mutex_);
        requests_.emplace_back(ticket, std::move(request));
    }
    ready_.notify_one();
}

void DialogRelay::Relay() {
    std::unique_lock lock(mutex_);
    while (true) {
        ready_.wait(lock, [this] { return ending_ || !requests_.empty(); });
        if (ending_) return;
        auto [ticket, request] = std::move(requests_.front());
        requests_.pop_front();
        // Submit blocks until the dialog answers; without the lock held, Post goes on meanwhile,
        // even from the callback.
        lock.unlock();
        replied_(ticket, queue_.Submit(std::move(request)));
        lock.lock();
    }
}

} // namespace zelhost::serve
