#pragma once

#include "engine/base/Error.h"

/// Ends a request with a Persian message for the user. Nothing that the request changed is kept.
class Refusal : public Error {
public:
    using Error::Error;
};

/// The one refusal after which changes are kept, so that a failed attempt can be counted.
class CountedRefusal : public Refusal {
public:
    using Refusal::Refusal;
};

/// For what the game itself never sends, and so needs no explanation.
inline constexpr char InvalidRequest[] = "درخواست نامعتبر است.";

inline void Require(bool condition, const QString& message = InvalidRequest)
{
    if (!condition)
        throw Refusal(message);
}

/// What the pointer or optional holds; a refusal when it holds nothing.
template <class T>
T& Required(T* pointer, const QString& message = InvalidRequest)
{
    Require(pointer != nullptr, message);
    return *pointer;
}

template <class T>
T Required(std::optional<T> value, const QString& message = InvalidRequest)
{
    Require(value.has_value(), message);
    return std::move(*value);
}
