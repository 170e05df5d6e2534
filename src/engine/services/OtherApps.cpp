/*
 * Finds apps by their desktop entries, opens links through the system and shares text by copying
 * it.
 */
#include "engine/services/OtherApps.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QUrl>

bool OtherApps::IsInstalled(const QString& package)
{
    return !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, package + ".desktop").isEmpty();
}

bool OtherApps::Start(const Intent& intent)
{
    // An empty package skips the check; one that is not installed keeps the link from being
    // opened.
    return (intent.package.isEmpty() || IsInstalled(intent.package)) && QDesktopServices::openUrl(QUrl(intent.link));
}

OtherApps::ShareResult OtherApps::Share(const QString& /*chooserTitle*/, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    return ShareResult::Copied;
}
