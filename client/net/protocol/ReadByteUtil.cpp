#include "client/net/protocol/ReadByteUtil.h"

#include <algorithm>
#include <utility>

#include "engine/patch/PatchSlot.h"

namespace poke {

ReadByteUtil::ReadByteUtil(std::vector<uint8_t> buffer) : mBuffer_(std::move(buffer)) {
    ENGINE_SLOT_CTOR(ReadByteUtil, mBuffer_);
}

bool ReadByteUtil::Has(int32_t count) const {
    ENGINE_SLOT(ReadByteUtil, Has, count);
    return count >= 0 && static_cast<size_t>(mIndex_) + static_cast<size_t>(count) <= mBuffer_.size();
}

std::optional<uint16_t> ReadByteUtil::GetUInt16() {
    ENGINE_SLOT(ReadByteUtil, GetUInt16);
    if (!Has(2)) {
        return std::nullopt;
    }
    const uint8_t* p = mBuffer_.data() + mIndex_;
    mIndex_ += 2;
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

std::optional<uint32_t> ReadByteUtil::GetUInt32() {
    ENGINE_SLOT(ReadByteUtil, GetUInt32);
    if (!Has(4)) {
        return std::nullopt;
    }
    const uint8_t* p = mBuffer_.data() + mIndex_;
    mIndex_ += 4;
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

bool ReadByteUtil::Copy(int32_t length, std::span<uint8_t> cache) {
    ENGINE_SLOT(ReadByteUtil, Copy, length, cache);
    if (!Has(length) || cache.size() < static_cast<size_t>(length)) {
        return false;
    }
    std::copy_n(mBuffer_.begin() + mIndex_, length, cache.begin());
    mIndex_ += length;
    return true;
}

}  // namespace poke
