/*
 * Offers a flat set of static helpers over files, widgets, images, scene objects and coordinates,
 * with null objects and failures mostly turned into an empty result or a logged warning. Folder
 * creation, text reading and the icon cache all pass their paths through ResolveInData, which
 * confines them to the data folder. DownIcon tries the cache through GetLocalIcon and then
 * downloads, saving under the same hashed name. Component lookups by class name share GetClassType
 * and Find. The icon downloader and the asset loader can be replaced, and the replacement holds
 * for later calls.
 */
#include "client/glue/toolbox/LuaHelper.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <system_error>
#include <typeinfo>

#include "client/content/IAssetLoader.h"
#include "client/content/assets/AssetManager.h"
#include "client/content/assets/AvatorSetUtil.h"
#include "client/content/assets/HashStrCreator.h"
#include "client/content/assets/HeadDownload.h"
#include "client/content/assets/WWWLoadIcon.h"
#include "client/glue/toolbox/ToolboxHeadImage.h"
#include "client/glue/toolbox/ToolboxSprites.h"
#include "client/core/CustomDebug.h"
#include "client/lobby/GameLobby.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/UIBase.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/PngCodec.h"
#include "engine/lua/LuaClassRegistry.h"
#include "engine/lua/StringToHash.h"
#include "engine/luabind/ComponentClasses.h"
#include "engine/luabind/EngineClasses.h"
#include "engine/scene/Layers.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Paths.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/layout/RecyclingList.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RawImage.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

namespace poke {

namespace fs = std::filesystem;

namespace {
// The operations whose arguments a patch can take.
}  // namespace

std::string LuaHelper::RichText(const std::optional<std::string>& message, std::string_view color) {
    ENGINE_SLOT_STATIC(LuaHelper, RichText, message, color);
    if (!message) return {};
    return *message;
}

std::string LuaHelper::BodyToText(std::string_view body) {
    ENGINE_SLOT_STATIC(LuaHelper, BodyToText, body);
    std::string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (i != 0) out += '-';
        // The cast through unsigned char keeps bytes above 127 positive, so the bytes 0x01 0xFF
        // give "1-255". An empty body gives an empty string.
        out += std::to_string(static_cast<unsigned>(static_cast<unsigned char>(body[i])));
    }
    return out;
}

int32_t LuaHelper::StringToHash(std::string_view str) {
    ENGINE_SLOT_STATIC(LuaHelper, StringToHash, str);
    return engine::StringToHash(str);
}

namespace {

// Compares whole path components and not characters, so /data/app is not taken for a parent of
// /data/app2. The root counts as under itself. Both paths must already be in canonical form, since
// nothing is resolved here.
bool IsUnder(const fs::path& root, const fs::path& p) {
    auto r = root.begin();
    auto q = p.begin();
    for (; r != root.end(); ++r, ++q) {
        // A trailing separator makes the root's iteration end with an empty component, which has
        // nothing to match in the other path.
        if (r->empty()) continue;
        if (q == p.end() || *r != *q) return false;
    }
    return true;
}

}  // namespace

// Turns a caller's path into a real one inside the persistent data folder, or refuses it with a
// warning. A relative path starts from that folder; an absolute one is accepted only if it lands
// inside it. The target need not exist yet, because weakly_canonical resolves the part that exists
// and normalises the rest, so CreateFolder can use the result for a new folder.
std::optional<std::string> LuaHelper::ResolveInData(const std::string& path) {
    ENGINE_NO_SLOT("the folder jail the file helpers trust: a patch must not widen it");
    std::error_code ec;
    // The root is resolved in the same way as the path, or a data folder that is itself reached
    // through a link would match nothing in IsUnder.
    fs::path root = fs::weakly_canonical(engine::Paths::PersistentDataPath(), ec);
    if (ec || root.empty()) {
        CustomDebug::LogWarning("failed to resolve " + path + ": no data folder");
        return std::nullopt;
    }
    fs::path given(path);
    // Whole components are compared, so a name such as "a..b" passes, while "icons/../a" is
    // refused although it would stay inside.
    for (const auto& part : given) {
        if (part == "..") {
            CustomDebug::LogWarning("failed to resolve " + path + ": parent steps are refused");
            return std::nullopt;
        }
    }
    fs::path full = given.is_absolute() ? given : root / given;
    // Follows symlinks, so a link that leaves the folder is caught here.
    fs::path real = fs::weakly_canonical(full, ec);
    if (ec || !IsUnder(root, real)) {
        CustomDebug::LogWarning("failed to resolve " + path + ": outside the data folder");
        return std::nullopt;
    }
    return real.string();
}

// True means that the folder is there on return, whether it was found or made; missing parents are
// made too.
bool LuaHelper::CreateFolder(const std::string& str) {
    ENGINE_SLOT_STATIC(LuaHelper, CreateFolder, str);
    auto where = ResolveInData(str);
    if (!where) return false;
    std::error_code ec;
    if (fs::is_directory(*where, ec)) return true;
    fs::create_directories(*where, ec);
    if (ec) {
        CustomDebug::LogWarning("failed to create folder " + str + ": " + ec.message());
        return false;
    }
    return true;
}

// A refused path and a failed read both give nullopt, each after its own warning.
std::optional<std::string> LuaHelper::ReadAllText(const std::string& path) {
    ENGINE_SLOT_STATIC(LuaHelper, ReadAllText, path);
    auto where = ResolveInData(path);
    if (!where) return std::nullopt;
    auto text = engine::AssetFiles::ReadFile(*where);
    if (!text) {
        CustomDebug::LogWarning("failed to read " + path + ": " + text.error().message);
        return std::nullopt;
    }
    return std::move(text.value());
}

// Handles each axis alone. A normalised scroll position runs from 0 to 1 over the part of the
// content that overflows the viewport, so a distance is divided by that overflow. With content
// 1000, viewport 400, position 0.5 and distance 60 the result is 0.5 - 60 / 600 = 0.4.
LuaHelper::Vec2 LuaHelper::ScrollToCenter(Vec2 current, Vec2 d, Vec2 contentSize, Vec2 viewportSize) {
    ENGINE_SLOT_STATIC(LuaHelper, ScrollToCenter, current, d, contentSize, viewportSize);
    auto axis = [](float cur, float delta, float content, float view) {
        float extent = content - view;
        // Content exactly as large as the viewport has nowhere to scroll and would divide by zero,
        // so the position stays.
        if (extent == 0.0f) return cur;
        // The clamp stops at the ends: a target near the edge of the content comes as close to the
        // middle as scrolling allows.
        return std::clamp(cur - delta / extent, 0.0f, 1.0f);
    };
    return {axis(current.x, d.x, contentSize.x, viewportSize.x),
            axis(current.y, d.y, contentSize.y, viewportSize.y)};
}

LuaHelper::Vec2 LuaHelper::DesignPosition(Vec2 screenPoint, int screenWidth) {
    ENGINE_SLOT_STATIC(LuaHelper, DesignPosition, screenPoint, screenWidth);
    // Guards the division below; a screen without a width gives the origin.
    if (screenWidth <= 0) return {0, 0};
    float r = static_cast<float>(DesignWidth) / static_cast<float>(screenWidth);
    // Both axes use the width's ratio, which keeps the aspect. The 50 is added after scaling, so
    // it is in design units: on a screen half as wide as DesignWidth the ratio is 2 and the point
    // (100, 200) becomes (200, 450).
    return {screenPoint.x * r, screenPoint.y * r + 50.0f};
}

bool LuaHelper::PlayMovie(std::string_view assetpath) {
    ENGINE_SLOT_STATIC(LuaHelper, PlayMovie, assetpath);
    CustomDebug::LogWarning("failed to play movie " + std::string(assetpath) + ": no video player");
    return false;
}

std::optional<engine::RaycastHit> LuaHelper::Raycast(const engine::Ray& ray,
                                                     const std::optional<std::vector<std::string>>& vlayer) {
    ENGINE_SLOT_STATIC(LuaHelper, Raycast, ray, vlayer);
    // An empty list counts as no filter, not as a mask that matches nothing. Without names the
    // distance and mask are the engine's defaults; with names the reach is 9999.
    if (vlayer && !vlayer->empty()) return engine::Physics::Raycast(ray, 9999.f, engine::Layers::GetMask(*vlayer));
    return engine::Physics::Raycast(ray);
}

// --- widget events ---

void LuaHelper::OnBtnClick(engine::GameObject* o, std::function<void()> cb, bool IsEvent) {
    ENGINE_SLOT_STATIC(LuaHelper, OnBtnClick, o, cb, IsEvent);
    if (!o) return;
    // The pointer data and object of the click are not handed on.
    PointerHandler handler;
    // Without a callback the handler stays empty and is still passed on below, so on the relay
    // path it replaces the handler set before.
    if (cb) handler = [cb = std::move(cb)](engine::PointerEventData&, engine::GameObject*) { cb(); };
    // Two routes for a click: the EventListener relay takes the handler directly, while the
    // default route goes through the button's wrapper, found by the same GetButtonWarp that
    // SetBtnState uses.
    if (IsEvent) {
        if (auto* relay = EventListener::get(o)) relay->onClick = std::move(handler);
        return;
    }
    GetButtonWarp(o)->onClick(std::move(handler));
}

std::shared_ptr<ButtonWarp> LuaHelper::GetButtonWarp(engine::GameObject* o) {
    ENGINE_SLOT_STATIC(LuaHelper, GetButtonWarp, o);
    if (o) {
        // A wrapper registered under the object's instance id is preferred, and ButtonWarp::Get
        // supplies one otherwise. A null object has no id to look up, so it goes straight to Get.
        auto it = buttons.find(o->InstanceId());
        if (it != buttons.end() && it->second) return it->second;
    }
    return ButtonWarp::Get(o, 2);
}

void LuaHelper::SetBtnState(engine::GameObject* o, int state) {
    ENGINE_SLOT_STATIC(LuaHelper, SetBtnState, o, state);
    // The state arrives as a plain int, so it is checked against the two accepted values before
    // the cast to the enum.
    if (state != ButtonWarp::eNormal && state != ButtonWarp::eDisable) {
        CustomDebug::LogWarning("failed to set button state " + std::to_string(state) + ": no such state");
        return;
    }
    GetButtonWarp(o)->SetBtnState(static_cast<ButtonWarp::eBtnState>(state));
}

void LuaHelper::SetButtonEnable(engine::Button* btn, bool benable) {
    ENGINE_SLOT_STATIC(LuaHelper, SetButtonEnable, btn, benable);
    if (btn) btn->SetEnabled(benable);
}

namespace {

// Common body of the toggle, slider, scrollbar and dropdown helpers. It replaces and does not add:
// earlier listeners are removed first, so registering twice leaves one callback, and an empty
// callback only detaches. Listeners that other code put on the same event go too. An object
// without the widget is left alone.
template <class Widget, class Value>
void ReplaceValueListener(engine::GameObject* o, std::function<void(Value)> cb) {
    if (!o) return;
    auto* widget = o->GetComponent<Widget>();
    if (!widget) return;
    widget->onValueChanged.RemoveAllListeners();
    if (cb) widget->onValueChanged.AddListener(std::move(cb));
}

}  // namespace

void LuaHelper::OnToggleClick(engine::GameObject* o, std::function<void(bool)> cb) {
    ENGINE_SLOT_STATIC(LuaHelper, OnToggleClick, o, cb);
    ReplaceValueListener<engine::Toggle, bool>(o, std::move(cb));
}

void LuaHelper::OnSliderClick(engine::GameObject* o, std::function<void(float)> cb) {
    ENGINE_SLOT_STATIC(LuaHelper, OnSliderClick, o, cb);
    ReplaceValueListener<engine::Slider, float>(o, std::move(cb));
}

void LuaHelper::OnScrollbarClick(engine::GameObject* o, std::function<void(float)> cb) {
    ENGINE_SLOT_STATIC(LuaHelper, OnScrollbarClick, o, cb);
    ReplaceValueListener<engine::Scrollbar, float>(o, std::move(cb));
}

void LuaHelper::OnDropDownValueChanged(engine::GameObject* o, std::function<void(int)> cb) {
    ENGINE_SLOT_STATIC(LuaHelper, OnDropDownValueChanged, o, cb);
    ReplaceValueListener<engine::Dropdown, int>(o, std::move(cb));
}

void LuaHelper::AddScrollListLoadListener(engine::RecyclingList* list,
                                          std::function<void(engine::GameObject*, int)> action) {
    ENGINE_SLOT_STATIC(LuaHelper, AddScrollListLoadListener, list, action);
    if (!list || !action) return;
    // Adds to the listeners already there, unlike the widget helpers above, so a caller that
    // registers again on the same list has both actions run.
    list->onItemLoad.AddListener(std::move(action));
}

// --- views and effects ---

void LuaHelper::CloseView(const std::string& str, bool isAmin, UIBase* ui, engine::GameObject* obj) {
    ENGINE_SLOT_STATIC(LuaHelper, CloseView, str, isAmin, ui, obj);
    UiSound::Play(40);
    // With an animation the view is closed from the callback, not in this call, so code after
    // CloseView must not assume that the view is gone. Without an object to animate, the close is
    // immediate.
    if (isAmin && obj) {
        // The callback may run after the view has been destroyed, so it holds a handle and not the
        // raw pointer. hadView separates a view that has died since from a call that named no
        // view, where the close must still go ahead with the name and a null view.
        engine::Handle<UIBase> view(ui);
        bool hadView = ui != nullptr;
        auto done = PopUIAnimation::Instance().CloseAnimation(obj, [str, view, hadView] {
            // A view that went away meanwhile is already closed.
            if (hadView && !view) return;
            UIManager::Instance().CloseView(str, view.Get());
        });
        if (!done.ok()) CustomDebug::LogWarning(done.error().message);
        return;
    }
    UIManager::Instance().CloseView(str, ui);
}

void LuaHelper::OpenAnimation(engine::GameObject* _node, std::function<void()> callback) {
    ENGINE_SLOT_STATIC(LuaHelper, OpenAnimation, _node, callback);
    if (!_node) return;
    auto done = PopUIAnimation::Instance().OpenAnimation(_node, std::move(callback));
    if (!done.ok()) CustomDebug::LogWarning(done.error().message);
}

void LuaHelper::PlayParticleAni(engine::GameObject* p0_, bool p1_, float p2_) {
    ENGINE_SLOT_STATIC(LuaHelper, PlayParticleAni, p0_, p1_, p2_);
    if (!p0_) return;
    // The effect is every system on the object and below it, hidden parts too.
    const auto systems = p0_->GetComponentsInChildren<engine::ParticleSystem>(true);
    // An object without particle systems is left as it is: it is neither shown nor hidden.
    if (systems.empty()) return;
    // Stopping every system first makes a repeated call restart the effect rather than let it run
    // on. When p1_ is false the work ends after the object is hidden.
    for (auto* ps : systems) ps->Stop();
    p0_->SetActive(p1_);
    if (!p1_) return;
    for (auto* ps : systems) {
        // The speed is set before Play so that it holds from the start of the run.
        ps->simulationSpeed = p2_;
        ps->Play();
    }
}

// --- servers ---

void LuaHelper::SendNetMsg(uint16_t id, std::string bytes) {
    ENGINE_SLOT_STATIC(LuaHelper, SendNetMsg, id, bytes);
    GameLobby::Instance().SendNetMsg(id, std::move(bytes));
}

// --- images ---

void LuaHelper::SetAvatorImage(engine::GameObject* _head, int icon, const std::string& url, bool saveImg) {
    ENGINE_SLOT_STATIC(LuaHelper, SetAvatorImage, _head, icon, url, saveImg);
    IHeadImage* img = ToolboxHeadImage::For(_head);
    // An object that yields no head image ends the call before any picture is asked for.
    if (!img) return;
    AvatorSetUtil::Instance().SetImage(img, icon, url, saveImg);
}

std::string LuaHelper::IconFile(const std::string& url, const std::string& path) {
    ENGINE_SLOT_STATIC(LuaHelper, IconFile, url, path);
    // This is plain concatenation, so path must bring its own trailing separator: with a hash of
    // 12ab, "icons/" gives icons/12ab, but "icons" gives icons12ab beside the folder. Reading and
    // saving both build the name here, which is what lets a saved icon be found again.
    return path + HashStrCreator::Hash(url);
}

namespace {

// Built on first use and empty until SetIconDownloader fills it. While it is empty, DownIcon uses
// WWWLoadIcon.
LuaHelper::IconDownloader& Downloader() {
    static LuaHelper::IconDownloader downloader;
    return downloader;
}

// Holds a function that returns the loader, not the loader itself, so the choice is made again at
// each LoadAsset.
std::function<IAssetLoader*()>& AssetLoader() {
    static std::function<IAssetLoader*()> loader;
    return loader;
}

}  // namespace

// True means that the icon was both read from the cache and shown. DownIcon takes false as the
// sign to download, so a missing, unreadable or damaged file leads to a new fetch.
bool LuaHelper::GetLocalIcon(const std::string& url, engine::GameObject* transImg, const std::string& path) {
    ENGINE_SLOT_STATIC(LuaHelper, GetLocalIcon, url, transImg, path);
    // The result can be ignored: if the folder is refused or cannot be made, the path or file test
    // below returns false.
    CreateFolder(path);
    auto file = ResolveInData(IconFile(url, path));
    if (!file) return false;
    std::error_code ec;
    // An icon not cached yet is an ordinary case, so it returns without a warning.
    if (!fs::is_regular_file(*file, ec)) return false;
    auto bytes = engine::AssetFiles::ReadFile(*file);
    if (!bytes) {
        CustomDebug::LogWarning("failed to read icon " + *file + ": " + bytes.error().message);
        return false;
    }
    // A damaged cache file (logged by the decoder) is fetched again rather than shown.
    auto texture = HeadDownload::DecodeTexture(bytes.value(), url);
    if (!texture) return false;
    if (!ToolboxSprites::ShowIcon(transImg, texture)) {
        CustomDebug::LogWarning("failed to show icon " + url + ": no image to show it on");
        return false;
    }
    return true;
}

// Shows the icon from the cache or fetches it. The fail callback runs only when the download
// delivers no texture; a cache hit, a target that has gone and a save that did not work do not
// call it. On a cache hit everything is finished before the call returns.
void LuaHelper::DownIcon(const std::string& url, engine::GameObject* transImg, bool isSave,
                         const std::string& path, std::function<void()> fail) {
    ENGINE_SLOT_STATIC(LuaHelper, DownIcon, url, transImg, isSave, path, fail);
    if (GetLocalIcon(url, transImg, path)) return;
    // The object may be destroyed while the download runs, so the callback keeps a reference that
    // it can test and not the raw pointer.
    engine::ObjectRef target(transImg);
    AvatorDown done = [target, isSave, path, fail](std::shared_ptr<engine::Texture> texture,
                                                   const std::string& address) {
        if (!texture) {
            if (fail) fail();
            return;
        }
        // With the target gone the picture is neither shown nor saved, even when isSave is set.
        if (!target) return;
        ToolboxSprites::ShowIcon(target.Get(), texture);
        if (!isSave) return;
        CreateFolder(path);
        // The name comes from the address handed to the callback, while GetLocalIcon hashes the
        // url it was asked for. A replacement downloader therefore has to pass back the same url,
        // or the saved file will not be found.
        auto file = ResolveInData(IconFile(address, path));
        if (!file) return;
        // The cache file is encoded again from the texture's pixels, so it is a PNG whatever
        // format was downloaded.
        auto png = engine::PngCodec::Encode({texture->Width(), texture->Height(), texture->Pixels()});
        if (!png) {
            CustomDebug::LogWarning("failed to save icon " + address + ": " + png.error().message);
            return;
        }
        // The string_view below does not own the bytes, so the encoded result has to stay alive
        // until the write returns.
        const auto& encoded = png.value();
        auto written = engine::AssetFiles::WriteFileAtomic(
            *file, std::string_view(reinterpret_cast<const char*>(encoded.data()), encoded.size()));
        if (!written)
            CustomDebug::LogWarning("failed to save icon " + address + ": " + written.error().message);
    };
    // An installed downloader takes the place of WWWLoadIcon for the whole fetch; it is not tried
    // as a first choice with a fallback.
    if (Downloader()) {
        Downloader()(url, std::move(done));
        return;
    }
    WWWLoadIcon::Instance().LoadIcon(url, std::move(done));
}

// Passing an empty function brings back the default download.
void LuaHelper::SetIconDownloader(IconDownloader downloader) {
    ENGINE_SLOT_STATIC(LuaHelper, SetIconDownloader, downloader);
    Downloader() = std::move(downloader);
}

std::shared_ptr<engine::SpriteAsset> LuaHelper::LoadAsset(const std::string& path) {
    ENGINE_SLOT_STATIC(LuaHelper, LoadAsset, path);
    // No installed function means the AssetManager. An installed function that returns null means
    // no loader at all: the result is then null, with no fall back to the AssetManager.
    IAssetLoader* loader = AssetLoader() ? AssetLoader()() : &AssetManager::Instance();
    if (!loader) return nullptr;
    // The cast gives null for an asset that is not a sprite, so callers need to test just one
    // thing.
    return std::dynamic_pointer_cast<engine::SpriteAsset>(
        loader->LoadAsset(engine::AssetType::Sprite, path, ""));
}

// The function is kept and called at each LoadAsset, so whatever it captures must stay valid until
// it is replaced. An empty function restores the AssetManager.
void LuaHelper::SetAssetLoader(std::function<IAssetLoader*()> loader) {
    ENGINE_SLOT_STATIC(LuaHelper, SetAssetLoader, loader);
    AssetLoader() = std::move(loader);
}

void LuaHelper::SetSprite(engine::GameObject* trans, const std::shared_ptr<engine::Texture>& texture) {
    ENGINE_SLOT_STATIC_OVERLOAD(LuaHelper, SetSprite, "(GameObjectptr,shared_ptr<Texture>)", trans, texture);
    if (!trans || !texture) return;
    // A RawImage takes a texture directly and wins when the object has both components. An Image
    // needs a sprite, so the whole texture is wrapped in one.
    if (auto* raw = trans->GetComponent<engine::RawImage>()) {
        raw->SetTexture(ToolboxSprites::UiTexture(texture));
        return;
    }
    if (auto* image = trans->GetComponent<engine::Image>())
        image->SetSprite(ToolboxSprites::WholeTexture(texture, {0, 0}));
}

void LuaHelper::SetSprite(engine::GameObject* trans, const std::shared_ptr<engine::SpriteAsset>& sprite) {
    ENGINE_SLOT_STATIC_OVERLOAD(LuaHelper, SetSprite, "(GameObjectptr,shared_ptr<SpriteAsset>)", trans, sprite);
    if (!trans || !sprite) return;
    // Only an Image can take the sprite asset; an object with just a RawImage is left unchanged.
    if (auto* image = trans->GetComponent<engine::Image>())
        image->SetSprite(ToolboxSprites::FromAsset(sprite));
}

void LuaHelper::ClearSprite(engine::GameObject* trans) {
    ENGINE_SLOT_STATIC(LuaHelper, ClearSprite, trans);
    if (!trans) return;
    // Only an Image is emptied; a texture on a RawImage stays.
    if (auto* image = trans->GetComponent<engine::Image>()) image->SetSprite(nullptr);
}

void LuaHelper::ResetShader(engine::GameObject* obj) {
    ENGINE_SLOT_STATIC(LuaHelper, ResetShader, obj);
    if (!obj) return;
    // Shaders are known by name alone here, so looking one up again always
    // finds the same shader; set it back as the material asks.
    for (auto* g : obj->GetComponentsInChildren<engine::Graphic>()) {
        if (!g->hasCustomMaterial()) continue;
        auto material = g->material();
        material->SetShaderName(material->shaderName());
    }
}

// --- scene objects and components ---

engine::GameObject* LuaHelper::CreateSceneObject(const std::string& objName) {
    ENGINE_SLOT_STATIC(LuaHelper, CreateSceneObject, objName);
    engine::GameObject* ob = engine::World::Instance().CreateObject(objName);
    ob->AddComponent<engine::RectTransform>();
    return ob;
}

// Copies a template under the parent and places the copy. Position, scale and rotation are set on
// the copy's own transform, so they are relative to the parent.
engine::GameObject* LuaHelper::Instantiate(engine::GameObject* parent, engine::GameObject* tmpl,
                                           glm::vec3 pos, glm::vec3 scale, glm::vec3 eluer) {
    ENGINE_SLOT_STATIC(LuaHelper, Instantiate, parent, tmpl, pos, scale, eluer);
    if (!parent || !tmpl) return nullptr;
    engine::GameObject* copy = engine::ObjectCopy::Copy(*tmpl, parent);
    // A template kept inactive as a pattern would give an inactive copy, so the copy is switched
    // on. It still appears only if its parents are active.
    copy->SetActive(true);
    auto* rt = engine::RectTransform::Of(copy);
    // The placement below goes through a RectTransform, so a template without one has it added to
    // the copy.
    if (!rt) rt = copy->AddComponent<engine::RectTransform>();
    rt->SetLocalPosition(pos);
    rt->localScale = scale;
    rt->localRotation = engine::QuatFromEuler(eluer);
    return copy;
}

void LuaHelper::SetLayer(engine::GameObject* transform, int layer) {
    ENGINE_SLOT_STATIC(LuaHelper, SetLayer, transform, layer);
    engine::Layers::SetLayerRecursively(transform, layer);
}

int32_t LuaHelper::GetLayerMask(const std::optional<std::vector<std::string>>& args) {
    ENGINE_SLOT_STATIC(LuaHelper, GetLayerMask, args);
    // -1 has every bit set, so no names means all layers and not none.
    if (!args || args->empty()) return -1;
    return engine::Layers::GetMask(*args);
}

// Gives the name back when the class is known and nullopt when it is not, so Find and AddComponent
// use it as an existence test. A name known to either registry will do.
std::optional<std::string> LuaHelper::GetClassType(const std::optional<std::string>& classname) {
    ENGINE_SLOT_STATIC(LuaHelper, GetClassType, classname);
    if (!classname || classname->empty()) return std::nullopt;
    // Registration comes before the lookup, or a class not registered yet would be reported as
    // unknown. It runs at each lookup, so it has to bear being repeated.
    engine::RegisterEngineClasses();
    if (engine::LuaClassRegistry::Instance().Find(*classname) != nullptr) return *classname;
    if (engine::ComponentRegistry::IsRegistered(*classname)) return *classname;
    return std::nullopt;
}

namespace {

// Whether the component is of the named class: a registered component type,
// a bridged engine class (bases included) or a bridged client class.
bool IsOfClass(const engine::Component& c, const std::string& name) {
    if (engine::ComponentRegistry::IsOfType(c, name)) return true;
    const engine::LuaClassInfo* info = engine::LuaClassRegistry::Instance().Find(name);
    if (!info) return false;
    // Where the class has an entry, its own test decides and the comparison below is not reached.
    // That comparison is exact: a component whose class derives from the named one does not match
    // there.
    if (const auto* entry = engine::ComponentClasses::Instance().Find(info)) return entry->is(c);
    return std::type_index(typeid(c)) == info->type;
}

// Walks depth first, an object's own components before those of its children, and appends matches
// in that order. The front of the list is therefore the first match on the way down, which is what
// the single lookups return.
void Collect(const engine::GameObject& ob, const std::string& name, bool deep, bool firstOnly,
             std::vector<engine::Component*>& out) {
    for (auto* c : ob.components()) {
        if (!IsOfClass(*c, name)) continue;
        out.push_back(c);
        if (firstOnly) return;
    }
    if (!deep) return;
    for (auto* child : ob.children()) {
        // This is how a first match ends the whole walk: the return above leaves only one level,
        // and the test here stops the remaining siblings at each level above it.
        if (firstOnly && !out.empty()) return;
        // An inactive child is skipped together with everything below it.
        if (child->activeInHierarchy()) Collect(*child, name, true, firstOnly, out);
    }
}

// Behind all four lookups by name: deep adds the children, firstOnly stops at one match. A null
// object and an unknown class give an empty list.
std::vector<engine::Component*> Find(engine::GameObject* obj, const std::string& classname, bool deep,
                                     bool firstOnly) {
    std::vector<engine::Component*> out;
    if (!obj || !LuaHelper::GetClassType(classname)) return out;
    // In children: the object itself counts only while active.
    if (deep && !obj->activeInHierarchy()) return out;
    // The active test above applies to deep searches only, so a plain GetComponent also finds
    // components on a hidden object.
    Collect(*obj, classname, deep, firstOnly, out);
    return out;
}

}  // namespace

engine::Component* LuaHelper::GetComponent(engine::GameObject* obj, const std::string& classname) {
    ENGINE_SLOT_STATIC(LuaHelper, GetComponent, obj, classname);
    auto found = Find(obj, classname, false, true);
    return found.empty() ? nullptr : found.front();
}

engine::Component* LuaHelper::GetComponentInChildren(engine::GameObject* obj, const std::string& classname) {
    ENGINE_SLOT_STATIC(LuaHelper, GetComponentInChildren, obj, classname);
    auto found = Find(obj, classname, true, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<engine::Component*> LuaHelper::GetComponents(engine::GameObject* obj,
                                                         const std::string& classname) {
    ENGINE_SLOT_STATIC(LuaHelper, GetComponents, obj, classname);
    return Find(obj, classname, false, false);
}

// The object's own matches are included, ahead of those from its children.
std::vector<engine::Component*> LuaHelper::GetComponentsInChildren(engine::GameObject* obj,
                                                                   const std::string& classname) {
    ENGINE_SLOT_STATIC(LuaHelper, GetComponentsInChildren, obj, classname);
    return Find(obj, classname, true, false);
}

engine::Component* LuaHelper::AddComponent(engine::GameObject* obj, const std::string& classname) {
    ENGINE_SLOT_STATIC(LuaHelper, AddComponent, obj, classname);
    if (!obj || !GetClassType(classname)) return nullptr;
    // A component that already matches is returned instead of a second one, so repeated calls with
    // one name do not pile up components.
    if (auto* existing = GetComponent(obj, classname)) return existing;
    // GetClassType also accepts bridged classes that the component registry does not hold. Those
    // can be found on an object but not created from their name.
    if (!engine::ComponentRegistry::IsRegistered(classname)) {
        CustomDebug::LogWarning("failed to add " + classname + " to " + obj->name() +
                                ": it cannot be made by name");
        return nullptr;
    }
    return obj->AddComponent(classname);
}

void LuaHelper::RemoveComponent(engine::GameObject* obj, const std::string& classname) {
    ENGINE_SLOT_STATIC_OVERLOAD(LuaHelper, RemoveComponent, "(GameObjectptr,string)", obj, classname);
    // Removes the first match only; further components of the class stay. When none is found, the
    // null goes to the overload below, which ignores it.
    RemoveComponent(GetComponent(obj, classname));
}

void LuaHelper::RemoveComponent(engine::Component* comp) {
    ENGINE_SLOT_STATIC_OVERLOAD(LuaHelper, RemoveComponent, "(Componentptr)", comp);
    if (comp) engine::World::Instance().Destroy(comp);
}

void LuaHelper::SetBehaviourEnabled(engine::Component* behaviour, bool enabled) {
    ENGINE_SLOT_STATIC(LuaHelper, SetBehaviourEnabled, behaviour, enabled);
    if (behaviour) behaviour->SetEnabled(enabled);
}

std::vector<engine::GameObject*> LuaHelper::GetAllChild(engine::GameObject* obj) {
    ENGINE_SLOT_STATIC(LuaHelper, GetAllChild, obj);
    if (!obj) return {};
    // Direct children only, hidden ones included. The list is returned by value, so changing it
    // does not alter the hierarchy.
    return obj->children();
}

// --- coordinates ---

void LuaHelper::GetObjUIPosition(engine::RectTransform* obj, engine::RectTransform* transform,
                                 engine::Camera* cam) {
    ENGINE_SLOT_STATIC(LuaHelper, GetObjUIPosition, obj, transform, cam);
    if (!obj || !transform) return;
    // A camera that cannot see the point leaves the element where it is.
    auto screen = engine::RectTransformUtility::WorldToScreenPoint(cam, obj->position());
    if (!screen) return;
    // The world point has become a screen point, which is now scaled to design units. It is stored
    // as an anchored position, so where the element lands also depends on its anchors.
    Vec2 placed = DesignPosition({screen->x, screen->y}, engine::UIScreen::width());
    transform->anchoredPosition = {placed.x, placed.y};
}

// Finds the centre of the target's rectangle in world space, wherever its pivot is. The offset
// runs from the pivot to the centre: a pivot of (0, 1) and a size of 200 by 100 give (100, -50),
// and a pivot in the middle gives no offset.
glm::vec3 LuaHelper::GetWidgetWorldPoint(const engine::RectTransform& target) {
    ENGINE_SLOT_STATIC(LuaHelper, GetWidgetWorldPoint, target);
    engine::Rect r = target.rect();
    glm::vec3 local = target.localPosition() +
                      glm::vec3((0.5f - target.pivot.x) * r.width, (0.5f - target.pivot.y) * r.height, 0.f);
    // A local position is expressed in the parent's space, so the parent does the conversion.
    // Without a parent rectangle it is returned as it is.
    if (auto* parent = target.parentRect()) return parent->TransformPoint(local);
    return local;
}

glm::vec3 LuaHelper::GetWorldPointInWidget(const engine::RectTransform& target, glm::vec3 worldPoint) {
    ENGINE_SLOT_STATIC(LuaHelper, GetWorldPointInWidget, target, worldPoint);
    return target.InverseTransformPoint(worldPoint);
}

// Works out the normalised position that would bring the target to the middle of the viewport. It
// does not move the scroll rect; the caller has to apply the result.
glm::vec2 LuaHelper::MoveScrollRectToCenter(engine::ScrollRect* scrollRect, engine::RectTransform* _target,
                                            engine::RectTransform* _contentTransform,
                                            engine::RectTransform* _viewPointTransform) {
    ENGINE_SLOT_STATIC(LuaHelper, MoveScrollRectToCenter, scrollRect, _target, _contentTransform, _viewPointTransform);
    if (!scrollRect) return {0.f, 0.f};
    glm::vec2 current = scrollRect->normalizedPosition();
    auto* own = engine::RectTransform::Of(scrollRect->gameObject());
    // With a piece missing the current position comes back, so applying the result changes
    // nothing.
    if (!own || !_target || !_contentTransform || !_viewPointTransform) return current;
    // Both centres are brought into the scroll rect's own space, so their difference does not
    // depend on where the canvas stands or how it is scaled.
    glm::vec3 target = own->InverseTransformPoint(GetWidgetWorldPoint(*_target));
    glm::vec3 view = own->InverseTransformPoint(GetWidgetWorldPoint(*_viewPointTransform));
    // Points from the target to the viewport's centre. A target 60 to the right gives -60, which
    // ScrollToCenter subtracts: with an overflow of 600 the horizontal position rises by 0.1.
    // Swapping the operands would scroll the wrong way.
    glm::vec3 d = view - target;
    engine::Rect content = _contentTransform->rect();
    engine::Rect viewport = _viewPointTransform->rect();
    Vec2 next = ScrollToCenter({current.x, current.y}, {d.x, d.y}, {content.width, content.height},
                               {viewport.width, viewport.height});
    return {next.x, next.y};
}

glm::vec3 LuaHelper::ScreenToWorld(engine::RectTransform* rt, glm::vec2 vec2, engine::Camera* ca) {
    ENGINE_SLOT_STATIC(LuaHelper, ScreenToWorld, rt, vec2, ca);
    // The zero vector is the answer both without a rectangle and when the screen point cannot be
    // projected onto it.
    if (!rt) return glm::vec3(0.f);
    return engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, vec2, ca)
        .value_or(glm::vec3(0.f));
}

glm::vec2 LuaHelper::touchPosition() {
    ENGINE_SLOT_STATIC(LuaHelper, touchPosition);
    return {0.f, 0.f};
}

}  // namespace poke
