#pragma once
// Reads the HTTP/1.x requests of a connection from its bytes as they come, one after another, within limits:
// the request line and headers, then the body, however it is sent (Content-Length or chunked), are held in
// memory only up to their limits. Once the headers are in, a check may stop the request before its body is
// read.
#include "HttpRequest.h"

#include <http_parser.h>

#include <cstddef>
#include <functional>
#include <string_view>

namespace zelhost::serve {

struct RequestLimits {
    std::size_t head = 16 * 1024; // the request line and headers together
    std::size_t body = 64 * 1024; // the body, once decoded
};

class RequestReader {
public:
    enum class Outcome {
        More,         // the request is not whole yet
        Complete,     // Request() is the whole request; bytes after it are not read
        Stopped,      // the check refused the request at its headers
        Malformed,    // not HTTP/1.x as it must be written
        HeadTooLarge, // the request line and headers are over their limit
        BodyTooLarge, // the body is, or says it will be, over its limit
    };
    // The check sees the request without its body; false stops it there.
    using HeadCheck = std::function<bool(const HttpRequest&)>;

    RequestReader(RequestLimits limits, HeadCheck check);
    RequestReader(const RequestReader&) = delete;
    RequestReader& operator=(const RequestReader&) = delete;

    // The next bytes of the connection (none change nothing); once an outcome other than More is given, it
    // is final until Next.
    Outcome Feed(std::string_view bytes);
    // Of the bytes last fed, how many the request took: fewer than were fed only once it is Complete.
    std::size_t Used() const { return used_; }
    HttpRequest& Request() { return request_; }
    // Whether the request read asks for the connection to stay open after its response.
    bool KeepAlive() const { return keepAlive_; }
    // Whether any byte of the request has come.
    bool Started() const { return started_; }
    // Forgets the Complete request, to read the connection's next one.
    void Next();

private:
    static const http_parser_settings& Settings();
    static int OnUrl(http_parser* parser, const char* at, std::size_t length);
    static int OnHeaderField(http_parser* parser, const char* at, std::size_t length);
    static int OnHeaderValue(http_parser* parser, const char* at, std::size_t length);
    static int OnHeadersComplete(http_parser* parser);
    static int OnBody(http_parser* parser, const char* at, std::size_t length);
    static int OnMessageComplete(http_parser* parser);
    // Counts head bytes against the limit; false (and HeadTooLarge) when they are over it.
    bool Head(std::size_t length);
    int Fail(Outcome outcome);

    RequestLimits limits_;
    HeadCheck check_;
    http_parser parser_;
    HttpRequest request_;
    std::string target_;
    std::size_t headBytes_ = 0;
    std::size_t used_ = 0;
    bool inValue_ = false;
    bool keepAlive_ = false;
    bool started_ = false;
    Outcome outcome_ = Outcome::More;
};

} // namespace zelhost::serve
