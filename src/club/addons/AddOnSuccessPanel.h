#pragma once

#include "club/addons/AddOnItem.h"

/// What one booster or skill gives: the details of a choice, and the confirmation of a purchase.
class AddOnSuccessPanel : public SceneSingleton<AddOnSuccessPanel> {
public:
    struct View {
        bool successPanel = false;
        QString titleTxt;
        AddOnItem addOn;
        std::vector<PlayerOverallItemRegular> items;
    } view;

    void SuccessPanel(const AddOnKind& kind, const AddOn& data)
    {
        view = {true, kind.texts.noun + "  " + data.name, AddOnItem::Of(kind, data),
                PlayerOverallItemRegular::Of(data.stats)};
    }

    void Close() { view.successPanel = false; }
};

BOOST_DESCRIBE_STRUCT(AddOnSuccessPanel::View, (), (successPanel, titleTxt, addOn, items))
BOOST_DESCRIBE_STRUCT(AddOnSuccessPanel, (), (Close))
