#pragma once

#include <QString>

#include <memory>

class Server;

namespace httplib {
class Server;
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
    std::unique_ptr<httplib::Server> _http;
    int _port;
};
