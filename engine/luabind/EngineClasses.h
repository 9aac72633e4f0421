#pragma once

namespace engine {

// Declares, once per process, every engine class scripts see, under
// "engine." and the class's own name: GameObject, Component, RectTransform,
// Camera, the UI widgets (Graphic, Image, RawImage, Text, Selectable,
// Button, Toggle, Slider, Scrollbar, Dropdown, ScrollRect, RecyclingList)
// and the loaded pictures (Texture, SpriteAsset).
// The creatable components are also added to the component registry under
// the same names. Call before a state pushes the first engine object.
void RegisterEngineClasses();

namespace detail {
// One per bound area; RegisterEngineClasses calls them in order.
void RegisterWidgetClasses();
void RegisterSceneObjectClasses();
void RegisterAssetClasses();
}  // namespace detail

}  // namespace engine
