#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/IGlobalData.h"
#include "client/malay/MalayRyDataNodeBase.h"
#include "client/malay/MalayRyMidders.h"
#include "client/malay/MalayRyRecords.h"
#include "client/malay/MalayRyTableData.h"
#include "client/malay/MalayRyUi.h"
#include "game.pb.h"

namespace poke {

class malayRy_view;
class MalayRyRoundEndMidder;
class MalayRyHintHelper;
class ICalcPossible;
class MalayRyHeadUi;

// The whole state of one Malay round, in the registry under key 14. Every
// system, refresher, calculator and view of the table reaches it through
// MalayRyDataUtil. A new round replaces it. Main thread only.
class MalayRyData : public MalayRyDataNodeBase, public IGlobalData {
public:
    explicit MalayRyData(std::string selfId);
    ~MalayRyData() override;
    MalayRyData(const MalayRyData&) = delete;
    MalayRyData& operator=(const MalayRyData&) = delete;

    int32_t getGlobalDataKey() override;
    // At most one record per role: a record goes when its role's trusteeship
    // ends; a role without one gets the message whatever its state.
    void RefPlayerIsTrusteeship(const game::S2CChangeTrusteeShip& msg);
    // The own play: the group as it stands after it (its slot and whole card
    // list, jokers with the card they stand for) is shown at once and sent;
    // the server's answer confirms it or rolls table and hand back.
    void StickCards(const MalayRyTableItem& group);

    std::vector<game::S2CChangeTrusteeShip> trusteeShipList;
    std::string mSelfId;
    // Set by the view itself; none before it exists.
    malayRy_view* mView = nullptr;
    MalayRyPlayer mPlayer;
    MalayRyTurn mTurn;
    MalayRyUi mUiData;
    // None until the deal.
    std::shared_ptr<MalayRyRoundEndMidder> mRoundEndMidder;
    MalayRyHandCardsData mHandCard;
    MalayRyTableData mTable;
    // None before the first turn message and again after each own play.
    std::shared_ptr<MalayRyHintHelper> mHelper;
    std::shared_ptr<ICalcPossible> mCalc;
    // None until the first format refresh.
    std::shared_ptr<MalayRyFormat> mCardFormat;
    std::shared_ptr<IDiscardMidder> mOperator;
    std::shared_ptr<MalayRyHeadUi> mHeadUi;
    bool mIsFourTable = false;
    bool mIsInMatch = false;
    bool mIsInSettle = false;
    bool mIsOut = false;
    bool mIsAuto = false;
    bool mIsInGame = false;
    bool mIsPlayStage = false;
    bool mIsReBuild = false;
    int32_t mBoomNums = 1;
    bool isMyFirstTurn = false;
};

// The current round's data: looked up in the registry after a clear, then
// held, so a handler of the ending round never reads a freed object.
class MalayRyDataUtil {
public:
    // None while the registry holds no Malay data (looked up again next time).
    static MalayRyData* mData();
    static std::shared_ptr<MalayRyData> Shared();
    static void ClearData();

private:
    static std::shared_ptr<MalayRyData> sCache_;
};

}  // namespace poke
