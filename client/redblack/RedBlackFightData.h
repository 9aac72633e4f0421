#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/IGlobalData.h"
#include "client/core/SingleActionCalls.h"
#include "client/redblack/RedBlackTypes.h"
#include "client/table/SystemBase.h"
#include "common.pb.h"
#include "engine/scene/Handle.h"
#include "game.pb.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

class IUIHeadBase;
class UIBase;
class RedBlackFightNetSystem;

// One head record; a player standing in two slots has one.
struct RBHeadData {
    std::string mID;
    std::string mAvator;
    int32_t mIcon = 0;
    int32_t mGold = 0;
    int32_t mGem = 0;
    std::string mPlayerName;
    int64_t mWinNum = 0;
    CustomPerPlayerRaiseInfo mRaiseInfo;
    common::PlayerHeadInfo mServerHead;

    // What a head shows while its slot is empty.
    static const RBHeadData& Default();
};

// The widgets of one head, found under its object by their child paths.
struct RBHeadUIData {
    engine::Handle<engine::GameObject> mHeadImg, mCoinTex, mWinText, mLostText, mPropertyImg, mWinImg;
    // False (logged) when the head or a child is missing; the found ones are kept.
    bool Init(engine::GameObject* headObject);
};

// The eight head slots: 0-2 the richest, 3-5 the top winners, 6 the own
// player, 7 everyone else under "other".
class RedBlackFightPlayer {
public:
    static constexpr int32_t totalCount = kRBHeadCount;
    static constexpr int32_t otherIdx = 7;
    static constexpr int32_t selfIdx = 6;
    static constexpr const char* otherPlayer = "other";

    // A slot outside 0..7 is logged and reads as empty.
    const std::string& GetHeadId(int32_t idx) const;
    std::shared_ptr<RBHeadData> GetHeadData(const std::string& id) const;
    std::shared_ptr<RBHeadData> GetHeadData(int32_t idx) const;
    void SetHeadId(int32_t idx, const std::string& id);
    void SetHeadId2HeadData(const std::string& id, std::shared_ptr<RBHeadData> record);
    void AddPlayer(int32_t idx, std::shared_ptr<IUIHeadBase> head);
    IUIHeadBase* GetHeadFunc(int32_t idx) const;
    RBHeadUIData* GetHeadUiData(int32_t idx);
    // The own player also stands in slot idx (-1: in none): that head stops
    // throwing chips, the one it held before throws again.
    void ChangeFakeSelfHead(int32_t idx);
    int32_t FakeSelfIdx() const;

    // Gives a slot's head its chip thrower back (true) or takes it (false);
    // the chip flights install it.
    using ThrowerSwitch = std::function<void(RedBlackFightPlayer&, int32_t slot, bool throws)>;
    static void SetThrowerSwitch(ThrowerSwitch change);

private:
    static bool InRange(int32_t idx, const char* what);
    std::array<RBHeadUIData, kRBHeadCount> mHeadUis_;
    std::array<std::string, kRBHeadCount> mHeadIds_;
    std::map<std::string, std::shared_ptr<RBHeadData>> mId2HeadData_;
    std::array<std::shared_ptr<IUIHeadBase>, kRBHeadCount> mHeadFunc_;
    int32_t _fakeSelfIdx = -1;
};

// Attached items of the table data; nothing in this game attaches any.
class IRedBlackFightData {
public:
    virtual ~IRedBlackFightData() = default;
};

class RedBlackFightNodeBase : public IRedBlackFightData {
public:
    // 1 for none, else 0.
    int32_t AddData(std::shared_ptr<IRedBlackFightData> item);
    template <class T>
    T* GetData() const {
        for (const auto& item : mDataList_)
            if (auto* t = dynamic_cast<T*>(item.get())) return t;
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<IRedBlackFightData>> mDataList_;
};

// One red/black round's table, in the registry under key 12. Built afresh
// for every round and every reconnect; what outlives a round is in the
// statics. It owns the round's systems. Main thread.
class RedBlackFightData : public RedBlackFightNodeBase, public IGlobalData {
public:
    using SystemList = std::vector<std::shared_ptr<ISystem>>;
    static constexpr int32_t blueArea = 0;
    static constexpr int32_t redArea = 1;
    static constexpr int32_t specalArea = 2;
    static constexpr const char* kMaxBetKey = "MAX_BET_REDANDBLUE";

    explicit RedBlackFightData(std::string selfId);
    ~RedBlackFightData() override;
    RedBlackFightData(const RedBlackFightData&) = delete;
    RedBlackFightData& operator=(const RedBlackFightData&) = delete;

    int32_t getGlobalDataKey() override;

    void SetCurrentSelectChip(int32_t idx, bool save);
    // An area outside the table is logged and the image not kept.
    void AddAreaGold(int32_t area, engine::GameObject* image);
    const std::vector<engine::Handle<engine::GameObject>>& GetGoldByArea(int32_t area) const;
    bool CanBetMore() const;
    int32_t GetWillBetCoinNumber() const;
    // The own head record; none before the first show.
    std::shared_ptr<RBHeadData> SelfHead() const;

    // The statics reset when the current game connection closes: registered
    // once per connection.
    static void EnsureCloseActions();
    // The round's systems, handed over once the round ends.
    SystemList TakeSystems();

    // The last show of the current connection; none once it closed.
    static inline std::shared_ptr<const game::BeginGameShow> mShowData;
    static inline int32_t mSelectChipIdx = 0;

    int32_t mBetTime = 0;
    int64_t mBetEndTime = 0;
    std::vector<game::PerPlayerInfo> mPlayerList;
    eRBRaiseType mRaiseType = eRBRaiseType::eNone;
    int32_t mSelfTotalBetCoin = 0;
    int32_t mMaxBet = 0;
    std::vector<engine::Handle<engine::GameObject>> mGoldObs;
    std::array<std::vector<engine::Handle<engine::GameObject>>, kRBAreaCount> mAreaGolds;
    game::BlackRedSettle mSettle;
    std::optional<CustomTotalInfoPerSecond> mPreRaiseInfo;
    std::optional<CustomTotalInfoPerSecond> mNowRaiseInfo;
    game::PerPlayerRaiseInfo mSelfSelectInfo;
    SingleActionCalls mSingleAction;
    SingleActionCalls mStaticAction;
    int32_t mCurrentSelChip = 0;
    int32_t mBlueWinRate = 0;
    RBChipValues mChipNums{};
    const std::string mSelfId;
    // Owned by mSystemList; none before the entry set it and once the systems are handed over.
    RedBlackFightNetSystem* mWeb = nullptr;
    // Set by the view when it is made; reads as none once it is released.
    engine::Handle<UIBase> mView;
    RedBlackFightPlayer mPlayers;
    game::NotifyBegin mNotifyBeginData;
    game::GemeBegin mGameBeginData;
    bool mIsInGame = false;
    SystemList mSystemList;
    bool mIsReBuild = false;
    bool mIsSettleStage = false;
    // Set when this table's end builds the next one on the same flow (the next
    // round, a made reconnect): the lobby it passes through is not a return.
    bool mNextEntryFollows = false;

private:
    void AddSomeAction();
    static int32_t ReadMaxBet();
};

// The current table: read from the registry after a clear, then cached.
class RedBlackFightDataUtil {
public:
    static RedBlackFightData* mData();
    static std::shared_ptr<RedBlackFightData> Shared();
    static void ClearData();

private:
    // Not an owner: the registry is, so the table goes with the client's
    // singletons at exit, before the engine services its heads' tweens live in.
    static inline std::weak_ptr<RedBlackFightData> mData_;
};

class RedFightHelper {
public:
    // The group's one-shot actions run and are dropped; its standing ones
    // run and stay.
    static void DoAllAction(RedFightActionName group);
    static void DoAllAction(RedBlackFightData& table, RedFightActionName group);
    // Silent during a reconnect replay.
    static void PlayOneShotAudio(int32_t id);
};

// Where an ended round waits: it ends inside calls of its own objects, so it
// is freed at the frame's clean-up, never inside them.
class RedBlackRoundPark {
public:
    static void Park(std::shared_ptr<void> round);
    static size_t Count();
    static void FreeParked();
};

}  // namespace poke
