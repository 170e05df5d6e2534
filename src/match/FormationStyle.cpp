/*
 * Reads a formation's style from its name and rates the tactic played with it, each function
 * building on the one before.
 */
#include "match/FormationStyle.h"

#include "engine/reflect/EnumParser.h"

namespace {

constexpr int ChemistryBonus = 1;

/// In the order of `FormationStyle`.
constexpr std::array FittingTactics{TacticType::HeavyAttack, TacticType::Bus, TacticType::ShortPass};

} // namespace

FormationStyle GetFormationStyle(FormationType formation)
{
    const QString name = EnumName(formation);
    if (name.endsWith('A'))
        return FormationStyle::Attack;
    return name.endsWith('D') ? FormationStyle::Defense : FormationStyle::Normal;
}

TacticType SuggestTacticForFormation(FormationType formation)
{
    // The style's position is the index: a name that ends in D gives Defense, which is 1, and so
    // Bus.
    return FittingTactics.at(static_cast<int>(GetFormationStyle(formation)));
}

int GetTeamChemistryBonus(FormationType formation, TacticType tactic)
{
    return tactic == SuggestTacticForFormation(formation) ? ChemistryBonus : 0;
}
