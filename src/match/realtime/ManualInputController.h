#pragma once

#include "engine/scene/SceneSingleton.h"
#include "match/realtime/MatchTeamData.h"

enum class ManualActionType { None, PassToTarget, Shoot };

struct ManualCommand {
    ManualActionType ActionType = ManualActionType::None;
    MatchVisualPlayer* PassTarget = nullptr;
    bool WasHomePossession = false;
    double CreationTime = 0;
};

/// Takes the user's orders: a tap on a team-mate passes, and the shoot button shoots. It keeps the latest one for the
/// carrier's next decision. Its times are real ones, whatever the speed of the match.
class ManualInputController : public SceneSingleton<ManualInputController> {
public:
    struct View {
        bool shootButton = false;
        bool isShootOnCooldown = false;
        /// How much of the cooldown has passed, from 0 to 1.
        float shootButtonImage = 1;
    } view;

    /// Begins a match.
    void Initialize();

    void OnTeammateClicked(MatchVisualPlayer* clickedPlayer);
    void OnShootButtonClicked();
    bool CanAcceptInput() const;

    /// Takes the order, if there is one that is fresh and meant for the side in possession.
    std::optional<ManualCommand> ConsumePendingCommand();

    /// Whom a fresh order passes to, or null.
    const MatchVisualPlayer* PendingPassTarget() const;

private:
    bool TryOrder(ManualActionType action, MatchVisualPlayer* passTarget);
    void StartShootCooldown();
    void EndShootCooldown();
    Task<> UpdateShootButtonVisibility();
    Task<> UpdateShootCooldown();

    std::optional<ManualCommand> _pendingCommand;
    double _lastActionTime = -1;
    TaskScope _updates;
    TaskScope _cooldown;
};

BOOST_DESCRIBE_STRUCT(ManualInputController::View, (), (shootButton, isShootOnCooldown, shootButtonImage))
BOOST_DESCRIBE_STRUCT(ManualInputController, (), (OnShootButtonClicked))
