#pragma once

#include "engine/scene/Component.h"

namespace engine {

class GameObject;

// Base of the UI components. It tells UIComponentCache when a UI component
// comes to or leaves an object, so hit tests need no per-object type
// searches. Subclasses use OnAwake instead of Awake.
class UIBehaviour : public Component {
public:
    ~UIBehaviour() override;
    void Awake() final;

protected:
    virtual void OnAwake() {}
};

}  // namespace engine
