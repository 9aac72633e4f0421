/*
 * Lays a warning effect over a UI element that may hang under a different canvas. ShowEffect makes
 * the effect when there is none and starts two endless tweens on it: a tick that calls ShowPos and
 * a pulse of the alpha. Each ShowEffect also refills a small counter, and ShowPos moves the effect
 * until that is used up. The target point comes from worldPos, which goes through the camera's
 * viewport; the owner sets mRefTr, and while that is empty the effect stays where it is.
 */
#include "client/table/NotifyPickCard.h"

#include "client/core/CustomDebug.h"
#include "client/ui/MultiAnimation.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

// A camera canvas stands in front of its camera only once it is placed, which
// drawing does; until then its objects' world points are not where they show.
// Placing it again where it already stands changes nothing.
void PlaceCanvasOf(engine::RectTransform* rt) {
    // Climbs from the element itself to the nearest canvas, then updates that one's root canvas,
    // since a nested canvas is placed through its root.
    engine::GameObject* ob = rt->gameObject();
    for (; ob; ob = ob->parent())
        if (auto* canvas = ob->GetComponent<engine::Canvas>()) {
            canvas->rootCanvas()->UpdateRootTransform();
            return;
        }
}

}  // namespace

NotifyPickCard::NotifyPickCard(engine::RectTransform* parent, engine::Camera* cam) : mHookParent(parent), mSeeCam(cam) {
    ENGINE_SLOT_CTOR(NotifyPickCard, parent, cam);
}

NotifyPickCard::~NotifyPickCard() {
    if (engine::GameObject* ob = mEffect_.Get())
        if (auto* anis = ob->GetComponent<MultiAnimation>()) anis->ClearAni(false);
}

engine::GameObject* NotifyPickCard::mEffect() const {
    ENGINE_SLOT(NotifyPickCard, mEffect);
    return mEffect_.Get();
}

engine::GameObject* NotifyPickCard::LoadEffect(engine::RectTransform* parent) {
    ENGINE_SLOT(NotifyPickCard, LoadEffect, parent);
    engine::GameObject* ob = engine::Template::Instantiate(kTemplate, parent ? parent->gameObject() : nullptr);
    if (!ob) CustomDebug::LogError(std::string("failed to make the pick marker: no template ") + kTemplate);
    return ob;
}

void NotifyPickCard::ShowEffect(bool show) {
    ENGINE_SLOT(NotifyPickCard, ShowEffect, show);
    // An empty handle means that no effect was made yet or that it has since been destroyed; both
    // lead to a new one. When loading fails the handle stays empty, so the next call tries again.
    if (!mEffect_) {
        engine::GameObject* ob = LoadEffect(mHookParent.Get());
        if (!ob) return;
        mEffect_ = engine::Handle<engine::GameObject>(ob);
        auto* image = ob->GetComponent<engine::Image>();
        mImg_ = engine::Handle<engine::Image>(image);
        // The tick and the pulse run side by side on one object, which is why MultiAnimation is
        // used here.
        if (MultiAnimation* anis = MultiAnimation::Get(ob)) {
            anis->ShowAni(engine::Tweens::Empty(kTick)
                              .SetLoops(-1, engine::LoopType::Restart)
                              .OnStepComplete([this] { ShowPos(); })
                              .SetLink(ob),
                          false);
            AlphaChange();
        }
    }
    mEffect_->SetActive(show);
    // Lets three ticks place the effect, at counts 2, 1 and 0, which takes about 0.3 seconds.
    // Hiding refills the counter too.
    _mSetPosTimes = 2;
}

void NotifyPickCard::AlphaChange() {
    ENGINE_SLOT(NotifyPickCard, AlphaChange);
    engine::Image* image = mImg_.Get();
    engine::GameObject* ob = mEffect_.Get();
    MultiAnimation* anis = MultiAnimation::Get(ob);
    if (!image || !anis) return;
    // The pulse starts from this alpha: 0.8 to 1 in two seconds and back in two more. InOutBack
    // overshoots, so the value passed to the setter can briefly lie below 0.8 or above 1.
    image->SetColor({1.f, 1.f, 1.f, 0.8f});
    engine::Handle<engine::Image> h(image);
    anis->ShowAni(engine::Tweens::To([h] { return h ? h->color().a : 0.f; },
                                     [h](float a) {
                                         if (h) h->SetColor({1.f, 1.f, 1.f, a});
                                     },
                                     1.f, kPulseTime)
                      .SetEase(engine::Ease::InOutBack)
                      .SetLoops(-1, engine::LoopType::Yoyo)
                      .SetLink(ob),
                  false);
}

void NotifyPickCard::ShowPos() {
    ENGINE_SLOT(NotifyPickCard, ShowPos);
    // The counter rests at -1 while the tick goes on, so later ticks end here until ShowEffect
    // refills it.
    if (_mSetPosTimes < 0) return;
    --_mSetPosTimes;
    if (auto* rt = mEffect_ ? engine::RectTransform::Of(mEffect_.Get()) : nullptr) rt->SetPosition(worldPos());
}

glm::vec3 NotifyPickCard::worldPos() const {
    ENGINE_SLOT(NotifyPickCard, worldPos);
    const engine::Camera* cam = mSeeCam.Get();
    engine::RectTransform* ref = mRefTr.Get();
    engine::RectTransform* hook = mHookParent.Get();
    // The fallback for every failure below: the effect's present position, so that ShowPos leaves
    // it in place.
    const glm::vec3 here = mEffect_ && engine::RectTransform::Of(mEffect_.Get())
                               ? engine::RectTransform::Of(mEffect_.Get())->position()
                               : glm::vec3(0.f);
    if (!cam || !ref || !hook) return here;
    // Both canvases are placed before either point is projected, or the viewport points could come
    // from stale positions.
    PlaceCanvasOf(ref);
    PlaceCanvasOf(hook);
    auto at = cam->WorldToViewportPoint(ref->position());
    auto depth = cam->WorldToViewportPoint(hook->position());
    if (!at || !depth) return here;
    // Takes x and y from the marked element and the depth from the hook. With the element at (0.3,
    // 0.7, 20) and the hook at depth 10, the point is (0.3, 0.7, 10): the same spot on screen, in
    // the hook's plane.
    auto world = cam->ViewportToWorldPoint({at.value().x, at.value().y, depth.value().z});
    return world ? world.value() : here;
}

}  // namespace poke
