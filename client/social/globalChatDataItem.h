#pragma once

#include <string>

namespace poke {

// One chat line. World lines hold their text masked, escaped and wrapped in
// their colour; table lines hold the text as the table relayed it; the name
// is always as received, each reader cutting and escaping it.
struct globalChatDataItem {
    std::string id;
    std::string name;
    std::string content;
    bool operator==(const globalChatDataItem&) const = default;
};

}  // namespace poke
