#pragma once
// One HTTP request as zelhost serve reads it: the method, the path and query of its target, its headers
// (names in lower case, in the order sent, repeats kept) and its body.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelhost::serve {

struct HttpRequest {
    std::string method;
    std::string path;  // the target up to "?", as sent
    std::string query; // after "?", as sent
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // How often the header of that lower-case name was sent, and its first value (nullptr when none).
    std::size_t HeaderCount(std::string_view name) const;
    const std::string* Header(std::string_view name) const;
    // The query's parameters of that name, decoded, in the order sent.
    std::vector<std::string> Params(std::string_view name) const;
};

} // namespace zelhost::serve
