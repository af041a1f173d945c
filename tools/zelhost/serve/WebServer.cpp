#include "WebServer.h"

#include "WebAssets.h"

#include <algorithm>

namespace zelhost::serve {

namespace {

constexpr const char* kChanges[] = {"act", "ok", "cancel", "reset", "tab", "acknowledge"};

// The page may run its own script and style sheet only, be framed by nobody and leak no token in a
// Referer; nothing is kept in a cache.
HttpHeaders SafetyHeaders() {
    return {{"Cache-Control", "no-store"},
            {"Content-Security-Policy", "default-src 'none'; script-src 'self'; style-src 'self'; "
                                        "img-src 'self' data:; connect-src 'self'; base-uri 'none'; "
                                        "form-action 'none'; frame-ancestors 'none'"},
            {"X-Frame-Options", "DENY"},
            {"X-Content-Type-Options", "nosniff"},
            {"Referrer-Policy", "no-referrer"},
            {"Cross-Origin-Resource-Policy", "same-origin"}};
}

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

const WebAsset* FindAsset(std::string_view path) {
    for (const WebAsset& asset : WebAssets())
        if (asset.path == path) return &asset;
    return nullptr;
}

// The change that a path of the API names ("act" for /api/act), or empty.
std::string ChangeOf(std::string_view path) {
    constexpr std::string_view prefix = "/api/";
    if (path.substr(0, prefix.size()) != prefix) return {};
    const std::string_view name = path.substr(prefix.size());
    const bool known = std::any_of(std::begin(kChanges), std::end(kChanges),
                                   [name](const char* change) { return name == change; });
    return known ? std::string(name) : std::string();
}

// What a refusal is logged as: the method and the path when it is one that is served, so that the kinds
// of refusal stay few whatever paths are asked for.
std::string Described(const HttpRequest& request) {
    const bool served =
        FindAsset(request.path) || request.path == "/api/state" || !ChangeOf(request.path).empty();
    return request.method + " " + (served ? request.path : std::string("a path not served"));
}

HttpResponse JsonResponse(int status, std::string body) {
    return {status, "application/json; charset=utf-8", std::move(body), {}, {}};
}

} // namespace

WebServer::WebServer(DialogQueue& queue, int port)
    : server_(port, {}, SafetyHeaders(),
              {[this](const HttpRequest& request) { return Checked(request); },
               [this](HttpServer::Ticket ticket, HttpRequest& request) { return Handle(ticket, request); }}),
      guard_(server_.Port()), queue_(queue),
      relay_(queue, [this](DialogRelay::Ticket ticket, DialogReply reply) {
          server_.Answer(ticket, JsonResponse(reply.status, std::move(reply.body)));
      }) {}

bool WebServer::Listen() {
    return server_.Run();
}

void WebServer::Stop() {
    server_.Stop();
}

std::optional<HttpResponse> WebServer::Checked(const HttpRequest& request) const {
    const std::string why = guard_.Refusal(request);
    if (why.empty()) return std::nullopt;
    return HttpResponse::Refusal(403, Described(request), why);
}

HttpResponse WebServer::Asset(const HttpRequest& request) const {
    const WebAsset* asset = FindAsset(request.path);
    if (!asset || request.method != "GET") return {404, {}, {}, {}, {}};
    // The page names its assets with the token, which it is served only to those who have.
    std::string content(asset->content);
    ReplaceAll(content, "@TOKEN@", guard_.Token());
    return {200, std::string(asset->contentType), std::move(content), {}, {}};
}

std::optional<HttpResponse> WebServer::Handle(HttpServer::Ticket ticket, const HttpRequest& request) {
    std::string operation = ChangeOf(request.path);
    if (!operation.empty() && request.method != "POST") {
        HttpResponse refused = HttpResponse::Refusal(405, Described(request), "a change is a POST");
        refused.headers.emplace_back("Allow", "POST");
        return refused;
    }
    if (request.path == "/api/state" && request.method == "GET") {
        // A read needs no turn of the dialog's thread once the dialog has published its state.
        if (const std::shared_ptr<const std::string> state = queue_.Published())
            return JsonResponse(200, *state);
        operation = "state";
    }
    if (operation.empty()) return Asset(request);
    nlohmann::json body = nlohmann::json::object();
    if (!request.body.empty()) {
        body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_object())
            return HttpResponse::Refusal(400, Described(request), "the body is not a JSON object");
    }
    relay_.Post(ticket, {std::move(operation), std::move(body)});
    return std::nullopt;
}

} // namespace zelhost::serve
