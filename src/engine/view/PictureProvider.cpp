/*
 * Turns an image id into a finished picture: the id is decoded and split, the picture rendered,
 * then cropped or rounded if asked, and tinted last. A null rendering is returned at once, before
 * any painting.
 */
#include "engine/view/PictureProvider.h"

#include "engine/assets/Pictures.h"

#include <QPainter>
#include <QUrl>

namespace {

QImage Cropped(const QImage& image, QSize size, double radius)
{
    QImage cropped(size, QImage::Format_ARGB32_Premultiplied);
    cropped.fill(Qt::transparent);
    QPainter painter(&cropped);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(image);
    // Centres the picture: 200 pixels in a width of 100 start at -50, which cuts 50 from each
    // side.
    painter.setBrushOrigin((size.width() - image.width()) / 2, (size.height() - image.height()) / 2);
    painter.drawRoundedRect(cropped.rect(), radius, radius);
    return cropped;
}

void Tint(QImage& image, const QColor& color)
{
    QPainter painter(&image);
    // Keeps the picture's own alpha and replaces its colours, so clear areas stay clear.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
}

} // namespace

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QString path = QUrl::fromPercentEncoding(id.toUtf8());
    const bool covers = path.section('/', 0, 0) == "cover";
    const double radius = path.section('/', 1, 1).toDouble();
    const QColor tint(path.section('/', 2, 2));

    const auto mode = covers ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    // The key is all that follows the third slash, so it may hold slashes itself.
    QImage image = Pictures::Render(path.section('/', 3), requestedSize, mode);
    if (image.isNull())
        return image;

    if (covers || radius > 0)
        image = Cropped(image, covers ? requestedSize : image.size(), radius);
    if (tint.isValid())
        Tint(image, tint);
    *size = image.size();
    return image;
}
