#include "WebServer.h"

#include "WebAssets.h"

#include <sys/socket.h>

#include <iostream>
#include <stdexcept>

namespace zelhost::serve {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
// The dialog's requests are small; anything bigger is not one of them.
constexpr std::size_t kMaxBody = 64 * 1024;
constexpr const char* kChanges = "act|ok|cancel|reset|tab|acknowledge";

// The page may run its own script and style sheet only, be framed by nobody and leak no token in a
// Referer; nothing is kept in a cache.
httplib::Headers SafetyHeaders() {
    return {{"Cache-Control", "no-store"},
            {"Content-Security-Policy", "default-src 'none'; script-src 'self'; style-src 'self'; "
                                        "img-src 'self' data:; connect-src 'self'; base-uri 'none'; "
                                        "form-action 'none'; frame-ancestors 'none'"},
            {"X-Frame-Options", "DENY"},
            {"X-Content-Type-Options", "nosniff"},
            {"Referrer-Policy", "no-referrer"},
            {"Cross-Origin-Resource-Policy", "same-origin"}};
}

// Without SO_REUSEPORT, which the library's default would set: a second server must not share the port.
void SocketOptions(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

WebServer::WebServer(DialogQueue& queue, int port) : queue_(queue) {
    server_.set_socket_options(SocketOptions);
    server_.set_payload_max_length(kMaxBody);
    // One request per connection: an idle connection kept open would hold a server thread, and the stop,
    // until it timed out.
    server_.set_keep_alive_max_count(1);
    server_.set_default_headers(SafetyHeaders());
    if (port == 0) {
        port_ = server_.bind_to_any_port(kLoopback);
        if (port_ < 0) throw std::runtime_error("cannot listen on a free port of 127.0.0.1");
    } else {
        if (!server_.bind_to_port(kLoopback, port))
            throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port) +
                                     " (in use?); leave --port out for a free port");
        port_ = port;
    }
    guard_ = std::make_unique<AccessGuard>(port_);
    Route();
}

bool WebServer::Listen() {
    return server_.listen_after_bind();
}

void WebServer::Stop() {
    server_.stop();
}

void WebServer::Refuse(const httplib::Request& request, httplib::Response& response, int status,
                       const std::string& why) const {
    std::cerr << "zelhost serve: refused " << request.method << " " << request.path << ": " << why << "\n";
    response.status = status;
    response.set_content("refused: " + why + "\n", "text/plain; charset=utf-8");
}

void WebServer::Forward(const std::string& operation, const httplib::Request& request,
                        httplib::Response& response) const {
    nlohmann::json body = nlohmann::json::object();
    if (!request.body.empty()) {
        body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_object()) return Refuse(request, response, 400, "the body is not a JSON object");
    }
    const DialogReply reply = queue_.Submit({operation, std::move(body)});
    response.status = reply.status;
    response.set_content(reply.body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                         "application/json; charset=utf-8");
}

void WebServer::Route() {
    server_.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        const std::string why = guard_->Refusal(request);
        if (why.empty()) return httplib::Server::HandlerResponse::Unhandled;
        Refuse(request, response, 403, why);
        return httplib::Server::HandlerResponse::Handled;
    });
    for (const WebAsset& asset : WebAssets()) {
        server_.Get(std::string(asset.path),
                    [this, &asset](const httplib::Request&, httplib::Response& response) {
                        // The page names its assets with the token, which it is served only to those who
                        // have.
                        std::string content(asset.content);
                        ReplaceAll(content, "@TOKEN@", guard_->Token());
                        response.set_content(content, std::string(asset.contentType));
                    });
    }
    server_.Get("/api/state", [this](const httplib::Request& request, httplib::Response& response) {
        Forward("state", request, response);
    });
    const std::string changes = std::string("/api/(") + kChanges + ")";
    server_.Post(changes, [this](const httplib::Request& request, httplib::Response& response) {
        Forward(request.matches[1], request, response);
    });
    server_.Get(changes, [this](const httplib::Request& request, httplib::Response& response) {
        response.set_header("Allow", "POST");
        Refuse(request, response, 405, "a change is a POST");
    });
}

} // namespace zelhost::serve
