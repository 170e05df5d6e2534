#pragma once

#include "engine/scene/SceneSingleton.h"
#include "events/rewards/RewardItem.h"

/// The row of one message. A `Reward` message has a claim button, and any other a read button.
struct ServerMessagesItem {
    QString messageId;
    ServerMessagesType type = ServerMessagesType::System;
    QString title;
    QString body;
    QString date;
    RewardItem reward;
    bool isRead = false;
    bool isClaimed = false;
};

/// The inbox: the messages that came with the account.
class ServerMessagesManager : public SceneSingleton<ServerMessagesManager> {
public:
    struct View {
        bool panel = false;
        /// A message is unread.
        bool alert = false;
        std::vector<ServerMessagesItem> list;
    } view;

    ServerMessagesManager();

    void Active(bool isActive);
    Task<> Read(QString messageId);
    Task<> Claim(QString messageId);

private:
    void Initialize();
    void MarkRead(const QString& messageId, bool isClaimed);
    void CheckAlert();
};

BOOST_DESCRIBE_STRUCT(ServerMessagesItem, (), (messageId, type, title, body, date, reward, isRead, isClaimed))
BOOST_DESCRIBE_STRUCT(ServerMessagesManager::View, (), (panel, alert, list))
BOOST_DESCRIBE_STRUCT(ServerMessagesManager, (), (Active, Read, Claim))
