#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

/// Whether T is an instance of the class template.
template <class T, template <class...> class Template>
inline constexpr bool IsA = false;

template <template <class...> class Template, class... Args>
inline constexpr bool IsA<Template<Args...>, Template> = true;

/// A struct whose fields are listed with BOOST_DESCRIBE_STRUCT.
template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T>
concept Nullable = IsA<T, std::optional> || IsA<T, std::shared_ptr>;

template <class T>
concept TupleLike = IsA<T, std::tuple> || IsA<T, std::pair>;

/// Calls `visit` with the descriptor (`name`, `pointer`) of each field of T, those of its bases first.
template <Described T, class Visitor>
void ForEachField(Visitor&& visit)
{
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited>>(std::forward<Visitor>(visit));
}

template <Described T, class Visitor>
void ForEachMethod(Visitor&& visit)
{
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited | mod_function>>(
        std::forward<Visitor>(visit));
}

/// Compares by content, so that described structs need no operator== of their own.
template <class T>
bool SameValue(const T& left, const T& right)
{
    if constexpr (Described<T>) {
        bool same = true;
        ForEachField<T>([&](auto field) { same = same && SameValue(left.*field.pointer, right.*field.pointer); });
        return same;
    } else if constexpr (IsA<T, std::vector>) {
        return std::equal(left.begin(), left.end(), right.begin(), right.end(), SameValue<typename T::value_type>);
    } else if constexpr (IsA<T, std::optional>) {
        return left && right ? SameValue(*left, *right) : !left && !right;
    } else {
        return left == right;
    }
}
