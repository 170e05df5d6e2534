#pragma once

#include "engine/scene/SceneSingleton.h"

/// The likes of the manager whose profile is open, and the user's own like, which a tap gives or takes back.
class LikeManager : public SceneSingleton<LikeManager> {
public:
    struct View {
        std::int64_t likes = 0;
        bool likePanel = false;
    } view;

    void Initialize(const QString& id, std::int64_t totalLikes, bool isLiked);
    Task<> Like();

private:
    QString _id;
};

BOOST_DESCRIBE_STRUCT(LikeManager::View, (), (likes, likePanel))
BOOST_DESCRIBE_STRUCT(LikeManager, (), (Like))
