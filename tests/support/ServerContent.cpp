/*
 * Copies two folders and two files of the built content to a temporary folder and edits them
 * there, so the built content stays as it was.
 */
#include "support/ServerContent.h"

#include "engine/base/Files.h"
#include "engine/platform/Platform.h"

#include <QDir>

namespace {

// Makes the target folder before anything is copied, since QFile::copy creates no folders.
void CopyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.isDir())
            CopyFolder(entry.filePath(), to + '/' + entry.fileName());
        else
            QFile::copy(entry.filePath(), to + '/' + entry.fileName());
    }
}

} // namespace

ServerContent::ServerContent()
{
    for (const QString& part : {"config", "server"})
        CopyFolder(Platform::ContentFolder() + '/' + part, Folder() + '/' + part);
    for (const QString& file : {"keys.json", "markets.json"})
        QFile::copy(Platform::ContentFolder() + '/' + file, Folder() + '/' + file);
}

void ServerContent::Replace(const QString& file, const QRegularExpression& pattern, const QString& by)
{
    // Every match in the file is replaced, and `by` may refer to captured groups, as in \1.
    const QString path = Folder() + '/' + file;
    Files::Write(path, QString::fromUtf8(Files::Read(path)).replace(pattern, by).toUtf8());
}
