#pragma once

#include <string>

namespace poke {

class LocalizeText;

// Hands localised texts to the localisation service.
class LocalizeTextProxy {
public:
    static void HandleProxy(LocalizeText* txt, const std::string& func);
    static void InitText(LocalizeText* txt);
    static void RemoveText(LocalizeText* txt);
};

}  // namespace poke
