#pragma once

namespace engine {
class LuaState;
}

namespace poke {

// The gateway's records (`DokyData`, `ExtraInfo`, `DokyDataRt`, `RtInnerData`), the public routines of
// `DokyDataUtil` (the canonical text, the signature, the https check, the request and its sending), the web
// page view's settings (`doky_view`), the wallet's opening and closing (`wallet_view`) and the add-cash screen
// (`moneyshow_view`). The merchant signing key stays in C++: no binding reads it.
void OpenStoreWalletLua(engine::LuaState& state);

}  // namespace poke
