#pragma once

#include <QHash>
#include <QString>

#include <boost/describe/class.hpp>

#include <algorithm>
#include <vector>

template <class TKey, class TValue>
struct KeyValuePair {
    TKey Key = {};
    TValue Value = {};

    BOOST_DESCRIBE_CLASS(KeyValuePair, (), (Key, Value), (), ())
};

/// The map of the account's records: an ordered list of pairs, which both JSON dialects write alike. A list that was
/// read may repeat a key; lookups then see its first pair.
template <class TKey, class TValue>
struct DictionaryWrapper {
    std::vector<KeyValuePair<TKey, TValue>> Items;

    /// The stored value, or null.
    const TValue* TryGetValue(const TKey& key) const
    {
        const auto found = std::ranges::find(Items, key, &KeyValuePair<TKey, TValue>::Key);
        return found == Items.end() ? nullptr : &found->Value;
    }

    TValue* TryGetValue(const TKey& key) { return const_cast<TValue*>(std::as_const(*this).TryGetValue(key)); }

    bool ContainsKey(const TKey& key) const { return TryGetValue(key) != nullptr; }

    TValue GetValue(const TKey& key, TValue defaultValue = {}) const
    {
        const TValue* value = TryGetValue(key);
        return value ? *value : defaultValue;
    }

    /// Leaves a key that is already present as it is.
    void Add(const TKey& key, TValue value)
    {
        if (!ContainsKey(key))
            Items.push_back({key, std::move(value)});
    }

    void SetValue(const TKey& key, TValue value)
    {
        if (TValue* stored = TryGetValue(key))
            *stored = std::move(value);
        else
            Items.push_back({key, std::move(value)});
    }

    void AddOrUpdate(const TKey& key, TValue value) { SetValue(key, std::move(value)); }

    // These take copies, because the argument may be part of a pair that is being removed.
    void RemoveByKey(TKey key)
    {
        std::erase_if(Items, [&](const auto& pair) { return pair.Key == key; });
    }

    void RemoveByValue(TValue value)
    {
        std::erase_if(Items, [&](const auto& pair) { return pair.Value == value; });
    }

    QHash<TKey, TValue> ToDictionary() const
    {
        QHash<TKey, TValue> map;
        for (const auto& pair : Items) {
            if (!map.contains(pair.Key))
                map.insert(pair.Key, pair.Value);
        }
        return map;
    }

    BOOST_DESCRIBE_CLASS(DictionaryWrapper, (), (Items), (), ())
};
