#include "client/net/protocol/WriteByteUtil.h"

#include <utility>

namespace poke {

WriteByteUtil::WriteByteUtil(std::vector<uint8_t> stream) : mStream(std::move(stream)) {}

void WriteByteUtil::WriteUInt16(uint16_t v) {
    mStream.push_back(static_cast<uint8_t>(v >> 8));
    mStream.push_back(static_cast<uint8_t>(v));
}

void WriteByteUtil::WriteUInt32(uint32_t v) {
    mStream.push_back(static_cast<uint8_t>(v >> 24));
    mStream.push_back(static_cast<uint8_t>(v >> 16));
    mStream.push_back(static_cast<uint8_t>(v >> 8));
    mStream.push_back(static_cast<uint8_t>(v));
}

void WriteByteUtil::Release() {
    std::vector<uint8_t>().swap(mStream);
}

}  // namespace poke
