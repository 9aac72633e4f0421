#pragma once

#include <cstdint>
#include <string>

namespace poke {

enum class eGenderEnum : int32_t { eBoy = 0, eGirl = 1 };

// The packed area value of a player record (the area row in bits 0 to 5, the
// gender in bits 6 and 7, the rest carried untouched) and the head-image
// address of the last Google or Facebook sign-in.
class PlayerInfoUtil {
public:
    static constexpr const char* avataUrl = "AVATAURL";
    static constexpr int32_t areaMask = 63;
    static constexpr int32_t areaMoveBit = 0;
    static constexpr int32_t genderMask = 192;
    static constexpr int32_t genderMoveBit = 6;
    static constexpr int32_t male = 0;
    static constexpr int32_t female = 1;

    // The encoders take the caller's value as it is (an area 0 to 63, a
    // gender 0 to 3): they do not mask it.
    static void encodeGender(int32_t& res, int32_t gender);
    static void encodeArea(int32_t& res, int32_t area);
    static int32_t getGender(int32_t res);
    static int32_t getArea(int32_t res);
    // The only writer of the stored address; nothing deletes it.
    static void SetAvataURL(const std::string& url);
    // The empty string when no social sign-in ever stored one.
    static std::string GetAvataURL();
};

}  // namespace poke
