/*
 * Makes the secret token of a local server and decides whether each request may pass. The
 * constructor fixes the expected origin, host and token for the guard's lifetime, Url hands the
 * token out, and Refusal compares requests with all three. Its checks run in order and the first
 * that fails gives the reason.
 */
#include "AccessGuard.h"

#include <httplib.h>
#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace zelhost::serve {

std::string RandomToken() {
    unsigned char bytes[32];
    for (std::size_t filled = 0; filled < sizeof bytes;) {
        // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
        // goes on from what is already filled.
        const ssize_t got = getrandom(bytes + filled, sizeof bytes - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw std::runtime_error(std::string("no random token: ") + std::strerror(errno));
        filled += static_cast<std::size_t>(got);
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string token;
    for (unsigned char byte : bytes) {
        // High half first, always two digits: byte 0x0f becomes "0f".
        token += digits[byte >> 4];
        token += digits[byte & 15];
    }
    return token;
}

bool SameSecret(std::string_view given, std::string_view expected) {
    if (given.size() != expected.size()) return false;
    // Gathers the differing bits of all positions; returning at the first difference would let the
    // timing show how much of a guess was right.
    unsigned char difference = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    return difference == 0;
}

AccessGuard::AccessGuard(int port)
    : origin_("http://127.0.0.1:" + std::to_string(port)), host_("127.0.0.1:" + std::to_string(port)),
      token_(RandomToken()) {}

std::string AccessGuard::Url() const {
    return origin_ + "/?token=" + token_;
}

std::string AccessGuard::Refusal(const httplib::Request& request) const {
    if (request.get_header_value("Host") != host_) return "the Host header is not " + host_;
    if (!request.has_param("token")) return "no token";
    // A token given twice is refused even when one of them is right.
    if (request.get_param_value_count("token") != 1 || !SameSecret(request.get_param_value("token"), token_))
        return "wrong token";
    const bool post = request.method == "POST";
    if (!post && request.method != "GET") return request.method + " is not served";
    // Browsers say where a request comes from; other clients say nothing and need the token all the same.
    if (request.has_header("Sec-Fetch-Site")) {
        const std::string site = request.get_header_value("Sec-Fetch-Site");
        // Browsers send "none" when the person opens the address directly, as with the printed
        // URL, so it is accepted for GET only.
        if (site != "same-origin" && !(site == "none" && !post)) return "a request from another site";
    }
    if (request.has_header("Origin") && request.get_header_value("Origin") != origin_)
        return "a request from another origin";
    // A prefix test, so "application/json; charset=utf-8" passes too.
    if (post && request.get_header_value("Content-Type").rfind("application/json", 0) != 0)
        return "a change must be sent as application/json";
    return {};
}

} // namespace zelhost::serve
