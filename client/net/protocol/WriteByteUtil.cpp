/*
 * Builds a byte stream by appending integers, highest byte first, behind whatever bytes the
 * constructor was given.
 */
#include "client/net/protocol/WriteByteUtil.h"

#include <utility>

#include "engine/patch/PatchSlot.h"

namespace poke {

WriteByteUtil::WriteByteUtil(std::vector<uint8_t> stream) : mStream(std::move(stream)) {
    ENGINE_SLOT_CTOR(WriteByteUtil, mStream);
}

void WriteByteUtil::WriteUInt16(uint16_t v) {
    ENGINE_SLOT(WriteByteUtil, WriteUInt16, v);
    // 0x1234 is stored as 0x12, then 0x34.
    mStream.push_back(static_cast<uint8_t>(v >> 8));
    mStream.push_back(static_cast<uint8_t>(v));
}

void WriteByteUtil::WriteUInt32(uint32_t v) {
    ENGINE_SLOT(WriteByteUtil, WriteUInt32, v);
    mStream.push_back(static_cast<uint8_t>(v >> 24));
    mStream.push_back(static_cast<uint8_t>(v >> 16));
    mStream.push_back(static_cast<uint8_t>(v >> 8));
    mStream.push_back(static_cast<uint8_t>(v));
}

void WriteByteUtil::Release() {
    ENGINE_SLOT(WriteByteUtil, Release);
    // The swap gives up the capacity, which clear() would keep; the writer can then be filled
    // again from empty.
    std::vector<uint8_t>().swap(mStream);
}

}  // namespace poke
