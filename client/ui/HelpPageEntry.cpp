#include "client/ui/HelpPageEntry.h"

#include "client/core/CustomDebug.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void HelpPageEntry::OpenAssignedPage(int32_t page, int32_t rules) {
    ENGINE_SLOT_STATIC(HelpPageEntry, OpenAssignedPage, page, rules);
    noMaskPageIndex = page;
    rulesIndex = rules;
    auto opened = UIManager::Instance().OpenView(kViewName, false, {});
    if (opened) return;
    // A request left behind would mask the pages of a later, plain opening.
    Reset();
    CustomDebug::LogWarning(std::string("failed to open ") + kViewName + ": " + opened.error().message);
}

void HelpPageEntry::Reset() {
    ENGINE_SLOT_STATIC(HelpPageEntry, Reset);
    noMaskPageIndex = kNone;
    rulesIndex = kNone;
}

}  // namespace poke
