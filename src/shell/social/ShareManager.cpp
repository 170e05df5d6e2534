/*
 * Builds the invitation around the user's code and the download link of the market, then hands it
 * to OtherApps.
 */
#include "shell/social/ShareManager.h"

#include "engine/services/OtherApps.h"
#include "shell/notices/LocalNotificationManager.h"
#include "shell/startup/ConfigManager.h"

void ShareManager::ShareText(const QString& code)
{
    const QString text = "سلام! بیا این بازی رو نصب کن و کد دعوت من رو وارد کن تا جفتمون جایزه بگیریم: " + code +
                         "\nدانلود بازی: " + ConfigManager::Market().url;

    // A toast follows only the Copied result, to tell the user that the text still has to be sent.
    if (OtherApps::Share("اشتراک گذاری با...", text) == OtherApps::ShareResult::Copied)
        LocalNotificationManager::Ins().Success("متن دعوت کپی شد؛ آن را برای دوستانتان بفرستید.");
}
