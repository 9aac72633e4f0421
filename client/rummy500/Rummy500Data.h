#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/cards/strategyUtil.h"
#include "client/core/IGlobalData.h"
#include "client/core/NewTypePool.h"
#include "client/rummy500/Rummy500CardsData.h"
#include "client/rummy500/Rummy500DataNodeBase.h"
#include "client/rummy500/Rummy500Interfaces.h"
#include "client/rummy500/Rummy500Player.h"
#include "client/rummy500/Rummy500Records.h"
#include "client/rummy500/Rummy500Ui.h"
#include "client/rummy500/TableGroupData.h"
#include "engine/scene/Handle.h"
#include "game.pb.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace poke {

class IWebFuction;
class rummy500_view;
class ry500jiesuan_view;

// The whole state of one Rummy 500 table, in the registry under key 11.
// Every system, view and refresher of the table reads and writes it through
// Rummy500DataUtil::mData(). Main thread only.
class Rummy500Data : public Rummy500DataNodeBase, public IGlobalData {
public:
    Rummy500Data();
    ~Rummy500Data() override;
    Rummy500Data(const Rummy500Data&) = delete;
    Rummy500Data& operator=(const Rummy500Data&) = delete;

    int32_t getGlobalDataKey() override;

    // The slot of a seated role, -1 when it has none.
    int32_t getPosIndex(const std::string& id) const;
    // The head object of a seated role; none when unseated or before the heads exist.
    engine::ObjectRef GetHeadObjByRoleId(const std::string& roleId) const;
    // Own turn and drawn: may meld or discard.
    bool IsCanBeOperator() const;
    // Own turn, not drawn yet.
    bool IsCanBePack() const;
    bool GetPlayerIsTrusteeship(const std::string& id) const;
    // The list follows the seated players' records.
    void InitPlayerIsTrusteeship();
    void RefPlayerIsTrusteeship(const game::S2CChangeTrusteeShip& msg);
    // Drops the first hint holding the same cards as `list`.
    void RemoveHintData(const std::vector<int32_t>& list);
    // Same size and every card of list0 in list1.
    static bool IsSame(const std::vector<int32_t>& list0, const std::vector<int32_t>& list1);
    // The per-round state cleared before the next round.
    void RstData();

    std::string mSelfId;
    int32_t mSelfPlayerPos = -1;
    game::Begin mGameBeginData;
    std::shared_ptr<IWebFuction> mWeb;
    // Set by the views themselves; the settlement view clears its own at dispose.
    rummy500_view* mView = nullptr;
    ry500jiesuan_view* mSettleView = nullptr;
    Rummy500Turn mTurn;
    Rummy500ExData mExData;
    Rummy500Player mPlayers;
    Rummy500Ui mUiData;
    std::map<int32_t, std::string> mUiId2HeadId;
    // Empty until the player system makes the heads.
    std::vector<std::shared_ptr<IRY500HeadUi>> mHeadUis;
    Rummy500HandCardsData mHandCardsData;
    Rummy500DisCardsData mDisCardsData;
    NewTypePool<TableGroupData>::Handle mTableGroupData;
    // None until the first search.
    std::shared_ptr<CardLists> mHintData;
    std::shared_ptr<ICalcMidder> mCalcMidder;
    // Nothing sets it: no seat is marked the round's winner.
    std::string mWinnerId;
    bool mIsInGame = false;
    bool mIsPrivate = false;
    engine::Handle<engine::RectTransform> mUnKnowCard;
    game::PersianRummyEnd mSettleData;
    Rummy500TowData mRummy500TowData;
    std::vector<game::S2CChangeTrusteeShip> trusteeShipList;
    int32_t mTableRemainCardsNum = 0;
    bool IsBeginGame = false;
    bool mIsReBuild = false;
    bool mIsPlayStage = false;
    bool mIsRoundReady = true;
    int32_t mNewGroupFlag = 18;
    int32_t mOutRangeNum = 9;
};

// The current table's data: read from the registry after a clear, then cached.
class Rummy500DataUtil {
public:
    // None while the registry holds no Rummy 500 data.
    static Rummy500Data* mData();
    static std::shared_ptr<Rummy500Data> Shared();
    // Forgets the cache; the registry keeps its item.
    static void ClearData();

private:
    static std::weak_ptr<Rummy500Data> sCache_;
};

}  // namespace poke
