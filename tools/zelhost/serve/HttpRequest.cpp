/*
 * Looks up headers and query parameters in a request that is already split into its parts.
 */
#include "HttpRequest.h"

namespace zelhost::serve {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A query's name or value as a form encodes it: "+" for a space, "%XX" for a byte.
std::string Decoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A.
            decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            // A "%" without two hexadecimal digits after it stays as it is.
            decoded += text[i];
        }
    }
    return decoded;
}

} // namespace

std::size_t HttpRequest::HeaderCount(std::string_view name) const {
    std::size_t count = 0;
    for (const auto& header : headers)
        count += header.first == name;
    return count;
}

const std::string* HttpRequest::Header(std::string_view name) const {
    // The comparison is exact, so name must be in lower case like the stored names.
    for (const auto& header : headers)
        if (header.first == name) return &header.second;
    return nullptr;
}

std::vector<std::string> HttpRequest::Params(std::string_view name) const {
    std::vector<std::string> values;
    std::string_view rest = query;
    while (!rest.empty()) {
        const std::size_t end = rest.find('&');
        const std::string_view pair = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::size_t equals = pair.find('=');
        // Names are decoded before they are compared, so "to%6ben=x" counts as a token too.
        if (Decoded(pair.substr(0, equals)) != name) continue;
        // Only the first "=" splits: "a=b=c" gives "b=c", and a bare "a" gives an empty value.
        values.push_back(equals == std::string_view::npos ? std::string() : Decoded(pair.substr(equals + 1)));
    }
    return values;
}

} // namespace zelhost::serve
