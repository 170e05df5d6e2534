#pragma once

#include "engine/scene/SceneSingleton.h"
#include "events/prize/PrizeModel.h"

/// The row of one winner.
struct PrizeWinners : PrizeModel_Winners {
    QString image;
};

/// The prize draw: its announcement, the user's codes and, afterwards, the winners. It sends no request.
class PrizeManager : public SceneSingleton<PrizeManager> {
public:
    struct View {
        /// A draw is on: the way in can be used.
        bool headerButton = false;
        /// The way in wears a red dot: the user has codes in the draw to look at.
        bool alert = false;
        QString title;
        QString desc;
        /// An address.
        QString image;
        bool socialButton = false;
        bool codesPanel = false;
        std::vector<QString> prizes;
        bool winnersPanel = false;
        std::vector<PrizeWinners> winners;
    } view;

    PrizeManager();

    void ShowCodes();
    void HideCodes() { view.codesPanel = false; }
    void CopyCode(const QString& code);
    void OpenSocial();

private:
    void Initialize();
    /// The user's codes in the draw, when they may be shown.
    const std::vector<QString>* Codes() const;

    std::optional<PrizeModel> _draw;
};

BOOST_DESCRIBE_STRUCT(PrizeWinners, (PrizeModel_Winners), (image))
BOOST_DESCRIBE_STRUCT(PrizeManager::View, (),
                      (headerButton, alert, title, desc, image, socialButton, codesPanel, prizes, winnersPanel,
                       winners))
BOOST_DESCRIBE_STRUCT(PrizeManager, (), (ShowCodes, HideCodes, CopyCode, OpenSocial))
