#pragma once

#include <QQuickImageProvider>

/// Draws pictures for QML, as image://picture/<fit or cover>/<corner radius>/<tint or none>/<key>. It crops, rounds
/// and tints here because the software renderer has no effects.
class PictureProvider : public QQuickImageProvider {
public:
    PictureProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
