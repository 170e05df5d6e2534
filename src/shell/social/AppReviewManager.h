#pragma once

#include "engine/scene/SceneSingleton.h"

/// Asks on every tenth launch for a rating in the app market, until the user agrees. A no asks for a comment.
class AppReviewManager : public SceneSingleton<AppReviewManager> {
public:
    static constexpr auto LAUNCH_COUNT_KEY = "launch_count";

    struct View {
        bool rateDialog = false;
        bool commentDialog = false;
        QString commentInput;
    } view;

    void Start() override;

    void OnYesClicked();
    void OnNoClicked();
    Task<> OnSubmitComment();
    void Close() { view = {}; }

private:
    void ShowRateDialog();
    /// Opens with an empty field.
    void ShowCommentDialog();
};

BOOST_DESCRIBE_STRUCT(AppReviewManager::View, (), (rateDialog, commentDialog, commentInput))
BOOST_DESCRIBE_STRUCT(AppReviewManager, (), (OnYesClicked, OnNoClicked, OnSubmitComment, Close))
