/*
 * Holds the state of one red-black table: heads, bets, chips on the areas, its systems and the
 * actions other code hangs on it. GlobalData keeps the table, and RedBlackFightDataUtil finds it
 * there and caches it weakly, so the cache never prolongs its life. The selected chip index also
 * has a static copy that carries the choice from one table to the next until the connection's
 * close action resets it. When a table ends, TakeSystems hands its systems to the caller, and
 * RedBlackRoundPark can hold ended objects until the frame's cleanup phase or an engine reset.
 */
#include "client/redblack/RedBlackFightData.h"

#include <utility>

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/GlobalData.h"
#include "client/core/GuardedCall.h"
#include "client/core/role/RoleInfo.h"
#include "client/net/IWebFuction.h"
#include "client/net/NetMgr.h"
#include "client/redblack/RedBlackFightNetSystem.h"
#include "client/table/UIHeadBase.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"

namespace poke {

namespace {

// These two are returned by reference when an index is out of range, so they must live as long as
// the program; a local would leave the caller with a dangling reference.
const std::string kNoId;
const std::vector<engine::Handle<engine::GameObject>> kNoGolds;

// One switch serves every RedBlackFightPlayer, since SetThrowerSwitch is static. It is empty until
// set, so it is tested before each call.
RedBlackFightPlayer::ThrowerSwitch& Thrower() {
    static RedBlackFightPlayer::ThrowerSwitch change;
    return change;
}

// Remembers which connection already carries the close action. Being weak, it neither keeps that
// connection open nor matches a new one after the old is freed.
std::weak_ptr<IWebFuction>& ClosingRegistered() {
    static std::weak_ptr<IWebFuction> web;
    return web;
}

std::vector<std::shared_ptr<void>>& Parked() {
    static std::vector<std::shared_ptr<void>> parked;
    return parked;
}

// The hooks stay for the life of the engine, so the flag lets only the first Park add them;
// otherwise each parked round would add another pair.
void HookParkOnce() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    engine::Engine& engine = engine::Engine::Instance();
    engine.AddSystemHook(engine::FramePhase::Cleanup, [] { RedBlackRoundPark::FreeParked(); });
    engine.AddResetHandler([] { RedBlackRoundPark::FreeParked(); });
}

}  // namespace

const RBHeadData& RBHeadData::Default() {
    ENGINE_SLOT_STATIC(RBHeadData, Default);
    static const RBHeadData empty;
    return empty;
}

// Looks up all six widgets even after one is missing, so a single run logs every gap; the result
// is true only if all were found. A null head returns at once and leaves the handles as they were.
bool RBHeadUIData::Init(engine::GameObject* headObject) {
    ENGINE_SLOT(RBHeadUIData, Init, headObject);
    if (!headObject) {
        CustomDebug::LogError("failed to find a head's widgets: the head is missing");
        return false;
    }
    bool whole = true;
    auto find = [&](engine::Handle<engine::GameObject>& into, const char* path) {
        engine::GameObject* ob = headObject->Find(path);
        if (!ob) {
            CustomDebug::LogError(std::string("failed to find a head's widget: no \"") + path + "\" under " +
                                  headObject->name());
            whole = false;
        }
        // Assigned even when the lookup failed, so a repeated Init cannot leave a handle to a
        // widget of the previous head.
        into = engine::Handle<engine::GameObject>(ob);
    };
    find(mHeadImg, "headImg");
    find(mCoinTex, "coinControl/coinRoot/coinNum");
    find(mWinText, "winText");
    find(mLostText, "lostText");
    find(mPropertyImg, "proCap");
    find(mWinImg, "winCap");
    return whole;
}

// The guard for all slot access in this class. The what text completes the log line: slot -1 with
// "find a head" logs "failed to find a head: head slot -1 is outside 0..", followed by the last
// valid slot.
bool RedBlackFightPlayer::InRange(int32_t idx, const char* what) {
    ENGINE_SLOT_STATIC(RedBlackFightPlayer, InRange, idx, what);
    if (idx >= 0 && idx < totalCount) return true;
    CustomDebug::LogError(std::string("failed to ") + what + ": head slot " + std::to_string(idx) +
                          " is outside 0.." + std::to_string(totalCount - 1));
    return false;
}

const std::string& RedBlackFightPlayer::GetHeadId(int32_t idx) const {
    ENGINE_SLOT(RedBlackFightPlayer, GetHeadId, idx);
    return InRange(idx, "read a head's id") ? mHeadIds_[idx] : kNoId;
}

// Uses find rather than operator[], so asking for an unknown id gives null and does not add an
// empty record.
std::shared_ptr<RBHeadData> RedBlackFightPlayer::GetHeadData(const std::string& id) const {
    ENGINE_SLOT_OVERLOAD(RedBlackFightPlayer, GetHeadData, "(string)", id);
    auto it = mId2HeadData_.find(id);
    return it == mId2HeadData_.end() ? nullptr : it->second;
}

// Goes from slot to id to record. A free slot has an empty id and gives null, as does an id whose
// record has not been stored yet; the two are set separately.
std::shared_ptr<RBHeadData> RedBlackFightPlayer::GetHeadData(int32_t idx) const {
    ENGINE_SLOT_OVERLOAD(RedBlackFightPlayer, GetHeadData, "(int32_t)", idx);
    const std::string& id = GetHeadId(idx);
    return id.empty() ? nullptr : GetHeadData(id);
}

void RedBlackFightPlayer::SetHeadId(int32_t idx, const std::string& id) {
    ENGINE_SLOT(RedBlackFightPlayer, SetHeadId, idx, id);
    if (InRange(idx, "set a head's id")) mHeadIds_[idx] = id;
}

// A record already kept under this id is replaced; holders of the old shared pointer keep seeing
// the old one.
void RedBlackFightPlayer::SetHeadId2HeadData(const std::string& id, std::shared_ptr<RBHeadData> record) {
    ENGINE_SLOT(RedBlackFightPlayer, SetHeadId2HeadData, id, record);
    mId2HeadData_[id] = std::move(record);
}

void RedBlackFightPlayer::AddPlayer(int32_t idx, std::shared_ptr<IUIHeadBase> head) {
    ENGINE_SLOT(RedBlackFightPlayer, AddPlayer, idx, head);
    if (InRange(idx, "keep a head")) mHeadFunc_[idx] = std::move(head);
}

// The pointer is borrowed: it stays valid only until AddPlayer replaces this slot's head or its
// last owner goes. Null also means that no head was added yet.
IUIHeadBase* RedBlackFightPlayer::GetHeadFunc(int32_t idx) const {
    ENGINE_SLOT(RedBlackFightPlayer, GetHeadFunc, idx);
    return InRange(idx, "find a head") ? mHeadFunc_[idx].get() : nullptr;
}

RBHeadUIData* RedBlackFightPlayer::GetHeadUiData(int32_t idx) {
    ENGINE_SLOT(RedBlackFightPlayer, GetHeadUiData, idx);
    return InRange(idx, "find a head's widgets") ? &mHeadUis_[idx] : nullptr;
}

// Moves the mark that shows which listed slot is the own player; -1 removes it. Going from slot 2
// to slot 4 calls the switch with (2, true), then (4, false). An invalid index is logged and
// treated as -1, so the old mark still goes.
void RedBlackFightPlayer::ChangeFakeSelfHead(int32_t idx) {
    ENGINE_SLOT(RedBlackFightPlayer, ChangeFakeSelfHead, idx);
    if (idx >= selfIdx || idx < -1) {
        CustomDebug::LogError("failed to mark the own player's listed slot: " + std::to_string(idx) +
                              " is not a listed slot");
        idx = -1;
    }
    const ThrowerSwitch& change = Thrower();
    if (_fakeSelfIdx >= 0 && change) change(*this, _fakeSelfIdx, true);
    if (idx >= 0 && change) change(*this, idx, false);
    // Stored last: during both switch calls FakeSelfIdx still reports the previous slot. It is
    // stored even when no switch is set.
    _fakeSelfIdx = idx;
}

int32_t RedBlackFightPlayer::FakeSelfIdx() const {
    ENGINE_SLOT(RedBlackFightPlayer, FakeSelfIdx);
    return _fakeSelfIdx;
}

void RedBlackFightPlayer::SetThrowerSwitch(ThrowerSwitch change) {
    ENGINE_SLOT_STATIC(RedBlackFightPlayer, SetThrowerSwitch, change);
    Thrower() = std::move(change);
}

// The result is a status, not an index: 1 for a null item, which is not kept, and 0 for success.
int32_t RedBlackFightNodeBase::AddData(std::shared_ptr<IRedBlackFightData> item) {
    ENGINE_SLOT(RedBlackFightNodeBase, AddData, item);
    if (!item) return 1;
    mDataList_.push_back(std::move(item));
    return 0;
}

RedBlackFightData::RedBlackFightData(std::string selfId) : mSelfId(std::move(selfId)) {
    // A new table starts on the chip saved by the previous one, read from the static index.
    mCurrentSelChip = mSelectChipIdx;
    EnsureCloseActions();
    mSelfSelectInfo.set_roleid(mSelfId);
    // Room set aside against repeated reallocation, not a limit: both lists can grow past it.
    mGoldObs.reserve(200);
    mPlayerList.reserve(40);
    mMaxBet = ReadMaxBet();
    AddSomeAction();
    ENGINE_SLOT_CTOR_AFTER(RedBlackFightData, mSelfId);
}

RedBlackFightData::~RedBlackFightData() = default;

int32_t RedBlackFightData::getGlobalDataKey() {
    ENGINE_SLOT(RedBlackFightData, getGlobalDataKey);
    return static_cast<int32_t>(eGlobalData::eRedBlackFight);
}

// Gives 0 when the table is missing or the read fails. With a limit of 0, CanBetMore is false even
// before the first bet.
int32_t RedBlackFightData::ReadMaxBet() {
    ENGINE_SLOT_STATIC(RedBlackFightData, ReadMaxBet);
    int32_t value = 0;
    const std::shared_ptr<IRoleInfoSource>& source = RoleInfo::Instance().Source();
    std::shared_ptr<singleValue_interface> table = source ? source->GetSingleValue() : nullptr;
    if (!table) {
        CustomDebug::LogError(std::string("failed to read ") + kMaxBetKey + ": no single_value table");
        return value;
    }
    // value is assigned only after GetInt has returned, so an exception from it leaves the 0.
    GuardedCall(CaughtAs::Error, std::string("read single_value ") + kMaxBetKey,
                [&] { value = table->GetInt(kMaxBetKey, "value"); });
    return value;
}

void RedBlackFightData::AddSomeAction() {
    ENGINE_SLOT(RedBlackFightData, AddSomeAction);
    // Filled in by the entry, which knows the table's systems.
}

// Called for each new table but adds the close action once per connection: a second table on the
// same connection finds it remembered and returns.
void RedBlackFightData::EnsureCloseActions() {
    ENGINE_SLOT_STATIC(RedBlackFightData, EnsureCloseActions);
    if (NetMgr::isRelaseIns()) return;
    NetMgr& net = NetMgr::Instance();
    std::shared_ptr<IWebFuction> web = net.GetGameWeb();
    if (!web || ClosingRegistered().lock() == web) return;
    ClosingRegistered() = web;
    // Captures nothing and touches only statics, so it can run after the table that added it is
    // gone. Forgetting the connection lets a later table register again.
    net.AddGameWebCloseAc([] {
        mSelectChipIdx = 0;
        mShowData.reset();
        ClosingRegistered().reset();
    });
}

// The caller becomes the owner and decides when the systems are destroyed. The swap leaves
// mSystemList empty, which other code can read as a sign that the table has ended.
RedBlackFightData::SystemList RedBlackFightData::TakeSystems() {
    ENGINE_SLOT(RedBlackFightData, TakeSystems);
    SystemList systems;
    systems.swap(mSystemList);
    // The sender is one of them: a quit or a bet on the ended table sends nothing rather than through a freed system.
    mWeb = nullptr;
    return systems;
}

// A negative index passes and means that no chip is selected; only indexes past the last chip are
// refused. With save false the choice lasts for this table alone, with save true the next table
// starts on it.
void RedBlackFightData::SetCurrentSelectChip(int32_t idx, bool save) {
    ENGINE_SLOT(RedBlackFightData, SetCurrentSelectChip, idx, save);
    if (idx >= kRBChipCount) {
        CustomDebug::LogError("failed to select chip " + std::to_string(idx) + ": the table has five");
        return;
    }
    mCurrentSelChip = idx;
    if (save) mSelectChipIdx = idx;
}

void RedBlackFightData::AddAreaGold(int32_t area, engine::GameObject* image) {
    ENGINE_SLOT(RedBlackFightData, AddAreaGold, area, image);
    if (area < 0 || area >= kRBAreaCount) {
        CustomDebug::LogError("failed to keep a chip: area " + std::to_string(area) + " is not on the table");
        return;
    }
    // The same handle goes into both the list of all chips and its area's list, so code that
    // removes chips has to keep the two in step.
    engine::Handle<engine::GameObject> handle(image);
    mGoldObs.push_back(handle);
    mAreaGolds[area].push_back(handle);
}

const std::vector<engine::Handle<engine::GameObject>>& RedBlackFightData::GetGoldByArea(int32_t area) const {
    ENGINE_SLOT(RedBlackFightData, GetGoldByArea, area);
    if (area < 0 || area >= kRBAreaCount) {
        CustomDebug::LogError("failed to read the chips of area " + std::to_string(area) + ": not on the table");
        return kNoGolds;
    }
    return mAreaGolds[area];
}

// Compares only what is already bet: with a limit of 1000, a total of 999 still allows a bet and
// 1000 does not.
bool RedBlackFightData::CanBetMore() const {
    ENGINE_SLOT(RedBlackFightData, CanBetMore);
    return mSelfTotalBetCoin < mMaxBet;
}

int32_t RedBlackFightData::GetWillBetCoinNumber() const {
    ENGINE_SLOT(RedBlackFightData, GetWillBetCoinNumber);
    // No selection gives a bet of 0 and keeps a negative index away from the array.
    if (mCurrentSelChip < 0 || mCurrentSelChip >= kRBChipCount) return 0;
    return mChipNums[mCurrentSelChip];
}

std::shared_ptr<RBHeadData> RedBlackFightData::SelfHead() const {
    ENGINE_SLOT(RedBlackFightData, SelfHead);
    return mPlayers.GetHeadData(mSelfId);
}

// The pointer does not keep the table alive. Code that runs actions able to end or replace the
// table should hold Shared() instead.
RedBlackFightData* RedBlackFightDataUtil::mData() {
    ENGINE_SLOT_STATIC(RedBlackFightDataUtil, mData);
    return Shared().get();
}

std::shared_ptr<RedBlackFightData> RedBlackFightDataUtil::Shared() {
    ENGINE_SLOT_STATIC(RedBlackFightDataUtil, Shared);
    // The cached table wins for as long as anyone owns it, even if GlobalData has moved on to
    // another. ClearData drops the cache so that the next call asks GlobalData again.
    if (std::shared_ptr<RedBlackFightData> cached = mData_.lock()) return cached;
    // Checked first, so a lookup during shutdown gives null without going to a missing GlobalData.
    if (!GlobalData::HasInstance()) return nullptr;
    std::shared_ptr<RedBlackFightData> table = GlobalData::GetData<RedBlackFightData>(eGlobalData::eRedBlackFight);
    mData_ = table;
    return table;
}

void RedBlackFightDataUtil::ClearData() {
    ENGINE_SLOT_STATIC(RedBlackFightDataUtil, ClearData);
    mData_.reset();
}

void RedFightHelper::DoAllAction(RedFightActionName group) {
    ENGINE_SLOT_STATIC_OVERLOAD(RedFightHelper, DoAllAction, "(RedFightActionName)", group);
    // Held: an action may replace the table.
    std::shared_ptr<RedBlackFightData> table = RedBlackFightDataUtil::Shared();
    if (table) DoAllAction(*table, group);
}

// The group's single actions run before its static ones. The table comes by reference, so the
// caller must keep it alive until both passes are done.
void RedFightHelper::DoAllAction(RedBlackFightData& table, RedFightActionName group) {
    ENGINE_SLOT_STATIC_OVERLOAD(RedFightHelper, DoAllAction, "(RedBlackFightData,RedFightActionName)", table, group);
    const auto name = static_cast<int32_t>(group);
    table.mSingleAction.DoAllActionWithClear(name);
    table.mStaticAction.DoAllAction(name);
}

void RedFightHelper::PlayOneShotAudio(int32_t id) {
    ENGINE_SLOT_STATIC(RedFightHelper, PlayOneShotAudio, id);
    const RedBlackFightData* table = RedBlackFightDataUtil::mData();
    // Silent while the table is rebuilt or messages are replayed, so past events do not sound
    // again all at once. Without a table the sound still plays unless a replay is running.
    if ((table && table->mIsReBuild) || RedBlackFightNetSystem::IsReplaying()) return;
    AudioMgr::Instance().PlayOneShot(id);
}

// Keeps an ended object alive beyond the call that ended it. The void pointer accepts any type,
// and the shared pointer still runs the right destructor.
void RedBlackRoundPark::Park(std::shared_ptr<void> round) {
    ENGINE_SLOT_STATIC(RedBlackRoundPark, Park, round);
    if (!round) return;
    HookParkOnce();
    Parked().push_back(std::move(round));
}

size_t RedBlackRoundPark::Count() {
    ENGINE_SLOT_STATIC(RedBlackRoundPark, Count);
    return Parked().size();
}

// If freeing A parks B, B lands in the emptied list and the loop's second pass frees it. Clearing
// the list in place would let A's destructor push into a vector that is being cleared.
void RedBlackRoundPark::FreeParked() {
    ENGINE_SLOT_STATIC(RedBlackRoundPark, FreeParked);
    // Taken out first: a freed object may park another.
    while (!Parked().empty()) {
        std::vector<std::shared_ptr<void>> freeing;
        freeing.swap(Parked());
        freeing.clear();
    }
}

}  // namespace poke
