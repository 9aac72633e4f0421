/*
 * Converts hands between pooled PokeData records and the plain integer lists that messages carry.
 */
#include "client/prototype/ProtoTypes.h"

namespace poke {

std::vector<int32_t> JieSuanData::CreatList(const PokeList& l) {
    ENGINE_SLOT_STATIC(JieSuanData, CreatList, l);
    std::vector<int32_t> out;
    out.reserve(l.size());
    // Value 0x1A with tag 2 becomes 0x021A; ValueOf and TagOf split it again.
    for (const auto& p : l) out.push_back(Pack(p->mValue, p->mTag));
    return out;
}

void MakePokeList(const std::vector<int32_t>& values, PokeList& out) {
    ENGINE_SLOT_STATIC(poke, MakePokeList, values, out);
    PokeData::ReleaseAll(out);
    // Two spare places let a hand take a drawn card without reallocating.
    out.reserve(values.size() + 2);
    for (int32_t v : values) {
        auto p = PokeData::Create();
        p->mValue = v;
        out.push_back(std::move(p));
    }
}

std::vector<int32_t> ValuesOf(const PokeList& l) {
    ENGINE_SLOT_STATIC(poke, ValuesOf, l);
    std::vector<int32_t> out;
    out.reserve(l.size());
    for (const auto& p : l) out.push_back(p->mValue);
    return out;
}

}  // namespace poke
