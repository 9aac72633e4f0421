/*
 * Finds the nodes of the hold'em table screen and hands them out by seat or slot number. Creation
 * runs in a fixed order: the path table fills the member pointers, these are checked and copied
 * into arrays, and only then is the view announced to the rest of the client. A failed check goes
 * through a refusal that hides the screen at once and leaves the table on a delayed call. Seat
 * heads come later, from a factory the caller supplies, so head lookups find nothing until then.
 * Bet labels circulate: they are taken from a per-seat cache or copied from a template, and come
 * back to the cache when the caller is done.
 */
#include "client/ui/HelpPageEntry.h"
#include "client/texas/poker_view.h"

#include <any>
#include <memory>
#include <string>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/table/GameCommonBtn.h"
#include "client/texas/TexasData.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

using V = poker_view;
using WidgetPath = ViewParts::Widget<poker_view>;

// Every node the view needs, by its path below the view's root.
const std::vector<WidgetPath>& WidgetPaths() {
    // Built once, on the first call, and shared by binding and checking, so both work from the
    // same list. A node added to the template needs a member and a row here. A member without a
    // row stays null, and Init does not notice, because it checks only the fields listed. Paths
    // are full from the view's root, so moving a parent node in the template means changing the
    // rows of its children too.
    static const std::vector<WidgetPath> paths = {
        {"deal0_tr", &V::deal0_tr},
        {"deal0_tr/dealCard0/card0_tr", &V::card0_tr},
        {"deal0_tr/dealCard1/card1_tr", &V::card1_tr},
        {"deal1_tr", &V::deal1_tr},
        {"deal1_tr/dealCard2/card2_tr", &V::card2_tr},
        {"deal1_tr/dealCard3/card3_tr", &V::card3_tr},
        {"deal2_tr", &V::deal2_tr},
        {"deal2_tr/dealCard4/card4_tr", &V::card4_tr},
        {"deal2_tr/dealCard5/card5_tr", &V::card5_tr},
        {"deal3_tr", &V::deal3_tr},
        {"deal3_tr/dealCard6/card6_tr", &V::card6_tr},
        {"deal3_tr/dealCard7/card7_tr", &V::card7_tr},
        {"deal4_tr", &V::deal4_tr},
        {"deal4_tr/dealCard8/card8_tr", &V::card8_tr},
        {"deal4_tr/dealCard9/card9_tr", &V::card9_tr},
        {"cards/DeskCard0_tr", &V::DeskCard0_tr},
        {"cards/DeskCard1_tr", &V::DeskCard1_tr},
        {"cards/DeskCard2_tr", &V::DeskCard2_tr},
        {"cards/DeskCard3_tr", &V::DeskCard3_tr},
        {"cards/DeskCard4_tr", &V::DeskCard4_tr},
        {"head0_tr", &V::head0_tr},
        {"head1_tr", &V::head1_tr},
        {"head2_tr", &V::head2_tr},
        {"head3_tr", &V::head3_tr},
        {"head4_tr", &V::head4_tr},
        {"headAniInfo_tr", &V::headAniInfo_tr},
        {"headAniInfo_tr/flame_tr", &V::flame_tr},
        {"headAniInfo_tr/texasWin_tr", &V::texasWin_tr},
        {"RatioTexasTypeShow_tr", &V::RatioTexasTypeShow_tr},
        {"selfCards_tr", &V::selfCards_tr},
        {"commonBtns_tr/ratioResultShow_tr", &V::ratioResultShow_tr},
        {"commonBtns_tr/ratioShowBtn_tr", &V::ratioShowBtn_tr},
        {"commonBtns_tr/ratioShowBtn_tr/root/eyeShow_tr", &V::eyeShow_tr},
        {"commonBtns_tr/ratioShowBtn_tr/root/eyeHide_tr", &V::eyeHide_tr},
        {"turnNumber/betTotal1_tr", &V::betTotal1_tr},
        {"turnNumber/betTotal1_tr/bet/betTotalNum1_txt", &V::betTotalNum1_txt},
        {"turnNumber/settleNum_txt", &V::settleNum_txt},
        {"turnNumber/turnNumber0_tr", &V::turnNumber0_tr},
        {"turnNumber/turnNumber1_tr", &V::turnNumber1_tr},
        {"turnNumber/turnNumber2_tr", &V::turnNumber2_tr},
        {"turnNumber/turnNumber3_tr", &V::turnNumber3_tr},
        {"turnNumber/turnNumber4_tr", &V::turnNumber4_tr},
        {"fold_tr", &V::fold_tr},
        {"call_tr", &V::call_tr},
        {"call_tr/btnroot/callNum_txt", &V::callNum_txt},
        {"allIn_tr", &V::allIn_tr},
        {"check_tr", &V::check_tr},
        {"add_tr", &V::add_tr},
        {"predicFold_tr", &V::predicFold_tr},
        {"predicFold_tr/btnroot/predicFoldChoose_tr", &V::predicFoldChoose_tr},
        {"predicCheck_tr", &V::predicCheck_tr},
        {"predicCheck_tr/btnroot/predicCheckChoose_tr", &V::predicCheckChoose_tr},
        {"predicCall_tr", &V::predicCall_tr},
        {"predicCall_tr/btnroot/predicCallNum_txt", &V::predicCallNum_txt},
        {"predicCall_tr/btnroot/predicCallChoose_tr", &V::predicCallChoose_tr},
        {"predicAnyCall_tr", &V::predicAnyCall_tr},
        {"predicAnyCall_tr/btnroot/predicAnyCallChoose_tr", &V::predicAnyCallChoose_tr},
        {"SettleResult/SettleBack_tr", &V::SettleBack_tr},
        {"SettleResult/GameObject/texasTypeInfo_txt", &V::texasTypeInfo_txt},
        {"SettleResult/GameObject/settleCard0_tr", &V::settleCard0_tr},
        {"SettleResult/GameObject/settleCard0_tr/settleCard0_txt", &V::settleCard0_txt},
        {"SettleResult/GameObject/settleCard1_tr", &V::settleCard1_tr},
        {"SettleResult/GameObject/settleCard1_tr/settleCard1_txt", &V::settleCard1_txt},
        {"SettleResult/GameObject/settleCard2_tr", &V::settleCard2_tr},
        {"SettleResult/GameObject/settleCard2_tr/settleCard2_txt", &V::settleCard2_txt},
        {"SettleResult/GameObject/settleCard3_tr", &V::settleCard3_tr},
        {"SettleResult/GameObject/settleCard3_tr/settleCard3_txt", &V::settleCard3_txt},
        {"SettleResult/GameObject/settleCard4_tr", &V::settleCard4_tr},
        {"SettleResult/GameObject/settleCard4_tr/settleCard4_txt", &V::settleCard4_txt},
        {"SettleResult/GameObject/cardAdd_tr", &V::cardAdd_tr},
        {"SettleResult/GameObject/subCard0_tr", &V::subCard0_tr},
        {"SettleResult/GameObject/subCard0_tr/subCard0_txt", &V::subCard0_txt},
        {"SettleResult/GameObject/subCard1_tr", &V::subCard1_tr},
        {"SettleResult/GameObject/subCard1_tr/subCard1_txt", &V::subCard1_txt},
        {"SettleResult/GameObject/subCard2_tr", &V::subCard2_tr},
        {"SettleResult/GameObject/subCard2_tr/subCard2_txt", &V::subCard2_txt},
        {"SettleResult/GameObject/subCard3_tr", &V::subCard3_tr},
        {"SettleResult/GameObject/subCard3_tr/subCard3_txt", &V::subCard3_txt},
        {"PopEmojiShow_tr", &V::PopEmojiShow_tr},
        {"commonBtns_tr", &V::commonBtns_tr},
        {"commonBtns_tr/TopEv_tr", &V::TopEv_tr},
        {"commonBtns_tr/btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr", &V::btnOnlineReward_tr},
        {"commonBtns_tr/btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr/btn_inBox_tr", &V::btn_inBox_tr},
        {"commonBtns_tr/btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr/Ol_rewards_schedule_txt", &V::Ol_rewards_schedule_txt},
        {"commonBtns_tr/btnsParent/rightTopNode/btnMenu_tr", &V::btnMenu_tr},
        {"commonBtns_tr/btnsParent/btnEmoji_tr", &V::btnEmoji_tr},
        {"commonBtns_tr/btnsParent/btnChat_tr", &V::btnChat_tr},
        {"commonBtns_tr/btnsParent/btnChat_tr/chatRedPoint_tr", &V::chatRedPoint_tr},
        {"commonBtns_tr/btnsParent/btnChat_tr/chatRedPoint_tr/chatRedPointTips_txt", &V::chatRedPointTips_txt},
        {"commonBtns_tr/btnsParent/btnBack_tr", &V::btnBack_tr},
        {"commonBtns_tr/btnsParent/btnHelp_tr", &V::btnHelp_tr},
        {"commonBtns_tr/Ol_rewards_win_tr", &V::Ol_rewards_win_tr},
        {"commonBtns_tr/Ol_rewards_win_tr/rewards_schedule1_tr", &V::rewards_schedule1_tr},
        {"commonBtns_tr/Ol_rewards_win_tr/rewards_schedule2_tr", &V::rewards_schedule2_tr},
        {"commonBtns_tr/Ol_rewards_win_tr/rewards_schedule3_tr", &V::rewards_schedule3_tr},
        {"commonBtns_tr/Ol_rewards_win_tr/rewards_schedule4_tr", &V::rewards_schedule4_tr},
        {"commonBtns_tr/Ol_rewards_win_tr/rewards_schedule5_tr", &V::rewards_schedule5_tr},
        {"commonBtns_tr/Down_tr", &V::Down_tr},
        {"commonBtns_tr/Down_tr/switch/switchSound_tr", &V::switchSound_tr},
        {"commonBtns_tr/Down_tr/switch/switchVib_tr", &V::switchVib_tr},
        {"commonBtns_tr/Down_tr/switch/switchAssist_tr", &V::switchAssist_tr},
        {"commonBtns_tr/Down_tr/BtnFeedBack_tr", &V::BtnFeedBack_tr},
        {"commonBtns_tr/Down_tr/BtnStore_tr", &V::BtnStore_tr},
        {"commonBtns_tr/Down_tr/BtnSwitchTable_tr", &V::BtnSwitchTable_tr},
        {"commonBtns_tr/Down_tr/BtnClose_tr", &V::BtnClose_tr},
        {"commonBtns_tr/addCoinRoot_tr", &V::addCoinRoot_tr},
        {"commonBtns_tr/addCoinRoot_tr/addPro_tr", &V::addPro_tr},
        {"commonBtns_tr/addCoinRoot_tr/addPro_tr/slider0_txt", &V::slider0_txt},
        {"commonBtns_tr/addCoinRoot_tr/addPro_tr/slider1_txt", &V::slider1_txt},
        {"commonBtns_tr/addCoinRoot_tr/addPro_tr/slider2_txt", &V::slider2_txt},
        {"commonBtns_tr/addCoinRoot_tr/addBtn_tr", &V::addBtn_tr},
        {"commonBtns_tr/addCoinRoot_tr/subBtn_tr", &V::subBtn_tr},
        {"commonBtns_tr/addCoinRoot_tr/halfPoolBtn_tr", &V::halfPoolBtn_tr},
        {"commonBtns_tr/addCoinRoot_tr/AllPoolBtn_tr", &V::AllPoolBtn_tr},
        {"commonBtns_tr/addCoinRoot_tr/AllInBtn_tr", &V::AllInBtn_tr},
        {"commonBtns_tr/addCoinRoot_tr/confire_tr", &V::confire_tr},
        {"commonBtns_tr/addCoinRoot_tr/AddBetShow_txt", &V::AddBetShow_txt},
        {"commonBtns_tr/AutoBuy_tr", &V::AutoBuy_tr},
        {"commonBtns_tr/AutoBuy_tr/halfOneBetNum_txt", &V::halfOneBetNum_txt},
        {"commonBtns_tr/AutoBuy_tr/buyInNum_txt", &V::buyInNum_txt},
        {"commonBtns_tr/AutoBuy_tr/AutoBuyIn_tr", &V::AutoBuyIn_tr},
        {"commonBtns_tr/waitingPlayer_tr", &V::waitingPlayer_tr},
        {"commonBtns_tr/waitingPlayer_tr/text/waitingPlayer_txt", &V::waitingPlayer_txt},
        {"commonBtns_tr/selfcoin/remainCoin_txt", &V::remainCoin_txt},
        {"commonBtns_tr/robot_tr", &V::robot_tr},
        {"commonBtns_tr/robot_tr/robotBtn_tr", &V::robotBtn_tr},
    };
    return paths;
}

// Looks up a component on a node below the head. A null head, an absent node and a node without
// the component all end in an empty handle with no log, so users of the result must test it.
template <class T>
engine::Handle<T> Part(engine::GameObject* head, const char* path) {
    engine::GameObject* ob = head ? head->Find(path) : nullptr;
    return engine::Handle<T>(ob ? ob->GetComponent<T>() : nullptr);
}

// Passes null through, so lookups such as Ob(At(...)) can be chained without a test at each step.
engine::GameObject* Ob(engine::RectTransform* rt) { return rt ? rt->gameObject() : nullptr; }

// Bounds-checked read that lets the getters take any index. With the four sub cards, 3 gives the
// last one, while 4 and -1 give nullptr. T has to be a pointer type because of that fallback.
template <class T, size_t N>
T At(const std::array<T, N>& a, int32_t i) {
    // The sign is tested before the cast, since a negative value would turn into a huge unsigned
    // one.
    return i >= 0 && static_cast<size_t>(i) < N ? a[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

// Unlike the view's own nodes, a head's parts are not checked for completeness: a part that is
// absent just leaves its handle empty. GetHeadBar shows the test this calls for.
poker_view::HeadUIData::HeadUIData(engine::GameObject* head)
    : mObject(head),
      mHead(Part<engine::Image>(head, "headImg")),
      mCoinControl(Part<engine::RectTransform>(head, "coinControl")),
      mCoinTxt(Part<engine::Text>(head, "coinControl/coinRoot/coinNum")),
      mBar(Part<engine::RectTransform>(head, "bar")),
      mTimeImg(Part<engine::Image>(head, "timeImg")),
      mFold(Part<engine::RectTransform>(head, "fold")),
      mObserver(Part<engine::RectTransform>(head, "observer")),
      mRobot(Part<engine::RectTransform>(head, "robot")) {
    ENGINE_SLOT_CTOR_AFTER(poker_view::HeadUIData, head);
}

// The amount is read from the label object itself, so the null test is written out here. The child
// lookup has its own inside Part. A null label gives two empty handles.
poker_view::TurnState::TurnState(engine::GameObject* label)
    : mTurnNumber(label ? label->GetComponent<engine::Text>() : nullptr),
      mTurnState(Part<engine::Text>(label, "turnState")) {
    ENGINE_SLOT_CTOR_AFTER(poker_view::TurnState, label);
}

void poker_view::Register() {
    ENGINE_SLOT_STATIC(poker_view, Register);
    UIManager::RegisterView<poker_view>(kViewName);
}

// Static, so the help callback made in CreateCommonBtn can call it without holding a pointer to
// the view.
void poker_view::OpenAssignedPage(int32_t page, int32_t tab) {
    ENGINE_SLOT_STATIC(poker_view, OpenAssignedPage, page, tab);
    HelpPageEntry::OpenAssignedPage(page, tab);
}

// Defaulted here and not in the header, where GameCommonBtn is only forward declared: destroying
// the unique_ptr to it needs the complete type.
poker_view::~poker_view() = default;

void poker_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(poker_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    // Nothing below may run on an incomplete screen. After a refusal here the slot arrays hold
    // nulls, there are no common buttons and eGameViewCreate is not sent.
    if (!Init()) {
        Refuse();
        return;
    }
    // Having no table data is not treated as an error: the screen is still built and announced,
    // just not attached to anything.
    if (TexasData* data = TexasDataUtil::mData()) data->SetView(this, gameObject());
    InitArrayInfo();
    CreateCommonBtn();
    mMade = true;
    // Sent last, so a receiver that calls back into the view finds the arrays filled, the common
    // buttons present and IsMade true. The heads are still absent at this point, as CreateHead has
    // not run.
    MsgMgr::Instance().SendMsg(0, eMsg::eGameViewCreate);
}

// Binding writes the members, then a second pass over the same rows reads them back to see whether
// any stayed null.
bool poker_view::Init() {
    ENGINE_SLOT(poker_view, Init);
    ViewParts::Bind(*this, gameObject(), WidgetPaths());
    bool whole = true;
    for (const WidgetPath& w : WidgetPaths()) {
        // The field is a variant of member pointers, to a RectTransform or to a Text, so the
        // generic lambda does the same null test for both kinds. Once whole is false it stays
        // false.
        std::visit([&](auto field) { whole = whole && (this->*field) != nullptr; }, w.field);
    }
    return whole;
}

// A table without its whole screen cannot be played: the view goes, and the
// table is left once the frame that opened it (and the entry's connect) is over.
void poker_view::Refuse() {
    ENGINE_SLOT(poker_view, Refuse);
    CustomDebug::LogError("failed to make poker_view: its template lacks the nodes logged above");
    // Refuse is public and can also be called on a view that OnCreate finished, so the flag is
    // taken back here. OnShow reads it to keep the screen hidden.
    mMade = false;
    std::shared_ptr<TexasData> shared = TexasDataUtil::Shared();
    // Detaches only if the table data still points at this view, so a different view attached
    // there is left alone.
    if (shared && shared->View() == this) shared->SetView(nullptr, nullptr);
    // Held weakly, so the pending call does not keep the table data alive. If the data is gone by
    // then, or never existed, the quit is skipped.
    std::weak_ptr<TexasData> data = shared;
    // The view is inside its own creation here, so it goes with the quit.
    engine::Handle<engine::GameObject> root(gameObject());
    // The lambda captures the root handle and the weak data but not this, because the view may no
    // longer exist when it runs. The screen is destroyed first, then the game is quit.
    engine::Tweens::DelayedCall(0.0, [data, root] {
        if (root) root->Destroy();
        if (auto d = data.lock()) d->QuitGame();
    });
    // Destruction waits for the delayed call, so the screen is hidden now to keep a half-bound
    // table from showing in the meantime.
    if (auto* go = gameObject()) go->SetActive(false);
}

void poker_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(poker_view, poke::UIBase, OnShow, objs);
    // The base runs first so that the hiding below has the last word, even if showing switches the
    // object on.
    UIBase::OnShow(objs);
    // A refused view is never seen.
    if (!mMade && gameObject()) gameObject()->SetActive(false);
}

// Must follow a successful Init, since it copies the pointer values as they are now. Position in
// an array is what callers pass as the index, so the order matters. The hole cards go in pairs by
// deal node: deal s owns cards 2s and 2s+1, so deal 3 has cards 6 and 7.
void poker_view::InitArrayInfo() {
    ENGINE_SLOT(poker_view, InitArrayInfo);
    mDealCards = {card0_tr, card1_tr, card2_tr, card3_tr, card4_tr, card5_tr, card6_tr, card7_tr, card8_tr, card9_tr};
    mHeadPoses = {head0_tr, head1_tr, head2_tr, head3_tr, head4_tr};
    mDeskCardPoses = {DeskCard0_tr, DeskCard1_tr, DeskCard2_tr, DeskCard3_tr, DeskCard4_tr};
    mTurnNumbers = {turnNumber0_tr, turnNumber1_tr, turnNumber2_tr, turnNumber3_tr, turnNumber4_tr};
    mSettleCards = {settleCard0_tr, settleCard1_tr, settleCard2_tr, settleCard3_tr, settleCard4_tr};
    mSettleCardTxts = {settleCard0_txt, settleCard1_txt, settleCard2_txt, settleCard3_txt, settleCard4_txt};
    mSubCards = {subCard0_tr, subCard1_tr, subCard2_tr, subCard3_tr};
    mSubCardTxts = {subCard0_txt, subCard1_txt, subCard2_txt, subCard3_txt};
    // With an empty cache, the first GetTurnState for a seat copies that seat's template label.
    for (auto& cache : mTurnState) cache.clear();
}

void poker_view::CreateCommonBtn() {
    ENGINE_SLOT(poker_view, CreateCommonBtn);
    // Kept as a handle and resolved inside the callback at the time of the call, in place of a raw
    // pointer fixed now.
    engine::Handle<engine::GameObject> top(Ob(TopEv_tr));
    // The second callback opens page 0 at tab 6, the rules. Neither callback captures the view.
    mCommonBtn = std::make_unique<GameCommonBtn>(
        Ob(commonBtns_tr), [top] { return top.Get(); }, [] { OpenAssignedPage(kHelpPage, kHelpRulesTab); });
}

void poker_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(poker_view, poke::UIBase, OnRelease);
    UIBase::OnRelease();
}

bool poker_view::IsAutoDisable() {
    ENGINE_SLOT_OVERRIDE(poker_view, poke::UIBase, IsAutoDisable);
    return false;
}

// Takes a card index from 0 to 9, not a seat. Outside that range, or before InitArrayInfo, the
// result is null.
engine::RectTransform* poker_view::GetDealCardTr(int32_t i) const {
    ENGINE_SLOT(poker_view, GetDealCardTr, i);
    return At(mDealCards, i);
}
engine::RectTransform* poker_view::GetHead(int32_t i) const {
    ENGINE_SLOT(poker_view, GetHead, i);
    return At(mHeadPoses, i);
}
const poker_view::HeadUIData* poker_view::GetHeadUi(int32_t i) const {
    ENGINE_SLOT(poker_view, GetHeadUi, i);
    // The bound is the vector's actual size, not kSeats, because the vector is empty until
    // CreateHead fills it. A seat whose head failed passes this test and yields the null stored
    // for it.
    if (i < 0 || static_cast<size_t>(i) >= mHeadUIs.size()) return nullptr;
    return mHeadUIs[static_cast<size_t>(i)].get();
}
// Reverse of GetHead: it compares against the seat's anchor object, so passing the head that the
// factory built under the anchor gives -1.
int32_t poker_view::GetHeadIdx(const engine::GameObject* node) const {
    ENGINE_SLOT(poker_view, GetHeadIdx, node);
    // Without this test a null node would match the first anchor that is null and be reported as a
    // real seat.
    if (!node) return -1;
    for (int32_t i = 0; i < kSeats; ++i)
        if (Ob(mHeadPoses[static_cast<size_t>(i)]) == node) return i;
    return -1;
}
engine::RectTransform* poker_view::GetSettleCard(int32_t i) const {
    ENGINE_SLOT(poker_view, GetSettleCard, i);
    return At(mSettleCards, i);
}
engine::Text* poker_view::GetSettleCardTxt(int32_t i) const {
    ENGINE_SLOT(poker_view, GetSettleCardTxt, i);
    return At(mSettleCardTxts, i);
}
engine::RectTransform* poker_view::GetSubCard(int32_t i) const {
    ENGINE_SLOT(poker_view, GetSubCard, i);
    return At(mSubCards, i);
}
engine::Text* poker_view::GetSubCardTxt(int32_t i) const {
    ENGINE_SLOT(poker_view, GetSubCardTxt, i);
    return At(mSubCardTxts, i);
}
engine::RectTransform* poker_view::GetDeskCardPos(int32_t i) const {
    ENGINE_SLOT(poker_view, GetDeskCardPos, i);
    return At(mDeskCardPoses, i);
}
// The view keeps ownership. Null when creation was refused before the buttons were built.
GameCommonBtn* poker_view::GetCommonBtn() const {
    ENGINE_SLOT(poker_view, GetCommonBtn);
    return mCommonBtn.get();
}

bool poker_view::CreateHead(const HeadFactory& factory) {
    ENGINE_SLOT(poker_view, CreateHead, factory);
    // A repeated call starts over, so pointers obtained earlier from GetHeadUi must not be used
    // after this.
    mHeadUIs.clear();
    bool whole = true;
    for (int32_t s = 0; s < kSeats; ++s) {
        engine::GameObject* anchor = Ob(mHeadPoses[static_cast<size_t>(s)]);
        // An empty factory or a null anchor counts as a failed head. Calling an empty
        // std::function would throw.
        engine::GameObject* head = factory && anchor ? factory(s, anchor) : nullptr;
        if (!head) {
            CustomDebug::LogError("failed to make the head of seat " + std::to_string(s) + ": no head object");
            whole = false;
            // The null keeps index equal to seat: if seat 1 fails, seat 2 still lands at index 2.
            // The loop carries on, so one failure does not cost the other seats their heads.
            mHeadUIs.push_back(nullptr);
            continue;
        }
        // Clears any offset or scale the head came with, so that it sits right on its anchor. A
        // head without a RectTransform is accepted as it is.
        if (auto* rt = engine::RectTransform::Of(head)) {
            rt->SetLocalPosition(glm::vec3(0.f));
            rt->localScale = glm::vec3(1.f);
        }
        mHeadUIs.push_back(std::make_unique<HeadUIData>(head));
    }
    return whole;
}

// Popping takes the label out of the cache, so it belongs to the caller until CacheTurnState gives
// it back. A cached label is returned still inactive, and showing it is the caller's step.
engine::GameObject* poker_view::GetTurnState(int32_t s) {
    ENGINE_SLOT(poker_view, GetTurnState, s);
    if (s < 0 || s >= kSeats) return nullptr;
    auto& cache = mTurnState[static_cast<size_t>(s)];
    while (!cache.empty()) {
        engine::GameObject* label = cache.back().Get();
        cache.pop_back();
        // Labels destroyed while cached are dropped here and the search goes on. With a live label
        // A under a dead B, B is popped and discarded, then A is returned. If none is left, a new
        // copy is made.
        if (!label || label->IsDestroying()) continue;
        auto* rt = engine::RectTransform::Of(label);
        auto* home = mTurnNumbers[static_cast<size_t>(s)];
        // The label may have been moved while in use, so it goes back to where the seat's template
        // label stands.
        if (rt && home) rt->SetLocalPosition(home->localPosition());
        return label;
    }
    return CreateTurnState(s);
}

// Copies under the template's own parent, so the template's local position is valid for the copy
// as well. The copy is not entered in the cache; it gets there only through CacheTurnState.
engine::GameObject* poker_view::CreateTurnState(int32_t s) {
    ENGINE_SLOT(poker_view, CreateTurnState, s);
    engine::GameObject* tmpl = Ob(At(mTurnNumbers, s));
    if (!tmpl) return nullptr;
    return engine::ObjectCopy::Copy(*tmpl, tmpl->parent());
}

// The seat must be the one the label was taken for. Only that seat's cache is searched for
// duplicates, and on reuse the label is placed at that seat's template.
void poker_view::CacheTurnState(int32_t s, engine::GameObject* label) {
    ENGINE_SLOT(poker_view, CacheTurnState, s, label);
    if (s < 0 || s >= kSeats || !label || !label->GetComponent<engine::Text>()) return;
    label->SetActive(false);
    // A fade may have left the label transparent, and GetTurnState does not restore opacity, so it
    // is done on the way in.
    if (auto* group = label->GetComponent<engine::CanvasGroup>()) group->alpha = 1.f;
    auto& cache = mTurnState[static_cast<size_t>(s)];
    // A label given back twice is kept once. Otherwise two later GetTurnState calls would hand the
    // same object to two users.
    for (const auto& kept : cache)
        if (kept.Get() == label) return;
    cache.emplace_back(label);
}

// Null when the seat's head was not made, and also when the head has no "bar" node.
engine::GameObject* poker_view::GetHeadBar(int32_t uiPos) {
    ENGINE_SLOT(poker_view, GetHeadBar, uiPos);
    const HeadUIData* head = GetHeadUi(uiPos);
    return head && head->mBar ? head->mBar->gameObject() : nullptr;
}

// Same index as GetDealCardTr, but returns the node's object: index 9 is the last card and 10
// gives null.
engine::GameObject* poker_view::GetDealCard(int32_t index) {
    ENGINE_SLOT(poker_view, GetDealCard, index);
    return Ob(At(mDealCards, index));
}

engine::GameObject* poker_view::GetPotNode() {
    ENGINE_SLOT(poker_view, GetPotNode);
    return Ob(betTotal1_tr);
}

}  // namespace poke
