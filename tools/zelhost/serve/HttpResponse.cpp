/*
 * Builds refusals and writes a response out as HTTP/1.1 text.
 */
#include "HttpResponse.h"

namespace zelhost::serve {

namespace {

const char* Reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 413:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

// The client is told only why; what goes into the log text alone.
HttpResponse HttpResponse::Refusal(int status, const std::string& what, const std::string& why) {
    return {status, "text/plain; charset=utf-8", "refused: " + why + "\n", {}, what + ": " + why};
}

std::string HttpResponse::Wire(const HttpHeaders& common, std::optional<std::chrono::seconds> kept) const {
    std::string wire;
    wire.reserve(body.size() + 1024);
    wire.append("HTTP/1.1 ").append(std::to_string(status)).append(" ").append(Reason(status)).append("\r\n");
    // Names are not compared, so neither list should hold the Content-Type, Content-Length or
    // Connection headers written below.
    for (const HttpHeaders* list : {&common, &headers})
        for (const auto& [name, value] : *list)
            wire.append(name).append(": ").append(value).append("\r\n");
    if (!contentType.empty()) wire.append("Content-Type: ").append(contentType).append("\r\n");
    // Counts bytes; on a kept connection it tells the client where this response ends.
    wire.append("Content-Length: ").append(std::to_string(body.size())).append("\r\n");
    if (kept)
        wire.append("Connection: keep-alive\r\nKeep-Alive: timeout=")
            .append(std::to_string(kept->count()))
            .append("\r\n");
    else
        wire.append("Connection: close\r\n");
    // The empty line ends the headers, so nothing but the body may follow it.
    wire.append("\r\n").append(body);
    return wire;
}

} // namespace zelhost::serve
