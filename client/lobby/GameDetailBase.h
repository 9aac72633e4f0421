#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/core/role/PlayMethodType.h"
#include "client/lobby/GameMenuDetailRecord.h"
#include "client/net/protocol/S2CMsgData.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"
#include "role.pb.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

class PlayInfo_view;
class winnerRankItem;

enum class eMoneyEnum : int { eGold = 0, eDiamond = 1 };
enum class ePrivateTabEnum : int { _13Card = 0, _10Card = 1, _PersianRummy = 2 };

// One stake level's entry range and ante.
struct LevelExtent {
    int32_t floor = 0;
    int32_t ceiling = 0;
    int32_t ante = 0;
};

// The work of one opening of the stake-choice view: its page, its stake
// buttons with their ranges and antes, the selection, the money checks and
// the entry. Made when the view shows, dropped when it is released.
class GameDetailBase : public IMsg {
public:
    static constexpr int kButtonsPerKind = 4;
    static constexpr int kButtonSound = 2;
    static constexpr int kCloseSound = 40;
    // Ceilings above this are shown as an open upper end.
    static constexpr int32_t kOpenCeiling = 1500000000;
    static constexpr double kEnterDelaySeconds = 0.5;

    explicit GameDetailBase(PlayInfo_view* uiRoot);
    ~GameDetailBase() override;
    GameDetailBase(const GameDetailBase&) = delete;
    GameDetailBase& operator=(const GameDetailBase&) = delete;

    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    virtual void RegistEvent();
    virtual void RegistMsg();
    virtual void UnRegistMsg();
    virtual void InitData(PlayMethodType type);
    virtual void ReleaseDataWhenClose();
    virtual void ChipsDataInit(PlayMethodType type);
    virtual void InitDetailBtnInfo(int32_t _gameType);
    virtual bool EnterGame();
    virtual bool IsGoldLess(PlayMethodType _gameType, int32_t _curIdx);
    virtual bool IsGemLess(PlayMethodType _gameType, int32_t _curIdx);

    void BindCom();
    void SetLeftNodeActive(bool _isPrivate);
    void InitTitle(PlayMethodType _gameType);
    // The page a play method opens on: the gem page of the games with both.
    static PlayMethodType DefaultOption(PlayMethodType type);
    // The localisation key of a play method's title; empty for none.
    static std::string TitleKey(PlayMethodType type);
    static bool IsGemPage(int32_t type);
    void SetDetailPage(PlayMethodType _type);
    void InitDetalMenuBtnActie(int32_t _gameType);
    // Levels whose ceiling is not -1.
    int GetNowOpenCount() const;
    std::optional<LevelExtent> GetGameExtent(int32_t lv) const;
    // Shows the frame of button `_choose` only; `_action`, when given, runs
    // kEnterDelaySeconds later unless the panel is gone by then.
    void SetChooseBtnState(int32_t _choose, std::function<void()> _action);
    void OnClickMenuItem(engine::GameObject* clicked);
    void OnClickClose();
    void SaveMenuDetailRecord(int32_t _index);
    void OpenTipsWhenMoneyLess(eMoneyEnum _type, const std::string& strCfg, bool isLackMoney);
    // The index in a stake button's name: the digit after its last "_"; -1 for none.
    static int32_t ButtonIndex(const std::string& name);
    // A range as shown: "floor-ceiling", or "floor+" for an open ceiling.
    static std::string RangeText(int32_t floor, int32_t ceiling, bool gems);
    static std::string Amount(int64_t value, bool gems);

    PlayInfo_view* _uiRoot = nullptr;
    PlayMethodType _nowGameType = Null;
    PlayMethodType _curInnerGameType = Null;
    std::vector<engine::GameObject*> _goldBtnLst;
    std::vector<engine::GameObject*> _gemBtnLst;
    std::vector<engine::GameObject*> _innerTabsLst;
    std::optional<GameDetailItem> _curSaveDetailData;
    int32_t _curChooseIndex = -1;
    std::optional<role::GameChipsControl> _gameColInfo;

protected:
    // Dropped with the panel: a delayed action checks it first.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
    bool mRegistered = false;
};

// The panel of a public table: gold/gem or 3/4-seat pages, the remembered
// stake, the win-rate ranks of the page.
class GameDetail_PublicTable : public GameDetailBase {
public:
    using GameDetailBase::GameDetailBase;
    ~GameDetail_PublicTable() override;

    void RegistEvent() override;
    void RegistMsg() override;
    void UnRegistMsg() override;
    void InitData(PlayMethodType type) override;
    bool EnterGame() override;

    void OnClickTabGold();
    void OnClickTabGem();
    void OnClickTab3();
    void OnClickTab4();

    void InitRankData();
    void ResponseWinRateRankData(const S2CMsgData& _data);
    void SetRankData(const std::optional<WinRateRankItem>& _info, bool _isInit);
    engine::GameObject* CreateItem(int32_t _index);
    void ClearWinRanks();

    std::vector<engine::Handle<winnerRankItem>> _winRankLst;
};

// The panel of a private table the player hosts: three game tabs and the
// private-room time left.
class GameDetail_PrivateTable : public GameDetailBase {
public:
    using GameDetailBase::GameDetailBase;

    void RegistEvent() override;
    void InitData(PlayMethodType type) override;
    void ChipsDataInit(PlayMethodType type) override;
    bool EnterGame() override;
    void ReleaseDataWhenClose() override;

    static PlayMethodType GetInnerGameType(ePrivateTabEnum e);
    void SetPrivateTabState(ePrivateTabEnum e);
    void InitPriateDetalMenuBtnActie();
    void SetSurplusTime();
    // "hh:mm:ss", each part at least two digits.
    static std::string TranslateTimeStr(int32_t time);
    void OnClickPrivateDetailGame(engine::GameObject* clicked);
    engine::Routine CountDown(int32_t seconds);

    PlayMethodType _innerGameType = Play_13;
    uint64_t _surTween = 0;
    ePrivateTabEnum _curTabType = ePrivateTabEnum::_13Card;
};

}  // namespace poke
