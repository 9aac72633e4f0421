// The UI widgets for scripts: their looks and values. Widget events are
// bound by the toolbox, not here.
#include <string>

#include "engine/lua/LuaClass.h"
#include "engine/luabind/ComponentClasses.h"
#include "engine/luabind/ComponentMembers_lua.h"
#include "engine/luabind/EngineClasses.h"
#include "engine/luabind/SceneValues_lua.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/layout/RecyclingList.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RawImage.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/Toggle.h"

namespace engine::detail {

namespace {

// Forms the registered name from the common prefix, so "Slider" becomes "engine.Slider".
std::string Name(const char* shortName) {
    return std::string(kEngineLuaPrefix) + shortName;
}

// Adds the component members and then those shared by drawn widgets, and returns the same `cls` so
// the caller can chain its own. Colour goes through a setter and is read back as a fresh table, so
// a script changes it by assigning a whole colour: {1, 0, 0} is opaque red, because a missing
// alpha counts as 1.
template <class T>
LuaClass<T>& GraphicMembers(LuaClass<T>& cls) {
    return ComponentMembers(cls)
        .Property(
            "color", [](T& g) { return g.color(); }, [](T& g, Color c) { g.SetColor(c); })
        .Property(
            "raycastTarget", [](T& g) { return g.raycastTarget; },
            [](T& g, bool on) { g.raycastTarget = on; })
        .Property("shaderName", [](T& g) { return g.material()->shaderName(); });
}

// The counterpart of GraphicMembers for widgets a user operates. The bridge has no inheritance, so
// a member added here has to suit every class that passes through, Selectable itself included.
template <class T>
LuaClass<T>& SelectableMembers(LuaClass<T>& cls) {
    return ComponentMembers(cls).Property(
        "interactable", [](T& s) { return s.interactable(); }, [](T& s, bool on) { s.SetInteractable(on); });
}

// Returns the class by value. Callers keep it in a named local because the member helpers take a
// non-const reference, which a temporary cannot bind to. Pass false for `byName` for a base class
// that serves only as a fallback view.
template <class T>
LuaClass<T> Declare(const char* shortName, bool byName = true) {
    return ComponentClasses::Instance().Declare<T>(Name(shortName), byName);
}

// `spriteName` and `textureName` give an empty string, not nil, when the widget has no picture, so
// scripts can compare them without a nil check. `nativeSize` is read-only; SetNativeSize is the
// call that applies it.
void DeclareGraphics() {
    auto image = Declare<Image>("Image");
    GraphicMembers(image)
        .Property("spriteName", [](Image& i) { return i.sprite() ? i.sprite()->name : std::string(); })
        .Property(
            "fillAmount", [](Image& i) { return i.fillAmount(); },
            [](Image& i, float v) { i.SetFillAmount(v); })
        .Property("nativeSize", [](Image& i) { return i.nativeSize(); })
        .Method("SetNativeSize", [](Image& i) { i.SetNativeSize(); });
    auto raw = Declare<RawImage>("RawImage");
    GraphicMembers(raw)
        .Property("textureName", [](RawImage& r) { return r.texture() ? r.texture()->key() : std::string(); })
        .Method("SetNativeSize", [](RawImage& r) { r.SetNativeSize(); });
    auto text = Declare<Text>("Text");
    GraphicMembers(text).Property(
        "text", [](Text& t) { return t.text(); }, [](Text& t, std::string s) { t.SetText(std::move(s)); });
    // Declared after Image, RawImage and Text, because a base placed earlier could be matched in
    // place of its derived classes.
    auto graphic = Declare<Graphic>("Graphic", false);
    GraphicMembers(graphic);
}

// Widget values are written through their setters, not to fields, so whatever rules a widget has
// for its value also hold for scripts.
void DeclareSelectables() {
    auto button = Declare<Button>("Button");
    SelectableMembers(button).Method("Press", [](Button& b) { b.Press(); });
    auto toggle = Declare<Toggle>("Toggle");
    SelectableMembers(toggle).Property(
        "isOn", [](Toggle& t) { return t.isOn(); }, [](Toggle& t, bool on) { t.SetIsOn(on); });
    auto slider = Declare<Slider>("Slider");
    // The limits are read-only to scripts, which can use them to scale a value: with limits 0 and
    // 10, a half-full slider is at 5.
    SelectableMembers(slider)
        .Property(
            "value", [](Slider& s) { return s.value(); }, [](Slider& s, float v) { s.SetValue(v); })
        .Property("minValue", [](Slider& s) { return s.minValue(); })
        .Property("maxValue", [](Slider& s) { return s.maxValue(); });
    auto scrollbar = Declare<Scrollbar>("Scrollbar");
    SelectableMembers(scrollbar)
        .Property(
            "value", [](Scrollbar& s) { return s.value(); }, [](Scrollbar& s, float v) { s.SetValue(v); })
        .Property("size", [](Scrollbar& s) { return s.size(); });
    auto dropdown = Declare<Dropdown>("Dropdown");
    // `value` is passed on as a plain int with no range check here. `optionCount` is taken from
    // the live option list at each read.
    SelectableMembers(dropdown)
        .Property(
            "value", [](Dropdown& d) { return d.value(); }, [](Dropdown& d, int v) { d.SetValue(v); })
        .Property("optionCount", [](Dropdown& d) { return static_cast<int64_t>(d.options().size()); });
    // Last in this group for the same reason as Graphic: it is the base view for selectables with
    // no class of their own.
    auto selectable = Declare<Selectable>("Selectable", false);
    SelectableMembers(selectable);
}

void DeclareScrolling() {
    auto scroll = Declare<ScrollRect>("ScrollRect");
    // Scrolling classes take only the component members, so they have no `interactable` or
    // `color`. `content` and `viewport` are handles resolved at each read, and one that yields
    // null reaches the script as nil.
    ComponentMembers(scroll)
        .Property(
            "normalizedPosition", [](ScrollRect& s) { return s.normalizedPosition(); },
            [](ScrollRect& s, glm::vec2 v) { s.SetNormalizedPosition(v); })
        .Property("content", [](ScrollRect& s) { return SceneArg<RectTransform>{s.content.Get()}; })
        .Property("viewport", [](ScrollRect& s) { return SceneArg<RectTransform>{s.viewport.Get()}; });
    auto list = Declare<RecyclingList>("RecyclingList");
    // `totalCount` is set through the list's setter. ItemAt hands its index over unchecked, and a
    // null result becomes nil, so a script should test what it gets before using it.
    ComponentMembers(list)
        .Property(
            "totalCount", [](RecyclingList& l) { return l.totalCount(); },
            [](RecyclingList& l, int n) { l.SetTotalCount(n); })
        .Method("ItemAt", [](RecyclingList& l, int i) { return SceneArg<GameObject>{l.ItemAt(i)}; })
        .Method("RefillCells", [](RecyclingList& l) { l.RefillCells(); });
}

}  // namespace

// Each group declares its base class after its derived ones. A new widget deriving from Selectable
// or Graphic should be declared above that base in its group.
void RegisterWidgetClasses() {
    DeclareSelectables();
    DeclareGraphics();
    DeclareScrolling();
}

}  // namespace engine::detail
