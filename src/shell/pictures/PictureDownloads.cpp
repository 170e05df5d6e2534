/*
 * Fetches pictures by address and keeps the key of each one that arrives.
 */
#include "shell/pictures/PictureDownloads.h"

#include "core/util/Utilities.h"
#include "shell/settings/SettingsManager.h"

namespace {

constexpr int TimeoutSeconds = 15;

} // namespace

void PictureDownloads::Request(const QString& address)
{
    if (!address.isEmpty() && !_keys.contains(address) && SettingsManager::IsDownloadEnabled())
        Run(Download(address));
}

Task<> PictureDownloads::Download(QString address)
{
    // The empty key marks a download on its way and stops a second request; removing it after a
    // failure allows another try.
    _keys.insert(address, {});
    const QString key = co_await Utilities::DownloadImageAsync(address, TimeoutSeconds);
    if (key.isEmpty()) {
        _keys.remove(address);
        co_return;
    }
    _keys.insert(address, key);
    // Raised after the key is stored, so views that look again find it.
    ++view.arrived;
}
