/*
 * Turns server error codes into a toast or a maintenance box, and protobuf messages into JSON text
 * for the log. The display calls fetch the tips interface through NetUi and skip the display when
 * there is none. They run inside GuardedCall, so a failure while showing a message stays out of
 * the network code that reported it.
 */
#include "engine/patch/PatchSlot.h"
#include "client/net/GlobalGameUtil.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/type_resolver.h>
#include <google/protobuf/util/type_resolver_util.h>

#include <memory>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/net/NetErrorCode.h"
#include "client/net/NetUi.h"
#include "client/net/protocol/MsgCodec.h"
#include "game.pb.h"

namespace poke {

namespace {

// The resolver and the type URL in GetJsonStr must use the same prefix, or the type lookup fails.
constexpr const char* kTypeUrlPrefix = "type.googleapis.com";

}  // namespace

void GlobalGameUtil::ShowCommonError(int error) {
    ENGINE_SLOT_STATIC(GlobalGameUtil, ShowCommonError, error);
    GuardedCall(CaughtAs::Error, "show the common error", [&] {
        std::string text = NetErrorCode::GetNetErrorStr(error);
        if (auto tips = NetUi::Tips()) tips->OpenTips(text, kErrorToastSeconds);
    });
}

// Callers can use the result as an early exit: true means the reply was an error and the player
// has been told.
bool GlobalGameUtil::SwitchTableErrorHandle(const S2CMsgData& data) {
    ENGINE_SLOT_STATIC(GlobalGameUtil, SwitchTableErrorHandle, data);
    if (data.errorCode == 0) return false;
    ShowCommonError(data.errorCode);
    return true;
}

// Takes the message by value and releases it at the end, on both branches. The callback comes
// first, so the caller's own state is settled before a box or toast appears; an empty one is
// skipped.
void GlobalGameUtil::ServerMaintainHandle(S2CMsgData data, const std::function<void()>& handle) {
    ENGINE_SLOT_STATIC_OVERLOAD(GlobalGameUtil, ServerMaintainHandle, "(S2CMsgData,function<void()>)", data, handle);
    if (handle) handle();
    if (data.errorCode == 169) {
        // The body is read from the message's own buffer, so this has to come before the Release
        // below.
        auto info = MsgCodec::Decode<game::MaintenanceInfo>(data.ms, data.ob.Span());
        // A body that does not decode reads as no time left.
        ServerMaintainHandle(info ? info.value().maintenancetime() : 0);
    } else {
        ShowCommonError(data.errorCode);
    }
    data.Release();
}

void GlobalGameUtil::ServerMaintainHandle(int64_t time) {
    ENGINE_SLOT_STATIC_OVERLOAD(GlobalGameUtil, ServerMaintainHandle, "(int64_t)", time);
    // Whole minutes, rounded down: 150 seconds shows 2, and anything under 60 shows 0.
    const int64_t minutes = time / 60;
    auto tips = NetUi::Tips();
    if (!tips) return;
    GuardedCall(CaughtAs::Exception, "show the maintenance box", [&] {
        tips->OpenMessageBox(NetUi::Text("SHARED_22"),
                             CompositeFormat(NetUi::Text("LOBBY_TIPS_8"), {std::to_string(minutes)}),
                             NetUi::Text("SHARED_18"));
    });
}

// Gives indented JSON with the field names as written in the .proto file, or an empty string when
// the conversion fails.
std::string GlobalGameUtil::GetJsonStr(const google::protobuf::Message& ob) {
    ENGINE_SLOT_STATIC(GlobalGameUtil, GetJsonStr, ob);
    std::string out;
    google::protobuf::util::JsonPrintOptions options;
    options.add_whitespace = true;
    options.preserve_proto_field_names = true;
    // Through the partial bytes: a server message may lack a required field, and the message's own
    // conversion would stop on it (it serializes the complete form).
    const google::protobuf::Descriptor* type = ob.GetDescriptor();
    // Built on the pool the message's own type came from, so types outside the generated pool
    // resolve too. The factory returns an owning pointer, hence the unique_ptr.
    std::unique_ptr<google::protobuf::util::TypeResolver> resolver(
        google::protobuf::util::NewTypeResolverForDescriptorPool(kTypeUrlPrefix, type->file()->pool()));
    if (!google::protobuf::util::BinaryToJsonString(resolver.get(), std::string(kTypeUrlPrefix) + "/" + type->full_name(),
                                                    ob.SerializePartialAsString(), &out, options)
             .ok())
        return {};
    return out;
}

// Logs at warning level; a message that cannot be converted gives an empty entry.
void GlobalGameUtil::PrintJson(const google::protobuf::Message& ob) {
    ENGINE_SLOT_STATIC(GlobalGameUtil, PrintJson, ob);
    CustomDebug::LogWarning(GetJsonStr(ob));
}

}  // namespace poke
