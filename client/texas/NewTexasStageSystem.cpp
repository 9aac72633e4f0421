/*
 * Turns a stage number from the ePlayStage message into the matching table animation: waiting
 * text, deal, desk cards or settlement. A stage builds a tween sequence up front, and its
 * callbacks look nodes up through handles again when they fire, because the view may be gone by
 * then. Next to the sequence it registers a cleanup in the hand's mSingelAction, which kills the
 * sequence and sets the state the table should be left in. Settlement runs pot by pot: ShowCards
 * decides whether hands are shown, and its result sets the delays given to ShowCoins. Successive
 * ShowDeskCard calls share nowShow, so their order matters.
 */
#include "client/texas/NewTexasStageSystem.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <utility>

#include "client/cards/GinPokeData.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/SingleActionCallUtil.h"
#include "client/table/TexasCardSingleGet.h"
#include "client/texas/DealOtherCards.h"
#include "client/texas/TexasActions.h"
#include "client/texas/TexasConstData.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasHandTable.h"
#include "client/texas/TexasHelper.h"
#include "client/texas/TexasNetSystem.h"
#include "client/texas/TexasScoreHelper.h"
#include "client/ui/NumberShow.h"
#include "client/ui/UIBase.h"
#include "client/ui/UIManager.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

namespace Name = eTexasActionName;
namespace Pos = eTexasActionPos;
using NodeRef = engine::Handle<engine::GameObject>;

// A function-local static is built on first use, so a source can be installed before this file's
// other statics exist. It stays empty until SetRootSource is called.
NewTexasStageSystem::RootSource& Source() {
    static NewTexasStageSystem::RootSource source;
    return source;
}

// Null in gives null out, so callers test this one result instead of checking the node and its
// transform separately.
engine::RectTransform* Rt(engine::GameObject* ob) { return ob ? engine::RectTransform::Of(ob) : nullptr; }
engine::RectTransform* Rt(const NodeRef& h) { return Rt(h.Get()); }

void SetScale(engine::GameObject* ob, glm::vec3 scale) {
    if (auto* rt = Rt(ob)) rt->localScale = scale;
}

void SetText(engine::GameObject* ob, const std::string& text) {
    if (auto* t = ob ? ob->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

void SetActive(engine::GameObject* ob, bool on) {
    if (ob) ob->SetActive(on);
}

// The activity test lets a cleanup run after its sequence has finished, or before one was
// assigned, as with the waiting loop. Kill(false) stops without completing, so the caller must set
// the end state itself.
void KillSeq(const engine::Sequence& seq) {
    if (seq.IsActive()) seq.Kill(false);
}

// The head refresh request, then the refresh.
void Fresh(int32_t uiPos, int32_t mask) {
    // The request names the seat and the parts to refresh, and has to come before the message,
    // which carries no data of its own. Without a hook the message still goes out.
    if (const auto& request = TexasNetSystem::GetHooks().freshRequest) request(uiPos, mask);
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshPlayer, {});
}

float Effect(const char* key) { return TexasHandTable::EffectFloat(key); }

// Accepts a null record, so the result of a failed lookup can be passed straight in. An all-in
// player still counts as in the hand; a folded one or an observer does not.
bool InHand(const TexasPlayerRecord& record) {
    return record && (record->mPlayerGameState == TexasPlayerData::eGamePlay ||
                      record->mPlayerGameState == TexasPlayerData::eGameAllIn);
}

// The range check guards the array index: 0 or 14 gives an empty string, which blanks the label
// instead of reading outside the table.
std::string RankText(int32_t rank) {
    if (rank < 1 || rank > 13) return {};
    return GinPokeData::mRankStrs[static_cast<size_t>(rank)];
}

// The node is asked for by card value. ShowDeskCard asks again for the cards SetCard has just
// placed, and GetEffectObs does so to darken them, so they rely on one value leading to the same
// node.
engine::GameObject* DeskCard(int32_t value) {
    if (!TexasConstData::IsValidCard(value)) return nullptr;
    return TexasCardSingleGet::Instance().GetSingleCard(value, nullptr);
}

// Depth first in sibling order: a child is tested before its own descendants and the first match
// wins. The starting node itself is not tested.
engine::GameObject* FindNamed(engine::GameObject* under, const std::string& name) {
    if (!under) return nullptr;
    for (size_t i = 0; i < under->childCount(); ++i) {
        engine::GameObject* child = under->GetChild(i);
        if (child->name() == name) return child;
        if (engine::GameObject* found = FindNamed(child, name)) return found;
    }
    return nullptr;
}

engine::GameObject* HeadAnchor(int32_t seat) {
    return NewTexasStageSystem::ViewNode("head" + std::to_string(seat) + "_tr");
}

// The block a head is darkened by: the parent of the head container.
engine::GameObject* HeadBlock(int32_t seat) {
    // Climbs two levels from headImg. If the image is not found, or has fewer than two ancestors,
    // the whole anchor is used, which is null for a seat without one.
    engine::GameObject* anchor = HeadAnchor(seat);
    engine::GameObject* img = FindNamed(anchor, "headImg");
    if (img && img->parent() && img->parent()->parent()) return img->parent()->parent();
    return anchor;
}

// Saturates rather than wraps: 2147484000 becomes 2147483647, where a plain cast would give a
// negative number.
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

void NewTexasStageSystem::SetRootSource(RootSource source) {
    ENGINE_SLOT_STATIC(NewTexasStageSystem, SetRootSource, source);
    // Setting an empty source brings back the default in ViewRoot, the hand's own view.
    Source() = std::move(source);
}

engine::GameObject* NewTexasStageSystem::ViewRoot() {
    ENGINE_SLOT_STATIC(NewTexasStageSystem, ViewRoot);
    // An installed source decides alone: if it returns null, that null is the answer and the
    // hand's view is not tried.
    if (Source()) return Source()();
    // The hand's own view, even while it is being made (its creation message makes the heads) and whatever
    // else the view manager holds under the same name.
    const TexasData* data = TexasDataUtil::mData();
    return data ? data->ViewRoot() : nullptr;
}

// Null when there is no root, so callers can look up any path without first checking that a view
// exists.
engine::GameObject* NewTexasStageSystem::ViewNode(const std::string& path) {
    ENGINE_SLOT_STATIC(NewTexasStageSystem, ViewNode, path);
    engine::GameObject* root = ViewRoot();
    return root ? root->Find(path) : nullptr;
}

NewTexasStageSystem::NewTexasStageSystem() = default;

NewTexasStageSystem::~NewTexasStageSystem() = default;

void NewTexasStageSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(NewTexasStageSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    // UnRegistMsg has to mirror this call, since it is this object's own address that is
    // registered.
    MsgMgr::Instance().Regist(eMsg::ePlayStage, this);
}

void NewTexasStageSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(NewTexasStageSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    MsgMgr::Instance().UnRegist(eMsg::ePlayStage, this);
}

// Returns false for handled and unhandled messages alike, so the result doesn't tell a caller
// whether a stage was played.
bool NewTexasStageSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(NewTexasStageSystem, HandleMsgSub, sender, ms, extra);
    if (ms != eMsg::ePlayStage) return false;
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The type must
    // match exactly: an int64_t holding a valid stage number ends in the error branch too.
    if (const auto* stage = std::any_cast<int32_t>(&extra)) {
        PlayStage(*stage);
    } else {
        CustomDebug::LogError("failed to play a hold'em stage: the stage is not a number");
    }
    return false;
}

void NewTexasStageSystem::PlayStage(int32_t stage) {
    ENGINE_SLOT(NewTexasStageSystem, PlayStage, stage);
    switch (stage) {
        case eTexasStage::eEnterGame: {
            UIManager::Instance().CloseAll();
            // The view is opened before ShowWaitingPlayer because that looks its nodes up by path
            // at once. A failed opening is only logged, and the waiting step still runs and copes
            // with null nodes.
            auto opened = UIManager::Instance().OpenView("poker_view");
            if (!opened) CustomDebug::LogError("failed to open the hold'em table: " + opened.error().message);
            ShowWaitingPlayer();
            break;
        }
        case eTexasStage::eDealingCard: DealingCard(); break;
        case eTexasStage::eShowDeskCard: ShowDeskCard(); break;
        case eTexasStage::eSettlement: ShowSettlement(); break;
        default: break;
    }
}

void NewTexasStageSystem::ShowWaitingPlayer() {
    ENGINE_SLOT(NewTexasStageSystem, ShowWaitingPlayer);
    TexasData* data = TexasDataUtil::mData();
    if (!data) return;
    // State shared by the delayed callback, the dot loop and the cleanup. The loop and the scale
    // tween are created only when the callback fires, so the cleanup must reach them through this
    // object and not through copies taken earlier.
    struct Wait {
        engine::Sequence timeline, loop;
        engine::Tween scale;
        size_t dot = 0;
    };
    auto wait = std::make_shared<Wait>();
    NodeRef tr(ViewNode("commonBtns_tr/waitingPlayer_tr"));
    NodeRef txt(ViewNode("commonBtns_tr/waitingPlayer_tr/text/waitingPlayer_txt"));
    wait->timeline = engine::Tweens::NewSequence();
    // The callbacks hold the state weakly because the state owns the sequences that own the
    // callbacks; a strong capture would form a cycle. The registered stop actions hold the strong
    // reference, so the state lives as long as they do.
    std::weak_ptr<Wait> weak = wait;
    wait->timeline.InsertCallback(kWaitShow, [weak, tr, txt] {
        auto w = weak.lock();
        if (!w) return;
        SetText(txt.Get(), "");
        if (auto* rt = Rt(tr)) {
            tr->SetActive(true);
            // Flattened to zero height while x and z are kept, so the tween below only has to
            // bring y to 1. OutBack passes 1 briefly before settling.
            rt->localScale = {rt->localScale.x, 0.f, rt->localScale.z};
            w->scale = engine::Tweens::To([tr] { return Rt(tr) ? Rt(tr)->localScale.y : 0.f; },
                                          [tr](float y) {
                                              if (auto* r = Rt(tr)) r->localScale = {r->localScale.x, y, r->localScale.z};
                                          },
                                          1.f, kWaitScale)
                           .SetEase(engine::Ease::OutBack)
                           .SetLink(tr.Get());
        }
        // The interval comes before the callback, so the text is blank for the first kWaitDot and
        // the first step writes the empty entry again. One dot appears at 2 * kWaitDot, two at 3 *
        // kWaitDot, and then the cycle restarts.
        static constexpr const char* kDots[] = {"", ".", ".."};
        w->loop = engine::Tweens::NewSequence();
        w->loop.AppendInterval(kWaitDot).AppendCallback([weak, txt] {
            auto w2 = weak.lock();
            if (!w2) return;
            SetText(txt.Get(), kDots[w2->dot % 3]);
            ++w2->dot;
        });
        // Repeats without end, so nothing but the cleanup below stops the dots.
        w->loop.SetLoops(-1);
    });
    // Registered for both the start of play and the end of the game. Running it twice does no
    // harm: each kill checks for activity first, and hiding the node again changes nothing.
    auto stop = [wait, tr] {
        KillSeq(wait->timeline);
        KillSeq(wait->loop);
        if (wait->scale.IsActive()) wait->scale.Kill(false);
        SetScale(tr.Get(), {1.f, 0.f, 0.f});
        SetActive(tr.Get(), false);
    };
    data->mSingelAction.AddAction(Name::eNotifyBegin, Pos::eWaitPlaying, stop);
    data->mSingelAction.AddAction(Name::eGameOver, Pos::eWaitPlaying, stop);
}

// Lists the face-down cards to deal, in dealing order. Empty seats, the player's own seat and
// players not in the eGamePlay state are left out.
std::vector<int32_t> NewTexasStageSystem::GetDealOtherCards() const {
    ENGINE_SLOT(NewTexasStageSystem, GetDealOtherCards);
    std::vector<int32_t> out;
    TexasData* data = TexasDataUtil::mData();
    if (!data) return out;
    std::vector<int32_t> seats;
    for (int32_t seat = 0; seat < 5; ++seat) {
        const std::string id = data->mPlayer.GetIdByPos(seat);
        if (id.empty() || id == data->mSelfId) continue;
        TexasPlayerRecord record = data->mPlayer.GetPlayerDataById(id);
        if (record && record->mPlayerGameState == TexasPlayerData::eGamePlay) seats.push_back(seat);
    }
    // Two passes give each seat its first card before anyone gets a second. Seats 1 and 3 yield 2,
    // 6, 3, 7, since seat s owns cards 2s and 2s + 1.
    for (int32_t seat : seats) out.push_back(2 * seat);
    for (int32_t seat : seats) out.push_back(2 * seat + 1);
    return out;
}

void NewTexasStageSystem::DealingCard() {
    ENGINE_SLOT(NewTexasStageSystem, DealingCard);
    TexasData* data = TexasDataUtil::mData();
    if (!data) return;
    const std::vector<int32_t> indices = GetDealOtherCards();
    // The step asks for its i-th card and this maps it to a table index, with null past the last
    // one. The index list is copied now, so later seat changes can't shift the order, while the
    // view is looked up again on each request.
    auto deal = std::make_shared<DealOtherCards>([indices](int32_t i) -> engine::GameObject* {
        if (i < 0 || static_cast<size_t>(i) >= indices.size()) return nullptr;
        TexasData* d = TexasDataUtil::mData();
        ITexasTableView* view = d ? d->View() : nullptr;
        return view ? view->GetDealCard(indices[static_cast<size_t>(i)]) : nullptr;
    });
    mDeal = deal;
    auto done = std::make_shared<TranseData>();
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.InsertCallback(0.0, [] { TexasHelper::ShowDealer(TexasDataUtil::mData()); });
    seq.InsertCallback(kDealBets, [] { Fresh(eTexasFresh::kAll, kMaskBlinds); });
    seq.InsertCallback(kDealFly, [deal] {
        deal->BeginAni({});
        Fresh(eTexasFresh::kAll, kMaskCard);
    });
    // EndAni forces the resting state once the step's full time has passed, and only then is the
    // deal marked as done.
    seq.InsertCallback(kDealFly + DealOtherCards::kAniTime, [deal, done] {
        deal->EndAni();
        done->isDown = true;
    });
    // The cleanup does at once what the callbacks spread over time: everything is refreshed, the
    // dealer mark is shown and the cards are forced to their end state. A deal cut short before
    // the dealer or the blinds appeared therefore still leaves a complete table.
    SingleActionCallUtil::AddSingleDownAction(data->mSingelAction, {Name::eBigTurnBegin, Name::eGameOver},
                                              Pos::eDealingCard, done, [deal, seq] {
                                                  Fresh(eTexasFresh::kAll, kMaskAll);
                                                  TexasHelper::ShowDealer(TexasDataUtil::mData());
                                                  deal->EndAni();
                                                  KillSeq(seq);
                                              });
}

// Puts the cards of the half-open range [beginIdx, endIdx) into their slots in the resting pose.
// It can be repeated for the same range, which is how ShowDeskCard forces its end state.
void NewTexasStageSystem::SetCard(int32_t beginIdx, int32_t endIdx) {
    ENGINE_SLOT_STATIC(NewTexasStageSystem, SetCard, beginIdx, endIdx);
    TexasData* data = TexasDataUtil::mData();
    if (!data) return;
    // Clamped to the cards received: with 3 cards and a range of 3 to 4 the loop doesn't run.
    const int32_t end = std::min<int32_t>(endIdx, static_cast<int32_t>(data->mCards.size()));
    for (int32_t i = std::max(beginIdx, 0); i < end; ++i) {
        engine::GameObject* card = DeskCard(data->mCards[static_cast<size_t>(i)]);
        engine::GameObject* slot = ViewNode("cards/DeskCard" + std::to_string(i) + "_tr");
        if (!card || !slot) continue;
        card->SetParent(slot);
        card->SetActive(true);
        if (auto* rt = Rt(card)) {
            rt->SetLocalPosition({0.f, 0.f, 0.f});
            rt->localScale = glm::vec3(1.f);
            // glm takes w first, so this is the identity: face up and not tilted.
            rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
        }
    }
}

void NewTexasStageSystem::ShowDeskCard() {
    ENGINE_SLOT(NewTexasStageSystem, ShowDeskCard);
    TexasData* data = TexasDataUtil::mData();
    if (!data) return;
    const float d = Effect("texasShowDeskCardDelayTime");
    const float s = Effect("texasShowDeskCardScaleTime");
    const float r = Effect("texasShowDeskCardRotateTime");
    // Uses the same name and position as the cleanup registered at the end of this method, so an
    // earlier slice is settled before the next one is built.
    SingleActionCallUtil::DoAction(data->mSingelAction, Name::eGameOver, Pos::eDeskCardShow);
    // The table holds slice bounds, so n bounds make n - 1 slices. With four bounds, nowShow
    // values 0 to 2 are accepted and 3 is refused, which keeps the read after the increment inside
    // the table.
    if (nowShow + 1 >= static_cast<int32_t>(kDeskCardEnd.size())) {
        CustomDebug::LogError("failed to show desk cards: every slice of the hand is shown already");
        return;
    }
    const int32_t beginIdx = kDeskCardEnd[static_cast<size_t>(nowShow)];
    ++nowShow;
    const int32_t endIdx = kDeskCardEnd[static_cast<size_t>(nowShow)];
    // Too few cards is not fatal: the ones present are still placed and animated, and nowShow has
    // already moved on.
    if (static_cast<int32_t>(data->mCards.size()) < endIdx)
        CustomDebug::LogWarning("failed to show the whole desk slice: " + std::to_string(data->mCards.size()) +
                                " cards received");
    // Must run before the loop below: it resets scale and rotation, and would undo the zero scale
    // and the turned back set there.
    SetCard(beginIdx, endIdx);
    engine::Sequence seq = engine::Tweens::NewSequence();
    const int32_t end = std::min<int32_t>(endIdx, static_cast<int32_t>(data->mCards.size()));
    for (int32_t i = beginIdx; i < end; ++i) {
        NodeRef card(DeskCard(data->mCards[static_cast<size_t>(i)]));
        if (!Rt(card)) continue;
        Rt(card)->localScale = glm::vec3(0.f);
        const glm::quat back = engine::QuatFromEuler({0.f, 180.f, 0.f});
        Rt(card)->localRotation = back;
        // The card grows during [d, d + s] and turns during [d + s, d + s + r], so it is at full
        // size before its face comes round. The slice's cards share these times and move together.
        seq.Insert(d, engine::Tweens::Value(0.f, 1.f, s,
                                            [card](float v) {
                                                if (auto* rt = Rt(card)) rt->localScale = glm::vec3(v);
                                            })
                          .SetLink(card.Get()));
        seq.Insert(d + s, engine::Tweens::Value(0.f, 1.f, r,
                                                [card, back](float v) {
                                                    if (auto* rt = Rt(card))
                                                        rt->localRotation = TexasLerpRotation(
                                                            back, glm::quat(1.f, 0.f, 0.f, 0.f), v);
                                                })
                              .SetLink(card.Get()));
    }
    seq.InsertCallback(d + s, [] { TexasHelper::PlayOneShotAudio(kDeskSound); });
    auto done = std::make_shared<TranseData>();
    seq.InsertCallback(s + r + 0.1, [done] { done->isDown = true; });
    // Killing first keeps a running tween from overwriting the pose that SetCard then restores.
    // The range is captured because nowShow may have advanced by the time this runs.
    SingleActionCallUtil::AddSingleDownAction(data->mSingelAction, Name::eGameOver, Pos::eDeskCardShow, done,
                                              [seq, beginIdx, endIdx] {
                                                  KillSeq(seq);
                                                  SetCard(beginIdx, endIdx);
                                              });
}

// Hands are compared only when at least two settled players are still in. If everyone but one has
// folded the count is 1, and the pot is paid without showing cards.
bool NewTexasStageSystem::NeedShowSettlementCards(const game::Over& pot) {
    ENGINE_SLOT_STATIC(NewTexasStageSystem, NeedShowSettlementCards, pot);
    TexasData* data = TexasDataUtil::mData();
    if (!data) return false;
    int32_t count = 0;
    for (const auto& settle : pot.settles())
        if (InHand(data->mPlayer.GetPlayerDataById(settle.id()))) ++count;
    return count >= 2;
}

// A winstate of 0 marks a winner. In a split pot the first one listed is returned. The pointer
// refers into the pot, so it is valid only while that message lives unchanged.
const game::PlayerSettle* NewTexasStageSystem::GetWinSettlePlayer(const game::Over& pot) {
    ENGINE_SLOT_STATIC(NewTexasStageSystem, GetWinSettlePlayer, pot);
    for (const auto& settle : pot.settles())
        if (settle.winstate() == 0) return &settle;
    return nullptr;
}

// Collects scores with winstate 1 only; winners and any other state are left out. GetSubCards
// weighs the winning hand against these.
std::vector<uint64_t> NewTexasStageSystem::GetLostVals(const game::Over& pot) {
    ENGINE_SLOT_STATIC(NewTexasStageSystem, GetLostVals, pot);
    std::vector<uint64_t> out;
    for (const auto& settle : pot.settles())
        if (settle.winstate() == 1) out.push_back(settle.texasscore());
    return out;
}

// Delay from the start of a pot: the wait until the hand type is shown plus a further wait for the
// cheer.
float NewTexasStageSystem::getShowCardCheerAudioTime() {
    ENGINE_SLOT_STATIC(NewTexasStageSystem, getShowCardCheerAudioTime);
    return Effect("texasShowOneSettleTypeDelayTime") + Effect("texasOneSettleVictorAudioPlayDelayTime");
}

void NewTexasStageSystem::ShowSettlement() {
    ENGINE_SLOT(NewTexasStageSystem, ShowSettlement);
    std::shared_ptr<TexasData> data = TexasDataUtil::Shared();
    if (!data) return;
    const float cardTime = Effect("texasSettleCardShowTime");
    const float start = Effect("texasSettleDelayTime");
    const float interval = Effect("texasOneSettleShowTime");
    const auto& pots = data->mServerOverData.poolsettles();
    const int32_t n = pots.size();
    ITexasTableView* view = data->View();
    // The path is tried only when there is no view at all; a view that answers null leaves the
    // handle empty.
    NodeRef pot(view ? view->GetPotNode() : ViewNode("turnNumber/betTotal1_tr"));
    if (n == 0) {
        CustomDebug::LogWarning("failed to show the settlement: it has no pot");
        SetScale(pot.Get(), glm::vec3(0.f));
        return;
    }
    std::weak_ptr<TexasData> weak = data;
    engine::Sequence seq = engine::Tweens::NewSequence();
    for (int32_t k = 0; k < n; ++k) {
        // Pots play from last to first. With three, pots[2] comes at start, pots[1] one interval
        // later and pots[0] after two. Each callback keeps its own copy, since it fires long after
        // this method has returned.
        game::Over one = pots[n - 1 - k];
        seq.InsertCallback(start + k * interval, [weak, one = std::move(one), cardTime] {
            // The hand this system belongs to must still be the current one.
            auto d = weak.lock();
            if (!d || d.get() != TexasDataUtil::mData()) return;
            const bool shown = ShowCards(one);
            if (shown) {
                ShowCoins(one, cardTime, getShowCardCheerAudioTime());
            } else {
                // With no hands to look at, the coins leave and the cheer sounds at once.
                ShowCoins(one, 0.f, 0.f);
            }
        });
    }
    // Hides the pot display as the last pot played, pots[0], starts paying out. With start 1,
    // interval 3, cardTime 2 and two pots that is 6, or 4 when pots[0] shows no cards. The test
    // matches the one in ShowCards, so both agree on the delay.
    const float hideAt = start + (n - 1) * interval + (NeedShowSettlementCards(pots[0]) ? cardTime : 0.f);
    seq.InsertCallback(hideAt, [pot] { SetScale(pot.Get(), glm::vec3(0.f)); });
    data->mSingelAction.AddAction(Name::eGameOver, Pos::eShowMultiSettleAniSeq, [seq, pot] {
        KillSeq(seq);
        SetScale(pot.Get(), glm::vec3(0.f));
    });
}

bool NewTexasStageSystem::ShowCards(const game::Over& pot) {
    ENGINE_SLOT_STATIC(NewTexasStageSystem, ShowCards, pot);
    TexasData* data = TexasDataUtil::mData();
    if (!data) return false;
    // Clears the previous pot's hand type and cards, which ShowCardsInfo registered under this
    // same pair.
    SingleActionCallUtil::DoAction(data->mSingelAction, Name::eGameOver, Pos::eTexasCardsInfo);
    if (!NeedShowSettlementCards(pot)) {
        // Without a comparison only the heads change. GetDarkHeads also places the win effect, so
        // the call is needed for more than its list.
        std::vector<engine::GameObject*> dark = GetDarkHeads(pot);
        TexasHelper::DarkObs(&dark);
        return false;
    }
    SetPlayerCards(pot);
    const game::PlayerSettle* winner = GetWinSettlePlayer(pot);
    if (!winner) {
        CustomDebug::LogWarning("failed to name the pot's hand: the pot has no winner");
        // Still true without a winner: the players' cards have been revealed, so the coins should
        // wait for them.
        return true;
    }
    std::vector<int32_t> subCards;
    // Group 0 holds a player's own two cards and group 1 the best hand. Without group 1, subCards
    // stays empty and the additional cards are not shown.
    if (winner->groups_size() > 1) {
        const auto& best = winner->groups(1).cards();
        const std::vector<uint64_t> lost = GetLostVals(pot);
        TexasScoreHelper::GetSubCards(std::span<const int32_t>(best.data(), static_cast<size_t>(best.size())),
                                      winner->texasscore(), lost, subCards);
    }
    ShowCardsInfo(winner->texasscore(), subCards, Effect("texasShowOneSettleTypeDelayTime"), pot);
    return true;
}

void NewTexasStageSystem::SetPlayerCards(const game::Over& pot) {
    ENGINE_SLOT_STATIC(NewTexasStageSystem, SetPlayerCards, pot);
    TexasData* data = TexasDataUtil::mData();
    if (!data) return;
    for (const auto& settle : pot.settles()) {
        if (settle.groups_size() == 0 || settle.groups(0).cards_size() < 2) continue;
        TexasPlayerRecord record = data->mPlayer.GetPlayerDataById(settle.id());
        if (!record) continue;
        // The record is written before the refresh is requested, so that the refresh finds the new
        // cards. A player without a screen seat still gets the record updated.
        record->mTurnCards = std::array<int32_t, 2>{settle.groups(0).cards(0), settle.groups(0).cards(1)};
        const int32_t seat = data->mPlayer.GetUiPosById(settle.id());
        if (seat >= 0) Fresh(seat, kMaskCard);
    }
}

void NewTexasStageSystem::ShowCardsInfo(uint64_t texasKind, const std::vector<int32_t>& subCards, float beginTime,
                                        const game::Over& pot) {
    ENGINE_SLOT_STATIC(NewTexasStageSystem, ShowCardsInfo, texasKind, subCards, beginTime, pot);
    TexasData* data = TexasDataUtil::mData();
    if (!data) return;
    const int32_t type = TexasScoreHelper::GetCardsType(texasKind);
    // The type indexes both the audio table and TexasSubCardIdxs later on, so it has to be checked
    // before the callbacks are queued.
    if (!TexasScoreHelper::IsValidType(type)) {
        CustomDebug::LogError("failed to show the pot's hand: type " + std::to_string(type) + " is not a hand type");
        return;
    }
    NodeRef back(ViewNode("SettleResult/SettleBack_tr"));
    NodeRef info(ViewNode("SettleResult/GameObject/texasTypeInfo_txt"));
    NodeRef add(ViewNode("SettleResult/GameObject/cardAdd_tr"));
    // Filled when the second callback fires and read by the cleanup, hence shared. It lets the
    // cleanup hide just the cards this pot turned on, and none if it was cut short earlier.
    auto shown = std::make_shared<std::vector<NodeRef>>();
    const float openTime = Effect("texasOneSettleTypeScaleTime");
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.InsertCallback(beginTime, [back, type, openTime] {
        if (Rt(back))
            engine::Tweens::To([back] { return Rt(back) ? Rt(back)->sizeDelta : glm::vec2(0.f); },
                               [back](glm::vec2 v) {
                                   if (auto* r = Rt(back)) r->sizeDelta = v;
                               },
                               glm::vec2(1431.f, 90.f), openTime)
                .SetLink(back.Get());
        TexasHelper::PlayOneShotAudio(mTypeAudio[static_cast<size_t>(type)]);
    });
    seq.InsertCallback(beginTime + 0.2f, [info, add, shown, type, texasKind, subCards, pot] {
        SetText(info.Get(), Localization::GetStr("TEXAS_CARD_TYPE_" + std::to_string(type)));
        const int32_t k = TexasScoreHelper::TexasSubCardIdxs[static_cast<size_t>(type)];
        // Shows 4 - k ranks, read from position 4 of the score downwards. For k = 2 that is
        // positions 4 and 3; a k above 3 shows none.
        for (int32_t i = 0; k <= 3 && i < 4 - k; ++i) {
            const std::string path = "SettleResult/GameObject/settleCard" + std::to_string(i) + "_tr";
            engine::GameObject* card = ViewNode(path);
            if (!card) continue;
            card->SetActive(true);
            shown->emplace_back(card);
            SetText(ViewNode(path + "/settleCard" + std::to_string(i) + "_txt"),
                    RankText(TexasScoreHelper::GetCard(texasKind, 4 - i)));
        }
        SetActive(add.Get(), !subCards.empty());
        for (size_t i = 0; i < subCards.size() && i < 4; ++i) {
            const std::string path = "SettleResult/GameObject/subCard" + std::to_string(i) + "_tr";
            engine::GameObject* card = ViewNode(path);
            if (!card) continue;
            card->SetActive(true);
            shown->emplace_back(card);
            SetText(ViewNode(path + "/subCard" + std::to_string(i) + "_txt"),
                    RankText(TexasConstData::RankOf(subCards[i])));
        }
        std::map<int32_t, int32_t> light;
        std::vector<engine::GameObject*> dark;
        GetEffectObs(pot, light, dark);
        // Written after GetEffectObs has filled the map, so a deciding side card gets the value 1
        // even if the winner's highlight gave it another.
        for (int32_t v : subCards) light[v] = 1;
        TexasHelper::HightLightCard(&light);
        TexasHelper::DarkObs(&dark);
    });
    auto done = std::make_shared<TranseData>();
    SingleActionCallUtil::AddSingleDownAction(data->mSingelAction, Name::eGameOver, Pos::eTexasCardsInfo, done,
                                              [seq, info, back, add, shown] {
                                                  KillSeq(seq);
                                                  SetText(info.Get(), "");
                                                  // Only the height is closed. The opening tween
                                                  // starts from the current size, so with the width
                                                  // kept the bar grows in height alone the next time.
                                                  if (auto* rt = Rt(back)) rt->sizeDelta = {1431.f, 0.f};
                                                  for (const auto& card : *shown) SetActive(card.Get(), false);
                                                  SetActive(add.Get(), false);
                                              });
}

// Sorts the visible cards into lit and dark. Desk cards and the cards of players still in are
// collected, and whatever is in no winner's best hand goes dark. With five desk cards, two players
// and one winner that is 9 shown, 5 bright and 4 dark.
void NewTexasStageSystem::GetEffectObs(const game::Over& pot, std::map<int32_t, int32_t>& highLightCards,
                                       std::vector<engine::GameObject*>& darkObs) {
    ENGINE_SLOT_STATIC(NewTexasStageSystem, GetEffectObs, pot, highLightCards, darkObs);
    TexasData* data = TexasDataUtil::mData();
    if (!data) return;
    std::vector<int32_t> show = data->mCards;
    std::vector<int32_t> bright;
    for (const auto& settle : pot.settles()) {
        if (!InHand(data->mPlayer.GetPlayerDataById(settle.id()))) continue;
        if (settle.groups_size() > 0)
            for (int32_t c : settle.groups(0).cards()) show.push_back(c);
        if (settle.winstate() != 0 || settle.groups_size() < 2) continue;
        const auto& best = settle.groups(1).cards();
        std::unordered_map<int32_t, int32_t> lit;
        TexasScoreHelper::GetHighLight(std::span<const int32_t>(best.data(), static_cast<size_t>(best.size())),
                                       settle.texasscore(), lit);
        // With several winners the entries merge by card value, and the later winner's value
        // stands for a shared card.
        for (const auto& [v, on] : lit) highLightCards[v] = on;
        // Best hands of all winners are pooled, so in a split pot a card stays bright if any one
        // winner uses it.
        bright.insert(bright.end(), best.begin(), best.end());
    }
    for (int32_t c : show) {
        if (std::find(bright.begin(), bright.end(), c) != bright.end()) continue;
        if (engine::GameObject* ob = DeskCard(c)) darkObs.push_back(ob);
    }
    for (engine::GameObject* head : GetDarkHeads(pot)) darkObs.push_back(head);
}

// Returns the losing heads and, as a side effect, places a win effect on each winning seat.
// Calling it twice for one pot would stack two effects, so ShowCards reaches it once, directly or
// through GetEffectObs.
std::vector<engine::GameObject*> NewTexasStageSystem::GetDarkHeads(const game::Over& pot) {
    ENGINE_SLOT_STATIC(NewTexasStageSystem, GetDarkHeads, pot);
    std::vector<engine::GameObject*> out;
    TexasData* data = TexasDataUtil::mData();
    if (!data) return out;
    engine::GameObject* effects = ViewNode("headAniInfo_tr");
    engine::GameObject* winTemplate = ViewNode("headAniInfo_tr/texasWin_tr");
    for (int32_t seat = 0; seat < 5; ++seat) {
        const std::string id = data->mPlayer.GetIdByPos(seat);
        if (id.empty()) continue;
        TexasPlayerRecord record = data->mPlayer.GetPlayerDataById(id);
        // Folded players and observers get neither treatment: they are not darkened as losers and
        // receive no win effect.
        if (!record || record->mPlayerGameState == TexasPlayerData::eGameFold ||
            record->mPlayerGameState == TexasPlayerData::eGameObserver)
            continue;
        const bool won = std::any_of(pot.settles().begin(), pot.settles().end(),
                                     [&](const game::PlayerSettle& s) { return s.id() == id && s.winstate() == 0; });
        if (!won) {
            if (engine::GameObject* block = HeadBlock(seat)) out.push_back(block);
            continue;
        }
        engine::GameObject* anchor = HeadAnchor(seat);
        if (!winTemplate || !effects || !Rt(anchor)) continue;
        engine::GameObject* win = engine::ObjectCopy::Copy(*winTemplate, effects);
        if (!win) continue;
        win->SetSiblingIndex(0);
        win->SetActive(true);
        if (auto* rt = Rt(win)) {
            // This copies the local position, so the effect lines up with the head only while both
            // parents share the same origin and scale.
            rt->SetLocalPosition(Rt(anchor)->localPosition());
            rt->localScale = glm::vec3(1.f);
            rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
        }
    }
    return out;
}

void NewTexasStageSystem::ShowCoins(const game::Over& pot, float time, float winCherrySoundTime) {
    ENGINE_SLOT_STATIC(NewTexasStageSystem, ShowCoins, pot, time, winCherrySoundTime);
    TexasData* data = TexasDataUtil::mData();
    if (!data) return;
    // Finishes the coins of the previous pot. The cleanup at the end is registered under eOther as
    // well as eGameOver, so this can trigger it without the game being over.
    SingleActionCallUtil::DoAction(data->mSingelAction, Name::eOther, Pos::eSettleCoinShow);
    engine::GameObject* tmpl = ViewNode("turnNumber/settleNum_txt");
    auto copies = std::make_shared<std::vector<NodeRef>>();
    engine::Sequence seq = engine::Tweens::NewSequence();
    for (const auto& settle : pot.settles()) {
        if (settle.gold() == 0) continue;
        const int32_t seat = data->mPlayer.GetUiPosById(settle.id());
        TexasPlayerRecord record = data->mPlayer.GetPlayerDataById(settle.id());
        if (seat < 0 || !record) continue;
        // The balance changes now, not when the label lands, so an interrupted animation loses no
        // coins. The sum is made in 64 bits and then clamped to the field's range.
        record->mCoins = Clamp32(static_cast<int64_t>(record->mCoins) + settle.gold());
        engine::GameObject* anchor = HeadAnchor(seat);
        NodeRef copy(tmpl ? engine::ObjectCopy::Copy(*tmpl, tmpl->parent()) : nullptr);
        if (Rt(copy)) {
            Rt(copy)->SetLocalPosition(Rt(tmpl)->localPosition());
            // Active but at zero scale, so the label can't be seen until its callback restores the
            // scale.
            Rt(copy)->localScale = glm::vec3(0.f);
            copy->SetActive(true);
            SetText(copy.Get(), NumberShow::GetShowNumber(settle.gold(), true, false));
            copies->push_back(copy);
        }
        // Taken now as a world position, because the label and the head have different parents. A
        // seat without an anchor still shows its label, which then stays in place until it is
        // hidden.
        const glm::vec3 target = Rt(anchor) ? Rt(anchor)->position() : glm::vec3(0.f);
        const bool fly = Rt(anchor) != nullptr;
        seq.InsertCallback(time, [copy, target, fly] {
            TexasHelper::PlayOneShotAudio(kCoinSound);
            if (!Rt(copy)) return;
            Rt(copy)->localScale = glm::vec3(1.f);
            if (!fly) return;
            engine::Tweens::To([copy] { return Rt(copy) ? Rt(copy)->position() : glm::vec3(0.f); },
                               [copy](glm::vec3 p) {
                                   if (auto* r = Rt(copy)) r->SetPosition(p);
                               },
                               target, kCoinFly)
                .SetLink(copy.Get());
        });
        // The seat's coin display is refreshed as the label disappears, so the new balance appears
        // to arrive with it.
        seq.InsertCallback(time + 1.0f, [copy, seat] {
            SetActive(copy.Get(), false);
            Fresh(seat, kMaskCoin);
        });
    }
    auto done = std::make_shared<TranseData>();
    seq.InsertCallback(time + 1.1f, [done] { done->isDown = true; });
    seq.InsertCallback(winCherrySoundTime, [] { TexasHelper::PlayOneShotAudio(kCheerSound); });
    // The records already hold the final balances, so a single refresh of all seats shows the
    // right totals however early the animation is cut.
    SingleActionCallUtil::AddSingleDownAction(data->mSingelAction, {Name::eGameOver, Name::eOther},
                                              Pos::eSettleCoinShow, done, [seq, copies] {
                                                  KillSeq(seq);
                                                  Fresh(eTexasFresh::kAll, kMaskCoin);
                                                  for (const auto& copy : *copies) SetActive(copy.Get(), false);
                                              });
}

}  // namespace poke
