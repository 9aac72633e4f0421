// The Teen Patti table view: the template's parts bound to fields, the
// will-begin banner, the gift box's pulse, the chat count and the back key.
#include "client/teenpatti/teenPatti_view.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "client/bridge/AndroidBackMessageBox.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/social/ChatRedPoint.h"
#include "client/table/GiftBoxPulse.h"
#include "client/table/GinPokeCache.h"
#include "client/table/GinPokeMono.h"
#include "client/table/StartBanner.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiEffectUtil.h"
#include "client/teenpatti/TeenPattiTypes.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

using WidgetPath = ViewParts::Widget<teenPatti_view>;
using V = teenPatti_view;

// Every bound part of the template by its path under the view, in binding order.
const std::vector<WidgetPath>& WidgetPaths() {
    // Built once, on first use, and shared by every view. Each path starts at the view's root and
    // its last name equals the field it fills: "deskChips_tr/deskNode_tr/totalChips_txt" goes to
    // totalChips_txt. Names in the middle without a field, such as constNode or chipArea, are just
    // steps on the way. Renaming or moving a node in the template means changing its path here,
    // and a moved parent changes the paths of all its children too.
    static const std::vector<WidgetPath> paths = {
        {"constNode/willBegin_tr", &V::willBegin_tr},
        {"constNode/willBegin_tr/willBeginTop_img", &V::willBeginTop_img},
        {"constNode/willBegin_tr/willBeginDown_img", &V::willBeginDown_img},
        {"constNode/willBegin_tr/willBeginLabel_txt", &V::willBeginLabel_txt},
        {"constNode/bootAmout/bootAmout_value_txt", &V::bootAmout_value_txt},
        {"constNode/maxTurn/Max_Turn_value_txt", &V::Max_Turn_value_txt},
        {"dealCardRoot_tr", &V::dealCardRoot_tr},
        {"operatorNode_tr", &V::operatorNode_tr},
        {"operatorNode_tr/BtnPack_tr", &V::BtnPack_tr},
        {"operatorNode_tr/BtnPack_tr/BtnPack_label_txt", &V::BtnPack_label_txt},
        {"operatorNode_tr/btnShow_tr", &V::btnShow_tr},
        {"operatorNode_tr/btnShow_tr/btnShow_txt", &V::btnShow_txt},
        {"operatorNode_tr/BtnBlind_tr", &V::BtnBlind_tr},
        {"operatorNode_tr/BtnBlind_tr/BtnBlind_label_txt", &V::BtnBlind_label_txt},
        {"operatorNode_tr/btnReduce_tr", &V::btnReduce_tr},
        {"operatorNode_tr/btnAdd_tr", &V::btnAdd_tr},
        {"operatorNode_tr/chipArea/chipContent_txt", &V::chipContent_txt},
        {"operatorNode_tr/chipArea/chipContent_txt/chip_coin_tr", &V::chip_coin_tr},
        {"operatorNode_tr/chipArea/chipContent_txt/chip_gem_tr", &V::chip_gem_tr},
        {"infoShowAreaNode_tr", &V::infoShowAreaNode_tr},
        {"infoShowAreaNode_tr/blinds_txt", &V::blinds_txt},
        {"infoShowAreaNode_tr/bootValue_txt", &V::bootValue_txt},
        {"infoShowAreaNode_tr/maxChaal_txt", &V::maxChaal_txt},
        {"infoShowAreaNode_tr/maxPot_txt", &V::maxPot_txt},
        {"ThanCardEffectExt_tr", &V::ThanCardEffectExt_tr},
        {"cardsGroupParent_tr", &V::cardsGroupParent_tr},
        {"cardsGroupParent_tr/thanCard_tr", &V::thanCard_tr},
        {"headParent_tr", &V::headParent_tr},
        {"headParent_tr/head0_tr", &V::head0_tr},
        {"headParent_tr/head4_tr", &V::head4_tr},
        {"headParent_tr/head1_tr", &V::head1_tr},
        {"headParent_tr/head3_tr", &V::head3_tr},
        {"headParent_tr/head2_tr", &V::head2_tr},
        {"chipsNodeParent_tr", &V::chipsNodeParent_tr},
        {"deskChips_tr", &V::deskChips_tr},
        {"deskChips_tr/deskNode_tr", &V::deskNode_tr},
        {"deskChips_tr/deskNode_tr/totalChips_txt", &V::totalChips_txt},
        {"effectNode/forceResultTopBg_tr", &V::forceResultTopBg_tr},
        {"effectNode/forceResultDownBg_tr", &V::forceResultDownBg_tr},
        {"effectNode/forceResult_txt", &V::forceResult_txt},
        {"btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr", &V::btnOnlineReward_tr},
        {"btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr/btn_inBox_tr", &V::btn_inBox_tr},
        {"btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr/Ol_rewards_schedule_txt",
         &V::Ol_rewards_schedule_txt},
        {"btnsParent/rightTopNode/btnMenu_tr", &V::btnMenu_tr},
        {"btnsParent/btnEmoji_tr", &V::btnEmoji_tr},
        {"btnsParent/btnChat_tr", &V::btnChat_tr},
        {"btnsParent/btnChat_tr/chatRedPoint_tr", &V::chatRedPoint_tr},
        {"btnsParent/btnChat_tr/chatRedPoint_tr/chatRedPointTips_txt", &V::chatRedPointTips_txt},
        {"btnsParent/btnHelp_tr", &V::btnHelp_tr},
        {"btnsParent/TopEv_tr", &V::TopEv_tr},
        {"affirmThanCard_tr", &V::affirmThanCard_tr},
        {"affirmThanCard_tr/btn_no_tr", &V::btn_no_tr},
        {"affirmThanCard_tr/btn_yes_tr", &V::btn_yes_tr},
        {"Ol_rewards_win_tr", &V::Ol_rewards_win_tr},
        {"Ol_rewards_win_tr/rewards_schedule1_tr", &V::rewards_schedule1_tr},
        {"Ol_rewards_win_tr/rewards_schedule2_tr", &V::rewards_schedule2_tr},
        {"Ol_rewards_win_tr/rewards_schedule3_tr", &V::rewards_schedule3_tr},
        {"Ol_rewards_win_tr/rewards_schedule4_tr", &V::rewards_schedule4_tr},
        {"Ol_rewards_win_tr/rewards_schedule5_tr", &V::rewards_schedule5_tr},
        {"Down_tr", &V::Down_tr},
        {"Down_tr/switch/switchSound_tr", &V::switchSound_tr},
        {"Down_tr/switch/switchVib_tr", &V::switchVib_tr},
        {"Down_tr/switch/switchAssist_tr", &V::switchAssist_tr},
        {"Down_tr/BtnStore_tr", &V::BtnStore_tr},
        {"Down_tr/BtnFeedBack_tr", &V::BtnFeedBack_tr},
        {"Down_tr/btnBack_tr", &V::btnBack_tr},
        {"Down_tr/BtnSwitchTable_tr", &V::BtnSwitchTable_tr},
        {"firstView_tr", &V::firstView_tr},
        {"popShow_tr", &V::popShow_tr},
        {"trusteeship_tr", &V::trusteeship_tr},
        {"trusteeship_tr/mask/trusteCancel_tr", &V::trusteCancel_tr},
    };
    return paths;
}

// A part that was not bound, or has no object, is passed over.
void SetActive(engine::Component* part, bool on) {
    if (part && part->gameObject()) part->gameObject()->SetActive(on);
}

// Works on a Canvas attached to the part's own node; a part without one keeps its order.
void SetOrder(engine::RectTransform* part, int order) {
    engine::GameObject* node = part ? part->gameObject() : nullptr;
    engine::Canvas* canvas = node ? node->GetComponent<engine::Canvas>() : nullptr;
    if (!canvas) return;
    // The override goes with the number: a nested canvas otherwise sorts with its parent and the
    // order below has no effect.
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}

// Card views under `root`, nearest first.
void CollectCards(engine::GameObject* root, std::vector<GinPokeMono*>& out) {
    if (!root) return;
    for (engine::GameObject* child : root->children()) {
        // Skips the whole subtree of an object already being destroyed, so a dying card never
        // reaches the cache.
        if (!child || child->IsDestroying()) continue;
        if (auto* card = child->GetComponent<GinPokeMono>()) {
            out.push_back(card);
            // The search stops at a card. Anything nested inside it travels along with the card
            // and is not collected by itself.
            continue;
        }
        CollectCards(child, out);
    }
}

}  // namespace

void teenPatti_view::Register() {
    ENGINE_SLOT_STATIC(teenPatti_view, Register);
    UIManager::RegisterView<teenPatti_view>(kViewName);
}

// The check is static, so it serves whichever view is open. Setting it does not touch the gift
// box; the new answer shows at the next RefGiftBagAmin.
void teenPatti_view::SetRewardCheck(std::function<bool()> canCollect) {
    ENGINE_SLOT_STATIC(teenPatti_view, SetRewardCheck, canCollect);
    sCanCollect = std::move(canCollect);
}

teenPatti_view* teenPatti_view::mIns() {
    ENGINE_SLOT_STATIC(teenPatti_view, mIns);
    teenPatti_view* view = sIns.Get();
    // The handle alone is not enough: a view can still exist as an object after it has been
    // released, and IsPresent filters that case out.
    return view && UIBase::IsPresent(view) ? view : nullptr;
}

// Catches a view destroyed without OnRelease, since MsgMgr was given a plain pointer to it. After
// a normal release mSubscribed_ is already false and this does nothing.
teenPatti_view::~teenPatti_view() { Subscribe(false); }

void teenPatti_view::BindWidgets() {
    ENGINE_SLOT(teenPatti_view, BindWidgets);
    ViewParts::Bind(*this, gameObject(), WidgetPaths());
}

void teenPatti_view::Subscribe(bool on) {
    ENGINE_SLOT(teenPatti_view, Subscribe, on);
    // Repeating a state is harmless: a second Subscribe(true) returns here, so no message is
    // registered twice. Without a message manager nothing is registered and mSubscribed_ keeps its
    // value, so a later call can still do the work.
    if (on == mSubscribed_ || !MsgMgr::HasInstance()) return;
    for (eMsg ms : mMs_) {
        if (on) MsgMgr::Instance().Regist(ms, this);
        else MsgMgr::Instance().UnRegist(ms, this);
    }
    mSubscribed_ = on;
}

// The order matters. Widgets are bound first because the gift box pulse and the banner use the
// bound fields. The view is then published through sIns and the table data, the see buttons are
// looked up, and the creation message goes out at the end.
void teenPatti_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(teenPatti_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    mModelFunctions_.reserve(20);
    BindWidgets();
    sIns = engine::Handle<teenPatti_view>(this);
    mGiftPunch_ = GiftBoxPulse::Make(btn_inBox_tr);
    // Sets the pulse just made to running or resting according to the current reward check,
    // instead of waiting for the next refresh.
    RefGiftBagAmin();
    Subscribe(true);
    AniBegin();
    // Lets code that works from the table data reach this view; OnRelease later compares this
    // handle to tell whether the data still belongs to it.
    if (TeenPattiData* data = TeenPattiDataUtil::mData()) data->mView = engine::Handle<teenPatti_view>(this);
    engine::GameObject* groups = cardsGroupParent_tr ? cardsGroupParent_tr->gameObject() : nullptr;
    for (int i = 0; i < kSeats; ++i) {
        // Seat 0 looks for "cardGroup_0/btnSee" and seat 4 for "cardGroup_4/btnSee", both below
        // cardsGroupParent_tr. These buttons are found by path because they have no named field of
        // their own.
        const std::string path = "cardGroup_" + std::to_string(i) + "/btnSee";
        mBtnList[static_cast<size_t>(i)] = groups ? ViewParts::Node(groups, path) : nullptr;
    }
    // Sent last, so that a listener reacting at once finds the fields, the see buttons and mIns
    // ready.
    MsgMgr::Instance().SendMsg(0, eMsg::eGameViewCreate);
}

void teenPatti_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(teenPatti_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    // Applies the order the view has now that the base has shown it, which also updates the two
    // canvases raised above the table.
    SetChildSortingOrder(GetSortingOrder());
}

void teenPatti_view::SetChildSortingOrder(int rootOrder) {
    ENGINE_SLOT_OVERRIDE(teenPatti_view, poke::UIBase, SetChildSortingOrder, rootOrder);
    // The base goes first, so the two orders below are the last ones written. With a root order of
    // 100 the menu and the reward window both get 110.
    UIBase::SetChildSortingOrder(rootOrder);
    // The menu and the reward window open over everything of the table.
    SetOrder(Down_tr, rootOrder + 10);
    SetOrder(Ol_rewards_win_tr, rootOrder + 10);
}

bool teenPatti_view::IsAutoDisable() {
    ENGINE_SLOT_OVERRIDE(teenPatti_view, poke::UIBase, IsAutoDisable);
    return false;
}

// Does not leave by itself: the table is left when the confirm callback sends the stage message.
// That callback captures nothing, so it does not depend on this view still existing. The null
// argument gives the other choice no action. If the box is missing, the error is logged and the
// player stays at the table.
void teenPatti_view::BackBefore() {
    ENGINE_SLOT_OVERRIDE(teenPatti_view, poke::UIBase, BackBefore);
    AndroidBackMessageBox* box = AndroidBackMessageBox::Instance();
    if (!box) {
        CustomDebug::LogError("failed to ask before leaving the table: the confirm box is missing");
        return;
    }
    box->SetDataWithLocalKey(
        "SHARED_22", "QUIT_GAME_02", "SHARED_9", "SHARED_10",
        [] { MsgMgr::Instance().SendMsg(0, eMsg::ePlayStage, eTeenPattiStage::eBack2Lobby); }, nullptr);
}

void teenPatti_view::ReturnCards() {
    ENGINE_SLOT(teenPatti_view, ReturnCards);
    std::vector<GinPokeMono*> cards;
    // Cards are gathered in a list before any is handed over, because moving one to the cache can
    // change the child lists that CollectCards walks.
    CollectCards(gameObject(), cards);
    for (GinPokeMono* card : cards) {
        // Each card is prepared while it is still the view's, and only then given to the cache,
        // from where it may be handed out again.
        TeenPattiEffectUtil::ReadyForCache(card);
        GinPokeCache::Instance().Add2Cache(card);
    }
}

void teenPatti_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(teenPatti_view, poke::UIBase, OnRelease);
    // The round's card views live on in the card cache, never with the view.
    if (TeenPattiData* data = TeenPattiDataUtil::mData(); data && data->mView.Get() == this) data->ClearUiCards();
    // Has to come before the base release: cards still under the view at that point would be
    // destroyed with it.
    ReturnCards();
    // The banner and the pulse work on this view's widgets, so both are ended while the widgets
    // still exist.
    StartBanner::Stop(mBeginTween);
    mGiftPunch_.Kill();
    Subscribe(false);
    // Last: outside a frame the base destroys the object, and this component with it.
    UIBase::OnRelease();
}

// Returns false for every message, including those it acts on. Messages other than the two chat
// ones pass without effect.
bool teenPatti_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(teenPatti_view, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eClearGameChat) ClearGameChat();
    else if (ms == eMsg::eGameChatInput) FreshChatRedPoint();
    return false;
}

void teenPatti_view::AniBegin() {
    ENGINE_SLOT(teenPatti_view, AniBegin);
    // A banner still running is stopped before the reset; otherwise it would go on writing to the
    // same widgets as the new sweep. This makes it possible to call AniBegin again at any moment.
    StartBanner::Stop(mBeginTween);
    StartBanner::Reset(willBegin_tr, willBeginTop_img, willBeginDown_img, willBeginLabel_txt);
    mBeginTween =
        StartBanner::Sweep(willBeginTop_img, willBeginDown_img, willBeginLabel_txt, gameObject(), std::nullopt, nullptr);
}

void teenPatti_view::RefGiftBagAmin() {
    ENGINE_SLOT(teenPatti_view, RefGiftBagAmin);
    // With no check set the condition is false and the function is not called, so the box rests.
    GiftBoxPulse::Refresh(mGiftPunch_, btn_inBox_tr, sCanCollect && sCanCollect());
}

// The mark's visibility follows the true count, while the text is capped. 0 unread gives scale 0,
// 7 gives scale 1 and "7", and 73 gives scale 1 and "50".
void teenPatti_view::FreshChatRedPoint() {
    ENGINE_SLOT(teenPatti_view, FreshChatRedPoint);
    const int32_t unread = ChatRedPoint::Instance().Unread();
    if (chatRedPoint_tr) {
        // Hidden by its scale: the template may keep it inactive, so it is shown here.
        SetActive(chatRedPoint_tr, true);
        chatRedPoint_tr->localScale = glm::vec3(unread < 1 ? 0.f : 1.f);
    }
    if (chatRedPointTips_txt) chatRedPointTips_txt->SetText(std::to_string(std::min(unread, kMaxUnread)));
}

// Clears the display without asking ChatRedPoint for its count. The next eGameChatInput shows the
// mark again if that count is above zero.
void teenPatti_view::ClearGameChat() {
    ENGINE_SLOT(teenPatti_view, ClearGameChat);
    if (chatRedPoint_tr) chatRedPoint_tr->localScale = glm::vec3(0.f);
    if (chatRedPointTips_txt) chatRedPointTips_txt->SetText("");
}

// Buttons that were not found in OnCreate are null here and skipped.
void teenPatti_view::ResetSeeBtn() {
    ENGINE_SLOT(teenPatti_view, ResetSeeBtn);
    for (engine::GameObject* btn : mBtnList)
        if (btn) btn->SetActive(false);
}

void teenPatti_view::SetCardsInitState(engine::GameObject* card) {
    ENGINE_SLOT(teenPatti_view, SetCardsInitState, card);
    if (!card || !dealCardRoot_tr) return;
    // The parent is changed before the local values are written, because position, scale and
    // rotation are relative to the parent. Without a deal root the card is left untouched.
    card->SetParent(dealCardRoot_tr->gameObject());
    if (auto* rt = engine::RectTransform::Of(card)) {
        rt->SetLocalPosition(glm::vec3(0.f));
        rt->localScale = glm::vec3(0.f);
        // The quaternion takes w first, so this is the identity: no rotation.
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
}

// Not the same as dealCardRoot_tr, where SetCardsInitState parks the waiting cards. Null when the
// template part was not bound, which holds for the two getters below as well.
engine::RectTransform* teenPatti_view::GetCardsDealingRoot() const {
    ENGINE_SLOT(teenPatti_view, GetCardsDealingRoot);
    return cardsGroupParent_tr;
}

engine::RectTransform* teenPatti_view::GetChipOrgRoot() const {
    ENGINE_SLOT(teenPatti_view, GetChipOrgRoot);
    return chipsNodeParent_tr;
}

engine::RectTransform* teenPatti_view::GetChipDesRoot() const {
    ENGINE_SLOT(teenPatti_view, GetChipDesRoot);
    return deskChips_tr;
}

}  // namespace poke
