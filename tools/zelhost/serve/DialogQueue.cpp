/*
 * Carries requests from many threads to one, and the replies back through promises. Submit queues
 * a job and blocks on its future; whoever takes the job from Next must fulfil its promise. One
 * mutex guards the line, the published state and the stop flag.
 */
#include "DialogQueue.h"

namespace zelhost::serve {

namespace {

// The reply to a request that came while zelhost was stopping.
DialogReply StoppingReply() {
    return {503, R"({"error":"zelhost is stopping"})"};
}

} // namespace

DialogReply DialogQueue::Submit(DialogRequest request) {
    std::future<DialogReply> reply;
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return StoppingReply();
        DialogJob& job = jobs_.emplace_back(DialogJob{std::move(request), {}});
        // Taken under the lock, since afterwards Next may move the job away.
        reply = job.reply.get_future();
    }
    ready_.notify_one();
    return reply.get();
}

std::optional<DialogJob> DialogQueue::Next() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return stopped_ || !jobs_.empty(); });
    if (stopped_) return std::nullopt;
    DialogJob job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
}

void DialogQueue::Stop() {
    std::deque<DialogJob> left;
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        published_.reset();
        left.swap(jobs_);
    }
    ready_.notify_all();
    // Releases each Submit still in line; a job already taken by Next is its taker's to answer.
    for (DialogJob& job : left)
        job.reply.set_value(StoppingReply());
}

void DialogQueue::Publish(std::string state) {
    auto published = std::make_shared<const std::string>(std::move(state));
    std::lock_guard lock(mutex_);
    if (!stopped_) published_ = std::move(published);
}

std::shared_ptr<const std::string> DialogQueue::Published() const {
    std::lock_guard lock(mutex_);
    return published_;
}

} // namespace zelhost::serve
