#include "client/content/lua/XLuaMgr.h"

namespace poke {

// The manager's operations offered to scripts: XLuaMgr.ReloadLua(),
// XLuaMgr.LoadStoreConfig(isGold). The state belongs to the manager, so the
// functions never outlive it.
void XLuaMgr::OpenLibrary() {
    engine::LuaRef lib = mEnv_->Library("XLuaMgr");
    mEnv_->SetFunction(lib, "ReloadLua", [this]() { ReloadLua(); });
    mEnv_->SetFunction(lib, "LoadStoreConfig", [this](bool isGold) { LoadStoreConfig(isGold); });
}

}  // namespace poke
