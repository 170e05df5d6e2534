/*
 * Asks now and then whether the user likes the game, and sends a yes to the market's rating page
 * and a no to a comment form. `Start` counts launches in the preferences, and a yes stores a mark
 * that ends both the counting and the question. The market is chosen by the payment type of the
 * build.
 */
#include "shell/social/AppReviewManager.h"

#include "core/util/Utilities.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/services/OtherApps.h"
#include "net/PaymentManager.h"
#include "net/requests/SubmitLogs.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

using OtherApps::Intent;

constexpr auto DoneKey = "RateMarketDone";
constexpr int LaunchesBetweenQuestions = 10;

/// Where a market rates a game. Both links end with the game's package name.
struct RatingPage {
    QString marketPackage;
    Intent intent;
    QString webLink;
};

const RatingPage BazaarRating{
    "com.farsitel.bazaar",
    {Intent::Action::Edit, "bazaar://details?id=", "com.farsitel.bazaar"},
    "https://cafebazaar.ir/app/",
};

const RatingPage MyketRating{
    "ir.mservices.market",
    {Intent::Action::View, "myket://comment?id=", ""},
    "https://myket.ir/app/",
};

/// In the market's own app when it is there and takes the link, else on the market's web site.
void Open(RatingPage page)
{
    const QString packageName = Platform::Setting("package_name", "com.corvanel.velquarin");
    // The page is a copy, so the package name is not added to the shared constant.
    page.intent.link += packageName;
    // The order matters: the app is started only if it is installed, and the web page opens if
    // either step fails.
    if (!OtherApps::IsInstalled(page.marketPackage) || !OtherApps::Start(page.intent))
        Utilities::OpenUrl(page.webLink + packageName);
}

void OpenBazaarRating()
{
    Open(BazaarRating);
}

void OpenMyketRating()
{
    Open(MyketRating);
}

} // namespace

void AppReviewManager::Start()
{
    if (Preferences::GetInt(DoneKey) == 1)
        return;
    const int launches = Preferences::GetInt(LAUNCH_COUNT_KEY) + 1;
    Preferences::SetInt(LAUNCH_COUNT_KEY, launches);
    // With a stored count of 9 this launch is the 10th and asks; if the user answers neither way,
    // the 20th asks again.
    if (launches % LaunchesBetweenQuestions == 0)
        ShowRateDialog();
}

void AppReviewManager::ShowRateDialog()
{
    view.rateDialog = true;
}

void AppReviewManager::ShowCommentDialog()
{
    // Replaces the whole view, so the other fields, the flag of the rate dialog among them, return
    // to their defaults.
    view = {.commentDialog = true};
}

void AppReviewManager::OnYesClicked()
{
    Close();
    // Stored before the page opens, so the question does not return even if the user leaves
    // without rating.
    Preferences::SetInt(DoneKey, 1);
    if (PaymentManager::PayType() == PaymentType::Cafebazaar)
        OpenBazaarRating();
    else
        OpenMyketRating();
}

void AppReviewManager::OnNoClicked()
{
    // The count starts again from 0, so the question returns on the tenth launch from here.
    Preferences::SetInt(LAUNCH_COUNT_KEY, 0);
    ShowCommentDialog();
}

Task<> AppReviewManager::OnSubmitComment()
{
    // If sending fails, the form stays open with its text for another try.
    if (!view.commentInput.isEmpty() && !co_await SubmitLogs::Comment(view.commentInput))
        co_return;
    Close();
    LocalNotificationManager::Ins().Success("پیام با موفقیت ارسال شد.");
}
