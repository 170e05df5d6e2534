#pragma once

#include "server/HandlerTable.h"
#include "server/Quotas.h"
#include "server/store/KeptReplies.h"

#include <mutex>

struct ServerSettings {
    QString dataFolder;
    QString contentFolder;
    QString apiToken;
    QString publicAddress;
    Quotas quotas = Quotas::FromSettings();
};

/// Answers requests, one at a time and each in one transaction.
class Server {
public:
    struct Answered {
        ResponseStruct reply;
        /// The reply kept from the first time that the request came under its key: nothing was done now.
        bool isReplayed = false;
    };

    /// Raises an Error when the store cannot be opened or the content is broken.
    explicit Server(const ServerSettings& settings);

    /// Never raises: whatever goes wrong is a reply with an error. A change that comes with a key is done once: the
    /// same request under the same key again gets the first reply. The client's address is what quotas count by.
    ResponseStruct Handle(const RequestStruct& request, const std::optional<QString>& key = std::nullopt,
                          const QString& clientAddress = {})
    {
        return Answer(request, key, clientAddress).reply;
    }

    /// The same, saying whether the reply is a kept one.
    Answered Answer(const RequestStruct& request, const std::optional<QString>& key, const QString& clientAddress = {});

    /// The same for a request as it arrives: deflated JSON.
    Answered HandleBody(const QByteArray& body, const std::optional<QString>& key = std::nullopt,
                        const QString& clientAddress = {});

    /// Does an operator's or a test's work as a handler would: in a transaction, and stored afterwards.
    void Transact(const RequestStruct& request, const std::function<void(Call&)>& work);

    QStringList RequestNames() const { return _handlers.Names(); }

private:
    Answered Dispatch(const RequestStruct& request, const std::optional<QString>& key, const QString& clientAddress);
    ResponseStruct Run(Call& call, const HandlerTable::Entry& entry);

    QString _apiToken;
    Quotas _quotas;
    Store _store;
    Content _content;
    HandlerTable _handlers;
    KeptReplies _keptReplies;
    std::mutex _mutex;
};
