/*
 * Pairs each starter with the slot of the same index, which gives both his overall and his spot.
 * Fewer starters give fewer cards, and the layout must have a position for each slot used.
 */
#include "club/gameplan/BoardCard.h"

#include "engine/base/Lists.h"

std::vector<BoardCard> BoardCard::Eleven(const std::vector<PlayerPtr>& starters, const Formation& layout,
                                         PlayerCardOptions options)
{
    std::vector<BoardCard> cards;
    for (int slot = 0; slot < std::min(Count(starters), Player::StarterCount); ++slot) {
        PlayerCardController card = PlayerCardController::Of(*starters[slot], options);
        card.InitializeBoardOverall(*starters[slot], layout.CurrentPlayerPosition(slot));
        cards.push_back({std::move(card), layout.CurrentPlayerTransformPositoin(slot)});
    }
    return cards;
}
