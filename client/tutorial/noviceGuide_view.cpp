/*
 * Draws the overlay that walks a player through a tutorial game: text tips, a talking guide, a
 * finger or arrow pointing at cards, and a leave dialog. OnCreate finds the nodes and announces
 * the overlay by message; OnShow records the tip layout and binds the buttons. The pointing
 * methods come in begin and end pairs around endless tweens held in members, with positions
 * converted to this canvas by SpotsOf. Confirm presses go to the tutorial manager, which is also
 * told to release when the player ends the tutorial. Callbacks hold handles, because tweens and
 * buttons can outlast the nodes they touch.
 */
#include "client/tutorial/noviceGuide_view.h"

#include <string>
#include <utility>

#include "client/bridge/AndroidBackInvoke.h"
#include "client/content/AudioMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/table/GinPokeMono.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/table/game_view.h"
#include "client/tutorial/GuideLocalData.h"
#include "client/tutorial/tutorialItem.h"
#include "client/tutorial/tutorialManager.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/effects/UIRenderUtil.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

// Looks up a node by path and returns its rectangle, or null when the node is missing, so users of
// the result have to test it.
engine::RectTransform* RectAt(engine::GameObject* root, const std::string& path) {
    ENGINE_SLOT_STATIC(poke, RectAt, root, path);
    engine::GameObject* node = ViewParts::Node(root, path);
    return node ? engine::RectTransform::Of(node) : nullptr;
}

void Show(engine::RectTransform* rect, bool on) {
    ENGINE_SLOT_STATIC(poke, Show, rect, on);
    if (rect) rect->gameObject()->SetActive(on);
}

// Adds a CanvasGroup on first use, since fading a node together with its children needs one. rect
// must not be null.
engine::CanvasGroup* GroupOf(engine::RectTransform* rect) {
    ENGINE_SLOT_STATIC(poke, GroupOf, rect);
    engine::GameObject* ob = rect->gameObject();
    auto* group = ob->GetComponent<engine::CanvasGroup>();
    return group ? group : ob->AddComponent<engine::CanvasGroup>();
}

// The getter and setter go through a handle, so a step taken after the group is destroyed reads 0
// and writes nothing. group itself is dereferenced for the link and must not be null.
engine::Tween Alpha(engine::CanvasGroup* group, float to, double seconds) {
    ENGINE_SLOT_STATIC(poke, Alpha, group, to, seconds);
    engine::Handle<engine::CanvasGroup> g(group);
    return engine::Tweens::To([g] { return g ? g->alpha : 0.f; },
                              [g](float a) {
                                  if (g) g->alpha = a;
                              },
                              to, seconds)
        .SetLink(group->gameObject());
}

// Moves only y and leaves x to whatever placed the node. The start value is read from the node, so
// the node has to be placed before the tween starts.
engine::Tween AnchoredY(engine::RectTransform* rect, float to, double seconds) {
    ENGINE_SLOT_STATIC(poke, AnchoredY, rect, to, seconds);
    engine::Handle<engine::RectTransform> h(rect);
    return engine::Tweens::To([h] { return h ? h->anchoredPosition.y : 0.f; },
                              [h](float y) {
                                  if (h) h->anchoredPosition.y = y;
                              },
                              to, seconds)
        .SetLink(rect->gameObject());
}

engine::Tween Anchored(engine::RectTransform* rect, glm::vec2 to, double seconds) {
    ENGINE_SLOT_STATIC(poke, Anchored, rect, to, seconds);
    engine::Handle<engine::RectTransform> h(rect);
    return engine::Tweens::To([h] { return h ? h->anchoredPosition : glm::vec2(0.f); },
                              [h](glm::vec2 p) {
                                  if (h) h->anchoredPosition = p;
                              },
                              to, seconds)
        .SetLink(rect->gameObject());
}

// The camera a rectangle is drawn with: its canvas's, or none for an overlay.
engine::Camera* CameraOf(const engine::RectTransform* rect) {
    // A canvas that is found decides alone, even when its event camera is null; the UI camera
    // stands in only when there is no canvas.
    ENGINE_SLOT_STATIC(poke, CameraOf, rect);
    engine::Canvas* canvas = engine::Canvas::Of(rect->gameObject());
    if (canvas) return canvas->eventCamera();
    return UIManager::HasInstance() ? UIManager::Instance().UiCamera() : nullptr;
}

// Replaces the killed tween with an empty one, so a later Kill on the same member no longer refers
// to the old tween.
void Kill(engine::TweenBase& tween) {
    ENGINE_SLOT_STATIC(poke, Kill, tween);
    tween.Kill();
    tween = engine::TweenBase();
}

}  // namespace

// ---- life ----

void noviceGuide_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(noviceGuide_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    // The nodes must be known before the overlay is announced below, because a receiver may call
    // it at once.
    Init();
    // The darkening a masked step lays over the UI never dims the overlay.
    UIRenderUtil::Instance().HighLightAll(gameObject(), true);
    // The cast fixes the type stored in the message: any_cast finds a value only under its exact
    // type, and OnDestroy sends its null under the same one.
    MsgMgr::Instance().SendMsg(0, eMsg::eGetTutorialViwIns, static_cast<ITutorialOverlay*>(this));
    mAnnounced_ = true;
    if (engine::Canvas* canvas = RootCanvas()) canvas->planeDistance = 1.f;
    AudioMgr::Instance().Play(kMusic, true);
}

// Ties each field to a fixed path below the root. A renamed or moved node leaves its field null,
// which is why the methods below test the fields before use.
void noviceGuide_view::Init() {
    ENGINE_SLOT(noviceGuide_view, Init);
    engine::GameObject* root = gameObject();
    guideEvent_tr = RectAt(root, "guideEvent_tr");
    TipsNode_tr = RectAt(root, "TipsNode_tr");
    tipsSureBtn_tr = RectAt(root, "TipsNode_tr/tipsBg/tipsSureBtn_tr");
    tipsBtnLabel_txt = ViewParts::Find<engine::Text>(root, "TipsNode_tr/tipsBg/tipsSureBtn_tr/tipsBtnLabel_txt");
    content_txt = ViewParts::Find<engine::Text>(root, "TipsNode_tr/tipsBg/content_txt");
    GuideTipsNode_tr = RectAt(root, "GuideTipsNode_tr");
    guideTips_tr = RectAt(root, "GuideTipsNode_tr/guideTips_tr");
    guider_tr = RectAt(root, "GuideTipsNode_tr/guideTips_tr/guider_tr");
    guideTips_txt = ViewParts::Find<engine::Text>(root, "GuideTipsNode_tr/guideTips_tr/guideTips_txt");
    finger_tr = RectAt(root, "ContentNode/finger_tr");
    arrow_tr = RectAt(root, "ContentNode/arrow_tr");
    btnLeave_tr = RectAt(root, "BtnNode/btnLeave_tr");
    noviceGuideLeaveView_tr = RectAt(root, "noviceGuideLeaveView_tr");
    ViewNode_tr = RectAt(root, "noviceGuideLeaveView_tr/ViewNode_tr");
    popTitle_txt = ViewParts::Find<engine::Text>(root, "noviceGuideLeaveView_tr/ViewNode_tr/titleNode/popTitle_txt");
    popContent_txt = ViewParts::Find<engine::Text>(root, "noviceGuideLeaveView_tr/ViewNode_tr/popContent_txt");
    btnPopContinue_tr = RectAt(root, "noviceGuideLeaveView_tr/ViewNode_tr/btnPopContinue_tr");
    btnPopClose_tr = RectAt(root, "noviceGuideLeaveView_tr/ViewNode_tr/btnPopClose_tr");
}

void noviceGuide_view::OnShow(const ViewArgs& args) {
    ENGINE_SLOT_OVERRIDE(noviceGuide_view, poke::UIBase, OnShow, args);
    UIBase::OnShow(args);
    InitData();
    // The flag keeps the view registered once, even if OnShow runs again without an OnHide in
    // between.
    if (!mSubscribed_) {
        MsgMgr::Instance().Regist(eMsg::eRefreshTutorialArrowWhenGroupCards, this);
        AndroidBackInvoke::Regist(this);
        mSubscribed_ = true;
    }
}

void noviceGuide_view::InitData() {
    ENGINE_SLOT(noviceGuide_view, InitData);
    mCanvas = RootCanvas();
    Show(noviceGuideLeaveView_tr, false);
    Show(GuideTipsNode_tr, false);
    Show(finger_tr, false);
    if (TipsNode_tr) {
        // Parks the box at the place ShowTips slides it from and HideTips slides it back to.
        TipsNode_tr->anchoredPosition.y = tipsOrgPosY;
        // The height here and the text position below are those of the layout with the button.
        // SetTipsData overwrites both for a tip without one and needs these values to restore
        // them, so they have to be read before it runs.
        tipsHeightWithBtn = TipsNode_tr->sizeDelta.y;
    }
    if (content_txt) contentYWithBtn = content_txt->rectTransform()->anchoredPosition.y;
    engine::Handle<noviceGuide_view> self(this);
    // One binder for the buttons that share the click sound. The step is a member pointer called
    // through the handle, so a late press on a destroyed view is ignored.
    auto bind = [self](engine::RectTransform* node, void (noviceGuide_view::*step)()) {
        if (!node) return;
        ButtonWarp::Get(node->gameObject(), kClickSound)
            ->SetClickFunc([self, step](engine::PointerEventData&, engine::GameObject*) {
                if (auto* me = self.Get()) (me->*step)();
            });
    };
    bind(btnLeave_tr, &noviceGuide_view::OnClickLeave);
    bind(tipsSureBtn_tr, &noviceGuide_view::OnClickBtnSure);
    bind(btnPopContinue_tr, &noviceGuide_view::OnClickContinueGuide);
    // Bound without ButtonWarp and its click sound, because OnClickClosePopView plays kLeaveSound
    // itself.
    if (btnPopClose_tr)
        EventListener::get(btnPopClose_tr->gameObject())->onClick = [self](engine::PointerEventData&,
                                                                            engine::GameObject*) {
            if (auto* me = self.Get()) me->OnClickClosePopView();
        };
}

// Undoes what OnShow registered, so a hidden overlay no longer gets the arrow messages or the back
// key, and stops the endless tweens.
void noviceGuide_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(noviceGuide_view, poke::UIBase, OnHide);
    UIBase::OnHide();
    if (mSubscribed_) {
        if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eRefreshTutorialArrowWhenGroupCards, this);
        AndroidBackInvoke::Unregist(this);
        mSubscribed_ = false;
    }
    CheckAndCloseAllTween();
}

void noviceGuide_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(noviceGuide_view, poke::UIBase, OnRelease);
    AudioMgr::Instance().PlayOneShot(kReleaseSound);
    UIBase::OnRelease();
}

void noviceGuide_view::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(noviceGuide_view, poke::UIBase, OnDestroy);
    // Covers a view destroyed without OnHide; after a normal hide the flag is already false and
    // nothing happens here. MsgMgr may be gone by then, so it is tested first.
    if (mSubscribed_) {
        if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eRefreshTutorialArrowWhenGroupCards, this);
        AndroidBackInvoke::Unregist(this);
        mSubscribed_ = false;
    }
    // The manager must not keep an overlay that is gone.
    if (mAnnounced_ && MsgMgr::HasInstance())
        MsgMgr::Instance().SendMsg(0, eMsg::eGetTutorialViwIns, static_cast<ITutorialOverlay*>(nullptr));
    mAnnounced_ = false;
    UIBase::OnDestroy();
}

bool noviceGuide_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(noviceGuide_view, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eRefreshTutorialArrowWhenGroupCards) {
        // The hand posts its card object; a scene object names the card as well.
        engine::GameObject* card = nullptr;
        // The pointer form of any_cast gives null for another type instead of throwing, so the two
        // payload types can be tried in turn. Any other payload leaves card null, which
        // RefreshTutorialArrowWhenGroupCard logs.
        if (GinPokeMono* const* mono = std::any_cast<GinPokeMono*>(&extra))
            card = *mono ? (*mono)->gameObject() : nullptr;
        else if (engine::GameObject* const* ob = std::any_cast<engine::GameObject*>(&extra))
            card = *ob;
        RefreshTutorialArrowWhenGroupCard(card);
    } else if (ms == eMsg::eAndroidBack) {
        OnClickLeave();
    }
    return true;
}

// ---- tips ----

std::string noviceGuide_view::TipText(const GuideLocalData& record) {
    ENGINE_SLOT_STATIC(noviceGuide_view, TipText, record);
    std::string text = Localization::GetStr(record.content_str);
    // Returned before formatting, so braces in a text without the name stay as they are.
    if (!record.showPlayerName) return text;
    // Stays empty when there is no login data; the text is then formatted with an empty name.
    std::string name;
    if (RoleInfo::HasInstance() && RoleInfo::Instance().mLoginRsp)
        name = RoleInfo::Instance().mLoginRsp->playeinfo().headinfo().name();
    return CompositeFormat(text, {name});
}

// Puts the bubble where the guide's text is, so it must run after SetTipsData has moved
// guideTips_txt.
void noviceGuide_view::PlaceBubble(bool guideLeft) {
    ENGINE_SLOT(noviceGuide_view, PlaceBubble, guideLeft);
    engine::GameObject* bubble = guideTips_tr ? guideTips_tr->gameObject()->Find("bubble") : nullptr;
    auto* rect = bubble ? engine::RectTransform::Of(bubble) : nullptr;
    if (!rect || !guideTips_txt) return;
    rect->anchoredPosition = guideTips_txt->rectTransform()->anchoredPosition;
    // The tail points back at the guide.
    if (engine::GameObject* tail = bubble->Find("tail")) {
        auto* t = engine::RectTransform::Of(tail);
        // Half the bubble plus half the tail, less 8 units so that the two overlap: a bubble 300
        // wide with a tail 40 wide gives 150 + 20 - 8 = 162. With the guide on the left the tail
        // goes to -162.
        const float side = rect->sizeDelta.x * 0.5f + t->sizeDelta.x * 0.5f - 8.f;
        t->anchoredPosition.x = guideLeft ? -side : side;
        // The tail is used as drawn on the left side; a negative x scale mirrors it for the right.
        t->localScale.x = guideLeft ? 1.f : -1.f;
    }
}

// Fills in one of two layouts, the plain box or the guide with its bubble, and hides the other.
// Nothing moves here; ShowTips adds the animation afterwards.
void noviceGuide_view::SetTipsData(const GuideLocalData& record) {
    ENGINE_SLOT(noviceGuide_view, SetTipsData, record);
    const std::string text = TipText(record);
    if (!record.isShowGuide) {
        Show(GuideTipsNode_tr, false);
        Show(TipsNode_tr, true);
        if (content_txt) content_txt->SetText(text);
        // Without its button the box holds the text alone, centred, and covers less of the table.
        if (TipsNode_tr) TipsNode_tr->sizeDelta.y = record.showBtn ? tipsHeightWithBtn : kTipsHeightNoBtn;
        if (content_txt) content_txt->rectTransform()->anchoredPosition.y = record.showBtn ? contentYWithBtn : 0.f;
        Show(tipsSureBtn_tr, record.showBtn);
        if (record.showBtn && tipsBtnLabel_txt) tipsBtnLabel_txt->SetText(Localization::GetStr(record.btn_str));
        return;
    }
    Show(GuideTipsNode_tr, true);
    Show(TipsNode_tr, false);
    // HideTips fades this group to 0, so without the reset the next guide tip would be invisible.
    if (GuideTipsNode_tr) GroupOf(GuideTipsNode_tr)->alpha = 1.f;
    // The guide and the text take opposite sides: a guide on the left puts the text at
    // dialogLabelRightPos_x.
    if (guider_tr) guider_tr->anchoredPosition = record.isPosGuideLeft ? guideLeftPos_x : guideRightPos_x;
    if (guideTips_txt)
        guideTips_txt->rectTransform()->anchoredPosition =
            record.isPosGuideLeft ? dialogLabelRightPos_x : dialogLabelLeftPos_x;
    PlaceBubble(record.isPosGuideLeft);
    // A record without an offset puts the node back at (0, 0), which clears the offset an earlier
    // record set.
    if (guideTips_tr)
        guideTips_tr->anchoredPosition =
            record.isGuideOffest ? glm::vec2(static_cast<float>(record.guideOffset_x), static_cast<float>(record.guideOffset_y))
                                 : glm::vec2(0.f);
    if (guideTips_txt) guideTips_txt->SetText(text);
    // For a guide tip with a button, guideEvent_tr takes the press. The handler is set anew for
    // each such record, since OnClickGuideBtnSure removes it.
    if (record.showBtn && guideEvent_tr) {
        Show(guideEvent_tr, true);
        engine::Handle<noviceGuide_view> self(this);
        ButtonWarp::Get(guideEvent_tr->gameObject(), kClickSound)
            ->SetClickFunc([self](engine::PointerEventData&, engine::GameObject*) {
                if (auto* me = self.Get()) me->OnClickGuideBtnSure();
            });
    }
}

// SetTipsData first activates the right node and resets its look, then this animates it: the guide
// grows from scale 0 to 1, while the box slides from where it stands to tipsTargetY.
void noviceGuide_view::ShowTips(const GuideLocalData& record, float seconds) {
    ENGINE_SLOT(noviceGuide_view, ShowTips, record, seconds);
    SetTipsData(record);
    if (record.isShowGuide) {
        if (!guideTips_tr) return;
        // Set before the tween is built, so the growth starts from 0 and not from the scale of 1
        // the last guide tip ended with.
        guideTips_tr->localScale = {0.f, 0.f, 0.f};
        engine::Handle<engine::RectTransform> h(guideTips_tr);
        SingleAnimation::Get(guideTips_tr->gameObject())
            .ShowAni(engine::Tweens::To([h] { return h ? h->localScale : glm::vec3(1.f); },
                                        [h](glm::vec3 s) {
                                            if (h) h->localScale = s;
                                        },
                                        glm::vec3(1.f), seconds)
                         .SetLink(guideTips_tr->gameObject()),
                     false);
    } else if (TipsNode_tr) {
        SingleAnimation::Get(TipsNode_tr->gameObject()).ShowAni(AnchoredY(TipsNode_tr, tipsTargetY, seconds), false);
    }
}

// Needs the record that was shown, because isShowGuide decides which node is faded or slid away.
// The node is switched off only when the animation completes, so an interrupted hide leaves it
// active.
void noviceGuide_view::HideTips(const GuideLocalData& record, float seconds) {
    ENGINE_SLOT(noviceGuide_view, HideTips, record, seconds);
    if (record.isShowGuide) {
        if (!GuideTipsNode_tr) return;
        engine::CanvasGroup* group = GroupOf(GuideTipsNode_tr);
        // Full alpha first, so the fade covers its whole range even if an earlier one was cut
        // short.
        group->alpha = 1.f;
        engine::Handle<engine::RectTransform> h(GuideTipsNode_tr);
        SingleAnimation::Get(GuideTipsNode_tr->gameObject())
            .ShowAni(Alpha(group, 0.f, seconds).OnComplete([h] {
                if (h) h->gameObject()->SetActive(false);
            }),
                     false);
    } else if (TipsNode_tr) {
        engine::Handle<engine::RectTransform> h(TipsNode_tr);
        SingleAnimation::Get(TipsNode_tr->gameObject())
            .ShowAni(AnchoredY(TipsNode_tr, tipsOrgPosY, seconds).OnComplete([h] {
                if (h) h->gameObject()->SetActive(false);
            }),
                     false);
    }
}

// ---- the always-live buttons ----

engine::GameObject* noviceGuide_view::GetLeaveBtn() {
    // Null when Init found no such node; the same holds for the getters below, up to
    // GetNextStepBtn.
    ENGINE_SLOT(noviceGuide_view, GetLeaveBtn);
    return btnLeave_tr ? btnLeave_tr->gameObject() : nullptr;
}
engine::GameObject* noviceGuide_view::GetTipsSureBtn() {
    ENGINE_SLOT(noviceGuide_view, GetTipsSureBtn);
    return tipsSureBtn_tr ? tipsSureBtn_tr->gameObject() : nullptr;
}
engine::GameObject* noviceGuide_view::GetLeaveViewContinueBtn() {
    ENGINE_SLOT(noviceGuide_view, GetLeaveViewContinueBtn);
    return btnPopContinue_tr ? btnPopContinue_tr->gameObject() : nullptr;
}
engine::GameObject* noviceGuide_view::GetLeaveViewEndBtn() {
    ENGINE_SLOT(noviceGuide_view, GetLeaveViewEndBtn);
    return btnPopClose_tr ? btnPopClose_tr->gameObject() : nullptr;
}
engine::GameObject* noviceGuide_view::GetNextStepBtn() {
    ENGINE_SLOT(noviceGuide_view, GetNextStepBtn);
    return guideEvent_tr ? guideEvent_tr->gameObject() : nullptr;
}

// ---- pointing ----

noviceGuide_view::CanvasSpots noviceGuide_view::SpotsOf(engine::RectTransform* rect) const {
    ENGINE_SLOT(noviceGuide_view, SpotsOf, rect);
    // The corners go from world to screen with the rectangle's own camera, then from screen to
    // this overlay's canvas with the overlay's camera. That lets a pointer here mark a card drawn
    // on another canvas. Without a rectangle or a canvas the default spots are returned.
    CanvasSpots out;
    engine::Canvas* canvas = mCanvas.Get();
    auto* canvasRect = canvas ? engine::RectTransform::Of(canvas->gameObject()) : nullptr;
    if (!rect || !canvasRect) return out;
    // Both canvases where the next frame draws them, also before the first draw.
    canvas->rootCanvas()->UpdateRootTransform();
    if (engine::Canvas* own = engine::Canvas::Of(rect->gameObject())) own->rootCanvas()->UpdateRootTransform();
    engine::Camera* from = CameraOf(rect);
    engine::Camera* to = canvas->eventCamera();
    glm::vec2 c[4];
    const auto world = rect->GetWorldCorners();
    for (size_t i = 0; i < 4; ++i) {
        auto screen = engine::RectTransformUtility::WorldToScreenPoint(from, world[i]);
        auto local = screen ? engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, *screen, to)
                            : std::nullopt;
        // A corner that cannot be projected counts as (0, 0) of the canvas.
        c[i] = local ? *local : glm::vec2(0.f);
    }
    // The corners run bottom left, top left, top right, bottom right. For (100, 50), (100, 250),
    // (300, 250) and (300, 50) midX is 200, which gives a top centre of (200, 250), a top left of
    // (100, 250) and a centre of (200, 150).
    const float midX = c[0].x + (c[3].x - c[0].x) * 0.5f;
    out.topCentre = {midX, c[1].y};
    out.topLeft = c[1];
    out.centre = {midX, c[0].y + (c[1].y - c[0].y) * 0.5f};
    return out;
}

// canvasPoint is used directly as an anchored position, so the node's anchor has to sit at the
// origin SpotsOf measures from. Zeroing localZ keeps the node in its parent's plane.
void noviceGuide_view::PutAt(engine::RectTransform* node, glm::vec2 canvasPoint) {
    ENGINE_SLOT(noviceGuide_view, PutAt, node, canvasPoint);
    if (!node) return;
    node->anchoredPosition = canvasPoint;
    node->localZ = 0.f;
}

// Loads on first use and keeps both sprites. If the loader is not ready or one sprite is missing,
// the next pointing animation tries again, and until then SetFinger leaves the finger's picture as
// it is.
void noviceGuide_view::LoadFingerSprites() {
    ENGINE_SLOT(noviceGuide_view, LoadFingerSprites);
    if (mRest_ && mPress_) return;
    engine::TemplateLoader* loader = engine::Template::loader();
    if (!loader || !loader->assets().sprite) return;
    mRest_ = loader->assets().sprite(kFingerRest);
    mPress_ = loader->assets().sprite(kFingerPress);
}

void noviceGuide_view::SetFinger(bool pressed) {
    ENGINE_SLOT(noviceGuide_view, SetFinger, pressed);
    auto* image = finger_tr ? finger_tr->gameObject()->GetComponent<engine::Image>() : nullptr;
    const auto& sprite = pressed ? mPress_ : mRest_;
    if (image && sprite) image->SetSprite(sprite);
}

void noviceGuide_view::ShowFinger() {
    ENGINE_SLOT(noviceGuide_view, ShowFinger);
    if (finger_tr && !finger_tr->gameObject()->activeSelf()) finger_tr->gameObject()->SetActive(true);
}

// Ends the slide that FingerSlideLoop hands to SingleAnimation; killing the loop's own tween does
// not reach it. The fade may have stopped halfway, at an alpha of 0.3 say, so the finger is made
// opaque again.
void noviceGuide_view::StopFingerSlide() {
    ENGINE_SLOT(noviceGuide_view, StopFingerSlide);
    if (!finger_tr) return;
    SingleAnimation::Get(finger_tr->gameObject()).ClearAni(false);
    if (auto* group = finger_tr->gameObject()->GetComponent<engine::CanvasGroup>()) group->alpha = 1.f;
}

engine::TweenBase noviceGuide_view::FingerBlink() {
    ENGINE_SLOT(noviceGuide_view, FingerBlink);
    engine::Handle<noviceGuide_view> self(this);
    // Shared, because the callback may be copied and the copies must flip one state. It starts
    // true, so the first flip shows the resting finger: rest at 0 s, press at 0.5 s, rest again at
    // 1 s.
    auto pressed = std::make_shared<bool>(true);
    return engine::Tweens::NewSequence()
        .InsertCallback(0.0,
                        [self, pressed] {
                            // Rest first, then pressing, every half second.
                            *pressed = !*pressed;
                            if (auto* me = self.Get()) me->SetFinger(*pressed);
                        })
        .AppendInterval(0.5)
        .SetLoops(-1)
        .SetLink(gameObject());
}

// Sets a blinking finger at the middle of the target's top edge. The spot is taken once, so the
// finger does not follow a card that moves later.
void noviceGuide_view::PickCardAnimationBegin(engine::RectTransform* target) {
    ENGINE_SLOT(noviceGuide_view, PickCardAnimationBegin, target);
    LoadFingerSprites();
    // A slide left from another step would go on moving the finger away from the spot set next.
    StopFingerSlide();
    PutAt(finger_tr, SpotsOf(target).topCentre);
    Show(finger_tr, true);
    // The old loop has to be killed before the member is overwritten: it repeats without end, and
    // the member is what the end method stops it by.
    Kill(pickCardTween);
    pickCardTween = FingerBlink();
}

void noviceGuide_view::PickCardAnimationEnd() {
    ENGINE_SLOT(noviceGuide_view, PickCardAnimationEnd);
    Kill(pickCardTween);
    Show(finger_tr, false);
}

// Points at a target with either the finger or the arrow. Both use normalClickTween, so starting
// one stops the other's motion.
void noviceGuide_view::NormalClickAnimationBegin(engine::RectTransform* target, bool isFinger, glm::vec2 offset) {
    ENGINE_SLOT(noviceGuide_view, NormalClickAnimationBegin, target, isFinger, offset);
    const glm::vec2 p = SpotsOf(target).topCentre;
    if (isFinger) {
        LoadFingerSprites();
        StopFingerSlide();
        PutAt(finger_tr, p + offset);
        Show(finger_tr, true);
        Kill(normalClickTween);
        normalClickTween = FingerBlink();
        return;
    }
    // The arrow points at the spot itself; the offset is the finger's.
    PutAt(arrow_tr, p);
    Show(arrow_tr, true);
    Kill(normalClickTween);
    // Bobs between p.y and p.y + 50, half a second each way: for a spot at 200 the arrow swings
    // between 200 and 250. It starts from the position PutAt has just set.
    if (arrow_tr)
        normalClickTween =
            AnchoredY(arrow_tr, p.y + 50.f, 0.5).SetEase(engine::Ease::OutQuad).SetLoops(-1, engine::LoopType::Yoyo);
}

// Hides both pointers, since it is not told which one the begin call used.
void noviceGuide_view::NormalClickAnimationEnd() {
    ENGINE_SLOT(noviceGuide_view, NormalClickAnimationEnd);
    Kill(normalClickTween);
    Show(finger_tr, false);
    Show(arrow_tr, false);
}

// The finger goes to the card, slides to the end point and fades, again every cycle; the card may
// have moved since the last cycle.
engine::TweenBase noviceGuide_view::FingerSlideLoop(engine::Handle<engine::RectTransform> card,
                                                    std::function<glm::vec2(noviceGuide_view&)> end, double slide,
                                                    double cycle) {
    ENGINE_SLOT(noviceGuide_view, FingerSlideLoop, card, end, slide, cycle);
    engine::Handle<noviceGuide_view> self(this);
    // The outer sequence only restarts things: at time 0 of each cycle its callback builds a fresh
    // slide, and the interval sets the cycle's length. A single looped slide would repeat the
    // start and end points of its first run.
    return engine::Tweens::NewSequence()
        .InsertCallback(0.0,
                        [self, card, end, slide] {
                            auto* me = self.Get();
                            if (!me || !me->finger_tr) return;
                            // Asked anew each cycle, so an end point that moves is followed as
                            // well.
                            const glm::vec2 to = end(*me);
                            me->PutAt(me->finger_tr, me->SpotsOf(card.Get()).topLeft);
                            me->ShowFinger();
                            engine::CanvasGroup* group = GroupOf(me->finger_tr);
                            engine::Handle<engine::CanvasGroup> g(group);
                            // Alpha is restored after the fade, because the next cycle reuses the
                            // same finger and does not make it opaque itself.
                            engine::Tween fade = Alpha(group, 0.f, 0.5).OnComplete([g] {
                                if (g) g->alpha = 1.f;
                            });
                            // Wait 0.5 s, slide, then fade for 0.5 s. This runs as the finger's
                            // own animation, apart from the loop, so ending a step takes both Kill
                            // and StopFingerSlide.
                            SingleAnimation::Get(me->finger_tr->gameObject())
                                .ShowAni(engine::Tween(engine::Tweens::NewSequence()
                                                           .AppendInterval(0.5)
                                                           .Append(Anchored(me->finger_tr, to, slide))
                                                           .Append(fade)
                                                           .SetLink(me->finger_tr->gameObject())
                                                           .id()),
                                         false);
                        })
        .AppendInterval(cycle)
        .SetLoops(-1)
        .SetLink(gameObject());
}

// Shows the finger dragging a card to the table. The finger is not switched on here; the loop's
// callback places it on the card first and then shows it.
void noviceGuide_view::PokeCardAnimationBegin(engine::RectTransform* target) {
    ENGINE_SLOT(noviceGuide_view, PokeCardAnimationBegin, target);
    LoadFingerSprites();
    SetFinger(false);
    engine::RectTransform* table = nullptr;
    // The table area the manager finds comes first, then the table of the current game view. With
    // neither, SpotsOf gets null and supplies its default centre.
    if (engine::GameObject* ob = tutorialManager::Instance().FindObject(kTableArea)) table = engine::RectTransform::Of(ob);
    if (!table && game_view::mIns()) table = game_view::mIns()->Table_tr;
    const glm::vec2 end = SpotsOf(table).centre;
    Kill(pokeCardTween);
    engine::Handle<engine::RectTransform> card(target);
    // One cycle is 0.5 s of waiting, 1.5 s of sliding and 0.5 s of fading, 2.5 s in all, so the
    // next one starts just as the finger has faded. Change the slide and the cycle together.
    pokeCardTween = FingerSlideLoop(card, [end](noviceGuide_view&) { return end; }, 1.5, 2.5);
}

void noviceGuide_view::PokeCardAnimationEnd() {
    ENGINE_SLOT(noviceGuide_view, PokeCardAnimationEnd);
    Kill(pokeCardTween);
    // The loop's last slide would otherwise go on and carry the next step's finger away.
    StopFingerSlide();
    Show(finger_tr, false);
}

void noviceGuide_view::MoveCardAnimationBegin(engine::RectTransform* target, engine::RectTransform* endTarget) {
    ENGINE_SLOT(noviceGuide_view, MoveCardAnimationBegin, target, endTarget);
    LoadFingerSprites();
    SetFinger(false);
    Kill(moveCardTween);
    engine::Handle<engine::RectTransform> card(target), dest(endTarget);
    // The destination is read through its handle at each cycle, because it can move between cycles
    // just as the card can. The times add up here too: 0.5 + 1.0 + 0.5 = 2.0 s.
    moveCardTween = FingerSlideLoop(card, [dest](noviceGuide_view& me) { return me.SpotsOf(dest.Get()).topLeft; },
                                    1.0, 2.0);
}

void noviceGuide_view::MoveCardAnimationEnd() {
    ENGINE_SLOT(noviceGuide_view, MoveCardAnimationEnd);
    Kill(moveCardTween);
    // The loop's last slide would otherwise go on and carry the next step's finger away.
    StopFingerSlide();
    Show(finger_tr, false);
}

// Gives each card its own copy of the arrow, as one step can ask for several cards. Null cards and
// failed copies are skipped, so there can be fewer arrows than targets.
void noviceGuide_view::GroupCardAnimationBegin(const std::vector<engine::RectTransform*>& targets) {
    ENGINE_SLOT(noviceGuide_view, GroupCardAnimationBegin, targets);
    _groupCardArrowDic.clear();
    for (auto& tween : _groupCardTweens) tween.Kill();
    _groupCardTweens.clear();
    if (!arrow_tr) return;
    // The copies go under the template's parent, so that a point from SpotsOf means the same for
    // them as for arrow_tr.
    engine::GameObject* parent = arrow_tr->gameObject()->parent();
    engine::Handle<noviceGuide_view> self(this);
    for (engine::RectTransform* card : targets) {
        if (!card) continue;
        const glm::vec2 corner = SpotsOf(card).topLeft;
        engine::GameObject* copy = engine::ObjectCopy::Copy(*arrow_tr->gameObject(), parent);
        if (!copy) continue;
        auto* rect = engine::RectTransform::Of(copy);
        rect->localScale = {0.8f, 0.8f, 0.8f};
        rect->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
        rect->anchoredPosition = corner;
        rect->localZ = 0.f;
        // The template may be switched off at this moment, as NormalClickAnimationEnd leaves it,
        // so the copy is switched on explicitly.
        copy->SetActive(true);
        // The bob is taken from the card's corner at every step: a card just
        // picked is still flying into the hand, and its arrow must end where
        // the card comes to rest, not where the card was when the step began.
        engine::Handle<engine::RectTransform> arrow(rect), target(card);
        // The tween runs on this number and not on the arrow's y, because y is rebuilt from the
        // card at each step. With the card's corner at 120 and a lift of 20 the arrow stands at
        // 140; the lift goes from 0 to 50 and back.
        auto lift = std::make_shared<float>(0.f);
        _groupCardTweens.push_back(engine::Tweens::To([lift] { return *lift; },
                                                      [self, arrow, target, lift](float y) {
                                                          *lift = y;
                                                          auto* me = self.Get();
                                                          if (!me || !arrow || !target) return;
                                                          arrow->anchoredPosition = me->SpotsOf(target.Get()).topLeft;
                                                          arrow->anchoredPosition.y += y;
                                                      },
                                                      50.f, 0.5)
                                       .SetEase(engine::Ease::OutQuad)
                                       .SetLoops(-1, engine::LoopType::Yoyo)
                                       .SetLink(copy));
        // Keyed by the card's instance id, which is how RefreshTutorialArrowWhenGroupCard gets
        // from a pressed card to its arrow.
        _groupCardArrowDic[card->gameObject()->InstanceId()] = rect;
    }
}

void noviceGuide_view::RefreshTutorialArrowWhenGroupCard(engine::GameObject* card) {
    ENGINE_SLOT(noviceGuide_view, RefreshTutorialArrowWhenGroupCard, card);
    // A null card, a card without an arrow and an arrow that has been destroyed all come out as
    // null here and share the error log below.
    auto it = card ? _groupCardArrowDic.find(card->InstanceId()) : _groupCardArrowDic.end();
    engine::RectTransform* arrow = it != _groupCardArrowDic.end() ? it->second.Get() : nullptr;
    if (!arrow) {
        CustomDebug::LogError("设置组牌数据出错");
        return;
    }
    // The click that selects a card hides its arrow; the one that deselects it shows it again.
    if (auto* group = arrow->gameObject()->GetComponent<engine::CanvasGroup>())
        group->alpha = group->alpha == 0.f ? 1.f : 0.f;
    else
        arrow->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.f;
}

void noviceGuide_view::GroupCardAnimationEnd() {
    ENGINE_SLOT(noviceGuide_view, GroupCardAnimationEnd);
    for (auto& tween : _groupCardTweens) tween.Kill();
    _groupCardTweens.clear();
}

// The tweens the pointing methods start repeat without end, so they are killed here for whichever
// step was active when the view hides.
void noviceGuide_view::CheckAndCloseAllTween() {
    ENGINE_SLOT(noviceGuide_view, CheckAndCloseAllTween);
    for (auto& tween : _groupCardTweens) tween.Kill();
    moveCardTween.Kill();
    pokeCardTween.Kill();
    normalClickTween.Kill();
    pickCardTween.Kill();
}

// ---- the leave dialog and the confirm buttons ----

int32_t noviceGuide_view::DialogGameType() {
    ENGINE_SLOT_STATIC(noviceGuide_view, DialogGameType);
    // -1 stands for no manager. Type 0 is reported as 2; types 1 and 2, and also -1, are reported
    // as 3.
    const int32_t type = tutorialManager::HasInstance() ? tutorialManager::Instance().mTutorialType : -1;
    return type == 0 ? 2 : 3;
}

// Without a lobby there is nothing to send through, so the report is dropped and the dialog goes
// on working.
void noviceGuide_view::SendDialogReport(int32_t buttonClick) {
    ENGINE_SLOT(noviceGuide_view, SendDialogReport, buttonClick);
    if (!GameLobby::HasInstance()) return;
    role::BeginnerOver report;
    report.set_gametype(DialogGameType());
    report.set_buttonclick(buttonClick);
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_BEGINNER_OVER, &report);
}

// Reached from the leave button and from the Android back key. The report depends only on the
// press: it goes out even when the dialog's node is missing or its opening animation fails.
void noviceGuide_view::OnClickLeave() {
    ENGINE_SLOT(noviceGuide_view, OnClickLeave);
    if (noviceGuideLeaveView_tr) {
        Show(noviceGuideLeaveView_tr, true);
        auto opened = PopUIAnimation::Instance().OpenAnimation(noviceGuideLeaveView_tr->gameObject(), nullptr);
        if (!opened) CustomDebug::LogError(opened.error().message);
    }
    SendDialogReport(kDialogOpened);
}

void noviceGuide_view::OnClickContinueGuide() {
    ENGINE_SLOT(noviceGuide_view, OnClickContinueGuide);
    if (noviceGuideLeaveView_tr) {
        // The animation may finish after the node is gone, so hide holds a handle to it.
        engine::Handle<engine::RectTransform> dialog(noviceGuideLeaveView_tr);
        auto hide = [dialog] {
            if (dialog) dialog->gameObject()->SetActive(false);
        };
        auto closing = PopUIAnimation::Instance().CloseAnimation(noviceGuideLeaveView_tr->gameObject(), hide);
        // When no closing animation starts, the dialog is hidden directly; otherwise it would stay
        // open over the tutorial.
        if (!closing) {
            CustomDebug::LogError(closing.error().message);
            hide();
        }
    }
    SendDialogReport(kDialogContinued);
}

// Ends the tutorial. release runs when the dialog's closing animation is done, or at once if none
// started; the two ways must stay exclusive, or the manager would be told to release twice.
void noviceGuide_view::OnClickClosePopView() {
    ENGINE_SLOT(noviceGuide_view, OnClickClosePopView);
    AudioMgr::Instance().PlayOneShot(kLeaveSound);
    // Captures nothing of the view, so it still works if the view is destroyed before the
    // animation ends.
    auto release = [] {
        if (tutorialManager::HasInstance()) tutorialManager::Instance().ReleaseInsData();
    };
    SendDialogReport(kDialogEnded);
    bool animating = false;
    if (noviceGuideLeaveView_tr && PopUIAnimation::Instance().IsRecorded(noviceGuideLeaveView_tr->gameObject())) {
        auto closing = PopUIAnimation::Instance().CloseAnimation(noviceGuideLeaveView_tr->gameObject(), release);
        if (closing) animating = true;
        else CustomDebug::LogError(closing.error().message);
    }
    if (!animating) release();
}

// The view does not change the tip itself; moving on is left to the manager.
void noviceGuide_view::OnClickBtnSure() {
    ENGINE_SLOT(noviceGuide_view, OnClickBtnSure);
    if (tutorialManager::HasInstance()) tutorialManager::Instance().TriggerTutorial();
}

void noviceGuide_view::OnClickGuideBtnSure() {
    ENGINE_SLOT(noviceGuide_view, OnClickGuideBtnSure);
    if (guideEvent_tr) {
        // Disarmed before the trigger: if the manager answers with another guide tip that has a
        // button, SetTipsData shows and binds this same node again, and clearing it afterwards
        // would undo that.
        Show(guideEvent_tr, false);
        ButtonWarp::Get(guideEvent_tr->gameObject(), kClickSound)->SetClickFunc(nullptr);
    }
    if (tutorialManager::HasInstance()) tutorialManager::Instance().TriggerTutorial();
}

void RegisterNoviceGuideView() {
    ENGINE_SLOT_STATIC(poke, RegisterNoviceGuideView);
    UIManager::RegisterView<noviceGuide_view>(noviceGuide_view::kViewName);
}

}  // namespace poke
