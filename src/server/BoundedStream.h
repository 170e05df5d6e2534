#pragma once

#include <httplib.h>

#include <array>
#include <chrono>

/// A connection's socket, read through a buffer. Each request on it has a budget of bytes and a moment by which it must
/// have arrived whole; past either, reading fails as on a broken connection, so that no client can make the server
/// hold its bytes or a thread without end, whatever the framing of its body.
class BoundedStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    explicit BoundedStream(socket_t socket) : _socket(socket) {}

    /// Whether the next request begins within that time. Bytes that came early, behind the last request, count.
    bool AwaitRequest(Clock::duration idle);

    /// Opens the next request's budget.
    void Begin(std::size_t bytes, Clock::duration time);

    /// The request line and the headers of the request begun last, as they came, each line ending in CRLF. Only the
    /// first `MaxHeadBytes` are kept.
    const std::string& Head() const { return _head; }

    /// Whether a read has failed for want of bytes or time: the connection is then of no more use.
    bool IsSpent() const { return _isSpent; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* target, size_t size) override;
    ssize_t write(const char* source, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return _socket; }

private:
    static constexpr std::size_t BufferBytes = 4096;
    static constexpr std::size_t MaxHeadBytes = 64 << 10;

    bool IsBuffered() const { return _start < _end; }
    bool WaitFor(short events, Clock::time_point until) const;
    void KeepHead(const char* bytes, std::size_t count);

    socket_t _socket;
    std::array<char, BufferBytes> _buffer{};
    std::size_t _start = 0;
    std::size_t _end = 0;
    std::size_t _bytesLeft = 0;
    Clock::time_point _deadline;
    bool _isSpent = false;
    std::string _head;
    bool _isHeadWhole = false;
};
