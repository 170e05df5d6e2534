/*
 * Keeps the entries in a vector and finds a key by walking it from the front, so the cost of a
 * lookup grows with the size. The other lookups all build on the const Find.
 */
#pragma once

#include "engine/base/Error.h"

#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

/// A small map from text that keeps its entries in the order they were added. It travels as a JSON object.
template <class Value>
class OrderedMap {
public:
    using mapped_type = Value;
    using Entry = std::pair<QString, Value>;

    OrderedMap() = default;
    // Duplicate keys are not filtered here: Find would see the first of them, and Remove would
    // erase them all.
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    const Value* Find(const QString& key) const
    {
        const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
        return found == end() ? nullptr : &found->second;
    }

    Value* Find(const QString& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    bool Contains(const QString& key) const { return Find(key) != nullptr; }

    const Value& At(const QString& key) const
    {
        if (const Value* value = Find(key))
            return *value;
        throw Error("The key '" + key + "' is missing");
    }

    Value ValueOr(const QString& key, Value fallback) const
    {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    // A missing key is appended with a default value. That may move the entries, so pointers and
    // references obtained earlier from Find, At or this operator must not be kept across it.
    Value& operator[](const QString& key)
    {
        if (Value* value = Find(key))
            return *value;
        return _entries.emplace_back(key, Value{}).second;
    }

    void Remove(const QString& key)
    {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; });
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void reserve(std::size_t count) { _entries.reserve(count); }
    void clear() { _entries.clear(); }

    // Order counts: the same entries added in another order make an unequal map.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};
