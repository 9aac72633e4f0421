#pragma once

// Members every bridged component class carries (the bridge has no class
// inheritance, so each class repeats its bases' members).

#include <string>

#include "engine/lua/LuaClass.h"
#include "engine/luabind/SceneValues_lua.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::detail {

template <class T>
LuaClass<T>& ComponentMembers(LuaClass<T>& cls) {
    return cls.Property("gameObject", [](T& c) { return SceneArg<GameObject>{c.gameObject()}; })
        .Property("transform",
                  [](T& c) { return SceneArg<RectTransform>{RectTransform::Of(c.gameObject())}; })
        .Property(
            "enabled", [](T& c) { return c.enabled(); }, [](T& c, bool on) { c.SetEnabled(on); })
        .Property("isActiveAndEnabled", [](T& c) { return c.isActiveAndEnabled(); })
        .Property("name", [](T& c) { return c.gameObject() ? c.gameObject()->name() : std::string(); });
}

}  // namespace engine::detail
