/*
 * Reads and writes whole files, turning each failed open or write into an Error.
 */
#include "engine/base/Files.h"

#include "engine/base/Error.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

QByteArray Files::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("Cannot read " + path + ": " + file.errorString());
    return file.readAll();
}

void Files::Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // Permissions are narrowed before the first byte is written. The chain stops at the first
    // failure, and without a commit QSaveFile leaves the old file as it was.
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         file.write(bytes) == bytes.size() && file.commit();
    if (!written)
        throw Error("Cannot write " + path + ": " + file.errorString());
}
