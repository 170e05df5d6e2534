#pragma once

#include "engine/tasks/TaskScope.h"

#include <QString>

#include <boost/describe/class.hpp>

/// What the counters of one resource show.
struct ResourceUI {
    QString text = "00";
    /// The pop-up of the last gain, which plays whenever `gains` grows.
    QString animAmountTxt;
    int gains = 0;
};

BOOST_DESCRIBE_STRUCT(ResourceUI, (), (text, animAmountTxt, gains))

/// Counts one shown balance from its last value to a new one.
class ResourceBase {
public:
    explicit ResourceBase(ResourceUI& ui) : _ui(ui) {}

    void Handler(int value) { _activeCount.Replace(LerpValue(value)); }
    void HandleAnimation(int amount);

private:
    Task<> LerpValue(int newValue);
    void UpdateUI(int value);

    ResourceUI& _ui;
    /// The last value whose count has finished.
    int _lastValue = 0;
    TaskScope _activeCount;
};
