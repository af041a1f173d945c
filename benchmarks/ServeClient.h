#pragma once
// The client side of the serve benchmarks: a connection to 127.0.0.1 that sends requests and reads their
// responses one after the other, kept open as long as the server keeps it, and a server program (zelhost
// serve or its floor) run as a process whose address and token are read from its first line.
#include "TestFiles.h"
#include "TestProcess.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelbenchserve {

// A connection to 127.0.0.1:port, closed with the object.
class Connection {
public:
    explicit Connection(int port) : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ < 0 || connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            if (fd_ >= 0) close(fd_);
            throw std::runtime_error("cannot connect to the server");
        }
        const int yes = 1;
        setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    }
    ~Connection() { close(fd_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Sends the request and reads its response (to its Content-Length); answers its status line. After a
    // response that closes the connection, Open is false.
    std::string Exchange(const std::string& request) {
        for (std::size_t sent = 0; sent < request.size();) {
            const ssize_t wrote = send(fd_, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0) throw std::runtime_error("cannot send to the server");
            sent += static_cast<std::size_t>(wrote);
        }
        std::size_t headEnd;
        while ((headEnd = buffer_.find("\r\n\r\n")) == std::string::npos)
            if (!Receive()) throw std::runtime_error("the server closed the connection before answering");
        const std::string head = buffer_.substr(0, headEnd + 2);
        const std::size_t length = std::stoul(HeaderValue(head, "content-length"));
        while (buffer_.size() < headEnd + 4 + length)
            if (!Receive()) throw std::runtime_error("the server closed the connection within a response");
        body_ = buffer_.substr(headEnd + 4, length);
        buffer_.erase(0, headEnd + 4 + length);
        open_ = strcasecmp(HeaderValue(head, "connection").c_str(), "close") != 0;
        return head.substr(0, head.find("\r\n"));
    }
    bool Open() const { return open_; }
    const std::string& LastBody() const { return body_; }

private:
    bool Receive() {
        char chunk[64 * 1024];
        const ssize_t got = recv(fd_, chunk, sizeof chunk, 0);
        if (got <= 0) return false;
        buffer_.append(chunk, static_cast<std::size_t>(got));
        return true;
    }
    // The value of the header of that lower-case name in a response's head, or empty.
    static std::string HeaderValue(const std::string& head, std::string_view name) {
        for (std::size_t start = head.find("\r\n") + 2; start < head.size();) {
            const std::size_t end = head.find("\r\n", start);
            std::string_view line(head.data() + start, end - start);
            if (line.size() > name.size() && line[name.size()] == ':' &&
                strncasecmp(line.data(), name.data(), name.size()) == 0) {
                line.remove_prefix(name.size() + 1);
                while (!line.empty() && line.front() == ' ')
                    line.remove_prefix(1);
                return std::string(line);
            }
            start = end + 2;
        }
        return {};
    }

    int fd_;
    std::string buffer_; // what was received and not yet read
    std::string body_;   // of the last response
    bool open_ = true;
};

// A server program run until the object ends it; its first line of output is its URL with a token.
class Served {
public:
    explicit Served(const std::vector<std::string>& argv) : process_(argv) {
        while (process_.Out().find('\n') == std::string::npos)
            if (!process_.AwaitOutput()) throw std::runtime_error(argv.front() + " printed no address");
        const std::string url = process_.Out().substr(0, process_.Out().find('\n'));
        const std::size_t colon = url.rfind(':');
        port_ = std::stoi(url.substr(colon + 1));
        token_ = url.substr(url.find("token=") + 6);
    }
    ~Served() {
        process_.Kill(SIGTERM);
        process_.Finish();
    }

    int Port() const { return port_; }
    // A GET of that path, as a browser's script sends it: the token in its query, the server's Host.
    std::string Get(const std::string& path) const {
        return "GET " + path + "?token=" + token_ + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port_) +
               "\r\n\r\n";
    }
    // A POST of a JSON body to that path, as the page's script sends a change.
    std::string Post(const std::string& path, const std::string& body) const {
        const std::string origin = "127.0.0.1:" + std::to_string(port_);
        return "POST " + path + "?token=" + token_ + " HTTP/1.1\r\nHost: " + origin + "\r\nOrigin: http://" +
               origin +
               "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\n\r\n" + body;
    }

private:
    zeltest::Process process_;
    int port_ = 0;
    std::string token_;
};

} // namespace zelbenchserve
