#include "server/BoundedHttpServer.h"

#include <sys/socket.h>
#include <unistd.h>

void BoundedHttpServer::QueueConnections(int count)
{
    ::listen(svr_sock_, count);
}

bool BoundedHttpServer::process_and_close_socket(socket_t socket)
{
    const auto idleTime = std::chrono::seconds(keep_alive_timeout_sec_);
    BoundedStream stream(socket);
    bool isAnswered = false;
    for (std::size_t left = keep_alive_max_count_; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
        if (!stream.AwaitRequest(idleTime))
            break;
        stream.Begin(_limits.requestBytes, _limits.requestTime);
        bool isClosed = false;
        isAnswered = process_request(stream, left == 1, isClosed, nullptr);
        // What a spent request left unread would be taken for the next one.
        if (!isAnswered || isClosed || stream.IsSpent())
            break;
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return isAnswered;
}
