#pragma once

#include <QUrl>

#include <atomic>
#include <thread>

/// Many connections from one loopback address, each of which sends the headers of a large body and then a byte of it a
/// second, as a client who would fill the proxy does. They open and dribble on a thread of their own, from when the
/// flood is made until it is destroyed.
class SlowBodies {
public:
    static constexpr int BodyBytes = 1'000'000;

    SlowBodies(const QUrl& address, int connections);
    ~SlowBodies();
    SlowBodies(const SlowBodies&) = delete;
    SlowBodies& operator=(const SlowBodies&) = delete;

    /// How many of them have been opened so far, and how many the other side still holds open.
    int Opened() const { return _opened; }
    int Held() const { return _held; }

    /// Raises the open-file limit of this process, which the proxy and the server inherit, so that it can hold a
    /// flood; false when the system allows fewer.
    static bool RaiseOpenFiles(int flood);

private:
    void Run(QUrl address, int connections);

    std::atomic<bool> _isDone = false;
    std::atomic<int> _opened = 0;
    std::atomic<int> _held = 0;
    std::jthread _thread;
};
