/*
 * Checks that a yes to the review question opens the market's page, and that a later start shows
 * no rate dialog. `Browser` takes https links over from QDesktopServices for as long as it lives.
 */
#include "engine/platform/Preferences.h"
#include "shell/social/AppReviewManager.h"

#include <QDesktopServices>
#include <QQmlComponent>
#include <QQmlEngine>

namespace {

/// Stands in for the browser, and keeps the last https link that was opened.
class Browser {
public:
    Browser()
    {
        QQmlComponent component(&_engine);
        // QDesktopServices calls the handler by name with a QUrl, so the function's argument has
        // to be typed as `url`.
        component.setData("import QtQml; QtObject { property url last; function open(link: url) { last = link } }", {});
        _receiver.reset(component.create());
        QDesktopServices::setUrlHandler("https", _receiver.get(), "open");
    }

    ~Browser() { QDesktopServices::unsetUrlHandler("https"); }

    QString LastLink() const { return _receiver->property("last").toString(); }

private:
    // Declared before the receiver, so that the receiver is destroyed while its engine still
    // exists.
    QQmlEngine _engine;
    std::unique_ptr<QObject> _receiver;
};

TEST(AppReview, AYesOpensTheMarketsWebPageAndEndsTheQuestions)
{
    const Browser browser;
    AppReviewManager review;

    review.OnYesClicked();
    EXPECT_EQ(browser.LastLink(), "https://cafebazaar.ir/app/com.corvanel.velquarin");

    Preferences::SetInt(AppReviewManager::LAUNCH_COUNT_KEY, 19);
    review.Start();
    EXPECT_FALSE(review.view.rateDialog);
}

} // namespace
