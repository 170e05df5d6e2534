#pragma once

#include "core/model/ResourceType.h"
#include "engine/scene/SceneSingleton.h"

#include <QString>

struct ConfirmPaymentModel {
    QString desc;
    int price = 0;
    ResourceType priceType = ResourceType::Gem;
    /// Hears true from the confirm button and false from the cancel button. The dialog ignores both buttons until
    /// the task that it returns has ended.
    std::function<Task<>(bool)> onConfirm;
};

/// The one dialog that asks before something is spent. Whoever opens it closes it with `Deactive`.
class ConfirmPaymentManager : public SceneSingleton<ConfirmPaymentManager> {
public:
    struct View {
        bool panel = false;
        QString description;
        int price = 0;
        ResourceType priceType = ResourceType::Gem;
        bool pending = false;
    } view;

    void Active(ConfirmPaymentModel data);
    void Deactive();

    /// The usual case: nothing happens on cancel, and `purchase` runs on confirm.
    void Ask(const QString& desc, int price, ResourceType priceType, std::function<Task<>()> purchase);

    void Confirm();
    void Cancel();

private:
    Task<> Answer(bool confirmed);

    ConfirmPaymentModel _data;
};

BOOST_DESCRIBE_STRUCT(ConfirmPaymentManager::View, (), (panel, description, price, priceType, pending))
BOOST_DESCRIBE_STRUCT(ConfirmPaymentManager, (), (Confirm, Cancel))
