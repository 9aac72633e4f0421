#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/core/IGlobalData.h"
#include "client/table/SystemBase.h"
#include "client/teenpatti/TeenPattiDataNodeBase.h"
#include "client/teenpatti/TeenPattiInterfaces.h"
#include "client/teenpatti/TeenPattiPanel.h"
#include "client/teenpatti/TeenPattiPlayer.h"
#include "client/teenpatti/TeenPattiRecords.h"
#include "client/teenpatti/TeenPattiTurn.h"
#include "client/teenpatti/TeenPattiTypes.h"
#include "client/teenpatti/TeenPattiUi.h"
#include "engine/scene/Handle.h"
#include "game.pb.h"

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine

namespace poke {

class GinPokeMono;
class teenPatti_view;

// The whole state of one Teen Patti table round, in the registry under key
// 10. Every system, view and refresher of the table reaches it through
// TeenPattiDataUtil::mData(). Built afresh for every round; after the return
// to the lobby it stays registered with only its flags (ReleaseRound).
// Main thread only.
class TeenPattiData : public TeenPattiDataNodeBase, public IGlobalData {
public:
    static constexpr const char* kCoinIcon = "Assets/client_res/ui_atlas/common/icon_coin.asset";
    static constexpr const char* kGemIcon = "Assets/client_res/ui_atlas/common/icon_diamond.asset";

    using CardViews = std::vector<engine::Handle<GinPokeMono>>;
    using SystemList = std::vector<std::shared_ptr<ISystem>>;

    TeenPattiData(std::string selfId, bool _isGemTable);
    ~TeenPattiData() override;
    TeenPattiData(const TeenPattiData&) = delete;
    TeenPattiData& operator=(const TeenPattiData&) = delete;

    int32_t getGlobalDataKey() override;

    // The relative seat of a role; -1 (logged) when it has no record.
    int32_t getPosIndex(const std::string& _id) const;
    // The stake as a blind bet: a seen player pays twice the blind stake.
    void SetBasicBets(int32_t gold, bool isDark);
    // The head whose UI id is the relative seat; none before the heads exist.
    ITeenPattiHeadUi* GetHeadUiByPos(int32_t _pos) const;
    // The child "coin" of the widget shows the table's currency icon.
    void InitMoneyImg(engine::GameObject* _tran);

    // Card views go back to the card cache, never destroyed: the cache hands
    // them out again at the next deal.
    void AddUiCard(int32_t _pos, GinPokeMono* _card);
    void RemoveUiCard(int32_t _pos);
    void ClearUiCards();
    const std::map<int32_t, CardViews>& GetUiCards() const;

    // What the return to the lobby leaves behind: the queues, card views,
    // heads, seats and view handle go now; the systems are handed to the
    // caller, which frees them once the call that ended the round has
    // returned (they may be on the stack). The flags stay.
    SystemList ReleaseRound();

    // Time of the last switch-table press; one value for every round.
    static inline float mSwitchBtnNowTime = 0.f;

    const std::string mSelfId;
    const bool mIsGemTable;
    // Set by the view when it is made; reads as none once it is released.
    engine::Handle<teenPatti_view> mView;
    TeenPattiPlayer mPlayers;
    TeenPattiTurn mTurn;
    TeenPattiUi mUiData;
    TeenPattiPanel mPanel;
    int32_t mSelfPlayerPos = -1;
    // Relative seat 0 to 4 to the role sitting there (empty: nobody).
    std::map<int32_t, std::string> mUiId2HeadId;
    // Empty until the heads system makes the five heads.
    std::vector<std::shared_ptr<ITeenPattiHeadUi>> mHeadUis;
    // The hand's begin message; all zero before the first one.
    game::GemeBegin mGameBeginData;
    bool mIsInGame = false;
    // In the order the entry built them; owned for the round.
    SystemList mSystemList;
    bool mIsReBuild = false;
    bool mIsSettleStage = false;
    bool mIsPlayStage = false;
    std::string ResuitFreshId;
    std::string DecisionsFreshId;
    std::string ThinkFreshId;
    int32_t mTableBets = 0;
    int32_t mBasicBets = 0;
    bool mIsEndShowCard = false;
    bool mIsInPlayGame = false;
    std::string mWinnerId;
    std::string mLoseId;
    bool mIsForceSettle = false;

private:
    std::map<int32_t, CardViews> mUiCards;
    std::shared_ptr<engine::Sprite> _coinSp;
    std::shared_ptr<engine::Sprite> _gemSp;
};

// The current table's data: read from the registry after a clear, then cached.
class TeenPattiDataUtil {
public:
    // None while the registry holds no Teen Patti data.
    static TeenPattiData* mData();
    static std::shared_ptr<TeenPattiData> Shared();
    // Forgets the cache; the registry keeps its item.
    static void ClearData();

private:
    static inline std::weak_ptr<TeenPattiData> mData_;
};

}  // namespace poke
