/*
 * Holds the protocol's id list a second time, as plain rows, and checks MsgIdTable against it. One
 * test walks the rows and looks each one up by number and by name; others walk the table itself
 * and test its entries against general rules. The rest pin the request and reply pairs, the
 * replies that handle their own errors, and the ids with bare or several bodies. The rows are
 * constant, so the tests can run in any order. A new id needs a row here as well as a table entry.
 */
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "client/net/protocol/MsgIdTable.h"

namespace poke {
namespace {

// These short names keep a row on one line. They have to be compile-time constants, because the
// body treatments also serve as case labels in a switch further down.
constexpr auto C2S = eMsgDir::ClientToServer;
constexpr auto S2C = eMsgDir::ServerToClient;
constexpr auto NoDir = eMsgDir::None;
constexpr auto Read = eMsgBody::Read;
// A row with this treatment may or may not name a type: 12294 and 16389 name common.KeepAliveRsp,
// while 12407 names none. That is why the switch further down asks nothing of the type count for
// it.
constexpr auto NotRead = eMsgBody::NotRead;
constexpr auto Unused = eMsgBody::Unused;
// The body is a single number that stands for field 1 of the named message, as in 12571 and 12574.
// `BareText` is the same for a text and has one row, 12592.
constexpr auto BareInt = eMsgBody::BareInt;
constexpr auto BareText = eMsgBody::BareText;
// Used for 12619 alone, which is in the id list but has neither a direction nor a body type.
constexpr auto NotMessage = eMsgBody::NotMessage;

// One line of the expected list. The id is a plain int and not an `eMsgId`, so the row states its
// own number: if an enumerator's value changed, the row would still hold the old one and the
// comparison would fail.
struct IdRow {
    int id;
    // Must match the table letter for letter, including oddities such as the lower-case l in
    // CMD_S2C_ROlE_RET_CLINE_ADD_SOME, because the same text is used to search by name.
    const char* name;
    // The way the message travels, which the name does not decide: 12354 is called
    // CMD_C2S_ROLE_SET_COLLECT_MAIL and is still `S2C`.
    eMsgDir dir;
    eMsgBody body;
    // Full protobuf name with its package, as `Descriptor::full_name()` gives it. A row without a
    // type holds an empty literal and not a null pointer, since the first character is read later
    // to count the named types.
    const char* type0;
    // Second body type under the same id, filled in for 16403 and 16447 only. Types are compared
    // by position, so swapping it with `type0` is a different expectation.
    const char* type1;
};

// The id list as the protocol defines it: id, name, direction, treatment of the body, body types.
const std::vector<IdRow> kIds = {
    {1, "CMD_C2S_ACCOUNT_LOGIN", C2S, Read, "account.Login", ""},
    {2, "CMD_C2S_ACCOUNT_PING", C2S, Read, "account.Login", ""},
    {3, "CMD_S2C_COMMON_PROMPT", S2C, Read, "common.CommonPrompt", ""},
    {12289, "CMD_C2S_ROLE_LOGIN", C2S, Read, "role.Login", ""},
    {12290, "CMD_S2C_ROLE_LOGIN", S2C, Read, "role.LoginRsp", ""},
    {12291, "CMD_C2S_ROLE_MATCH", C2S, Read, "role.Match", ""},
    {12292, "CMD_S2C_ROLE_MATCH", S2C, Read, "role.MatchRsp", ""},
    {12293, "CMD_C2S_ROLE_KEEPALIVE", C2S, Read, "common.KeepAlive", ""},
    {12294, "CMD_S2C_ROLE_KEEPALIVE", S2C, NotRead, "common.KeepAliveRsp", ""},
    {12295, "CMD_S2C_ROLE_RET_SETTING", S2C, Unused, "", ""},
    {12296, "CMD_C2S_ROLE_SET_SETTING", C2S, Unused, "", ""},
    {12297, "CMD_C2S_ROLE_GET_ONLINE", C2S, Unused, "", ""},
    {12304, "CMD_S2C_ROLE_RET_ONLINE", S2C, Unused, "", ""},
    {12305, "CMD_C2S_ROLE_GET_TOP_TWENTY_FIVE", C2S, Read, "role.TopTwentyFive", ""},
    {12306, "CMD_S2C_ROLE_RET_TOP_TWENTY_FIVE", S2C, Read, "role.TopTwentyFiveRsp", ""},
    {12307, "CMD_C2S_ROLE_GET_RECEIVE_FRIEND_REQUESTS", C2S, Read, "common.FriendRequest", ""},
    {12308, "CMD_S2C_ROLE_RET_RSP_FRIEND_REQUEST_STATUS", S2C, Read, "role.PushAddFriendQuery", ""},
    {12309, "CMD_C2S_ROLE_GET_FRIEND_STATUS", C2S, Unused, "", ""},
    {12310, "CMD_S2C_ROLE_RET_FRIEND_STATUS", S2C, Read, "common.FriendRequestStatus", ""},
    {12311, "CMD_C2S_ROLE_GET_AGREE_ADD_FRIEND", C2S, Read, "common.FriendRequest", ""},
    {12312, "CMD_S2C_ROLE_RET_AGREE_ADD_FRIEND", S2C, Read, "role.RetAgreAddFriend", ""},
    {12313, "CMD_C2S_ROLE_GET_FRIEND_LIST", C2S, Unused, "", ""},
    {12314, "CMD_S2C_ROLE_RET_FRIEND_LIST", S2C, Read, "role.RetFriendList", ""},
    {12315, "CMD_C2S_ROLE_DELETE_FRIEND_REQ", C2S, Read, "common.FriendRequest", ""},
    {12316, "CMD_S2C_ROLE_DELETE_FRIEND_RETURN", S2C, Read, "common.FriendRequestStatus", ""},
    {12317, "CMD_C2S_ROLE_GET_ROLE_INFO", C2S, Read, "role.GetRoleInfo", ""},
    {12318, "CMD_S2C_ROLE_RET_ROLE_INFO", S2C, Read, "role.RetRoleInfo", ""},
    {12322, "CMD_C2S_ROLE_GET_FRIEND_RANKING", C2S, Read, "role.GetFriendRanking", ""},
    {12323, "CMD_S2C_ROLE_RET_FRIEND_RANKING", S2C, Read, "role.RetFriendRanking", ""},
    {12324, "CMD_C2S_ROLE_GET_FRIEND_GIFT", C2S, Read, "role.GetFriendGift", ""},
    {12325, "CMD_S2C_ROLE_RET_FRIEND_GIFT", S2C, Read, "role.RetFriendGift", ""},
    {12326, "CMD_C2S_ROLE_GET_SIGN_IN", C2S, Read, "role.GetSignIn", ""},
    {12327, "CMD_S2C_ROLE_RET_SIGN_IN", S2C, Read, "role.RetSignIn", ""},
    {12334, "CMD_C2S_ROLE_SEND_MAIL", C2S, Unused, "", ""},
    {12335, "CMD_S2C_ROLE_RET_SEND_MAIL", S2C, Unused, "", ""},
    {12336, "CMD_S2C_ROLE_RET_FROLE_MAIL", S2C, Unused, "", ""},
    {12337, "CMD_C2S_ROLE_GET_SEND_ALL", C2S, Unused, "", ""},
    {12338, "CMD_S2C_ROLE_RET_SEND_ALL", S2C, Unused, "", ""},
    {12339, "CMD_C2S_ROLE_GET_TOP_TODAY", C2S, Read, "role.GetTopToday", ""},
    {12340, "CMD_S2C_ROLE_RET_TOP_TODAY", S2C, Read, "role.RetTopToday", ""},
    {12341, "CMD_C2S_ROLE_GET_DEL_QUERY_FRIEND", C2S, Read, "common.FriendRequest", ""},
    {12342, "CMD_S2C_ROLE_RET_DEL_QUERY_FRIEND", S2C, Read, "role.RetDelQueryFriend", ""},
    {12343, "CMD_C2S_ROLE_GET_SHOP_NUM", C2S, Unused, "", ""},
    {12344, "CMD_S2C_ROLE_RET_SHOP_NUM", S2C, Unused, "", ""},
    {12345, "CMD_S2C_ROLE_REFRESH_PLAYER_INFO", S2C, Read, "role.RefreshPlayerInfo", ""},
    {12346, "CMD_C2S_ROLE_GET_SHOP_BUY_GOLD", C2S, Unused, "", ""},
    {12347, "CMD_S2C_ROLE_RET_SHOP_BUY_GOLD", S2C, Read, "role.RetShopBuyGold", ""},
    {12348, "CMD_C2S_ROLE_GET_SHOP_BUY_GEM", C2S, Unused, "", ""},
    {12349, "CMD_S2C_ROLE_RET_SHOP_BUY_GEM", S2C, Read, "role.RetShopBuyGem", ""},
    {12350, "CMD_S2C_ROLE_RET_FRIEND_ONLINE", S2C, Read, "role.RetFriendOnLine", ""},
    {12351, "CMD_S2C_ROLE_DEL_FRIEND", S2C, Read, "role.RetDelFriend", ""},
    {12352, "CMD_S2C_ROLE_RET_FRIEND_FOR_AM_INFO", S2C, Read, "role.RetAgreAddFriend", ""},
    {12353, "CMD_S2C_ROLE_RET_UNREAD", S2C, Unused, "", ""},
    {12354, "CMD_C2S_ROLE_SET_COLLECT_MAIL", S2C, Read, "role.SetCollectMail", ""},
    {12355, "CMD_C2S_ROLE_GET_DOLLOE_REWAD", C2S, Read, "role.GetColloeRewad", ""},
    {12356, "CMD_S2C_ROLE_RET_DOLLOE_REWAD", S2C, Read, "role.RetColloeRewad", ""},
    {12357, "CMD_C2S_ROLE_PING", C2S, Unused, "", ""},
    {12358, "CMD_S2C_ROLE_PING", S2C, Unused, "", ""},
    {12359, "CMD_S2C_ROLE_LEVEL_UP", S2C, Read, "role.LevelUp", ""},
    {12360, "CMD_S2C_ROLE_RET_SPECIAL", S2C, Read, "role.RetSpecial", ""},
    {12361, "CMD_C2S_ROLE_GET_BUY_SPECIAL", C2S, Unused, "", ""},
    {12362, "CMD_S2C_ROLE_RET_BUY_SPECIAL", S2C, Unused, "", ""},
    {12363, "CMD_C2S_ROLE_GET_CLICK_COREWARD", C2S, Read, "role.GetClickCoreward", ""},
    {12364, "CMD_S2C_ROLE_RET_CLICK_COREWARD", S2C, Read, "role.RetClickCoreward", ""},
    {12365, "CMD_S2C_ROLE_ACTIVE_IS_OPEN", S2C, Read, "role.ActiveIsOpen", ""},
    {12366, "CMD_C2S_ROLE_QUERY_ROULETTE_INFO", C2S, Unused, "", ""},
    {12368, "CMD_S2C_ROLE_RETURN_ROULETTE_INFO", S2C, Unused, "", ""},
    {12369, "CMD_C2S_ROLE_QUERY_REWARD_ROULETTE", C2S, Read, "role.QueryRewardRoulette", ""},
    {12370, "CMD_S2C_ROLE_RETURN_REWARD_ROULETTE", S2C, Read, "role.ReturnRewardRoulette", ""},
    {12371, "CMD_C2S_ROLE_QUERY_ROULETTE_NUM", C2S, Read, "role.QueryRoulettelNum", ""},
    {12372, "CMD_S2C_ROLE_RETURN_ROULETTE_NUM", S2C, Read, "role.ReturnRoulettelNum", ""},
    {12373, "CMD_C2S_ROLE_GET_BEGINNER_IP", C2S, Read, "common.EmptyMessage", ""},
    {12374, "CMD_S2C_ROLE_RESULT_BEGINNER_IP", S2C, Read, "role.ResultBeginnerIP", ""},
    {12375, "CMD_S2C_ROLE_ACTIVE_IS_CLOSE", S2C, Read, "role.ActiveClose", ""},
    {12376, "CMD_C2S_ROLE_RECHARGE_TOKEN", C2S, Read, "role.GameRecharge", ""},
    {12377, "CMD_S2C_ROLE_RECHARGE_RESULT", S2C, Read, "role.ResultRecharge", ""},
    {12378, "CMD_C2S_ROLE_GET_REWARD_FROM_ADS", C2S, Unused, "", ""},
    {12379, "CMD_S2C_ROLE_RET_REWARD_FORM_ADS", S2C, Read, "role.RewardFromAds", ""},
    {12380, "CMD_C2S_ROLE_GET_REWARD_ADS_ITEM", C2S, Read, "common.EmptyMessage", ""},
    {12381, "CMD_S2C_ROLE_RET_REWARD_ADS_TYPE", S2C, Read, "role.RewardAdsType", ""},
    {12382, "CMD_S2C_ROLE_PUSH_MSG_CHAT", S2C, Unused, "", ""},
    {12384, "CMD_C2S_ROLE_QUEST_BUY", C2S, Read, "role.QuestBuy", ""},
    {12385, "CMD_S2C_ROLE_RESULT_BUY_TOKEN", S2C, Read, "role.ResultBuyToken", ""},
    {12386, "CMD_C2S_ROLE_FACEBOOK_FRIEND_LIST", C2S, Read, "role.GetFaceBookFriendList", ""},
    {12387, "CMD_C2S_ROLE_BUY_ONE_EMOJI", C2S, Read, "role.BuyOneEmoji", ""},
    {12388, "CMD_C2S_ROLE_BUY_ALL_EMOJI", C2S, Read, "common.EmptyMessage", ""},
    {12389, "CMD_S2C_ROLE_RET_SHOPING_EMOJI_TYPE", S2C, Read, "common.RetBoolMsg", ""},
    {12390, "CMD_C2S_ROLE_GET_ROLE_EMOJI_INFO", C2S, Unused, "", ""},
    {12391, "CMD_S2C_ROLE_RET_ROLE_EMOJI_INFO", S2C, Read, "role.RetRoleEmojiInfo", ""},
    {12392, "CMD_C2S_ROLE_BUY_PRIVATE_ROOM_TIME", C2S, Read, "role.BuyPrivateRoomTime", ""},
    {12393, "CMD_S2C_ROLE_BUY_PRIVATE_ROOM_TIME", S2C, Read, "role.BuyPrivateRoomTimeRet", ""},
    {12394, "CMD_C2S_ROLE_CLINE_ADD_SOME", C2S, Read, "role.AddRoleInfo", ""},
    {12395, "CMD_S2C_RET_ROLE_CLINE_ADD_SOME", S2C, NotRead, "", ""},
    {12396, "CMD_S2C_ROLE_UPDATE_TABLES", S2C, Unused, "", ""},
    {12397, "CMD_C2S_ROLE_PRIVATE_GAME_INVTIE", C2S, Read, "role.PrivateGameInvite", ""},
    {12398, "CMD_S2C_ROLE_RRIVATE_GAME_NOTIFY", S2C, Read, "role.PrivateGameInviteNotify", ""},
    {12399, "CMD_C2S_ROLE_PRIVATE_GAME_PLAYER", C2S, Read, "role.PrivateGamePlayerReq", ""},
    {12400, "CMD_S2C_ROLE_PRIVATE_GAME_PLAYER", S2C, Read, "role.PrivateGamePlayerResp", ""},
    {12401, "CMD_S2C_ROlE_RET_CLINE_ADD_SOME", S2C, Unused, "", ""},
    {12402, "CMD_C2S_ROLE_GET_INVITATION_CODE", C2S, Read, "common.EmptyMessage", ""},
    {12403, "CMD_S2C_ROLE_RET_INVATATION_CODE", S2C, Read, "role.InvitationCodeReward", ""},
    {12404, "CMD_C2S_ROLE_INVITATION_CODE_REWARD", C2S, Read, "role.InvitationCodeReward", ""},
    {12405, "CMD_S2C_ROLE_INVITATION_CODE_RETURN", S2C, Read, "role.InvitationCodeRewardRet", ""},
    {12406, "CMD_C2S_ROLE_TOKEN", C2S, Unused, "", ""},
    {12407, "CMD_S2C_ROLE_RET_TOKEN", S2C, NotRead, "", ""},
    {12408, "CMD_C2S_ROLE_RECEIVE_FORWARD_NEWS", C2S, Read, "common.EmptyMessage", ""},
    {12409, "CMD_S2C_ROLE_RECHARGE_FORWARD_NEWS_RET", S2C, Read, "common.RetBoolMsg", ""},
    {12410, "CMD_C2S_ROLE_TELL_NEED_FORWARD_NEWS", C2S, Read, "role.GetNeedPushFriens", ""},
    {12411, "CMD_S2C_ROLE_RET_NEED_FORWARD_NEWS", S2C, Read, "common.RetBoolMsg", ""},
    {12412, "CMD_C2S_ROLE_GET_ONLINE_PUSH_FRIEND_LIST", C2S, Unused, "", ""},
    {12413, "CMD_S2C_ROLE_RET_ONLINE_PUSH_FRIEND_LIST", S2C, Read, "role.RetFirebaseFriend", ""},
    {12414, "CMD_C2S_ROLE_GIN_MATCH", C2S, Read, "role.GinMatch", ""},
    {12415, "CMD_S2C_ROLE_GIN_MATCH_RET", S2C, Read, "role.GinMatchRsp", ""},
    {12416, "CMD_C2S_ROLE_WATCH_ADDS_CLICK", C2S, Read, "common.EmptyMessage", ""},
    {12417, "CMD_S2C_ROLE_WATCH_ADDS_CLICK", S2C, Unused, "", ""},
    {12418, "CMD_C2S_ROLE_BEGINNER_OVER", C2S, Read, "role.BeginnerOver", ""},
    {12419, "CMD_S2C_ROLE_BEGINNER_OVER", S2C, Unused, "", ""},
    {12420, "CMD_C2S_ROLE_PLAY_ONCLICK_LOG", C2S, Read, "role.PlayOnclick", ""},
    {12421, "CMD_C2S_ROLE_HALL_ONCLICK_LOG", C2S, Read, "role.HallOnclick", ""},
    {12422, "CMD_C2S_ROLE_CHAT", C2S, Read, "role.C2SChat", ""},
    {12423, "CMD_S2C_ROLE_CHAT", S2C, Read, "role.S2CChat", ""},
    {12424, "CMD_C2S_ROLE_TUTORIAL_INFO_LOG", C2S, Read, "role.TutorialLogs", ""},
    {12425, "CMD_S2C_ROLE_UPLOAD_FILE", S2C, Read, "role.S2CLoadFile", ""},
    {12432, "CMD_S2C_ROLE_CHAT_LIST", S2C, Read, "role.S2CChatList", ""},
    {12433, "CMD_S2C_ROLE_FACEBOOK_AWARD", S2C, NotRead, "", ""},
    {12434, "CMD_C2S_ROLE_STAR", C2S, Read, "role.C2SStar", ""},
    {12435, "CMD_S2C_ROLE_STAR", S2C, NotRead, "", ""},
    {12436, "CMD_C2S_ROLE_ONLINE_REWARD", C2S, Read, "role.OnlineReward", ""},
    {12437, "CMD_S2C_ROLE_ONLINE_REWARD", S2C, Read, "role.ReOnlineReward", ""},
    {12438, "CMD_S2C_ROLE_BEGINNER_REWARD", S2C, Read, "role.BeginnerReward", ""},
    {12439, "CMD_C2S_ROLE_BANKRUPT_PROTECTION", C2S, Read, "common.EmptyMessage", ""},
    {12440, "CMD_S2C_ROLE_BANKRUPT_PROTECTION", S2C, Read, "role.Retbankrupt", ""},
    {12442, "CMD_C2S_ROLE_ADD_GROUP_REWARD", C2S, Read, "common.EmptyMessage", ""},
    {12443, "CMD_S2C_ROLE_ADD_GROUP_REWARD", S2C, Read, "role.AddGroupReward", ""},
    {12444, "CMD_S2C_ROLE_BROAD_TOP_MESSAGE", S2C, Read, "role.BroadTopMessage", ""},
    {12445, "CMD_C2S_ROLE_SEND_TOP_MESSAGE", C2S, Unused, "", ""},
    {12446, "CMD_S2C_ROLE_RES_UPDATE", S2C, Read, "role.ResUpdate", ""},
    {12447, "CMD_C2S_ROLE_GEM_TO_GOLD", C2S, Read, "role.Exchange", ""},
    {12544, "CMD_S2C_ROLE_GEM_TO_GOLD", S2C, Read, "role.ExchangeRet", ""},
    {12545, "CMD_S2C_ROLE_SPECIAL_OFFER", S2C, Read, "role.NotifySpecialOffer", ""},
    {12546, "CMD_C2S_ROLE_BUY_SPECIAL_OFFER", C2S, Read, "role.BuySpecialOffer", ""},
    {12547, "CMD_S2C_ROLE_BUY_SPECIAL_OFFER", S2C, Read, "role.BuySpecialOfferRet", ""},
    {12548, "CMD_C2S_ROLE_REPORT_BUG", C2S, Read, "role.ReportBug", ""},
    {12549, "CMD_S2C_ROLE_REPORT_BUG", S2C, NotRead, "", ""},
    {12552, "CMD_C2S_ROLE_PRIX_STATE", C2S, Unused, "", ""},
    {12553, "CMD_S2C_ROLE_PRIX_STATE", S2C, Read, "role.PrixState", ""},
    {12554, "CMD_C2S_ROLE_PRIX_GET_REWARD", C2S, Read, "role.PrixGetRewardC2S", ""},
    {12555, "CMD_S2C_ROLE_PRIX_RET_REWARD", S2C, Read, "role.PrixGetRewardS2C", ""},
    {12556, "CMD_C2S_ROLE_PRIX_SIGNUP_INFO", C2S, Read, "role.PrixSignUpInfoC2S", ""},
    {12557, "CMD_S2C_ROLE_PRIX_SIGNUP_INFO", S2C, Read, "role.PrixSignUpInfoS2C", ""},
    {12558, "CMD_C2S_ROLE_PRIX_RANK", C2S, Read, "role.PrixRankC2S", ""},
    {12559, "CMD_S2C_ROLE_PRIX_RANK", S2C, Read, "role.PrixRankS2C", ""},
    {12560, "CMD_C2S_ROLE_PULL_SEASON_TOP_RANK", C2S, Read, "role.SeasonRankDataC2S", ""},
    {12561, "CMD_S2C_ROLE_PULL_SEASON_TOP_RANK", S2C, Read, "role.SeasonRankDataS2C", ""},
    {12564, "CMD_C2S_ROLE_GET_SEASON_BOX_REWARD", C2S, Read, "common.SeasonNeedIndex", ""},
    {12565, "CMD_S2C_ROLE_GET_SEASON_BOX_REWARD", S2C, Read, "common.SeasonGotStatus", ""},
    {12566, "CMD_C2S_ROLE_PRIX_SIGNUP", C2S, Read, "role.PrixSignUpC2S", ""},
    {12567, "CMD_S2C_ROLE_PRIX_SIGNUP", S2C, Read, "role.PrixSignUpS2C", ""},
    {12568, "CMD_C2S_ROLE_PRIX_MATCH", C2S, Read, "role.Match", ""},
    {12569, "CMD_S2C_ROLE_PRIX_MATCH_RET", S2C, Unused, "", ""},
    {12570, "CMD_S2C_ROLE_BROAD_REWARD_MESSAGE", S2C, Read, "role.BroadPramInfo", ""},
    {12571, "CMD_C2S_ROLE_QUERY_RANK_INFO", C2S, BareInt, "role.QueryRankData", ""},
    {12572, "CMD_S2C_ROLE_QUERY_RANK_INFO", S2C, Read, "role.WinRateRankItem", ""},
    {12573, "CMD_S2C_NEWSEASON_BEGIN_FIRST_PUSH", S2C, NotRead, "", ""},
    {12574, "CMD_C2S_ROLE_COMFIRM_AREA_CHANGE", C2S, BareInt, "role.AreaChangeC2S", ""},
    {12575, "CMD_S2C_ROLE_COMFIRM_AREA_CHANGE", S2C, Read, "role.AreaChangeS2C", ""},
    {12576, "CMD_C2S_ROLE_GET_SEASON_DATA", C2S, Unused, "", ""},
    {12577, "CMD_S2C_ROLE_GET_SEASON_DATA", S2C, Read, "role.GetSeasonData", ""},
    {12578, "CMD_S2C_ROLE_NOTIFY_SEASON_BOX_REWARD", S2C, Read, "role.BigRewardStatus", ""},
    {12579, "CMD_C2S_ROLE_BLACKLIST_ADD", C2S, Read, "role.AddBlackList", ""},
    {12580, "CMD_C2S_ROLE_BLACKLIST_REMOVE", C2S, Read, "role.RemoveBlackList", ""},
    {12581, "CMD_S2C_ROLE_BLACKLIST_RESULT", S2C, Read, "role.ResultBlackList", ""},
    {12582, "CMD_S2C_ROLE_BLACKDETAIL_INFO", S2C, Read, "role.BlackLists", ""},
    {12583, "CMD_C2S_ROLE_BLACKDETAIL_INFO", C2S, Read, "role.GetBlackList", ""},
    {12584, "CMD_S2C_FORBIDDEN_CHAT_INFO", S2C, Read, "role.S2CForbiddenChat", ""},
    {12585, "CMD_C2S_ROLE_UPDATE_LANGUAGE", C2S, Read, "role.UpdateLanguage", ""},
    {12592, "CMD_C2S_ROLE_SET_PLAYER_INFO", C2S, BareText, "role.SetPlayerInfo", ""},
    {12593, "CMD_S2C_ROLE_SET_PLAYER_INFO", S2C, NotRead, "", ""},
    {12594, "CMD_S2C_ROLE_UPDATE_MONEY", S2C, Read, "role.UpdatePlayerMoney", ""},
    {12595, "CMD_C2S_ROLE_LUCKY_SPIN_DATA", C2S, Read, "common.EmptyMessage", ""},
    {12596, "CMD_S2C_ROLE_LUCKY_SPIN_DATA", S2C, Read, "role.S2CLuckySpinData", ""},
    {12597, "CMD_C2S_ROLE_REWARD_LUCKY_SPIN", C2S, Read, "common.EmptyMessage", ""},
    {12598, "CMD_S2C_ROLE_REWARD_LUCKT_SPIN", S2C, Read, "role.S2CRewardLuckySpin", ""},
    {12599, "CMD_C2S_GET_WINNINGGOALS_DATA_BY_LABEL", C2S, Unused, "", ""},
    {12600, "CMD_S2C_RET_WINNINGGOALS_DATA_BY_LABEL", S2C, Unused, "", ""},
    {12601, "CMD_C2S_BET_WINNINGGOALS_BY_RACE_ID", C2S, Unused, "", ""},
    {12602, "CMD_C2S_GET_BET_LOG_WINNINGGOALS", C2S, Unused, "", ""},
    {12603, "CMD_S2C_RET_BET_LOG_WINNINGGOALS", S2C, Unused, "", ""},
    {12604, "CMD_C2S_RET_BET_WINNINGGOALS_RESULT", C2S, Unused, "", ""},
    {12605, "CMD_C2S_GET_BET_WINNINGGOALS_DATA_BY_ROLE", C2S, Unused, "", ""},
    {12606, "CMD_S2C_RET_BET_WINNINGGOALS_DATA_BY_ROLE", S2C, Unused, "", ""},
    {12607, "CMD_S2C_GET_CHIPS_CONTROL", S2C, Read, "role.GameChipsControl", ""},
    {12608, "CMD_C2S_GET_CHIPS_CONTROL", C2S, Read, "role.GameChipsControl", ""},
    {12610, "CMD_C2S_ROLE_GET_RARCHARGE_URL", C2S, Read, "role.RequestRechargeAddress", ""},
    {12611, "CMD_S2C_ROLE_GET_RARCHARGE_URL", S2C, Read, "role.ResponseRechargeAddress", ""},
    {12612, "CMD_C2S_ROLE_REQUEST_PAY", C2S, Read, "role.RequestPayOut", ""},
    {12613, "CMD_S2C_ROLE_REQUEST_PAY", S2C, Read, "role.ResponsePayOut", ""},
    {12614, "CMD_C2S_ROLE_CHANGE_PHONE_MAIL", C2S, Read, "role.ChangePhoneMail", ""},
    {12615, "CMD_S2C_ROLE_CHANGE_PHONE_MAIL", S2C, Read, "role.ChangePhoneMailRet", ""},
    {12616, "CMD_C2S_REAL_RECENT_REQ", C2S, Read, "role.RealRecentReq", ""},
    {12617, "CMD_S2C_REAL_RECENT_RESP", S2C, Read, "role.RealRecentData", ""},
    {12618, "CMD_S2C_ROLE_PAYOUT_RESULT_REALMONEY", S2C, Unused, "", ""},
    {12619, "None", NoDir, NotMessage, "", ""},
    {12624, "CMD_S2C_REAL_AUDIT_SHOP", S2C, NotRead, "", ""},
    {16385, "CMD_C2S_GAME_ENTER", C2S, Read, "game.EnterGame", ""},
    {16386, "CMD_S2C_GAME_ENTER", S2C, Read, "game.EnterGameRsp", ""},
    {16387, "CMD_S2C_GAME_RIVAL_ENTER", S2C, Read, "game.RivalEnter", ""},
    {16388, "CMD_C2S_GAME_KEEPALIVE", C2S, Read, "common.KeepAlive", ""},
    {16389, "CMD_S2C_GAME_KEEPALIVE", S2C, NotRead, "common.KeepAliveRsp", ""},
    {16390, "CMD_S2C_GAME_NOTIFY_BEGIN", S2C, Read, "game.NotifyBegin", ""},
    {16391, "CMD_S2C_GAME_BEGIN", S2C, Read, "game.Begin", ""},
    {16392, "CMD_S2C_GAME_TURN", S2C, Read, "game.Turn", ""},
    {16393, "CMD_C2S_GAME_PICK", C2S, Read, "game.PickCard", ""},
    {16394, "CMD_S2C_GAME_PICK", S2C, Read, "game.PickCardRsp", ""},
    {16395, "CMD_C2S_GAME_DISCARD", C2S, Read, "game.DiscardCard", ""},
    {16396, "CMD_S2C_GAME_DISCARD", S2C, Read, "game.DiscardCardRsp", ""},
    {16397, "CMD_C2S_GAME_DECLARE", C2S, Read, "game.Declare", ""},
    {16398, "CMD_S2C_GAME_DECLARE", S2C, Read, "game.DeclareRsp", ""},
    {16399, "CMD_S2C_GAME_RIVAL_DECLARE", S2C, Read, "game.RivalDeclare", ""},
    {16400, "CMD_S2C_GAME_DECLARE_TURN", S2C, NotRead, "", ""},
    {16401, "CMD_C2S_GAME_UPLOAD_CARD", C2S, Read, "game.UploadCard", ""},
    {16402, "CMD_S2C_GAME_UPLOAD_CARD", S2C, NotRead, "", ""},
    {16403, "CMD_S2C_GAME_OVER", S2C, Read, "game.Over", "game.TexasOver"},
    {16404, "CMD_C2S_GAME_QUIT", C2S, Read, "game.Quit", ""},
    {16405, "CMD_S2C_GAME_QUIT", S2C, NotRead, "", ""},
    {16406, "CMD_S2C_GAME_RIVAL_QUIT", S2C, NotRead, "", ""},
    {16407, "CMD_S2C_GAME_RIVAL_PICK", S2C, Read, "game.RivalPick", ""},
    {16408, "CMD_S2C_GAME_RIVAL_DISCARD", S2C, Read, "game.RivalDiscard", ""},
    {16409, "CMD_S2C_GAME_FORCE_DISCARD", S2C, Read, "game.ForceDiscard", ""},
    {16416, "CMD_C2S_GAME_DROP_CUR_ROUND", C2S, Read, "game.DropCurRound", ""},
    {16417, "CMD_S2C_GAME_DROP_CUR_ROUND", S2C, Read, "game.DropCurRoundRsp", ""},
    {16418, "CMD_S2C_GAME_RET_ALL_DROP_CARD", S2C, Read, "game.AllDropCard", ""},
    {16419, "CMD_C2S_GAME_GET_ALL_DROP_CARD", C2S, Read, "game.GetAllDropCard", ""},
    {16420, "CMD_C2S_GAME_PRE_ROUND_HISTORY", C2S, Read, "game.PreRoundHistory", ""},
    {16421, "CMD_S2C_GAME_PRE_ROUND_HISTORY", S2C, Read, "game.PreRoundHistoryRsp", ""},
    {16422, "CMD_S2C_GAME_TIMEOUT", S2C, Read, "game.RoundTimeOutRsp", ""},
    {16423, "CMD_S2C_GAME_RIVAL_DROPED", S2C, Read, "game.RivalDroped", ""},
    {16424, "CMD_S2C_GAME_PREPARE_NEXT_ROUND", S2C, Read, "game.PrepareNextRound", ""},
    {16425, "CMD_S2C_GAME_RIVAL_SHOWTIME", S2C, Read, "game.RivalDeclareShowTime", ""},
    {16432, "CMD_C2S_GAME_CHAT", C2S, Read, "game.RoomChat", ""},
    {16433, "CMD_S2C_GAME_CHAT", S2C, Read, "game.RoomChat", ""},
    {16434, "CMD_S2C_GAME_NO_CARD", S2C, NotRead, "", ""},
    {16435, "CMD_S2C_GAME_RIVAL_LEAVE", S2C, Read, "game.LeaveTable", ""},
    {16436, "CMD_C2S_GAME_PING", C2S, Unused, "", ""},
    {16437, "CMD_S2C_GAME_PING", S2C, Unused, "", ""},
    {16438, "CMD_C2S_GAME_DYNAMIC_CHAT", C2S, Read, "game.DynamicChat", ""},
    {16439, "CMD_S2C_GAME_DYNAMIC_CHAT", S2C, Read, "game.DynamicChat", ""},
    {16440, "CMD_C2S_TUTORIAL_STEP", C2S, Read, "common.EmptyMessage", ""},
    {16441, "CMD_C2S_GAME_PRIVATE_GAME_BEGIN", C2S, Read, "game.PrivateGameBegin", ""},
    {16442, "CMD_S2C_GAME_PRIVATE_GAME_BEGIN", S2C, Unused, "", ""},
    {16443, "CMD_S2C_GAME_PRIVATE_GAME_HOST_LEAVE", S2C, NotRead, "", ""},
    {16444, "CMD_C2S_GAME_PRIVATE_GAME_KICK", C2S, Read, "game.PrivateGameKick", ""},
    {16445, "CMD_S2C_GAME_GIN_ROUND_SETTLE", S2C, Read, "game.GinRummyRoundSettle", ""},
    {16446, "CMD_S2C_GAME_GIN_GAMEOVER", S2C, Read, "game.GinRummyGameOver", ""},
    {16447, "CMD_C2S_GAME_GIN_ROLE_READY", C2S, Read, "game.GinRummyRoleReady", "common.EmptyMessage"},
    {16448, "CMD_C2S_GAME_SWITCH_TABLE", C2S, Read, "common.EmptyMessage", ""},
    {16449, "CMD_S2C_GAME_SWITCH_TABLE", S2C, Read, "game.SwitchTableRsp", ""},
    {16450, "CMD_S2C_GAME_NO_ENOUGH_MONEY", S2C, NotRead, "", ""},
    {16451, "CMD_C2S_GAME_PLAY", C2S, Unused, "", ""},
    {16452, "CMD_S2C_GAME_PLAY", S2C, Read, "game.GamePlay", ""},
    {16453, "CMD_S2C_GAME_PLAYER_POS", S2C, Read, "game.GamePlayerPos", ""},
    {16454, "CMD_S2C_GAME_RIVAL_KICK", S2C, Read, "game.LeaveTable", ""},
    {16455, "CMD_S2C_GAME_POOL_UPDATE", S2C, Read, "game.PoolUpdate", ""},
    {16456, "CMD_S2C_GAME_ALL_POOL_POINT", S2C, Read, "game.AllPoolPoint", ""},
    {16457, "CMD_C2S_GAME_POOL_NEW_TABLE", C2S, Unused, "", ""},
    {16464, "CMD_S2C_GAME_POOL_NEW_TABLE", S2C, NotRead, "", ""},
    {16465, "CMD_S2C_GAME_FORCE_UPDATE_CARD", S2C, Read, "game.ForceUpdateCard", ""},
    {16466, "CMD_S2C_GAME_DISMISS_TABLE", S2C, NotRead, "", ""},
    {16467, "CMD_S2C_GAME_DRAW_CARD", S2C, Read, "game.DrawCard", ""},
    {16468, "CMD_C2S_GAME_CHANGE_TRUSTEESHIP", C2S, Read, "game.C2SChangeTrusteeShip", ""},
    {16469, "CMD_S2C_GAME_CHANGE_TRUSTEESHIP", S2C, Read, "game.S2CChangeTrusteeShip", ""},
    {16470, "CMD_S2C_GAME_OVER_MATCH_MONEY", S2C, Unused, "", ""},
    {16471, "CMD_S2C_GAME_TRUSTEESHIP_QUIT", S2C, NotRead, "", ""},
    {16472, "CMD_S2C_GAME_MATCH_TIMEOUT", S2C, NotRead, "", ""},
    {16473, "CMD_S2C_GAME_MAINTENANCE", S2C, Read, "game.MaintenanceInfo", ""},
    {20480, "CMD_S2C_GAME_BEGIN_TEENPATTI", S2C, Read, "game.GemeBegin", ""},
    {20481, "CMD_C2S_GAME_IS_WATCH", C2S, Read, "game.WatchPoker", ""},
    {20482, "CMD_S2C_GMAE_IS_WATCH", S2C, Read, "game.RetWatchPocker", ""},
    {20483, "CMD_C2S_GAME_RATIO_CARD", C2S, Read, "game.RatioCard", ""},
    {20484, "CMD_S2C_GAME_RATIO_CARD", S2C, Read, "game.RetRatioCard", ""},
    {20485, "CMD_S2C_GAME_GET_POKER", S2C, Read, "game.RetPoker", ""},
    {20486, "CMD_C2S_GAME_RAISE", C2S, Read, "game.Raise", ""},
    {20487, "CMD_S2C_GAME_RAISE", S2C, Read, "game.RetRaise", ""},
    {20488, "CMD_S2C_GAME_TEENPATTI_END", S2C, Read, "game.AllRolePockers", ""},
    {20489, "CMD_S2C_GAME_ROUND_TEENPATTI", S2C, Read, "game.RoundTeenPatti", ""},
    {20490, "CMD_S2C_GAME_GOLD_COIN_CHANGE", S2C, Read, "game.GoldCoinChange", ""},
    {20491, "CMD_S2C_GAME_MING_CARD_POCKER", S2C, Read, "game.RetMingCard", ""},
    {20492, "CMD_S2C_GAME_DROP_CARD_TEENPATTI", S2C, Read, "game.DropCardTeenPatti", ""},
    {20493, "CMD_S2C_GAME_SHOWASK", S2C, Read, "game.AskName", ""},
    {20494, "CMD_C2S_GAME_SHOWASK", C2S, Read, "game.AgreeStatua", ""},
    {20496, "CMD_S2C_GAME_RATIO_CARD_INFO", S2C, Read, "game.RatioCardInfo", ""},
    {20497, "CMD_S2C_GAME_RATIO_CARD_ATTITUDE", S2C, Read, "game.OthervalAttitude", ""},
    {24576, "CMD_C2S_GAME_PERSIANRUMMY_PICK", C2S, Read, "game.PickCardPersianRummyC2S", ""},
    {24577, "CMD_S2C_GAME_PERSIANRUMMY_PICK", S2C, Read, "game.PickCardPersianRummyS2C", ""},
    {24578, "CMD_C2S_GAME_PERSIANRUMMY_STICK", C2S, Read, "game.StickCardPersianRummyC2S", ""},
    {24579, "CMD_S2C_GAME_PERSIANRUMMY_STICK", S2C, Read, "game.StickCardPersianRummyS2C", ""},
    {24580, "CMD_S2C_GAME_PERSIANRUMMY_END", S2C, Read, "game.PersianRummyEnd", ""},
    {24581, "CMD_S2C_GAME_PERSIANRUMMY_TURN", S2C, Read, "game.TurnPersianRummy", ""},
    {24582, "CMD_C2S_GAME_PERSIANRUMMY_DISCARD", C2S, Read, "game.DisCardPersianRummyC2S", ""},
    {24583, "CMD_S2C_GAME_PERSIANRUMMY_DISCARD", S2C, Read, "game.DisCardPersianRummyS2C", ""},
    {24584, "CMD_C2S_GAME_PERSIANRUMMY_MOVECARD", C2S, Read, "game.MoveCard", ""},
    {24585, "CMD_S2C_GAME_PERSIANRUMMY_TIMEOUT_DISCARD", S2C, Read, "game.TimeOutCard", ""},
    {24592, "CMD_C2S_GAME_PERSIANRUMMY_AI_STICK", C2S, Read, "game.AiC2SStickCards", ""},
    {24593, "CMD_S2C_GAME_PERSIANRUMMY_AI_STICK", S2C, Read, "game.AiS2CStickCards", ""},
    {24594, "CMD_C2S_GAME_PERSIANRUMMY_AI_STICK_REQ", C2S, Unused, "", ""},
    {24595, "CMD_S2C_GAME_PERSIANRUMMY_AI_STICK_RES", S2C, Unused, "", ""},
    {24596, "CMD_S2C_GAME_SWITCH_TABLE_NO_MONEY", S2C, Read, "game.SwitchTableMoneystat", ""},
    {24597, "CMD_S2C_GAME_RUMMY500_BIGSETTLE", S2C, Read, "game.Rummy500BigSettle", ""},
    {24608, "CMD_S2C_GAME_SEASON_INFO", S2C, Read, "game.SeasonInfoUpdateData", ""},
    {24609, "CMD_S2C_GAME_BLACKRED_SHOW", S2C, Read, "game.BeginGameShow", ""},
    {24610, "CMD_S2C_GAME_BLACKRED_RAISE", S2C, Read, "game.TotalInfoPerSecond", ""},
    {24611, "CMD_S2C_GAME_BLACKRED_SETTLE", S2C, Read, "game.BlackRedSettle", ""},
    {24612, "CMD_S2C_GAME_BLACKRED_TURN", S2C, Read, "game.Statenotify", ""},
    {24613, "CMD_S2C_GAME_BLACKRED_ENTER_RSP", S2C, Unused, "", ""},
    {24614, "CMD_S2C_GAME_BLACKRED_RIVER_ENTER", S2C, Unused, "", ""},
    {24615, "CMD_C2S_GAME_BLACKRED_BET", C2S, Read, "game.onceRaise", ""},
    {24616, "CMD_C2S_GAME_BLACKRED_REQPLAYERLIST", C2S, Read, "common.EmptyMessage", ""},
    {24617, "CMD_S2C_GAME_BLACKRED_RESPLAYERLIST", S2C, Read, "game.BlackRedOtherPlayerList", ""},
    {24624, "CMD_C2S_GAME_RUMMY500SCORE_SCORELIST", C2S, Read, "common.EmptyMessage", ""},
    {24625, "CMD_S2C_GAME_RUMMY500SCORE_SCORELIST", S2C, Read, "game.Rummy500ScoreList", ""},
    {24626, "CMD_S2C_GAME_SWITCH_TABLE_OVER_MUCH", S2C, Unused, "", ""},
    {24627, "CMD_C2S_GAME_TEXAS_AUTO_BUY_GOLD", C2S, Read, "game.C2STexasAutoBuyGold", ""},
    {24628, "CMD_S2C_GAME_TEXAS_AUTO_BUY_GOLD", S2C, Read, "game.S2CTexasAutoBuyGold", ""},
    {24629, "CMD_C2S_GAME_STICK", C2S, Read, "game.C2SStickCard", ""},
    {24630, "CMD_S2C_GAME_STICK", S2C, Read, "game.S2CStickCard", ""},
    {24631, "CMD_S2C_GAME_RIVAL_STICK", S2C, Read, "game.BroadcastRivalDiscard", ""},
    {24632, "CMD_C2S_GAME_FOLD", C2S, Read, "game.C2SFold", ""},
    {24633, "CMD_S2C_GAME_FOLD", S2C, Read, "game.S2CFold", ""},
    {24634, "CMD_S2C_GAME_SETTLE", S2C, Read, "game.S2CGameSettle", ""},
};

// Which connection an id travels on follows from its range alone.
eMsgLink ExpectedLink(int id, std::string_view name) {
    // Has to come before the range checks: `None` is 12619, which lies between 12289 and 12624 and
    // would otherwise be taken for a lobby id.
    if (name == "None") return eMsgLink::None;
    if (id == 1 || id == 2) return eMsgLink::LoginServer;
    if (id == 3) return eMsgLink::ServerPrompt;
    // The bounds are the first and last lobby ids in the list, both included. Gaps inside are not
    // noticed here: 12298 would get `Lobby` too, though it has no row. A lobby id added above
    // 12624 needs the upper bound moved as well.
    if (id >= 12289 && id <= 12624) return eMsgLink::Lobby;
    // One range spans the three blocks that start at 16385, 20480 and 24576, and ends at 24634,
    // the last id listed. Numbers between the blocks fall in it as well, which does not matter
    // because the caller passes in listed ids only.
    if (id >= 16385 && id <= 24634) return eMsgLink::Game;
    // Records a failure without stopping. The fatal gtest macros return without a value and so
    // cannot be used in a function that has a result; the return below gives the caller something
    // to compare.
    ADD_FAILURE() << "id " << id << " outside every range";
    return eMsgLink::None;
}

// Looks each row up three ways: by number for the whole entry, by name for the id, and by number
// for the name. The loop only asks about ids that have a row, so the size comparison before it is
// what catches an extra table entry: with 329 different ids found and 329 entries in total, there
// is no room for another.
TEST(MsgIdTableTest, EveryIdHasItsNameDirectionConnectionAndBodies) {
    // Fixes the length of the list itself, so a row dropped together with its table entry still
    // fails. Adding an id means raising this number.
    ASSERT_EQ(kIds.size(), 329u);
    ASSERT_EQ(MsgIdTable::All().size(), kIds.size());
    for (const IdRow& row : kIds) {
        SCOPED_TRACE(row.name);
        auto info = MsgIdTable::Find(row.id);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(static_cast<int>(info->mId), row.id);
        EXPECT_EQ(info->mName, row.name);
        EXPECT_EQ(info->mDir, row.dir);
        EXPECT_EQ(info->mLink, ExpectedLink(row.id, row.name));
        EXPECT_EQ(info->mBody, row.body);
        // Both slots are checked on each row, so a stray second type on an id with one body is
        // caught: for 12289 the slots must hold role.Login and an empty name.
        EXPECT_EQ(info->mBodyTypes[0], row.type0);
        EXPECT_EQ(info->mBodyTypes[1], row.type1);

        // Goes back from name to number. If two entries shared a name, at most one of their rows
        // could get its own id back, so this also shows that the names are distinct.
        auto byName = MsgIdTable::FindByName(row.name);
        ASSERT_TRUE(byName.has_value());
        EXPECT_EQ(static_cast<int>(byName->mId), row.id);
        EXPECT_EQ(MsgIdTable::Name(row.id), row.name);
    }
}

// Walks the table and takes the expected direction from the name's prefix. An entry lands in one
// of four branches: the single exception, one of the two prefixes, or neither.
TEST(MsgIdTableTest, NamesFollowTheDirectionExceptTheOneTheServerSends) {
    for (const MsgIdInfo& e : MsgIdTable::All()) {
        SCOPED_TRACE(e.mName);
        // Tested first because this name also starts with CMD_C2S and would fail in the next
        // branch. Another id whose name contradicts its direction would need its own exception
        // here.
        if (e.mId == eMsgId::CMD_C2S_ROLE_SET_COLLECT_MAIL) {
            EXPECT_EQ(e.mDir, S2C);  // arrives from the server despite its name
        } else if (e.mName.starts_with("CMD_C2S")) {
            EXPECT_EQ(e.mDir, C2S);
        } else if (e.mName.starts_with("CMD_S2C")) {
            EXPECT_EQ(e.mDir, S2C);
        } else {
            // A name with neither prefix may only belong to `None`. This also ties the enumerator
            // to the row of that name, so `eMsgId::None` is 12619 and not 0.
            EXPECT_EQ(e.mId, eMsgId::None);
        }
    }
}

// Asks for numbers and names the table does not hold and expects the empty answer each function
// has for that: no value, an empty name, a null pointer, `eMsgId::None` or false.
TEST(MsgIdTableTest, UnknownIdsAndNamesAnswerNone) {
    // Each number sits at an edge. 0, 4, 12288, 12625, 16384 and 24635 lie right next to listed
    // ids at the ends of the ranges, 12298 and 20495 are gaps inside them, 65535 is the largest
    // 16-bit value, and -1 and 70000 do not fit in 16 bits at all.
    for (int id : {0, 4, 12288, 12298, 12625, 16384, 20495, 24635, 65535, -1, 70000}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(MsgIdTable::Find(id).has_value());
        EXPECT_TRUE(MsgIdTable::Name(id).empty());
        auto raw = static_cast<eMsgId>(static_cast<std::uint16_t>(id));
        // The cast above wraps modulo 65536, so -1 became 65535 and 70000 became 4464. Wrapping
        // can turn an unlisted number into a listed one, as 65539 would become 3, so the wrapped
        // number is looked up again and the checks inside run only if it is unlisted too. That
        // holds for all the numbers above.
        if (!MsgIdTable::Find(static_cast<int>(raw))) {
            EXPECT_EQ(MsgIdTable::BodyDescriptor(raw), nullptr);
            EXPECT_EQ(MsgIdTable::NewBody(raw), nullptr);
            // `None` is the answer for "no reply", although it is itself an entry of the table. A
            // caller has to compare with it; finding the returned id in the table does not prove
            // that there is a pair.
            EXPECT_EQ(MsgIdTable::PairReplyOf(raw), eMsgId::None);
            EXPECT_FALSE(MsgIdTable::HandlesOwnError(raw));
        }
    }
    // Names are matched exactly: the servers' misspellings are the names.
    EXPECT_TRUE(MsgIdTable::FindByName("CMD_S2C_GMAE_IS_WATCH").has_value());
    EXPECT_FALSE(MsgIdTable::FindByName("CMD_S2C_GAME_IS_WATCH").has_value());
    // The search does not fold case either: in capitals this name is listed as 12289.
    EXPECT_FALSE(MsgIdTable::FindByName("cmd_c2s_role_login").has_value());
    EXPECT_FALSE(MsgIdTable::FindByName("").has_value());
    EXPECT_EQ(MsgIdTable::FindMessageType("game.NoSuchMessage"), nullptr);
    EXPECT_EQ(MsgIdTable::FindMessageType(""), nullptr);
}

// Pins the pairs in the order the table returns them, which is not the order of the ids: 12296
// comes before 12289. Each pair is also looked up again from its request, and both ends are
// checked for direction.
TEST(MsgIdTableTest, TwelveRequestsExpectTheirReplyInTableOrder) {
    // In eleven of the pairs the reply is the request plus one, as in 12289 and 12290, but the
    // first pair runs the other way: 12296 is answered by 12295. So a reply's id cannot be
    // computed from the request and has to be listed.
    const std::vector<std::pair<int, int>> expected = {
        {12296, 12295}, {12289, 12290}, {12376, 12377}, {12384, 12385}, {12291, 12292}, {12324, 12325},
        {12317, 12318}, {12373, 12374}, {12414, 12415}, {12363, 12364}, {12355, 12356}, {12616, 12617},
    };
    auto pairs = MsgIdTable::Pairs();
    // Must stop on a different length, as the loop indexes `pairs` up to the length of `expected`.
    ASSERT_EQ(pairs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(static_cast<int>(pairs[i].mRequest), expected[i].first);
        EXPECT_EQ(static_cast<int>(pairs[i].mReply), expected[i].second);
        EXPECT_TRUE(MsgIdTable::ContainPair(pairs[i].mRequest));
        // The lookup by request must give the reply of this very pair, so a request cannot stand
        // in the list twice with different replies.
        EXPECT_EQ(MsgIdTable::PairReplyOf(pairs[i].mRequest), pairs[i].mReply);
        // The result of `Find` is dereferenced directly, so both ids of a pair need an entry in
        // the table. Checking direction at both ends means that a pair entered the wrong way round
        // fails here even if `expected` had the same slip.
        EXPECT_EQ(MsgIdTable::Find(pairs[i].mRequest)->mDir, C2S);
        EXPECT_EQ(MsgIdTable::Find(pairs[i].mReply)->mDir, S2C);
        EXPECT_EQ(MsgIdTable::Find(pairs[i].mRequest)->mLink, eMsgLink::Lobby);
    }
    // A reply is not itself a request, and a request without a pair answers `None`.
    for (eMsgId id : {eMsgId::CMD_S2C_ROLE_MATCH, eMsgId::CMD_C2S_ROLE_KEEPALIVE, eMsgId::CMD_C2S_GAME_ENTER,
                      eMsgId::CMD_C2S_ROLE_PRIX_MATCH, eMsgId::None}) {
        // The five ids fail to have a pair in different ways: 12292 is the reply of one, 12293 has
        // a like-named reply 12294 but no pair, 16385 is a game id, 12568 shares the body type
        // role.Match with the paired 12291, and `None` is no message.
        EXPECT_FALSE(MsgIdTable::ContainPair(id));
        EXPECT_EQ(MsgIdTable::PairReplyOf(id), eMsgId::None);
    }
}

// Pins the list in its own order, which follows neither id nor connection: 16394 comes first, and
// 12290 stands after 12415. Four of the eight, 12292, 12415, 12290 and 12617, are also replies in
// the pair list, so the two lists overlap without one containing the other.
TEST(MsgIdTableTest, EightRepliesHandleTheirOwnErrorsInListOrder) {
    const std::vector<int> expected = {16394, 16386, 12292, 12415, 12290, 16449, 16473, 12617};
    auto own = MsgIdTable::OwnErrorReplies();
    ASSERT_EQ(own.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(static_cast<int>(own[i]), expected[i]);
        EXPECT_TRUE(MsgIdTable::HandlesOwnError(own[i]));
        EXPECT_EQ(MsgIdTable::Find(own[i])->mDir, S2C);
    }
    for (eMsgId id :
         {eMsgId::CMD_S2C_GAME_DISCARD, eMsgId::CMD_C2S_GAME_PICK, eMsgId::CMD_S2C_ROLE_RET_ROLE_INFO}) {
        // These are near misses: 16396 is a game reply like the listed 16394, 16393 is the client
        // id named after the same action as 16394, and 12318 is a paired reply. None of these
        // likenesses is enough; the id itself has to be listed.
        EXPECT_FALSE(MsgIdTable::HandlesOwnError(id));
    }
}

// Takes each type name in the table to its descriptor and then to a new message. The table holds
// the types as text, so a misspelt one still compiles and only shows up when the lookup gives
// null.
TEST(MsgIdTableTest, EveryBodyTypeExistsInTheGeneratedPoolAndCanBeMade) {
    std::size_t resolved = 0;
    for (const MsgIdInfo& e : MsgIdTable::All()) {
        SCOPED_TRACE(e.mName);
        const std::size_t count = e.BodyTypeCount();
        switch (e.mBody) {
            // These three treatments need a type to read or build the body with. One is the
            // minimum and not the exact number, since 16403 and 16447 have two.
            case Read:
            case BareInt:
            case BareText:
                EXPECT_GE(count, 1u);
                break;
            case Unused:
            case NotMessage:
                EXPECT_EQ(count, 0u);
                break;
            case NotRead:
                break;
        }
        for (std::size_t i = 0; i < count; ++i) {
            const auto* d = MsgIdTable::BodyDescriptor(e.mId, i);
            ASSERT_NE(d, nullptr) << e.mBodyTypes[i];
            EXPECT_EQ(d->full_name(), e.mBodyTypes[i]);
            auto body = MsgIdTable::NewBody(e.mId, i);
            ASSERT_NE(body, nullptr);
            // Compares addresses. A descriptor pool holds one descriptor per type, so equal
            // pointers mean the body was made from exactly the type looked up and not from one of
            // the same name in another pool.
            EXPECT_EQ(body->GetDescriptor(), d);
            // `ByteSizeLong` counts the fields that are set, so this holds even for types with
            // required fields. It is not the length ProtoEncoder would write, as that adds
            // required scalars that were never set.
            EXPECT_EQ(body->ByteSizeLong(), 0u);  // a new body holds nothing to write
            ++resolved;
        }
        // `count` is one past the last valid index, so this asks for index 0 on an `Unused` id, 1
        // on an id with one type and 2 on 16403.
        EXPECT_EQ(MsgIdTable::BodyDescriptor(e.mId, count), nullptr);
        EXPECT_EQ(MsgIdTable::NewBody(e.mId, 2), nullptr);
    }
    std::size_t named = 0;
    // Counts the filled type columns of the rows. Dereferencing the pointer reads the first
    // character, which is the terminating zero in an empty literal: 12289 adds 1, 16403 adds 2 and
    // 12295 adds 0.
    for (const IdRow& row : kIds) named += (*row.type0 ? 1 : 0) + (*row.type1 ? 1 : 0);
    // Guards against a type count that is too low. If 16403 reported one type, the loop would run
    // once for it, the minimum of one would still be met, and this total would come out one short.
    EXPECT_EQ(resolved, named);
}

// Pins which index belongs to which body when an id has two, and the separate lookup for a reply's
// type. The order of the two types matters, because a type is picked by its index.
TEST(MsgIdTableTest, IdsWithTwoBodiesAndTheLoginServerReply) {
    auto over = MsgIdTable::Find(eMsgId::CMD_S2C_GAME_OVER);
    EXPECT_EQ(MsgIdTable::BodyDescriptor(over->mId, 0)->full_name(), "game.Over");
    EXPECT_EQ(MsgIdTable::BodyDescriptor(over->mId, 1)->full_name(), "game.TexasOver");

    EXPECT_EQ(MsgIdTable::NewBody(eMsgId::CMD_C2S_GAME_GIN_ROLE_READY, 1)->GetDescriptor()->full_name(),
              "common.EmptyMessage");

    // The login request's reply comes back under the same id with its own body type.
    EXPECT_EQ(MsgIdTable::ReplyDescriptor(eMsgId::CMD_C2S_ACCOUNT_LOGIN)->full_name(), "account.LoginRsp");
    // The ping, id 2, sends the same account.Login body as id 1 but has no reply type, so the
    // answer must depend on the id and not on the type of the request.
    EXPECT_EQ(MsgIdTable::ReplyDescriptor(eMsgId::CMD_C2S_ACCOUNT_PING), nullptr);
    // A second body type is not a reply type: 16403 has two bodies and still gives null here.
    EXPECT_EQ(MsgIdTable::ReplyDescriptor(eMsgId::CMD_S2C_GAME_OVER), nullptr);
}

// First collects the ids the table marks as bare, then compares that set with the three expected
// ones and examines the message each stands for. The set comes from the table, so a newly added
// bare id fails the test until it is listed here with its field type.
TEST(MsgIdTableTest, BareValuesStandForFieldOneOfTheirMessage) {
    using google::protobuf::FieldDescriptor;
    struct Case {
        eMsgId id;
        // The declared protobuf type and not the C++ one, which tells int32 from sint32: both are
        // 32-bit ints in C++ but are encoded differently.
        FieldDescriptor::Type type;
    };
    std::set<eMsgId> bare;
    for (const MsgIdInfo& e : MsgIdTable::All()) {
        if (e.mBody == BareInt || e.mBody == BareText) bare.insert(e.mId);
    }
    const std::vector<Case> cases = {
        {eMsgId::CMD_C2S_ROLE_QUERY_RANK_INFO, FieldDescriptor::TYPE_INT32},
        {eMsgId::CMD_C2S_ROLE_COMFIRM_AREA_CHANGE, FieldDescriptor::TYPE_INT32},
        {eMsgId::CMD_C2S_ROLE_SET_PLAYER_INFO, FieldDescriptor::TYPE_STRING},
    };
    // Equal sizes here, and each case found in the set below, together make the two lists equal.
    // The size alone would miss a swapped id, and membership alone would miss an extra one.
    EXPECT_EQ(bare.size(), cases.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        EXPECT_TRUE(bare.count(c.id));
        const auto* d = MsgIdTable::BodyDescriptor(c.id);
        ASSERT_NE(d, nullptr);
        // The value is the message's only field, number 1, of the value's kind.
        ASSERT_EQ(d->field_count(), 1);
        // A bare value is encoded as field 1 without the caller naming the field, so a message
        // whose only field had another number could not stand in for it.
        EXPECT_EQ(d->field(0)->number(), 1);
        EXPECT_EQ(d->field(0)->type(), c.type);
        // The treatment has to fit the field's type: 12592 holds a string and must be `BareText`,
        // 12571 and 12574 hold an int32 and must be `BareInt`. Anything but a string is expected
        // to be `BareInt`, so a case with a further kind of value needs a branch of its own.
        EXPECT_EQ(MsgIdTable::Find(c.id)->mBody, c.type == FieldDescriptor::TYPE_STRING ? BareText : BareInt);
    }
}

}  // namespace
}  // namespace poke
