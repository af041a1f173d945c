/*
 * Creates the access token and judges requests against it. A guard fixes the expected origin, host
 * and token when it is made and does not change them afterwards. Refusal reads the request's
 * headers and query parameters and returns the first reason that applies, so the order of its
 * checks decides which one is reported.
 */
#include "AccessGuard.h"

#include <sys/random.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace zelhost::serve {

std::string RandomToken() {
    unsigned char bytes[32];
    // getrandom may deliver fewer bytes than asked, so each round goes on where the last one
    // ended.
    for (std::size_t filled = 0; filled < sizeof bytes;) {
        const ssize_t got = getrandom(bytes + filled, sizeof bytes - filled, 0);
        // A signal came before any byte did; the call is simply repeated.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw std::runtime_error(std::string("no random token: ") + std::strerror(errno));
        filled += static_cast<std::size_t>(got);
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string token;
    // High half first: the byte 0xA7 becomes "a7".
    for (unsigned char byte : bytes) {
        token += digits[byte >> 4];
        token += digits[byte & 15];
    }
    return token;
}

namespace {

// Whether a Content-Type names JSON, with or without parameters ("application/json; charset=utf-8").
bool IsJson(std::string_view type) {
    // Without a ";" find gives npos, and substr keeps the whole text.
    type = type.substr(0, type.find(';'));
    while (!type.empty() && (type.back() == ' ' || type.back() == '\t'))
        type.remove_suffix(1);
    constexpr std::string_view json = "application/json";
    // Only the given text is lowered, as the constant already is; the lengths must match too.
    return std::equal(type.begin(), type.end(), json.begin(), json.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

} // namespace

bool SameSecret(std::string_view given, std::string_view expected) {
    if (given.size() != expected.size()) return false;
    // Collects the differing bits of all bytes without leaving early; it stays 0 only when every
    // pair is equal.
    unsigned char difference = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    return difference == 0;
}

// Takes the port that clients connect to, since the Host header must repeat it.
AccessGuard::AccessGuard(int port)
    : origin_("http://127.0.0.1:" + std::to_string(port)), host_("127.0.0.1:" + std::to_string(port)),
      token_(RandomToken()) {}

std::string AccessGuard::Url() const {
    return origin_ + "/?token=" + token_;
}

std::string AccessGuard::Refusal(const HttpRequest& request) const {
    // Comes before the headers are read, because Header returns only the first of several values.
    for (const char* name : {"host", "origin", "sec-fetch-site", "content-type"})
        if (request.HeaderCount(name) > 1) return std::string("more than one ") + name + " header";
    // The match is exact, so "localhost" with the right port is refused.
    const std::string* host = request.Header("host");
    if (!host || *host != host_) return "the Host header is not " + host_;
    const std::vector<std::string> tokens = request.Params("token");
    if (tokens.empty()) return "no token";
    // A repeated token parameter is refused even if both values are right.
    if (tokens.size() != 1 || !SameSecret(tokens.front(), token_)) return "wrong token";
    // Also decides below that a Sec-Fetch-Site of "none", as for an address opened directly,
    // passes for GET only.
    const bool post = request.method == "POST";
    if (!post && request.method != "GET") return request.method + " is not served";
    // Browsers say where a request comes from; other clients say nothing and need the token all the same.
    if (const std::string* site = request.Header("sec-fetch-site"))
        if (*site != "same-origin" && !(*site == "none" && !post)) return "a request from another site";
    if (const std::string* origin = request.Header("origin")) {
        if (origin->empty()) return "an empty Origin header";
        if (*origin != origin_) return "a request from another origin";
    }
    const std::string* type = request.Header("content-type");
    // An HTML form cannot send this type.
    if (post && !(type && IsJson(*type))) return "a change must be sent as application/json";
    return {};
}

} // namespace zelhost::serve
