#include "core/util/Utilities.h"

#include "core/Hooks.h"
#include "engine/assets/Pictures.h"
#include "engine/http/Http.h"
#include "engine/scene/Scene.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

Task<QString> Utilities::DownloadImageAsync(QString url, int timeout)
{
    const HttpReply reply = co_await Http::Send({.url = url, .timeoutSeconds = timeout});
    const QImage image = reply.error.isEmpty() ? QImage::fromData(reply.body) : QImage();
    if (image.isNull())
        co_return QString();

    // Named for its content, so that no view shows a cached older picture from the same address.
    const QString key = "downloads/" + QCryptographicHash::hash(reply.body, QCryptographicHash::Sha256).toHex();
    Pictures::Add(key, image);
    co_return key;
}

void Utilities::Copy(const QString& txt)
{
    QGuiApplication::clipboard()->setText(txt);
}

void Utilities::OpenUrl(const QString& link)
{
    const QUrl url(link);
    if (!url.isValid() || !QStringList{"http", "https", "mailto"}.contains(url.scheme()))
        return;
    // A desktop without a browser or a mail program takes nothing: the user still gets the address.
    if (!QDesktopServices::openUrl(url)) {
        Copy(url.scheme() == "mailto" ? url.path() : link);
        Hooks::OnErrorToast.Raise(
            "برنامه‌ای برای باز کردن پیوند پیدا نشد؛ نشانی آن کپی شد.");
    }
}

void Utilities::RestartGame()
{
    Scene::OnReloadRequested.Raise();
}
