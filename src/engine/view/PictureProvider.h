#pragma once

#include <QQuickImageProvider>

/// Draws pictures for QML, as image://picture/<fit or cover>/<corner radius>/<tint or none>/<key>. It crops, rounds
/// and tints here because the software renderer has no effects. It draws on QML's loader threads, so that a screen
/// full of pictures opens at once and its pictures follow.
class PictureProvider : public QQuickImageProvider {
public:
    PictureProvider() : QQuickImageProvider(Image, ForceAsynchronousImageLoading) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
