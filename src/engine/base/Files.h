#pragma once

#include <QByteArray>
#include <QString>

/// Whole-file reads and writes. Both raise an Error that names the file.
namespace Files {

QByteArray Read(const QString& path);

/// Replaces the file atomically, readable by its owner only, and creates its folder when needed.
void Write(const QString& path, const QByteArray& bytes);

} // namespace Files
