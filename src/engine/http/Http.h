#pragma once

#include "engine/tasks/Task.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <stop_token>

using HttpHeaders = QHash<QByteArray, QByteArray>;

struct HttpRequest {
    QString url;
    /// A request with a body is a POST, one without a GET.
    QByteArray body;
    HttpHeaders headers;
    /// For the whole exchange, on the frame clock.
    int timeoutSeconds = 15;
};

struct HttpReply {
    /// Empty on success; otherwise what went wrong: the connection, the time-out or an error status.
    QString error;
    QByteArray body;
    /// By lower-case name.
    HttpHeaders headers;
};

namespace Http {

/// Speaks http and https only. A stopped token aborts the exchange and raises OperationCanceled.
Task<HttpReply> Send(HttpRequest request, std::stop_token token = {});

/// An unknown state counts as reachable.
bool IsNetworkReachable();

/// Whether an exchange is on the wire. Tests hold the frame clock meanwhile.
bool IsBusy();

} // namespace Http
