/*
 * Feed runs the bytes through http_parser, whose callbacks find their reader in parser->data and
 * fill request_. A text may reach them in pieces, so they append, and OnHeadersComplete splits and
 * trims what has been gathered before it asks the check. A callback that refuses sets outcome_
 * before it stops the parser, which lets Feed tell a refusal from a parse error. Next resets all
 * of it for another request.
 */
#include "RequestReader.h"

#include <algorithm>
#include <cctype>

namespace zelhost::serve {

namespace {

RequestReader& Reader(http_parser* parser) {
    return *static_cast<RequestReader*>(parser->data);
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

RequestReader::RequestReader(RequestLimits limits, HeadCheck check)
    : limits_(limits), check_(std::move(check)) {
    Next();
}

void RequestReader::Next() {
    http_parser_init(&parser_, HTTP_REQUEST);
    // The address of this very object, which is one reason why a reader cannot be copied.
    parser_.data = this;
    request_ = {};
    target_.clear();
    headBytes_ = 0;
    used_ = 0;
    inValue_ = false;
    keepAlive_ = false;
    started_ = false;
    outcome_ = Outcome::More;
}

RequestReader::Outcome RequestReader::Feed(std::string_view bytes) {
    // No bytes would tell the parser that the connection ended.
    used_ = 0;
    if (outcome_ != Outcome::More || bytes.empty()) return outcome_;
    started_ = true;
    used_ = http_parser_execute(&parser_, &Settings(), bytes.data(), bytes.size());
    // Complete pauses the parser and a refusal stops it, and both leave an error code too; only an
    // error without an outcome is Malformed.
    if (outcome_ == Outcome::More && HTTP_PARSER_ERRNO(&parser_) != HPE_OK) outcome_ = Outcome::Malformed;
    return outcome_;
}

bool RequestReader::Head(std::size_t length) {
    // Counts the target, names and values, not the separators: "Host: x" adds 5.
    headBytes_ += length;
    if (headBytes_ <= limits_.head) return true;
    outcome_ = Outcome::HeadTooLarge;
    return false;
}

int RequestReader::Fail(Outcome outcome) {
    outcome_ = outcome;
    // Not 1, which http_parser takes from on_headers_complete as a request without a body instead
    // of an error.
    return -1;
}

int RequestReader::OnUrl(http_parser* parser, const char* at, std::size_t length) {
    RequestReader& reader = Reader(parser);
    if (!reader.Head(length)) return -1;
    reader.target_.append(at, length);
    return 0;
}

int RequestReader::OnHeaderField(http_parser* parser, const char* at, std::size_t length) {
    RequestReader& reader = Reader(parser);
    if (!reader.Head(length)) return -1;
    auto& headers = reader.request_.headers;
    // A name after a value starts a new header; a name after a name continues it, so "Ho" and "st"
    // give one "host".
    if (headers.empty() || reader.inValue_) headers.emplace_back();
    reader.inValue_ = false;
    std::string& name = headers.back().first;
    std::transform(at, at + length, std::back_inserter(name),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return 0;
}

int RequestReader::OnHeaderValue(http_parser* parser, const char* at, std::size_t length) {
    RequestReader& reader = Reader(parser);
    if (!reader.Head(length)) return -1;
    reader.inValue_ = true;
    reader.request_.headers.back().second.append(at, length);
    return 0;
}

int RequestReader::OnHeadersComplete(http_parser* parser) {
    RequestReader& reader = Reader(parser);
    // The parser takes a request line without a version for one of HTTP/0.9, which has no headers.
    if (parser->http_major != 1) return reader.Fail(Outcome::Malformed);
    HttpRequest& request = reader.request_;
    for (auto& header : request.headers)
        header.second = std::string(Trimmed(header.second));
    request.method = http_method_str(static_cast<http_method>(parser->method));
    // "/a?b=1" gives the path "/a" and the query "b=1"; without a question mark the whole target
    // is the path.
    const std::size_t question = reader.target_.find('?');
    request.path = reader.target_.substr(0, question);
    if (question != std::string::npos) request.query = reader.target_.substr(question + 1);
    // Refuses an announced length before any of the body is held. A chunked body announces none
    // and is counted in OnBody.
    if ((parser->flags & F_CONTENTLENGTH) && parser->content_length > reader.limits_.body)
        return reader.Fail(Outcome::BodyTooLarge);
    if (!reader.check_(request)) return reader.Fail(Outcome::Stopped);
    return 0;
}

int RequestReader::OnBody(http_parser* parser, const char* at, std::size_t length) {
    RequestReader& reader = Reader(parser);
    std::string& body = reader.request_.body;
    // The body never exceeds its limit, so the subtraction cannot wrap. With 65000 of 65536 bytes
    // held, 536 more fit and 537 do not.
    if (length > reader.limits_.body - body.size()) return reader.Fail(Outcome::BodyTooLarge);
    body.append(at, length);
    return 0;
}

int RequestReader::OnMessageComplete(http_parser* parser) {
    RequestReader& reader = Reader(parser);
    reader.outcome_ = Outcome::Complete;
    reader.keepAlive_ = http_should_keep_alive(parser) != 0;
    // Whatever follows is the next request, read after this one is answered.
    http_parser_pause(parser, 1);
    return 0;
}

const http_parser_settings& RequestReader::Settings() {
    static const http_parser_settings settings = [] {
        http_parser_settings made{};
        made.on_url = &OnUrl;
        made.on_header_field = &OnHeaderField;
        made.on_header_value = &OnHeaderValue;
        made.on_headers_complete = &OnHeadersComplete;
        made.on_body = &OnBody;
        made.on_message_complete = &OnMessageComplete;
        return made;
    }();
    return settings;
}

} // namespace zelhost::serve
