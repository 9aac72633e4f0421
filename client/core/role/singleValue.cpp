#include "client/core/role/singleValue.h"

#include "client/core/role/RoleInfo.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void singleValue::Init() {
    ENGINE_PATCH_OVERRIDE(
        "singleValue.Init",
        ([](poke::singleValue& s_) -> decltype(auto) { return s_.poke::singleValue::Init(); }),
        ([](poke::singleValue& s_) -> decltype(auto) { return s_.poke::SingleBase::Init(); }), *this);
    Singleton::Init();
    const std::shared_ptr<IRoleInfoSource>& source = RoleInfo::Instance().Source();
    if (source) mLua_ = source->GetSingleValue();
}

int singleValue::GetIntIns(const std::string& key) {
    ENGINE_PATCH("singleValue.GetIntIns",
                 ([](poke::singleValue& s_, const std::string& a0_) -> decltype(auto) {
                     return s_.poke::singleValue::GetIntIns(a0_);
                 }),
                 *this, key);
    if (!mLua_) return -1;
    return mLua_->GetInt(key, "value");
}

}  // namespace poke
