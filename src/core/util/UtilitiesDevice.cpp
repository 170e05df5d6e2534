#include "core/util/Utilities.h"

#include "core/Hooks.h"
#include "engine/assets/Pictures.h"
#include "engine/http/Http.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Wait.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QThreadPool>
#include <QUrl>

#include <atomic>

namespace {

/// A downloaded picture, and the digest of its bytes that names it.
struct Decoded {
    QImage image;
    QByteArray digest;
};

/// A picture that a worker thread decodes, and whether it is done.
struct Decoding {
    Decoded decoded;
    std::atomic<bool> isDone = false;
};

/// Decodes and digests on a worker thread, as either would hold up a frame for a large picture.
Task<Decoded> Decode(QByteArray bytes)
{
    const auto decoding = std::make_shared<Decoding>();
    QThreadPool::globalInstance()->start([decoding, bytes] {
        decoding->decoded = {QImage::fromData(bytes), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
        decoding->isDone.store(true, std::memory_order_release);
    });
    co_await WaitUntil([decoding] { return decoding->isDone.load(std::memory_order_acquire); });
    co_return decoding->decoded;
}

} // namespace

Task<QString> Utilities::DownloadImageAsync(QString url, int timeout)
{
    const HttpReply reply = co_await Http::Send({.url = url, .timeoutSeconds = timeout});
    if (!reply.error.isEmpty())
        co_return QString();
    const Decoded decoded = co_await Decode(reply.body);
    if (decoded.image.isNull())
        co_return QString();

    // Named for its content, so that no view shows a cached older picture from the same address.
    const QString key = "downloads/" + decoded.digest.toHex();
    Pictures::Add(key, decoded.image);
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
