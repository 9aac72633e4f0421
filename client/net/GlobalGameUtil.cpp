#include "engine/patch/PatchSlot.h"
#include "client/net/GlobalGameUtil.h"

#include <google/protobuf/util/json_util.h>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/net/NetErrorCode.h"
#include "client/net/NetUi.h"
#include "client/net/protocol/MsgCodec.h"
#include "game.pb.h"

namespace poke {

namespace {}  // namespace

void GlobalGameUtil::ShowCommonError(int error) {
    ENGINE_PATCH("GlobalGameUtil.ShowCommonError",
                 ([](int a0_) -> decltype(auto) { return poke::GlobalGameUtil::ShowCommonError(a0_); }),
                 error);
    GuardedCall(CaughtAs::Error, "show the common error", [&] {
        std::string text = NetErrorCode::GetNetErrorStr(error);
        if (auto tips = NetUi::Tips()) tips->OpenTips(text, kErrorToastSeconds);
    });
}

bool GlobalGameUtil::SwitchTableErrorHandle(const S2CMsgData& data) {
    ENGINE_PATCH("GlobalGameUtil.SwitchTableErrorHandle", ([](const poke::S2CMsgData& a0_) -> decltype(auto) {
                     return poke::GlobalGameUtil::SwitchTableErrorHandle(a0_);
                 }),
                 data);
    if (data.errorCode == 0) return false;
    ShowCommonError(data.errorCode);
    return true;
}

void GlobalGameUtil::ServerMaintainHandle(S2CMsgData data, const std::function<void()>& handle) {
    ENGINE_PATCH("GlobalGameUtil.ServerMaintainHandle(S2CMsgData,function<void()>)",
                 ([](poke::S2CMsgData a0_, const std::function<void()>& a1_) -> decltype(auto) {
                     return poke::GlobalGameUtil::ServerMaintainHandle(std::move(a0_), a1_);
                 }),
                 data, handle);
    if (handle) handle();
    if (data.errorCode == 169) {
        auto info = MsgCodec::Decode<game::MaintenanceInfo>(data.ms, data.ob.Span());
        // A body that does not decode reads as no time left.
        ServerMaintainHandle(info ? info.value().maintenancetime() : 0);
    } else {
        ShowCommonError(data.errorCode);
    }
    data.Release();
}

void GlobalGameUtil::ServerMaintainHandle(int64_t time) {
    ENGINE_PATCH("GlobalGameUtil.ServerMaintainHandle(int64_t)", ([](int64_t a0_) -> decltype(auto) {
                     return poke::GlobalGameUtil::ServerMaintainHandle(a0_);
                 }),
                 time);
    const int64_t minutes = time / 60;
    auto tips = NetUi::Tips();
    if (!tips) return;
    GuardedCall(CaughtAs::Exception, "show the maintenance box", [&] {
        tips->OpenMessageBox(NetUi::Text("SHARED_22"),
                             CompositeFormat(NetUi::Text("LOBBY_TIPS_8"), {std::to_string(minutes)}),
                             NetUi::Text("SHARED_18"));
    });
}

std::string GlobalGameUtil::GetJsonStr(const google::protobuf::Message& ob) {
    ENGINE_PATCH("GlobalGameUtil.GetJsonStr", ([](const google::protobuf::Message& a0_) -> decltype(auto) {
                     return poke::GlobalGameUtil::GetJsonStr(a0_);
                 }),
                 ob);
    std::string out;
    google::protobuf::util::JsonPrintOptions options;
    options.add_whitespace = true;
    options.preserve_proto_field_names = true;
    if (!google::protobuf::util::MessageToJsonString(ob, &out, options).ok()) return {};
    return out;
}

void GlobalGameUtil::PrintJson(const google::protobuf::Message& ob) {
    ENGINE_PATCH("GlobalGameUtil.PrintJson", ([](const google::protobuf::Message& a0_) -> decltype(auto) {
                     return poke::GlobalGameUtil::PrintJson(a0_);
                 }),
                 ob);
    CustomDebug::LogWarning(GetJsonStr(ob));
}

}  // namespace poke
