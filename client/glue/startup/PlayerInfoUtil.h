#pragma once

#include <cstdint>
#include <string>

namespace poke {

// The player's profile helpers.
class PlayerInfoUtil {
public:
    static constexpr const char* kAvatarKey = "AVATAURL";
    // Keeps the platform's avatar address in the stored settings.
    static void SetAvataURL(const std::string& url);
    // The packed area value: the area row (bits 0 to 5) and the gender (bits 6 and 7).
    static int32_t getArea(int32_t area);
    static int32_t getGender(int32_t area);
};

}  // namespace poke
