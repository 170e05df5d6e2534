#include "engine/scene/Scene.h"

#include "engine/tasks/FrameLoop.h"

Scene::~Scene()
{
    // Tasks go first, while everything that their locals refer to is still there.
    _views.clear();
    for (const auto& component : _components)
        component->Disable();
    FrameLoop::DestroyRetired();

    while (!_components.empty())
        _components.pop_back();
    FrameLoop::DestroyRetired();
}

void Scene::Start()
{
    for (const auto& component : _components)
        component->Start();
}
