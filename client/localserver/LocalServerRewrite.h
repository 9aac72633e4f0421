#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "client/core/Result.h"
#include "client/localserver/LocalServerData.h"
#include "client/localserver/LocalServerUtil.h"
#include "client/net/protocol/MsgCodec.h"

namespace poke::localserver {

// Decodes the item's body as M, lets `change` edit it, and gives the new
// encoding; a body that is no hexadecimal text or no M is an error.
template <class M, class F>
Result<std::vector<uint8_t>> RewriteBody(const MsgData& item, F&& change) {
    auto bytes = LocalServerUtil::hexString2Byte(item.data);
    if (!bytes) return TextError{"the body of " + M::descriptor()->full_name() + " is no hexadecimal text"};
    auto msg = MsgCodec::Decode<M>(item.msg, *bytes);
    if (!msg) return TextError{msg.error().message};
    std::forward<F>(change)(*msg);
    return MsgCodec::EncodeBody(*msg);
}

}  // namespace poke::localserver
