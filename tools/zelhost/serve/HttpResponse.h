#pragma once
// One HTTP response of zelhost serve, and why it refuses the request when it does.
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zelhost::serve {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
    int status = 200;
    std::string contentType;
    std::string body;
    HttpHeaders headers;
    // What was refused and why ("POST /api/act: wrong token"), for the log; empty when nothing was.
    std::string refused;

    // A plain-text answer that refuses the request.
    static HttpResponse Refusal(int status, const std::string& what, const std::string& why);
    // The response as sent: these headers, then its own; on a connection that closes after it, or that is
    // kept open that long for the next request.
    std::string Wire(const HttpHeaders& common, std::optional<std::chrono::seconds> kept) const;
};

} // namespace zelhost::serve
