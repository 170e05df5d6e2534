/*
 * Runs each accepted connection through one BoundedStream, which carries bytes read early from one
 * request to the next. For each request the loop waits, opens a fresh budget and lets httplib
 * parse and answer; while httplib does so, a callback puts back the empty headers found in the
 * stream's own copy of the head.
 */
#include "server/BoundedHttpServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view Blanks = " \t";

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

} // namespace

// Calling listen again on a listening socket replaces its backlog, and the system cuts a count
// above its own limit.
void BoundedHttpServer::QueueConnections(int count)
{
    ::listen(svr_sock_, count);
}

void BoundedHttpServer::KeepEmptyHeader(const std::string& name)
{
    // Header names ignore case, so both this set and the lookup use lower case.
    _keptEmpty.insert(LowerCase(name));
}

void BoundedHttpServer::AddEmptyHeaders(const std::string& head, httplib::Request& request) const
{
    const std::string_view lines(head);
    // The request line comes first.
    for (std::size_t start = lines.find(LineEnd); start != std::string_view::npos;) {
        start += LineEnd.size();
        // On the last line end may be npos: substr then stops at the end of the text, and start =
        // end finishes the loop.
        const std::size_t end = lines.find(LineEnd, start);
        const std::string_view line = lines.substr(start, end - start);
        const std::size_t colon = line.find(':');
        const bool isEmpty =
            colon != std::string_view::npos && line.find_first_not_of(Blanks, colon + 1) == std::string_view::npos;
        if (isEmpty && _keptEmpty.contains(LowerCase(line.substr(0, colon))))
            request.headers.emplace(std::string(line.substr(0, colon)), "");
        start = end;
    }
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
        // On the last permitted request, left == 1 tells httplib to close afterwards. The head is
        // read inside the callback because Begin has just cleared it.
        isAnswered = process_request(stream, left == 1, isClosed,
                                     [&](httplib::Request& request) { AddEmptyHeaders(stream.Head(), request); });
        // What a spent request left unread would be taken for the next one.
        if (!isAnswered || isClosed || stream.IsSpent())
            break;
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return isAnswered;
}
