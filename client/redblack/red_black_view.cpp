/*
 * Binds the red/black table's screen to its template and translates between nodes and indices for
 * areas, chips, heads, star points, cards and curves. Init checks the listed nodes; if one is
 * missing, Refuse hides the view and schedules its destruction and the quit. Otherwise
 * InitOtherInfo fills the index tables, mMade is set, the table's mView points here and
 * eGameViewCreate is sent, in that order. From then on Current can return the view.
 * TransitAniBegin and TransitAniEnd run the two overlays under willBegin_tr and hold their
 * sequences in mBeginTween and mBetStarTween_, so that a new phase can cut off the old one.
 */
#include "client/redblack/red_black_view.h"

#include <memory>
#include <string>
#include <vector>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/SingleActionCallUtil.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/ui/NumberShow.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/effects/goldFlyEffect.h"
#include "engine/patch/PatchSlot.h"
#include "engine/render/StillLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

using V = red_black_view;
using WidgetPath = ViewParts::Widget<red_black_view>;

// Opaque red, which SetChipTextValid puts on the label of a chip that costs more than the player's
// gold.
constexpr engine::Color kUnaffordable{1.f, 0.f, 0.f, 1.f};

// Every node the view needs, by its path below the view's root.
const std::vector<WidgetPath>& WidgetPaths() {
    // Init requires each entry listed here: a path that the template does not have gets the whole
    // view refused, so the list and the template have to change together.
    static const std::vector<WidgetPath> paths = {
        {"Top/redPro_img", &V::redPro_img},
        {"Top/redPro_img/redRate_txt", &V::redRate_txt},
        {"Top/bluePro_img", &V::bluePro_img},
        {"Top/bluePro_img/blueRate_txt", &V::blueRate_txt},
        {"Top/JokerBlue_img", &V::JokerBlue_img},
        {"Top/JokerRed_img", &V::JokerRed_img},
        {"Top/cards/CardPos0_tr", &V::CardPos0_tr},
        {"Top/cards/CardPos1_tr", &V::CardPos1_tr},
        {"Top/cards/CardPos2_tr", &V::CardPos2_tr},
        {"Top/cards/CardPos3_tr", &V::CardPos3_tr},
        {"Top/cards/CardPos4_tr", &V::CardPos4_tr},
        {"Top/cards/CardPos5_tr", &V::CardPos5_tr},
        {"Top/cards/Card0_tr", &V::Card0_tr},
        {"Top/cards/Card1_tr", &V::Card1_tr},
        {"Top/cards/Card2_tr", &V::Card2_tr},
        {"Top/cards/Card3_tr", &V::Card3_tr},
        {"Top/cards/Card4_tr", &V::Card4_tr},
        {"Top/cards/Card5_tr", &V::Card5_tr},
        {"Top/blueResult_tr", &V::blueResult_tr},
        {"Top/redResult_tr", &V::redResult_tr},
        {"desktop/blueArea_tr", &V::blueArea_tr},
        {"desktop/blueArea_tr/blackHighTip_tr", &V::blackHighTip_tr},
        {"desktop/redArea_tr", &V::redArea_tr},
        {"desktop/redArea_tr/redHighTip_tr", &V::redHighTip_tr},
        {"desktop/specalArea_tr", &V::specalArea_tr},
        {"desktop/specalArea_tr/resultHighTip_tr", &V::resultHighTip_tr},
        {"heads/head1_tr", &V::head1_tr},
        {"heads/head2_tr", &V::head2_tr},
        {"heads/head3_tr", &V::head3_tr},
        {"heads/head4_tr", &V::head4_tr},
        {"heads/head5_tr", &V::head5_tr},
        {"heads/head6_tr", &V::head6_tr},
        {"head0_tr", &V::head0_tr},
        {"head7_tr", &V::head7_tr},
        {"chips_tr", &V::chips_tr},
        {"chips_tr/choose_tr", &V::choose_tr},
        {"chips_tr/goldLevelSel0_tr", &V::goldLevelSel0_tr},
        {"chips_tr/goldLevelSel1_tr", &V::goldLevelSel1_tr},
        {"chips_tr/goldLevelSel2_tr", &V::goldLevelSel2_tr},
        {"chips_tr/goldLevelSel3_tr", &V::goldLevelSel3_tr},
        {"chips_tr/goldLevelSel4_tr", &V::goldLevelSel4_tr},
        {"chips_tr/goldLevel0_tr", &V::goldLevel0_tr},
        {"chips_tr/goldLevel1_tr", &V::goldLevel1_tr},
        {"chips_tr/goldLevel2_tr", &V::goldLevel2_tr},
        {"chips_tr/goldLevel3_tr", &V::goldLevel3_tr},
        {"chips_tr/goldLevel4_tr", &V::goldLevel4_tr},
        {"chips_tr/chip0_txt", &V::chip0_txt},
        {"chips_tr/chip1_txt", &V::chip1_txt},
        {"chips_tr/chip2_txt", &V::chip2_txt},
        {"chips_tr/chip3_txt", &V::chip3_txt},
        {"chips_tr/chip4_txt", &V::chip4_txt},
        {"waitNextTip_tr", &V::waitNextTip_tr},
        {"Coins_tr", &V::Coins_tr},
        {"Coins_tr/Blue_tr", &V::Blue_tr},
        {"Coins_tr/Red_tr", &V::Red_tr},
        {"Coins_tr/Specal_tr", &V::Specal_tr},
        {"Number_tr", &V::Number_tr},
        {"Number_tr/SelfBlue_tr", &V::SelfBlue_tr},
        {"Number_tr/SelfBlue_tr/selfBlueCoin_txt", &V::selfBlueCoin_txt},
        {"Number_tr/SelfSpecal_tr", &V::SelfSpecal_tr},
        {"Number_tr/SelfSpecal_tr/selfSpecalCoin_txt", &V::selfSpecalCoin_txt},
        {"Number_tr/SelfRed_tr", &V::SelfRed_tr},
        {"Number_tr/SelfRed_tr/selfRedCoin_txt", &V::selfRedCoin_txt},
        {"Number_tr/totalBlue/totalBlueCoin_txt", &V::totalBlueCoin_txt},
        {"Number_tr/totalRed/totalRedCoin_txt", &V::totalRedCoin_txt},
        {"Number_tr/totalSpecal/totalSpecalCoin_txt", &V::totalSpecalCoin_txt},
        {"Number_tr/Time_tr", &V::Time_tr},
        {"Number_tr/Time_tr/Time_img", &V::Time_img},
        {"Number_tr/Time_tr/Time_txt", &V::Time_txt},
        {"Number_tr/star_img", &V::star_img},
        {"Number_tr/starpos0_tr", &V::starpos0_tr},
        {"Number_tr/starpos1_tr", &V::starpos1_tr},
        {"Number_tr/starpos2_tr", &V::starpos2_tr},
        {"Number_tr/emojiChat_tr", &V::emojiChat_tr},
        {"gameBeginAniNode_tr", &V::gameBeginAniNode_tr},
        {"willBegin_tr", &V::willBegin_tr},
        {"willBegin_tr/willBeginTop_img", &V::willBeginTop_img},
        {"willBegin_tr/willBeginDown_img", &V::willBeginDown_img},
        {"willBegin_tr/willBeginLabel_txt", &V::willBeginLabel_txt},
        {"willBegin_tr/BetStart_tr", &V::BetStart_tr},
        {"commonBtn_tr", &V::commonBtn_tr},
        {"commonBtn_tr/btnsParent/TopEv_tr", &V::TopEv_tr},
        {"commonBtn_tr/btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr", &V::btnOnlineReward_tr},
        {"commonBtn_tr/btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr/btn_inBox_tr", &V::btn_inBox_tr},
        {"commonBtn_tr/btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr/Ol_rewards_schedule_txt",
         &V::Ol_rewards_schedule_txt},
        {"commonBtn_tr/btnsParent/rightTopNode/btnMenu_tr", &V::btnMenu_tr},
        {"commonBtn_tr/btnsParent/btnEmoji_tr", &V::btnEmoji_tr},
        {"commonBtn_tr/btnsParent/btnChat_tr", &V::btnChat_tr},
        {"commonBtn_tr/btnsParent/btnChat_tr/chatRedPoint_tr", &V::chatRedPoint_tr},
        {"commonBtn_tr/btnsParent/btnChat_tr/chatRedPoint_tr/chatRedPointTips_txt", &V::chatRedPointTips_txt},
        {"commonBtn_tr/btnsParent/btnBack_tr", &V::btnBack_tr},
        {"commonBtn_tr/btnsParent/btnHelp_tr", &V::btnHelp_tr},
        {"commonBtn_tr/Ol_rewards_win_tr", &V::Ol_rewards_win_tr},
        {"commonBtn_tr/Ol_rewards_win_tr/rewards_schedule1_tr", &V::rewards_schedule1_tr},
        {"commonBtn_tr/Ol_rewards_win_tr/rewards_schedule2_tr", &V::rewards_schedule2_tr},
        {"commonBtn_tr/Ol_rewards_win_tr/rewards_schedule3_tr", &V::rewards_schedule3_tr},
        {"commonBtn_tr/Ol_rewards_win_tr/rewards_schedule4_tr", &V::rewards_schedule4_tr},
        {"commonBtn_tr/Ol_rewards_win_tr/rewards_schedule5_tr", &V::rewards_schedule5_tr},
        {"commonBtn_tr/Down_tr", &V::Down_tr},
        {"commonBtn_tr/Down_tr/switch/switchSound_tr", &V::switchSound_tr},
        {"commonBtn_tr/Down_tr/switch/switchVib_tr", &V::switchVib_tr},
        {"commonBtn_tr/Down_tr/switch/switchAssist_tr", &V::switchAssist_tr},
        {"commonBtn_tr/Down_tr/BtnFeedBack_tr", &V::BtnFeedBack_tr},
        {"commonBtn_tr/Down_tr/BtnStore_tr", &V::BtnStore_tr},
        {"commonBtn_tr/Down_tr/BtnSwitchTable_tr", &V::BtnSwitchTable_tr},
        {"commonBtn_tr/Down_tr/BtnClose_tr", &V::BtnClose_tr},
    };
    return paths;
}

// Passes null through, so the helpers below accept a field that was not bound.
engine::GameObject* Ob(engine::RectTransform* rt) { return rt ? rt->gameObject() : nullptr; }

// Entry i of a table; none (logged) for an index outside it.
template <class T, size_t N>
T At(const std::array<T, N>& table, int32_t i, const char* what) {
    // For the five chips, index 4 gives the last entry, while 5 and -1 both log "outside 0..4" and
    // give null. The null return means that T has to be a pointer type.
    if (i >= 0 && static_cast<size_t>(i) < N) return table[static_cast<size_t>(i)];
    CustomDebug::LogError(std::string("failed to read the red/black view's ") + what + ": " + std::to_string(i) +
                          " is outside 0.." + std::to_string(N - 1));
    return nullptr;
}

int32_t IdOf(const std::map<const engine::GameObject*, int32_t>& table, const engine::GameObject* node,
             const char* what) {
    // The node is tested along with the search result, so a null node gives -1 even if a null key
    // is in the table. Callers have to expect -1 before they use the result as an index.
    if (auto it = table.find(node); node && it != table.end()) return it->second;
    CustomDebug::LogError(std::string("failed to read the red/black view's ") + what + ": " +
                          (node ? node->name() : std::string("no node")) + " is none of them");
    return -1;
}

void SetShown(engine::Component* part, bool shown) {
    // The whole object is switched, not just the component passed in. A null part is ignored.
    if (engine::GameObject* ob = part ? part->gameObject() : nullptr) ob->SetActive(shown);
}

// Taken out first: a kill may run callbacks that come back here.
void KillTween(std::optional<engine::Sequence>& held) {
    if (!held) return;
    engine::Sequence running = *held;
    held.reset();
    running.Kill(false);
}

// Gives null for a missing node and also for a node without the animation. Init checks that
// BetStart_tr exists but not that it carries a skeleton, so the callers test the result each time.
engine::SkeletonAnimation* SkeletonOf(engine::RectTransform* node) {
    engine::GameObject* ob = Ob(node);
    return ob ? ob->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

// A node without its own Canvas keeps its order, and nothing is logged.
void SetCanvasOrder(engine::RectTransform* node, int order) {
    engine::GameObject* ob = Ob(node);
    if (auto* canvas = ob ? ob->GetComponent<engine::Canvas>() : nullptr) canvas->sortingOrder = order;
}

}  // namespace

void red_black_view::Register() {
    ENGINE_SLOT_STATIC(red_black_view, Register);
    UIManager::RegisterView<red_black_view>(kViewName);
}

red_black_view* red_black_view::Current() {
    ENGINE_SLOT_STATIC(red_black_view, Current);
    RedBlackFightData* table = RedBlackFightDataUtil::mData();
    // A view of another type in mView gives null here. The tests below also turn away a view that
    // was refused or is still being set up, because mMade is not true for it, and one that UIBase
    // no longer counts as present.
    auto* view = table ? dynamic_cast<red_black_view*>(table->mView.Get()) : nullptr;
    return view && view->mMade && UIBase::IsPresent(view) ? view : nullptr;
}

// The transitions are linked to the view's object and hold none of it: they go with it.
red_black_view::~red_black_view() = default;

void red_black_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(red_black_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    // InitOtherInfo and InitGoldInfo use the bound nodes without testing them, so they may run
    // only after Init has returned true.
    if (!Init()) {
        Refuse();
        // Leaving here means that the table's mView is not pointed at the refused view and
        // eGameViewCreate is not sent for it.
        return;
    }
    InitOtherInfo();
    // Set before the message goes out: a receiver that asks Current while handling eGameViewCreate
    // needs both mMade and mView in place, or it gets null.
    mMade = true;
    if (RedBlackFightData* table = RedBlackFightDataUtil::mData()) table->mView = this;
    MsgMgr::Instance().SendMsg(0, eMsg::eGameViewCreate);
}

bool red_black_view::Init() {
    ENGINE_SLOT(red_black_view, Init);
    ViewParts::Bind(*this, gameObject(), WidgetPaths());
    bool whole = true;
    for (const WidgetPath& w : WidgetPaths()) {
        // An entry's field is one of several member pointer types, so visit compares whichever one
        // it holds. Once whole is false it stays false.
        std::visit([&](auto field) { whole = whole && (this->*field) != nullptr; }, w.field);
    }
    // Each card node carries the image the faces go on.
    for (engine::RectTransform* card : {Card0_tr, Card1_tr, Card2_tr, Card3_tr, Card4_tr, Card5_tr}) {
        engine::GameObject* ob = Ob(card);
        // A null card has already made whole false in the loop above. What is left to report here
        // is a card node that exists but has no Image.
        if (!ob || ob->GetComponent<engine::Image>()) continue;
        CustomDebug::LogError("failed to find the image of Top/cards/" + ob->name() + ": missing in " +
                              (gameObject() ? gameObject()->name() : std::string("none")));
        // The loop goes on after a failure, so one run logs each card that lacks its image.
        whole = false;
    }
    return whole;
}

void red_black_view::InitOtherInfo() {
    ENGINE_SLOT(red_black_view, InitOtherInfo);
    // The position in these arrays is the chip's id. Entry i of mChips, mChipSels and mChipText
    // must describe the same chip, because callers use one id for all three.
    mChips = {goldLevel0_tr, goldLevel1_tr, goldLevel2_tr, goldLevel3_tr, goldLevel4_tr};
    mChipSels = {goldLevelSel0_tr, goldLevelSel1_tr, goldLevelSel2_tr, goldLevelSel3_tr, goldLevelSel4_tr};
    mChipText = {chip0_txt, chip1_txt, chip2_txt, chip3_txt, chip4_txt};
    // Id 0 is blue, 1 is red and 2 is specal, in mAreas and in mAreaRects alike. An id that
    // GetAreaId finds for a bet area therefore also picks the matching coin area; reordering one
    // array alone would send chips to the wrong place.
    mAreas = {blueArea_tr, redArea_tr, specalArea_tr};
    mAreaRects = {Blue_tr, Red_tr, Specal_tr};
    // Chips land in the order they were thrown, so those lying on an area come
    // before those still flying there: the renderer keeps them in one picture.
    for (engine::RectTransform* area : mAreaRects)
        if (engine::GameObject* o = Ob(area)) o->AddComponent<engine::StillLayer>();
    // The slot is not the number in the node's name: slots 0 to 5 are head1_tr to head6_tr, slot 6
    // is head0_tr and slot 7 is head7_tr.
    mHeades = {head1_tr, head2_tr, head3_tr, head4_tr, head5_tr, head6_tr, head0_tr, head7_tr};
    mStarPoses = {starpos0_tr, starpos1_tr, starpos2_tr};
    const std::array<engine::RectTransform*, kCardCount> cards = {Card0_tr, Card1_tr, Card2_tr,
                                                                 Card3_tr, Card4_tr, Card5_tr};
    // Needs no test, because Init has refused the view unless each card node is there with its
    // Image.
    for (size_t i = 0; i < cards.size(); ++i) mCards[i] = Ob(cards[i])->GetComponent<engine::Image>();
    // Both id maps are emptied before they are filled, so a repeated run keeps no ids of earlier
    // nodes.
    mChip2Id.clear();
    for (size_t i = 0; i < mChips.size(); ++i) mChip2Id[Ob(mChips[i])] = static_cast<int32_t>(i);
    mArea2Id.clear();
    for (size_t i = 0; i < mAreas.size(); ++i) mArea2Id[Ob(mAreas[i])] = static_cast<int32_t>(i);
    _mCurves = gameObject()->GetComponent<AnimationCurveRepositor>();
    // Without curves the heads keep still and the star flies straight; the table still plays.
    if (!_mCurves) CustomDebug::LogError("failed to find the red/black view's curves: its root has no curve holder");
    InitGoldInfo();
}

void red_black_view::InitGoldInfo() {
    ENGINE_SLOT(red_black_view, InitGoldInfo);
    // The six labels are written untested, since InitOtherInfo calls this once Init has found them
    // all.
    for (engine::Text* desk : {selfBlueCoin_txt, selfRedCoin_txt, selfSpecalCoin_txt, totalBlueCoin_txt,
                               totalRedCoin_txt, totalSpecalCoin_txt})
        desk->SetText("0");
}

void red_black_view::Refuse() {
    ENGINE_SLOT(red_black_view, Refuse);
    CustomDebug::LogError("failed to make red_black_view: its template lacks the nodes logged above");
    mMade = false;
    // The call below runs later, when the table may have been released or the root destroyed. It
    // therefore holds a weak pointer and a handle and tests each on its own, so that losing one
    // does not hold up the other's part.
    std::weak_ptr<RedBlackFightData> table = RedBlackFightDataUtil::Shared();
    // The view is inside its own creation here, so it goes with the quit.
    engine::Handle<engine::GameObject> root(gameObject());
    // Unlike the overlay sequences, this call is not linked to the view's object, so the quit does
    // not depend on that object still existing.
    engine::Tweens::DelayedCall(0.0, [table, root] {
        if (root) root->Destroy();
        if (auto t = table.lock())
            SingleActionCallUtil::DoAction(t->mSingleAction, static_cast<int32_t>(RedFightActionName::eOther),
                                           static_cast<int32_t>(RedFightActionPos::eQuitFunc));
    });
    // Hides the view for the time until the delayed call destroys it.
    if (auto* go = gameObject()) go->SetActive(false);
}

void red_black_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(red_black_view, poke::UIBase, OnShow, objs);
    // The base goes first so that the hiding below has the last word, even if the base switches
    // the object on.
    UIBase::OnShow(objs);
    // A refused view is never seen.
    if (!mMade && gameObject()) gameObject()->SetActive(false);
}

void red_black_view::SetChildSortingOrder(int rootOrder) {
    ENGINE_SLOT_OVERRIDE(red_black_view, poke::UIBase, SetChildSortingOrder, rootOrder);
    UIBase::SetChildSortingOrder(rootOrder);
    // Layers the parts above the root: with rootOrder 10 the coins get 11, the numbers 12, the
    // game-begin node 13 and the willBegin overlay 14. Flying coins thus pass under the bet
    // totals, and the overlay covers both.
    SetCanvasOrder(Coins_tr, rootOrder + 1);
    SetCanvasOrder(Number_tr, rootOrder + 2);
    SetCanvasOrder(gameBeginAniNode_tr, rootOrder + 3);
    SetCanvasOrder(willBegin_tr, rootOrder + 4);
}

bool red_black_view::IsAutoDisable() {
    ENGINE_SLOT_OVERRIDE(red_black_view, poke::UIBase, IsAutoDisable);
    return false;
}

void red_black_view::BackBefore() {
    ENGINE_SLOT_OVERRIDE(red_black_view, poke::UIBase, BackBefore);
    // Held as a shared pointer so that the table, and the mSingleAction inside it, lasts through
    // DoAction even if the quit drops the table's other owners.
    std::shared_ptr<RedBlackFightData> table = RedBlackFightDataUtil::Shared();
    if (!table || table->mView.Get() != this) {
        // Not the running table's screen: it only closes.
        UIBase::BackBefore();
        return;
    }
    // The quit closes this view: nothing of it is read after this call.
    SingleActionCallUtil::DoAction(table->mSingleAction, static_cast<int32_t>(RedFightActionName::eOther),
                                   static_cast<int32_t>(RedFightActionPos::eQuitFunc));
}

// Knows the three bet areas themselves. Another node, even a child such as redHighTip_tr, is
// logged and gives -1.
int32_t red_black_view::GetAreaId(const engine::GameObject* node) const {
    ENGINE_SLOT(red_black_view, GetAreaId, node);
    return IdOf(mArea2Id, node, "bet areas");
}

// Knows the goldLevel nodes. A chip's goldLevelSel node or its label is not in the map, so it is
// logged and gives -1.
int32_t red_black_view::GetChipId(const engine::GameObject* node) const {
    ENGINE_SLOT(red_black_view, GetChipId, node);
    return IdOf(mChip2Id, node, "chips");
}

int32_t red_black_view::GetHead(const engine::GameObject* node) const {
    ENGINE_SLOT(red_black_view, GetHead, node);
    // Without this test a null node would match an entry of mHeades that is null, and would come
    // back as a real slot.
    if (!node) return -1;
    for (size_t i = 0; i < mHeades.size(); ++i)
        if (Ob(mHeades[i]) == node) return static_cast<int32_t>(i);
    // A node that is no head gives -1 without a log line, unlike GetAreaId and GetChipId, so this
    // can be used simply to ask whether a node is a head.
    return -1;
}

engine::RectTransform* red_black_view::GetChipById(int32_t i) const {
    ENGINE_SLOT(red_black_view, GetChipById, i);
    return At(mChips, i, "chips");
}

engine::RectTransform* red_black_view::GetChipSel(int32_t i) const {
    ENGINE_SLOT(red_black_view, GetChipSel, i);
    return At(mChipSels, i, "chip selections");
}

engine::Text* red_black_view::GetChipText(int32_t i) const {
    ENGINE_SLOT(red_black_view, GetChipText, i);
    return At(mChipText, i, "chip labels");
}

// The reverse of GetHead, with the same slot numbers: 0 gives head1_tr and 6 gives head0_tr. A
// slot outside 0..7 is logged and gives null.
engine::RectTransform* red_black_view::GetHeadPos(int32_t slot) const {
    ENGINE_SLOT(red_black_view, GetHeadPos, slot);
    return At(mHeades, slot, "heads");
}

// Gives the node under Coins_tr, where chips land, and not the bet area under desktop that
// GetAreaId recognises. The two share their numbering.
engine::RectTransform* red_black_view::GetAreaRectById(int32_t i) const {
    ENGINE_SLOT(red_black_view, GetAreaRectById, i);
    return At(mAreaRects, i, "coin areas");
}

engine::RectTransform* red_black_view::GetStarPos(int32_t i) const {
    ENGINE_SLOT(red_black_view, GetStarPos, i);
    return At(mStarPoses, i, "star points");
}

// Entry i is the image of the node named Card i, so 0 belongs to Card0_tr. The result refers to
// the view's own array and must not be kept beyond the view.
const std::array<engine::Image*, red_black_view::kCardCount>& red_black_view::GetCards() const {
    ENGINE_SLOT(red_black_view, GetCards);
    return mCards;
}

const AnimationCurve* red_black_view::GetCurve(int32_t i) const {
    ENGINE_SLOT(red_black_view, GetCurve, i);
    // A missing curve holder counts as zero curves, so any index is then logged and gives null.
    // Callers need to handle that, because a view without curves is still accepted.
    const int32_t count = _mCurves ? static_cast<int32_t>(_mCurves->mCurves.size()) : 0;
    // The pointer leads into the holder's own container, so it is good only while the holder lives
    // and its curves stay unchanged.
    if (i >= 0 && i < count) return &_mCurves->mCurves[static_cast<size_t>(i)];
    CustomDebug::LogError("failed to read the red/black view's curve " + std::to_string(i) + ": it holds " +
                          std::to_string(count));
    return nullptr;
}

void red_black_view::SetChipText(const RBChipValues& values) {
    ENGINE_SLOT(red_black_view, SetChipText, values);
    // The count comes from values and the same index goes into mChipText, so RBChipValues must not
    // be longer than the five labels.
    for (size_t i = 0; i < values.size(); ++i)
        if (engine::Text* label = mChipText[i]) label->SetText(NumberShow::GetShowNumber(values[i], true, false));
}

void red_black_view::SetChipTextValid(int64_t gold, const RBChipValues& values) {
    ENGINE_SLOT(red_black_view, SetChipTextValid, gold, values);
    // The comparison is strict, so gold equal to a chip's value still pays for it. With 500 gold
    // and chips of 100, 500 and 1000, the label for 1000 turns red and the other two keep the
    // colour they have.
    for (size_t i = 0; i < values.size(); ++i)
        if (engine::Text* label = mChipText[i]; label && gold < values[i]) label->SetColor(kUnaffordable);
}

float red_black_view::TransitAniBegin(bool chipBegin) {
    ENGINE_SLOT(red_black_view, TransitAniBegin, chipBegin);
    // A wipe still under way ends with a callback that hides willBegin_tr. Left running, it would
    // take down the overlay that is about to be shown.
    KillTween(mBeginTween);
    // The same time is returned on each path, even when there is no usable screen, so a caller
    // that waits for it keeps its pace.
    if (!mMade) return kTransitTime;
    if (chipBegin) {
        // The previous flash may still have its 1.5 s callback ahead, which would stop and hide
        // the flash started below.
        KillTween(mBetStarTween_);
        RedFightHelper::PlayOneShotAudio(kBetStartSound);
        // BetStart_tr lies under willBegin_tr, and the wipe ends by hiding that parent, so both
        // have to be switched on.
        SetShown(willBegin_tr, true);
        SetShown(BetStart_tr, true);
        if (engine::SkeletonAnimation* flash = SkeletonOf(BetStart_tr)) {
            // The player has no default clip of its own: the flash names it.
            flash->SetAnimation(kBetStartClip);
            flash->Play(true);
        }
        engine::Handle<engine::RectTransform> node(BetStart_tr);
        engine::Sequence seq = engine::Tweens::NewSequence();
        // Half a second and one more after the start the flash stops and its node is hidden. The
        // node comes through a handle because the callback runs long after this method has
        // returned.
        seq.InsertCallback(1.5, [node] {
            if (engine::SkeletonAnimation* flash = SkeletonOf(node.Get())) flash->Stop();
            SetShown(node.Get(), false);
        });
        seq.SetLink(gameObject());
        mBetStarTween_ = seq;
        // willBegin_tr stays up for the whole betting time, until TransitAniEnd.
        return kTransitTime;
    }
    RedFightHelper::PlayOneShotAudio(kWipeSound);
    SetShown(willBegin_tr, true);
    SetShown(willBeginTop_img, true);
    SetShown(willBeginDown_img, true);
    // The label stays hidden until the bars have filled; the sequence below shows it at that
    // point.
    SetShown(willBeginLabel_txt, false);
    // The bars may still be full from the last wipe. They are emptied now because the sequence
    // waits before it fills them, and they would otherwise show full during that wait.
    willBeginTop_img->SetFillAmount(0.f);
    willBeginDown_img->SetFillAmount(0.f);
    willBeginLabel_txt->SetText(Localization::GetStr(kWipeText));
    engine::Handle<engine::Image> top(willBeginTop_img), down(willBeginDown_img);
    engine::Handle<engine::Text> label(willBeginLabel_txt);
    engine::Handle<engine::RectTransform> wipe(willBegin_tr);
    engine::Sequence seq = engine::Tweens::NewSequence();
    // The sequence waits 0.5 s, fills both bars from 0.5 to 0.8 s, shows the label at 0.8 s, holds
    // it for 1 s and hides the whole overlay at 1.8 s.
    seq.AppendInterval(0.5);
    seq.Append(engine::Tweens::Value(0.f, 1.f, 0.3, [top, down](float v) {
        if (top) top->SetFillAmount(v);
        if (down) down->SetFillAmount(v);
    }));
    seq.AppendCallback([label] { SetShown(label.Get(), true); });
    seq.AppendInterval(1.0);
    seq.AppendCallback([wipe] { SetShown(wipe.Get(), false); });
    seq.SetLink(gameObject());
    // Kept so that the next TransitAniBegin or TransitAniEnd can kill a wipe that has not
    // finished.
    mBeginTween = seq;
    return kTransitTime;
}

void red_black_view::TransitAniEnd() {
    ENGINE_SLOT(red_black_view, TransitAniEnd);
    // Both sequences are killed before anything is hidden, so that no callback still due changes
    // these nodes afterwards. With nothing running the kills do nothing, so the method can be
    // called at any time.
    KillTween(mBeginTween);
    KillTween(mBetStarTween_);
    if (!mMade) return;
    SetShown(willBegin_tr, false);
    // The flash is stopped here as well, because the killed sequence can no longer do it when
    // betting ends within its first 1.5 s.
    if (engine::SkeletonAnimation* flash = SkeletonOf(BetStart_tr)) flash->Stop();
    SetShown(BetStart_tr, false);
}

}  // namespace poke
