#pragma once

#include "engine/scene/SceneSingleton.h"

#include <QHash>

/// The pictures that the configuration gives by address. Each is fetched once, and only while the user allows
/// downloads. Views show one with WebPicture.qml.
class PictureDownloads : public SceneSingleton<PictureDownloads> {
public:
    struct View {
        /// Grows with every picture that arrives, which tells the views to look again.
        int arrived = 0;
    } view;

    /// Starts the download unless the picture is here or on its way. One that failed is tried again.
    void Request(const QString& address);
    /// The picture's key; empty until it has arrived.
    QString KeyOf(const QString& address) const { return _keys.value(address); }

private:
    Task<> Download(QString address);

    QHash<QString, QString> _keys;
};
BOOST_DESCRIBE_STRUCT(PictureDownloads::View, (), (arrived))
BOOST_DESCRIBE_STRUCT(PictureDownloads, (), (Request, KeyOf))
