#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/teenpatti/TeenPattiRecords.h"

namespace poke {

class TeenPattiPlayer;

// The queues of pending screen refreshes of one table round: game code
// queues a record here, then posts eFreshUI with the key whose refresher
// takes it. Each operation touches only its own queue.
class TeenPattiUi {
public:
    // `seats` decides which hand states are kept; none keeps none.
    explicit TeenPattiUi(const TeenPattiPlayer* seats = nullptr);

    using AniMap = std::map<std::string, std::shared_ptr<HandCardsAniData>>;
    template <typename T>
    using List = std::vector<std::shared_ptr<T>>;

    AniMap& GetHandCardsAniData();
    List<HandCardsStateData>& GetHandCardsStateData();
    List<AddBetsData>& GetBetsAniInfos();
    List<SingleCardsGrpData>& GetWillFreshData();
    std::vector<std::string>& GetThanCardObjData();
    const std::shared_ptr<SettleEvent>& GetSetteEventData() const;
    const std::shared_ptr<ThanCardBrandData>& GetThanCardBrandInfos() const;

    // One turn per role id: a later record replaces the earlier.
    void AddHandCardsAniData(std::shared_ptr<HandCardsAniData> data);
    // Kept only for a role id the seat registry knows.
    void AddHandCardsStateData(std::shared_ptr<HandCardsStateData> data);
    void AddBetsAniInfo(std::shared_ptr<AddBetsData> data);
    void AddWillFreshData(std::shared_ptr<SingleCardsGrpData> item);
    void AddThanCardObjData(const std::string& pos);
    void SetSettleEventData(std::shared_ptr<SettleEvent> item);
    void AddThanCardBrandInfo(std::shared_ptr<ThanCardBrandData> data);

    void RemoveHandCardsAniData(const std::string& roleId);
    // The first record of the role id, if any.
    void RemoveHandCardsStateData(const std::string& roleId);
    void RemoveAniInfo(const std::string& roleId);

    void ClearHandCardsAniData();
    void ClearHandCardsStateData();
    void ClearBetsAniInfos();
    void ClearWillFreshData();
    void ClearThanCardObjData();
    void ClearSettleEventData();
    void ClearThanCardBrandInfos();

    // Every queue and the settle slot empty; the side-show announcement stays.
    void RstUIData();

private:
    const TeenPattiPlayer* mSeats_ = nullptr;
    AniMap mHandCardsAniData;
    List<HandCardsStateData> mHandCardsStateData;
    List<AddBetsData> mAddBetsInfos;
    List<SingleCardsGrpData> mWillFreshData;
    std::vector<std::string> ThanCardObjDate;
    std::shared_ptr<SettleEvent> mSettleEvent;
    std::shared_ptr<ThanCardBrandData> mThanCardBrandData;
};

}  // namespace poke
