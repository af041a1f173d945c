#pragma once
// An HTTP/1.x server on 127.0.0.1 that no connection can hold up for another: one thread waits on all of
// them at once (epoll), reads each request within a deadline for the whole of it and within size limits,
// and hands only whole requests on. When the connections reach their limit, the oldest that has not sent a
// whole request makes room for the newest, so that a person's request is read however many others are
// held open. A connection whose client asks for it stays open for its next request, which has a deadline of
// its own from the end of the response before it; the responses are written on the same thread.
#include "FileDescriptor.h"
#include "HttpResponse.h"
#include "RefusalLog.h"
#include "RequestReader.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelhost::serve {

struct HttpServerLimits {
    RequestLimits request;
    // From a connection's start to the end of its request, however slowly it is sent.
    std::chrono::milliseconds requestTime{5000};
    // To write the response to a peer that does not read it.
    std::chrono::milliseconds answerTime{5000};
    std::size_t connections = 4096;
};

class HttpServer {
public:
    using Ticket = std::uint64_t;
    struct Handlers {
        // On the server's thread, the request without its body: a response that refuses it, or nothing.
        std::function<std::optional<HttpResponse>(const HttpRequest&)> head;
        // On the server's thread, the whole request: its response, or nothing when Answer gives it later.
        std::function<std::optional<HttpResponse>(Ticket, HttpRequest&)> whole;
    };

    // Binds 127.0.0.1:port, or a free port for 0, and raises the limit of open files for the connections
    // as far as it may. Throws std::runtime_error when it cannot listen. The common headers go with every
    // response.
    HttpServer(int port, HttpServerLimits limits, HttpHeaders common, Handlers handlers);
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer();

    int Port() const { return port_; }
    // Serves until Stop (any thread); false when waiting for the connections failed.
    bool Run();
    void Stop();
    // Any thread: the response to the whole request of that ticket, which the handler left unanswered.
    void Answer(Ticket ticket, HttpResponse response);

private:
    using Clock = std::chrono::steady_clock;
    struct Connection;

    void Accept(Clock::time_point now);
    void Read(Ticket ticket, Connection& connection, Clock::time_point now);
    void Parse(Ticket ticket, Connection& connection, std::string_view bytes, Clock::time_point now);
    void Respond(Ticket ticket, Connection& connection, const HttpResponse& response, Clock::time_point now);
    void Send(Ticket ticket, Connection& connection, Clock::time_point now);
    // After a response that keeps the connection: reads its next request.
    void Reuse(Ticket ticket, Connection& connection, Clock::time_point now);
    void Close(Ticket ticket);
    // Closes the connection whose deadline comes first, of those that wait for nothing but their peer.
    bool Evict(Clock::time_point now);
    void Expire(Clock::time_point now);
    void TakeAnswers(Clock::time_point now);
    void Deadline(Ticket ticket, Connection& connection, std::optional<Clock::time_point> deadline);
    void Watch(Ticket ticket, Connection& connection, std::uint32_t events);
    void WatchListener(bool watched);
    int Timeout(Clock::time_point now) const;

    HttpServerLimits limits_;
    HttpHeaders common_;
    Handlers handlers_;
    FileDescriptor listener_;
    FileDescriptor epoll_;
    FileDescriptor wake_;
    int port_ = 0;
    bool accepting_ = false;
    std::unordered_map<Ticket, std::unique_ptr<Connection>> connections_;
    std::set<std::pair<Clock::time_point, Ticket>> deadlines_;
    Ticket nextTicket_;
    RefusalLog log_;
    std::atomic<bool> stopping_ = false;
    std::mutex answersMutex_;
    std::vector<std::pair<Ticket, HttpResponse>> answers_;
};

} // namespace zelhost::serve
