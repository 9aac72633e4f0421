#pragma once

#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "client/core/CustomDebug.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

// Small lookups shared by the views: parts by path, typed open arguments,
// click hooks.
namespace ViewParts {

// A component on the node at `path` under `root`; logged when missing.
template <class T>
T* Find(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    T* part = node ? node->GetComponent<T>() : nullptr;
    if (!part)
        CustomDebug::LogError("failed to find " + path + ": missing in " + (root ? root->name() : "none"));
    return part;
}

// A member of `View` filled from the node at `path` under the view.
template <class View>
struct Widget {
    using Field = std::variant<engine::RectTransform* View::*, engine::Text* View::*, engine::Image* View::*>;
    const char* path;
    Field field;
};

// Fills every widget's member of `view` from under `root`; a missing one is logged and left null.
template <class View>
void Bind(View& view, engine::GameObject* root, const std::vector<Widget<View>>& widgets) {
    for (const Widget<View>& w : widgets) {
        std::visit(
            [&](auto field) {
                using P = std::remove_pointer_t<std::remove_reference_t<decltype(view.*field)>>;
                view.*field = Find<P>(root, w.path);
            },
            w.field);
    }
}

inline engine::GameObject* Node(engine::GameObject* root, const std::string& path) {
    ENGINE_SLOT_STATIC(ViewParts, Node, root, path);
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    if (!node)
        CustomDebug::LogError("failed to find " + path + ": missing in " + (root ? root->name() : "none"));
    return node;
}

// Argument `i` as T, or T{} when absent or of another type.
template <class T>
T Arg(const ViewArgs& objs, size_t i) {
    if (i >= objs.size()) return T{};
    if (const T* v = std::any_cast<T>(&objs[i])) return *v;
    if constexpr (std::is_same_v<T, std::string>) {
        if (const char* const* c = std::any_cast<const char*>(&objs[i]))
            return *c ? std::string(*c) : std::string();
    }
    return T{};
}

// The node's button (one is added when it has none) with `onClick` as a listener.
inline engine::Button* OnClick(engine::GameObject* node, std::function<void()> onClick) {
    ENGINE_SLOT_STATIC(ViewParts, OnClick, node, onClick);
    if (!node) return nullptr;
    auto* button = node->GetComponent<engine::Button>();
    if (!button) button = node->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace ViewParts

}  // namespace poke
