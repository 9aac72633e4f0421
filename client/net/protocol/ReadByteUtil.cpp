#include "client/net/protocol/ReadByteUtil.h"

#include <algorithm>
#include <utility>

#include "engine/patch/PatchSlot.h"

namespace poke {

ReadByteUtil::ReadByteUtil(std::vector<uint8_t> buffer) : mBuffer_(std::move(buffer)) {
    ENGINE_PATCH_CTOR("ReadByteUtil.ctor", *this, mBuffer_);
}

bool ReadByteUtil::Has(int32_t count) const {
    ENGINE_PATCH("ReadByteUtil.Has", ([](const poke::ReadByteUtil& s_, int32_t a0_) -> decltype(auto) {
                     return s_.poke::ReadByteUtil::Has(a0_);
                 }),
                 *this, count);
    return count >= 0 && static_cast<size_t>(mIndex_) + static_cast<size_t>(count) <= mBuffer_.size();
}

std::optional<uint16_t> ReadByteUtil::GetUInt16() {
    ENGINE_PATCH(
        "ReadByteUtil.GetUInt16",
        ([](poke::ReadByteUtil& s_) -> decltype(auto) { return s_.poke::ReadByteUtil::GetUInt16(); }), *this);
    if (!Has(2)) {
        return std::nullopt;
    }
    const uint8_t* p = mBuffer_.data() + mIndex_;
    mIndex_ += 2;
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

std::optional<uint32_t> ReadByteUtil::GetUInt32() {
    ENGINE_PATCH(
        "ReadByteUtil.GetUInt32",
        ([](poke::ReadByteUtil& s_) -> decltype(auto) { return s_.poke::ReadByteUtil::GetUInt32(); }), *this);
    if (!Has(4)) {
        return std::nullopt;
    }
    const uint8_t* p = mBuffer_.data() + mIndex_;
    mIndex_ += 4;
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

bool ReadByteUtil::Copy(int32_t length, std::span<uint8_t> cache) {
    ENGINE_PATCH("ReadByteUtil.Copy",
                 ([](poke::ReadByteUtil& s_, int32_t a0_, std::span<uint8_t> a1_) -> decltype(auto) {
                     return s_.poke::ReadByteUtil::Copy(a0_, std::move(a1_));
                 }),
                 *this, length, cache);
    if (!Has(length) || cache.size() < static_cast<size_t>(length)) {
        return false;
    }
    std::copy_n(mBuffer_.begin() + mIndex_, length, cache.begin());
    mIndex_ += length;
    return true;
}

}  // namespace poke
