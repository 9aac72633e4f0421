/*
 * Answers questions about message ids from constant tables: what an id is called, which protobuf
 * types its body can have and which reply a request is paired with. Queries by id go through
 * Lookup, which halves kTable and so rests on the static_assert that keeps its rows in order.
 * BodyDescriptor and ReplyDescriptor pass a type name from the found row to FindMessageType, which
 * resolves it in protobuf's generated pool, and NewBody goes one step further to an empty message.
 * The pairs and the own-error replies are separate short lists that are scanned, and nothing here
 * checks them against kTable.
 */
#include "client/net/protocol/MsgIdTable.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <string>

#include "account.pb.h"
#include "common.pb.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"
#include "role.pb.h"

namespace poke {

namespace {

// One row per id, in id order: id, name, direction, connection, body treatment, body types, HTTP reply.
// clang-format off
constexpr std::array<MsgIdInfo, MsgIdTable::kCount> kTable{{
    {eMsgId::CMD_C2S_ACCOUNT_LOGIN, "CMD_C2S_ACCOUNT_LOGIN", eMsgDir::ClientToServer, eMsgLink::LoginServer, eMsgBody::Read, {"account.Login", ""}, "account.LoginRsp"},
    {eMsgId::CMD_C2S_ACCOUNT_PING, "CMD_C2S_ACCOUNT_PING", eMsgDir::ClientToServer, eMsgLink::LoginServer, eMsgBody::Read, {"account.Login", ""}, ""},
    {eMsgId::CMD_S2C_COMMON_PROMPT, "CMD_S2C_COMMON_PROMPT", eMsgDir::ServerToClient, eMsgLink::ServerPrompt, eMsgBody::Read, {"common.CommonPrompt", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_LOGIN, "CMD_C2S_ROLE_LOGIN", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.Login", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_LOGIN, "CMD_S2C_ROLE_LOGIN", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.LoginRsp", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_MATCH, "CMD_C2S_ROLE_MATCH", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.Match", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_MATCH, "CMD_S2C_ROLE_MATCH", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.MatchRsp", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_KEEPALIVE, "CMD_C2S_ROLE_KEEPALIVE", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"common.KeepAlive", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_KEEPALIVE, "CMD_S2C_ROLE_KEEPALIVE", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::NotRead, {"common.KeepAliveRsp", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_SETTING, "CMD_S2C_ROLE_RET_SETTING", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_SET_SETTING, "CMD_C2S_ROLE_SET_SETTING", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_ONLINE, "CMD_C2S_ROLE_GET_ONLINE", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_ONLINE, "CMD_S2C_ROLE_RET_ONLINE", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_TOP_TWENTY_FIVE, "CMD_C2S_ROLE_GET_TOP_TWENTY_FIVE", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.TopTwentyFive", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_TOP_TWENTY_FIVE, "CMD_S2C_ROLE_RET_TOP_TWENTY_FIVE", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.TopTwentyFiveRsp", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_RECEIVE_FRIEND_REQUESTS, "CMD_C2S_ROLE_GET_RECEIVE_FRIEND_REQUESTS", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"common.FriendRequest", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_RSP_FRIEND_REQUEST_STATUS, "CMD_S2C_ROLE_RET_RSP_FRIEND_REQUEST_STATUS", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.PushAddFriendQuery", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_FRIEND_STATUS, "CMD_C2S_ROLE_GET_FRIEND_STATUS", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_FRIEND_STATUS, "CMD_S2C_ROLE_RET_FRIEND_STATUS", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"common.FriendRequestStatus", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_AGREE_ADD_FRIEND, "CMD_C2S_ROLE_GET_AGREE_ADD_FRIEND", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"common.FriendRequest", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_AGREE_ADD_FRIEND, "CMD_S2C_ROLE_RET_AGREE_ADD_FRIEND", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RetAgreAddFriend", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_FRIEND_LIST, "CMD_C2S_ROLE_GET_FRIEND_LIST", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_FRIEND_LIST, "CMD_S2C_ROLE_RET_FRIEND_LIST", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RetFriendList", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_DELETE_FRIEND_REQ, "CMD_C2S_ROLE_DELETE_FRIEND_REQ", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"common.FriendRequest", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_DELETE_FRIEND_RETURN, "CMD_S2C_ROLE_DELETE_FRIEND_RETURN", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"common.FriendRequestStatus", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_ROLE_INFO, "CMD_C2S_ROLE_GET_ROLE_INFO", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.GetRoleInfo", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_ROLE_INFO, "CMD_S2C_ROLE_RET_ROLE_INFO", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RetRoleInfo", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_FRIEND_RANKING, "CMD_C2S_ROLE_GET_FRIEND_RANKING", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.GetFriendRanking", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_FRIEND_RANKING, "CMD_S2C_ROLE_RET_FRIEND_RANKING", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RetFriendRanking", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_FRIEND_GIFT, "CMD_C2S_ROLE_GET_FRIEND_GIFT", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.GetFriendGift", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_FRIEND_GIFT, "CMD_S2C_ROLE_RET_FRIEND_GIFT", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RetFriendGift", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_SIGN_IN, "CMD_C2S_ROLE_GET_SIGN_IN", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.GetSignIn", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_SIGN_IN, "CMD_S2C_ROLE_RET_SIGN_IN", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RetSignIn", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_SEND_MAIL, "CMD_C2S_ROLE_SEND_MAIL", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_SEND_MAIL, "CMD_S2C_ROLE_RET_SEND_MAIL", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_FROLE_MAIL, "CMD_S2C_ROLE_RET_FROLE_MAIL", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_SEND_ALL, "CMD_C2S_ROLE_GET_SEND_ALL", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_SEND_ALL, "CMD_S2C_ROLE_RET_SEND_ALL", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_TOP_TODAY, "CMD_C2S_ROLE_GET_TOP_TODAY", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.GetTopToday", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_TOP_TODAY, "CMD_S2C_ROLE_RET_TOP_TODAY", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RetTopToday", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_DEL_QUERY_FRIEND, "CMD_C2S_ROLE_GET_DEL_QUERY_FRIEND", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"common.FriendRequest", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_DEL_QUERY_FRIEND, "CMD_S2C_ROLE_RET_DEL_QUERY_FRIEND", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RetDelQueryFriend", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_SHOP_NUM, "CMD_C2S_ROLE_GET_SHOP_NUM", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_SHOP_NUM, "CMD_S2C_ROLE_RET_SHOP_NUM", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_REFRESH_PLAYER_INFO, "CMD_S2C_ROLE_REFRESH_PLAYER_INFO", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RefreshPlayerInfo", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_SHOP_BUY_GOLD, "CMD_C2S_ROLE_GET_SHOP_BUY_GOLD", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_SHOP_BUY_GOLD, "CMD_S2C_ROLE_RET_SHOP_BUY_GOLD", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RetShopBuyGold", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_SHOP_BUY_GEM, "CMD_C2S_ROLE_GET_SHOP_BUY_GEM", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_SHOP_BUY_GEM, "CMD_S2C_ROLE_RET_SHOP_BUY_GEM", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RetShopBuyGem", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_FRIEND_ONLINE, "CMD_S2C_ROLE_RET_FRIEND_ONLINE", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RetFriendOnLine", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_DEL_FRIEND, "CMD_S2C_ROLE_DEL_FRIEND", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RetDelFriend", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_FRIEND_FOR_AM_INFO, "CMD_S2C_ROLE_RET_FRIEND_FOR_AM_INFO", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RetAgreAddFriend", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_UNREAD, "CMD_S2C_ROLE_RET_UNREAD", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_SET_COLLECT_MAIL, "CMD_C2S_ROLE_SET_COLLECT_MAIL", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.SetCollectMail", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_DOLLOE_REWAD, "CMD_C2S_ROLE_GET_DOLLOE_REWAD", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.GetColloeRewad", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_DOLLOE_REWAD, "CMD_S2C_ROLE_RET_DOLLOE_REWAD", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RetColloeRewad", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_PING, "CMD_C2S_ROLE_PING", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_PING, "CMD_S2C_ROLE_PING", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_LEVEL_UP, "CMD_S2C_ROLE_LEVEL_UP", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.LevelUp", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_SPECIAL, "CMD_S2C_ROLE_RET_SPECIAL", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RetSpecial", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_BUY_SPECIAL, "CMD_C2S_ROLE_GET_BUY_SPECIAL", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_BUY_SPECIAL, "CMD_S2C_ROLE_RET_BUY_SPECIAL", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_CLICK_COREWARD, "CMD_C2S_ROLE_GET_CLICK_COREWARD", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.GetClickCoreward", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_CLICK_COREWARD, "CMD_S2C_ROLE_RET_CLICK_COREWARD", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RetClickCoreward", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_ACTIVE_IS_OPEN, "CMD_S2C_ROLE_ACTIVE_IS_OPEN", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.ActiveIsOpen", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_QUERY_ROULETTE_INFO, "CMD_C2S_ROLE_QUERY_ROULETTE_INFO", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RETURN_ROULETTE_INFO, "CMD_S2C_ROLE_RETURN_ROULETTE_INFO", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_QUERY_REWARD_ROULETTE, "CMD_C2S_ROLE_QUERY_REWARD_ROULETTE", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.QueryRewardRoulette", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RETURN_REWARD_ROULETTE, "CMD_S2C_ROLE_RETURN_REWARD_ROULETTE", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.ReturnRewardRoulette", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_QUERY_ROULETTE_NUM, "CMD_C2S_ROLE_QUERY_ROULETTE_NUM", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.QueryRoulettelNum", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RETURN_ROULETTE_NUM, "CMD_S2C_ROLE_RETURN_ROULETTE_NUM", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.ReturnRoulettelNum", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_BEGINNER_IP, "CMD_C2S_ROLE_GET_BEGINNER_IP", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"common.EmptyMessage", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RESULT_BEGINNER_IP, "CMD_S2C_ROLE_RESULT_BEGINNER_IP", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.ResultBeginnerIP", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_ACTIVE_IS_CLOSE, "CMD_S2C_ROLE_ACTIVE_IS_CLOSE", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.ActiveClose", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_RECHARGE_TOKEN, "CMD_C2S_ROLE_RECHARGE_TOKEN", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.GameRecharge", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RECHARGE_RESULT, "CMD_S2C_ROLE_RECHARGE_RESULT", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.ResultRecharge", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_REWARD_FROM_ADS, "CMD_C2S_ROLE_GET_REWARD_FROM_ADS", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_REWARD_FORM_ADS, "CMD_S2C_ROLE_RET_REWARD_FORM_ADS", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RewardFromAds", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_REWARD_ADS_ITEM, "CMD_C2S_ROLE_GET_REWARD_ADS_ITEM", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"common.EmptyMessage", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_REWARD_ADS_TYPE, "CMD_S2C_ROLE_RET_REWARD_ADS_TYPE", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RewardAdsType", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_PUSH_MSG_CHAT, "CMD_S2C_ROLE_PUSH_MSG_CHAT", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_QUEST_BUY, "CMD_C2S_ROLE_QUEST_BUY", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.QuestBuy", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RESULT_BUY_TOKEN, "CMD_S2C_ROLE_RESULT_BUY_TOKEN", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.ResultBuyToken", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_FACEBOOK_FRIEND_LIST, "CMD_C2S_ROLE_FACEBOOK_FRIEND_LIST", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.GetFaceBookFriendList", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_BUY_ONE_EMOJI, "CMD_C2S_ROLE_BUY_ONE_EMOJI", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.BuyOneEmoji", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_BUY_ALL_EMOJI, "CMD_C2S_ROLE_BUY_ALL_EMOJI", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"common.EmptyMessage", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_SHOPING_EMOJI_TYPE, "CMD_S2C_ROLE_RET_SHOPING_EMOJI_TYPE", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"common.RetBoolMsg", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_ROLE_EMOJI_INFO, "CMD_C2S_ROLE_GET_ROLE_EMOJI_INFO", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_ROLE_EMOJI_INFO, "CMD_S2C_ROLE_RET_ROLE_EMOJI_INFO", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RetRoleEmojiInfo", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_BUY_PRIVATE_ROOM_TIME, "CMD_C2S_ROLE_BUY_PRIVATE_ROOM_TIME", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.BuyPrivateRoomTime", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_BUY_PRIVATE_ROOM_TIME, "CMD_S2C_ROLE_BUY_PRIVATE_ROOM_TIME", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.BuyPrivateRoomTimeRet", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_CLINE_ADD_SOME, "CMD_C2S_ROLE_CLINE_ADD_SOME", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.AddRoleInfo", ""}, ""},
    {eMsgId::CMD_S2C_RET_ROLE_CLINE_ADD_SOME, "CMD_S2C_RET_ROLE_CLINE_ADD_SOME", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::NotRead, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_UPDATE_TABLES, "CMD_S2C_ROLE_UPDATE_TABLES", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_PRIVATE_GAME_INVTIE, "CMD_C2S_ROLE_PRIVATE_GAME_INVTIE", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.PrivateGameInvite", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RRIVATE_GAME_NOTIFY, "CMD_S2C_ROLE_RRIVATE_GAME_NOTIFY", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.PrivateGameInviteNotify", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_PRIVATE_GAME_PLAYER, "CMD_C2S_ROLE_PRIVATE_GAME_PLAYER", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.PrivateGamePlayerReq", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_PRIVATE_GAME_PLAYER, "CMD_S2C_ROLE_PRIVATE_GAME_PLAYER", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.PrivateGamePlayerResp", ""}, ""},
    {eMsgId::CMD_S2C_ROlE_RET_CLINE_ADD_SOME, "CMD_S2C_ROlE_RET_CLINE_ADD_SOME", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_INVITATION_CODE, "CMD_C2S_ROLE_GET_INVITATION_CODE", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"common.EmptyMessage", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_INVATATION_CODE, "CMD_S2C_ROLE_RET_INVATATION_CODE", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.InvitationCodeReward", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_INVITATION_CODE_REWARD, "CMD_C2S_ROLE_INVITATION_CODE_REWARD", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.InvitationCodeReward", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_INVITATION_CODE_RETURN, "CMD_S2C_ROLE_INVITATION_CODE_RETURN", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.InvitationCodeRewardRet", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_TOKEN, "CMD_C2S_ROLE_TOKEN", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_TOKEN, "CMD_S2C_ROLE_RET_TOKEN", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::NotRead, {"", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_RECEIVE_FORWARD_NEWS, "CMD_C2S_ROLE_RECEIVE_FORWARD_NEWS", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"common.EmptyMessage", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RECHARGE_FORWARD_NEWS_RET, "CMD_S2C_ROLE_RECHARGE_FORWARD_NEWS_RET", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"common.RetBoolMsg", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_TELL_NEED_FORWARD_NEWS, "CMD_C2S_ROLE_TELL_NEED_FORWARD_NEWS", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.GetNeedPushFriens", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_NEED_FORWARD_NEWS, "CMD_S2C_ROLE_RET_NEED_FORWARD_NEWS", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"common.RetBoolMsg", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_ONLINE_PUSH_FRIEND_LIST, "CMD_C2S_ROLE_GET_ONLINE_PUSH_FRIEND_LIST", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RET_ONLINE_PUSH_FRIEND_LIST, "CMD_S2C_ROLE_RET_ONLINE_PUSH_FRIEND_LIST", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RetFirebaseFriend", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GIN_MATCH, "CMD_C2S_ROLE_GIN_MATCH", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.GinMatch", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_GIN_MATCH_RET, "CMD_S2C_ROLE_GIN_MATCH_RET", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.GinMatchRsp", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_WATCH_ADDS_CLICK, "CMD_C2S_ROLE_WATCH_ADDS_CLICK", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"common.EmptyMessage", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_WATCH_ADDS_CLICK, "CMD_S2C_ROLE_WATCH_ADDS_CLICK", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_BEGINNER_OVER, "CMD_C2S_ROLE_BEGINNER_OVER", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.BeginnerOver", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_BEGINNER_OVER, "CMD_S2C_ROLE_BEGINNER_OVER", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_PLAY_ONCLICK_LOG, "CMD_C2S_ROLE_PLAY_ONCLICK_LOG", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.PlayOnclick", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG, "CMD_C2S_ROLE_HALL_ONCLICK_LOG", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.HallOnclick", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_CHAT, "CMD_C2S_ROLE_CHAT", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.C2SChat", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_CHAT, "CMD_S2C_ROLE_CHAT", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.S2CChat", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_TUTORIAL_INFO_LOG, "CMD_C2S_ROLE_TUTORIAL_INFO_LOG", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.TutorialLogs", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_UPLOAD_FILE, "CMD_S2C_ROLE_UPLOAD_FILE", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.S2CLoadFile", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_CHAT_LIST, "CMD_S2C_ROLE_CHAT_LIST", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.S2CChatList", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_FACEBOOK_AWARD, "CMD_S2C_ROLE_FACEBOOK_AWARD", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::NotRead, {"", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_STAR, "CMD_C2S_ROLE_STAR", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.C2SStar", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_STAR, "CMD_S2C_ROLE_STAR", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::NotRead, {"", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_ONLINE_REWARD, "CMD_C2S_ROLE_ONLINE_REWARD", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.OnlineReward", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_ONLINE_REWARD, "CMD_S2C_ROLE_ONLINE_REWARD", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.ReOnlineReward", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_BEGINNER_REWARD, "CMD_S2C_ROLE_BEGINNER_REWARD", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.BeginnerReward", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_BANKRUPT_PROTECTION, "CMD_C2S_ROLE_BANKRUPT_PROTECTION", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"common.EmptyMessage", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_BANKRUPT_PROTECTION, "CMD_S2C_ROLE_BANKRUPT_PROTECTION", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.Retbankrupt", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_ADD_GROUP_REWARD, "CMD_C2S_ROLE_ADD_GROUP_REWARD", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"common.EmptyMessage", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_ADD_GROUP_REWARD, "CMD_S2C_ROLE_ADD_GROUP_REWARD", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.AddGroupReward", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_BROAD_TOP_MESSAGE, "CMD_S2C_ROLE_BROAD_TOP_MESSAGE", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.BroadTopMessage", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_SEND_TOP_MESSAGE, "CMD_C2S_ROLE_SEND_TOP_MESSAGE", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_RES_UPDATE, "CMD_S2C_ROLE_RES_UPDATE", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.ResUpdate", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GEM_TO_GOLD, "CMD_C2S_ROLE_GEM_TO_GOLD", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.Exchange", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_GEM_TO_GOLD, "CMD_S2C_ROLE_GEM_TO_GOLD", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.ExchangeRet", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_SPECIAL_OFFER, "CMD_S2C_ROLE_SPECIAL_OFFER", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.NotifySpecialOffer", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_BUY_SPECIAL_OFFER, "CMD_C2S_ROLE_BUY_SPECIAL_OFFER", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.BuySpecialOffer", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_BUY_SPECIAL_OFFER, "CMD_S2C_ROLE_BUY_SPECIAL_OFFER", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.BuySpecialOfferRet", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_REPORT_BUG, "CMD_C2S_ROLE_REPORT_BUG", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.ReportBug", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_REPORT_BUG, "CMD_S2C_ROLE_REPORT_BUG", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::NotRead, {"", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_PRIX_STATE, "CMD_C2S_ROLE_PRIX_STATE", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_PRIX_STATE, "CMD_S2C_ROLE_PRIX_STATE", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.PrixState", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_PRIX_GET_REWARD, "CMD_C2S_ROLE_PRIX_GET_REWARD", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.PrixGetRewardC2S", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_PRIX_RET_REWARD, "CMD_S2C_ROLE_PRIX_RET_REWARD", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.PrixGetRewardS2C", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_PRIX_SIGNUP_INFO, "CMD_C2S_ROLE_PRIX_SIGNUP_INFO", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.PrixSignUpInfoC2S", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_PRIX_SIGNUP_INFO, "CMD_S2C_ROLE_PRIX_SIGNUP_INFO", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.PrixSignUpInfoS2C", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_PRIX_RANK, "CMD_C2S_ROLE_PRIX_RANK", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.PrixRankC2S", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_PRIX_RANK, "CMD_S2C_ROLE_PRIX_RANK", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.PrixRankS2C", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_PULL_SEASON_TOP_RANK, "CMD_C2S_ROLE_PULL_SEASON_TOP_RANK", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.SeasonRankDataC2S", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_PULL_SEASON_TOP_RANK, "CMD_S2C_ROLE_PULL_SEASON_TOP_RANK", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.SeasonRankDataS2C", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_SEASON_BOX_REWARD, "CMD_C2S_ROLE_GET_SEASON_BOX_REWARD", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"common.SeasonNeedIndex", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_GET_SEASON_BOX_REWARD, "CMD_S2C_ROLE_GET_SEASON_BOX_REWARD", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"common.SeasonGotStatus", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_PRIX_SIGNUP, "CMD_C2S_ROLE_PRIX_SIGNUP", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.PrixSignUpC2S", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_PRIX_SIGNUP, "CMD_S2C_ROLE_PRIX_SIGNUP", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.PrixSignUpS2C", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_PRIX_MATCH, "CMD_C2S_ROLE_PRIX_MATCH", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.Match", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_PRIX_MATCH_RET, "CMD_S2C_ROLE_PRIX_MATCH_RET", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_BROAD_REWARD_MESSAGE, "CMD_S2C_ROLE_BROAD_REWARD_MESSAGE", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.BroadPramInfo", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_QUERY_RANK_INFO, "CMD_C2S_ROLE_QUERY_RANK_INFO", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::BareInt, {"role.QueryRankData", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_QUERY_RANK_INFO, "CMD_S2C_ROLE_QUERY_RANK_INFO", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.WinRateRankItem", ""}, ""},
    {eMsgId::CMD_S2C_NEWSEASON_BEGIN_FIRST_PUSH, "CMD_S2C_NEWSEASON_BEGIN_FIRST_PUSH", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::NotRead, {"", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_COMFIRM_AREA_CHANGE, "CMD_C2S_ROLE_COMFIRM_AREA_CHANGE", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::BareInt, {"role.AreaChangeC2S", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_COMFIRM_AREA_CHANGE, "CMD_S2C_ROLE_COMFIRM_AREA_CHANGE", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.AreaChangeS2C", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_SEASON_DATA, "CMD_C2S_ROLE_GET_SEASON_DATA", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_GET_SEASON_DATA, "CMD_S2C_ROLE_GET_SEASON_DATA", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.GetSeasonData", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_NOTIFY_SEASON_BOX_REWARD, "CMD_S2C_ROLE_NOTIFY_SEASON_BOX_REWARD", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.BigRewardStatus", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_BLACKLIST_ADD, "CMD_C2S_ROLE_BLACKLIST_ADD", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.AddBlackList", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_BLACKLIST_REMOVE, "CMD_C2S_ROLE_BLACKLIST_REMOVE", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.RemoveBlackList", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_BLACKLIST_RESULT, "CMD_S2C_ROLE_BLACKLIST_RESULT", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.ResultBlackList", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_BLACKDETAIL_INFO, "CMD_S2C_ROLE_BLACKDETAIL_INFO", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.BlackLists", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_BLACKDETAIL_INFO, "CMD_C2S_ROLE_BLACKDETAIL_INFO", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.GetBlackList", ""}, ""},
    {eMsgId::CMD_S2C_FORBIDDEN_CHAT_INFO, "CMD_S2C_FORBIDDEN_CHAT_INFO", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.S2CForbiddenChat", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_UPDATE_LANGUAGE, "CMD_C2S_ROLE_UPDATE_LANGUAGE", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.UpdateLanguage", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_SET_PLAYER_INFO, "CMD_C2S_ROLE_SET_PLAYER_INFO", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::BareText, {"role.SetPlayerInfo", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_SET_PLAYER_INFO, "CMD_S2C_ROLE_SET_PLAYER_INFO", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::NotRead, {"", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_UPDATE_MONEY, "CMD_S2C_ROLE_UPDATE_MONEY", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.UpdatePlayerMoney", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_LUCKY_SPIN_DATA, "CMD_C2S_ROLE_LUCKY_SPIN_DATA", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"common.EmptyMessage", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_LUCKY_SPIN_DATA, "CMD_S2C_ROLE_LUCKY_SPIN_DATA", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.S2CLuckySpinData", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_REWARD_LUCKY_SPIN, "CMD_C2S_ROLE_REWARD_LUCKY_SPIN", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"common.EmptyMessage", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_REWARD_LUCKT_SPIN, "CMD_S2C_ROLE_REWARD_LUCKT_SPIN", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.S2CRewardLuckySpin", ""}, ""},
    {eMsgId::CMD_C2S_GET_WINNINGGOALS_DATA_BY_LABEL, "CMD_C2S_GET_WINNINGGOALS_DATA_BY_LABEL", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_RET_WINNINGGOALS_DATA_BY_LABEL, "CMD_S2C_RET_WINNINGGOALS_DATA_BY_LABEL", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_C2S_BET_WINNINGGOALS_BY_RACE_ID, "CMD_C2S_BET_WINNINGGOALS_BY_RACE_ID", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_C2S_GET_BET_LOG_WINNINGGOALS, "CMD_C2S_GET_BET_LOG_WINNINGGOALS", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_RET_BET_LOG_WINNINGGOALS, "CMD_S2C_RET_BET_LOG_WINNINGGOALS", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_C2S_RET_BET_WINNINGGOALS_RESULT, "CMD_C2S_RET_BET_WINNINGGOALS_RESULT", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_C2S_GET_BET_WINNINGGOALS_DATA_BY_ROLE, "CMD_C2S_GET_BET_WINNINGGOALS_DATA_BY_ROLE", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_RET_BET_WINNINGGOALS_DATA_BY_ROLE, "CMD_S2C_RET_BET_WINNINGGOALS_DATA_BY_ROLE", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_GET_CHIPS_CONTROL, "CMD_S2C_GET_CHIPS_CONTROL", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.GameChipsControl", ""}, ""},
    {eMsgId::CMD_C2S_GET_CHIPS_CONTROL, "CMD_C2S_GET_CHIPS_CONTROL", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.GameChipsControl", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_GET_RARCHARGE_URL, "CMD_C2S_ROLE_GET_RARCHARGE_URL", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.RequestRechargeAddress", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_GET_RARCHARGE_URL, "CMD_S2C_ROLE_GET_RARCHARGE_URL", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.ResponseRechargeAddress", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_REQUEST_PAY, "CMD_C2S_ROLE_REQUEST_PAY", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.RequestPayOut", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_REQUEST_PAY, "CMD_S2C_ROLE_REQUEST_PAY", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.ResponsePayOut", ""}, ""},
    {eMsgId::CMD_C2S_ROLE_CHANGE_PHONE_MAIL, "CMD_C2S_ROLE_CHANGE_PHONE_MAIL", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.ChangePhoneMail", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_CHANGE_PHONE_MAIL, "CMD_S2C_ROLE_CHANGE_PHONE_MAIL", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.ChangePhoneMailRet", ""}, ""},
    {eMsgId::CMD_C2S_REAL_RECENT_REQ, "CMD_C2S_REAL_RECENT_REQ", eMsgDir::ClientToServer, eMsgLink::Lobby, eMsgBody::Read, {"role.RealRecentReq", ""}, ""},
    {eMsgId::CMD_S2C_REAL_RECENT_RESP, "CMD_S2C_REAL_RECENT_RESP", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Read, {"role.RealRecentData", ""}, ""},
    {eMsgId::CMD_S2C_ROLE_PAYOUT_RESULT_REALMONEY, "CMD_S2C_ROLE_PAYOUT_RESULT_REALMONEY", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::None, "None", eMsgDir::None, eMsgLink::None, eMsgBody::NotMessage, {"", ""}, ""},
    {eMsgId::CMD_S2C_REAL_AUDIT_SHOP, "CMD_S2C_REAL_AUDIT_SHOP", eMsgDir::ServerToClient, eMsgLink::Lobby, eMsgBody::NotRead, {"", ""}, ""},
    {eMsgId::CMD_C2S_GAME_ENTER, "CMD_C2S_GAME_ENTER", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.EnterGame", ""}, ""},
    {eMsgId::CMD_S2C_GAME_ENTER, "CMD_S2C_GAME_ENTER", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.EnterGameRsp", ""}, ""},
    {eMsgId::CMD_S2C_GAME_RIVAL_ENTER, "CMD_S2C_GAME_RIVAL_ENTER", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.RivalEnter", ""}, ""},
    {eMsgId::CMD_C2S_GAME_KEEPALIVE, "CMD_C2S_GAME_KEEPALIVE", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"common.KeepAlive", ""}, ""},
    {eMsgId::CMD_S2C_GAME_KEEPALIVE, "CMD_S2C_GAME_KEEPALIVE", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::NotRead, {"common.KeepAliveRsp", ""}, ""},
    {eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, "CMD_S2C_GAME_NOTIFY_BEGIN", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.NotifyBegin", ""}, ""},
    {eMsgId::CMD_S2C_GAME_BEGIN, "CMD_S2C_GAME_BEGIN", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.Begin", ""}, ""},
    {eMsgId::CMD_S2C_GAME_TURN, "CMD_S2C_GAME_TURN", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.Turn", ""}, ""},
    {eMsgId::CMD_C2S_GAME_PICK, "CMD_C2S_GAME_PICK", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.PickCard", ""}, ""},
    {eMsgId::CMD_S2C_GAME_PICK, "CMD_S2C_GAME_PICK", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.PickCardRsp", ""}, ""},
    {eMsgId::CMD_C2S_GAME_DISCARD, "CMD_C2S_GAME_DISCARD", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.DiscardCard", ""}, ""},
    {eMsgId::CMD_S2C_GAME_DISCARD, "CMD_S2C_GAME_DISCARD", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.DiscardCardRsp", ""}, ""},
    {eMsgId::CMD_C2S_GAME_DECLARE, "CMD_C2S_GAME_DECLARE", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.Declare", ""}, ""},
    {eMsgId::CMD_S2C_GAME_DECLARE, "CMD_S2C_GAME_DECLARE", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.DeclareRsp", ""}, ""},
    {eMsgId::CMD_S2C_GAME_RIVAL_DECLARE, "CMD_S2C_GAME_RIVAL_DECLARE", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.RivalDeclare", ""}, ""},
    {eMsgId::CMD_S2C_GAME_DECLARE_TURN, "CMD_S2C_GAME_DECLARE_TURN", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::NotRead, {"", ""}, ""},
    {eMsgId::CMD_C2S_GAME_UPLOAD_CARD, "CMD_C2S_GAME_UPLOAD_CARD", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.UploadCard", ""}, ""},
    {eMsgId::CMD_S2C_GAME_UPLOAD_CARD, "CMD_S2C_GAME_UPLOAD_CARD", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::NotRead, {"", ""}, ""},
    {eMsgId::CMD_S2C_GAME_OVER, "CMD_S2C_GAME_OVER", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.Over", "game.TexasOver"}, ""},
    {eMsgId::CMD_C2S_GAME_QUIT, "CMD_C2S_GAME_QUIT", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.Quit", ""}, ""},
    {eMsgId::CMD_S2C_GAME_QUIT, "CMD_S2C_GAME_QUIT", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::NotRead, {"", ""}, ""},
    {eMsgId::CMD_S2C_GAME_RIVAL_QUIT, "CMD_S2C_GAME_RIVAL_QUIT", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::NotRead, {"", ""}, ""},
    {eMsgId::CMD_S2C_GAME_RIVAL_PICK, "CMD_S2C_GAME_RIVAL_PICK", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.RivalPick", ""}, ""},
    {eMsgId::CMD_S2C_GAME_RIVAL_DISCARD, "CMD_S2C_GAME_RIVAL_DISCARD", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.RivalDiscard", ""}, ""},
    {eMsgId::CMD_S2C_GAME_FORCE_DISCARD, "CMD_S2C_GAME_FORCE_DISCARD", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.ForceDiscard", ""}, ""},
    {eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND, "CMD_C2S_GAME_DROP_CUR_ROUND", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.DropCurRound", ""}, ""},
    {eMsgId::CMD_S2C_GAME_DROP_CUR_ROUND, "CMD_S2C_GAME_DROP_CUR_ROUND", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.DropCurRoundRsp", ""}, ""},
    {eMsgId::CMD_S2C_GAME_RET_ALL_DROP_CARD, "CMD_S2C_GAME_RET_ALL_DROP_CARD", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.AllDropCard", ""}, ""},
    {eMsgId::CMD_C2S_GAME_GET_ALL_DROP_CARD, "CMD_C2S_GAME_GET_ALL_DROP_CARD", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.GetAllDropCard", ""}, ""},
    {eMsgId::CMD_C2S_GAME_PRE_ROUND_HISTORY, "CMD_C2S_GAME_PRE_ROUND_HISTORY", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.PreRoundHistory", ""}, ""},
    {eMsgId::CMD_S2C_GAME_PRE_ROUND_HISTORY, "CMD_S2C_GAME_PRE_ROUND_HISTORY", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.PreRoundHistoryRsp", ""}, ""},
    {eMsgId::CMD_S2C_GAME_TIMEOUT, "CMD_S2C_GAME_TIMEOUT", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.RoundTimeOutRsp", ""}, ""},
    {eMsgId::CMD_S2C_GAME_RIVAL_DROPED, "CMD_S2C_GAME_RIVAL_DROPED", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.RivalDroped", ""}, ""},
    {eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, "CMD_S2C_GAME_PREPARE_NEXT_ROUND", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.PrepareNextRound", ""}, ""},
    {eMsgId::CMD_S2C_GAME_RIVAL_SHOWTIME, "CMD_S2C_GAME_RIVAL_SHOWTIME", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.RivalDeclareShowTime", ""}, ""},
    {eMsgId::CMD_C2S_GAME_CHAT, "CMD_C2S_GAME_CHAT", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.RoomChat", ""}, ""},
    {eMsgId::CMD_S2C_GAME_CHAT, "CMD_S2C_GAME_CHAT", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.RoomChat", ""}, ""},
    {eMsgId::CMD_S2C_GAME_NO_CARD, "CMD_S2C_GAME_NO_CARD", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::NotRead, {"", ""}, ""},
    {eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, "CMD_S2C_GAME_RIVAL_LEAVE", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.LeaveTable", ""}, ""},
    {eMsgId::CMD_C2S_GAME_PING, "CMD_C2S_GAME_PING", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_GAME_PING, "CMD_S2C_GAME_PING", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_C2S_GAME_DYNAMIC_CHAT, "CMD_C2S_GAME_DYNAMIC_CHAT", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.DynamicChat", ""}, ""},
    {eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT, "CMD_S2C_GAME_DYNAMIC_CHAT", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.DynamicChat", ""}, ""},
    {eMsgId::CMD_C2S_TUTORIAL_STEP, "CMD_C2S_TUTORIAL_STEP", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"common.EmptyMessage", ""}, ""},
    {eMsgId::CMD_C2S_GAME_PRIVATE_GAME_BEGIN, "CMD_C2S_GAME_PRIVATE_GAME_BEGIN", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.PrivateGameBegin", ""}, ""},
    {eMsgId::CMD_S2C_GAME_PRIVATE_GAME_BEGIN, "CMD_S2C_GAME_PRIVATE_GAME_BEGIN", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_GAME_PRIVATE_GAME_HOST_LEAVE, "CMD_S2C_GAME_PRIVATE_GAME_HOST_LEAVE", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::NotRead, {"", ""}, ""},
    {eMsgId::CMD_C2S_GAME_PRIVATE_GAME_KICK, "CMD_C2S_GAME_PRIVATE_GAME_KICK", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.PrivateGameKick", ""}, ""},
    {eMsgId::CMD_S2C_GAME_GIN_ROUND_SETTLE, "CMD_S2C_GAME_GIN_ROUND_SETTLE", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.GinRummyRoundSettle", ""}, ""},
    {eMsgId::CMD_S2C_GAME_GIN_GAMEOVER, "CMD_S2C_GAME_GIN_GAMEOVER", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.GinRummyGameOver", ""}, ""},
    {eMsgId::CMD_C2S_GAME_GIN_ROLE_READY, "CMD_C2S_GAME_GIN_ROLE_READY", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.GinRummyRoleReady", "common.EmptyMessage"}, ""},
    {eMsgId::CMD_C2S_GAME_SWITCH_TABLE, "CMD_C2S_GAME_SWITCH_TABLE", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"common.EmptyMessage", ""}, ""},
    {eMsgId::CMD_S2C_GAME_SWITCH_TABLE, "CMD_S2C_GAME_SWITCH_TABLE", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.SwitchTableRsp", ""}, ""},
    {eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY, "CMD_S2C_GAME_NO_ENOUGH_MONEY", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::NotRead, {"", ""}, ""},
    {eMsgId::CMD_C2S_GAME_PLAY, "CMD_C2S_GAME_PLAY", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_GAME_PLAY, "CMD_S2C_GAME_PLAY", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.GamePlay", ""}, ""},
    {eMsgId::CMD_S2C_GAME_PLAYER_POS, "CMD_S2C_GAME_PLAYER_POS", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.GamePlayerPos", ""}, ""},
    {eMsgId::CMD_S2C_GAME_RIVAL_KICK, "CMD_S2C_GAME_RIVAL_KICK", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.LeaveTable", ""}, ""},
    {eMsgId::CMD_S2C_GAME_POOL_UPDATE, "CMD_S2C_GAME_POOL_UPDATE", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.PoolUpdate", ""}, ""},
    {eMsgId::CMD_S2C_GAME_ALL_POOL_POINT, "CMD_S2C_GAME_ALL_POOL_POINT", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.AllPoolPoint", ""}, ""},
    {eMsgId::CMD_C2S_GAME_POOL_NEW_TABLE, "CMD_C2S_GAME_POOL_NEW_TABLE", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_GAME_POOL_NEW_TABLE, "CMD_S2C_GAME_POOL_NEW_TABLE", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::NotRead, {"", ""}, ""},
    {eMsgId::CMD_S2C_GAME_FORCE_UPDATE_CARD, "CMD_S2C_GAME_FORCE_UPDATE_CARD", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.ForceUpdateCard", ""}, ""},
    {eMsgId::CMD_S2C_GAME_DISMISS_TABLE, "CMD_S2C_GAME_DISMISS_TABLE", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::NotRead, {"", ""}, ""},
    {eMsgId::CMD_S2C_GAME_DRAW_CARD, "CMD_S2C_GAME_DRAW_CARD", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.DrawCard", ""}, ""},
    {eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP, "CMD_C2S_GAME_CHANGE_TRUSTEESHIP", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.C2SChangeTrusteeShip", ""}, ""},
    {eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP, "CMD_S2C_GAME_CHANGE_TRUSTEESHIP", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.S2CChangeTrusteeShip", ""}, ""},
    {eMsgId::CMD_S2C_GAME_OVER_MATCH_MONEY, "CMD_S2C_GAME_OVER_MATCH_MONEY", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_GAME_TRUSTEESHIP_QUIT, "CMD_S2C_GAME_TRUSTEESHIP_QUIT", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::NotRead, {"", ""}, ""},
    {eMsgId::CMD_S2C_GAME_MATCH_TIMEOUT, "CMD_S2C_GAME_MATCH_TIMEOUT", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::NotRead, {"", ""}, ""},
    {eMsgId::CMD_S2C_GAME_MAINTENANCE, "CMD_S2C_GAME_MAINTENANCE", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.MaintenanceInfo", ""}, ""},
    {eMsgId::CMD_S2C_GAME_BEGIN_TEENPATTI, "CMD_S2C_GAME_BEGIN_TEENPATTI", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.GemeBegin", ""}, ""},
    {eMsgId::CMD_C2S_GAME_IS_WATCH, "CMD_C2S_GAME_IS_WATCH", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.WatchPoker", ""}, ""},
    {eMsgId::CMD_S2C_GMAE_IS_WATCH, "CMD_S2C_GMAE_IS_WATCH", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.RetWatchPocker", ""}, ""},
    {eMsgId::CMD_C2S_GAME_RATIO_CARD, "CMD_C2S_GAME_RATIO_CARD", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.RatioCard", ""}, ""},
    {eMsgId::CMD_S2C_GAME_RATIO_CARD, "CMD_S2C_GAME_RATIO_CARD", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.RetRatioCard", ""}, ""},
    {eMsgId::CMD_S2C_GAME_GET_POKER, "CMD_S2C_GAME_GET_POKER", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.RetPoker", ""}, ""},
    {eMsgId::CMD_C2S_GAME_RAISE, "CMD_C2S_GAME_RAISE", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.Raise", ""}, ""},
    {eMsgId::CMD_S2C_GAME_RAISE, "CMD_S2C_GAME_RAISE", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.RetRaise", ""}, ""},
    {eMsgId::CMD_S2C_GAME_TEENPATTI_END, "CMD_S2C_GAME_TEENPATTI_END", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.AllRolePockers", ""}, ""},
    {eMsgId::CMD_S2C_GAME_ROUND_TEENPATTI, "CMD_S2C_GAME_ROUND_TEENPATTI", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.RoundTeenPatti", ""}, ""},
    {eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE, "CMD_S2C_GAME_GOLD_COIN_CHANGE", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.GoldCoinChange", ""}, ""},
    {eMsgId::CMD_S2C_GAME_MING_CARD_POCKER, "CMD_S2C_GAME_MING_CARD_POCKER", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.RetMingCard", ""}, ""},
    {eMsgId::CMD_S2C_GAME_DROP_CARD_TEENPATTI, "CMD_S2C_GAME_DROP_CARD_TEENPATTI", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.DropCardTeenPatti", ""}, ""},
    {eMsgId::CMD_S2C_GAME_SHOWASK, "CMD_S2C_GAME_SHOWASK", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.AskName", ""}, ""},
    {eMsgId::CMD_C2S_GAME_SHOWASK, "CMD_C2S_GAME_SHOWASK", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.AgreeStatua", ""}, ""},
    {eMsgId::CMD_S2C_GAME_RATIO_CARD_INFO, "CMD_S2C_GAME_RATIO_CARD_INFO", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.RatioCardInfo", ""}, ""},
    {eMsgId::CMD_S2C_GAME_RATIO_CARD_ATTITUDE, "CMD_S2C_GAME_RATIO_CARD_ATTITUDE", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.OthervalAttitude", ""}, ""},
    {eMsgId::CMD_C2S_GAME_PERSIANRUMMY_PICK, "CMD_C2S_GAME_PERSIANRUMMY_PICK", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.PickCardPersianRummyC2S", ""}, ""},
    {eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK, "CMD_S2C_GAME_PERSIANRUMMY_PICK", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.PickCardPersianRummyS2C", ""}, ""},
    {eMsgId::CMD_C2S_GAME_PERSIANRUMMY_STICK, "CMD_C2S_GAME_PERSIANRUMMY_STICK", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.StickCardPersianRummyC2S", ""}, ""},
    {eMsgId::CMD_S2C_GAME_PERSIANRUMMY_STICK, "CMD_S2C_GAME_PERSIANRUMMY_STICK", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.StickCardPersianRummyS2C", ""}, ""},
    {eMsgId::CMD_S2C_GAME_PERSIANRUMMY_END, "CMD_S2C_GAME_PERSIANRUMMY_END", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.PersianRummyEnd", ""}, ""},
    {eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN, "CMD_S2C_GAME_PERSIANRUMMY_TURN", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.TurnPersianRummy", ""}, ""},
    {eMsgId::CMD_C2S_GAME_PERSIANRUMMY_DISCARD, "CMD_C2S_GAME_PERSIANRUMMY_DISCARD", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.DisCardPersianRummyC2S", ""}, ""},
    {eMsgId::CMD_S2C_GAME_PERSIANRUMMY_DISCARD, "CMD_S2C_GAME_PERSIANRUMMY_DISCARD", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.DisCardPersianRummyS2C", ""}, ""},
    {eMsgId::CMD_C2S_GAME_PERSIANRUMMY_MOVECARD, "CMD_C2S_GAME_PERSIANRUMMY_MOVECARD", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.MoveCard", ""}, ""},
    {eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TIMEOUT_DISCARD, "CMD_S2C_GAME_PERSIANRUMMY_TIMEOUT_DISCARD", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.TimeOutCard", ""}, ""},
    {eMsgId::CMD_C2S_GAME_PERSIANRUMMY_AI_STICK, "CMD_C2S_GAME_PERSIANRUMMY_AI_STICK", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.AiC2SStickCards", ""}, ""},
    {eMsgId::CMD_S2C_GAME_PERSIANRUMMY_AI_STICK, "CMD_S2C_GAME_PERSIANRUMMY_AI_STICK", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.AiS2CStickCards", ""}, ""},
    {eMsgId::CMD_C2S_GAME_PERSIANRUMMY_AI_STICK_REQ, "CMD_C2S_GAME_PERSIANRUMMY_AI_STICK_REQ", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_GAME_PERSIANRUMMY_AI_STICK_RES, "CMD_S2C_GAME_PERSIANRUMMY_AI_STICK_RES", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_GAME_SWITCH_TABLE_NO_MONEY, "CMD_S2C_GAME_SWITCH_TABLE_NO_MONEY", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.SwitchTableMoneystat", ""}, ""},
    {eMsgId::CMD_S2C_GAME_RUMMY500_BIGSETTLE, "CMD_S2C_GAME_RUMMY500_BIGSETTLE", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.Rummy500BigSettle", ""}, ""},
    {eMsgId::CMD_S2C_GAME_SEASON_INFO, "CMD_S2C_GAME_SEASON_INFO", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.SeasonInfoUpdateData", ""}, ""},
    {eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, "CMD_S2C_GAME_BLACKRED_SHOW", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.BeginGameShow", ""}, ""},
    {eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, "CMD_S2C_GAME_BLACKRED_RAISE", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.TotalInfoPerSecond", ""}, ""},
    {eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, "CMD_S2C_GAME_BLACKRED_SETTLE", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.BlackRedSettle", ""}, ""},
    {eMsgId::CMD_S2C_GAME_BLACKRED_TURN, "CMD_S2C_GAME_BLACKRED_TURN", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.Statenotify", ""}, ""},
    {eMsgId::CMD_S2C_GAME_BLACKRED_ENTER_RSP, "CMD_S2C_GAME_BLACKRED_ENTER_RSP", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_S2C_GAME_BLACKRED_RIVER_ENTER, "CMD_S2C_GAME_BLACKRED_RIVER_ENTER", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_C2S_GAME_BLACKRED_BET, "CMD_C2S_GAME_BLACKRED_BET", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.onceRaise", ""}, ""},
    {eMsgId::CMD_C2S_GAME_BLACKRED_REQPLAYERLIST, "CMD_C2S_GAME_BLACKRED_REQPLAYERLIST", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"common.EmptyMessage", ""}, ""},
    {eMsgId::CMD_S2C_GAME_BLACKRED_RESPLAYERLIST, "CMD_S2C_GAME_BLACKRED_RESPLAYERLIST", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.BlackRedOtherPlayerList", ""}, ""},
    {eMsgId::CMD_C2S_GAME_RUMMY500SCORE_SCORELIST, "CMD_C2S_GAME_RUMMY500SCORE_SCORELIST", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"common.EmptyMessage", ""}, ""},
    {eMsgId::CMD_S2C_GAME_RUMMY500SCORE_SCORELIST, "CMD_S2C_GAME_RUMMY500SCORE_SCORELIST", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.Rummy500ScoreList", ""}, ""},
    {eMsgId::CMD_S2C_GAME_SWITCH_TABLE_OVER_MUCH, "CMD_S2C_GAME_SWITCH_TABLE_OVER_MUCH", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Unused, {"", ""}, ""},
    {eMsgId::CMD_C2S_GAME_TEXAS_AUTO_BUY_GOLD, "CMD_C2S_GAME_TEXAS_AUTO_BUY_GOLD", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.C2STexasAutoBuyGold", ""}, ""},
    {eMsgId::CMD_S2C_GAME_TEXAS_AUTO_BUY_GOLD, "CMD_S2C_GAME_TEXAS_AUTO_BUY_GOLD", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.S2CTexasAutoBuyGold", ""}, ""},
    {eMsgId::CMD_C2S_GAME_STICK, "CMD_C2S_GAME_STICK", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.C2SStickCard", ""}, ""},
    {eMsgId::CMD_S2C_GAME_STICK, "CMD_S2C_GAME_STICK", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.S2CStickCard", ""}, ""},
    {eMsgId::CMD_S2C_GAME_RIVAL_STICK, "CMD_S2C_GAME_RIVAL_STICK", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.BroadcastRivalDiscard", ""}, ""},
    {eMsgId::CMD_C2S_GAME_FOLD, "CMD_C2S_GAME_FOLD", eMsgDir::ClientToServer, eMsgLink::Game, eMsgBody::Read, {"game.C2SFold", ""}, ""},
    {eMsgId::CMD_S2C_GAME_FOLD, "CMD_S2C_GAME_FOLD", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.S2CFold", ""}, ""},
    {eMsgId::CMD_S2C_GAME_SETTLE, "CMD_S2C_GAME_SETTLE", eMsgDir::ServerToClient, eMsgLink::Game, eMsgBody::Read, {"game.S2CGameSettle", ""}, ""},
}};
// clang-format on

static_assert(std::is_sorted(kTable.begin(), kTable.end(),
                             [](const MsgIdInfo& a, const MsgIdInfo& b) { return a.mId < b.mId; }),
              "the id table is searched by halving and must stay in id order");

// Each entry ties a request id to the id of its reply, and PairReplyOf reads it in that direction
// only. The list is far from complete by design of its lookups: a request that is absent simply
// has no pair, as with CMD_C2S_GAME_PICK, although CMD_S2C_GAME_PICK exists in kTable. Entries
// need not be in id order because the list is scanned. Keep each request unique, since the first
// match wins. The count is written out, so a new row needs it raised; raising it without a row
// compiles and leaves a default-filled pair at the end.
constexpr std::array<MsgPair, 12> kPairs{{
    {eMsgId::CMD_C2S_ROLE_SET_SETTING, eMsgId::CMD_S2C_ROLE_RET_SETTING},
    {eMsgId::CMD_C2S_ROLE_LOGIN, eMsgId::CMD_S2C_ROLE_LOGIN},
    {eMsgId::CMD_C2S_ROLE_RECHARGE_TOKEN, eMsgId::CMD_S2C_ROLE_RECHARGE_RESULT},
    {eMsgId::CMD_C2S_ROLE_QUEST_BUY, eMsgId::CMD_S2C_ROLE_RESULT_BUY_TOKEN},
    {eMsgId::CMD_C2S_ROLE_MATCH, eMsgId::CMD_S2C_ROLE_MATCH},
    {eMsgId::CMD_C2S_ROLE_GET_FRIEND_GIFT, eMsgId::CMD_S2C_ROLE_RET_FRIEND_GIFT},
    {eMsgId::CMD_C2S_ROLE_GET_ROLE_INFO, eMsgId::CMD_S2C_ROLE_RET_ROLE_INFO},
    {eMsgId::CMD_C2S_ROLE_GET_BEGINNER_IP, eMsgId::CMD_S2C_ROLE_RESULT_BEGINNER_IP},
    {eMsgId::CMD_C2S_ROLE_GIN_MATCH, eMsgId::CMD_S2C_ROLE_GIN_MATCH_RET},
    {eMsgId::CMD_C2S_ROLE_GET_CLICK_COREWARD, eMsgId::CMD_S2C_ROLE_RET_CLICK_COREWARD},
    {eMsgId::CMD_C2S_ROLE_GET_DOLLOE_REWAD, eMsgId::CMD_S2C_ROLE_RET_DOLLOE_REWAD},
    {eMsgId::CMD_C2S_REAL_RECENT_REQ, eMsgId::CMD_S2C_REAL_RECENT_RESP},
}};

// Replies for which HandlesOwnError answers true. Membership is independent of kPairs:
// CMD_S2C_ROLE_LOGIN is in both lists, while CMD_S2C_GAME_ENTER is only here. The order has no
// effect, because the list is searched from front to back for equality. As with kPairs, the count
// must grow together with the entries; a count that is too large adds a zero id, for which
// HandlesOwnError would then also answer true.
constexpr std::array<eMsgId, 8> kOwnErrorReplies{{
    eMsgId::CMD_S2C_GAME_PICK,
    eMsgId::CMD_S2C_GAME_ENTER,
    eMsgId::CMD_S2C_ROLE_MATCH,
    eMsgId::CMD_S2C_ROLE_GIN_MATCH_RET,
    eMsgId::CMD_S2C_ROLE_LOGIN,
    eMsgId::CMD_S2C_GAME_SWITCH_TABLE,
    eMsgId::CMD_S2C_GAME_MAINTENANCE,
    eMsgId::CMD_S2C_REAL_RECENT_RESP,
}};

// The shared search behind the queries by id. It takes an int rather than an eMsgId, so a number
// that matches no enumerator can be asked about and yields null instead of needing a check
// beforehand. The pointer leads into kTable, which lives as long as the program, so callers may
// keep it but must not free it. eMsgId::None has a row of its own, so a non-null result does not
// prove that the id is a real message.
const MsgIdInfo* Lookup(int id) {
    // Finds the first row whose id is not below the wanted one. With a few hundred rows this takes
    // about nine comparisons. lower_bound passes the row first and the searched value second,
    // which is why the comparator has two different parameter types. Its ordering must agree with
    // the one in the static_assert above; if the table were sorted by another key, the search
    // could miss rows that exist.
    auto it = std::lower_bound(kTable.begin(), kTable.end(), id,
                               [](const MsgIdInfo& e, int v) { return static_cast<int>(e.mId) < v; });
    // lower_bound reports a position, not a match, so both tests are needed. An id above the last
    // row gives end(), which must not be dereferenced, hence that test comes first. An id that
    // falls in a gap gives the next higher row, and an id below the first row gives the first row;
    // in both cases the ids differ and the result is null. Without the second test an unknown id
    // would quietly take on the data of its neighbour.
    if (it == kTable.end() || static_cast<int>(it->mId) != id) {
        return nullptr;
    }
    // Dereferencing and taking the address turns the iterator into a plain pointer, since a
    // std::array iterator need not be one. No copy of the row is made.
    return &*it;
}

// A message type's descriptor exists in the generated pool only once its file's code is linked
// in; touching one type of each package keeps the static library's objects in the program.
void EnsurePackagesLinked() {
    // A function-local static is initialised once, even when several threads arrive together, so
    // later calls cost only the check that it is done. The value itself is not used for a
    // decision: a false result would not stop the caller, whose pool search would then report the
    // missing type as null.
    static const bool linked = [] {
        // The four packages here are the prefixes used by the type names in kTable: account,
        // common, game and role. If a row ever names a type from a fifth package, add one type of
        // that package here as well; otherwise a static link may drop its generated code, and
        // FindMessageType would return null for a name that is spelled correctly.
        return account::Login::descriptor() != nullptr && common::EmptyMessage::descriptor() != nullptr &&
               game::Over::descriptor() != nullptr && role::Login::descriptor() != nullptr;
    }();
    (void)linked;
}

}  // namespace

// Gives a view of the whole table in ascending id order, including the row for eMsgId::None, so a
// caller that walks over it to handle real messages has to skip the row marked NotMessage.
std::span<const MsgIdInfo> MsgIdTable::All() {
    ENGINE_SLOT_STATIC(MsgIdTable, All);
    // The span refers straight to the constant array. It stays valid for the whole run and copying
    // it copies no rows.
    return kTable;
}

// Differs from Lookup in handing out a copy, so the caller never holds a pointer into the table.
// Find also succeeds for the number of eMsgId::None, where the row has direction None and body
// treatment NotMessage; test those fields, not just has_value(), when only true messages are
// wanted.
std::optional<MsgIdInfo> MsgIdTable::Find(int id) {
    // The signature text names the parameter list so that this Find can be told apart from another
    // of the same name; keep it in step if the parameter changes.
    ENGINE_SLOT_STATIC_OVERLOAD(MsgIdTable, Find, "(int)", id);
    if (const MsgIdInfo* e = Lookup(id)) {
        // Copies the row into the optional. The names inside still point at string literals, so
        // they outlive the copy.
        return *e;
    }
    // An unknown id is an ordinary outcome here and is neither logged nor treated as an error.
    return std::nullopt;
}

// The reverse of Name: for a name in the table, it returns the row whose id Name would turn back
// into the same text. It compares whole names exactly, with no trimming, prefix match or change of
// case.
std::optional<MsgIdInfo> MsgIdTable::FindByName(std::string_view name) {
    ENGINE_SLOT_STATIC(MsgIdTable, FindByName, name);
    // The rows are ordered by id, not by name, so halving is not possible and each row is tried in
    // turn. A miss costs a pass over the full table, which makes this a poor choice for work done
    // on every message; keep the id and use Find there.
    for (const MsgIdInfo& e : kTable) {
        // Spelling in the table counts, including its irregular forms. The name
        // CMD_S2C_ROlE_RET_CLINE_ADD_SOME has a lower-case l in its third part, so the same text
        // in capitals throughout finds nothing. Likewise CMD_S2C_GMAE_IS_WATCH is found only with
        // GMAE. Correcting the text in a row would break callers that pass the present spelling.
        if (e.mName == name) {
            // The first match ends the search. The result is a copy, as in Find.
            return e;
        }
    }
    // Reached for an unknown name, and also for an empty one, because each row carries a non-empty
    // name.
    return std::nullopt;
}

// Gives the text of an id without copying the row. The view points at a string literal and can be
// kept for as long as the program runs. The number of eMsgId::None gives the text None, while a
// number without a row gives an empty view, so the two cases can be told apart.
std::string_view MsgIdTable::Name(int id) {
    ENGINE_SLOT_STATIC(MsgIdTable, Name, id);
    const MsgIdInfo* e = Lookup(id);
    // The fallback is a default-built view whose data() is null. Code that prints the result
    // should use its length, or test empty() first, and not hand data() to a function that expects
    // C text.
    return e ? e->mName : std::string_view{};
}

// Resolves a full protobuf name, package included. The package matters: account.Login and
// role.Login are both in use and are different types, and a plain Login matches neither. Null
// means either that no name was given or that the pool has no such message, and the two are not
// told apart. The descriptor belongs to the pool, so callers must not delete it.
const google::protobuf::Descriptor* MsgIdTable::FindMessageType(std::string_view fullName) {
    ENGINE_SLOT_STATIC(MsgIdTable, FindMessageType, fullName);
    // A row slot without a type name reaches this point as an empty view. Returning here makes "no
    // type" a normal null answer and avoids asking the pool for a nameless message.
    if (fullName.empty()) {
        return nullptr;
    }
    // Has to be referenced on this path because the pool can only find types whose generated code
    // is part of the program. Taking the call out could still work in a build that links
    // everything and then fail in one that links the message code as a static library.
    EnsurePackagesLinked();
    // The view is copied into a std::string for the pool. The match is exact, so names in kTable
    // must follow the .proto spelling even where the case looks uneven, as in game.onceRaise or
    // game.Statenotify. A mistyped name is not caught at compile time; it shows up here as null.
    return google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(std::string(fullName));
}

// Gives the descriptor of one of the body types a row lists. The index matters for ids with
// alternatives: for CMD_S2C_GAME_OVER, 0 gives game.Over and 1 gives game.TexasOver. Choosing
// between them is left to the caller, since the id alone does not decide it. The row's body
// treatment is not consulted, so CMD_S2C_ROLE_KEEPALIVE, marked NotRead, still yields
// common.KeepAliveRsp.
const google::protobuf::Descriptor* MsgIdTable::BodyDescriptor(eMsgId id, std::size_t index) {
    ENGINE_SLOT_STATIC(MsgIdTable, BodyDescriptor, id, index);
    // The table is keyed by the plain number, so the enum is cast. An enum variable can hold a
    // value with no enumerator, for instance after a cast from received bytes, and Lookup then
    // returns null.
    const MsgIdInfo* e = Lookup(static_cast<int>(id));
    // The null test must stay on the left, as the right side reads through the pointer. The index
    // is unsigned, so a negative number passed by mistake turns into a huge one and is refused by
    // the same comparison.
    if (!e || index >= e->mBodyTypes.size()) {
        // MsgCodec::EncodeBareValue relies on this null: it turns it into an error result, so an
        // unknown id there fails cleanly without an exception.
        return nullptr;
    }
    // For ids with a bare body this is the message the value stands for.
    // CMD_C2S_ROLE_QUERY_RANK_INFO is marked BareInt and lists role.QueryRankData, so MsgCodec
    // puts the number into field 1 of that type. An index that is in range but has no name ends in
    // null inside FindMessageType.
    return FindMessageType(e->mBodyTypes[index]);
}

// Resolves the row's HTTP reply column, a type that comes back under the request's own id:
// CMD_C2S_ACCOUNT_LOGIN gives account.LoginRsp. It does not look at kPairs. For a request answered
// by a separate message, take PairReplyOf and then BodyDescriptor; CMD_C2S_ROLE_LOGIN leads that
// way to CMD_S2C_ROLE_LOGIN and on to role.LoginRsp.
const google::protobuf::Descriptor* MsgIdTable::ReplyDescriptor(eMsgId id) {
    ENGINE_SLOT_STATIC(MsgIdTable, ReplyDescriptor, id);
    const MsgIdInfo* e = Lookup(static_cast<int>(id));
    // Two different cases end in null: the id has no row, or the row names no reply type. A caller
    // that must tell them apart can ask Find first.
    return e ? FindMessageType(e->mReplyType) : nullptr;
}

// Builds an empty message for an id whose type is known only at run time. For CMD_S2C_GAME_TURN
// the row gives game.Turn, the pool gives its descriptor, the factory gives the prototype, and
// New() makes the object. The caller owns the result and can pass it to MsgCodec::DecodeInto to
// fill it. Null stands for every failure along this chain, so check it before use.
std::unique_ptr<google::protobuf::Message> MsgIdTable::NewBody(eMsgId id, std::size_t index) {
    ENGINE_SLOT_STATIC(MsgIdTable, NewBody, id, index);
    // The index has the same meaning as in BodyDescriptor. For CMD_C2S_GAME_GIN_ROLE_READY, 0
    // builds game.GinRummyRoleReady and 1 builds common.EmptyMessage.
    const google::protobuf::Descriptor* d = BodyDescriptor(id, index);
    // Stops before the factory is asked, because GetPrototype needs a real descriptor and would
    // read through a null one.
    if (!d) {
        return nullptr;
    }
    // The generated factory only serves descriptors that come from the generated pool, which is
    // the pool FindMessageType searches. Moving one of the two to a different pool or factory
    // without the other would make this return null. The prototype is the shared default instance
    // of the type and belongs to the factory: it must not be changed or deleted.
    const google::protobuf::Message* prototype =
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(d);
    // New() allocates a separate object of the prototype's concrete type, and the unique_ptr takes
    // ownership at once. The result is typed as the base Message, so the caller reads it by
    // reflection or casts it to the type it expects.
    return prototype ? std::unique_ptr<google::protobuf::Message>(prototype->New()) : nullptr;
}

// Gives the list in the order it is written, which is not id order: CMD_C2S_ROLE_SET_SETTING
// stands before CMD_C2S_ROLE_LOGIN here but after it in kTable. Do not run a binary search over
// this span.
std::span<const MsgPair> MsgIdTable::Pairs() {
    ENGINE_SLOT_STATIC(MsgIdTable, Pairs);
    // A view of the constant array, valid for the whole run like the one from All().
    return kPairs;
}

// Tells whether a request has an entry in kPairs. It looks at the request side only, so
// CMD_C2S_ROLE_MATCH gives true and its reply, CMD_S2C_ROLE_MATCH, gives false.
bool MsgIdTable::ContainPair(eMsgId request) {
    ENGINE_SLOT_STATIC(MsgIdTable, ContainPair, request);
    // Built on PairReplyOf so that both methods follow one list. This works because no pair has
    // eMsgId::None as its reply; such an entry would be found by the search and still be reported
    // as not contained.
    return PairReplyOf(request) != eMsgId::None;
}

// Maps a request to the id of the reply it is paired with; CMD_C2S_ROLE_GIN_MATCH gives
// CMD_S2C_ROLE_GIN_MATCH_RET. The two names do not follow one pattern, so the reply cannot be
// derived from the request's text or number and has to be listed.
eMsgId MsgIdTable::PairReplyOf(eMsgId request) {
    ENGINE_SLOT_STATIC(MsgIdTable, PairReplyOf, request);
    // A dozen entries in no particular order make a plain scan the fitting search. It also lets a
    // new pair be added at any place in the list.
    for (const MsgPair& p : kPairs) {
        if (p.mRequest == request) {
            // Stops at the first hit, so a second entry for the same request would never be
            // reached.
            return p.mReply;
        }
    }
    // Means that no pair is listed, which is not an error. Compare the result with eMsgId::None by
    // name: its row sits well inside the id-ordered table, so it is not the lowest id, and testing
    // for zero would be wrong.
    return eMsgId::None;
}

// Exposes the list that HandlesOwnError searches, for callers that need all of its ids at once.
// The view stays valid for the whole run, and its order carries no meaning.
std::span<const eMsgId> MsgIdTable::OwnErrorReplies() {
    ENGINE_SLOT_STATIC(MsgIdTable, OwnErrorReplies);
    return kOwnErrorReplies;
}

// Expects the id of a reply, not of a request: CMD_S2C_GAME_PICK gives true, while
// CMD_C2S_GAME_PICK gives false. Ids without a row in kTable are accepted too and give false,
// since kTable is not consulted.
bool MsgIdTable::HandlesOwnError(eMsgId reply) {
    ENGINE_SLOT_STATIC(MsgIdTable, HandlesOwnError, reply);
    // std::find returns the end iterator when nothing matches, so any other position means the id
    // is listed. The search does not depend on order, and appending a reply to the list is enough
    // to change the answer for it.
    return std::find(kOwnErrorReplies.begin(), kOwnErrorReplies.end(), reply) != kOwnErrorReplies.end();
}

}  // namespace poke
