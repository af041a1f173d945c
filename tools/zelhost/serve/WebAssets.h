#pragma once
// The page, its style sheet and its script, built into zelhost so that the served dialog needs nothing
// from outside (tools/zelhost/web/).
#include <string_view>
#include <vector>

namespace zelhost::serve {

struct WebAsset {
    std::string_view path; // as requested: "/", "/serve.js", …
    std::string_view contentType;
    std::string_view content;
};

const std::vector<WebAsset>& WebAssets();

} // namespace zelhost::serve
