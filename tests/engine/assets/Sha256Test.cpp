#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/assets/Sha256.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

TEST(Sha256, KnownDigestsOfBytesAndOfAFileReadInPieces) {
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Longer than one read piece (1 MiB), so the pieces must add up.
    const std::string big((size_t{1} << 20) + 17, 'x');
    const std::string path = Paths::MakeTempFolder("sha256") + "/big.bin";
    std::ofstream(path, std::ios::binary) << big;
    EXPECT_EQ(Sha256HexOfFile(path), Sha256Hex(big));
    EXPECT_EQ(Sha256HexOfFile(path + ".missing"), std::nullopt);
}

}  // namespace
}  // namespace engine
