#include "client/net/protocol/WriteByteUtil.h"

#include <utility>

#include "engine/patch/PatchSlot.h"

namespace poke {

WriteByteUtil::WriteByteUtil(std::vector<uint8_t> stream) : mStream(std::move(stream)) {
    ENGINE_PATCH_CTOR("WriteByteUtil.ctor", *this, mStream);
}

void WriteByteUtil::WriteUInt16(uint16_t v) {
    ENGINE_PATCH("WriteByteUtil.WriteUInt16", ([](poke::WriteByteUtil& s_, uint16_t a0_) -> decltype(auto) {
                     return s_.poke::WriteByteUtil::WriteUInt16(a0_);
                 }),
                 *this, v);
    mStream.push_back(static_cast<uint8_t>(v >> 8));
    mStream.push_back(static_cast<uint8_t>(v));
}

void WriteByteUtil::WriteUInt32(uint32_t v) {
    ENGINE_PATCH("WriteByteUtil.WriteUInt32", ([](poke::WriteByteUtil& s_, uint32_t a0_) -> decltype(auto) {
                     return s_.poke::WriteByteUtil::WriteUInt32(a0_);
                 }),
                 *this, v);
    mStream.push_back(static_cast<uint8_t>(v >> 24));
    mStream.push_back(static_cast<uint8_t>(v >> 16));
    mStream.push_back(static_cast<uint8_t>(v >> 8));
    mStream.push_back(static_cast<uint8_t>(v));
}

void WriteByteUtil::Release() {
    ENGINE_PATCH(
        "WriteByteUtil.Release",
        ([](poke::WriteByteUtil& s_) -> decltype(auto) { return s_.poke::WriteByteUtil::Release(); }), *this);
    std::vector<uint8_t>().swap(mStream);
}

}  // namespace poke
