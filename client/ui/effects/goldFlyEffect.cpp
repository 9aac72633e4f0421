#include "client/ui/effects/goldFlyEffect.h"

#include <string>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {
GoldFlyEffectItem::SpriteLoader& Loader() {
    static GoldFlyEffectItem::SpriteLoader loader;
    return loader;
}
constexpr int kCoins = 5;
constexpr double kSpacing = 0.5;
}  // namespace

void GoldFlyEffectItem::SetSpriteLoader(SpriteLoader loader) {
    ENGINE_SLOT_STATIC(GoldFlyEffectItem, SetSpriteLoader, loader);
    Loader() = std::move(loader);
}

void GoldFlyEffectItem::Awake() {
    ENGINE_SLOT_OVERRIDE(GoldFlyEffectItem, engine::Component, Awake);
    image = gameObject()->GetComponent<engine::Image>();
    mGoldSpList.clear();
    for (int n = 1; n <= 7; ++n) {
        std::string path = "Assets/client_res/ui_atlas/common/goldsAni_0" + std::to_string(n) + ".asset";
        mGoldSpList.push_back(Loader() ? Loader()(path) : nullptr);
    }
}

void GoldFlyEffectItem::Update() {
    ENGINE_SLOT_OVERRIDE(GoldFlyEffectItem, engine::Component, Update);
    mMulTime += static_cast<float>(engine::Time::deltaTime());
    if (mMulTime <= mFrameTime) return;
    mMulTime = 0.f;
    mCurSpIndex = (mCurSpIndex + 1) % static_cast<int>(mGoldSpList.size());
    if (image) image->SetSprite(mGoldSpList[mCurSpIndex]);
}

void goldFlyEffect::InitData(glm::vec3 _beginPos, glm::vec3 _endPos, engine::GameObject* parent,
                             float singleCoinAniTime, std::function<void()> _callBack) {
    ENGINE_SLOT(goldFlyEffect, InitData, _beginPos, _endPos, parent, singleCoinAniTime, _callBack);
    mAnimationTime = singleCoinAniTime;
    mCallBack = std::move(_callBack);
    auto* go = gameObject();
    if (parent) go->SetParent(parent);
    if (auto* rt = go->GetComponent<engine::RectTransform>()) {
        rt->localScale = glm::vec3(1.f);
        rt->localRotation = {1.f, 0.f, 0.f, 0.f};
        rt->StretchToParent();
        rt->anchoredPosition = {0.f, 0.f};
    }
    goldsTrans.clear();
    for (int i = 0; i < kCoins; ++i) {
        auto* coin = go->Find("item_" + std::to_string(i));
        if (!coin) continue;
        if (!coin->GetComponent<GoldFlyEffectItem>()) coin->AddComponent<GoldFlyEffectItem>();
        if (auto* rt = coin->GetComponent<engine::RectTransform>()) rt->SetLocalPosition(_beginPos);
        coin->SetActive(false);
        goldsTrans.emplace_back(coin);
    }
    for (size_t i = 0; i < goldsTrans.size(); ++i) {
        // Timers tied to the effect's object: they die with it.
        auto tween = engine::Tweens::Empty(kSpacing * static_cast<double>(i));
        tween.SetLink(go).OnComplete([this, i, _endPos] { Launch(i, _endPos); });
    }
}

void goldFlyEffect::Launch(size_t i, glm::vec3 endPos) {
    ENGINE_SLOT(goldFlyEffect, Launch, i, endPos);
    auto* coin = i < goldsTrans.size() ? goldsTrans[i].Get() : nullptr;
    auto* rt = coin ? coin->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return;
    coin->SetActive(true);
    const bool last = i + 1 == goldsTrans.size();
    auto move = engine::Tweens::To([rt] { return rt->localPosition(); },
                                   [rt](glm::vec3 v) { rt->SetLocalPosition(v); }, endPos, mAnimationTime);
    move.SetLink(coin).OnComplete([this, i, last] {
        if (auto* c = goldsTrans[i].Get()) c->SetActive(false);
        if (!last) return;
        if (mCallBack) mCallBack();
        Release();
    });
    auto curve = scaleAniCurve;
    const glm::vec3 start = rt->localScale;
    auto grow = engine::Tweens::Value<float>(0.f, 1.f, mAnimationTime, [rt, curve, start](float k) {
        float c = curve ? curve(k) : k;
        rt->localScale = start + (glm::vec3(2.f) - start) * c;
    });
    grow.SetEase(engine::Ease::Linear).SetLink(coin);
}

void goldFlyEffect::Release() {
    ENGINE_SLOT(goldFlyEffect, Release);
    if (gameObject()) engine::World::Instance().Destroy(gameObject());
}

}  // namespace poke
