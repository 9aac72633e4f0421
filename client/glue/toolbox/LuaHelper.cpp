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
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Paths.h"
#include "engine/scene/ComponentRegistry.h"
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
    ENGINE_PATCH("LuaHelper.RichText",
                 ([](const std::optional<std::string>& a0_, std::string_view a1_) -> decltype(auto) {
                     return poke::LuaHelper::RichText(a0_, std::move(a1_));
                 }),
                 message, color);
    if (!message) return {};
    return *message;
}

std::string LuaHelper::BodyToText(std::string_view body) {
    ENGINE_PATCH("LuaHelper.BodyToText", ([](std::string_view a0_) -> decltype(auto) {
                     return poke::LuaHelper::BodyToText(std::move(a0_));
                 }),
                 body);
    std::string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (i != 0) out += '-';
        out += std::to_string(static_cast<unsigned>(static_cast<unsigned char>(body[i])));
    }
    return out;
}

int32_t LuaHelper::StringToHash(std::string_view str) {
    ENGINE_PATCH("LuaHelper.StringToHash", ([](std::string_view a0_) -> decltype(auto) {
                     return poke::LuaHelper::StringToHash(std::move(a0_));
                 }),
                 str);
    return engine::StringToHash(str);
}

namespace {

bool IsUnder(const fs::path& root, const fs::path& p) {
    auto r = root.begin();
    auto q = p.begin();
    for (; r != root.end(); ++r, ++q) {
        if (r->empty()) continue;
        if (q == p.end() || *r != *q) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> LuaHelper::ResolveInData(const std::string& path) {
    ENGINE_PATCH(
        "LuaHelper.ResolveInData",
        ([](const std::string& a0_) -> decltype(auto) { return poke::LuaHelper::ResolveInData(a0_); }), path);
    std::error_code ec;
    fs::path root = fs::weakly_canonical(engine::Paths::PersistentDataPath(), ec);
    if (ec || root.empty()) {
        CustomDebug::LogWarning("failed to resolve " + path + ": no data folder");
        return std::nullopt;
    }
    fs::path given(path);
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

bool LuaHelper::CreateFolder(const std::string& str) {
    ENGINE_PATCH(
        "LuaHelper.CreateFolder",
        ([](const std::string& a0_) -> decltype(auto) { return poke::LuaHelper::CreateFolder(a0_); }), str);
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

std::optional<std::string> LuaHelper::ReadAllText(const std::string& path) {
    ENGINE_PATCH("LuaHelper.ReadAllText",
                 ([](const std::string& a0_) -> decltype(auto) { return poke::LuaHelper::ReadAllText(a0_); }),
                 path);
    auto where = ResolveInData(path);
    if (!where) return std::nullopt;
    auto text = engine::AssetFiles::ReadFile(*where);
    if (!text) {
        CustomDebug::LogWarning("failed to read " + path + ": " + text.error().message);
        return std::nullopt;
    }
    return std::move(text.value());
}

LuaHelper::Vec2 LuaHelper::ScrollToCenter(Vec2 current, Vec2 d, Vec2 contentSize, Vec2 viewportSize) {
    ENGINE_PATCH("LuaHelper.ScrollToCenter",
                 ([](poke::LuaHelper::Vec2 a0_, poke::LuaHelper::Vec2 a1_, poke::LuaHelper::Vec2 a2_,
                     poke::LuaHelper::Vec2 a3_) -> decltype(auto) {
                     return poke::LuaHelper::ScrollToCenter(std::move(a0_), std::move(a1_), std::move(a2_),
                                                            std::move(a3_));
                 }),
                 current, d, contentSize, viewportSize);
    auto axis = [](float cur, float delta, float content, float view) {
        float extent = content - view;
        if (extent == 0.0f) return cur;
        return std::clamp(cur - delta / extent, 0.0f, 1.0f);
    };
    return {axis(current.x, d.x, contentSize.x, viewportSize.x),
            axis(current.y, d.y, contentSize.y, viewportSize.y)};
}

LuaHelper::Vec2 LuaHelper::DesignPosition(Vec2 screenPoint, int screenWidth) {
    ENGINE_PATCH("LuaHelper.DesignPosition", ([](poke::LuaHelper::Vec2 a0_, int a1_) -> decltype(auto) {
                     return poke::LuaHelper::DesignPosition(std::move(a0_), a1_);
                 }),
                 screenPoint, screenWidth);
    if (screenWidth <= 0) return {0, 0};
    float r = static_cast<float>(DesignWidth) / static_cast<float>(screenWidth);
    return {screenPoint.x * r, screenPoint.y * r + 50.0f};
}

bool LuaHelper::PlayMovie(std::string_view assetpath) {
    ENGINE_PATCH("LuaHelper.PlayMovie", ([](std::string_view a0_) -> decltype(auto) {
                     return poke::LuaHelper::PlayMovie(std::move(a0_));
                 }),
                 assetpath);
    CustomDebug::LogWarning("failed to play movie " + std::string(assetpath) + ": no video player");
    return false;
}

std::optional<engine::RaycastHit> LuaHelper::Raycast(const engine::Ray& ray,
                                                     const std::optional<std::vector<std::string>>& vlayer) {
    ENGINE_PATCH(
        "LuaHelper.Raycast",
        ([](const engine::Ray& a0_, const std::optional<std::vector<std::string>>& a1_) -> decltype(auto) {
            return poke::LuaHelper::Raycast(a0_, a1_);
        }),
        ray, vlayer);
    if (vlayer && !vlayer->empty()) return engine::Physics::Raycast(ray, 9999.f, engine::Layers::GetMask(*vlayer));
    return engine::Physics::Raycast(ray);
}

// --- widget events ---

void LuaHelper::OnBtnClick(engine::GameObject* o, std::function<void()> cb, bool IsEvent) {
    ENGINE_PATCH("LuaHelper.OnBtnClick",
                 ([](engine::GameObject* a0_, std::function<void()> a1_, bool a2_) -> decltype(auto) {
                     return poke::LuaHelper::OnBtnClick(a0_, std::move(a1_), a2_);
                 }),
                 o, cb, IsEvent);
    if (!o) return;
    // The pointer data and object of the click are not handed on.
    PointerHandler handler;
    if (cb) handler = [cb = std::move(cb)](engine::PointerEventData&, engine::GameObject*) { cb(); };
    if (IsEvent) {
        if (auto* relay = EventListener::get(o)) relay->onClick = std::move(handler);
        return;
    }
    GetButtonWarp(o)->onClick(std::move(handler));
}

std::shared_ptr<ButtonWarp> LuaHelper::GetButtonWarp(engine::GameObject* o) {
    ENGINE_PATCH(
        "LuaHelper.GetButtonWarp",
        ([](engine::GameObject* a0_) -> decltype(auto) { return poke::LuaHelper::GetButtonWarp(a0_); }), o);
    if (o) {
        auto it = buttons.find(o->InstanceId());
        if (it != buttons.end() && it->second) return it->second;
    }
    return ButtonWarp::Get(o, 2);
}

void LuaHelper::SetBtnState(engine::GameObject* o, int state) {
    ENGINE_PATCH("LuaHelper.SetBtnState", ([](engine::GameObject* a0_, int a1_) -> decltype(auto) {
                     return poke::LuaHelper::SetBtnState(a0_, a1_);
                 }),
                 o, state);
    if (state != ButtonWarp::eNormal && state != ButtonWarp::eDisable) {
        CustomDebug::LogWarning("failed to set button state " + std::to_string(state) + ": no such state");
        return;
    }
    GetButtonWarp(o)->SetBtnState(static_cast<ButtonWarp::eBtnState>(state));
}

void LuaHelper::SetButtonEnable(engine::Button* btn, bool benable) {
    ENGINE_PATCH("LuaHelper.SetButtonEnable", ([](engine::Button* a0_, bool a1_) -> decltype(auto) {
                     return poke::LuaHelper::SetButtonEnable(a0_, a1_);
                 }),
                 btn, benable);
    if (btn) btn->SetEnabled(benable);
}

namespace {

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
    ENGINE_PATCH("LuaHelper.OnToggleClick",
                 ([](engine::GameObject* a0_, std::function<void(bool)> a1_) -> decltype(auto) {
                     return poke::LuaHelper::OnToggleClick(a0_, std::move(a1_));
                 }),
                 o, cb);
    ReplaceValueListener<engine::Toggle, bool>(o, std::move(cb));
}

void LuaHelper::OnSliderClick(engine::GameObject* o, std::function<void(float)> cb) {
    ENGINE_PATCH("LuaHelper.OnSliderClick",
                 ([](engine::GameObject* a0_, std::function<void(float)> a1_) -> decltype(auto) {
                     return poke::LuaHelper::OnSliderClick(a0_, std::move(a1_));
                 }),
                 o, cb);
    ReplaceValueListener<engine::Slider, float>(o, std::move(cb));
}

void LuaHelper::OnScrollbarClick(engine::GameObject* o, std::function<void(float)> cb) {
    ENGINE_PATCH("LuaHelper.OnScrollbarClick",
                 ([](engine::GameObject* a0_, std::function<void(float)> a1_) -> decltype(auto) {
                     return poke::LuaHelper::OnScrollbarClick(a0_, std::move(a1_));
                 }),
                 o, cb);
    ReplaceValueListener<engine::Scrollbar, float>(o, std::move(cb));
}

void LuaHelper::OnDropDownValueChanged(engine::GameObject* o, std::function<void(int)> cb) {
    ENGINE_PATCH("LuaHelper.OnDropDownValueChanged",
                 ([](engine::GameObject* a0_, std::function<void(int)> a1_) -> decltype(auto) {
                     return poke::LuaHelper::OnDropDownValueChanged(a0_, std::move(a1_));
                 }),
                 o, cb);
    ReplaceValueListener<engine::Dropdown, int>(o, std::move(cb));
}

void LuaHelper::AddScrollListLoadListener(engine::RecyclingList* list,
                                          std::function<void(engine::GameObject*, int)> action) {
    ENGINE_PATCH(
        "LuaHelper.AddScrollListLoadListener",
        ([](engine::RecyclingList* a0_, std::function<void(engine::GameObject*, int)> a1_) -> decltype(auto) {
            return poke::LuaHelper::AddScrollListLoadListener(a0_, std::move(a1_));
        }),
        list, action);
    if (!list || !action) return;
    list->onItemLoad.AddListener(std::move(action));
}

// --- views and effects ---

void LuaHelper::CloseView(const std::string& str, bool isAmin, UIBase* ui, engine::GameObject* obj) {
    ENGINE_PATCH(
        "LuaHelper.CloseView",
        ([](const std::string& a0_, bool a1_, poke::UIBase* a2_, engine::GameObject* a3_) -> decltype(auto) {
            return poke::LuaHelper::CloseView(a0_, a1_, a2_, a3_);
        }),
        str, isAmin, ui, obj);
    UiSound::Play(40);
    if (isAmin && obj) {
        engine::Handle<UIBase> view(ui);
        bool hadView = ui != nullptr;
        auto done = PopUIAnimation::Instance().CloseAnimation(obj, [str, view, hadView] {
            // A view that went away meanwhile is already closed.
            if (hadView && !view) return;
            UIManager::Instance().CloseView(str, view.Get());
        });
        if (!done.Ok()) CustomDebug::LogWarning(done.Error());
        return;
    }
    UIManager::Instance().CloseView(str, ui);
}

void LuaHelper::OpenAnimation(engine::GameObject* _node, std::function<void()> callback) {
    ENGINE_PATCH("LuaHelper.OpenAnimation",
                 ([](engine::GameObject* a0_, std::function<void()> a1_) -> decltype(auto) {
                     return poke::LuaHelper::OpenAnimation(a0_, std::move(a1_));
                 }),
                 _node, callback);
    if (!_node) return;
    auto done = PopUIAnimation::Instance().OpenAnimation(_node, std::move(callback));
    if (!done.Ok()) CustomDebug::LogWarning(done.Error());
}

void LuaHelper::PlayParticleAni(engine::GameObject* p0_, bool p1_, float p2_) {
    ENGINE_PATCH("LuaHelper.PlayParticleAni",
                 ([](engine::GameObject* a0_, bool a1_, float a2_) -> decltype(auto) {
                     return poke::LuaHelper::PlayParticleAni(a0_, a1_, a2_);
                 }),
                 p0_, p1_, p2_);
}

// --- servers ---

void LuaHelper::SendNetMsg(uint16_t id, std::string bytes) {
    ENGINE_PATCH("LuaHelper.SendNetMsg", ([](uint16_t a0_, std::string a1_) -> decltype(auto) {
                     return poke::LuaHelper::SendNetMsg(a0_, std::move(a1_));
                 }),
                 id, bytes);
    GameLobby::Instance().SendNetMsg(id, std::move(bytes));
}

// --- images ---

void LuaHelper::SetAvatorImage(engine::GameObject* _head, int icon, const std::string& url, bool saveImg) {
    ENGINE_PATCH("LuaHelper.SetAvatorImage",
                 ([](engine::GameObject* a0_, int a1_, const std::string& a2_, bool a3_) -> decltype(auto) {
                     return poke::LuaHelper::SetAvatorImage(a0_, a1_, a2_, a3_);
                 }),
                 _head, icon, url, saveImg);
    IHeadImage* img = ToolboxHeadImage::For(_head);
    if (!img) return;
    AvatorSetUtil::Instance().SetImage(img, icon, url, saveImg);
}

std::string LuaHelper::IconFile(const std::string& url, const std::string& path) {
    ENGINE_PATCH("LuaHelper.IconFile", ([](const std::string& a0_, const std::string& a1_) -> decltype(auto) {
                     return poke::LuaHelper::IconFile(a0_, a1_);
                 }),
                 url, path);
    return path + HashStrCreator::Hash(url);
}

namespace {

LuaHelper::IconDownloader& Downloader() {
    static LuaHelper::IconDownloader downloader;
    return downloader;
}

std::function<IAssetLoader*()>& AssetLoader() {
    static std::function<IAssetLoader*()> loader;
    return loader;
}

}  // namespace

bool LuaHelper::GetLocalIcon(const std::string& url, engine::GameObject* transImg, const std::string& path) {
    ENGINE_PATCH(
        "LuaHelper.GetLocalIcon",
        ([](const std::string& a0_, engine::GameObject* a1_, const std::string& a2_) -> decltype(auto) {
            return poke::LuaHelper::GetLocalIcon(a0_, a1_, a2_);
        }),
        url, transImg, path);
    CreateFolder(path);
    auto file = ResolveInData(IconFile(url, path));
    if (!file) return false;
    std::error_code ec;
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

void LuaHelper::DownIcon(const std::string& url, engine::GameObject* transImg, bool isSave,
                         const std::string& path, std::function<void()> fail) {
    ENGINE_PATCH("LuaHelper.DownIcon",
                 ([](const std::string& a0_, engine::GameObject* a1_, bool a2_, const std::string& a3_,
                     std::function<void()> a4_) -> decltype(auto) {
                     return poke::LuaHelper::DownIcon(a0_, a1_, a2_, a3_, std::move(a4_));
                 }),
                 url, transImg, isSave, path, fail);
    if (GetLocalIcon(url, transImg, path)) return;
    engine::ObjectRef target(transImg);
    AvatorDown done = [target, isSave, path, fail](std::shared_ptr<engine::Texture> texture,
                                                   const std::string& address) {
        if (!texture) {
            if (fail) fail();
            return;
        }
        if (!target) return;
        ToolboxSprites::ShowIcon(target.Get(), texture);
        if (!isSave) return;
        CreateFolder(path);
        auto file = ResolveInData(IconFile(address, path));
        if (!file) return;
        auto png = engine::PngCodec::Encode({texture->Width(), texture->Height(), texture->Pixels()});
        if (!png) {
            CustomDebug::LogWarning("failed to save icon " + address + ": " + png.error().message);
            return;
        }
        const auto& encoded = png.value();
        auto written = engine::AssetFiles::WriteFileAtomic(
            *file, std::string_view(reinterpret_cast<const char*>(encoded.data()), encoded.size()));
        if (!written)
            CustomDebug::LogWarning("failed to save icon " + address + ": " + written.error().message);
    };
    if (Downloader()) {
        Downloader()(url, std::move(done));
        return;
    }
    WWWLoadIcon::Instance().LoadIcon(url, std::move(done));
}

void LuaHelper::SetIconDownloader(IconDownloader downloader) {
    ENGINE_PATCH("LuaHelper.SetIconDownloader", ([](poke::LuaHelper::IconDownloader a0_) -> decltype(auto) {
                     return poke::LuaHelper::SetIconDownloader(std::move(a0_));
                 }),
                 downloader);
    Downloader() = std::move(downloader);
}

std::shared_ptr<engine::SpriteAsset> LuaHelper::LoadAsset(const std::string& path) {
    ENGINE_PATCH("LuaHelper.LoadAsset",
                 ([](const std::string& a0_) -> decltype(auto) { return poke::LuaHelper::LoadAsset(a0_); }),
                 path);
    IAssetLoader* loader = AssetLoader() ? AssetLoader()() : &AssetManager::Instance();
    if (!loader) return nullptr;
    return std::dynamic_pointer_cast<engine::SpriteAsset>(
        loader->LoadAsset(engine::AssetType::Sprite, path, ""));
}

void LuaHelper::SetAssetLoader(std::function<IAssetLoader*()> loader) {
    ENGINE_PATCH("LuaHelper.SetAssetLoader", ([](std::function<IAssetLoader*()> a0_) -> decltype(auto) {
                     return poke::LuaHelper::SetAssetLoader(std::move(a0_));
                 }),
                 loader);
    AssetLoader() = std::move(loader);
}

void LuaHelper::SetSprite(engine::GameObject* trans, const std::shared_ptr<engine::Texture>& texture) {
    ENGINE_PATCH("LuaHelper.SetSprite(GameObjectptr,shared_ptr<Texture>)",
                 ([](engine::GameObject* a0_, const std::shared_ptr<engine::Texture>& a1_) -> decltype(auto) {
                     return poke::LuaHelper::SetSprite(a0_, a1_);
                 }),
                 trans, texture);
    if (!trans || !texture) return;
    if (auto* raw = trans->GetComponent<engine::RawImage>()) {
        raw->SetTexture(ToolboxSprites::UiTexture(texture));
        return;
    }
    if (auto* image = trans->GetComponent<engine::Image>())
        image->SetSprite(ToolboxSprites::WholeTexture(texture, {0, 0}));
}

void LuaHelper::SetSprite(engine::GameObject* trans, const std::shared_ptr<engine::SpriteAsset>& sprite) {
    ENGINE_PATCH(
        "LuaHelper.SetSprite(GameObjectptr,shared_ptr<SpriteAsset>)",
        ([](engine::GameObject* a0_, const std::shared_ptr<engine::SpriteAsset>& a1_) -> decltype(auto) {
            return poke::LuaHelper::SetSprite(a0_, a1_);
        }),
        trans, sprite);
    if (!trans || !sprite) return;
    if (auto* image = trans->GetComponent<engine::Image>())
        image->SetSprite(ToolboxSprites::FromAsset(sprite));
}

void LuaHelper::ClearSprite(engine::GameObject* trans) {
    ENGINE_PATCH(
        "LuaHelper.ClearSprite",
        ([](engine::GameObject* a0_) -> decltype(auto) { return poke::LuaHelper::ClearSprite(a0_); }), trans);
    if (!trans) return;
    if (auto* image = trans->GetComponent<engine::Image>()) image->SetSprite(nullptr);
}

void LuaHelper::ResetShader(engine::GameObject* obj) {
    ENGINE_PATCH(
        "LuaHelper.ResetShader",
        ([](engine::GameObject* a0_) -> decltype(auto) { return poke::LuaHelper::ResetShader(a0_); }), obj);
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
    ENGINE_PATCH("LuaHelper.CreateSceneObject", ([](const std::string& a0_) -> decltype(auto) {
                     return poke::LuaHelper::CreateSceneObject(a0_);
                 }),
                 objName);
    engine::GameObject* ob = engine::World::Instance().CreateObject(objName);
    ob->AddComponent<engine::RectTransform>();
    return ob;
}

engine::GameObject* LuaHelper::Instantiate(engine::GameObject* parent, engine::GameObject* tmpl,
                                           glm::vec3 pos, glm::vec3 scale, glm::vec3 eluer) {
    ENGINE_PATCH("LuaHelper.Instantiate",
                 ([](engine::GameObject* a0_, engine::GameObject* a1_, glm::vec3 a2_, glm::vec3 a3_,
                     glm::vec3 a4_) -> decltype(auto) {
                     return poke::LuaHelper::Instantiate(a0_, a1_, std::move(a2_), std::move(a3_),
                                                         std::move(a4_));
                 }),
                 parent, tmpl, pos, scale, eluer);
    if (!parent || !tmpl) return nullptr;
    engine::GameObject* copy = engine::ObjectCopy::Copy(*tmpl, parent);
    copy->SetActive(true);
    auto* rt = engine::RectTransform::Of(copy);
    if (!rt) rt = copy->AddComponent<engine::RectTransform>();
    rt->SetLocalPosition(pos);
    rt->localScale = scale;
    rt->localRotation = glm::quat(glm::radians(eluer));
    return copy;
}

void LuaHelper::SetLayer(engine::GameObject* transform, int layer) {
    ENGINE_PATCH("LuaHelper.SetLayer", ([](engine::GameObject* a0_, int a1_) -> decltype(auto) {
                     return poke::LuaHelper::SetLayer(a0_, a1_);
                 }),
                 transform, layer);
    engine::Layers::SetLayerRecursively(transform, layer);
}

int32_t LuaHelper::GetLayerMask(const std::optional<std::vector<std::string>>& args) {
    ENGINE_PATCH("LuaHelper.GetLayerMask",
                 ([](const std::optional<std::vector<std::string>>& a0_) -> decltype(auto) {
                     return poke::LuaHelper::GetLayerMask(a0_);
                 }),
                 args);
    if (!args || args->empty()) return -1;
    return engine::Layers::GetMask(*args);
}

std::optional<std::string> LuaHelper::GetClassType(const std::optional<std::string>& classname) {
    ENGINE_PATCH("LuaHelper.GetClassType", ([](const std::optional<std::string>& a0_) -> decltype(auto) {
                     return poke::LuaHelper::GetClassType(a0_);
                 }),
                 classname);
    if (!classname || classname->empty()) return std::nullopt;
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
    if (const auto* entry = engine::ComponentClasses::Instance().Find(info)) return entry->is(c);
    return std::type_index(typeid(c)) == info->type;
}

void Collect(const engine::GameObject& ob, const std::string& name, bool deep, bool firstOnly,
             std::vector<engine::Component*>& out) {
    for (auto* c : ob.components()) {
        if (!IsOfClass(*c, name)) continue;
        out.push_back(c);
        if (firstOnly) return;
    }
    if (!deep) return;
    for (auto* child : ob.children()) {
        if (firstOnly && !out.empty()) return;
        if (child->activeInHierarchy()) Collect(*child, name, true, firstOnly, out);
    }
}

std::vector<engine::Component*> Find(engine::GameObject* obj, const std::string& classname, bool deep,
                                     bool firstOnly) {
    std::vector<engine::Component*> out;
    if (!obj || !LuaHelper::GetClassType(classname)) return out;
    // In children: the object itself counts only while active.
    if (deep && !obj->activeInHierarchy()) return out;
    Collect(*obj, classname, deep, firstOnly, out);
    return out;
}

}  // namespace

engine::Component* LuaHelper::GetComponent(engine::GameObject* obj, const std::string& classname) {
    ENGINE_PATCH("LuaHelper.GetComponent",
                 ([](engine::GameObject* a0_, const std::string& a1_) -> decltype(auto) {
                     return poke::LuaHelper::GetComponent(a0_, a1_);
                 }),
                 obj, classname);
    auto found = Find(obj, classname, false, true);
    return found.empty() ? nullptr : found.front();
}

engine::Component* LuaHelper::GetComponentInChildren(engine::GameObject* obj, const std::string& classname) {
    ENGINE_PATCH("LuaHelper.GetComponentInChildren",
                 ([](engine::GameObject* a0_, const std::string& a1_) -> decltype(auto) {
                     return poke::LuaHelper::GetComponentInChildren(a0_, a1_);
                 }),
                 obj, classname);
    auto found = Find(obj, classname, true, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<engine::Component*> LuaHelper::GetComponents(engine::GameObject* obj,
                                                         const std::string& classname) {
    ENGINE_PATCH("LuaHelper.GetComponents",
                 ([](engine::GameObject* a0_, const std::string& a1_) -> decltype(auto) {
                     return poke::LuaHelper::GetComponents(a0_, a1_);
                 }),
                 obj, classname);
    return Find(obj, classname, false, false);
}

std::vector<engine::Component*> LuaHelper::GetComponentsInChildren(engine::GameObject* obj,
                                                                   const std::string& classname) {
    ENGINE_PATCH("LuaHelper.GetComponentsInChildren",
                 ([](engine::GameObject* a0_, const std::string& a1_) -> decltype(auto) {
                     return poke::LuaHelper::GetComponentsInChildren(a0_, a1_);
                 }),
                 obj, classname);
    return Find(obj, classname, true, false);
}

engine::Component* LuaHelper::AddComponent(engine::GameObject* obj, const std::string& classname) {
    ENGINE_PATCH("LuaHelper.AddComponent",
                 ([](engine::GameObject* a0_, const std::string& a1_) -> decltype(auto) {
                     return poke::LuaHelper::AddComponent(a0_, a1_);
                 }),
                 obj, classname);
    if (!obj || !GetClassType(classname)) return nullptr;
    if (auto* existing = GetComponent(obj, classname)) return existing;
    if (!engine::ComponentRegistry::IsRegistered(classname)) {
        CustomDebug::LogWarning("failed to add " + classname + " to " + obj->name() +
                                ": it cannot be made by name");
        return nullptr;
    }
    return obj->AddComponent(classname);
}

void LuaHelper::RemoveComponent(engine::GameObject* obj, const std::string& classname) {
    ENGINE_PATCH("LuaHelper.RemoveComponent(GameObjectptr,string)",
                 ([](engine::GameObject* a0_, const std::string& a1_) -> decltype(auto) {
                     return poke::LuaHelper::RemoveComponent(a0_, a1_);
                 }),
                 obj, classname);
    RemoveComponent(GetComponent(obj, classname));
}

void LuaHelper::RemoveComponent(engine::Component* comp) {
    ENGINE_PATCH("LuaHelper.RemoveComponent(Componentptr)", ([](engine::Component* a0_) -> decltype(auto) {
                     return poke::LuaHelper::RemoveComponent(a0_);
                 }),
                 comp);
    if (comp) engine::World::Instance().Destroy(comp);
}

void LuaHelper::SetBehaviourEnabled(engine::Component* behaviour, bool enabled) {
    ENGINE_PATCH("LuaHelper.SetBehaviourEnabled", ([](engine::Component* a0_, bool a1_) -> decltype(auto) {
                     return poke::LuaHelper::SetBehaviourEnabled(a0_, a1_);
                 }),
                 behaviour, enabled);
    if (behaviour) behaviour->SetEnabled(enabled);
}

std::vector<engine::GameObject*> LuaHelper::GetAllChild(engine::GameObject* obj) {
    ENGINE_PATCH(
        "LuaHelper.GetAllChild",
        ([](engine::GameObject* a0_) -> decltype(auto) { return poke::LuaHelper::GetAllChild(a0_); }), obj);
    if (!obj) return {};
    return obj->children();
}

// --- coordinates ---

void LuaHelper::GetObjUIPosition(engine::RectTransform* obj, engine::RectTransform* transform,
                                 engine::Camera* cam) {
    ENGINE_PATCH(
        "LuaHelper.GetObjUIPosition",
        ([](engine::RectTransform* a0_, engine::RectTransform* a1_, engine::Camera* a2_) -> decltype(auto) {
            return poke::LuaHelper::GetObjUIPosition(a0_, a1_, a2_);
        }),
        obj, transform, cam);
    if (!obj || !transform) return;
    glm::vec2 screen = engine::RectTransformUtility::WorldToScreenPoint(cam, obj->position());
    Vec2 placed = DesignPosition({screen.x, screen.y}, engine::UIScreen::width());
    transform->anchoredPosition = {placed.x, placed.y};
}

glm::vec3 LuaHelper::GetWidgetWorldPoint(const engine::RectTransform& target) {
    ENGINE_PATCH("LuaHelper.GetWidgetWorldPoint", ([](const engine::RectTransform& a0_) -> decltype(auto) {
                     return poke::LuaHelper::GetWidgetWorldPoint(a0_);
                 }),
                 target);
    engine::Rect r = target.rect();
    glm::vec3 local = target.localPosition() +
                      glm::vec3((0.5f - target.pivot.x) * r.width, (0.5f - target.pivot.y) * r.height, 0.f);
    if (auto* parent = target.parentRect()) return parent->TransformPoint(local);
    return local;
}

glm::vec3 LuaHelper::GetWorldPointInWidget(const engine::RectTransform& target, glm::vec3 worldPoint) {
    ENGINE_PATCH("LuaHelper.GetWorldPointInWidget",
                 ([](const engine::RectTransform& a0_, glm::vec3 a1_) -> decltype(auto) {
                     return poke::LuaHelper::GetWorldPointInWidget(a0_, std::move(a1_));
                 }),
                 target, worldPoint);
    return target.InverseTransformPoint(worldPoint);
}

glm::vec2 LuaHelper::MoveScrollRectToCenter(engine::ScrollRect* scrollRect, engine::RectTransform* _target,
                                            engine::RectTransform* _contentTransform,
                                            engine::RectTransform* _viewPointTransform) {
    ENGINE_PATCH("LuaHelper.MoveScrollRectToCenter",
                 ([](engine::ScrollRect* a0_, engine::RectTransform* a1_, engine::RectTransform* a2_,
                     engine::RectTransform* a3_) -> decltype(auto) {
                     return poke::LuaHelper::MoveScrollRectToCenter(a0_, a1_, a2_, a3_);
                 }),
                 scrollRect, _target, _contentTransform, _viewPointTransform);
    if (!scrollRect) return {0.f, 0.f};
    glm::vec2 current = scrollRect->normalizedPosition();
    auto* own = engine::RectTransform::Of(scrollRect->gameObject());
    if (!own || !_target || !_contentTransform || !_viewPointTransform) return current;
    glm::vec3 target = own->InverseTransformPoint(GetWidgetWorldPoint(*_target));
    glm::vec3 view = own->InverseTransformPoint(GetWidgetWorldPoint(*_viewPointTransform));
    glm::vec3 d = view - target;
    engine::Rect content = _contentTransform->rect();
    engine::Rect viewport = _viewPointTransform->rect();
    Vec2 next = ScrollToCenter({current.x, current.y}, {d.x, d.y}, {content.width, content.height},
                               {viewport.width, viewport.height});
    return {next.x, next.y};
}

glm::vec3 LuaHelper::ScreenToWorld(engine::RectTransform* rt, glm::vec2 vec2, engine::Camera* ca) {
    ENGINE_PATCH("LuaHelper.ScreenToWorld",
                 ([](engine::RectTransform* a0_, glm::vec2 a1_, engine::Camera* a2_) -> decltype(auto) {
                     return poke::LuaHelper::ScreenToWorld(a0_, std::move(a1_), a2_);
                 }),
                 rt, vec2, ca);
    if (!rt) return glm::vec3(0.f);
    return engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, vec2, ca)
        .value_or(glm::vec3(0.f));
}

glm::vec2 LuaHelper::touchPosition() {
    ENGINE_PATCH("LuaHelper.touchPosition",
                 ([]() -> decltype(auto) { return poke::LuaHelper::touchPosition(); }));
    return {0.f, 0.f};
}

}  // namespace poke
