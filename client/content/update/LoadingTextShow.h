#pragma once

#include <string>
#include <vector>

namespace poke {

// Texts of the loading screen and the update prompts, which show before the
// localisation tables exist: the stored setting of the key, else built-in
// English.
class LoadingTextShow {
public:
    static std::string GetString(const std::string& _key);
    // The built-in text; empty for any other key.
    static std::string InnerGetNoLocal(const std::string& _key);
    // "TIPS_LOADING_1" to "TIPS_LOADING_9", in order.
    static std::vector<std::string> GetStaticStrs();
    static void SetStaticStr(const std::string& _key, const std::string& _value);
};

}  // namespace poke
