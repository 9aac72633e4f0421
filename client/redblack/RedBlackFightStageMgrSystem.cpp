/*
 * Runs a red/black round as numbered stages, each with a begin and an end, selected by the id in
 * an ePlayStage message. The round-begin and settlement stages build a list of timed steps and
 * give it to an RBStepChain, which starts them one after another on a single tween sequence. The
 * makers of those steps come from one shared RedBlackStageSteps record, and a plain pause replaces
 * a step that has no maker. On eRBSettlement the settlement system first sets the card faces and
 * then posts the request for the settlement stage.
 */
#include "client/redblack/RedBlackFightStageMgrSystem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "client/cards/GinPokeUtil.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/redblack/RedBlackTypes.h"
#include "client/ui/NotifyMsgAni.h"
#include "client/ui/UIBase.h"
#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game.pb.h"

namespace poke {

namespace {

void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

// The single record of makers and hooks, created on first use. The stages and the settlement
// system read it at the moment they run, so makers must be installed before a stage begins to take
// part in it.
RedBlackStageSteps& Steps() {
    static RedBlackStageSteps steps;
    return steps;
}

RedBlackFightData* Table() { return RedBlackFightDataUtil::mData(); }

// A node of the open table view by its path; none without the view.
engine::GameObject* ViewNode(const char* path) {
    RedBlackFightData* table = Table();
    UIBase* view = table ? table->mView.Get() : nullptr;
    engine::GameObject* root = view ? view->gameObject() : nullptr;
    return root ? root->Find(path) : nullptr;
}

void SetScale(engine::GameObject* node, float scale) {
    if (auto* rect = node ? engine::RectTransform::Of(node) : nullptr) rect->localScale = {scale, scale, scale};
}

// An empty maker and a maker that returns null both end in a pause of `pinned` seconds. The result
// is therefore never null, which RBStepChain::Start relies on when it asks each step for its time,
// and later steps keep their place in the timeline.
template <class Maker, class... Args>
std::unique_ptr<ICustomAni> Make(const Maker& maker, float pinned, Args&&... args) {
    if (maker)
        if (std::unique_ptr<ICustomAni> step = maker(std::forward<Args>(args)...)) return step;
    return std::make_unique<RBTimedStep>(pinned);
}

std::vector<int32_t> CardsOf(const game::CardInfo& side) { return {side.cards().begin(), side.cards().end()}; }

}  // namespace

// ---- the steps ----

RBTimedStep::RBTimedStep(float time) : mTime(time) { ENGINE_SLOT_CTOR_AFTER(RBTimedStep, time); }

// A pure pause: the argument is ignored, and the time given at construction is all the chain needs
// to place the next step.
float RBTimedStep::BeginAni(const std::any& ob) {
    ENGINE_SLOT(RBTimedStep, BeginAni, ob);
    return mTime;
}

float RBTimedStep::GetAniTime() {
    ENGINE_SLOT(RBTimedStep, GetAniTime);
    return mTime;
}

void RBTimedStep::EndAni() { ENGINE_SLOT(RBTimedStep, EndAni); }

// Replaces the whole record: a member left empty in the new one is empty from then on, even if it
// was set before.
void RedBlackStageSteps::Set(RedBlackStageSteps steps) {
    ENGINE_SLOT_STATIC(RedBlackStageSteps, Set, steps);
    Steps() = std::move(steps);
}

const RedBlackStageSteps& RedBlackStageSteps::Get() {
    ENGINE_SLOT_STATIC(RedBlackStageSteps, Get);
    return Steps();
}

RBStepChain::~RBStepChain() { Kill(); }

// Places each step at the lead plus the times of the steps before it. With a lead of 1 and times
// 2, 0 and 3, the steps begin at 1, 3 and 3, and the result is 6. The contents of both vectors
// move into the chain, so the caller must not count on them afterwards.
float RBStepChain::Start(std::vector<std::unique_ptr<ICustomAni>>& steps, std::vector<std::any>& obs, float lead) {
    ENGINE_SLOT(RBStepChain, Start, steps, obs, lead);
    // An earlier sequence must stop before the list changes, as its callbacks find their step by
    // index and would begin steps of the new list.
    Kill();
    mSteps = std::move(steps);
    mObs = std::move(obs);
    // Pads with empty arguments, so a caller may pass fewer than it has steps, or none as the
    // round begin does.
    mObs.resize(mSteps.size());
    engine::Sequence tween = engine::Tweens::NewSequence();
    if (lead > 0.f) tween.AppendInterval(lead);
    float at = lead;
    for (size_t i = 0; i < mSteps.size(); ++i) {
        // The step list lives with its stage; a killed chain runs no callback.
        tween.InsertCallback(at, [this, i, alive = std::weak_ptr<bool>(mAlive)] {
            // EndSteps can empty the list while the sequence still exists, so the index is checked
            // again when the callback fires.
            if (alive.expired() || i >= mSteps.size()) return;
            mSteps[i]->BeginAni(mObs[i]);
        });
        // A negative time counts as zero; otherwise a later step could be placed before an earlier
        // one.
        at += std::max(0.f, mSteps[i]->GetAniTime());
    }
    mTween = tween;
    // The returned time includes the last step's own length, but nothing is inserted into the
    // sequence for it.
    return at;
}

bool RBStepChain::Running() const {
    ENGINE_SLOT(RBStepChain, Running);
    return mTween && mTween->IsActive();
}

void RBStepChain::Kill() {
    ENGINE_SLOT(RBStepChain, Kill);
    if (!mTween) return;
    // Taken out first: a kill may run callbacks that come back here.
    engine::Sequence running = *mTween;
    mTween.reset();
    running.Kill(false);
}

// Ends every step in the list, including those that have not begun, and then destroys them. The
// list is swapped out first, so an EndAni that comes back to this chain finds it empty, and a
// second call has nothing left to end.
void RBStepChain::EndSteps() {
    ENGINE_SLOT(RBStepChain, EndSteps);
    std::vector<std::unique_ptr<ICustomAni>> steps;
    steps.swap(mSteps);
    mObs.clear();
    for (auto& step : steps)
        if (step) step->EndAni();
}

const std::vector<std::unique_ptr<ICustomAni>>& RBStepChain::Steps() const {
    ENGINE_SLOT(RBStepChain, Steps);
    return mSteps;
}

// ---- 0: enter ----

int32_t RedBlackFightEnterGame::stageName() {
    ENGINE_SLOT(RedBlackFightEnterGame, stageName);
    return static_cast<int32_t>(eRedBlackStage::eEnterGame);
}

void RedBlackFightEnterGame::begin() {
    ENGINE_SLOT(RedBlackFightEnterGame, begin);
    // Must come before the open, or it would close the table view as well.
    UIManager::Instance().CloseAll();
    if (auto opened = UIManager::Instance().OpenView(kViewName); !opened)
        CustomDebug::LogError(std::string("failed to open ") + kViewName + ": " + opened.error().message);
    if (RedBlackFightData* table = Table()) table->mIsInGame = true;
}

void RedBlackFightEnterGame::end() { ENGINE_SLOT(RedBlackFightEnterGame, end); }

// ---- 1: round begin ----

int32_t RedBlackFightRoundBegin::stageName() {
    ENGINE_SLOT(RedBlackFightRoundBegin, stageName);
    return static_cast<int32_t>(eRedBlackStage::eRoundBegin);
}

// The order is the opening animation, the deal, two message steps and the bet countdown. None of
// them needs an argument from the chain, so the argument list stays empty.
void RedBlackFightRoundBegin::begin() {
    ENGINE_SLOT(RedBlackFightRoundBegin, begin);
    const RedBlackStageSteps& made = Steps();
    const RedBlackFightData* table = Table();
    const int32_t betTime = table ? table->mBetTime : 0;
    const int64_t betEnd = table ? table->mBetEndTime : 0;
    std::vector<std::unique_ptr<ICustomAni>> steps;
    steps.push_back(Make(made.beginAni, RedBlackStageSteps::kBeginAni));
    steps.push_back(Make(made.dispatchCards, RedBlackStageSteps::kDispatchCards));
    steps.push_back(std::make_unique<NotifyMsgAni>(eMsg::eRBBeginAniDown, std::any{}, RedBlackStageSteps::kBeginAniDownGap));
    steps.push_back(std::make_unique<NotifyMsgAni>(eMsg::eFreshUI, eRedBlackFightUI::eFreshSelChip,
                                                   RedBlackStageSteps::kSelChipGap));
    // Without a maker the pause is as long as the betting time itself: a mBetTime of 15 holds for
    // 15 seconds, and a negative one for none. A maker gets the unclamped time together with the
    // end time.
    steps.push_back(Make(made.timeShow, static_cast<float>(std::max(0, betTime)), betTime, betEnd));
    std::vector<std::any> obs;
    const float length = _anis.Start(steps, obs);
    CustomDebug::Log("the red/black round begins over " + std::to_string(length) + " s");
}

void RedBlackFightRoundBegin::end() {
    ENGINE_SLOT(RedBlackFightRoundBegin, end);
    // Steps not reached yet end now: betting opens even when the settle came first.
    const bool had = _anis.Running();
    _anis.EndSteps();
    // The transition is closed only if the sequence was still active on entry, unlike in the
    // settlement, which closes it on every end. `had` is read before EndSteps, since the steps'
    // own EndAni calls run in between.
    if (had) {
        if (const auto& transitEnd = Steps().transitEnd) transitEnd();
        _anis.Kill();
    }
}

bool RedBlackFightRoundBegin::Running() const {
    ENGINE_SLOT(RedBlackFightRoundBegin, Running);
    return _anis.Running();
}

// ---- 2: settlement ----

int32_t RedBlackFightSettlement::stageName() {
    ENGINE_SLOT(RedBlackFightSettlement, stageName);
    return static_cast<int32_t>(eRedBlackStage::eSettlement);
}

// Collects the nodes and results for both sides, builds the four settlement steps and starts them
// after the transition. The chips are hidden and the selection is cleared at once, without waiting
// for any step.
void RedBlackFightSettlement::begin() {
    ENGINE_SLOT(RedBlackFightSettlement, begin);
    _mAnis.Kill();
    HideChips();
    RedBlackFightData* table = Table();
    // Taken as a copy, so the nodes, frames and results below all come from one settlement.
    // Without a table an empty one is used.
    const game::BlackRedSettle settle = table ? table->mSettle : game::BlackRedSettle();
    const RedBlackStageSteps& made = Steps();

    RedBlackReslutData blue, red;
    const char* cards[] = {"Top/cards/Card0_tr", "Top/cards/Card1_tr", "Top/cards/Card2_tr",
                           "Top/cards/Card3_tr", "Top/cards/Card4_tr", "Top/cards/Card5_tr"};
    // The first three cards belong to blue and the last three to red, so i = 1 takes Card1_tr and
    // Card4_tr. SetCardInfo fills the faces in the same order.
    for (size_t i = 0; i < 3; ++i) {
        blue.cardLst[i] = ViewNode(cards[i]);
        red.cardLst[i] = ViewNode(cards[i + 3]);
    }
    blue.resultCom = ViewNode("Top/blueResult_tr");
    red.resultCom = ViewNode("Top/redResult_tr");
    blue.result = settle.bluecard().cardtype();
    red.result = settle.redcard().cardtype();

    std::vector<engine::Handle<engine::GameObject>> frames;
    frames.reserve(2);
    // A true winstate means red won. The frame list holds the winner's area first and, if the hand
    // qualifies, the special area second.
    frames.push_back(ViewNode(settle.winstate() ? "desktop/redArea_tr/redHighTip_tr"
                                                : "desktop/blueArea_tr/blackHighTip_tr"));
    if (LightsLuck(blue.result, red.result, GetPairVale(CardsOf(settle.bluecard())),
                   GetPairVale(CardsOf(settle.redcard()))))
        frames.push_back(ViewNode("desktop/specalArea_tr/resultHighTip_tr"));

    std::vector<std::unique_ptr<ICustomAni>> steps;
    steps.push_back(Make(made.openResult, RedBlackStageSteps::kOpenResult, blue, red));
    steps.push_back(Make(made.frameLight, RedBlackStageSteps::kFrameLight, frames, settle.winstate()));
    steps.push_back(Make(made.winGolds, RedBlackStageSteps::kWinGolds));
    steps.push_back(Make(made.showWin, 0.f));
    std::vector<std::any> obs(4);
    // The index must match the place of the winGolds step in the list above; a step inserted
    // before it has to move this as well. The target positions are read now, not when the step
    // begins.
    obs[2] = CreateAni2Data();
    // The hook starts the transition and returns how long the first step has to wait. Without a
    // hook the fixed kTransit keeps that gap.
    const float lead = made.transitBegin ? made.transitBegin(false) : RedBlackStageSteps::kTransit;
    _mAnis.Start(steps, obs, lead);
    FreshSelectChipNumber();
}

void RedBlackFightSettlement::end() {
    ENGINE_SLOT(RedBlackFightSettlement, end);
    // Killed before anything ends, so no further step can begin while the transition and the steps
    // are being closed.
    _mAnis.Kill();
    if (const auto& transitEnd = Steps().transitEnd) transitEnd();
    _mAnis.EndSteps();
}

bool RedBlackFightSettlement::Running() const {
    ENGINE_SLOT(RedBlackFightSettlement, Running);
    return _mAnis.Running();
}

void RedBlackFightSettlement::HideChips() {
    ENGINE_SLOT(RedBlackFightSettlement, HideChips);
    // Only the scale changes. The nodes stay in the view, so a lookup such as GetChipById still
    // finds the pictures under chips_tr.
    SetScale(ViewNode("chips_tr"), 0.f);
    SetScale(ViewNode("waitNextTip_tr"), 1.f);
}

void RedBlackFightSettlement::FreshSelectChipNumber() {
    ENGINE_SLOT(RedBlackFightSettlement, FreshSelectChipNumber);
    if (RedBlackFightData* table = Table()) table->SetCurrentSelectChip(-1, false);
    Post(eMsg::eFreshUI, eRedBlackFightUI::eFreshSelChip);
}

// Gives the rank of the first card whose rank was already met, or -1 when all ranks differ. Ranks
// 9, 4, 9 give 9 and ranks 1, 1, 5 give 14. The map serves only as a set of ranks seen and is
// cleared on entry, so the calls for the two sides don't mix.
int32_t RedBlackFightSettlement::GetPairVale(const std::vector<int32_t>& cards) {
    ENGINE_SLOT(RedBlackFightSettlement, GetPairVale, cards);
    _mDicTmp.clear();
    for (int32_t card : cards) {
        const int32_t rank = GinPokeUtil::GetRank(card);
        // Rank 1 counts as 14 to stand above the other pairs; as 1 it would fail the test against
        // 8 in LightsLuck.
        if (_mDicTmp.count(rank)) return rank == 1 ? 14 : rank;
        _mDicTmp[rank] = 0;
    }
    return -1;
}

bool RedBlackFightSettlement::LightsLuck(int32_t blueType, int32_t redType, int32_t bluePair, int32_t redPair) {
    ENGINE_SLOT_STATIC(RedBlackFightSettlement, LightsLuck, blueType, redType, bluePair, redPair);
    // The type numbers compare as they are: Null (6) counts above Pair.
    const int32_t better = std::max(blueType, redType);
    if (better > RBCardsGroup::Pair) return true;
    // At this point neither type is above Pair, and at least one is a pair. A side without one
    // brings -1, which the maximum drops: pairs of 8 and 5 light nothing, while a pair of 9
    // against no pair does.
    return better == RBCardsGroup::Pair && std::max(bluePair, redPair) > 8;
}

// Lists the head positions the won coins fly to, one for each winning slot but only one for the
// own player, who can appear in two. If no slot gained, the single target is the slot that stands
// for the other players.
RBWinGoldsData RedBlackFightSettlement::CreateAni2Data() {
    ENGINE_SLOT_STATIC(RedBlackFightSettlement, CreateAni2Data);
    RBWinGoldsData data;
    data.positions.reserve(4);
    const RedBlackFightData* table = Table();
    if (!table) return data;
    data.winner = table->mSettle.winstate() ? 1 : 0;
    const auto& headPos = Steps().headPos;
    auto add = [&](int32_t slot) {
        // A missing hook or a slot without a position adds nothing, so the list can be empty even
        // when someone won.
        if (!headPos) return;
        if (std::optional<glm::vec3> at = headPos(slot)) data.positions.push_back(*at);
    };
    const game::BlackRedSettle& settle = table->mSettle;
    bool ownAdded = false;
    bool anyWon = false;
    // Bounded by both the gains received and the slots that exist. With no gains it is -1, the
    // loop is skipped and the fallback below applies.
    const int32_t last = std::min<int32_t>(settle.goldchange_size(), RedBlackFightPlayer::totalCount) - 1;
    // Runs from the back so that the own seat is met first. If the own player gained in slots 1
    // and 6, slot 6 is added and slot 1 is skipped.
    for (int32_t slot = last; slot >= 0; --slot) {
        if (settle.goldchange(slot) < 1) continue;
        anyWon = true;
        // The own coins fly to the first of its slots met here: seat 6 before a top slot.
        if (table->mPlayers.GetHeadId(slot) == table->mSelfId) {
            if (ownAdded) continue;
            ownAdded = true;
        }
        add(slot);
    }
    if (!anyWon) add(RedBlackFightPlayer::otherIdx);
    return data;
}

// ---- 3: next round ready ----

int32_t RedBlackFightReadyNextRound::stageName() {
    ENGINE_SLOT(RedBlackFightReadyNextRound, stageName);
    return static_cast<int32_t>(eRedBlackStage::eNextRoundReady);
}

void RedBlackFightReadyNextRound::begin() {
    ENGINE_SLOT(RedBlackFightReadyNextRound, begin);
    // Sets the same flag as the enter stage but opens no view; the lobby stage is the one that
    // clears it.
    if (RedBlackFightData* table = Table()) table->mIsInGame = true;
}

void RedBlackFightReadyNextRound::end() { ENGINE_SLOT(RedBlackFightReadyNextRound, end); }

// ---- 4: back to the lobby ----

int32_t RedBlackFightBack2Lobby::stageName() {
    ENGINE_SLOT(RedBlackFightBack2Lobby, stageName);
    return static_cast<int32_t>(eRedBlackStage::eBack2Lobby);
}

// Closes the table view, opens the lobby and clears the in-game flag before eEnterLobby goes out,
// so whoever handles that message already sees the player as out of the game. A lobby that fails
// to open is logged and the rest still runs.
void RedBlackFightBack2Lobby::begin() {
    ENGINE_SLOT(RedBlackFightBack2Lobby, begin);
    UIManager::Instance().CloseView(RedBlackFightEnterGame::kViewName);
    if (auto opened = UIManager::Instance().OpenView(kLobbyView, false, {kPlayMethod}); !opened)
        CustomDebug::LogError(std::string("failed to open ") + kLobbyView + ": " + opened.error().message);
    RedBlackFightData* table = Table();
    if (table) table->mIsInGame = false;
    // A next entry closes every view again within this message: what the
    // lobby's queued actions open waits for the real return.
    if (table && table->mNextEntryFollows) return;
    Post(eMsg::eEnterLobby);
}

void RedBlackFightBack2Lobby::end() { ENGINE_SLOT(RedBlackFightBack2Lobby, end); }

// ---- the stage list and the machine ----

RedBlackFightStage::RedBlackFightStage() {
    // The position in this list is the stage id that GetStage looks up, so the order must follow
    // the numbers of eRedBlackStage.
    mStages_.push_back(std::make_unique<RedBlackFightEnterGame>());
    mStages_.push_back(std::make_unique<RedBlackFightRoundBegin>());
    mStages_.push_back(std::make_unique<RedBlackFightSettlement>());
    mStages_.push_back(std::make_unique<RedBlackFightReadyNextRound>());
    mStages_.push_back(std::make_unique<RedBlackFightBack2Lobby>());
    ENGINE_SLOT_CTOR_AFTER(RedBlackFightStage);
}

IGameStage* RedBlackFightStage::GetStage(int32_t i) {
    ENGINE_SLOT(RedBlackFightStage, GetStage, i);
    // An id outside the list gives null rather than a stage.
    if (i < 0 || i >= static_cast<int32_t>(mStages_.size())) return nullptr;
    return mStages_[static_cast<size_t>(i)].get();
}

RedBlackFightStageMgrSystem::RedBlackFightStageMgrSystem() {
    InitStage();
    ENGINE_SLOT_CTOR_AFTER(RedBlackFightStageMgrSystem);
}

RedBlackFightStageMgrSystem::~RedBlackFightStageMgrSystem() {
    if (mSubscribed_ && MsgMgr::HasInstance()) {
        MsgMgr::Instance().UnRegist(eMsg::eGameOver, this);
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    }
}

// Creates nothing: the stage list is built by the first GetStage call.
void RedBlackFightStageMgrSystem::InitStage() { ENGINE_SLOT(RedBlackFightStageMgrSystem, InitStage); }

IGameStage* RedBlackFightStageMgrSystem::GetStage(int32_t id) {
    ENGINE_SLOT(RedBlackFightStageMgrSystem, GetStage, id);
    // Built once and kept, so the same stage objects serve every round, and a stage's end() finds
    // the chain that its begin() started.
    if (!mStage_) mStage_ = std::make_unique<RedBlackFightStage>();
    return mStage_->GetStage(id);
}

void RedBlackFightStageMgrSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(RedBlackFightStageMgrSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void RedBlackFightStageMgrSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(RedBlackFightStageMgrSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    if (!mSubscribed_) return;
    for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

void RedBlackFightStageMgrSystem::EndGame() {
    ENGINE_SLOT_OVERRIDE(RedBlackFightStageMgrSystem, SystemBase, EndGame);
    // Unsubscribed first: the next entry's stage request reaches only its own machine.
    SystemBase::EndGame();
    // Called directly instead of posted as ePlayStage, because after the base call this system no
    // longer hears its own messages.
    PlayStage(static_cast<int32_t>(eRedBlackStage::eBack2Lobby));
}

bool RedBlackFightStageMgrSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(RedBlackFightStageMgrSystem, HandleMsgSub, sender, ms, extra);
    if (ms != eMsg::ePlayStage) return false;
    // any_cast matches the exact type, so an enum value is not found as an int32_t and needs its
    // own branch. An id of another integer type is logged as missing.
    if (const auto* id = std::any_cast<int32_t>(&extra))
        PlayStage(*id);
    else if (const auto* stage = std::any_cast<eRedBlackStage>(&extra))
        PlayStage(static_cast<int32_t>(*stage));
    else
        CustomDebug::LogError("failed to play a red/black stage: the message carries no stage id");
    return false;
}

// ---- the settlement system ----

RedBlackFightSettlementSystem::RedBlackFightSettlementSystem() {
    ENGINE_SLOT_CTOR_AFTER(RedBlackFightSettlementSystem);
}

RedBlackFightSettlementSystem::~RedBlackFightSettlementSystem() {
    if (mSubscribed_ && MsgMgr::HasInstance()) {
        MsgMgr::Instance().UnRegist(eMsg::eGameOver, this);
        for (eMsg ms : _mMs) MsgMgr::Instance().UnRegist(ms, this);
    }
}

void RedBlackFightSettlementSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(RedBlackFightSettlementSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : _mMs) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void RedBlackFightSettlementSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(RedBlackFightSettlementSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    if (!mSubscribed_) return;
    for (eMsg ms : _mMs) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

bool RedBlackFightSettlementSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(RedBlackFightSettlementSystem, HandleMsgSub, sender, ms, extra);
    if (ms == eMsg::eRBSettlement) CalcSettleInfo();
    return false;
}

// The faces are set first, because the stage requested next starts the step that opens the cards.
// The id is cast to int32_t, the first form HandleMsgSub of the stage system looks for.
void RedBlackFightSettlementSystem::CalcSettleInfo() {
    ENGINE_SLOT(RedBlackFightSettlementSystem, CalcSettleInfo);
    SetCardInfo();
    Post(eMsg::ePlayStage, static_cast<int32_t>(eRedBlackStage::eSettlement));
}

void RedBlackFightSettlementSystem::SetCardInfo() {
    ENGINE_SLOT(RedBlackFightSettlementSystem, SetCardInfo);
    const RedBlackFightData* table = Table();
    const auto& setFaces = Steps().setCardFaces;
    // Without a table or an installed hook no faces are set, but CalcSettleInfo still requests the
    // stage.
    if (!table || !setFaces) return;
    // Each side fills only its own three images; a missing card is -1.
    std::vector<int32_t> cards(6, -1);
    const game::CardInfo* sides[] = {&table->mSettle.bluecard(), &table->mSettle.redcard()};
    // Red's second card lands at 1 * 3 + 1 = 4. If blue has only two cards, index 2 stays -1 and
    // red still starts at 3; cards beyond the third of a side are ignored.
    for (size_t s = 0; s < 2; ++s)
        for (int32_t i = 0; i < 3 && i < sides[s]->cards_size(); ++i) cards[s * 3 + static_cast<size_t>(i)] = sides[s]->cards(i);
    setFaces(cards);
}

}  // namespace poke
