/*
 * Shows one payment question at a time and passes the answer to the callback of the model.
 * Confirming does not close the dialog: the callback does so when the purchase succeeds, and a
 * failed one can be tried again.
 */
#include "shell/notices/ConfirmPaymentManager.h"

#include <QScopedValueRollback>

void ConfirmPaymentManager::Active(ConfirmPaymentModel data)
{
    _data = std::move(data);
    view.description = _data.desc;
    view.price = _data.price;
    view.priceType = _data.priceType;
    view.panel = true;
}

void ConfirmPaymentManager::Deactive()
{
    view.panel = false;
}

void ConfirmPaymentManager::Ask(const QString& desc, int price, ResourceType priceType,
                                std::function<Task<>()> purchase)
{
    // The callback keeps its own copy of `purchase`, since `Ask` returns before the user answers.
    Active({desc, price, priceType, [purchase](bool confirmed) { return confirmed ? purchase() : Task<>(); }});
}

void ConfirmPaymentManager::Confirm()
{
    if (view.panel && !view.pending)
        Run(Answer(true));
}

void ConfirmPaymentManager::Cancel()
{
    if (view.pending)
        return;
    Run(Answer(false));
    Deactive();
}

Task<> ConfirmPaymentManager::Answer(bool confirmed)
{
    // A copy, because the callback may open the dialog again with another model.
    const auto onConfirm = _data.onConfirm;
    if (!onConfirm)
        co_return;
    // Goes back to its former value however the task ends, exceptions included, so the buttons
    // work again.
    const QScopedValueRollback pending(view.pending, true);
    co_await onConfirm(confirmed);
}
