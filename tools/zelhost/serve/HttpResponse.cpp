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

HttpResponse HttpResponse::Refusal(int status, const std::string& what, const std::string& why) {
    return {status, "text/plain; charset=utf-8", "refused: " + why + "\n", {}, what + ": " + why};
}

std::string HttpResponse::Wire(const HttpHeaders& common) const {
    std::string wire = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\n";
    for (const HttpHeaders* list : {&common, &headers})
        for (const auto& [name, value] : *list)
            wire += name + ": " + value + "\r\n";
    if (!contentType.empty()) wire += "Content-Type: " + contentType + "\r\n";
    wire += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    wire += body;
    return wire;
}

} // namespace zelhost::serve
