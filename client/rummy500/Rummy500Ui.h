#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/cards/IRummyLinked.h"

namespace poke {

// The refresh slots of eFreshUI.
enum class eRummy500UI : int32_t {
    eDiscardArea = 0,
    eTipsCardsGroups = 1,
    eFreshCardsGroups = 2,
    eHandCardsAdd = 3,
    eDiscardAdd = 4,
    eTableRemainCards = 5,
    eRstState = 6,
    eTipPickCard = 7,
    eTipGroupResult = 8,
    eRankInfoUpdate = 9,
};

// Where cards flying into a hand start.
enum class CardStartPos : int32_t { Pick = 0, Dis = 1 };

// A pending meld layout: slot 0 to 18, whose meld, its cards (none: emptied).
struct DeskGroupData {
    int32_t mGroupIndex = 0;
    std::string mId;
    std::optional<std::vector<int32_t>> mOrgDatas;
};

// A pending meld blink; a keep time of -1 blinks until stopped.
struct TipsDeskGroupsData {
    int32_t mGroupIndex = 0;
    float mKeepTime = -1.0f;
};

// Cards flying into a hand.
struct PickCardMoveData {
    std::vector<int32_t> mOrgData;
    std::string mTargetRoleId;
    CardStartPos mBeginPosType = CardStartPos::Pick;
};

// Cards flying onto the discard pile; role "-1" is the deal's first card.
struct RecordDisCardData {
    std::vector<int32_t> mCardsValue;
    std::string mRoleId;
};

// What the refreshers consume: the table's parts write here, then post
// eFreshUI with the slot to run.
class Rummy500Ui {
public:
    // By identity: a record already listed is not added twice.
    void AddDeskGroupsDataList(const std::shared_ptr<DeskGroupData>& d);
    void RemoveDeskGroupsDataList(const std::shared_ptr<DeskGroupData>& d);
    std::vector<std::shared_ptr<DeskGroupData>>& GetDeskGroupsDataList();
    void ClearDeskGroupsDataList();

    void AddTipsDeskGroupsDataList(const std::shared_ptr<TipsDeskGroupsData>& d);
    void RemoveTipsDeskGroupsDataList(const std::shared_ptr<TipsDeskGroupsData>& d);
    std::vector<std::shared_ptr<TipsDeskGroupsData>>& GetTipsDeskGroupsDataList();
    void ClearTipsDeskGroupsDataList();

    // One pending flight each way; a new record replaces one not yet played.
    void AddPickMoveCardsData(std::shared_ptr<PickCardMoveData> d);
    const std::shared_ptr<PickCardMoveData>& GetPickCardsMoveData() const;
    void ClearPickMoveCardsData();
    void AddDisMoveCardsData(std::shared_ptr<RecordDisCardData> d);
    const std::shared_ptr<RecordDisCardData>& GetRecordDisCardData() const;
    void ClearRecordDisCardData();

    void SetTipGroupResultData(eLinkedType kind);
    eLinkedType GetTipGroupResultData() const;
    void ClearTipGroupResultType();

    // Both lists and both flights empty, the meld kind none; the pick tip stays.
    void RstUIData();

    bool mPickCardTip = false;

private:
    std::vector<std::shared_ptr<DeskGroupData>> mDeskGroupsDataList;
    std::vector<std::shared_ptr<TipsDeskGroupsData>> mTipsDeskGroupsDataList;
    std::shared_ptr<PickCardMoveData> mPickCardsMoveData;
    std::shared_ptr<RecordDisCardData> mDisCardData;
    eLinkedType mTipGroupResultType = eLinkedType::eNone;
};

}  // namespace poke
