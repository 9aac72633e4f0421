#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Complete, since the recording hooks' patch slots copy the message.
#include <google/protobuf/message.h>

#include "client/net/protocol/S2CMsgData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Presentation of server error codes: the common error toast and the
// maintenance box. Main thread; never throws into its caller.
class GlobalGameUtil {
public:
    static constexpr float kErrorToastSeconds = 5.0f;

    static void ShowCommonError(int error);
    // False for code 0; otherwise shows the common error and answers true.
    static bool SwitchTableErrorHandle(const S2CMsgData& data);
    // Runs `handle` first; then the maintenance box for 169, else the common error.
    static void ServerMaintainHandle(S2CMsgData data, const std::function<void()>& handle);
    static void ServerMaintainHandle(int64_t time);

    static std::string GetJsonStr(const google::protobuf::Message& ob);
    static void PrintJson(const google::protobuf::Message& ob);
    // Recording hooks; empty unless a patch fills them.
    static void SaveStr(const std::string& p0_) {
        ENGINE_SLOT_STATIC_OVERLOAD(GlobalGameUtil, SaveStr, "(string)", p0_);
    }
    static void SaveStr(const S2CMsgData& p0_, const google::protobuf::Message* p1_) {
        ENGINE_SLOT_STATIC_OVERLOAD(GlobalGameUtil, SaveStr, "(S2CMsgData,Messageptr)", p0_, p1_);
    }
};

}  // namespace poke
