// The floor of zelhost serve: its HTTP server answering every whole request with the bytes of one file
// and doing nothing else (no access checks, no dialog). It prints its URL as zelhost serve does and serves
// until SIGTERM or SIGINT.
#include "TestFiles.h"
#include "serve/HttpServer.h"

#include <csignal>
#include <iostream>
#include <pthread.h>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: bench_floor_serve BODY-FILE\n";
        return 2;
    }
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    using namespace zelhost::serve;
    const std::string body = zeltest::ReadFile(argv[1]);
    HttpServer server(0, {}, {},
                      {[](const HttpRequest&) { return std::optional<HttpResponse>(); },
                       [&body](HttpServer::Ticket, HttpRequest&) {
                           return std::optional<HttpResponse>(
                               HttpResponse{200, "application/json; charset=utf-8", body, {}, {}});
                       }});
    std::cout << "http://127.0.0.1:" << server.Port() << "/?token=floor" << std::endl;
    std::thread stopper([&server, &stops] {
        int received = 0;
        sigwait(&stops, &received);
        server.Stop();
    });
    const bool served = server.Run();
    stopper.join();
    return served ? 0 : 1;
}
