#include "support/SlowBodies.h"

#include "engine/base/Error.h"
#include "support/RawHttp.h"

#include <memory>
#include <vector>

#include <sys/resource.h>

namespace {

using namespace std::chrono_literals;

/// Beside the flood, for the process's own files, the proxy's and the server's.
constexpr rlim_t OtherFiles = 2048;
constexpr auto Pause = 1s;
constexpr auto Step = 50ms;

} // namespace

SlowBodies::SlowBodies(const QUrl& address, int connections)
    : _thread([this, address, connections] { Run(address, connections); })
{
}

SlowBodies::~SlowBodies()
{
    _isDone = true;
}

bool SlowBodies::RaiseOpenFiles(int flood)
{
    const rlim_t wanted = static_cast<rlim_t>(flood) + OtherFiles;
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur >= wanted)
        return true;
    if (limit.rlim_max < wanted)
        return false;
    limit.rlim_cur = wanted;
    return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

void SlowBodies::Run(QUrl address, int connections)
{
    const QByteArray head =
        "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + QByteArray::number(BodyBytes) + "\r\n\r\n";
    std::vector<std::unique_ptr<RawHttp::Connection>> flood;
    for (int index = 0; index < connections && !_isDone; ++index) {
        try {
            flood.push_back(std::make_unique<RawHttp::Connection>(address));
            flood.back()->Send(head);
            ++_opened;
        } catch (const Error&) {
            // Refused at once, which is as good as closed.
        }
    }
    while (!_isDone) {
        int held = 0;
        for (const auto& connection : flood)
            held += !connection->IsClosed() && connection->Send("x");
        _held = held;
        for (auto waited = 0ms; waited < Pause && !_isDone; waited += Step)
            std::this_thread::sleep_for(Step);
    }
}
