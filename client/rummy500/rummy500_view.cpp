// The Rummy 500 table view: its template's parts bound to fields, its child
// canvases' draw orders and its small animations.
#include "client/rummy500/rummy500_view.h"

#include <string>
#include <utility>
#include <vector>

#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/table/GiftBoxPulse.h"
#include "client/table/StartBanner.h"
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

using WidgetPath = ViewParts::Widget<rummy500_view>;

// Every bound part of the template by its path under the view.
const std::vector<WidgetPath>& WidgetPaths() {
    // Built once, on the first call, and shared by all views, since a row holds a path and a
    // pointer to a member but no object. The last part of each path is the name of its field, so a
    // node renamed in the template needs its row, and usually its field, renamed too. A field
    // without a row here is not filled by BindWidgets and keeps its nullptr.
    static const std::vector<WidgetPath> paths = {
        {"area/melds_tr", &rummy500_view::melds_tr},
        {"area/disArea_img", &rummy500_view::disArea_img},
        {"area/disArea_img/pickCardAreaTip_img", &rummy500_view::pickCardAreaTip_img},
        {"area/disArea_img/disArea_tag_tr", &rummy500_view::disArea_tag_tr},
        {"area/discardHigh_img", &rummy500_view::discardHigh_img},
        {"area/pilecardPos_tr", &rummy500_view::pilecardPos_tr},
        {"area/pilecard_tr", &rummy500_view::pilecard_tr},
        {"area/pilecard_tr/remaincard_txt", &rummy500_view::remaincard_txt},
        {"area/pointParent/point_tr", &rummy500_view::point_tr},
        {"area/middle_tr", &rummy500_view::middle_tr},
        {"area/discardarea_txt", &rummy500_view::discardarea_txt},
        {"discard_tr", &rummy500_view::discard_tr},
        {"tableGroupNode_tr", &rummy500_view::tableGroupNode_tr},
        {"outer_tr", &rummy500_view::outer_tr},
        {"outer_tr/headimg/head1_tr", &rummy500_view::head1_tr},
        {"outer_tr/headimg/head2_tr", &rummy500_view::head2_tr},
        {"outer_tr/headimg/head3_tr", &rummy500_view::head3_tr},
        {"outer_tr/selfInfo/meldPoint_txt", &rummy500_view::meldPoint_txt},
        {"outer_tr/selfInfo/gold_txt", &rummy500_view::gold_txt},
        {"outer_tr/selfInfo/head0_tr", &rummy500_view::head0_tr},
        {"outer_tr/selfInfo/hintBtn_tr", &rummy500_view::hintBtn_tr},
        {"outer_tr/selfInfo/sortBtn_tr", &rummy500_view::sortBtn_tr},
        {"outer_tr/selfInfo/start_tr", &rummy500_view::start_tr},
        {"outer_tr/selfInfo/invite_tr", &rummy500_view::invite_tr},
        {"outer_tr/common_game_btns/btnsParent/rightTopNode/btnPointDetail_tr", &rummy500_view::btnPointDetail_tr},
        {"outer_tr/common_game_btns/btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr", &rummy500_view::btnOnlineReward_tr},
        {"outer_tr/common_game_btns/btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr/btn_inBox_tr", &rummy500_view::btn_inBox_tr},
        {"outer_tr/common_game_btns/btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr/Ol_rewards_schedule_txt", &rummy500_view::Ol_rewards_schedule_txt},
        {"outer_tr/common_game_btns/btnsParent/rightTopNode/btnMenu_tr", &rummy500_view::btnMenu_tr},
        {"outer_tr/common_game_btns/btnsParent/btnEmoji_tr", &rummy500_view::btnEmoji_tr},
        {"outer_tr/common_game_btns/btnsParent/btnChat_tr", &rummy500_view::btnChat_tr},
        {"outer_tr/common_game_btns/btnsParent/btnChat_tr/chatRedPoint_tr", &rummy500_view::chatRedPoint_tr},
        {"outer_tr/common_game_btns/btnsParent/btnChat_tr/chatRedPoint_tr/chatRedPointTips_txt", &rummy500_view::chatRedPointTips_txt},
        {"outer_tr/common_game_btns/btnsParent/btnHelp_tr", &rummy500_view::btnHelp_tr},
        {"outer_tr/common_game_btns/btnsParent/TopEv_tr", &rummy500_view::TopEv_tr},
        {"outer_tr/common_game_btns/Ol_rewards_win_tr", &rummy500_view::Ol_rewards_win_tr},
        {"outer_tr/common_game_btns/Ol_rewards_win_tr/rewards_schedule1_tr", &rummy500_view::rewards_schedule1_tr},
        {"outer_tr/common_game_btns/Ol_rewards_win_tr/rewards_schedule2_tr", &rummy500_view::rewards_schedule2_tr},
        {"outer_tr/common_game_btns/Ol_rewards_win_tr/rewards_schedule3_tr", &rummy500_view::rewards_schedule3_tr},
        {"outer_tr/common_game_btns/Ol_rewards_win_tr/rewards_schedule4_tr", &rummy500_view::rewards_schedule4_tr},
        {"outer_tr/common_game_btns/Ol_rewards_win_tr/rewards_schedule5_tr", &rummy500_view::rewards_schedule5_tr},
        {"outer_tr/common_game_btns/Down_tr", &rummy500_view::Down_tr},
        {"outer_tr/common_game_btns/Down_tr/switch/switchSound_tr", &rummy500_view::switchSound_tr},
        {"outer_tr/common_game_btns/Down_tr/switch/switchVib_tr", &rummy500_view::switchVib_tr},
        {"outer_tr/common_game_btns/Down_tr/switch/switchAssist_tr", &rummy500_view::switchAssist_tr},
        {"outer_tr/common_game_btns/Down_tr/BtnFeedBack_tr", &rummy500_view::BtnFeedBack_tr},
        {"outer_tr/common_game_btns/Down_tr/BtnStore_tr", &rummy500_view::BtnStore_tr},
        {"outer_tr/common_game_btns/Down_tr/btnBack_tr", &rummy500_view::btnBack_tr},
        {"outer_tr/common_game_btns/Down_tr/BtnSwitchTable_tr", &rummy500_view::BtnSwitchTable_tr},
        {"outer_tr/showPop_tr", &rummy500_view::showPop_tr},
        {"outer_tr/card_tips_tr", &rummy500_view::card_tips_tr},
        {"outer_tr/card_tips_tr/card_tips_txt", &rummy500_view::card_tips_txt},
        {"outer_tr/pick_tip_tag_tr", &rummy500_view::pick_tip_tag_tr},
        {"outer_tr/dis_tip_tag_tr", &rummy500_view::dis_tip_tag_tr},
        {"cards_tr", &rummy500_view::cards_tr},
        {"cards_tr/dealingCardMiddle_tr", &rummy500_view::dealingCardMiddle_tr},
        {"cards_tr/HandCards_tr", &rummy500_view::HandCards_tr},
        {"discardPile_tr", &rummy500_view::discardPile_tr},
        {"discardPile_tr/discardPile_closeclick_tr", &rummy500_view::discardPile_closeclick_tr},
        {"discardPile_tr/discardUp_tr", &rummy500_view::discardUp_tr},
        {"discardPile_tr/discardUp_tr/discardbg_tr", &rummy500_view::discardbg_tr},
        {"topCanvas_tr", &rummy500_view::topCanvas_tr},
        {"topCanvas_tr/jokerChose_tr", &rummy500_view::jokerChose_tr},
        {"topCanvas_tr/jokerChose_tr/jokerChooseBg_tr", &rummy500_view::jokerChooseBg_tr},
        {"topCanvas_tr/unknowNode/unknowCard_tr", &rummy500_view::unknowCard_tr},
        {"topCanvas_tr/willBegin_tr", &rummy500_view::willBegin_tr},
        {"topCanvas_tr/willBegin_tr/willBeginTop_img", &rummy500_view::willBeginTop_img},
        {"topCanvas_tr/willBegin_tr/willBeginDown_img", &rummy500_view::willBeginDown_img},
        {"topCanvas_tr/willBegin_tr/willBeginLabel_txt", &rummy500_view::willBeginLabel_txt},
        {"flyNode_tr", &rummy500_view::flyNode_tr},
        {"groupAni_tr", &rummy500_view::groupAni_tr},
        {"trusteeship_tr", &rummy500_view::trusteeship_tr},
        {"trusteeship_tr/mask/trusteCancel_tr", &rummy500_view::trusteCancel_tr},
    };
    return paths;
}

// Gives null for an unbound part, a part without an object or an object without a canvas, so
// callers need a single test.
engine::Canvas* CanvasOf(engine::RectTransform* part) {
    engine::GameObject* node = part ? part->gameObject() : nullptr;
    return node ? node->GetComponent<engine::Canvas>() : nullptr;
}

// A part without a canvas is passed over. overrideSorting goes on together with the number, so
// that the part is sorted by its own order and not by that of the canvas around it.
void SetOrder(engine::RectTransform* part, int order) {
    engine::Canvas* canvas = CanvasOf(part);
    if (!canvas) return;
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}

// Accepts an unbound part, so callers can switch template parts on and off without testing each
// field first.
void SetActive(engine::RectTransform* part, bool on) {
    if (part && part->gameObject()) part->gameObject()->SetActive(on);
}

}  // namespace

// Clears the shared pointer only while it still names this view. If table A is created, then table
// B, and A is destroyed last, mIns() must go on returning B; an unconditional reset would lose it.
rummy500_view::~rummy500_view() {
    if (sIns == this) sIns = nullptr;
}

void rummy500_view::Register() {
    ENGINE_SLOT_STATIC(rummy500_view, Register);
    UIManager::RegisterView<rummy500_view>(kViewName);
}

// Works on the view's own object, so it can run only once that exists, and before anything that
// reads the widget fields; OnCreate calls it ahead of the gift box and the layout steps for that
// reason.
void rummy500_view::BindWidgets() {
    ENGINE_SLOT(rummy500_view, BindWidgets);
    ViewParts::Bind(*this, gameObject(), WidgetPaths());
}

// The order matters here: the instance is published and the fields are bound first, the table's
// data is linked next, and the gift box and layout follow, as they read bound fields. The message
// goes out last.
void rummy500_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(rummy500_view, poke::UIBase, OnCreate);
    sIns = this;
    UIBase::OnCreate();
    BindWidgets();
    // The data object may be absent, and the view then comes up without being linked to it. The
    // face-down card part is handed over as a handle, and only if the template had it.
    if (Rummy500Data* data = Rummy500DataUtil::mData()) {
        data->mView = this;
        if (unknowCard_tr) data->mUnKnowCard = engine::Handle<engine::RectTransform>(unknowCard_tr);
    }
    ShowGiftBagAmin();
    UiAdapt();
    // Sent at the very end, so a listener that reaches for the screen through mIns() or the data's
    // mView finds its fields bound and the pile already in place.
    MsgMgr::Instance().SendMsg(0, eMsg::eGameViewCreate);
}

void rummy500_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(rummy500_view, poke::UIBase, OnRelease);
    // The link is dropped only if it still points here: when a newer table view has already stored
    // itself in the data, releasing the older one must not cut the new one off. It happens before
    // the close message, so listeners no longer get this view through mView; mIns() keeps
    // returning it until the destructor runs.
    if (Rummy500Data* data = Rummy500DataUtil::mData(); data && data->mView == this) data->mView = nullptr;
    UIBase::OnRelease();
    MsgMgr::Instance().SendMsg(0, eMsg::eGameViewClose);
}

// All orders are offsets from the root, so the whole table moves together when the root order
// changes. With a root order of 100 the cards draw at 103, flights at 105, heads and buttons at
// 106 and the pile window at 107. A new layer has to fit between these steps and stay clear of the
// next view's range.
void rummy500_view::SetChildSortingOrder(int rootOrder) {
    ENGINE_SLOT_OVERRIDE(rummy500_view, poke::UIBase, SetChildSortingOrder, rootOrder);
    UIBase::SetChildSortingOrder(rootOrder);
    // Flights pass over the hand, heads and buttons over the cards, the pile
    // window over the buttons; the menu and the reward window over all.
    SetOrder(discard_tr, rootOrder + 1);
    SetOrder(tableGroupNode_tr, rootOrder + 2);
    SetOrder(cards_tr, rootOrder + 3);
    SetOrder(topCanvas_tr, rootOrder + 4);
    SetOrder(flyNode_tr, rootOrder + 5);
    SetOrder(outer_tr, rootOrder + 6);
    SetOrder(discardPile_tr, rootOrder + 7);
    SetOrder(groupAni_tr, rootOrder + 8);
    // The menu and the reward window both sit under outer_tr in the template, so without a higher
    // order of their own they would draw with the buttons, below the pile window. They share one
    // number, so neither is ranked over the other by order.
    SetOrder(Down_tr, rootOrder + 10);
    SetOrder(Ol_rewards_win_tr, rootOrder + 10);
}

bool rummy500_view::IsAutoDisable() {
    ENGINE_SLOT_OVERRIDE(rummy500_view, poke::UIBase, IsAutoDisable);
    return false;
}

// The check is static: it can be set before a table view exists and carries over to the next one.
// Storing it does not touch a gift box already on screen; RefGiftBagAmin asks it at its next call.
void rummy500_view::SetRewardCheck(std::function<bool()> canClaim) {
    ENGINE_SLOT_STATIC(rummy500_view, SetRewardCheck, canClaim);
    sCanClaim = std::move(canClaim);
}

void rummy500_view::SetRewardWidget(RewardWidget widget) {
    ENGINE_SLOT_STATIC(rummy500_view, SetRewardWidget, widget);
    sRewardWidget = std::move(widget);
}

// Returns a reference to the shared object, so a later SetRewardWidget changes what an earlier
// caller holds. Each of its functions may be empty and has to be tested before it is called.
const rummy500_view::RewardWidget& rummy500_view::GetRewardWidget() {
    ENGINE_SLOT_STATIC(rummy500_view, GetRewardWidget);
    return sRewardWidget;
}

void rummy500_view::UiAdapt() {
    ENGINE_SLOT(rummy500_view, UiAdapt);
    SetScreenAdapt();
    SavePos();
    ResetNumber();
}

void rummy500_view::SetScreenAdapt() {
    ENGINE_SLOT(rummy500_view, SetScreenAdapt);
}

// Stores nothing despite the name: it moves the pile onto the middle marker. Both nodes must be
// bound, otherwise the pile stays where the template put it.
void rummy500_view::SavePos() {
    ENGINE_SLOT(rummy500_view, SavePos);
    if (pilecard_tr && middle_tr) pilecard_tr->SetPosition(middle_tr->position());
}

// Finds the count by position, as the Text on the pile's first child, and not through
// remaincard_txt. Reordering the children in the template therefore changes which node is emptied.
// A pile without children, or a first child without a Text, is left alone.
void rummy500_view::ResetNumber() {
    ENGINE_SLOT(rummy500_view, ResetNumber);
    engine::GameObject* pile = pilecard_tr ? pilecard_tr->gameObject() : nullptr;
    if (!pile || pile->children().empty()) return;
    if (auto* count = pile->children().front()->GetComponent<engine::Text>()) count->SetText("");
}

// Closes the pile window and takes the highlights off the discard area. The colours go to zero
// alpha as well, so switching discardHigh_img on again is not enough to show it: whoever does so
// must also raise its alpha. disArea_img is only made transparent and its object stays active,
// because the tip and the tag hang under it.
void rummy500_view::ResetDisCardData() {
    ENGINE_SLOT(rummy500_view, ResetDisCardData);
    SetActive(discardPile_tr, false);
    if (discardHigh_img && discardHigh_img->gameObject()) discardHigh_img->gameObject()->SetActive(false);
    const engine::Color clear{1.f, 1.f, 1.f, 0.f};
    if (discardHigh_img) discardHigh_img->SetColor(clear);
    if (disArea_img) disArea_img->SetColor(clear);
    // "#9B776200": the label's brown, fully transparent.
    if (discardarea_txt) discardarea_txt->SetColor({0x9B / 255.f, 0x77 / 255.f, 0x62 / 255.f, 0.f});
}

// Chooses the text by table kind. Before a round a two-player match gets TIPS_PJ_017, a guest of a
// private game TIPS_PJ_013 and everyone else TIPS_PJ_014; after settlement the text is
// TIPS_PJ_015, and a match shows no banner.
void rummy500_view::AniBegin(bool start) {
    ENGINE_SLOT(rummy500_view, AniBegin, start);
    // Stopped before any early return, so a call that shows nothing still ends the banner that was
    // running.
    StartBanner::Stop(mBeginTween);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (start && data && data->mIsPrivate) return;
    // Without a lobby both the match and the guest test are false, so a start falls through to
    // TIPS_PJ_014.
    const bool lobby = GameLobby::HasInstance();
    const bool match = lobby && GameLobby::Instance().mCurChooseGameType == Play_Rummy500Tow;
    std::string key;
    if (start) {
        const bool guest = lobby && GameLobby::Instance().mPrivateGameState == ePrivateGameState::PrivateGuest;
        key = match ? "TIPS_PJ_017" : guest ? "TIPS_PJ_013" : "TIPS_PJ_014";
    } else {
        if (match) return;
        key = "TIPS_PJ_015";
    }
    if (willBeginLabel_txt) willBeginLabel_txt->SetText(Localization::GetStr(key));
    // Puts the banner's parts back to their starting state before the sweep, since an earlier run
    // may have been stopped halfway.
    StartBanner::Reset(willBegin_tr, willBeginTop_img, willBeginDown_img, willBeginLabel_txt);
    playWillBeginAil(nullptr);
}

// Shows the same text as the settlement case of AniBegin, but without asking for the table kind,
// and passes on an action to run when the banner has played.
void rummy500_view::AniBigSettle(std::function<void()> action) {
    ENGINE_SLOT(rummy500_view, AniBigSettle, action);
    if (willBeginLabel_txt) willBeginLabel_txt->SetText(Localization::GetStr("TIPS_PJ_015"));
    playWillBeginAil(std::move(action));
}

// The label's text must be set by the caller beforehand. The sequence is kept in mBeginTween so
// that the next AniBegin can stop it.
void rummy500_view::playWillBeginAil(std::function<void()> action) {
    ENGINE_SLOT(rummy500_view, playWillBeginAil, action);
    mBeginTween = StartBanner::Sweep(willBeginTop_img, willBeginDown_img, willBeginLabel_txt, gameObject(), std::nullopt,
                                     std::move(action));
}

void rummy500_view::SetBottomIconActive(bool show) {
    ENGINE_SLOT(rummy500_view, SetBottomIconActive, show);
    SetActive(btnChat_tr, show);
    SetActive(btnEmoji_tr, show);
}

// Makes the punch once the box is bound and refreshes it at once, so the box does not pulse before
// the claim check has been asked.
void rummy500_view::ShowGiftBagAmin() {
    ENGINE_SLOT(rummy500_view, ShowGiftBagAmin);
    if (!btn_inBox_tr) return;
    mGiftPunch_ = GiftBoxPulse::Make(btn_inBox_tr);
    RefGiftBagAmin();
}

// An unset check counts as nothing to claim. The answer is read only at this call, so it has to be
// called again whenever a reward becomes claimable or is taken.
void rummy500_view::RefGiftBagAmin() {
    ENGINE_SLOT(rummy500_view, RefGiftBagAmin);
    GiftBoxPulse::Refresh(mGiftPunch_, btn_inBox_tr, sCanClaim && sCanClaim());
}

}  // namespace poke
