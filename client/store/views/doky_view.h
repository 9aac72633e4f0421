#pragma once

#include <optional>
#include <string>

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The in-client web page: the payment page of a deposit, or an outside page such as the IFSC lookup.
// Whoever opens it sets the page first.
class doky_view : public UIBase {
public:
    static constexpr const char* kName = "doky_view";

    // Unset shows the default title; an empty text shows none.
    static std::optional<std::string> title;
    static std::string url;
    // The back button walks back through the pages instead of closing.
    static bool IsRunBack;
};

}  // namespace poke
