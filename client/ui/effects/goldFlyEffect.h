#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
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

    // Without a curve set on the template the coins grow linearly.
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
