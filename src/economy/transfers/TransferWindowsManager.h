#pragma once

#include "club/player/PlayerCardController.h"
#include "engine/scene/SceneSingleton.h"

/// A player on offer.
struct TransferWindowsOffer {
    QString id;
    PlayerCardController playerCards;
    QString playerName;
    int price = 0;
    QString maxOverall;
    bool purchasedPanel = false;
};
BOOST_DESCRIBE_STRUCT(TransferWindowsOffer, (), (id, playerCards, playerName, price, maxOverall, purchasedPanel))

/// The transfer window: a fixed set of players for coins, each of whom a club can own once.
class TransferWindowsManager : public SceneSingleton<TransferWindowsManager> {
public:
    struct View {
        std::vector<TransferWindowsOffer> offers;
    } view;

    TransferWindowsManager();

    /// A tap on an offer: checks the squad's room and the coins, and asks for confirmation.
    void Buy(int index);

private:
    void Initialize();
    Task<> Purchase(PlayerRecord player);
};
BOOST_DESCRIBE_STRUCT(TransferWindowsManager::View, (), (offers))
BOOST_DESCRIBE_STRUCT(TransferWindowsManager, (), (Buy))
