/*
 * Serves httplib's reads from a fixed buffer that is refilled from the socket only when empty, and
 * charges each byte handed out to the current request. AwaitRequest comes first, then Begin, then
 * the reads; without Begin the budget is zero and every read fails. Writes have a time limit of
 * their own and use none of the budget.
 */
#include "server/BoundedStream.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>

namespace {

/// As long as one write to a client that reads nothing may wait.
constexpr auto WriteTime = std::chrono::seconds(5);

void ReadAddress(const sockaddr_storage& address, std::string& ip, int& port)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    // For any other address family the text is still empty here, and port keeps its former value.
    ip = text;
}

} // namespace

bool BoundedStream::AwaitRequest(Clock::duration idle)
{
    return IsBuffered() || WaitFor(POLLIN, Clock::now() + idle);
}

void BoundedStream::Begin(std::size_t bytes, Clock::duration time)
{
    // The buffer is left alone, since it may already hold the start of this request.
    _bytesLeft = bytes;
    _deadline = Clock::now() + time;
    _head.clear();
    _isHeadWhole = false;
}

bool BoundedStream::is_readable() const
{
    return _bytesLeft > 0 && (IsBuffered() || WaitFor(POLLIN, _deadline));
}

bool BoundedStream::is_writable() const
{
    return WaitFor(POLLOUT, Clock::now() + WriteTime);
}

ssize_t BoundedStream::read(char* target, size_t size)
{
    if (!is_readable()) {
        _isSpent = true;
        return -1;
    }
    if (!IsBuffered()) {
        const ssize_t received = recv(_socket, _buffer.data(), _buffer.size(), 0);
        // Zero means that the client closed its side, and a negative value is a socket error;
        // neither marks the stream as spent.
        if (received <= 0)
            return received;
        _start = 0;
        _end = static_cast<std::size_t>(received);
    }
    // With 100 bytes asked for, 40 buffered and 25 left in the budget, 25 are handed out and 15
    // stay buffered.
    const std::size_t count = std::min({size, _end - _start, _bytesLeft});
    std::copy_n(_buffer.data() + _start, count, target);
    KeepHead(target, count);
    _start += count;
    _bytesLeft -= count;
    return static_cast<ssize_t>(count);
}

ssize_t BoundedStream::write(const char* source, size_t size)
{
    if (!is_writable())
        return -1;
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE, which
    // would end the process. Fewer bytes than asked may be sent; the caller gets the count.
    return send(_socket, source, size, MSG_NOSIGNAL);
}

void BoundedStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        ReadAddress(address, ip, port);
}

void BoundedStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        ReadAddress(address, ip, port);
}

void BoundedStream::KeepHead(const char* bytes, std::size_t count)
{
    static constexpr std::string_view EndOfHead = "\r\n\r\n";
    if (_isHeadWhole || _head.size() >= MaxHeadBytes)
        return;
    // The ending may be split between two reads, so the search goes back three bytes: with 10
    // bytes kept it starts at 7.
    const std::size_t searchFrom = _head.size() >= EndOfHead.size() ? _head.size() - EndOfHead.size() + 1 : 0;
    _head.append(bytes, std::min(count, MaxHeadBytes - _head.size()));
    if (const std::size_t end = _head.find(EndOfHead, searchFrom); end != std::string::npos) {
        // Keeps the last header's CRLF and drops the blank line and any body bytes that came with
        // it.
        _head.resize(end + 2);
        _isHeadWhole = true;
    }
}

bool BoundedStream::WaitFor(short events, Clock::time_point until) const
{
    for (;;) {
        // Rounded up, so that a remaining 0.4 ms waits 1 ms rather than counting as expired.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd watched{.fd = _socket, .events = events, .revents = 0};
        const int ready = poll(&watched, 1, static_cast<int>(left.count()));
        // A hang-up or an error counts as ready, so that the recv or send that follows reports it.
        if (ready > 0)
            return (watched.revents & (events | POLLHUP | POLLERR)) != 0;
        // Only a wait broken off by a signal is repeated, and the time left is worked out anew, so
        // signals cannot extend it.
        if (ready == 0 || errno != EINTR)
            return false;
    }
}
