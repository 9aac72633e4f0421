#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/net/protocol/S2CMsgData.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "role.pb.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace poke {

class kycDetailItem;

// The player's real-money transactions, page by page from the lobby server under a record type and a
// time range. Only a window of at most 20 rows stands in the scene: ten are added at an end a drag
// reaches and, past 20, ten parked from the far end for reuse. Main thread.
class kycRecords_view : public UIBase {
public:
    static constexpr const char* kName = "kycRecords_view";
    static constexpr const char* kRowTemplatePath = "norState_tr/kycDetailItem_tr";
    static constexpr int kButtonSound = 2;
    static constexpr int _preLoadNum = 10;
    static constexpr size_t kMaxRows = 20;
    static constexpr int kFullPage = 20;
    // The connection drops a paired request after this long without a reply; the view asks again then.
    static constexpr double kAskLapseSeconds = 5.0;
    static constexpr float kNoRecordsToastSeconds = 5.f;
    static constexpr const char* kRangeTint = "#c94545";

    enum class eRecordType : int { _All = 0, _Won = 1, _Lost = 2, _MoneyAdd = 3, _Withdrawal = 4 };
    enum class eTimeRangeEnum : int { _3Days = 0, _7Days = 1, _15Days = 2 };
    enum class ePageEnum : int { _normal = 0, _typePage = 1, _timePage = 2 };

    struct recordData {
        int _pageIndex = 0;
        std::vector<role::RealRecentItem> _records;
    };

    static role::RealRecentTypeEnum ToReqType(int type);
    static eRecordType FromReqType(int reqType);
    static role::RealRecentTimeEnum ToReqTime(int range);
    static eTimeRangeEnum FromReqTime(int reqTime);
    static std::string FilterKey(eRecordType type, eTimeRangeEnum range);
    // The number of a choice button, from the characters after the first three of its name.
    static int ButtonNumber(const std::string& name);

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;

    void AskRecordsInfo();
    void ResponseRealRecords(const S2CMsgData& data);
    // Acts only on a scroll value of exactly 1 (the top) or 0 (the bottom).
    void FreshShowArea(float _value, bool autoRequestServer);
    void FreshArea(eRecordType _type, eTimeRangeEnum _timeType, bool _down, int _index, bool autoRequestServer);
    void FreshLayout();
    void FreshTabInfo(bool first);
    void SetPageDetail(ePageEnum page);
    void SetTimeRange(eTimeRangeEnum range);
    void OnClickType(int number);
    void OnClickRange(int number);
    void OnClickConfirmRange();
    // A row's tap: that row toggles, every other collapses; the content stays where it is.
    void OnClickRow(kycDetailItem* row);
    // A drag that ended on a row's head.
    void OnRowDragEnd();
    void ParkAllRows();
    // The scroll value the list reads at a drag's end: 1 at the top, 0 at the bottom.
    float ScrollValue() const;

    // The joined records of a filter, in the order its pages are kept.
    std::vector<const role::RealRecentItem*> JoinedRows(eRecordType type, eTimeRangeEnum range) const;
    const std::vector<engine::Handle<kycDetailItem>>& Rows() const {
        ENGINE_SLOT(kycRecords_view, Rows);
        return _kycItems;
    }
    size_t SpareRows() const {
        ENGINE_SLOT(kycRecords_view, SpareRows);
        return _kycItemsCache.size();
    }
    // How many rows have been made from the template (the rest were reused).
    size_t RowsMade() const {
        ENGINE_SLOT(kycRecords_view, RowsMade);
        return mRowsMade;
    }
    bool OwesRequest() const {
        ENGINE_SLOT(kycRecords_view, OwesRequest);
        return mOwed;
    }

    eRecordType _curRecordType = eRecordType::_All;
    eTimeRangeEnum _curTimeRangeEnum = eTimeRangeEnum::_3Days;
    eTimeRangeEnum _innerTimeRangeEnum = eTimeRangeEnum::_3Days;
    ePageEnum _curPageEnum = ePageEnum::_normal;
    int _curPageInex = 1;
    bool _canAsk = true;
    std::map<std::string, std::vector<recordData>> _records;

    engine::GameObject* Back_tr = nullptr;
    engine::GameObject* norState_tr = nullptr;
    engine::GameObject* titleNode_tr = nullptr;
    engine::GameObject* typeTab_tr = nullptr;
    engine::Text* typelabel_txt = nullptr;
    engine::GameObject* timeTab_tr = nullptr;
    engine::Text* timelabel_txt = nullptr;
    engine::ScrollRect* ScrollView_tr = nullptr;
    engine::GameObject* Content_tr = nullptr;
    engine::GameObject* kycDetailItem_tr = nullptr;
    engine::GameObject* selState_tr = nullptr;
    engine::GameObject* mask_tr = nullptr;
    engine::GameObject* typeSelPage_tr = nullptr;
    engine::GameObject* timeSelPage_tr = nullptr;
    engine::Text* curTimeDes_txt = nullptr;
    engine::GameObject* btnSut_tr = nullptr;
    engine::GameObject* cache_tr = nullptr;
    std::array<engine::GameObject*, 3> _timeBtnsMenu{};
    std::array<engine::GameObject*, 5> _typeBtnsMenu{};

private:
    kycDetailItem* GetDetailItem();
    void Park(kycDetailItem* row);
    void ClearOldItem(bool down);
    void StartLapse();
    void EndOutstanding();
    void SendOwed();
    void Register(bool on);

    std::vector<engine::Handle<kycDetailItem>> _kycItems;
    std::vector<engine::Handle<kycDetailItem>> _kycItemsCache;
    std::optional<nlohmann::json> mRowJson;
    size_t mRowsMade = 0;
    uint64_t mLapse = 0;
    bool mOwed = false;
    bool mRegistered = false;
    bool mWired = false;
};

}  // namespace poke
