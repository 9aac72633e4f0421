#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/malay/MalayRyRecords.h"

namespace poke {

// The refresh keys of eFreshUI and eForceFreshUI.
enum class eMalayRyUI : int32_t {
    eDealingCard = 0,
    eTableFormat = 1,
    eTableGroup = 2,
    eTableGroupTip = 3,
    eTableBoom = 4,
    eGroupFlag = 5,
    eJokerSelect = 6,
    eSettleResultPop = 7,
    eRankInfoUpdate = 8,
};

// The refresh queues: game code queues a record here, then posts eFreshUI
// with the key of the refresher that consumes it. Records compare by identity.
class MalayRyUi {
public:
    using TableRecord = std::shared_ptr<FreshTableItemData>;
    using BoomRecord = std::shared_ptr<FreshBoomData>;
    using FlagRecord = std::shared_ptr<FreshFlagData>;

    std::vector<TableRecord>& GetFreshTableItemDatas();
    std::vector<BoomRecord>& GetFreshBoomDatas();
    std::vector<FlagRecord>& GetGroupFlagDatas();
    std::vector<MalayRyItemPtr>& GetJokerSelTableDatas();
    std::vector<int32_t>& GetSupposeTableGroupTipsIndexList();

    // Each appends unless that same record (or index) is listed already.
    void AddFreshTableItemData(const TableRecord& r);
    void AddFreshBoomData(const BoomRecord& r);
    void AddGroupFlagData(const FlagRecord& r);
    void AddJokerSelTableDatas(const MalayRyItemPtr& item);
    void AddSupposeTableGroupTipsIndex(int32_t index);

    void RemoveFreshTableItemData(const TableRecord& r);
    void RemoveFreshBoomData(const BoomRecord& r);
    void RemoveGroupFlagData(const FlagRecord& r);

    void ClearFreshTableItemData();
    void ClearFreshBoomDatas();
    void ClearGroupFlagDatas();
    void ClearJokerSelTableDatas();
    void ClearSupposeTableGroupTipsIndexList();

    // None allowed.
    void SetCurFlagData(FlagRecord r);
    const FlagRecord& GetCurFlagData() const;

    std::vector<TableRecord> mFreshTableItemDatas;
    std::vector<int32_t> mSupposeTableGroupTipsList;
    std::vector<MalayRyItemPtr> mJokerSelTableDatas;
    std::vector<BoomRecord> mFreshBoomDatas;
    std::vector<FlagRecord> mFreshFlagDatas;
    FlagRecord mCurFlagData;
    // Written by the server-message handlers; none before the round's end.
    std::shared_ptr<FreshSettleData> mSettlementData;
};

}  // namespace poke
