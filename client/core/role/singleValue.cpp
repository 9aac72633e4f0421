/*
 * Takes the constants table from RoleInfo's source in Init and reads integers from it; a source
 * installed later is picked up when Init runs again.
 */
#include "client/core/role/singleValue.h"

#include "client/core/role/RoleInfo.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void singleValue::Init() {
    ENGINE_SLOT_OVERRIDE(singleValue, poke::SingleBase, Init);
    Singleton::Init();
    const std::shared_ptr<IRoleInfoSource>& source = RoleInfo::Instance().Source();
    if (source) mLua_ = source->GetSingleValue();
}

int singleValue::GetIntIns(const std::string& key) {
    ENGINE_SLOT(singleValue, GetIntIns, key);
    if (!mLua_) return -1;
    return mLua_->GetInt(key, "value");
}

}  // namespace poke
