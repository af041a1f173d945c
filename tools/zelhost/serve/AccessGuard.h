#pragma once
// Who may use the served dialog: whoever holds the URL that zelhost printed, from the dialog's own page.
// Every request must carry the URL's token and name the server by its loopback address (a page of another
// site whose name was pointed at 127.0.0.1 names its own); a request that changes something must be a
// POST of JSON from the same origin. A header that these checks read must be sent once at most: two
// could be read differently by two readers.
#include "HttpRequest.h"

#include <string>
#include <string_view>

namespace zelhost::serve {

// 256 bits from the operating system's random source, as 64 hexadecimal digits. Throws
// std::runtime_error when the source fails.
std::string RandomToken();

// Whether the two texts are the same, in a time that depends on their lengths only, not on where they
// first differ.
bool SameSecret(std::string_view given, std::string_view expected);

class AccessGuard {
public:
    // A guard for the server on 127.0.0.1:port, with a fresh token.
    explicit AccessGuard(int port);

    const std::string& Token() const { return token_; }
    // http://127.0.0.1:PORT/?token=TOKEN
    std::string Url() const;
    // Why the request is refused, or empty when it may pass; its body is not needed.
    std::string Refusal(const HttpRequest& request) const;

private:
    std::string origin_; // http://127.0.0.1:PORT
    std::string host_;   // 127.0.0.1:PORT
    std::string token_;
};

} // namespace zelhost::serve
