/*
 * Keeps permissions, channels and scheduled notifications in one JSON file. Nothing is cached:
 * queries load the file, and updates go through Change, which loads the store, edits it and writes
 * it back whole.
 */
#include "engine/services/Notifications.h"

#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "engine/platform/Platform.h"

#include <QFile>

namespace {

struct NotificationStore {
    std::vector<QString> permissions;
    OrderedMap<NotificationChannel> channels;
    std::vector<Notification> scheduled;
};

BOOST_DESCRIBE_STRUCT(NotificationStore, (), (permissions, channels, scheduled))

QString StorePath()
{
    return Platform::DataFolder() + "/notifications.json";
}

NotificationStore Load()
{
    if (!QFile::exists(StorePath()))
        return {};
    // When nothing can be read from the text, the store counts as empty, and the next Change
    // writes over the file.
    return Json::TryRead<NotificationStore>(QString::fromUtf8(Files::Read(StorePath()))).value_or(NotificationStore{});
}

void Change(const std::function<void(NotificationStore&)>& change)
{
    NotificationStore store = Load();
    change(store);
    Files::Write(StorePath(), Json::Write(store).toUtf8());
}

} // namespace

bool Notifications::HasPermission(const QString& permission)
{
    return std::ranges::count(Load().permissions, permission) > 0;
}

void Notifications::RequestPermission(const QString& permission)
{
    // A request is granted at once, without asking the user.
    Change([&](NotificationStore& store) { store.permissions.push_back(permission); });
}

void Notifications::RegisterChannel(const NotificationChannel& channel)
{
    // The first registration of an id wins. Registering it again with another name changes nothing
    // and writes nothing.
    if (!Load().channels.Contains(channel.id))
        Change([&](NotificationStore& store) { store.channels[channel.id] = channel; });
}

void Notifications::Schedule(const Notification& notification)
{
    Change([&](NotificationStore& store) { store.scheduled.push_back(notification); });
}

void Notifications::CancelAll()
{
    // With nothing scheduled, the file is neither rewritten nor created.
    if (!Scheduled().empty())
        Change([](NotificationStore& store) { store.scheduled.clear(); });
}

std::vector<Notification> Notifications::Scheduled()
{
    return Load().scheduled;
}
