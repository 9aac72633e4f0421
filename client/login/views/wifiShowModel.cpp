/*
 * Shows the current network quality as one visible image out of a set built from a template.
 * Building registers the object on the message bus and collects the images by the number in their
 * names. Each quality message then hides all of them, asks the shared quality object for the level
 * and shows the matching image, with a blink for the lost level. The bus has to be left before the
 * object dies, through End or the destructor.
 */
#include "client/login/views/wifiShowModel.h"

#include <charconv>
#include <string>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/net/netQuality.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

// The level an image's object name gives, or -1 for a name that is not one.
int LevelOfName(const std::string& name) {
    int level = -1;
    // from_chars skips no spaces and stops at the first character that doesn't fit, so the whole
    // name must be used up: "2" gives 2, while "2a", " 2" and an empty name give -1. A number too
    // large for int fails through ec.
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), level);
    if (ec != std::errc() || end != name.data() + name.size() || name.empty()) return -1;
    return level;
}

void SetScale(engine::Image* image, float s) {
    // Images are hidden by a scale of 0 and not by deactivating them, so their objects stay active
    // in the meantime.
    if (auto* rt = image ? engine::RectTransform::Of(image->gameObject()) : nullptr) rt->localScale = {s, s, 1.f};
}

}  // namespace

wifiShowModel::~wifiShowModel() {
    // The bus was given this pointer, so it must be taken back before the memory goes. The
    // HasInstance test covers a bus that is already gone, and after End the flag is false and
    // nothing is done twice.
    if (mListening && MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eNetQuality, this);
}

void wifiShowModel::Build(engine::GameObject* parent, glm::vec2 position) {
    ENGINE_SLOT(wifiShowModel, Build, parent, position);
    // Registration doesn't depend on the icon: if the template is missing, messages still arrive,
    // but HideAll returns false and HandleMsg stops there.
    MsgMgr::Instance().Regist(eMsg::eNetQuality, this);
    mListening = true;
    CreateWifiOb(parent, position);
}

void wifiShowModel::CreateWifiOb(engine::GameObject* parent, glm::vec2 position) {
    ENGINE_SLOT(wifiShowModel, CreateWifiOb, parent, position);
    engine::GameObject* go = UIManager::Instance().CreateUI(kTemplate);
    if (!go) {
        CustomDebug::LogError("failed to build the signal icon: no template wifi");
        return;
    }
    if (parent) go->SetParent(parent);
    // Kept as a handle and not a plain pointer, because the scene may destroy the icon while this
    // object lives on.
    mRoot = engine::Handle<engine::GameObject>(go);
    if (auto* rt = engine::RectTransform::Of(go)) {
        rt->anchoredPosition = position;
        rt->localScale = {kScale, kScale, 1.f};
    }
    for (engine::Image* image : go->GetComponentsInChildren<engine::Image>(true)) {
        const std::string& name = image->gameObject()->name();
        const int level = LevelOfName(name);
        // A picture named for no level is part of the icon's look, not a level.
        if (level < 0 || level >= kLevels) {
            // The root's own image is expected to have another name, so only child images are
            // worth a warning.
            if (image->gameObject() != go) CustomDebug::LogWarning("signal icon: image " + name + " names no level");
            continue;
        }
        // If two images name the same level, the later one takes the slot and the earlier one
        // stays at scale 0.
        mQuality[static_cast<size_t>(level)] = engine::Handle<engine::Image>(image);
        SetScale(image, 0.f);
    }
}

engine::Image* wifiShowModel::Quality(int i) const {
    ENGINE_SLOT(wifiShowModel, Quality, i);
    return i >= 0 && i < kLevels ? mQuality[static_cast<size_t>(i)].Get() : nullptr;
}

engine::GameObject* wifiShowModel::Root() const {
    ENGINE_SLOT(wifiShowModel, Root);
    return mRoot.Get();
}

bool wifiShowModel::HideAll() {
    ENGINE_SLOT(wifiShowModel, HideAll);
    // Level 0's image stands in for the whole icon: without it the icon counts as gone, even if
    // other levels were found.
    if (!Quality(0)) return false;
    for (int i = 0; i < kLevels; ++i) SetScale(Quality(i), 0.f);
    return true;
}

bool wifiShowModel::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(wifiShowModel, HandleMsg, sender, ms, extra);
    // The order of the tests matters: HideAll has a visible effect and must run only for a quality
    // message.
    if (ms != eMsg::eNetQuality || !HideAll()) return false;
    // The level comes from the shared quality object; the message only says when to look, and its
    // extra data is not read.
    const int level = static_cast<int>(netQuality::Shared()->getQuality());
    engine::Image* image = Quality(level);
    if (!image) {
        CustomDebug::LogWarning("signal icon: no image for quality level " + std::to_string(level));
        return false;
    }
    SetScale(image, 1.f);
    SingleAnimation& holder = SingleAnimation::Get(image->gameObject());
    if (level == static_cast<int>(eNetQuality::eLost)) {
        // The tween callback holds a handle, so a step that runs after the image is destroyed
        // finds null and does nothing.
        engine::Handle<engine::Image> blinking(image);
        image->SetColor(engine::Color{1.f, 1.f, 1.f, 1.f});
        // Out to clear and back, over and over.
        auto blink = engine::Tweens::Value(1.f, 0.f, kBlinkSeconds,
                                           [blinking](float a) {
                                               if (auto* img = blinking.Get()) {
                                                   engine::Color c = img->color();
                                                   c.a = a;
                                                   img->SetColor(c);
                                               }
                                           })
                         .SetEase(engine::Ease::Linear)
                         .SetLoops(-1, engine::LoopType::Yoyo)
                         .SetLink(image->gameObject());
        holder.ShowAni(blink, false);
    } else {
        holder.ClearAni(false);
        // Set after ClearAni, so that full opacity is the last colour written.
        image->SetColor(engine::Color{1.f, 1.f, 1.f, 1.f});
    }
    return false;
}

void wifiShowModel::End() {
    ENGINE_SLOT(wifiShowModel, End);
    // Safe to call again, since the flag is cleared below. The icon itself stays in the scene.
    if (mListening && MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eNetQuality, this);
    mListening = false;
}

}  // namespace poke
