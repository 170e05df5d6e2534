#pragma once

#include "engine/scene/SceneSingleton.h"

template <class TType>
struct NavigationView {
    TType current{};

    BOOST_DESCRIBE_CLASS(NavigationView, (), (current), (), ())
};

/// The host of a row of tabs keyed by an enumeration. Exactly one is shown, at first the one whose key is 0.
/// A host describes itself with `(SwitchTo)`, and a TabBar in QML binds to its `current`.
template <class THost, class TType>
class NavigationBase : public SceneSingleton<THost> {
public:
    static inline Event<TType> OnSwitch;

    NavigationView<TType> view;

    void SwitchTo(TType type)
    {
        view.current = type;
        OnSwitch.Raise(type);
    }
};
