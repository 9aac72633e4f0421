// Purchase results, store mode, emojis, marquee broadcasts and the server's
// service messages (log upload, version check).
#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>

#include "client/content/assets/AssetManager.h"
#include "client/content/assets/ResUtil.h"
#include "client/content/update/ResUpdateManager.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/CustomDebugWriter.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/HorseLampTips.h"
#include "client/lobby/LobbyHosts.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/ui/NumberShow.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "common.pb.h"
#include "engine/assets/VersionFile.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Paths.h"
#include "engine/ui/widgets/RichText.h"

namespace poke {

namespace {

constexpr float kToastSeconds = 5.0f;

// A repeat count comes from the server; past this it is a fault, and every
// copy would sit in memory until it has scrolled by.
constexpr int32_t kMaxShowTimes = 100;

// Brings a requested repeat count into the range 0 to kMaxShowTimes: 250 becomes 100 with a
// warning, 3 stays 3, and -2 becomes 0 without one. The callers' loops then simply do not run for
// 0.
int32_t ShowTimes(int32_t requested, const char* what) {
    if (requested > kMaxShowTimes) {
        CustomDebug::LogWarning(std::string("failed to show the ") + what + " " + std::to_string(requested) +
                                " times: shown " + std::to_string(kMaxShowTimes) + " times");
        return kMaxShowTimes;
    }
    return std::max<int32_t>(requested, 0);
}

// Accepts a decimal int32 with blanks around it and nothing else. " 42\n" gives 42, while "42a",
// "4 2", "+5", a blank text and a number too large for int32 all give nullopt.
std::optional<int32_t> WholeNumber(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    size_t end = text.find_last_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return std::nullopt;
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end + 1, value);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // pointer has to be compared as well. Without that, "42a" would pass as 42.
    if (ec != std::errc() || ptr != text.data() + end + 1) return std::nullopt;
    return value;
}

// The purchase manager may not be installed. The error is logged here with the action that failed,
// so callers only test the pointer and skip their step.
ILobbyPurchase* Purchase(const char* what) {
    ILobbyPurchase* purchase = LobbyHosts::Purchase();
    if (!purchase) CustomDebug::LogError(std::string("failed to ") + what + ": no purchase manager is installed");
    return purchase;
}

}  // namespace

std::optional<int32_t> GameLobby::LocalBigVersion() {
    ENGINE_SLOT_STATIC(GameLobby, LocalBigVersion);
    // Read from the resources built into the package, not from downloaded content, so an update of
    // the content cannot change this number. A missing or malformed text gives nullopt, which
    // callers must handle.
    auto text = AssetManager::BuiltinRes().LoadText(ResUtil::bigVerFileReadPath);
    if (!text) return std::nullopt;
    return WholeNumber(*text);
}

// ---- purchases ----

void GameLobby::GameSeverBackToken(const S2CMsgData& data) {
    // The token reply is the go-ahead for a purchase: only now, with the server's token in hand,
    // is the purchase manager asked to buy the product.
    ENGINE_SLOT(GameLobby, GameSeverBackToken, data);
    auto decoded = MsgCodec::Decode<role::ResultBuyToken>(data.ms, data.ob.Span());
    if (!decoded) return;
    if (ILobbyPurchase* purchase = Purchase("start the purchase"))
        purchase->Buy(decoded->token(), decoded->produceid());
}

// Handles the server's verdict on an order: tell the store, check the product id, credit the
// purchase and, last of all, consume the order. Consuming comes last so that an order whose
// product id cannot be read is not used up.
void GameLobby::ChargeCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, ChargeCallBack, data);
    std::weak_ptr<bool> alive = mAlive_;
    // Sent before the message is decoded, so listeners hear that a reply has arrived whatever it
    // says. One of them may destroy the lobby, hence the check that follows.
    MsgMgr::Instance().SendMsg(0, eMsg::eBuyGoldSuc, std::any(int32_t{0}));
    if (alive.expired()) return;
    auto decoded = MsgCodec::Decode<role::ResultRecharge>(data.ms, data.ob.Span());
    if (!decoded) return;
    const role::ResultRecharge& r = decoded.value();
    CustomDebug::Log("recharge result of order " + r.orderid());
    if (r.result() == 0) {
        // Strips the known prefixes, so "gold_100" leaves "100" and "diamond_50" leaves "50". The
        // number serves only to check the id; the amount credited is taken from r.amount().
        std::string rest = r.product_id();
        for (const std::string cut : {"gold_", "diamond_"}) {
            // Searches from the start again after each cut, because removing a piece can join its
            // neighbours into a new match.
            for (size_t at = rest.find(cut); at != std::string::npos; at = rest.find(cut)) rest.erase(at, cut.size());
        }
        if (!WholeNumber(rest)) {
            CustomDebug::LogError("failed to read product id \"" + r.product_id() + "\" of type \"" +
                                  r.product_type() + "\": the order is left unconsumed");
            return;
        }
        GuardedCall(CaughtAs::Error, "credit the purchase", [&] {
            // For gold only the toast and the store message are issued here, and no balance is
            // written. For diamonds the local player record is raised below.
            if (r.product_type() == "gold") {
                TipsMessage::Open(CompositeFormat(Localization::GetStr("TIPS_STORE_1"),
                                                  {NumberShow::GetShowNumber(r.amount(), true, false)}),
                                  kToastSeconds);
                MsgMgr::Instance().SendMsg(0, eMsg::eFreshStoreWhenRechargeGold, std::any(int64_t{r.amount()}));
            } else if (r.product_type() == "diamond") {
                common::PlayerInfo* player = Player();
                if (!player) throw std::runtime_error("no role login reply yet");
                // Added in 64 bits because the stored count is an int32. With 2147483000 gems, a
                // purchase of 1000 gives 2147484000, which is above the limit of 2147483647 and is
                // refused instead of wrapping to a negative count.
                const int64_t gem = int64_t{player->gem()} + r.amount();
                if (r.amount() < 0 || gem > std::numeric_limits<int32_t>::max()) {
                    CustomDebug::LogError("failed to credit " + std::to_string(r.amount()) + " gems to " +
                                          std::to_string(player->gem()) + ": out of range");
                } else {
                    player->set_gem(static_cast<int32_t>(gem));
                }
                MsgMgr::Instance().SendMsg(0, eMsg::eFreshStoreWhenRechargeGem, std::any(int64_t{r.amount()}));
            }
        });
        // The store messages sent above may also have destroyed the lobby, so the check is
        // repeated. On this path the order is not consumed here.
        if (alive.expired()) return;
    }
    // A result other than 0 is the server's verdict: consumed without credit.
    if (ILobbyPurchase* purchase = Purchase("consume the order")) purchase->Consume(r.orderid());
}

void GameLobby::ResponseAudit(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, ResponseAudit, data);
    // The arrival of the message is the whole information, so it is not decoded. The flag is set
    // before the event, so listeners already see it, and nothing here clears it again.
    mIsRemandCase = true;
    MsgMgr::Instance().SendMsg(0, eMsg::eResponseAudit);
}

// ---- emojis ----

void GameLobby::GetEmojiInfos(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, GetEmojiInfos, data);
    auto decoded = MsgCodec::Decode<role::RetRoleEmojiInfo>(data.ms, data.ob.Span());
    if (!decoded) return;
    // Each reply replaces the whole list, so an empty reply empties it.
    mBuyedEmojis.assign(decoded->data().begin(), decoded->data().end());
    MsgMgr::Instance().SendMsg(0, eMsg::eGetBuyedEmojiInfo);
}

void GameLobby::BuyEmojiRes(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, BuyEmojiRes, data);
    auto decoded = MsgCodec::Decode<common::RetBoolMsg>(data.ms, data.ob.Span());
    if (!decoded) return;
    // Success only shows a toast. The list of owned emojis is not touched here; it changes when
    // GetEmojiInfos receives a new one.
    if (decoded->success()) TipsMessage::Open(Localization::GetStr("EMOJI_tips_2"), kToastSeconds);
    else CustomDebug::LogError("failed to buy the emoji: refused by the server");
}

// ---- broadcasts ----

void GameLobby::ResponseBroadTopMsg(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, ResponseBroadTopMsg, data);
    auto decoded = MsgCodec::Decode<role::BroadTopMessage>(data.ms, data.ob.Span());
    if (!decoded) return;
    const role::BroadTopMessage& msg = decoded.value();
    // Another player's or the operator's text: shown as it stands, never as mark-up.
    const std::string text = engine::RichText::Escape(msg.message());
    const int32_t times = ShowTimes(msg.times(), "top message");
    for (int32_t i = 0; i < times; ++i) HorseLampTips::Open(text);
}

void GameLobby::ResponseBroadRewardMsg(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, ResponseBroadRewardMsg, data);
    auto decoded = MsgCodec::Decode<role::BroadPramInfo>(data.ms, data.ob.Span());
    if (!decoded) return;
    const role::BroadPramInfo& msg = decoded.value();
    if (msg.para_size() == 0) return;
    // The first parameter is a localisation key and the rest fill its placeholders in order. If
    // the key's text is "{0} won {1}", the parameters key, abc and 500 give "abc won 500".
    std::string text = Localization::GetStr(msg.para(0));
    if (msg.para_size() > 1) {
        std::vector<std::string> args;
        args.reserve(static_cast<size_t>(msg.para_size() - 1));
        // Only the inserted values are escaped. The localised format keeps its own mark-up, which
        // is why the finished text must not be escaped as a whole.
        for (int i = 1; i < msg.para_size(); ++i) args.push_back(engine::RichText::Escape(msg.para(i)));
        text = CompositeFormat(text, args);
    }
    const int32_t times = ShowTimes(msg.showtimes(), "reward broadcast");
    for (int32_t i = 0; i < times; ++i) HorseLampTips::Open(text);
}

// ---- service messages ----

void GameLobby::RoleLogUpLoad(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, RoleLogUpLoad, data);
    auto decoded = MsgCodec::Decode<role::S2CLoadFile>(data.ms, data.ob.Span());
    if (!decoded) return;
    RoleInfo& roleInfo = RoleInfo::Instance();
    // Before the login reply there is no role id to ask for, so the log is uploaded under "000".
    const std::string roleId = roleInfo.mLoginRsp ? roleInfo.mSelfId() : std::string("000");
    CustomDebugWriter::Instance().UploadLogFile(roleId, std::to_string(decoded->times()));
}

// Compares the server's three numbers, in the order major, config and resource, with the local
// ones. An old major version calls for a new application, while old config or resource numbers
// only set the flag for a content update.
void GameLobby::ResponseCompareUpdateMsg(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, ResponseCompareUpdateMsg, data);
    auto decoded = MsgCodec::Decode<role::ResUpdate>(data.ms, data.ob.Span());
    if (!decoded) return;
    // All three numbers are read by index below, so a shorter list has to be refused first. Extra
    // numbers are ignored.
    if (decoded->verlist_size() < 3) {
        CustomDebug::LogError("failed to compare versions: the server sent " +
                              std::to_string(decoded->verlist_size()) + " numbers");
        return;
    }
    const int32_t bigVer = decoded->verlist(0), configVer = decoded->verlist(1), resVer = decoded->verlist(2);
    // The major version is the package's own; a damaged version file says
    // nothing about it, only that the content must be fetched again.
    const int32_t localBigVer = LocalBigVersion().value_or(-1);
    // These stay at -1 unless the version file is read and parsed, so a missing or damaged file
    // counts as older than any server version of 0 or more.
    int32_t localConfigVer = -1, localResVer = -1;
    {
        const std::string path = engine::Paths::PersistentDataPath() + "/" + ResUtil::versionName_1;
        std::ifstream in(path, std::ios::binary);
        std::string text;
        if (in) {
            // One byte more than the limit is requested, so a file that is too long can be told
            // from one that fits exactly. The read is bounded either way.
            text.resize(engine::VersionFile::kMaxTextSize + 1);
            in.read(text.data(), static_cast<std::streamsize>(text.size()));
            // Reading past the end puts the stream into a failed state even though text has
            // arrived. The real length is therefore taken from gcount, and the next test also
            // accepts a text that is not empty.
            text.resize(static_cast<size_t>(in.gcount()));
        }
        auto parsed = in || !text.empty() ? engine::VersionFile::Parse(text) : engine::VersionFile::Parse("");
        auto parts = parsed ? engine::VersionFile::VersionParts(parsed->mVersionNum) : std::nullopt;
        if (!parts || text.size() > engine::VersionFile::kMaxTextSize) {
            CustomDebug::LogError("文件损坏");
        } else {
            localConfigVer = (*parts)[1];
            localResVer = (*parts)[2];
        }
    }
    if (localBigVer >= bigVer) {
        // One outdated number is enough. With local config 10 and resource 20 against server 10
        // and 21, the flag is set; with equal or newer local numbers it is cleared.
        ResUpdateManager::SetUpdateFlag(localResVer < resVer || localConfigVer < configVer);
        CustomDebug::LogWarning(CompositeFormat("_localConfigVer:{0} _configVer:{1} _localResVer{2} _resVer{3}",
                                                {std::to_string(localConfigVer), std::to_string(configVer),
                                                 std::to_string(localResVer), std::to_string(resVer)}));
        return;
    }
    CustomDebug::LogWarning("application too old: server major " + std::to_string(bigVer) + ", local major " +
                            std::to_string(localBigVer));
    // The same action is passed twice, as the box's second callback too, so both ways out of it
    // lead to the application update.
    auto update = [] { NetMgr::Instance().needUpdate(); };
    UIManager::Instance().OpenMessageBox(Localization::GetStr("SHARED_22"), Localization::GetStr("TIPS_UPDATE_1"),
                                         update, Localization::GetStr("TIPS_UPDATE_2"), nullptr, "", update);
}

}  // namespace poke
