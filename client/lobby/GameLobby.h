#pragma once

#include <any>
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/core/IMsg.h"
#include "client/core/Singleton.h"
#include "client/core/role/PlayMethodType.h"
#include "client/core/role/RoleDisplayInfo.h"
#include "client/net/IWebConfig.h"
#include "client/net/IWebFuction.h"
#include "client/net/protocol/MsgId.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/social/globalChatDataItem.h"
#include "client/ui/NumberShow.h"
#include "engine/patch/PatchSlot.h"
#include "role.pb.h"

namespace google::protobuf {
class Message;
}

namespace poke {

enum class ePrivateGameState : int { NoPrivate = 0, PrivateMaster = 1, PrivateGuest = 2 };
enum class eSkipDetail : int { SpecialSale = 0, Prix = 1, Patti3 = 2 };
enum class eRedPointEnum : int { eSeasonRewards = 0, eMailCollect = 1 };

// The reward box's record, read by the reward view when it opens.
struct AwardBox {
    enum class eRewardType : int { Gold = 0, Gem = 1 };
    eRewardType mType = eRewardType::Gold;
    std::string mDescribe;
    std::string mCoinTex;
};

// The logged-in session, one per login: the lobby connection and its role
// login, the player's own record, the lobby's server handlers and the state
// the lobby screens, stake panels and games share (money, stakes, friends,
// chat, mail, rewards, store mode). Made on first use, released at logout.
// Main thread only: the connection's threads reach it through the frame.
class GameLobby : public Singleton<GameLobby>,
                  public IWebUserInterface,
                  public IWebStateCallBack,
                  public IMsg {
    friend class Singleton<GameLobby>;

public:
    using Action = std::function<void()>;

    static constexpr int kChatLimit = 50;
    static constexpr const char* kLobbyView = "lobby_view_real2";
    static constexpr const char* kNetDisconnect = "NetDisconnect";

    ~GameLobby() override;
    GameLobby(const GameLobby&) = delete;
    GameLobby& operator=(const GameLobby&) = delete;

    // ---- connection and role login ----

    // The lobby connection; none until the first LobbyEnter (tests may put
    // another connection in).
    void SetLobbyWeb(std::shared_ptr<IWebFuction> web);
    std::shared_ptr<IWebFuction> GetLobbyWeb() const {
        ENGINE_SLOT(GameLobby, GetLobbyWeb);
        return mLobbyWeb_;
    }
    // Makes the connection once, with this session as its owner, and starts
    // a connect attempt on every call.
    void LobbyEnter();
    // Sends on the lobby connection with one try; nothing without a connection.
    void SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) override;
    void SendNetMsg(eMsgId ms, const google::protobuf::Message* ob, int tryTime);
    // An already-encoded body (scripts). Nothing without a connection.
    void SendNetMsg(uint16_t id, std::string bytes);

    // The login chain's state callback: 0 heartbeat started, 1 an attempt
    // timed out, 2 the role login refused, 3 the connection lost.
    void RegistStateCallBack(std::function<void(int)> callBack);
    void CallState(int state) override;

    bool OnReConnect() override;
    eMsgId GetS2CHeart() override;
    std::string GetHost() override;
    void OnConnectSuc() override;
    std::string GetWebUniqueName() override;
    void TryTimeOutCallBack() override;

    // The role login reply (12290) and the game it names.
    void LobbyConnectServerCallBack(const S2CMsgData& data);
    bool ReBuildGame();
    // The network-lost prompt; every way out of it logs out.
    static void TryTimeOutAction();
    static void CloseShop();

    // Whether a game table is open.
    static bool IsInGame(bool showLog);
    static bool InGame();

    // The current UTC time as whole milliseconds since 1970, in decimal: the
    // text of every device-verify token.
    static std::string GetTimeSpan();
    // The client's major version, the built-in text "bigVer"; none when it
    // is missing or not a number.
    static std::optional<int32_t> LocalBigVersion();

    // ---- queued actions ----

    // Stores `action` under `name` for the next return to the lobby (or the
    // next showing of the lobby view); a name stored again replaces its
    // action and keeps its place. Nothing for an empty name or action.
    void AddEnterLobbyAction(const std::string& name, Action action);
    void AddShowLobbyViewAction(const std::string& name, Action action);
    void EnterLobby();
    void ShowLobbyView();
    size_t PendingEnterLobbyActions() const {
        ENGINE_SLOT(GameLobby, PendingEnterLobbyActions);
        return mBackLobbyInvoke.size();
    }

    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void ReleaseIns() override;
    void ReleaseData();

    // The last accepted role login reply (the same record RoleInfo holds);
    // none before one was accepted in this session.
    role::LoginRsp* mLoginRsp();
    common::PlayerInfo* Player();
    // The record's values before the last money or player refresh.
    std::optional<role::LoginRsp> mlastLoginRsp;
    bool isConnectMatch = false;
    int32_t serverTime = 0;
    int32_t syncTime = 0;

    // ---- game choice ----
    PlayMethodType mCurChooseGameType = Play_13;
    int32_t mCurPointIndex = 0;
    int32_t mCurPointScore = 0;
    int32_t mCurAllowJoker = 0;
    int32_t mCurKnockAndGin = 0;
    int32_t mCurSettleCondition = 50;
    ePrivateGameState mPrivateGameState = ePrivateGameState::NoPrivate;
    PlayMethodType mPrivateGameType = Play_13;
    std::array<int32_t, 3> mEnterContentIdx{1, 3, 8};

    // ---- player record, money and stakes ----
    void UpdateMoney(const S2CMsgData& data);
    void RefreshHeadInfo(const S2CMsgData& data);
    void BrokeHelpBack(const S2CMsgData& data);
    void GetChipsData(const S2CMsgData& data);
    void ResponseByPrivateTime(const S2CMsgData& data);
    void ResponseUserInfo(const S2CMsgData& data);
    // Asks for bankruptcy help when the player qualifies; true when asked.
    bool BrokeHelp();
    void AddBrokeHelp();
    // The stored stake table of `type`, or none after asking the server for it.
    std::optional<role::GameChipsControl> GetGameChipsDataCarry(PlayMethodType type);
    void UpdataGameChipsControl(const role::GameChipsControl& table);
    // An amount in thousandths as units: three decimals, a negative amount
    // cut toward zero to two.
    static Decimal ChangeNumTwo(int64_t num);
    static float ChangeNumTwo1(int32_t num);
    Decimal GetGemNum();
    static std::string ShowpPlayerName(const std::string& orgName, bool single);
    int32_t ServerTime() const;
    // Server seconds as a calendar time from 1970-01-01 08:00:00 (seconds
    // since the epoch of that calendar).
    static std::chrono::sys_seconds GetDateTime(int32_t seconds);
    int32_t PrivateRoomTime();
    // Takes the annex's lucky-spin record after every accepted reply and refresh.
    void UpdateSpinData();

    std::map<int32_t, role::GameChipsControl> mGameChipsControl;
    uint64_t mCurPrivateSurplusTimeTween = 0;
    bool IsNotification = false;
    // Asks the server for a player's profile (12317, paired with 12318); the
    // caller has taken the gate. A request that lapses reopens the gates.
    void AskRoleInfo(const std::string& role);

    // ---- friends, blacklist, chat and mail ----
    void AddFriendPopPanel(const S2CMsgData& data);
    void AddFriendAgreeResponse(const S2CMsgData& data);
    void AddFriendSuccessResponse(const S2CMsgData& data);
    void AddFriendRefuseResponse(const S2CMsgData& data);
    void UpdateStateOnlineAndOutline(const S2CMsgData& data);
    void FriendsListRequest(const S2CMsgData& data);
    void RemoveFriendShipMsg(const S2CMsgData& data);
    void LobbyChatInfo(const S2CMsgData& data);
    void ChatHostory(const S2CMsgData& data);
    void ResponseNoTalkInfo(const S2CMsgData& data);
    void ReceiveMailCollectCoinsData(const S2CMsgData& data);
    void ReceiveMailExclusiveData(const S2CMsgData& data);
    void TableChatInfo(const globalChatDataItem& item);
    void GetFaceBookFriendsData(const std::vector<std::string>& ids);

    const role::FriendList* GetFriendItemData(const std::string& id) const;
    bool IsContainFriend(const std::string& id) const;
    void UpdateFriendsSendGoldState(const std::string& id, bool isSend);
    bool IsContainInBlackList(const std::string& role) const;
    bool IsEmptyBlackList() const;
    void AddBlackList(const std::string& role);
    void RemoveBlackList(const std::string& role);
    void AnalysisBlackList(const std::string& text);
    // A world line's text as shown: escaped, then wrapped in its type's colour
    // (the caller masks the words first, so no mark-up is ever cut).
    static std::string ChatContent(const std::string& text, int32_t messageType);

    std::vector<role::FriendList> friendsList;
    std::optional<std::vector<std::string>> facebookFriendsList;
    std::vector<std::string> mBlackList;
    std::vector<role::CollcetMsg> collectCoinsList;
    std::vector<role::SpecialInfo> exclusiveItemsList;
    std::deque<globalChatDataItem> lobbyChatBackupsDatas;
    std::deque<globalChatDataItem> lobbyChatDatas;
    std::deque<globalChatDataItem> tableChatDatas;
    int32_t unread = 0;
    int32_t mColorSetting = 0;
    std::string mInviteCode;

    // ---- rewards, activities and offers ----
    void ReceiveActivityData(const S2CMsgData& data);
    void CloseActivity(const S2CMsgData& data);
    void ReceiveRewardsFromAdsData(const S2CMsgData& data);
    void OpenSpecial(const S2CMsgData& data);
    void RefDailyPrix(const S2CMsgData& data);
    void ResponseSeasonRewards(const S2CMsgData& data);
    // A new season began: its greeting opens (after the game, during one).
    void ResponseNewSeasonTip(const S2CMsgData& data);
    void ResponseLuckSpinReward(const S2CMsgData& data);
    void ResponseTutorialRewards(const S2CMsgData& data);
    void FeedBackAwardCallBack(const S2CMsgData& data);
    void GetCodeAward(const S2CMsgData& data);
    bool IsOpenSpinActivity() const;
    bool GetRedPointShow(eRedPointEnum e) const;
    void UpdateCurrentTween_RewardFromAds(uint64_t tween);
    void ReleaseDataWhenRewardsFromAdsFinsihed();
    // Reads an invitation from the clipboard and asks for its reward.
    void InvitationCode();
    // The settings view takes the invitation-code result over while it is
    // shown; once it hides, the session's own handler comes back.
    void RestoreInvitationCodeHandler();
    void EnterTutorialGame();
    // Sets the reward box's record and opens the reward view.
    static void ShowAward(AwardBox box);
    static AwardBox& AwardData();

    std::map<int32_t, role::ActiveType> openActivityItemDic;
    std::vector<uint64_t> activityTweens;
    std::vector<role::RewardItem> mCurRewardFromAdsItemList;
    bool mCurRewardFromAdsGainedFinish = false;
    int32_t mRewardFromAdsTotalSurplusTime = 0;
    uint64_t totalSurplusTime_RewardFromAds = 0;
    uint64_t mCurItemSurplusTime_RewardFromAds = 0;
    std::optional<role::NotifySpecialOffer> SpecialOffer;
    std::optional<role::PrixState> PSinfo;
    std::vector<eSkipDetail> mMaskSkipDetails;
    std::map<eRedPointEnum, bool> mRedPointFreshs;

    // ---- the lucky spins ----
    // Stores the server-given spin, then opens its wheel (after the game, during one).
    void LuckSpinInfoCallBack(const S2CMsgData& data);
    // A level reached: the level-up view gets the notice's level, then opens (after the game, during one).
    void LvUpInform(const S2CMsgData& data);
    // The progress of the six spin tasks (0..2 the outer ring, 3..5 the inner), from the annex.
    std::vector<int32_t> spinTaskStateList;
    // The day's spin has been collected (set by the dial after a successful collect).
    bool spinFinish = false;
    // The last spin's rows: outer, inner, second outer, second inner; empty when the annex has none.
    std::vector<int32_t> lastRewardIndexList;
    // The pending server-given spin; the claim clears it.
    std::optional<role::S2CLuckySpinData> _curLuckSpinData;

    // ---- purchases, store mode, emojis, broadcasts, service messages ----
    void GameSeverBackToken(const S2CMsgData& data);
    void ChargeCallBack(const S2CMsgData& data);
    void ResponseAudit(const S2CMsgData& data);
    void GetEmojiInfos(const S2CMsgData& data);
    void BuyEmojiRes(const S2CMsgData& data);
    void ResponseBroadTopMsg(const S2CMsgData& data);
    void ResponseBroadRewardMsg(const S2CMsgData& data);
    void RoleLogUpLoad(const S2CMsgData& data);
    void ResponseCompareUpdateMsg(const S2CMsgData& data);

    std::vector<int32_t> mBuyedEmojis;
    bool mIsRemandCase = false;
    // Marquee texts waiting for the marquee view, which empties it when it
    // takes them.
    std::vector<std::string> mHorseLampCons;

protected:
    void Init() override;

private:
    GameLobby() = default;
    void RegistHandlers();
    void UnRegistHandlers();
    void Subscribe(bool on);
    void InitData();
    void RefuseRoleLogin();
    void AcceptRoleLogin(const S2CMsgData& data);
    void ReConnectReleaseData();
    void PrivateTimeCalc();
    void RefreshRecord(const S2CMsgData& data, bool money);
    void AppendChat(std::deque<globalChatDataItem>& list, globalChatDataItem item);
    static void RunActions(std::vector<std::pair<std::string, Action>>& table, const char* what);
    static void StoreAction(std::vector<std::pair<std::string, Action>>& table, const std::string& name,
                            Action action);

    std::shared_ptr<IWebFuction> mLobbyWeb_;
    std::vector<std::pair<eMsgId, std::string>> mMsgCallBacks;
    bool mSubscribed_ = false;
    bool mHasLoginRsp_ = false;
    std::function<void(int)> mWebStateCallBack_;
    // Name → action, in the order the names were first stored.
    std::vector<std::pair<std::string, Action>> mBackLobbyInvoke;
    std::vector<std::pair<std::string, Action>> mShowLobbyViewInvoke;
    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
    uint64_t mSettingHideCall_ = 0;
};

}  // namespace poke
