#pragma once

#include <cstdint>
#include <vector>

#include "engine/patch/PatchSlot.h"

namespace poke {

// Appends big-endian integers to a byte stream, whatever the host's byte order.
class WriteByteUtil {
public:
    explicit WriteByteUtil(std::vector<uint8_t> stream = {});

    void WriteUInt16(uint16_t v);
    void WriteUInt32(uint32_t v);
    const std::vector<uint8_t>& GetBytes() const {
        ENGINE_SLOT(WriteByteUtil, GetBytes);
        return mStream;
    }
    // Drops the stream and its memory.
    void Release();

private:
    std::vector<uint8_t> mStream;
};

}  // namespace poke
