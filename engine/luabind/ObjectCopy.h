#pragma once

namespace engine {

class GameObject;

// A copy of a live object tree, for scripts that instantiate from an object
// rather than from a template: names, active flags, rect transforms, layers
// and the drawn widgets (Image, RawImage, Text with their looks and content).
// A component of any other type is left out of the copy and logged, since
// the engine cannot copy its settings. Main thread.
class ObjectCopy {
public:
    // The copy's root, placed under `parent` (the top level when null) with
    // the source's local values, its active flag as the source's.
    static GameObject* Copy(const GameObject& source, GameObject* parent);
};

}  // namespace engine
