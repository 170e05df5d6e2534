#pragma once

#include "server/BoundedStream.h"

#include <set>

/// An HTTP server whose connections cannot keep a thread or memory for long: each waits for its next request no longer
/// than the keep-alive time-out, and each request must arrive whole within a budget of bytes and time, whether its body
/// has a length or comes in chunks.
class BoundedHttpServer final : public httplib::Server {
public:
    struct Limits {
        /// The request line, the headers and the body together.
        std::size_t requestBytes;
        BoundedStream::Clock::duration requestTime;
    };

    explicit BoundedHttpServer(Limits limits) : _limits(limits) {}

    /// Lets that many new connections wait to be accepted, once the port is bound. httplib lets five wait, so that in a
    /// burst of them the others have to try again a second later.
    void QueueConnections(int count);

    /// httplib leaves out a header whose value is empty or blank, which then reads as no header at all. Those of this
    /// name stay, empty, so that a handler can tell the one from the other.
    void KeepEmptyHeader(const std::string& name);

private:
    bool process_and_close_socket(socket_t socket) override;
    void AddEmptyHeaders(const std::string& head, httplib::Request& request) const;

    Limits _limits;
    std::set<std::string> _keptEmpty;
};
