#pragma once

#include "engine/time/DateTime.h"

#include <boost/describe/class.hpp>

#include <vector>

struct NotificationChannel {
    QString id;
    QString name;
    QString description;
    int importance = 0;
};

struct Notification {
    QString channel;
    QString title;
    QString text;
    QString smallIcon;
    QString largeIcon;
    DateTime fireTime;
};

BOOST_DESCRIBE_STRUCT(NotificationChannel, (), (id, name, description, importance))
BOOST_DESCRIBE_STRUCT(Notification, (), (channel, title, text, smallIcon, largeIcon, fireTime))

/// Notifications that the system shows at a later time. The desktop keeps them in notifications.json of the data
/// folder.
namespace Notifications {

bool HasPermission(const QString& permission);
void RequestPermission(const QString& permission);
void RegisterChannel(const NotificationChannel& channel);

void Schedule(const Notification& notification);
void CancelAll();
std::vector<Notification> Scheduled();

} // namespace Notifications
