#pragma once

#include "core/model/Profile.h"
#include "core/model/Resources.h"
#include "engine/scene/Component.h"

/// Shows a contact detail of the account. One that is registered can be changed again only after a payment.
class ProfileContactRow : public Component {
public:
    /// What differs between the two details.
    struct Terms {
        QString Profile::* value;
        bool Profile::* canChange;
        Task<std::optional<ResourceCollection>> (*reopen)(QString);
        /// %1 is the price.
        QString priceNote;
        QString question;
    };

    struct View {
        QString text;
        bool isEmpty = true;
        bool canChange = true;
        /// The price note of a locked detail.
        QString chanceCost;
        int price = 0;
    } view;

    explicit ProfileContactRow(Terms terms);

    void RequestToOpenChange();

private:
    void InitializeProfile(const Profile& profile);
    void InitializeName(const QString& value, bool canChange);
    Task<> Reopen();

    Terms _terms;
};

struct ProfileEmailManager : ProfileContactRow {
    ProfileEmailManager();
};

struct ProfilePhoneNumberManager : ProfileContactRow {
    ProfilePhoneNumberManager();
};

BOOST_DESCRIBE_STRUCT(ProfileContactRow::View, (), (text, isEmpty, canChange, chanceCost, price))
BOOST_DESCRIBE_STRUCT(ProfileEmailManager, (), (RequestToOpenChange))
BOOST_DESCRIBE_STRUCT(ProfilePhoneNumberManager, (), (RequestToOpenChange))
