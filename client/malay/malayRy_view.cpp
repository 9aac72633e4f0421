// The Malay table view: the template's parts bound to fields, the start
// banner, the reward box pulse.
#include "client/malay/malayRy_view.h"

#include <string>
#include <utility>
#include <vector>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/malay/MalayRyData.h"
#include "client/table/StartBanner.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

using WidgetPath = ViewParts::Widget<malayRy_view>;

constexpr const char* kRewardClip = "shake";

// Pairs each path below the view's root with the field that receives it; the field's type tells
// which component is wanted. The list is built on first use and kept for the life of the program,
// so the returned reference stays valid. A new widget needs both a field in the class and a row
// here, and a node renamed in the template needs its path changed here too. The heads are missing
// on purpose of this list: BindWidgets finds them by number.
const std::vector<WidgetPath>& WidgetPaths() {
    static const std::vector<WidgetPath> paths = {
        {"popNode_tr", &malayRy_view::popNode_tr},
        {"popNode_tr/boom_txt", &malayRy_view::boom_txt},
        {"contentNode/headNode_tr", &malayRy_view::headNode_tr},
        {"contentNode/tableNode_tr", &malayRy_view::tableNode_tr},
        {"contentNode/tableNode_tr/tableContent_tr", &malayRy_view::tableContent_tr},
        {"contentNode/tableNode_tr/fingerLayer_tr", &malayRy_view::fingerLayer_tr},
        {"contentNode/tableNode_tr/boomLayer_tr", &malayRy_view::boomLayer_tr},
        {"contentNode/tableNode_tr/aniMidderLayer/midderLayer_tr", &malayRy_view::midderLayer_tr},
        {"contentNode/tableNode_tr/flyBoom_tr", &malayRy_view::flyBoom_tr},
        {"contentNode/handAreaNode/vsBtns_tr", &malayRy_view::vsBtns_tr},
        {"contentNode/handAreaNode/vsBtns_tr/btnSort_tr", &malayRy_view::btnSort_tr},
        {"contentNode/handAreaNode/vsBtns_tr/btnHint_tr", &malayRy_view::btnHint_tr},
        {"contentNode/handAreaNode/handCardsArea_tr", &malayRy_view::handCardsArea_tr},
        {"btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr", &malayRy_view::btnOnlineReward_tr},
        {"btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr/btn_inBox_tr", &malayRy_view::btn_inBox_tr},
        {"btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr/Ol_rewards_schedule_txt",
         &malayRy_view::Ol_rewards_schedule_txt},
        {"btnsParent/rightTopNode/btnMenu_tr", &malayRy_view::btnMenu_tr},
        {"btnsParent/btnEmoji_tr", &malayRy_view::btnEmoji_tr},
        {"btnsParent/btnChat_tr", &malayRy_view::btnChat_tr},
        {"btnsParent/btnChat_tr/chatRedPoint_tr", &malayRy_view::chatRedPoint_tr},
        {"btnsParent/btnChat_tr/chatRedPoint_tr/chatRedPointTips_txt", &malayRy_view::chatRedPointTips_txt},
        {"btnsParent/btnHelp_tr", &malayRy_view::btnHelp_tr},
        {"btnsParent/TopEv_tr", &malayRy_view::TopEv_tr},
        {"Ol_rewards_win_tr", &malayRy_view::Ol_rewards_win_tr},
        {"Ol_rewards_win_tr/rewards_schedule1_tr", &malayRy_view::rewards_schedule1_tr},
        {"Ol_rewards_win_tr/rewards_schedule2_tr", &malayRy_view::rewards_schedule2_tr},
        {"Ol_rewards_win_tr/rewards_schedule3_tr", &malayRy_view::rewards_schedule3_tr},
        {"Ol_rewards_win_tr/rewards_schedule4_tr", &malayRy_view::rewards_schedule4_tr},
        {"Ol_rewards_win_tr/rewards_schedule5_tr", &malayRy_view::rewards_schedule5_tr},
        {"Down_tr", &malayRy_view::Down_tr},
        {"Down_tr/switch/switchSound_tr", &malayRy_view::switchSound_tr},
        {"Down_tr/switch/switchVib_tr", &malayRy_view::switchVib_tr},
        {"Down_tr/switch/switchAssist_tr", &malayRy_view::switchAssist_tr},
        {"Down_tr/BtnStore_tr", &malayRy_view::BtnStore_tr},
        {"Down_tr/btnBack_tr", &malayRy_view::btnBack_tr},
        {"selPage_tr", &malayRy_view::selPage_tr},
        {"selPage_tr/selCont_tr", &malayRy_view::selCont_tr},
        {"willBegin_tr", &malayRy_view::willBegin_tr},
        {"willBegin_tr/willBeginTop_img", &malayRy_view::willBeginTop_img},
        {"willBegin_tr/willBeginDown_img", &malayRy_view::willBeginDown_img},
        {"willBegin_tr/willBeginLabel_txt", &malayRy_view::willBeginLabel_txt},
        {"PopEmojiShow_tr", &malayRy_view::PopEmojiShow_tr},
        {"popShow_tr", &malayRy_view::popShow_tr},
        {"trusteeship_tr", &malayRy_view::trusteeship_tr},
        {"trusteeship_tr/mask/trusteCancel_tr", &malayRy_view::trusteCancel_tr},
    };
    return paths;
}

// Takes a component and switches its whole object. Null is accepted, so a widget that was not
// bound is skipped.
void SetActive(engine::Component* part, bool on) {
    if (part && part->gameObject()) part->gameObject()->SetActive(on);
}

// Null when the box is not bound or has no skeleton on it, so callers must check the result.
engine::SkeletonAnimation* RewardAnimation(engine::RectTransform* box) {
    engine::GameObject* node = box ? box->gameObject() : nullptr;
    return node ? node->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

}  // namespace

// Ties kViewName to this class in UIManager, so it has to run before the view is asked for by that
// name.
void malayRy_view::Register() {
    ENGINE_SLOT_STATIC(malayRy_view, Register);
    UIManager::RegisterView<malayRy_view>(kViewName);
}

// The check is static: it belongs to no single view, can be set before one exists and stays when
// one closes. A later call replaces it, and an empty function counts as nothing to claim. Whatever
// the function captures must stay valid for as long as it is set.
void malayRy_view::SetRewardCheck(std::function<bool()> canClaim) {
    ENGINE_SLOT_STATIC(malayRy_view, SetRewardCheck, canClaim);
    sCanClaim = std::move(canClaim);
}

void malayRy_view::BindWidgets() {
    ENGINE_SLOT(malayRy_view, BindWidgets);
    // Must run before the heads are looked up, because headNode_tr is one of the fields it fills.
    ViewParts::Bind(*this, gameObject(), WidgetPaths());
    // Clears the pointers of an earlier binding, so a head that is not found now cannot keep an
    // old one.
    _heads.fill(nullptr);
    engine::GameObject* parent = headNode_tr ? headNode_tr->gameObject() : nullptr;
    for (int i = 0; i < kHeadCount; ++i) {
        const std::string name = "malayRy_head_" + std::to_string(i);
        engine::GameObject* node = parent ? parent->Find(name) : nullptr;
        // Null both for a missing node and for one without a RectTransform. The slot stays empty
        // and the heads after it keep their numbers, so an index always matches the number in the
        // node's name.
        _heads[static_cast<size_t>(i)] = node ? node->GetComponent<engine::RectTransform>() : nullptr;
        if (!_heads[static_cast<size_t>(i)])
            CustomDebug::LogError(CompositeFormatArgs("failed to find head {0}: missing in the table view", name));
    }
}

// The order matters: the widgets are bound first, so code reaching this view through mView finds
// its fields filled, and the banner starts last because it draws into those widgets.
void malayRy_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(malayRy_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    BindWidgets();
    if (MalayRyData* data = MalayRyDataUtil::mData()) data->mView = this;
    AniBegin(true);
}

void malayRy_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(malayRy_view, poke::UIBase, OnRelease);
    // Stopped before the base runs, since the sweep works on widgets that go away with this view.
    StartBanner::Stop(mBeginTween);
    // A closed view must not be drawn into by the round's late refreshers.
    if (MalayRyData* data = MalayRyDataUtil::mData(); data && data->mView == this) data->mView = nullptr;
    // Last: outside a frame the base destroys the object, and this component with it.
    UIBase::OnRelease();
}

bool malayRy_view::IsAutoDisable() {
    ENGINE_SLOT_OVERRIDE(malayRy_view, poke::UIBase, IsAutoDisable);
    return false;
}

// Plays the start banner from the beginning. The flag only chooses which of two localized texts is
// shown; the movement is the same for both. Calling it during a sweep replaces that sweep.
void malayRy_view::AniBegin(bool isBegin) {
    ENGINE_SLOT(malayRy_view, AniBegin, isBegin);
    // The old sweep has to end before the parts are reset, or it would go on moving them against
    // the new one.
    StartBanner::Stop(mBeginTween);
    // The text is written as the label shows.
    const std::string text = Localization::GetStr(isBegin ? "TIPS_PJ_017" : "TIPS_PJ_015");
    StartBanner::Reset(willBegin_tr, willBeginTop_img, willBeginDown_img, willBeginLabel_txt);
    // The result is kept because the next AniBegin and OnRelease need it to stop the sweep.
    mBeginTween =
        StartBanner::Sweep(willBeginTop_img, willBeginDown_img, willBeginLabel_txt, gameObject(), text, nullptr);
}

// Hides the table node and what lies under it. The heads and the hand area sit beside it under
// contentNode, so they stay visible.
void malayRy_view::ResetUI() {
    ENGINE_SLOT(malayRy_view, ResetUI);
    SetActive(tableNode_tr, false);
}

// Null stands for two cases, a position outside 0 to kHeadCount - 1 and a head the template did
// not have, so the result must be checked before use.
engine::RectTransform* malayRy_view::GetHead(int pos) const {
    ENGINE_SLOT(malayRy_view, GetHead, pos);
    if (pos < 0 || pos >= kHeadCount) return nullptr;
    return _heads[static_cast<size_t>(pos)];
}

// Brings the reward box in line with the claim check. It can be called as often as wanted:
// repeated calls with the same answer change nothing that is seen.
void malayRy_view::RefGiftBagAmin() {
    ENGINE_SLOT(malayRy_view, RefGiftBagAmin);
    engine::SkeletonAnimation* shake = RewardAnimation(btn_inBox_tr);
    // Without a check set, the box counts as not claimable and is put to rest below.
    if (sCanClaim && sCanClaim()) {
        // A clip that is already playing is left alone, because setting it again at each refresh
        // would throw it back to its start.
        if (shake && !shake->IsPlaying()) {
            shake->SetAnimation(kRewardClip);
            shake->Play();
        }
        return;
    }
    if (shake) shake->Stop();
    // Stopping can leave the box at whatever size it had in the middle of a pulse, so the normal
    // size is put back.
    if (btn_inBox_tr) btn_inBox_tr->localScale = glm::vec3(1.f);
}

// Switches the chat and emoji buttons only. The unread mark is a child of the chat button in the
// template, so it disappears and returns with it.
void malayRy_view::SetBottomIconActive(bool isShow) {
    ENGINE_SLOT(malayRy_view, SetBottomIconActive, isShow);
    SetActive(btnChat_tr, isShow);
    SetActive(btnEmoji_tr, isShow);
}

}  // namespace poke
