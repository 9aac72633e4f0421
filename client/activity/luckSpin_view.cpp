/*
 * Drives the lucky-spin pop-up from the lobby's pending spin to the claim message. OnShow reads
 * the sectors and disk ids, fills the labels and sets the drag handlers; a drag the wheel accepts
 * starts the turn, and Update advances it until the wheel reports its end, which sends the claim
 * and starts the closing animation. mSpun and mClosing, reset on each showing, limit a showing to
 * one spin and one close. Callbacks hold a Handle to the view instead of a raw pointer, so one
 * that fires after the view is gone does nothing.
 */
#include "client/activity/luckSpin_view.h"

#include <string>

#include "client/activity/SpinMotion.h"
#include "client/activity/SpinRewards.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/lobby/GameLobby.h"
#include "client/table/TableSprites.h"
#include "client/ui/NumberShow.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "common.pb.h"

namespace poke {

namespace {

// Anchored positions of the swipe hint: the hand stays at x 204 and moves down from y 100 to y
// -170, 270 units per pass.
constexpr float kHintX = 204.f, kHintHigh = 100.f, kHintLow = -170.f;

// A null root, a path that finds no node and a node without a Text are all accepted; the label is
// then left as it is.
void SetText(engine::GameObject* root, const char* path, const std::string& text) {
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    if (auto* t = node ? node->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

}  // namespace

void luckSpin_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(luckSpin_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    const std::string dial = "ViewNode_tr/spinNode_tr/dialContentNode/dialNode_tr";
    ViewNode_tr = ViewParts::Node(root, "ViewNode_tr");
    spinNode_tr = ViewParts::Node(root, "ViewNode_tr/spinNode_tr");
    btnClose_tr = ViewParts::Node(root, "ViewNode_tr/spinNode_tr/btnClose_tr");
    dialNode_tr = ViewParts::Node(root, dial);
    lightListNode_tr = ViewParts::Node(root, dial + "/lightEffectNode/lightListNode_tr");
    dialOutCircle_tr = ViewParts::Node(root, dial + "/outCircleNode/dialOutCircle_tr");
    dialOutCircleNode_tr = ViewParts::Node(root, dial + "/outCircleNode/dialOutCircle_tr/dialOutCircleNode_tr");
    dialInCircle_tr = ViewParts::Node(root, dial + "/inCircleNode/dialInCircle_tr");
    dialInCircleNode_tr = ViewParts::Node(root, dial + "/inCircleNode/dialInCircle_tr/dialInCircleNode_tr");
    tutorialHandle_tr = ViewParts::Node(root, "ViewNode_tr/spinNode_tr/dialContentNode/tutorialHandle_tr");
    // A missing ring gives an empty list, so InitShow's loop for it does nothing. The order of the
    // children counts: the first one gets column reward1, the second reward2.
    outCircleItemList = dialOutCircleNode_tr ? dialOutCircleNode_tr->children() : std::vector<engine::GameObject*>{};
    inCircleItemList = dialInCircleNode_tr ? dialInCircleNode_tr->children() : std::vector<engine::GameObject*>{};
    wheel.Bind(lightListNode_tr, dialOutCircle_tr, dialInCircle_tr, root, kName);
    engine::Handle<luckSpin_view> self(this);
    if (btnClose_tr) EventListener::OnClick(btnClose_tr, [self] {
            if (luckSpin_view* view = self.Get()) view->OnClickClosePage();
        });
}

// Checks the whole spin before InitShow touches a label, so a refused spin leaves the page's texts
// and icons unchanged. The result indices are stored even when they are refused, but OnShow then
// blocks the spin.
bool luckSpin_view::ReadSpinData() {
    ENGINE_SLOT(luckSpin_view, ReadSpinData);
    GameLobby* lobby = GameLobby::HasInstance() ? &GameLobby::Instance() : nullptr;
    if (!lobby || !lobby->_curLuckSpinData) {
        CustomDebug::LogWarning("luckSpin_view closed: no pending lucky spin");
        return false;
    }
    const common::LuckySpinData& spin = lobby->_curLuckSpinData->spindata();
    _outResultIndex = spin.outerdiskhitpos();
    _inResultIndex = spin.innerdiskhitpos();
    // Sectors count from 1: on a ring of 8, say, 1 and 8 pass while 0 and 9 are refused. Both disk
    // ids need a reward row as well, because InitShow reads the labels from those rows.
    const bool sectors = _outResultIndex >= 1 && _outResultIndex <= wheel.outCircleItemsNum && _inResultIndex >= 1 &&
                         _inResultIndex <= wheel.inCircleItemsNum;
    if (!sectors || !SpinRewards::HasRow(spin.outerdiskid()) || !SpinRewards::HasRow(spin.innerdiskid())) {
        CustomDebug::LogError("luckSpin_view closed: the spin names sectors " + std::to_string(_outResultIndex) + "/" +
                              std::to_string(_inResultIndex) + " of disks " + std::to_string(spin.outerdiskid()) +
                              "/" + std::to_string(spin.innerdiskid()) + " that the wheel does not have");
        return false;
    }
    InitShow(spin.outerdiskid(), spin.innerdiskid());
    return true;
}

void luckSpin_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(luckSpin_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    mSpun = false;
    mClosing = false;
    // A spin it cannot show closes on its first frame (not inside its own opening), claiming nothing.
    mCloseAtOnce = !ReadSpinData();
    if (mCloseAtOnce) {
        // Drag handlers of an earlier showing may still be set; mClosing makes them, and the close
        // button, do nothing until Update closes the page.
        mClosing = true;
        return;
    }
    DoWork();
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

void luckSpin_view::InitShow(int outerDiskId, int innerDiskId) {
    ENGINE_SLOT(luckSpin_view, InitShow, outerDiskId, innerDiskId);
    // Only the outer disk's id picks the icon: 50 gives coins, 51 and above diamonds. The inner
    // ring has no icon because it shows multipliers.
    const std::string icon = outerDiskId < kGemDiskFrom ? "Assets/client_res/ui_atlas/common/icon_coin.asset"
                                                         : "Assets/client_res/ui_atlas/common/icon_diamond.asset";
    for (size_t i = 0; i < outCircleItemList.size(); ++i) {
        engine::GameObject* item = outCircleItemList[i];
        if (engine::GameObject* pic = item->Find("icon"))
            if (auto* image = pic->GetComponent<engine::Image>()) {
                image->SetSprite(TableSprites::Load(icon));
                // Without a loaded sprite there is no native size to take, so the image keeps the
                // size it had.
                if (image->sprite()) image->SetNativeSize();
            }
        // The list counts from 0 and the table columns from 1, hence i + 1.
        const int32_t amount = SpinRewards::Int(outerDiskId, "reward" + std::to_string(i + 1));
        SetText(item, "rewardLabel", NumberShow::GetShowNumber(amount, true, false));
    }
    for (size_t j = 0; j < inCircleItemList.size(); ++j)
        SetText(inCircleItemList[j], "normalLabel",
                "x" + std::to_string(SpinRewards::Int(innerDiskId, "reward" + std::to_string(j + 1))));
}

void luckSpin_view::DoWork() {
    ENGINE_SLOT(luckSpin_view, DoWork);
    wheel.mCurDialWorkType = DialWorkState::Normal;
    wheel.ResetLightState();
    PlayHeadTutorial();
    EventListener* relay = dialOutCircle_tr ? EventListener::get(dialOutCircle_tr) : nullptr;
    // The handlers sit on the outer ring, so without that node no drag can start a spin; the close
    // button still works.
    if (!relay) return;
    engine::Handle<luckSpin_view> self(this);
    relay->onDragBegin = [self](engine::PointerEventData& d, engine::GameObject*) {
        if (luckSpin_view* view = self.Get()) view->DialDragBegin(d.position.y);
    };
    relay->onDragEnd = [self](engine::PointerEventData& d, engine::GameObject*) {
        if (luckSpin_view* view = self.Get()) view->DialDragEnd(d.position.y);
    };
}

// Two passes of 1 s with a jump back to the top between them, then the hand is hidden: 2 s in all,
// unless SetDialWorkData ends the hint sooner. The position is reset first because an earlier hint
// leaves the hand at the bottom.
void luckSpin_view::PlayHeadTutorial() {
    ENGINE_SLOT(luckSpin_view, PlayHeadTutorial);
    engine::GameObject* hand = tutorialHandle_tr;
    if (!hand) return;
    auto* rt = engine::RectTransform::Of(hand);
    rt->anchoredPosition = {kHintX, kHintHigh};
    rt->localZ = 0.f;
    hand->SetActive(true);
    engine::Handle<engine::GameObject> held(hand);
    engine::Sequence hint = engine::Tweens::NewSequence();
    hint.Append(SpinMotion::AnchorY(hand, kHintLow, 1.0))
        .AppendCallback([held] { SpinMotion::SetAnchorY(held.Get(), kHintHigh); })
        .Append(SpinMotion::AnchorY(hand, kHintLow, 1.0))
        .AppendCallback([held] { SpinMotion::Show(held.Get(), false); });
    hint.SetLink(hand);
    // The hand's holder keeps the running hint: a new one stops it.
    SpinMotion::Run(hand, engine::Tween(hint.id()));
}

void luckSpin_view::Update() {
    ENGINE_SLOT_OVERRIDE(luckSpin_view, poke::UIBase, Update);
    if (mCloseAtOnce) {
        // Cleared before the close so that the request is made once, even if another frame comes.
        mCloseAtOnce = false;
        UIManager::Instance().CloseView(kName, this);
        return;
    }
    const float dt = static_cast<float>(engine::Time::deltaTime());
    wheel.UpdateLamp(dt);
    // Finished sends a claim each time it is called, so a true here has to mean the one frame in
    // which the turn ended.
    if (wheel.UpdateDialRotate(dt)) Finished();
}

void luckSpin_view::DialDragBegin(float screenY) {
    ENGINE_SLOT(luckSpin_view, DialDragBegin, screenY);
    wheel.DialDragBegin(screenY);
}

void luckSpin_view::DialDragEnd(float screenY) {
    ENGINE_SLOT(luckSpin_view, DialDragEnd, screenY);
    // The wheel judges the gesture from the two heights it was given; on false the page just waits
    // for the next drag.
    if (!wheel.DialDragEnd(screenY)) return;
    // One spin per showing: the finished wheel is claiming and closing.
    if (!wheel.isDailFinish || mSpun || mClosing) return;
    SetDialWorkData();
}

void luckSpin_view::SetDialWorkData() {
    ENGINE_SLOT(luckSpin_view, SetDialWorkData);
    if (wheel.IsTurning()) return;
    // The swipe may come within the hint's 2 s, so the running hint is cleared before its hand is
    // hidden.
    if (tutorialHandle_tr) {
        SingleAnimation::Get(tutorialHandle_tr).ClearAni(false);
        tutorialHandle_tr->SetActive(false);
    }
    mSpun = true;
    // The swipe only triggers the turn; where it stops was settled when ReadSpinData stored the
    // two sectors.
    wheel.Start(_outResultIndex, _inResultIndex);
}

// The claim is an empty message: it names neither sector nor disk. Dropping the pending spin
// afterwards makes a later showing without a new spin close at once instead of claiming again.
// Without a lobby nothing is sent, but the page still closes.
void luckSpin_view::Finished() {
    ENGINE_SLOT(luckSpin_view, Finished);
    if (GameLobby::HasInstance()) {
        GameLobby& lobby = GameLobby::Instance();
        common::EmptyMessage claim;
        lobby.SendNetMsg(eMsgId::CMD_C2S_ROLE_REWARD_LUCKY_SPIN, &claim);
        lobby._curLuckSpinData.reset();
    }
    CloseView();
}

// mClosing lets the closing animation start once, even if the message box is confirmed after the
// page has begun to close. The manager is told to remove the view only from the animation's
// callback.
void luckSpin_view::CloseView() {
    ENGINE_SLOT(luckSpin_view, CloseView);
    if (mClosing) return;
    mClosing = true;
    engine::Handle<luckSpin_view> self(this);
    PopUIAnimation::Instance().CloseAnimatedOrNow(gameObject(), [self] {
        if (luckSpin_view* view = self.Get()) UIManager::Instance().CloseView(kName, view);
    });
}

// The sound plays even when the click is then ignored because the wheel turns or the page is
// closing. Confirming the box goes straight to CloseView, which sends no claim and leaves the
// lobby's pending spin in place.
void luckSpin_view::OnClickClosePage() {
    ENGINE_SLOT(luckSpin_view, OnClickClosePage);
    UiSound::Play(kCloseSound);
    if (wheel.IsTurning() || mClosing) return;
    engine::Handle<luckSpin_view> self(this);
    UIManager::Instance().OpenMessageBox(
        Localization::GetStr("SHARED_22"), Localization::GetStr("TIPS_LOBBY_8"),
        [self] {
            if (luckSpin_view* view = self.Get()) view->CloseView();
        },
        Localization::GetStr("SHARED_18"), [] {}, "", nullptr);
}

}  // namespace poke
