#pragma once

#include <QImage>
#include <QStringList>

/// The game's pictures, by key: "icons/Gem" is pictures/icons/Gem.svg of the content. A key is only ever looked up
/// among the files that are there, so one that came from outside cannot reach any other file.
namespace Pictures {

bool Exists(const QString& key);

/// The key when it names a picture, and otherwise the fallback.
QString OrDefault(const QString& key, const QString& fallback);

/// The file of a built-in picture; empty when the key names none.
QString FileOf(const QString& key);

/// The keys of the built-in pictures under a folder, in alphabetical order.
QStringList KeysIn(const QString& folder);

/// Makes a downloaded picture available under the key.
void Add(const QString& key, const QImage& image);

/// The picture, scaled to the size; null when the key names none.
QImage Render(const QString& key, QSize size, Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

/// Draws a picture that is made of others, at the size that it is asked for, from what its key holds after the
/// prefix. It may be called on any thread.
using Drawing = QImage (*)(const QString& rest, QSize size);

/// Makes "<prefix>/<rest>" a key of pictures that the drawing makes. Add them before the views are loaded.
void AddDrawing(const QString& prefix, Drawing drawing);

} // namespace Pictures
