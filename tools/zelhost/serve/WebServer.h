#pragma once
// The HTTP side of zelhost serve: 127.0.0.1 only, every request checked by the access guard before its
// body is read, the page and its assets served from memory, and the dialog's requests relayed to the
// dialog's thread.
#include "AccessGuard.h"
#include "DialogQueue.h"
#include "DialogRelay.h"
#include "HttpServer.h"

#include <optional>
#include <string>

namespace zelhost::serve {

class WebServer {
public:
    // Binds 127.0.0.1:port, or a free port for 0. Throws std::runtime_error when it cannot.
    WebServer(DialogQueue& queue, int port);
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    int Port() const { return server_.Port(); }
    std::string Url() const { return guard_.Url(); }
    // Serves until Stop (any thread); false when serving failed.
    bool Listen();
    void Stop();

private:
    std::optional<HttpResponse> Checked(const HttpRequest& request) const;
    std::optional<HttpResponse> Handle(HttpServer::Ticket ticket, const HttpRequest& request);
    HttpResponse Asset(const HttpRequest& request) const;

    HttpServer server_;
    AccessGuard guard_;
    DialogQueue& queue_;
    DialogRelay relay_;
};

} // namespace zelhost::serve
