#pragma once

#include "engine/scene/SceneSingleton.h"

#include <QString>

BOOST_DEFINE_ENUM_CLASS(ToastKind, Success, Warning, Error)

/// The toast: one strip with a message and a draining bar. A new toast replaces the one that is showing.
class LocalNotificationManager : public SceneSingleton<LocalNotificationManager> {
public:
    struct View {
        bool item = false;
        float fill = 0;
        QString message;
        ToastKind kind = ToastKind::Success;
    } view;

    LocalNotificationManager();

    void Success(const QString& msg);
    void Warning(const QString& msg);
    void Error(const QString& msg);

private:
    void Initialize(const QString& msg, ToastKind kind);
    Task<> Fill();

    TaskScope _drain;
};

BOOST_DESCRIBE_STRUCT(LocalNotificationManager::View, (), (item, fill, message, kind))
BOOST_DESCRIBE_STRUCT(LocalNotificationManager, (), ())
