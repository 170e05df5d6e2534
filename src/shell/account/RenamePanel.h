/*
 * Declares one rename panel that is specialised by data, not by overriding. Each derived type only
 * hands a Terms to the base constructor, and the controls then use the inherited operations and
 * the View.
 */
#pragma once

#include "core/model/Resources.h"
#include "engine/scene/Component.h"

/// Renames the manager or the club, for gems or for a video.
class RenamePanel : public Component {
public:
    /// What differs between the two names.
    struct Terms {
        // Plain function pointers, so a lambda given here cannot capture anything. The current
        // name is therefore read afresh at each call.
        QString (*currentName)();
        bool (*checkLength)(const QString&);
        // Takes the job as JSON text. An empty result means that the rename did not go through.
        Task<std::optional<ResourceCollection>> (*request)(QString);
        void (*store)(const QString&);
        bool syncsWalletAfterVideo = false;
        QString adType;
        QString successToast;
    };

    struct View {
        bool panel = false;
        QString input;
        // For display only: the amount charged is set in Done.
        int price = 0;
        bool videoButton = false;
    } view;

    explicit RenamePanel(Terms terms) : _terms(std::move(terms)) {}

    void Active();
    void Close() { view.panel = false; }
    Task<> Submit();
    Task<> Video_Submit();

private:
    bool Check(const QString& name) const;
    Task<> Done(QString name, bool hasPrice);

    Terms _terms;
};

// A type of its own, so that it can be described and bound separately from the club's panel.
struct ChangeNameManager : RenamePanel {
    ChangeNameManager();
};

struct ChangeTeamNameManager : RenamePanel {
    ChangeTeamNameManager();
};

BOOST_DESCRIBE_STRUCT(RenamePanel::View, (), (panel, input, price, videoButton))
BOOST_DESCRIBE_STRUCT(ChangeNameManager, (), (Active, Close, Submit, Video_Submit))
BOOST_DESCRIBE_STRUCT(ChangeTeamNameManager, (), (Active, Close, Submit, Video_Submit))
