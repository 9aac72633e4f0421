/*
 * Defines a small class whose methods each begin with a slot line, so that an installed patch can
 * answer before the body runs. `SetScorerBases` hands some of the methods back to their slots as
 * base operations, which closes the circle from method to patch to body. The build stops if the
 * Lua headers can be found, which keeps this side free of Lua.
 */
#if __has_include(<lua.hpp>)
#error "this library must build without the Lua headers"
#endif

#include "tests/engine/patch/op/Scorer.h"

#include "engine/patch/PatchSlot.h"

namespace engine::test {
namespace {
PatchSlot kSlotScore("Scorer.Score");
PatchSlot kSlotRate("Scorer.Rate");
PatchSlot kSlotLevel("Scorer.Level");
PatchSlot kSlotBump("Scorer.Bump");
PatchSlot kSlotTitle("Scorer.Title");
}  // namespace

int Scorer::Score(int base, const std::string& who, bool doubled) {
    ENGINE_PATCH_SLOT(kSlotScore, int, base, who, doubled);
    int score = base + static_cast<int>(who.size());
    return doubled ? score * 2 : score;
}

double Scorer::Rate(float factor) {
    ENGINE_PATCH_SLOT(kSlotRate, double, factor);
    return factor * 0.5;
}

uint8_t Scorer::Level(int64_t points) {
    ENGINE_PATCH_SLOT(kSlotLevel, uint8_t, points);
    return static_cast<uint8_t>(points / 100);
}

void Scorer::Bump() {
    ENGINE_PATCH_SLOT(kSlotBump, void);
    ++bumps;
}

std::string Scorer::Title(const char* prefix) {
    ENGINE_PATCH_SLOT(kSlotTitle, std::string, prefix);
    return std::string(prefix) + " player";
}

// The lambdas call the public methods, so a base call passes the slot line again and relies on the
// slot to let it through to the body. They hold `scorer` by reference, so it must outlive their
// use. `Scorer.Rate` is left without a base, and a test depends on that.
void SetScorerBases(Scorer& scorer) {
    kSlotScore.SetBase([&scorer](int base, const std::string& who, bool doubled) {
        return scorer.Score(base, who, doubled);
    });
    kSlotLevel.SetBase([&scorer](int64_t points) { return scorer.Level(points); });
    kSlotBump.SetBase([&scorer]() { scorer.Bump(); });
}

}  // namespace engine::test
