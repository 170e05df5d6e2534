#pragma once

#include <QRegularExpression>
#include <QTemporaryDir>

/// The part of the built content that the server reads, copied where a test may change it while the server runs.
class ServerContent {
public:
    ServerContent();

    QString Folder() const { return _folder.path(); }

    /// Changes a file of the copy, such as "config/gameValues/GameValues.json".
    void Replace(const QString& file, const QRegularExpression& pattern, const QString& by);

private:
    QTemporaryDir _folder;
};
