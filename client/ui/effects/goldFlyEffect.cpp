/*
 * Runs a coin flight: a copy of the template is opened, InitData puts its coins at the start point
 * and sets one delayed timer per coin, each timer launches its coin, and the landing of the last
 * one runs the callback and destroys the object. OpenGoldFlyEffect comes first, since InitData
 * works on the object it made. Coins grow along the first curve of AnimationCurveRepositor, which
 * is filled from the template's JSON. Meanwhile each coin cycles its own sprites through
 * GoldFlyEffectItem, whose shared loader has to be set before Awake.
 */
#include "client/ui/effects/goldFlyEffect.h"

#include <algorithm>
#include <string>

#include "client/content/assets/AssetManager.h"
#include "client/core/CustomDebug.h"
#include "engine/assets/Asset.h"
#include "engine/patch/PatchSlot.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {
// Built on first use, so the loader can be set even during static initialisation of another source
// file.
GoldFlyEffectItem::SpriteLoader& Loader() {
    static GoldFlyEffectItem::SpriteLoader loader;
    return loader;
}
constexpr int kCoins = 5;
constexpr double kSpacing = 0.5;
}  // namespace

float AnimationCurve::Evaluate(float t) const {
    ENGINE_SLOT(AnimationCurve, Evaluate, t);
    if (keys.empty()) return 0.f;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Here t lies strictly between the first and last key times, so the search returns neither
    // begin() nor end() and next - 1 is valid. If two keys share a time, t equal to it takes the
    // later one as the left key, which makes a step.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Key& k) { return x < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.f) return b.value;
    const float u = (t - a.time) / span;
    // Cubic Hermite through both keys with their tangents scaled to the span.
    const float u2 = u * u, u3 = u2 * u;
    // Tangents are slopes per unit of time while u runs from 0 to 1, hence the factor span. With
    // keys (0, 0) and (1, 2) and both tangents 2, t = 0.25 gives 0.28125 + 0.3125 - 0.09375 = 0.5,
    // a point on the straight line.
    return (2.f * u3 - 3.f * u2 + 1.f) * a.value + (u3 - 2.f * u2 + u) * span * a.outTangent +
           (-2.f * u3 + 3.f * u2) * b.value + (u3 - u2) * span * b.inTangent;
}

AnimationCurve AnimationCurve::Linear(std::vector<std::pair<float, float>> points) {
    ENGINE_SLOT_STATIC(AnimationCurve, Linear, points);
    AnimationCurve c;
    // Evaluate's binary search needs rising times, so the points are sorted here whatever order
    // the caller used.
    std::sort(points.begin(), points.end());
    for (size_t i = 0; i < points.size(); ++i) {
        Key k{points[i].first, points[i].second, 0.f, 0.f};
        auto slope = [&](size_t x, size_t y) {
            float dt = points[y].first - points[x].first;
            return dt > 0.f ? (points[y].second - points[x].second) / dt : 0.f;
        };
        // The first key's in tangent and the last key's out tangent stay 0, because Evaluate never
        // reads them. For (0, 0), (1, 2), (3, 2) the middle key gets in 2 and out 0.
        if (i > 0) k.inTangent = slope(i - 1, i);
        if (i + 1 < points.size()) k.outTangent = slope(i, i + 1);
        c.keys.push_back(k);
    }
    return c;
}

void AnimationCurveRepositor::RegisterTemplateType() {
    ENGINE_SLOT_STATIC(AnimationCurveRepositor, RegisterTemplateType);
    engine::TemplateComponents::RegisterType(
        engine::TemplateComponentType<AnimationCurveRepositor>(kTypeName)
            .Custom("mCurves",
                    [](engine::Component& c, const nlohmann::json& v,
                       engine::TemplateBuild&) -> std::optional<std::string> {
                        // A returned string reports malformed input and nullopt means success.
                        // mCurves is assigned after the whole list has parsed, so a rejected list
                        // leaves it as it was.
                        if (!v.is_array()) return "expected a list of curves";
                        std::vector<AnimationCurve> curves;
                        for (const auto& curve : v) {
                            if (!curve.is_array()) return "expected a curve as a list of keys";
                            std::vector<std::pair<float, float>> points;
                            std::vector<std::pair<float, float>> tangents;
                            bool withTangents = false;
                            for (const auto& key : curve) {
                                if (!key.is_array() || (key.size() != 2 && key.size() != 4)) return "expected a key [time, value(, in, out)]";
                                for (const auto& n : key)
                                    if (!n.is_number()) return "expected numbers in a key";
                                points.emplace_back(key[0].get<float>(), key[1].get<float>());
                                withTangents |= key.size() == 4;
                                tangents.emplace_back(key.size() == 4 ? key[2].get<float>() : 0.f,
                                                      key.size() == 4 ? key[3].get<float>() : 0.f);
                            }
                            // Linear sorts its points while the tangents are matched back by
                            // index, so keys out of order are refused here.
                            for (size_t i = 1; i < points.size(); ++i)
                                if (points[i].first < points[i - 1].first) return "expected keys in rising time";
                            AnimationCurve built = AnimationCurve::Linear(points);
                            // One key of four numbers switches the whole curve to explicit
                            // tangents: its keys of two numbers then get 0, a flat slope, in place
                            // of the straight ones from Linear.
                            if (withTangents)
                                for (size_t i = 0; i < built.keys.size(); ++i) {
                                    built.keys[i].inTangent = tangents[i].first;
                                    built.keys[i].outTangent = tangents[i].second;
                                }
                            curves.push_back(std::move(built));
                        }
                        static_cast<AnimationCurveRepositor&>(c).mCurves = std::move(curves);
                        return std::nullopt;
                    })
            .Build());
}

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
        // Without a loader a null entry still takes the slot, so the list keeps seven entries and
        // the modulo in Update has a nonzero divisor.
        mGoldSpList.push_back(Loader() ? Loader()(path) : nullptr);
    }
}

void GoldFlyEffectItem::Update() {
    ENGINE_SLOT_OVERRIDE(GoldFlyEffectItem, engine::Component, Update);
    mMulTime += static_cast<float>(engine::Time::deltaTime());
    if (mMulTime <= mFrameTime) return;
    // The excess is dropped rather than carried over, so one call advances at most one sprite. At
    // 0.04 s a frame the sum passes 0.1 on the third frame, and a sprite then lasts about 0.12 s.
    mMulTime = 0.f;
    mCurSpIndex = (mCurSpIndex + 1) % static_cast<int>(mGoldSpList.size());
    if (image) image->SetSprite(mGoldSpList[mCurSpIndex]);
}

goldFlyEffect* goldFlyEffect::OpenGoldFlyEffect() {
    ENGINE_SLOT_STATIC(goldFlyEffect, OpenGoldFlyEffect);
    auto asset = AssetManager::Instance().LoadAsset(engine::AssetType::Template, kTemplate, "");
    // An asset of another kind casts to null and so ends in the same logged failure as one that
    // did not load.
    auto json = std::dynamic_pointer_cast<engine::JsonAsset>(asset);
    engine::GameObject* go = json ? engine::Template::Instantiate(json->Root(), nullptr) : nullptr;
    if (!go) {
        CustomDebug::LogError(std::string("failed to open the coin flight: no template ") + kTemplate);
        return nullptr;
    }
    return go->AddComponent<goldFlyEffect>();
}

void goldFlyEffect::InitData(glm::vec3 _beginPos, glm::vec3 _endPos, engine::GameObject* parent,
                             float singleCoinAniTime, std::function<void()> _callBack) {
    ENGINE_SLOT(goldFlyEffect, InitData, _beginPos, _endPos, parent, singleCoinAniTime, _callBack);
    mAnimationTime = singleCoinAniTime;
    mCallBack = std::move(_callBack);
    auto* go = gameObject();
    // The parent is set before the stretch below, which has to fit the new parent.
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
        // Local position, so the start point is in the space of the coin's parent; Launch reads
        // and writes the end point in that same space.
        if (auto* rt = coin->GetComponent<engine::RectTransform>()) rt->SetLocalPosition(_beginPos);
        coin->SetActive(false);
        // A missing child is skipped and the list closes up, so later indexes, and with them the
        // delays, count found coins and not item numbers.
        goldsTrans.emplace_back(coin);
    }
    scaleAniCurve = nullptr;
    auto* curves = go->GetComponent<AnimationCurveRepositor>();
    if (curves && !curves->mCurves.empty()) {
        // The curve is captured by value, so growth does not depend on the component's list
        // staying unchanged.
        scaleAniCurve = [curve = curves->mCurves.front()](float t) { return curve.Evaluate(t); };
    } else {
        CustomDebug::LogWarning("failed to read the coin growth curve: the template has none, the coins grow evenly");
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
        // The callback runs before Release, while the effect's object has not yet been handed over
        // for destruction.
        if (mCallBack) mCallBack();
        Release();
    });
    auto curve = scaleAniCurve;
    const glm::vec3 start = rt->localScale;
    auto grow = engine::Tweens::Value<float>(0.f, 1.f, mAnimationTime, [rt, curve, start](float k) {
        float c = curve ? curve(k) : k;
        // Scale goes from its starting value to 2: from 1, a curve value of 0.5 gives 1.5, and a
        // value of 1.2 overshoots to 2.2.
        rt->localScale = start + (glm::vec3(2.f) - start) * c;
    });
    // Linear ease keeps k proportional to time, so the curve alone shapes the growth.
    grow.SetEase(engine::Ease::Linear).SetLink(coin);
}

void goldFlyEffect::Release() {
    ENGINE_SLOT(goldFlyEffect, Release);
    if (gameObject()) engine::World::Instance().Destroy(gameObject());
}

}  // namespace poke
