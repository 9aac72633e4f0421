/*
 * Stateless helpers that convert a colour, look up a registered card object and read the pile
 * number from a message's payload.
 */
#include "client/table/GinViewHandleUtil.h"

#include "client/table/GinPokeMono.h"
#include "client/table/GinPokeMonoUtil.h"

namespace poke {

engine::Color GinViewHandleUtil::ToColor(const GinPokeColor& c) {
    ENGINE_SLOT_STATIC(GinViewHandleUtil, ToColor, c);
    return engine::Color{c.r, c.g, c.b, c.a};
}

GinPokeMono* GinViewHandleUtil::CardObject(const GinPokeData& card) {
    ENGINE_SLOT_STATIC(GinViewHandleUtil, CardObject, card);
    // Checked first so that a mere lookup does not create the registry.
    if (!GinPokeMonoUtil::HasInstance()) return nullptr;
    auto& cards = GinPokeMonoUtil::Instance().mCards;
    auto it = cards.find(card.mValue);
    return it == cards.end() ? nullptr : it->second.Get();
}

int32_t GinViewHandleUtil::PileOf(const std::any& extra) {
    ENGINE_SLOT_STATIC(GinViewHandleUtil, PileOf, extra);
    // The pointer form of any_cast matches the exact type and gives null otherwise, so each width
    // is tried in turn.
    if (const auto* v = std::any_cast<int32_t>(&extra)) return *v;
    if (const auto* v = std::any_cast<int64_t>(&extra)) return static_cast<int32_t>(*v);
    return -1;
}

}  // namespace poke
