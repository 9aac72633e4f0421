#pragma once

namespace engine {
class LuaState;
}

namespace poke {

// The gateway's records (`DokyData`, `ExtraInfo`, `DokyDataRt`, `RtInnerData`), the public routines of
// `DokyDataUtil` that need no scene (the canonical text, the signature, the https check), the web page view's
// settings (`doky_view`) and the wallet's opening and closing (`wallet_view`). The merchant signing key stays
// in C++: no binding reads it.
void OpenStoreWalletLua(engine::LuaState& state);

}  // namespace poke
