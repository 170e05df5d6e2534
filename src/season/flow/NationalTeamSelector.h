#pragma once

#include "engine/scene/SceneSingleton.h"

#include <boost/describe/class.hpp>

struct NationalTeamSelectorItem {
    QString teamId;
    QString teamName;
    QString teamFlag;

    static NationalTeamSelectorItem Setup(const QString& name);
};

/// Asks which country the user leads at a new season's World Cup.
class NationalTeamSelector : public SceneSingleton<NationalTeamSelector> {
public:
    struct View {
        bool panel = false;
        std::vector<NationalTeamSelectorItem> items;
        QString lastChoice;
    } view;

    NationalTeamSelector();

    /// The country that was chosen last.
    static QString TeamId();

    /// Shows the picker until it is answered. False when the user has backed out.
    Task<bool> Ask();

    void Select(const QString& name);
    void Cancel() { view.panel = false; }

private:
    void Initialize();

    bool _selectNationalTeam = false;
};

BOOST_DESCRIBE_STRUCT(NationalTeamSelectorItem, (), (teamId, teamName, teamFlag))
BOOST_DESCRIBE_STRUCT(NationalTeamSelector::View, (), (panel, items, lastChoice))
BOOST_DESCRIBE_STRUCT(NationalTeamSelector, (), (Select, Cancel))
