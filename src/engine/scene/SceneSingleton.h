#pragma once

#include "engine/base/Error.h"
#include "engine/reflect/TypeName.h"
#include "engine/scene/Component.h"

/// A component of which the scene holds one, reached from anywhere through `Ins`.
template <class T>
class SceneSingleton : public Component {
public:
    SceneSingleton() { _ins = this; }

    ~SceneSingleton() override
    {
        if (_ins == this)
            _ins = nullptr;
    }

    /// Null when the scene holds none.
    static T* Find() { return static_cast<T*>(_ins); }

    static T& Ins()
    {
        if (!_ins)
            throw Error("The scene holds no " + TypeName<T>());
        return *Find();
    }

private:
    static inline SceneSingleton* _ins = nullptr;
};
