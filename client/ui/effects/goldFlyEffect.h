#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace poke {

// A curve of keys (time, value), as a template sets it: between two keys
// the value follows a cubic through their tangents (slopes per unit time);
// keys given without tangents are joined by straight lines. Before the
// first key and after the last it holds their values.
struct AnimationCurve {
    struct Key {
        float time = 0.f;
        float value = 0.f;
        float inTangent = 0.f;
        float outTangent = 0.f;
    };
    std::vector<Key> keys;  // in rising time
    float Evaluate(float t) const;
    // Keys with straight slopes between them.
    static AnimationCurve Linear(std::vector<std::pair<float, float>> points);
};

// The curves set on a template ("mCurves": a list of curves, each a list
// of keys [time, value] or [time, value, inTangent, outTangent]).
class AnimationCurveRepositor : public engine::Component {
public:
    static constexpr const char* kTypeName = "AnimationCurveRepositor";
    std::vector<AnimationCurve> mCurves;
    static void RegisterTemplateType();
};

// Spins one coin through its seven sprites, 0.1 s each.
class GoldFlyEffectItem : public engine::Component {
public:
    using SpriteLoader = std::function<std::shared_ptr<engine::Sprite>(const std::string& assetPath)>;
    static void SetSpriteLoader(SpriteLoader loader);

    engine::Image* image = nullptr;  // on this same object
    std::vector<std::shared_ptr<engine::Sprite>> mGoldSpList;
    float mFrameTime = 0.1f;
    int mCurSpIndex = 0;
    float mMulTime = 0.f;

    void Awake() override;
    void Update() override;
};

// Five coins flying one after another, 0.5 s apart, from a start point to an
// end point, growing along a curve; the callback runs when the last lands.
class goldFlyEffect : public engine::Component {
public:
    using Curve = std::function<float(float)>;
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/goldFlyEffect.prefab";

    // A copy of the coin-flight template with the effect on it; none
    // (logged) when the template cannot be loaded.
    static goldFlyEffect* OpenGoldFlyEffect();

    // The first curve of the template's AnimationCurveRepositor; linear
    // growth (logged) when the template has none.
    Curve scaleAniCurve;
    float mAnimationTime = 0.f;
    std::vector<engine::Handle<engine::GameObject>> goldsTrans;

    void InitData(glm::vec3 _beginPos, glm::vec3 _endPos, engine::GameObject* parent, float singleCoinAniTime,
                  std::function<void()> _callBack);
    void Release();

private:
    void Launch(size_t i, glm::vec3 endPos);
    std::function<void()> mCallBack;
};

}  // namespace poke
