/*
 * Turns a picture key into an image from one of three sources: files of the content folder, images
 * added while the program runs, and drawing functions registered by prefix. Render asks them in
 * the order drawing, file, added image, so an added image never replaces a built-in file with the
 * same key. The file index is built on first use and only read afterwards, so it needs no lock,
 * while the other two maps have a mutex each.
 */
#include "engine/assets/Pictures.h"

#include "engine/platform/Platform.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <filesystem>
#include <mutex>

namespace {

QString Folder()
{
    return Platform::ContentFolder() + "/pictures/";
}

// A missing folder gives an empty index instead of an exception, because the iterator is given an
// error code.
QHash<QString, QString> ListFiles()
{
    QHash<QString, QString> files;
    const qsizetype folderLength = Folder().size();
    std::error_code missingFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder().toStdString(), missingFolder)) {
        // Cutting off the folder, whose final slash counts too, leaves "icons/Gem.svg", and
        // cutting at the last dot leaves the key "icons/Gem".
        const QString name = QString::fromStdString(entry.path().native()).mid(folderLength);
        const QString key = name.left(name.lastIndexOf('.'));
        // A picture that the build has converted is there in both forms, and the server needs the PNG.
        if (name.endsWith(u".png") || (name.endsWith(u".svg") && !files.contains(key)))
            files.insert(key, name);
    }
    return files;
}

const QHash<QString, QString>& BuiltIn()
{
    // Built once, even when several threads come first together; files that appear later are not
    // seen.
    static const QHash<QString, QString> files = ListFiles();
    return files;
}

// QML may ask for pictures from its loader thread.
std::mutex downloadsMutex;
QHash<QString, QImage> downloads;

QImage Downloaded(const QString& key)
{
    const std::lock_guard lock(downloadsMutex);
    return downloads.value(key);
}

std::mutex drawingsMutex;
QHash<QString, Pictures::Drawing> drawings;

Pictures::Drawing DrawingOf(const QString& prefix)
{
    const std::lock_guard lock(drawingsMutex);
    return drawings.value(prefix);
}

// An empty wanted size keeps the natural one. At least one pixel is left on each side: 200x2
// fitted into 50x50 comes to 50x0 in whole numbers, and is raised to 50x1.
QSize Scaled(QSize natural, QSize wanted, Qt::AspectRatioMode mode)
{
    return wanted.isEmpty() ? natural : natural.scaled(wanted, mode).expandedTo({1, 1});
}

QImage RenderSvg(const QString& path, QSize size, Qt::AspectRatioMode mode)
{
    QSvgRenderer svg(path);
    QImage image(Scaled(svg.defaultSize(), size, mode), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so whatever the SVG leaves unpainted would show garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

} // namespace

// Knows files and added images only; a key that a drawing serves does not count.
bool Pictures::Exists(const QString& key)
{
    return !FileOf(key).isEmpty() || !Downloaded(key).isNull();
}

QString Pictures::OrDefault(const QString& key, const QString& fallback)
{
    return Exists(key) ? key : fallback;
}

QString Pictures::FileOf(const QString& key)
{
    const auto found = BuiltIn().constFind(key);
    return found == BuiltIn().cend() ? QString() : Folder() + *found;
}

QStringList Pictures::KeysIn(const QString& folder)
{
    QStringList keys = BuiltIn().keys();
    // The added slash keeps "icons" from matching a key such as "iconsOld/Gem".
    keys.removeIf([&](const QString& key) { return !key.startsWith(folder + '/'); });
    keys.sort();
    return keys;
}

void Pictures::Add(const QString& key, const QImage& image)
{
    const std::lock_guard lock(downloadsMutex);
    downloads.insert(key, image);
}

void Pictures::AddDrawing(const QString& prefix, Drawing drawing)
{
    const std::lock_guard lock(drawingsMutex);
    drawings.insert(prefix, drawing);
}

QImage Pictures::Render(const QString& key, QSize size, Qt::AspectRatioMode mode)
{
    const qsizetype slash = key.indexOf('/');
    // Without a slash, left(-1) gives the whole key, so the slash test stops a bare prefix from
    // reaching its drawing. "a/b/c" calls the drawing of "a" with "b/c".
    if (const Drawing drawing = DrawingOf(key.left(slash)); drawing && slash > 0)
        return drawing(key.mid(slash + 1), size);

    const QString path = FileOf(key);
    if (path.endsWith(u".svg"))
        return RenderSvg(path, size, mode);

    const QImage image = path.isEmpty() ? Downloaded(key) : QImage(path);
    if (image.isNull())
        return {};
    // Scaled has already applied the mode, so the ratio is ignored here to hit exactly that size.
    return image.scaled(Scaled(image.size(), size, mode), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
