#pragma once

#include <cstdint>

namespace poke {

// How the tables and the lobby reach the help window, a screen of the
// settings layer above them: the page and rules they ask for wait here until
// the window's next showing takes them. Main thread.
class HelpPageEntry {
public:
    static constexpr const char* kViewName = "help_view";
    static constexpr int32_t kNone = -1;

    // The page asked for by OpenAssignedPage, and the rules index; kNone when
    // nothing is asked. The help window consumes both at its next showing.
    static inline int32_t noMaskPageIndex = kNone;
    static inline int32_t rulesIndex = kNone;

    // Asks for `page` with the rules `rules`, then opens the help window by
    // name with no arguments. When it cannot open (logged) nothing stays asked.
    static void OpenAssignedPage(int32_t page, int32_t rules);
    // Forgets what was asked.
    static void Reset();
};

}  // namespace poke
