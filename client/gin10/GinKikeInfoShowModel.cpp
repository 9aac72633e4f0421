/*
 * Builds a banner from a template, hangs it in the table's UI and plays its entrance and exit as
 * tween sequences. The view overload of Init reads the entrance timings, the UIBase one makes the
 * instance and keeps handles to its parts. Show and Hide return without doing anything until those
 * handles are filled. Both ask the predicate anew which of the two images to move, so its answer
 * has to stay the same between a Show and its Hide for one image to travel both ways.
 */
#include "client/gin10/GinKikeInfoShowModel.h"

#include <utility>

#include "client/content/lua/view_effect.h"
#include "client/core/CustomDebug.h"
#include "client/table/GameViewUtil.h"
#include "client/table/SceneUIInfoMgr.h"
#include "client/table/game_view.h"
#include "client/ui/SingleAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

// Getter and setter go through a handle, so once the image is destroyed a late tick reads 0 and
// writes nothing. Each write sets the whole colour to white with the new alpha, which replaces any
// tint the image had.
engine::Tween ShadowTo(engine::Image* image, float alpha, float seconds) {
    engine::Handle<engine::Image> h(image);
    return engine::Tweens::To([h] { return h ? h->color().a : 0.f; },
                              [h](float a) {
                                  if (h) h->SetColor(engine::Color{1.f, 1.f, 1.f, a});
                              },
                              alpha, seconds)
        .SetLink(image->gameObject());
}

// Only y is written, so the image keeps the x its template gave it.
engine::Tween MoveY(engine::RectTransform* rt, float y, float seconds) {
    engine::Handle<engine::RectTransform> h(rt);
    return engine::Tweens::To([h] { return h ? h->anchoredPosition.y : 0.f; },
                              [h](float v) {
                                  if (h) h->anchoredPosition.y = v;
                              },
                              y, seconds)
        .SetLink(rt->gameObject());
}

}  // namespace

GinKikeInfoShowModel::GinKikeInfoShowModel(std::function<bool()> isGinAndKike) : mIsGinAndKike(std::move(isGinAndKike)) {
    ENGINE_SLOT_CTOR(GinKikeInfoShowModel, isGinAndKike);
}

GinKikeInfoShowModel::~GinKikeInfoShowModel() = default;

void GinKikeInfoShowModel::Init(game_view* view) {
    ENGINE_SLOT_OVERLOAD(GinKikeInfoShowModel, Init, "(game_view)", view);
    mView_ = view;
    // With no view or no effects the four timings stay 0, and Show then runs its steps with zero
    // length.
    const std::shared_ptr<view_effect>& effects = view ? view->Parts().effects : nullptr;
    if (!effects) return;
    mGinkikeShowDelayTime = effects->GetFloat("ginkikeShowDelayTime");
    mGinkikeColorShow = effects->GetFloat("ginkikeColorShow");
    // The key begins with a blank in the table.
    mGinkikeInter = effects->GetFloat(" ginkikeInter");
    mGinkikeInfoShow = effects->GetFloat("ginkikeInfoShow");
}

void GinKikeInfoShowModel::Close() { ENGINE_SLOT(GinKikeInfoShowModel, Close); }

void GinKikeInfoShowModel::Init(UIBase* ui) {
    ENGINE_SLOT_OVERLOAD(GinKikeInfoShowModel, Init, "(UIBase)", ui);
    // Any view other than a game_view gets no banner, and the handles stay empty.
    auto* view = dynamic_cast<game_view*>(ui);
    if (!view) return;
    engine::GameObject* ob = engine::Template::Instantiate(kTemplate, nullptr);
    if (!ob) {
        CustomDebug::LogError(std::string("failed to make the knock banner: no template ") + kTemplate);
        return;
    }
    mGinKikeInfo = engine::Handle<engine::GameObject>(ob);
    engine::GameObject* both = ob->Find("mask/ginAndKike");
    engine::GameObject* gin = ob->Find("mask/gin");
    engine::GameObject* shadow = ob->Find("shadow");
    // A child missing from the template leaves an empty handle, which makes Show and Hide return
    // early when they need that part.
    mGinAndKikeTr = engine::Handle<engine::RectTransform>(both ? engine::RectTransform::Of(both) : nullptr);
    mGinTr = engine::Handle<engine::RectTransform>(gin ? engine::RectTransform::Of(gin) : nullptr);
    mShadowImg = engine::Handle<engine::Image>(shadow ? shadow->GetComponent<engine::Image>() : nullptr);
    // The shadow starts fully transparent, so it stays unseen until Show fades it in.
    if (engine::Image* img = mShadowImg.Get()) img->SetColor(engine::Color{1.f, 1.f, 1.f, 0.f});
    if (engine::GameObject* head3 = view->Head3_tr ? view->Head3_tr->gameObject() : nullptr) {
        if (engine::GameObject* parent = head3->parent()) {
            ob->SetParent(parent);
            // The banner becomes the sibling right after the third head: with the head at index 4
            // it goes to 5.
            ob->SetSiblingIndex(head3->GetSiblingIndex() + 1);
        }
    }
    engine::RectTransform* rt = engine::RectTransform::Of(ob);
    if (!rt) return;
    if (std::shared_ptr<Scene3dPosWarpItem> centre = view->GetScenePos(e3DPos::centerPos))
        rt->SetPosition(centre->pos + glm::vec3(0.f, 0.f, kCentreOffsetZ));
    // The components are w, x, y, z, so this is the identity rotation. It is set after the
    // reparenting, as are position and scale, so that they hold under the new parent.
    rt->SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    rt->localScale = glm::vec3(GameViewUtil::GetWorldScale(SceneUIInfoMgr::Instance().mDefaultScale_(), 2.f));
}

engine::RectTransform* GinKikeInfoShowModel::ChosenImage() const {
    ENGINE_SLOT(GinKikeInfoShowModel, ChosenImage);
    // An empty predicate counts as gin only.
    return mIsGinAndKike && mIsGinAndKike() ? mGinAndKikeTr.Get() : mGinTr.Get();
}

void GinKikeInfoShowModel::Show() {
    ENGINE_SLOT(GinKikeInfoShowModel, Show);
    engine::GameObject* ob = mGinKikeInfo.Get();
    engine::Image* shadow = mShadowImg.Get();
    engine::RectTransform* image = ChosenImage();
    if (!ob || !shadow || !image) return;
    // The steps run one after another: wait, fade the shadow to 0.627, wait again, slide the image
    // to y 1. The whole entrance lasts the sum of the four timings.
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.AppendInterval(mGinkikeShowDelayTime);
    seq.Append(ShadowTo(shadow, kShadowAlpha, mGinkikeColorShow));
    seq.AppendInterval(mGinkikeInter);
    seq.Append(MoveY(image, kShownY, mGinkikeInfoShow));
    seq.SetLink(ob);
    SingleAnimation::Get(ob).ShowAni(engine::Tween(seq.id()), false);
}

void GinKikeInfoShowModel::Hide() {
    ENGINE_SLOT(GinKikeInfoShowModel, Hide);
    engine::GameObject* ob = mGinKikeInfo.Get();
    engine::Image* shadow = mShadowImg.Get();
    engine::RectTransform* image = ChosenImage();
    if (!ob || !shadow || !image) return;
    // The entrance in reverse, with fixed times: 0.3 s of sliding to y -72, a 0.1 s pause and a
    // 0.1 s fade, 0.5 s in all.
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Append(MoveY(image, kHiddenY, kHideSlide));
    seq.AppendInterval(kHideWait);
    seq.Append(ShadowTo(shadow, 0.f, kHideFade));
    seq.SetLink(ob);
    SingleAnimation::Get(ob).ShowAni(engine::Tween(seq.id()), false);
}

}  // namespace poke
