#pragma once

#include "engine/scene/SceneSingleton.h"
#include "events/codes/SubmissionSpacing.h"
#include "net/records/RewardRecords.h"

/// The user's own invite code, and the one chance to enter a friend's.
class InviteUiManager : public SceneSingleton<InviteUiManager> {
public:
    struct View {
        QString reward;
        QString totalInvite;
        QString inviteCode;
        /// Empty until a friend's code has been accepted.
        QString invitedBy;
        QString inputField;
        bool submitButton = true;
    } view;

    InviteUiManager();

    Task<> Submit();
    void Copy();
    void Share();

private:
    void Initialize(const InviteCollection& invite);
    void Lock();

    QString _inviteCode;
    SubmissionSpacing _spacing;
};

BOOST_DESCRIBE_STRUCT(InviteUiManager::View, (), (reward, totalInvite, inviteCode, invitedBy, inputField, submitButton))
BOOST_DESCRIBE_STRUCT(InviteUiManager, (), (Submit, Copy, Share))
