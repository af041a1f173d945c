/*
 * A single thread in Run waits on epoll and passes each event to Accept, Read, Send or
 * TakeAnswers. A connection goes from Read through Parse to Respond and Send, with a pause in
 * Waiting when the handler leaves the answer for later, and then back to Reading through Reuse or
 * on to Closing. Tickets name the connections, so an event or answer for one that is gone finds
 * nothing. deadlines_ orders those that wait for their peer, and drives the wait's timeout, Expire
 * and Evict. Stop and Answer may come from other threads: they touch only stopping_, answers_
 * under its mutex, and the eventfd that wakes the loop.
 */
#include "HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <stdexcept>

namespace zelhost::serve {

namespace {

using namespace std::chrono_literals;

// Epoll hands back a 64-bit id: 0 and 1 are taken here, so tickets start at 2 and cannot be
// mistaken for either.
constexpr std::uint64_t kListenerEvent = 0;
constexpr std::uint64_t kWakeEvent = 1;
// The kernel caps it at net.core.somaxconn; a burst of connections waits there, not in retries.
constexpr int kBacklog = 4096;
// Files that zelhost keeps open besides the connections: the stores, the libraries, the standard streams.
constexpr rlim_t kOtherFiles = 64;
// How long a refused request's remaining bytes are read and dropped after its response, so that the peer
// reads the response before the connection is closed.
constexpr auto kLinger = 1s;
constexpr auto kLogPeriod = 10s;
// Bounds one call of Accept, so that a burst of newcomers does not keep the loop from the
// connections it holds. The watch is level-triggered: those left over are reported again in the
// next turn.
constexpr std::size_t kAcceptsPerTurn = 256;
constexpr int kEventsPerTurn = 256;

// The soft limit of open files raised, where it must and may be, for that many connections; answers how
// many connections the limit allows.
std::size_t ConnectionsAllowed(std::size_t wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1;
    // For 4096 connections 4160 files are needed. With a soft limit of 1024 and a hard one of 4096
    // the soft limit becomes 4096, which allows 4032 connections.
    if (limit.rlim_cur < wanted + kOtherFiles) {
        rlimit raised = limit;
        raised.rlim_cur = std::min<rlim_t>(wanted + kOtherFiles, limit.rlim_max);
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    // The subtraction below is unsigned: a limit under 64 would wrap round to a huge number.
    if (limit.rlim_cur <= kOtherFiles + 1) return 1;
    return std::min<std::size_t>(wanted, limit.rlim_cur - kOtherFiles);
}

FileDescriptor Listening(int port) {
    const std::string where = port == 0 ? std::string("cannot listen on a free port of 127.0.0.1")
                                        : "cannot listen on 127.0.0.1:" + std::to_string(port) +
                                              " (in use?); leave --port out for a free port";
    // Non-blocking, because Accept goes on until accept4 has nobody left to give; a blocking
    // socket would stop the whole server there.
    FileDescriptor listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (listener.Get() < 0) throw std::runtime_error(where);
    // Without SO_REUSEPORT: a second server must not share the port.
    const int yes = 1;
    // Lets a restarted server bind the port while old connections to it are still in TIME_WAIT.
    setsockopt(listener.Get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener.Get(), kBacklog) != 0)
        throw std::runtime_error(where);
    return listener;
}

// With port 0 the kernel picks the number at bind, so it is asked back from the socket.
int BoundPort(int listener) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot tell the port listened on");
    return ntohs(address.sin_port);
}

// A client that asks before it sends its body is told to send it, once the body may come. The line is
// the first thing written to the connection, so its socket's buffer takes it whole.
void AnswerExpectation(int socket, const HttpRequest& request) {
    const std::string* expect = request.Header("expect");
    if (!expect || strcasecmp(expect->c_str(), "100-continue") != 0) return;
    static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
    // MSG_NOSIGNAL makes a peer that has gone an error instead of a SIGPIPE, which would end the
    // process by default. The error can be ignored here, as the next recv on the socket meets the
    // closed connection.
    [[maybe_unused]] const ssize_t sent = send(socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL);
}

std::string Bytes(std::size_t count) {
    return std::to_string(count) + " bytes";
}

} // namespace

// Lives in connections_ until Close erases it. Respond and Send can end in Close, so their callers
// do not touch the connection after them.
struct HttpServer::Connection {
    enum class State {
        Reading, // the request, until its deadline
        Waiting, // for the handler's answer
        Writing, // the response, until its deadline
        Closing, // the response is written; the peer's remaining bytes are dropped until it closes
    };

    Connection(int fd, const RequestLimits& limits, RequestReader::HeadCheck check)
        : socket(fd), reader(limits, std::move(check)) {}

    // Whether its peer owes a request: it began one, or has not had one answered yet. An open connection
    // that waits between requests owes nothing.
    bool Owing() const { return state == State::Reading && (!reused || reader.Started()); }

    FileDescriptor socket;
    State state = State::Reading;
    // The same time as its entry in deadlines_, kept so that the entry can be found and erased;
    // empty while Waiting. Change it only through Deadline.
    std::optional<Clock::time_point> deadline;
    // Whether epoll holds the socket now, which decides between adding and modifying in Watch.
    bool watched = false;
    RequestReader reader;
    std::optional<HttpResponse> refusal; // what the head handler answered
    std::string pending;                 // bytes of the next request, received with this one
    bool keep = false;                   // whether it stays open after the response
    bool reused = false;                 // whether a response was written before
    std::string out;
    // How much of out the socket has taken; a partial write goes on from here at the next
    // EPOLLOUT.
    std::size_t sent = 0;
};

// The members are built in the header's order, so listener_ is already bound when port_ asks for
// its number.
HttpServer::HttpServer(int port, HttpServerLimits limits, HttpHeaders common, Handlers handlers)
    : limits_(limits), common_(std::move(common)), handlers_(std::move(handlers)), listener_(Listening(port)),
      epoll_(epoll_create1(EPOLL_CLOEXEC)), wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      port_(BoundPort(listener_.Get())), nextTicket_(kWakeEvent + 1), log_(std::cerr, kLogPeriod) {
    if (epoll_.Get() < 0 || wake_.Get() < 0) throw std::runtime_error("cannot wait for connections");
    // May end up lower than the caller asked for; Accept compares the open connections with this
    // number.
    limits_.connections = ConnectionsAllowed(limits_.connections);
    epoll_event wake{EPOLLIN, {.u64 = kWakeEvent}};
    if (epoll_ctl(epoll_.Get(), EPOLL_CTL_ADD, wake_.Get(), &wake) != 0)
        throw std::runtime_error("cannot wait for connections");
    WatchListener(true);
}

HttpServer::~HttpServer() = default;

void HttpServer::Stop() {
    // Set before the write, so that the loop sees it once woken. It is not set back: a later Run
    // returns at once.
    stopping_ = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wake_.Get(), &one, sizeof one);
}

// Only queues the response; the connection itself is touched on the server's thread, in
// TakeAnswers. The queue is filled before the wake, or the loop could wake and find nothing.
void HttpServer::Answer(Ticket ticket, HttpResponse response) {
    {
        std::lock_guard lock(answersMutex_);
        answers_.emplace_back(ticket, std::move(response));
    }
    const std::uint64_t one = 1;
    // The write can fail for a full counter, but the eventfd is then readable already and the loop
    // wakes all the same.
    [[maybe_unused]] const ssize_t written = write(wake_.Get(), &one, sizeof one);
}

bool HttpServer::Run() {
    epoll_event events[kEventsPerTurn];
    while (!stopping_) {
        const int count = epoll_wait(epoll_.Get(), events, kEventsPerTurn, Timeout(Clock::now()));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        const Clock::time_point now = Clock::now();
        for (int i = 0; i < count; ++i) {
            const std::uint64_t id = events[i].data.u64;
            if (id == kListenerEvent) {
                Accept(now);
            } else if (id == kWakeEvent) {
                // However many answers were given since the last turn, they arrive as one event.
                TakeAnswers(now);
            } else if (const auto found = connections_.find(id); found != connections_.end()) {
                // The lookup is needed even for a fresh event: an earlier one in this batch may
                // have closed the connection, as when Accept evicts it.
                Connection& connection = *found->second;
                // Epoll reports errors and hang-ups whatever was asked for; the send or recv that
                // follows meets them and closes the connection.
                if (connection.state == Connection::State::Writing)
                    Send(id, connection, now);
                else
                    Read(id, connection, now);
            }
        }
        // After the events, so that bytes already received are read before their connection's
        // deadline is judged.
        Expire(now);
        log_.Flush(now);
    }
    log_.Flush(Clock::now(), true);
    return true;
}

// The wait ends at the first deadline or when the log is due, whichever is earlier; -1 waits
// without end. With 2.3 ms to go the answer is 3.
int HttpServer::Timeout(Clock::time_point now) const {
    std::optional<Clock::time_point> next = log_.Due();
    if (!deadlines_.empty() && (!next || deadlines_.begin()->first < *next)) next = deadlines_.begin()->first;
    if (!next) return -1;
    if (*next <= now) return 0;
    // Rounded up, so that the wait does not end just before the deadline.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*next - now).count());
}

void HttpServer::Accept(Clock::time_point now) {
    for (std::size_t accepted = 0; accepted < kAcceptsPerTurn; ++accepted) {
        if (connections_.size() >= limits_.connections && !Evict(now)) {
            // Every connection waits for an answer: the newcomer cannot be held too.
            FileDescriptor refused(accept4(listener_.Get(), nullptr, nullptr, SOCK_CLOEXEC));
            // The newcomer is accepted just to be closed: left in the queue, it would make the
            // listener report again at once, turn after turn.
            if (refused.Get() < 0) return;
            log_.Count("refused a connection: " + std::to_string(connections_.size()) +
                           " connections wait for their answers",
                       now);
            continue;
        }
        const int fd = accept4(listener_.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            // The client gave up before it was accepted, or a signal came in; the next in the
            // queue may still be good.
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if ((errno == EMFILE || errno == ENFILE) && Evict(now)) continue;
            // Out of files with nothing to close: listen again once a connection closes.
            if (errno == EMFILE || errno == ENFILE) WatchListener(false);
            // Mostly EAGAIN, which means that the queue is empty.
            return;
        }
        // A descriptor's number is used again after close, a ticket is not, so a late answer
        // cannot reach a stranger.
        const Ticket ticket = nextTicket_++;
        auto made =
            std::make_unique<Connection>(fd, limits_.request, [this, ticket](const HttpRequest& request) {
                // Looked up when called, since the connection does not exist yet when the check is
                // made. It is in the map by then: only Parse feeds the reader.
                Connection& connection = *connections_.at(ticket);
                connection.refusal = handlers_.head(request);
                if (!connection.refusal) AnswerExpectation(connection.socket.Get(), request);
                return !connection.refusal;
            });
        Connection& connection = *connections_.emplace(ticket, std::move(made)).first->second;
        // Counted from the accept, so a client that connects and sends nothing is closed too.
        Deadline(ticket, connection, now + limits_.requestTime);
        Watch(ticket, connection, EPOLLIN);
    }
}

void HttpServer::Read(Ticket ticket, Connection& connection, Clock::time_point now) {
    // One recv for each event: a fast sender gets 16 KiB and then the others have their turn.
    // Epoll reports again while bytes are left.
    char buffer[16 * 1024];
    const ssize_t got = recv(connection.socket.Get(), buffer, sizeof buffer, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
    // Zero means that the peer has ended its side, so a request still in part can never become
    // whole.
    if (got <= 0) return Close(ticket);
    if (connection.state != Connection::State::Reading) return; // closing: the rest is dropped
    Parse(ticket, connection, {buffer, static_cast<std::size_t>(got)}, now);
}

void HttpServer::Parse(Ticket ticket, Connection& connection, std::string_view bytes, Clock::time_point now) {
    const RequestReader::Outcome outcome = connection.reader.Feed(bytes);
    // Stays false for every refusal: reading stopped inside the request, so where the next one
    // begins is not known.
    connection.keep = false;
    switch (outcome) {
    case RequestReader::Outcome::More:
        return;
    case RequestReader::Outcome::Complete:
        // If 300 bytes came and the request took 200, the other 100 are kept for Reuse, as the
        // socket will not give them again.
        connection.pending.assign(bytes.substr(connection.reader.Used()));
        connection.keep = connection.reader.KeepAlive();
        if (std::optional<HttpResponse> response = handlers_.whole(ticket, connection.reader.Request()))
            return Respond(ticket, connection, *response, now);
        // Another thread may call Answer before this line; the response stays in answers_ until
        // this thread is back in Run.
        connection.state = Connection::State::Waiting;
        // Without a deadline neither Expire nor Evict can choose it, however long the handler
        // takes.
        Deadline(ticket, connection, std::nullopt);
        // Taken out of epoll altogether, since a hang-up is reported even with no events asked for
        // and would keep the loop spinning. A peer that leaves is noticed when the response is
        // written.
        return Watch(ticket, connection, 0);
    case RequestReader::Outcome::Stopped:
        return Respond(ticket, connection, *connection.refusal, now);
    case RequestReader::Outcome::Malformed:
        return Respond(ticket, connection, HttpResponse::Refusal(400, "a request", "it is not HTTP/1.x"),
                       now);
    case RequestReader::Outcome::HeadTooLarge:
        return Respond(
            ticket, connection,
            HttpResponse::Refusal(431, "a request", "its headers are over " + Bytes(limits_.request.head)),
            now);
    case RequestReader::Outcome::BodyTooLarge:
        return Respond(
            ticket, connection,
            HttpResponse::Refusal(413, "a request", "its body is over " + Bytes(limits_.request.body)), now);
    }
}

void HttpServer::Respond(Ticket ticket, Connection& connection, const HttpResponse& response,
                         Clock::time_point now) {
    if (!response.refused.empty()) log_.Count("refused " + response.refused, now);
    connection.state = Connection::State::Writing;
    std::optional<std::chrono::seconds> kept;
    // Rounded down, 5999 ms to 5 s, so that the time given is not longer than the next request's
    // deadline.
    if (connection.keep) kept = std::chrono::floor<std::chrono::seconds>(limits_.requestTime);
    connection.out = response.Wire(common_, kept);
    connection.sent = 0;
    // One deadline for the whole response; a peer that reads slowly does not extend it.
    Deadline(ticket, connection, now + limits_.answerTime);
    Send(ticket, connection, now);
}

void HttpServer::Send(Ticket ticket, Connection& connection, Clock::time_point now) {
    while (connection.sent < connection.out.size()) {
        const ssize_t sent = send(connection.socket.Get(), connection.out.data() + connection.sent,
                                  connection.out.size() - connection.sent, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        // The socket's buffer is full: Run calls again once there is room, and sent tells where to
        // go on.
        if (sent < 0 && errno == EAGAIN) return Watch(ticket, connection, EPOLLOUT);
        if (sent < 0) return Close(ticket);
        connection.sent += static_cast<std::size_t>(sent);
    }
    connection.out.clear();
    if (connection.keep) return Reuse(ticket, connection, now);
    connection.state = Connection::State::Closing;
    // Ends the response for the peer while its bytes can still be read here. Closing with unread
    // bytes would make TCP send a reset, which can cost the peer the response.
    shutdown(connection.socket.Get(), SHUT_WR);
    Deadline(ticket, connection, now + kLinger);
    Watch(ticket, connection, EPOLLIN);
}

void HttpServer::Reuse(Ticket ticket, Connection& connection, Clock::time_point now) {
    connection.state = Connection::State::Reading;
    // From now on the connection owes nothing until the first byte of its next request.
    connection.reused = true;
    connection.reader.Next();
    Deadline(ticket, connection, now + limits_.requestTime);
    Watch(ticket, connection, EPOLLIN);
    if (connection.pending.empty()) return;
    // Moved to a local string, because Parse reads from these bytes while it assigns pending anew.
    const std::string next = std::move(connection.pending);
    connection.pending.clear();
    Parse(ticket, connection, next, now);
}

void HttpServer::Close(Ticket ticket) {
    const auto found = connections_.find(ticket);
    if (found == connections_.end()) return;
    // Before the erase: an entry left in deadlines_ would make the at() in Expire and Evict throw.
    Deadline(ticket, *found->second, std::nullopt);
    connections_.erase(found); // closing the socket ends its watch
    if (!accepting_) WatchListener(true);
}

bool HttpServer::Evict(Clock::time_point now) {
    if (deadlines_.empty()) return false;
    // A response being written or a closing connection counts too: one with 1 s of linger left
    // goes before a request that has just begun its 5 s. Those that wait for the handler are not
    // in the set.
    const Ticket ticket = deadlines_.begin()->second;
    if (connections_.at(ticket)->Owing())
        log_.Count("closed the oldest connection without a whole request, for a newer one", now);
    Close(ticket);
    return true;
}

void HttpServer::Expire(Clock::time_point now) {
    // Close removes the first entry, so each round moves on to the next deadline.
    while (!deadlines_.empty() && deadlines_.begin()->first <= now) {
        const Ticket ticket = deadlines_.begin()->second;
        if (connections_.at(ticket)->Owing())
            log_.Count("closed a connection that sent no whole request within " +
                           std::to_string(limits_.requestTime.count()) + " ms",
                       now);
        Close(ticket);
    }
}

void HttpServer::TakeAnswers(Clock::time_point now) {
    std::uint64_t woken = 0;
    // Reading sets the counter to zero, and comes before the swap: an answer queued after the swap
    // writes again and wakes another turn.
    [[maybe_unused]] const ssize_t got = read(wake_.Get(), &woken, sizeof woken);
    std::vector<std::pair<Ticket, HttpResponse>> answers;
    {
        std::lock_guard lock(answersMutex_);
        answers.swap(answers_);
    }
    for (const auto& [ticket, response] : answers)
        if (const auto found = connections_.find(ticket); found != connections_.end())
            Respond(ticket, *found->second, response, now);
}

// Keeps the connection's field and the ordered set in step. The ticket in the pair keeps
// connections with the same time apart.
void HttpServer::Deadline(Ticket ticket, Connection& connection, std::optional<Clock::time_point> deadline) {
    if (connection.deadline) deadlines_.erase({*connection.deadline, ticket});
    connection.deadline = deadline;
    if (deadline) deadlines_.emplace(*deadline, ticket);
}

void HttpServer::Watch(Ticket ticket, Connection& connection, std::uint32_t events) {
    const int fd = connection.socket.Get();
    if (events == 0) {
        if (connection.watched) epoll_ctl(epoll_.Get(), EPOLL_CTL_DEL, fd, nullptr);
        connection.watched = false;
        return;
    }
    epoll_event event{events, {.u64 = ticket}};
    // A socket that epoll does not take would never be reported again, so its connection is
    // closed.
    if (epoll_ctl(epoll_.Get(), connection.watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, fd, &event) != 0)
        return Close(ticket);
    connection.watched = true;
}

// The watch is lifted while no descriptor can be had: the waiting newcomers would otherwise wake
// the loop without pause.
void HttpServer::WatchListener(bool watched) {
    epoll_event event{EPOLLIN, {.u64 = kListenerEvent}};
    epoll_ctl(epoll_.Get(), watched ? EPOLL_CTL_ADD : EPOLL_CTL_DEL, listener_.Get(), &event);
    accepting_ = watched;
}

} // namespace zelhost::serve
