/*
 * Builds the table's set of refreshers from an array of makers indexed by eTeenPattiUI key. The
 * array starts with the built-in makers and is shared by all instances; SetMaker swaps one entry
 * and ResetMakers restores them all. The constructor reads it once, so a changed maker affects
 * only the objects built afterwards.
 */
#include "client/teenpatti/TeenPattiFuncUi.h"

#include <array>
#include <string>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/teenpatti/TeenPattiBetsFre.h"
#include "client/teenpatti/TeenPattiCardsFre.h"
#include "client/teenpatti/TeenPattiResultFre.h"
#include "client/teenpatti/TeenPattiThanCardFre.h"
#include "client/teenpatti/TeenPattiTypes.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

using Makers = std::array<TeenPattiFuncUi::Maker, TeenPattiFuncUi::kKeys>;

// Wraps a refresher type as a maker that returns a new T at each call, so no two tables share one.
template <class T>
TeenPattiFuncUi::Maker Make() {
    return [] { return std::make_unique<T>(); };
}

Makers BuiltIn() {
    Makers makers;
    // The enum value is the array index, and operator[] does not check it, so a key added here
    // must stay below kKeys.
    auto put = [&](eTeenPattiUI key, TeenPattiFuncUi::Maker maker) {
        makers[static_cast<size_t>(key)] = std::move(maker);
    };
    put(eTeenPattiUI::eDeskBets, Make<TeenPattiDeskBetsFre>());
    put(eTeenPattiUI::eHandCards, Make<TeenPattiHandCardsFre>());
    put(eTeenPattiUI::eHandCardsAni, Make<TeenPattiHandCardsAniFre>());
    put(eTeenPattiUI::eAddBets, Make<TeenPattiAddBetsFre>());
    put(eTeenPattiUI::eThanCard, Make<TeenPattiThanCard>());
    put(eTeenPattiUI::ThanCardFollow, Make<TeenPattiThanCardFollow>());
    put(eTeenPattiUI::eDealingCards, Make<TeenPattiDealingCardsFre>());
    put(eTeenPattiUI::eCardsType, Make<TeenPattiCardsTypeFre>());
    put(eTeenPattiUI::eForceResult, Make<TeenPattiForceResultFre>());
    put(eTeenPattiUI::eSettlementFre, Make<TeenPattiSettlementFre>());
    put(eTeenPattiUI::eFreshSingleCardsGrp, Make<TeenPattiSingleCardsGrpFre>());
    put(eTeenPattiUI::eRankInfoUpdate, Make<TeenPattiRankInfoUpdateFre>());
    put(eTeenPattiUI::eThanCardBrand, Make<TeenPattiThanCardBrandFre>());
    return makers;
}

Makers& Current() {
    static Makers makers = BuiltIn();
    return makers;
}

}  // namespace

TeenPattiFuncUi::TeenPattiFuncUi() {
    ENGINE_SLOT_CTOR(TeenPattiFuncUi);
    // In key order: several refreshers bind view nodes as they are made.
    for (int key = 0; key < kKeys; ++key)
        if (const Maker& maker = Current()[static_cast<size_t>(key)])
            if (auto ui = maker()) SetUi(key, std::move(ui));
}

void TeenPattiFuncUi::SetMaker(int key, Maker maker) {
    ENGINE_SLOT_STATIC(TeenPattiFuncUi, SetMaker, key, maker);
    // Tested while still signed: a key of -1 cast to size_t would become a huge index.
    if (key < 0 || key >= kKeys) {
        CustomDebug::LogError("failed to set a refresher maker: key " + std::to_string(key) + " is not 0..12");
        return;
    }
    // An empty maker is accepted and switches that refresher off for later objects.
    Current()[static_cast<size_t>(key)] = std::move(maker);
}

void TeenPattiFuncUi::ResetMakers() {
    ENGINE_SLOT_STATIC(TeenPattiFuncUi, ResetMakers);
    Current() = BuiltIn();
}

}  // namespace poke
