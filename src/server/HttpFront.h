#pragma once

#include "server/Server.h"

#include <QString>

#include <memory>
#include <semaphore>

class BoundedHttpServer;

namespace httplib {
struct Request;
}

/// The server's HTTP side, on the loopback interface: requests at "/", and the pictures under "/pictures/web/".
class HttpFront {
public:
    /// Port 0 takes any free port. Raises an Error when the port is taken.
    explicit HttpFront(int port);
    ~HttpFront();

    QString Address() const;

    /// Answers until the process ends.
    void Serve(Server& server);

private:
    Server::Answered Handle(Server& server, const httplib::Request& request);

    /// The store answers one request at a time, so more than a few read at once would only add to the memory.
    static constexpr std::ptrdiff_t ReadAtOnce = 4;

    std::unique_ptr<BoundedHttpServer> _http;
    int _port;
    std::counting_semaphore<ReadAtOnce> _reading{ReadAtOnce};
};
