#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/patch/PatchSlot.h"

namespace poke {

// Reads big-endian integers from a byte array with a cursor. Reading past the
// end gives no value and leaves the cursor where it was.
class ReadByteUtil {
public:
    explicit ReadByteUtil(std::vector<uint8_t> buffer);

    std::optional<uint16_t> GetUInt16();
    std::optional<uint32_t> GetUInt32();
    // Copies `length` bytes at the cursor to the start of `cache`; false (and
    // nothing copied) when the bytes or the room in `cache` are not there.
    bool Copy(int32_t length, std::span<uint8_t> cache);
    int32_t Index() const {
        ENGINE_SLOT(ReadByteUtil, Index);
        return mIndex_;
    }

private:
    bool Has(int32_t count) const;

    std::vector<uint8_t> mBuffer_;
    int32_t mIndex_ = 0;
};

}  // namespace poke
