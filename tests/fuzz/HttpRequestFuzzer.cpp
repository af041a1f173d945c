// Reads arbitrary bytes as zelhost serve reads a connection's request, the access guard of a server on port
// 8421 judging it once its headers are in, and a check that lets it go on or stops it there. Whatever the
// bytes:
// - a request is read the same whether its bytes come at once or in pieces, cut anywhere (a request that is
//   wrong in two ways may be refused for either, as the parser sees one or the other first);
// - a whole request passed the check, its body within the limit, its headers too;
// - a request that the check refuses is stopped at its headers.
//
// Input: byte 0, bits 0-2 the number of cuts (0-7) and bit 3 whether the check refuses; bytes 1-7, where
// each cut falls, as a fraction of the rest; the rest the bytes of the connection.
#include "serve/AccessGuard.h"
#include "serve/RequestReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zelhost::serve::AccessGuard;
using zelhost::serve::HttpRequest;
using zelhost::serve::RequestLimits;
using zelhost::serve::RequestReader;

constexpr std::size_t kHeader = 8;
constexpr RequestLimits kLimits{1024, 4096};

const AccessGuard& Guard() {
    static const AccessGuard guard(8421);
    return guard;
}

struct Read {
    RequestReader::Outcome outcome;
    HttpRequest request;
    bool checked;
};

Read ReadInPieces(std::string_view bytes, const std::vector<std::size_t>& cuts, bool refusing) {
    bool checked = false;
    RequestReader reader(kLimits, [&checked, refusing](const HttpRequest& request) {
        checked = true;
        // Whatever the headers are, the guard judges them without failing.
        Guard().Refusal(request);
        return !refusing;
    });
    RequestReader::Outcome outcome = RequestReader::Outcome::More;
    std::size_t from = 0;
    for (std::size_t cut : cuts) {
        outcome = reader.Feed(bytes.substr(from, cut - from));
        from = cut;
    }
    outcome = reader.Feed(bytes.substr(from));
    return {outcome, reader.Request(), checked};
}

void Fail(const char* what) {
    std::cerr << "fuzz_http_requests: " << what << "\n";
    std::abort();
}

// The outcome, with the refusals of what was read as one.
RequestReader::Outcome Kind(RequestReader::Outcome outcome) {
    using Outcome = RequestReader::Outcome;
    return outcome == Outcome::HeadTooLarge || outcome == Outcome::BodyTooLarge ? Outcome::Malformed
                                                                                : outcome;
}

bool Same(const HttpRequest& a, const HttpRequest& b) {
    return a.method == b.method && a.path == b.path && a.query == b.query && a.headers == b.headers &&
           a.body == b.body;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeader) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + kHeader, size - kHeader);
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i < (data[0] & 7u); ++i)
        cuts.push_back(bytes.size() * data[1 + i] / 256);
    std::sort(cuts.begin(), cuts.end());
    const bool refusing = (data[0] & 8u) != 0;

    const Read whole = ReadInPieces(bytes, {}, refusing);
    const Read pieces = ReadInPieces(bytes, cuts, refusing);
    if (Kind(whole.outcome) != Kind(pieces.outcome)) Fail("the pieces were read to another outcome");
    if (whole.outcome == RequestReader::Outcome::Complete) {
        if (!Same(whole.request, pieces.request)) Fail("the pieces were read as another request");
        if (!whole.checked || refusing) Fail("a request was read whole without passing the check");
        if (whole.request.body.size() > kLimits.body) Fail("a body over the limit was read");
        std::size_t head = 0;
        for (const auto& [name, value] : whole.request.headers)
            head += name.size() + value.size();
        if (head > kLimits.head) Fail("headers over the limit were read");
    }
    if ((whole.checked && refusing) != (whole.outcome == RequestReader::Outcome::Stopped))
        Fail("a refusal at the headers did not stop the request");
    return 0;
}
