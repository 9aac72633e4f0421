#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/ui/horseLamp_view.h"

namespace poke {

// The lobby's side of the marquee: hands over the texts waiting in the
// lobby session and makes the items that scroll them.
class HorseLampFeed : public IHorseLampFeed {
public:
    std::vector<std::string> TakeHorseLampCons() override;
    std::unique_ptr<IHorseLampItem> MakeItem(const std::string& content, engine::Text* text,
                                             float bgWidth) override;
};

}  // namespace poke
