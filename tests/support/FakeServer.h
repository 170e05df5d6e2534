#pragma once

#include "engine/http/Http.h"
#include "net/records/Envelopes.h"

#include <QTcpServer>

#include <deque>
#include <functional>
#include <map>

class Server;

/// A scripted server on loopback, for the replies that the real one never gives. The game talks to it for as long as
/// it lives, and then to the server that it talked to before. A request with no script is answered "done".
class FakeServer {
public:
    struct Reply {
        QByteArray body;
        int status = 200;
        QByteArray compression;
        bool isSilent = false;
        /// The line drops without a word.
        bool isDropped = false;
        /// Marked as the reply that the server kept.
        bool isReplayed = false;
    };

    static Reply Data(const QString& data);
    static Reply Refusal(const QString& error);

    FakeServer();
    ~FakeServer();

    /// The request gets these replies in turn, and the last one from then on.
    void Script(const QString& uri, std::deque<Reply> replies) { _scripts[uri] = std::move(replies); }
    void Answer(const QString& uri, const QString& data) { Script(uri, {Data(data)}); }

    /// From now on the real server handles every request, and its reply takes the place of the scripts.
    void RelayTo(Server& server) { _relay = &server; }
    /// That many of the relayed replies to the request go missing on the way back.
    void LoseReplies(const QString& uri, int count) { _repliesToLose[uri] = count; }
    /// That many of the requests of that name go missing on the way there: the line drops without a reply.
    void LoseRequests(const QString& uri, int count) { _requestsToLose[uri] = count; }
    /// That many times the line drops after the real server has handled the request, before its reply.
    void DropAfterServing(const QString& uri, int count) { _repliesToDrop[uri] = count; }

    /// Whether a reply leaves the connection open for the next request, as a real server's does.
    bool keepsAlive = false;
    /// Hears each request that the real server has handled, before its reply goes back or is lost.
    std::function<void(const RequestStruct&)> onServed;

    /// The payloads that came under a name, oldest first.
    QStringList Payloads(const QString& uri) const;

    std::vector<RequestStruct> requests;
    /// The key that came with each of them.
    QByteArrayList keys;
    HttpHeaders lastHeaders;

private:
    void Serve(QTcpSocket& socket);
    Reply NextReply(const QString& uri);
    Reply Relay(const RequestStruct& request);

    QByteArray _formerAddress;
    QTcpServer _listener;
    std::map<QString, std::deque<Reply>> _scripts;
    Server* _relay = nullptr;
    std::map<QString, int> _repliesToLose;
    std::map<QString, int> _requestsToLose;
    std::map<QString, int> _repliesToDrop;
};
