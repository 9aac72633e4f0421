/*
 * Turns a seat's two hole cards up beside its head and switches the automatic-play marks. Both
 * card classes follow the same path in Fresh: DueCards finds a record whose cards are known and
 * not yet shown, the record is marked, TakeCards fetches two card objects and makes them siblings
 * of the head container, and InitCards lays them face down for DoubleCardsFlipAni to turn. The own
 * head adds a rise and a sound, while another head first hides its dealt cards. The record's
 * mIsShowCards flag makes repeated Fresh calls harmless.
 */
#include "client/texas/TexasHeadCardShow.h"

#include <string>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/table/TexasCardSingleGet.h"
#include "client/texas/DealOtherCards.h"
#include "client/texas/NewTexasStageSystem.h"
#include "client/texas/TexasConstData.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasHelper.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

using NodeRef = engine::Handle<engine::GameObject>;

TexasHeadNodes::HeadImage& ImageSource() {
    static TexasHeadNodes::HeadImage get;
    return get;
}

// Depth-first search: a child's whole subtree is searched before its next sibling, and the first
// match wins. The starting node itself is not tested.
engine::GameObject* FindNamed(engine::GameObject* under, const std::string& name) {
    if (!under) return nullptr;
    for (size_t i = 0; i < under->childCount(); ++i) {
        engine::GameObject* child = under->GetChild(i);
        if (child->name() == name) return child;
        if (engine::GameObject* found = FindNamed(child, name)) return found;
    }
    return nullptr;
}

void Place(engine::GameObject* card, glm::vec3 pos, glm::vec3 euler, float scale) {
    auto* rt = card ? engine::RectTransform::Of(card) : nullptr;
    if (!rt) return;
    rt->SetLocalPosition(pos);
    rt->localRotation = engine::QuatFromEuler(euler);
    rt->localScale = glm::vec3(scale);
}

// Position among the parent's children; 0 also stands for a null object or one without a parent.
int32_t SiblingIndex(engine::GameObject* ob) {
    engine::GameObject* parent = ob ? ob->parent() : nullptr;
    if (!parent) return 0;
    for (size_t i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i) == ob) return static_cast<int32_t>(i);
    return 0;
}

// The seat's record when its cards are due: known and not shown yet. Marks them shown.
TexasPlayerRecord DueCards(const std::function<int32_t()>& headPos, int32_t& seat) {
    TexasData* data = TexasDataUtil::mData();
    if (!data || !headPos) return nullptr;
    // seat is written even when null is returned later, so callers may rely on it only together
    // with a record.
    seat = headPos();
    const std::string id = data->mPlayer.GetIdByPos(seat);
    if (id.empty()) return nullptr;
    TexasPlayerRecord record = data->mPlayer.GetPlayerDataById(id);
    if (!record || !record->mTurnCards || record->mIsShowCards) return nullptr;
    return record;
}

// The two card objects beside the head container; none when a card or the head is missing.
bool TakeCards(const std::array<int32_t, 2>& values, int32_t seat, engine::GameObject*& card0,
               engine::GameObject*& card1, engine::GameObject*& container) {
    // Both values are checked before a card is fetched, so a bad second value does not leave the
    // first card taken from the pool.
    for (int32_t v : values) {
        if (!TexasConstData::IsValidCard(v)) {
            CustomDebug::LogError("failed to show a head's cards: " + std::to_string(v) + " is not a card");
            return false;
        }
    }
    engine::GameObject* img = TexasHeadNodes::HeadImageOf(seat);
    container = img ? img->parent() : nullptr;
    // The cards become siblings of the container, not its children, so the container needs a
    // parent of its own.
    if (!container || !container->parent()) {
        CustomDebug::LogError("failed to show a head's cards: screen seat " + std::to_string(seat) + " has no head");
        return false;
    }
    card0 = TexasCardSingleGet::Instance().GetSingleCard(values[0], nullptr);
    card1 = TexasCardSingleGet::Instance().GetSingleCard(values[1], nullptr);
    if (!card0 || !card1) return false;
    card0->SetParent(container->parent());
    card1->SetParent(container->parent());
    card0->SetActive(true);
    card1->SetActive(true);
    return true;
}

}  // namespace

void TexasHeadNodes::SetHeadImage(HeadImage get) {
    ENGINE_SLOT_STATIC(TexasHeadNodes, SetHeadImage, get);
    ImageSource() = std::move(get);
}

engine::GameObject* TexasHeadNodes::HeadImageOf(int32_t uiPos) {
    ENGINE_SLOT_STATIC(TexasHeadNodes, HeadImageOf, uiPos);
    // An installed source has the last word: if it returns null, the view is not searched.
    if (ImageSource()) return ImageSource()(uiPos);
    // Screen seat 3 is looked up as "head3_tr", and "headImg" may lie at any depth below it.
    return FindNamed(NewTexasStageSystem::ViewNode("head" + std::to_string(uiPos) + "_tr"), "headImg");
}

// ---- SelfHeadTexasCardShow

SelfHeadTexasCardShow::SelfHeadTexasCardShow(std::function<int32_t()> posGet) : mHeadPos(std::move(posGet)) {
    ENGINE_SLOT_CTOR_AFTER(SelfHeadTexasCardShow, mHeadPos);
    }

void SelfHeadTexasCardShow::InitCards(engine::GameObject* card0, engine::GameObject* card1) {
    ENGINE_SLOT_STATIC(SelfHeadTexasCardShow, InitCards, card0, card1);
    // The half turn about y shows the backs. The opposite tilts of 15 degrees match the kSlope
    // that Fresh hands to the flip.
    Place(card0, {-30.f, 0.f, 0.f}, {0.f, 180.f, -15.f}, kScale);
    Place(card1, {30.f, 0.f, 0.f}, {0.f, 180.f, 15.f}, kScale);
}

void SelfHeadTexasCardShow::Fresh(IHeadInfo* info) {
    ENGINE_SLOT(SelfHeadTexasCardShow, Fresh, info);
    int32_t seat = -1;
    TexasPlayerRecord record = DueCards(mHeadPos, seat);
    if (!record) return;
    // Marked before the cards are fetched, so a failure below is not tried again on the next
    // Fresh.
    record->mIsShowCards = true;
    mCards = record->mTurnCards;
    engine::GameObject *card0 = nullptr, *card1 = nullptr, *container = nullptr;
    // mCards is already set here, so Cards() reports the values even when no card objects could be
    // shown.
    if (!TakeCards(*mCards, seat, card0, card1, container)) return;
    // Both below the head, the second above the first.
    card0->SetSiblingIndex(SiblingIndex(container));
    // The index is read again because placing card0 moved the container. With the container at 2,
    // card0 takes 2 and pushes it to 3; card1 then takes 3, leaving card0, card1, head at 2, 3, 4.
    card1->SetSiblingIndex(SiblingIndex(container));
    InitCards(card0, card1);
    // The callbacks below hold handles, not plain pointers, so a card destroyed during the
    // animation is noticed and skipped.
    NodeRef h0(card0), h1(card1);
    mFlip = std::make_shared<DoubleCardsFlipAni>(kSlope, kScale, [h0] { return h0.Get(); },
                                                 [h1] { return h1.Get(); });
    engine::Sequence seq = engine::Tweens::NewSequence();
    for (const NodeRef& h : {h0, h1}) {
        auto* rt = engine::RectTransform::Of(h.Get());
        // Moves y from 0 to 70 in 0.4 s. The setter rereads x, so the cards keep their places at
        // -30 and 30. rt is touched only after h proves the card still exists.
        seq.Insert(0.0, engine::Tweens::To([h, rt] { return h ? rt->localPosition().y : 0.f; },
                                           [h, rt](float y) {
                                               if (h) rt->SetLocalPosition({rt->localPosition().x, y, 0.f});
                                           },
                                           kRiseY, kRiseTime)
                            .SetLink(h.Get()));
    }
    seq.InsertCallback(0.0, [] { TexasHelper::PlayOneShotAudio(kRiseSound); });
    // A weak reference, so the sequence does not keep the flip alive; if this head part is gone by
    // then, the callback does nothing.
    std::weak_ptr<DoubleCardsFlipAni> flip = mFlip;
    // The flip starts at 0.3 s, while the rise still has 0.1 s to go.
    seq.InsertCallback(kFlipAt, [flip] {
        if (auto f = flip.lock()) f->BeginAni({});
    });
    if (TexasData* data = TexasDataUtil::mData()) data->AddTween(seq);
}

// ---- OtherHeadTexasCardShow

OtherHeadTexasCardShow::OtherHeadTexasCardShow(std::function<int32_t()> posGet) : mHeadPos(std::move(posGet)) {
    ENGINE_SLOT_CTOR_AFTER(OtherHeadTexasCardShow, mHeadPos);
    }

void OtherHeadTexasCardShow::InitCards(engine::GameObject* card0, engine::GameObject* card1) {
    ENGINE_SLOT_STATIC(OtherHeadTexasCardShow, InitCards, card0, card1);
    Place(card0, {-50.f, 19.f, 0.f}, {0.f, 180.f, 0.f}, kScale);
    Place(card1, {50.f, 19.f, 0.f}, {0.f, 180.f, 0.f}, kScale);
}

void OtherHeadTexasCardShow::Fresh(IHeadInfo* info) {
    ENGINE_SLOT(OtherHeadTexasCardShow, Fresh, info);
    int32_t seat = -1;
    TexasPlayerRecord record = DueCards(mHeadPos, seat);
    if (!record) return;
    record->mIsShowCards = true;
    mCards = record->mTurnCards;
    engine::GameObject *card0 = nullptr, *card1 = nullptr, *container = nullptr;
    if (!TakeCards(*mCards, seat, card0, card1, container)) return;
    // Both above the head, the first above the second.
    card0->SetSiblingIndex(SiblingIndex(container) + 1);
    // Both cards ask for the place just after the container. With the container at 2, card0 goes
    // to 3, then card1 takes 3 and pushes card0 to 4, which puts card0 on top.
    card1->SetSiblingIndex(SiblingIndex(container) + 1);
    TexasData* data = TexasDataUtil::mData();
    ITexasTableView* view = data ? data->View() : nullptr;
    // Dealt cards are numbered in pairs by screen seat: seat 3 owns 6 and 7. This runs after
    // TakeCards has succeeded, so on failure the face-down cards stay visible.
    for (int32_t i : {2 * seat, 2 * seat + 1}) {
        engine::GameObject* dealt = view ? view->GetDealCard(i) : nullptr;
        if (auto* rt = dealt ? engine::RectTransform::Of(dealt) : nullptr) rt->localScale = glm::vec3(0.f);
    }
    InitCards(card0, card1);
    NodeRef h0(card0), h1(card1);
    // Slope 0 because InitCards lays these cards without a tilt; there is no rise to wait for, so
    // the flip begins at once.
    mFlip = std::make_shared<DoubleCardsFlipAni>(0.f, kScale, [h0] { return h0.Get(); },
                                                 [h1] { return h1.Get(); });
    mFlip->BeginAni({});
}

// ---- robot marks

SelfHeadShowRobot::SelfHeadShowRobot(std::function<engine::GameObject*()> robotOb, std::function<bool()> isRobot)
    : mIsRobot(std::move(isRobot)), mRobotOb(std::move(robotOb)) {
    ENGINE_SLOT_CTOR_AFTER(SelfHeadShowRobot, mRobotOb, mIsRobot);
    }

void SelfHeadShowRobot::Fresh(IHeadInfo* info) {
    ENGINE_SLOT(SelfHeadShowRobot, Fresh, info);
    // The node is asked for on each Fresh instead of being stored, so a mark that does not exist
    // yet is simply skipped. An empty mIsRobot counts as not automatic.
    engine::GameObject* mark = mRobotOb ? mRobotOb() : nullptr;
    if (mark) mark->SetActive(mIsRobot && mIsRobot());
}

OtherHeadShowRobot::OtherHeadShowRobot(std::function<engine::GameObject*()> robotImg, std::function<bool()> isRobot)
    : mIsRobot(std::move(isRobot)), mRobotImg(std::move(robotImg)) {
    ENGINE_SLOT_CTOR_AFTER(OtherHeadShowRobot, mRobotImg, mIsRobot);
    }

void OtherHeadShowRobot::Fresh(IHeadInfo* info) {
    ENGINE_SLOT(OtherHeadShowRobot, Fresh, info);
    engine::GameObject* mark = mRobotImg ? mRobotImg() : nullptr;
    auto* rt = mark ? engine::RectTransform::Of(mark) : nullptr;
    // The condition groups as (mIsRobot && mIsRobot()) ? 1 : 0. Scaling hides the mark while its
    // object stays active, unlike the own seat's mark.
    if (rt) rt->localScale = glm::vec3(mIsRobot && mIsRobot() ? 1.f : 0.f);
}

}  // namespace poke
