#pragma once

#include <functional>
#include <typeinfo>

namespace engine {

class Component;
class GameObject;

// A copy of a live object tree, for scripts that instantiate from an object
// rather than from a template: names, active flags, rect transforms, layers
// and the drawn widgets (Image, RawImage, Text with their looks and content),
// alpha groups and one-sided marks.
// Layers above the engine add copiers for their own component types; a
// component of a type nobody can copy is left out of the copy and logged.
// Main thread.
class ObjectCopy {
public:
    // The copy's root, placed under `parent` (the top level when null) with
    // the source's local values, its active flag as the source's.
    static GameObject* Copy(const GameObject& source, GameObject* parent);

    // Adds to `to` a copy of `from`, whose dynamic type is the one the copier
    // was added for. A later copier for the same type replaces the earlier.
    using Copier = std::function<void(const Component& from, GameObject& to)>;
    static void AddCopier(const std::type_info& type, Copier copier);
};

}  // namespace engine
