/*
 * Shows the stake, the jackpot and both running scores at the middle of the table. Create copies
 * the template and adds the component, Awake looks up its widgets, and Init with a UIBase hangs it
 * under the view's secondView_tr at the centre anchor. Show refreshes the numbers before fading
 * the panel in, Hide only fades it out, and Update turns the coin picture with the UI camera. The
 * numbers come from the current match, the Lua detail table and the round totals, with 0 shown
 * where a source is absent.
 */
#include "client/gin10/gin10game_center.h"

#include <cmath>

#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/table/GameViewUtil.h"
#include "client/table/SceneUIInfoMgr.h"
#include "client/table/game_view.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Null for a missing root, path or component, so a template that lacks a widget leaves its field
// null and later writes skip it.
template <class T>
T* Child(engine::GameObject* root, const char* path) {
    engine::GameObject* ob = root ? root->Find(path) : nullptr;
    return ob ? ob->GetComponent<T>() : nullptr;
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

gin10game_center* gin10game_center::Create() {
    ENGINE_SLOT_STATIC(gin10game_center, Create);
    engine::GameObject* ob = engine::Template::Instantiate(kTemplate, nullptr);
    if (!ob) {
        CustomDebug::LogError(std::string("failed to make the gin score panel: no template ") + kTemplate);
        return nullptr;
    }
    return ob->AddComponent<gin10game_center>();
}

void gin10game_center::Awake() {
    ENGINE_SLOT_OVERRIDE(gin10game_center, engine::Component, Awake);
    engine::GameObject* root = gameObject();
    JackPot_txt = Child<engine::Text>(root, "JackPot_txt");
    Bet_txt = Child<engine::Text>(root, "Bet_txt");
    RivalScore_txt = Child<engine::Text>(root, "RivalScore_txt");
    RivalScoreDenominator_txt = Child<engine::Text>(root, "RivalScore_txt/RivalScoreDenominator_txt");
    SelfScore_txt = Child<engine::Text>(root, "SelfScore_txt");
    SelfScoreDenominator_txt = Child<engine::Text>(root, "SelfScore_txt/SelfScoreDenominator_txt");
    gold_img = Child<engine::Image>(root, "gold_img");
}

void gin10game_center::Update() {
    ENGINE_SLOT_OVERRIDE(gin10game_center, engine::Component, Update);
    engine::Camera* cam = SceneUIInfoMgr::Instance().mUiCamera();
    if (!cam || !gold_img) return;
    // Facing the way the camera looks: the camera's own rotation.
    if (engine::RectTransform* camRt = engine::RectTransform::Of(cam->gameObject()))
        gold_img->rectTransform()->SetRotation(camRt->rotation());
}

void gin10game_center::Init(game_view* view) {
    ENGINE_SLOT_OVERLOAD(gin10game_center, Init, "(game_view)", view);
    mGameView = view;
}

// A caller holding a game_view pointer reaches the other overload, which only stores it; placement
// happens through a UIBase pointer. A ui that is not a game_view leaves the panel where it is.
void gin10game_center::Init(UIBase* ui) {
    ENGINE_SLOT_OVERLOAD(gin10game_center, Init, "(UIBase)", ui);
    auto* view = dynamic_cast<game_view*>(ui);
    engine::RectTransform* rt = engine::RectTransform::Of(gameObject());
    if (!view || !rt) return;
    if (view->secondView_tr) {
        gameObject()->SetParent(view->secondView_tr->gameObject());
        gameObject()->SetSiblingIndex(0);
    }
    if (std::shared_ptr<Scene3dPosWarpItem> centre = view->GetScenePos(e3DPos::centerPos)) {
        rt->SetPosition(centre->pos);
        rt->SetRotation(centre->rot);
    }
    // Set even without a centre anchor, since the scale does not depend on it.
    rt->localScale = glm::vec3(GameViewUtil::GetWorldScale(SceneUIInfoMgr::Instance().mDefaultScale_(), 2.f));
}

int64_t gin10game_center::Stake() {
    ENGINE_SLOT_STATIC(gin10game_center, Stake);
    const auto& match = GinEntryUtil::mGinMatchInfo();
    if (!match) return 0;
    // Written only once the detail table is found, so a missing role source or table reads as a
    // stake of 0.
    int64_t stake = 0;
    GuardedCall(CaughtAs::Error, "read the gin stake", [&] {
        const auto& source = RoleInfo::Instance().Source();
        std::shared_ptr<lua_table_interface> details = source ? source->GetDetail() : nullptr;
        // The column name is built from the chosen level: a point2glod of 500 reads value_500 in
        // row kDetailsRow.
        if (details)
            stake = details->GetInt(kDetailsRow, "value_" + std::to_string(match->game_detail().point2glod()));
    });
    return stake;
}

int64_t gin10game_center::Jackpot(int64_t stake) {
    ENGINE_SLOT_STATIC(gin10game_center, Jackpot, stake);
    // A stake of 1234 gives 246.8 and is cut to 246; trunc drops the fraction toward zero.
    return static_cast<int64_t>(std::trunc(static_cast<double>(stake) * kJackpotShare));
}

void gin10game_center::SetCenterInfos() {
    ENGINE_SLOT(gin10game_center, SetCenterInfos);
    const auto& match = GinEntryUtil::mGinMatchInfo();
    // Both sides share one target: a score of 100 is written as /100 beside each running score.
    const std::string target = "/" + std::to_string(match ? match->game_detail().score() : 0);
    SetText(RivalScoreDenominator_txt, target);
    SetText(SelfScoreDenominator_txt, target);
    const int64_t stake = Stake();
    SetText(Bet_txt, NumberShow::GetShowNumber(stake, true, false));
    SetText(JackPot_txt, NumberShow::GetShowNumber(Jackpot(stake), true, false));
    // Without a Gin10Rummy instance or its round totals, both scores read 0.
    std::shared_ptr<ginJiesuanData> totals =
        Gin10Rummy::HasInstance() ? Gin10Rummy::Instance().mCopyCurGinRoundJiesuanData : nullptr;
    SetText(RivalScore_txt, totals ? std::to_string(totals->opTotalPoint) : "0");
    SetText(SelfScore_txt, totals ? std::to_string(totals->ownTotalPoint) : "0");
}

void gin10game_center::FadeTo(float alpha) {
    ENGINE_SLOT(gin10game_center, FadeTo, alpha);
    // The closures hold a handle because the panel can be destroyed while the fade runs. Without a
    // CanvasGroup the read gives 0 and the write does nothing.
    engine::Handle<engine::GameObject> held(gameObject());
    auto read = [held] {
        engine::GameObject* o = held.Get();
        engine::CanvasGroup* g = o ? o->GetComponent<engine::CanvasGroup>() : nullptr;
        return g ? g->alpha : 0.f;
    };
    auto write = [held](float a) {
        engine::GameObject* o = held.Get();
        if (engine::CanvasGroup* g = o ? o->GetComponent<engine::CanvasGroup>() : nullptr) g->alpha = a;
    };
    SingleAnimation::Get(gameObject()).ShowAni(engine::Tweens::To(read, write, alpha, kFade).SetLink(gameObject()), false);
}

void gin10game_center::Show() {
    ENGINE_SLOT(gin10game_center, Show);
    // Refreshed before each fade in, as the stake and totals may have changed while the panel was
    // hidden.
    SetCenterInfos();
    FadeTo(1.f);
}

void gin10game_center::Hide() {
    ENGINE_SLOT(gin10game_center, Hide);
    FadeTo(0.f);
}

void gin10game_center::Close() { ENGINE_SLOT(gin10game_center, Close); }

}  // namespace poke
