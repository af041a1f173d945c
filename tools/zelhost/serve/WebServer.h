#pragma once
// The HTTP side of zelhost serve: 127.0.0.1 only, every request checked by the access guard, the page and
// its assets served from memory, and the dialog's requests handed to the dialog's thread.
#include "AccessGuard.h"
#include "DialogQueue.h"

#include <httplib.h>

#include <memory>

namespace zelhost::serve {

class WebServer {
public:
    // Binds 127.0.0.1:port, or a free port for 0. Throws std::runtime_error when it cannot.
    WebServer(DialogQueue& queue, int port);
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    int Port() const { return port_; }
    std::string Url() const { return guard_->Url(); }
    // Serves until Stop (any thread); false when serving failed.
    bool Listen();
    void Stop();

private:
    void Route();
    void Refuse(const httplib::Request& request, httplib::Response& response, int status,
                const std::string& why) const;
    void Forward(const std::string& operation, const httplib::Request& request,
                 httplib::Response& response) const;

    DialogQueue& queue_;
    httplib::Server server_;
    int port_ = 0;
    std::unique_ptr<AccessGuard> guard_; // made once the port is known
};

} // namespace zelhost::serve
