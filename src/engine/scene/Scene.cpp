#include "engine/scene/Scene.h"

#include "engine/tasks/FrameLoop.h"

Scene::~Scene()
{
    // Tasks go first, while everything that their locals refer to is still there.
    TaskScope::StopAll();
    FrameLoop::DestroyRetired();

    _views.clear();
    while (!_components.empty())
        _components.pop_back();
    FrameLoop::DestroyRetired();
}

void Scene::Start()
{
    for (const auto& component : _components)
        component->Start();
}
