/*
 * Copies a live object tree by walking it from the root down, adding a matching component to the
 * new object for each one it knows how to copy, then descending into the children. Exact type
 * tests handle the engine's own components, and a process-wide table of copiers, filled by
 * AddCopier, handles the rest. The tree is assembled inactive and detached, then parented, then
 * given the source's active flag, in that order. A component that nobody can copy costs only
 * itself: it is logged and the walk goes on.
 */
#include "engine/luabind/ObjectCopy.h"

#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "engine/scene/Layers.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SingleSided.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RawImage.h"
#include "engine/ui/widgets/Text.h"

namespace engine {

namespace {

// Function-local so the table exists from its first use, even when AddCopier runs during static
// initialisation. Nothing locks it, so adding and copying belong on the main thread.
std::unordered_map<std::type_index, ObjectCopy::Copier>& Copiers() {
    static std::unordered_map<std::type_index, ObjectCopy::Copier> copiers;
    return copiers;
}

// The look shared by Image, RawImage and Text. The material is set only when the source has a
// custom one, so a copy of a plain graphic keeps its own default.
void CopyGraphic(const Graphic& from, Graphic& to) {
    to.SetColor(from.color());
    to.raycastTarget = from.raycastTarget;
    if (from.hasCustomMaterial()) to.SetMaterial(from.material());
}

// Adds to `to` a copy of `c` and returns true, or returns false with nothing added when its type
// is unknown here and in the copier table.
bool CopyComponent(const Component& c, GameObject& to) {
    if (auto* rt = dynamic_cast<const RectTransform*>(&c)) {
        auto* copy = to.AddComponent<RectTransform>();
        copy->anchorMin = rt->anchorMin;
        copy->anchorMax = rt->anchorMax;
        copy->pivot = rt->pivot;
        copy->anchoredPosition = rt->anchoredPosition;
        copy->sizeDelta = rt->sizeDelta;
        copy->localZ = rt->localZ;
        copy->localScale = rt->localScale;
        copy->localRotation = rt->localRotation;
        return true;
    }
    // From here on the dynamic type must match exactly. A class derived from Image falls through
    // to the copier table instead of being cut down to a plain Image without its own state.
    if (typeid(c) == typeid(Image)) {
        const auto& from = static_cast<const Image&>(c);
        auto* copy = to.AddComponent<Image>();
        CopyGraphic(from, *copy);
        copy->SetSprite(from.sprite());
        copy->SetType(from.type());
        copy->SetFillMethod(from.fillMethod());
        copy->SetFillAmount(from.fillAmount());
        copy->SetFillOrigin(from.fillOrigin());
        copy->SetFillClockwise(from.fillClockwise());
        copy->SetPreserveAspect(from.preserveAspect());
        return true;
    }
    if (typeid(c) == typeid(RawImage)) {
        const auto& from = static_cast<const RawImage&>(c);
        auto* copy = to.AddComponent<RawImage>();
        CopyGraphic(from, *copy);
        copy->SetTexture(from.texture());
        copy->SetUVRect(from.uvRect());
        return true;
    }
    if (typeid(c) == typeid(Text)) {
        const auto& from = static_cast<const Text&>(c);
        auto* copy = to.AddComponent<Text>();
        CopyGraphic(from, *copy);
        copy->fontName = from.fontName;
        copy->SetFontSize(from.fontSize());
        copy->SetSupportRichText(from.supportRichText());
        copy->SetLineSpacing(from.lineSpacing());
        copy->SetAlignment(from.alignment());
        copy->SetHorizontalOverflow(from.horizontalOverflow());
        copy->SetText(from.text());
        return true;
    }
    // Copied labels fade through their own alpha group; copied cards keep
    // their sides one-sided.
    if (typeid(c) == typeid(CanvasGroup)) {
        const auto& from = static_cast<const CanvasGroup&>(c);
        auto* copy = to.AddComponent<CanvasGroup>();
        copy->alpha = from.alpha;
        copy->interactable = from.interactable;
        copy->blocksRaycasts = from.blocksRaycasts;
        copy->ignoreParentGroups = from.ignoreParentGroups;
        return true;
    }
    if (typeid(c) == typeid(SingleSided)) {
        to.AddComponent<SingleSided>();
        return true;
    }
    // A copied button keeps its switch and looks; who listens to its clicks is
    // for the code that made the copy to say, so no listener comes along.
    if (typeid(c) == typeid(Button)) {
        const auto& from = static_cast<const Button&>(c);
        auto* copy = to.AddComponent<Button>();
        copy->transition = from.transition;
        copy->colors = from.colors;
        copy->SetInteractable(from.interactable());
        // The handle cannot be copied as it stands, or the copy would tint the source's graphic. A
        // target on the button's own object is mapped to the first graphic on the copy.
        const Graphic* tinted = from.targetGraphic.Get();
        if (tinted && tinted->gameObject() == from.gameObject()) {
            for (Component* own : to.components())
                if (auto* graphic = dynamic_cast<Graphic*>(own)) {
                    copy->targetGraphic = Handle<Graphic>(graphic);
                    break;
                }
        }
        return true;
    }
    // Reached only after the built-in types, so a copier added for one of them, such as Text, is
    // not consulted.
    auto found = Copiers().find(std::type_index(typeid(c)));
    if (found == Copiers().end()) return false;
    found->second(c, to);
    return true;
}

// Fills `to` with the components of `from`, then its layer, then its children by recursion.
// Objects and components already being destroyed are skipped.
void CopyInto(const GameObject& from, GameObject& to) {
    for (Component* c : from.components()) {
        if (c->IsDestroying()) continue;
        if (!CopyComponent(*c, to)) {
            Log::Fail("copy a component of " + from.Path(),
                      std::string("its type cannot be copied (") + typeid(*c).name() + ")");
        } else if (!c->enabled()) {
            // Takes the last component to be the one just added, so a copier should leave its
            // component at the end of the list.
            to.components().back()->SetEnabled(false);
        }
    }
    // Done before any child exists, so the recursive call touches this object alone and each child
    // then brings its own layer.
    int layer = Layers::LayerOf(&from);
    if (layer != 0) Layers::SetLayerRecursively(&to, layer);
    for (GameObject* child : from.children()) {
        if (child->IsDestroying()) continue;
        GameObject* copy = World::Instance().CreateObject(child->name(), &to);
        // Same pattern as the root: the child is filled while inactive, and its flag is restored
        // once its own subtree is complete.
        copy->SetActive(false);
        CopyInto(*child, *copy);
        copy->SetActive(child->activeSelf());
    }
}

}  // namespace

void ObjectCopy::AddCopier(const std::type_info& type, Copier copier) {
    Copiers()[std::type_index(type)] = std::move(copier);
}

GameObject* ObjectCopy::Copy(const GameObject& source, GameObject* parent) {
    // Built at the top level and moved under `parent` only when complete: a
    // parent inside the source's tree would otherwise have the copy copy itself.
    GameObject* copy = World::Instance().CreateObject(source.name(), nullptr);
    // Built inactive so the components wake up once, complete.
    copy->SetActive(false);
    CopyInto(source, *copy);
    // Parent first, active flag second, so components wake up already in their final place. A
    // source that is inactive gives a copy that stays inactive.
    copy->SetParent(parent);
    copy->SetActive(source.activeSelf());
    return copy;
}

}  // namespace engine
