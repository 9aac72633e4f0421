#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/net/protocol/MsgId.h"

namespace poke {

// The replies that deal with their own error codes, and the developer texts
// of the codes (read by scripts; the client shows localised texts instead).
class NetErrorCode {
public:
    static const std::vector<eMsgId>& mNeedHandleError();
    static const std::map<int, std::string>& mErrorCode();

    static bool NeedHandleError(eMsgId id);
    // The localised text of "SERVER_ERROR_<code>".
    static std::string GetNetErrorStr(int error);
    static std::string ErrorKey(int error);
};

}  // namespace poke
