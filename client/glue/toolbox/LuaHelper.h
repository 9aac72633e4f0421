#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/content/assets/ILoadAvator.h"
#include "engine/patch/PatchSlot.h"
#include "engine/ui/Physics.h"

namespace engine {
class Asset;
class Button;
class Camera;
class Component;
class GameObject;
class LuaState;
class RecyclingList;
class RectTransform;
class ScrollRect;
class SpriteAsset;
class Texture;
struct Ray;
}  // namespace engine

namespace poke {

class ButtonWarp;
class IAssetLoader;
class UIBase;

// Operations written for scripts: text and byte conversions, files kept
// inside the persistent data folder, and the coordinate arithmetic of the
// widget helpers. The Lua face lives in RegisterToolbox.
class LuaHelper {
public:
    struct Vec2 {
        float x = 0;
        float y = 0;
    };

    static inline int DesignWidth = 1280;
    static inline int DesignHeight = 720;
    static inline int Netstrength = 0;
    static inline int Wifistrength = 0;
    // Wrappers scripts register per object (by instance id); the client never adds to it.
    static inline std::map<uint64_t, std::shared_ptr<ButtonWarp>> buttons;

    // --- widget events: each binding replaces what the widget had ---
    // IsEvent: the click of the object's pointer-event relay; otherwise the
    // click of GetButtonWarp(o). An empty callback clears the handler.
    static void OnBtnClick(engine::GameObject* o, std::function<void()> cb, bool IsEvent);
    // The registered wrapper, else a new one with click sound 2 (made anew each call).
    static std::shared_ptr<ButtonWarp> GetButtonWarp(engine::GameObject* o);
    static void SetBtnState(engine::GameObject* o, int state);
    static void SetButtonEnable(engine::Button* btn, bool benable);
    // Nothing when the object or its widget is missing; else every
    // value-changed listener goes, and `cb` (when given) is the new one.
    static void OnToggleClick(engine::GameObject* o, std::function<void(bool)> cb);
    static void OnSliderClick(engine::GameObject* o, std::function<void(float)> cb);
    static void OnScrollbarClick(engine::GameObject* o, std::function<void(float)> cb);
    static void OnDropDownValueChanged(engine::GameObject* o, std::function<void(int)> cb);
    static void AddScrollListLoadListener(engine::RecyclingList* list,
                                          std::function<void(engine::GameObject*, int)> action);

    // --- views and effects ---
    static void CloseView(const std::string& str, bool isAmin, UIBase* ui, engine::GameObject* obj);
    static void OpenAnimation(engine::GameObject* _node, std::function<void()> callback);
    // Nothing when `trans` is missing or has no particle system on it or below it; else stops
    // them all, shows or hides `trans` by `play` (hidden, their particles go) and, shown,
    // plays them at `playspd` times their time.
    static void PlayParticleAni(engine::GameObject* trans, bool play, float playspd);

    // --- servers ---
    static void SendNetMsg(uint16_t id, std::string bytes);

    // --- images ---
    static void SetAvatorImage(engine::GameObject* _head, int icon, const std::string& url, bool saveImg);
    // The icon's file: the folder text followed by the address's SHA-1.
    static std::string IconFile(const std::string& url, const std::string& path);
    static bool GetLocalIcon(const std::string& url, engine::GameObject* transImg, const std::string& path);
    static void DownIcon(const std::string& url, engine::GameObject* transImg, bool isSave,
                         const std::string& path, std::function<void()> fail);
    using IconDownloader = std::function<void(const std::string& url, AvatorDown done)>;
    // The icon downloader (WWWLoadIcon unless set; tests script it).
    static void SetIconDownloader(IconDownloader downloader);
    // The sprite asset of that name, null when missing.
    static std::shared_ptr<engine::SpriteAsset> LoadAsset(const std::string& path);
    // The loader LoadAsset asks (AssetManager unless set).
    static void SetAssetLoader(std::function<IAssetLoader*()> loader);
    static void SetSprite(engine::GameObject* trans, const std::shared_ptr<engine::Texture>& texture);
    static void SetSprite(engine::GameObject* trans, const std::shared_ptr<engine::SpriteAsset>& sprite);
    // Any other asset clears the image's sprite.
    static void ClearSprite(engine::GameObject* trans);
    static void ResetShader(engine::GameObject* obj);

    // --- scene objects and components ---
    static engine::GameObject* CreateSceneObject(const std::string& objName);
    static engine::GameObject* Instantiate(engine::GameObject* parent, engine::GameObject* tmpl,
                                           glm::vec3 pos, glm::vec3 scale, glm::vec3 eluer);
    static void SetLayer(engine::GameObject* transform, int layer);
    static int32_t GetLayerMask(const std::optional<std::vector<std::string>>& args);
    // The full class name when some registry knows it (the Lua classes or the
    // component types); nullopt for an empty or unknown name.
    static std::optional<std::string> GetClassType(const std::optional<std::string>& classname);
    static engine::Component* GetComponent(engine::GameObject* obj, const std::string& classname);
    static engine::Component* GetComponentInChildren(engine::GameObject* obj, const std::string& classname);
    static std::vector<engine::Component*> GetComponents(engine::GameObject* obj,
                                                         const std::string& classname);
    static std::vector<engine::Component*> GetComponentsInChildren(engine::GameObject* obj,
                                                                   const std::string& classname);
    static engine::Component* AddComponent(engine::GameObject* obj, const std::string& classname);
    static void RemoveComponent(engine::GameObject* obj, const std::string& classname);
    static void RemoveComponent(engine::Component* comp);
    static void SetBehaviourEnabled(engine::Component* behaviour, bool enabled);
    // Direct children in order; each as its transform, or as the object when it has none.
    static std::vector<engine::GameObject*> GetAllChild(engine::GameObject* obj);

    // --- coordinates ---
    static void GetObjUIPosition(engine::RectTransform* obj, engine::RectTransform* transform,
                                 engine::Camera* cam);
    static glm::vec3 GetWidgetWorldPoint(const engine::RectTransform& target);
    static glm::vec3 GetWorldPointInWidget(const engine::RectTransform& target, glm::vec3 worldPoint);
    // The scroll position that centres the target; the scroll view is not moved.
    static glm::vec2 MoveScrollRectToCenter(engine::ScrollRect* scrollRect, engine::RectTransform* _target,
                                            engine::RectTransform* _contentTransform,
                                            engine::RectTransform* _viewPointTransform);
    static glm::vec3 ScreenToWorld(engine::RectTransform* rt, glm::vec2 vec2, engine::Camera* ca);
    // No touch screen on this platform: the zero vector.
    static glm::vec2 touchPosition();

    // The message unchanged; empty for a missing message. The colour is not applied.
    static std::string RichText(const std::optional<std::string>& message, std::string_view color);

    // Body bytes as unsigned decimals joined by "-" (8,1,200 -> "8-1-200").
    static std::string BodyToText(std::string_view body);

    static std::string GetUTF8String(std::string_view bytes) {
        ENGINE_SLOT_STATIC(LuaHelper, GetUTF8String, bytes);
        return std::string(bytes);
    }
    static std::string GetBytes(std::string_view utf8Str) {
        ENGINE_SLOT_STATIC(LuaHelper, GetBytes, utf8Str);
        return std::string(utf8Str);
    }
    static int32_t StringToHash(std::string_view str);

    // Both refuse paths that leave the persistent data folder: "..",
    // absolute paths elsewhere, and symlinks that point out.
    static bool CreateFolder(const std::string& str);
    static std::optional<std::string> ReadAllText(const std::string& path);
    // The checked location inside the persistent data folder, or nullopt.
    static std::optional<std::string> ResolveInData(const std::string& path);

    // New normalised scroll position: current minus d / (content - viewport),
    // clamped to 0..1; an axis with no free extent stays as it is.
    static Vec2 ScrollToCenter(Vec2 current, Vec2 viewportCenterMinusTarget, Vec2 contentSize,
                               Vec2 viewportSize);

    // Screen point to the anchored position on the design canvas, raised by 50.
    static Vec2 DesignPosition(Vec2 screenPoint, int screenWidth);

    // No video player on this platform: nothing is played.
    static bool PlayMovie(std::string_view assetpath);

    // The first box collider the ray hits: with layer names only on those
    // layers and within 9999, else on the default layers without a limit.
    static std::optional<engine::RaycastHit> Raycast(const engine::Ray& ray,
                                                     const std::optional<std::vector<std::string>>& vlayer);
};

// Binds LuaHelper for scripts as the global table `LuaHelper` ("poke.LuaHelper").
void RegisterToolbox(engine::LuaState& state);
// The special images and effects, as classes and the poke.* tables of their
// static operations; part of the toolbox.
void RegisterToolboxEffects(engine::LuaState& state);

}  // namespace poke
