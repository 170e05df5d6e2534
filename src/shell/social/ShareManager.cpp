#include "shell/social/ShareManager.h"

#include "engine/services/OtherApps.h"
#include "net/PaymentManager.h"
#include "shell/notices/LocalNotificationManager.h"
#include "shell/startup/ConfigManager.h"

void ShareManager::ShareText(const QString& code)
{
    const MarketWrapper& markets = ConfigManager::file.markets;
    const MarketConfig& market =
        PaymentManager::PayType() == PaymentType::Cafebazaar ? markets.cafebazaar : markets.myket;
    const QString text = "سلام! بیا این بازی رو نصب کن و کد دعوت من رو وارد کن تا جفتمون جایزه بگیریم: " + code +
                         "\nدانلود بازی: " + market.url;

    if (OtherApps::Share("اشتراک گذاری با...", text) == OtherApps::ShareResult::Copied)
        LocalNotificationManager::Ins().Success("متن دعوت کپی شد؛ آن را برای دوستانتان بفرستید.");
}
