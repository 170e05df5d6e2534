#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

// The list queries that the rules use all the time. A `key` or `test` may be a lambda or a pointer to a member.

template <class List>
int Count(const List& list)
{
    return static_cast<int>(std::size(list));
}

template <class List>
bool HasIndex(const List& list, long long index)
{
    return index >= 0 && index < Count(list);
}

template <class List, class Value>
bool Contains(const List& list, const Value& value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The first element that passes the test, or null.
template <class List, class Test>
auto* FindIf(List& list, Test test)
{
    const auto found = std::ranges::find_if(list, test);
    return found == std::end(list) ? nullptr : &*found;
}

/// The first element whose key equals the value, or null.
template <class List, class Key, class Value>
auto* FindBy(List& list, Key key, const Value& value)
{
    return FindIf(list, [&](const auto& element) { return std::invoke(key, element) == value; });
}

template <class List, class Test>
auto Filter(const List& list, Test test)
{
    std::vector<std::iter_value_t<decltype(std::begin(list))>> kept;
    std::ranges::copy_if(list, std::back_inserter(kept), test);
    return kept;
}

template <class List, class Key>
auto Map(const List& list, Key key)
{
    std::vector<std::decay_t<std::invoke_result_t<Key&, decltype(*std::begin(list))>>> results;
    results.reserve(std::size(list));
    for (const auto& element : list)
        results.push_back(std::invoke(key, element));
    return results;
}

template <class List, class Key>
auto Sum(const List& list, Key key)
{
    std::decay_t<std::invoke_result_t<Key&, decltype(*std::begin(list))>> total{};
    for (const auto& element : list)
        total += std::invoke(key, element);
    return total;
}

/// A copy in rising order of the key; equal elements keep their order.
template <class Element, class Key>
std::vector<Element> SortedBy(std::vector<Element> list, Key key)
{
    std::stable_sort(list.begin(), list.end(), [&](const Element& left, const Element& right) {
        return std::invoke(key, left) < std::invoke(key, right);
    });
    return list;
}
