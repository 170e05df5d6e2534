#pragma once

#include "club/fuse/FusePicker.h"
#include "engine/scene/SceneSingleton.h"

/// The slots of booster fusing, which take only the likes of the main player.
class BoosterFuseSelectPlayerManager : public SceneSingleton<BoosterFuseSelectPlayerManager>, public FusePicker {
public:
    static constexpr char NoMainPlayer[] = "بازیکن اصلی مشخص نشده است!";

    /// Begins anew for that main player.
    void Initialize(std::int64_t mainUid);

    /// Null once he has left the squad.
    PlayerPtr MainPlayer() const;

    void SetSlotType(FusSlotType slotType) override;
    void OnSelectPlayer(std::int64_t uid) override;

private:
    bool IsOffered(const Player& card) const override;

    std::int64_t _mainUid = 0;
};
BOOST_DESCRIBE_STRUCT(BoosterFuseSelectPlayerManager, (), (SetSlotType, OnSelectPlayer, OnDeactivePanel))
