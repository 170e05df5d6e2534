#pragma once

#include "engine/scene/Component.h"
#include "engine/view/ComponentView.h"

#include <memory>
#include <vector>

/// Owns the components, from their creation before start-up until the game quits or restarts.
class Scene {
public:
    /// Asks the window to build a new scene once the current frame is over.
    static inline Event<> OnReloadRequested;

    Scene() = default;
    Scene(const Scene&) = delete;
    ~Scene();

    /// Creates a component. One that is described appears in QML as `Scene.<its class name>`.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        _components.push_back(std::move(owned));
        if constexpr (Described<T>)
            _views.push_back(std::make_unique<ComponentView<T>>(component));
        return component;
    }

    void Start();

    const std::vector<std::unique_ptr<ViewSource>>& Views() const { return _views; }

private:
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<ViewSource>> _views;
};
