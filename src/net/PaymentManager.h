#pragma once

#include <boost/describe/enum.hpp>

namespace PaymentSystem {

BOOST_DEFINE_ENUM_CLASS(PaymentType, Cafebazaar, Myket, Zarinpal)

} // namespace PaymentSystem

using PaymentSystem::PaymentType;

/// The market through which this installation was distributed.
class PaymentManager {
public:
    /// The setting "market"; Cafebazaar when it names none.
    static PaymentType PayType();
};
