/*
 * Keeps two fixed lists and builds the lookup key for an error code's localised text. Code that
 * receives a reply can ask whether its message id is on the list of replies that deal with their
 * own errors. For a text to show, a code is turned into a key and the key is passed to the UI text
 * lookup. The built-in table of developer texts takes no part in that path, so changing it doesn't
 * change what GetNetErrorStr returns.
 */
#include "engine/patch/PatchSlot.h"
#include "client/net/NetErrorCode.h"

#include <algorithm>

#include "client/net/NetUi.h"

namespace poke {

namespace {}  // namespace

const std::vector<eMsgId>& NetErrorCode::mNeedHandleError() {
    ENGINE_SLOT_STATIC(NetErrorCode, mNeedHandleError);
    // Built on the first call and kept for the rest of the program, so callers may hold the
    // returned reference.
    static const std::vector<eMsgId> list = {
        eMsgId::CMD_S2C_GAME_PICK,          eMsgId::CMD_S2C_GAME_ENTER,        eMsgId::CMD_S2C_ROLE_MATCH,
        eMsgId::CMD_S2C_ROLE_GIN_MATCH_RET, eMsgId::CMD_S2C_ROLE_LOGIN,        eMsgId::CMD_S2C_GAME_SWITCH_TABLE,
        eMsgId::CMD_S2C_GAME_MAINTENANCE,   eMsgId::CMD_S2C_REAL_RECENT_RESP,
    };
    return list;
}

// The codes have gaps: 3, 32 to 126 and 145 to 154 have no entry, so look a code up with find and
// expect a miss. Texts are not unique either, as 177 and 181 share one, so a text can't be turned
// back into its code.
const std::map<int, std::string>& NetErrorCode::mErrorCode() {
    ENGINE_SLOT_STATIC(NetErrorCode, mErrorCode);
    static const std::map<int, std::string> table = {
        {0, " 成功"},
        {1, "认证失败"},
        {2, "解析数据包失败"},
        {4, "找不到访问的路径"},
        {5, "内部错误"},
        {6, "访问数据错误"},
        {7, "参数错误"},
        {8, "处理超时"},
        {9, "获取缓存错误"},
        {10, "解析数-svr数据失败"},
        {11, "解析db数据包失败"},
        {12, "解析子据库数据失败"},
        {13, "找不到处理函数"},
        {14, "找不到缓存数据"},
        {15, "解析缓存数据失败"},
        {16, "db-svr超时"},
        {17, "db-svr同步数据失败"},
        {18, "redis错误"},
        {19, "mysql查不到数据"},
        {20, "道具数量不足"},
        {21, "缓存数据不一致"},
        {22, "内部配置错误"},
        {23, "http请求错误"},
        {24, "http请求异常"},
        {25, "解析http响应错误"},
        {26, "序列化子请求失败"},
        {27, "序列号proto失败"},
        {28, "角色不存在"},
        {29, "异常"},
        {30, "访问服务器需要授权"},
        {31, "服务器超时"},
        {127, "不能打牌"},
        {128, "游戏不存在"},
        {129, "游戏认证失败"},
        {130, "游戏id错误"},
        {131, "玩家不存在"},
        {132, "服务器不存在"},
        {133, "创建牌桌失败"},
        {134, "手牌不一致"},
        {135, "轮次错误"},
        {136, "抓牌错误"},
        {137, "不能摸弃牌joker"},
        {138, "等待对方添加好友"},
        {139, "好友添加成功"},
        {140, "双方已经是好友"},
        {141, "好友已经达到上限"},
        {142, "允许发送好友请求"},
        {143, "好友请求不存在"},
        {144, "添加好友失败"},
        {155, "删除好友成功"},
        {156, "删除好友失败"},
        {157, "不能赠送金币"},
        {158, "赠送金币失败"},
        {159, "谷歌订单签名验证失败"},
        {160, "订单失败"},
        {161, "没有Mysql数据库"},
        {162, "账号被锁定"},
        {163, "账号已经登录"},
        {164, "私有房时间购买失败"},
        {165, "私有房游戏失败"},
        {166, "金币不足"},
        {167, "写入数据失败"},
        {168, "不能打的牌"},
        {169, "服务器维护"},
        {170, "游戏已经开始"},
        {171, "游戏人数上限"},
        {172, "游戏牌局解散"},
        {173, "游戏服没有开启"},
        {174, "游戏服务不返回客户端数据"},
        {175, "游戏Session错误"},
        {176, "prix奖励还没领取"},
        {177, "玩家已经报名"},
        {178, "报名还没开始"},
        {179, "报名阶段，没有排名"},
        {180, "prix还未开赛"},
        {181, "玩家已经报名"},
        {182, "玩家已经被淘汰"},
        {183, "报名已满，请下次参加"},
        {184, "没有prix奖励"},
    };
    return table;
}

// Compares the id with each entry in turn, which is cheap for a list this short; an id that is
// absent gives false.
bool NetErrorCode::NeedHandleError(eMsgId id) {
    ENGINE_SLOT_STATIC(NetErrorCode, NeedHandleError, id);
    const auto& list = mNeedHandleError();
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Code 166 gives "SERVER_ERROR_166". The number is neither padded nor checked against the table,
// so an unlisted code still yields a key.
std::string NetErrorCode::ErrorKey(int error) {
    ENGINE_SLOT_STATIC(NetErrorCode, ErrorKey, error);
    return "SERVER_ERROR_" + std::to_string(error);
}

std::string NetErrorCode::GetNetErrorStr(int error) {
    ENGINE_SLOT_STATIC(NetErrorCode, GetNetErrorStr, error);
    return NetUi::Text(ErrorKey(error));
}

}  // namespace poke
