#pragma once

#include "engine/scene/SceneSingleton.h"

/// The speed button and the skip button of the live match.
class MatchControlsUI : public SceneSingleton<MatchControlsUI> {
public:
    struct View {
        bool shown = false;
        bool interactable = true;
        QString speedText;
    } view;

    /// Shows or hides both buttons.
    void ActivButtons(bool isActive) { view.shown = isActive; }
    /// Enables or disables both. After a skip they stay disabled.
    void ActiveSpeedButton(bool isActive) { view.interactable = isActive && !_isSkipping; }
    void ResetVisual();

    void OnSpeedButtonClicked();
    void OnSkipButtonClicked();

private:
    void SetSpeed(int index);

    int _currentSpeedIndex = 0;
    bool _isSkipping = false;
};

BOOST_DESCRIBE_STRUCT(MatchControlsUI::View, (), (shown, interactable, speedText))
BOOST_DESCRIBE_STRUCT(MatchControlsUI, (), (OnSpeedButtonClicked, OnSkipButtonClicked))
