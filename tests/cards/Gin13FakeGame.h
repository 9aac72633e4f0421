/*
 * Stands in for the running game: it installs itself on construction and uninstalls on
 * destruction, so engines see its rules, cards and joker only during its lifetime.
 */
#pragma once

#include <string>
#include <vector>

#include "client/cards/GinJokerInfinite.h"
#include "client/cards/IGin13Game.h"
#include "tests/support/cards/CardText.h"

namespace poke::test {

// A live 13-card game for the engines to read, installed while it exists.
class FakeGin13Game : public IGin13Game {
public:
    explicit FakeGin13Game(const std::string& hand = "") : mCards(GinCards(hand)) { Install(this); }
    ~FakeGin13Game() override { Uninstall(this); }
    FakeGin13Game(const FakeGin13Game&) = delete;
    FakeGin13Game& operator=(const FakeGin13Game&) = delete;

    GinPokeRuleBase* Rules() override { return &mRules; }
    // The span views mCards directly, so resizing or replacing that vector invalidates spans
    // handed out earlier.
    std::span<const GinPokeData> Cards() const override { return mCards; }
    int32_t CurrentJoker() const override { return mCurrentJoker; }

    GinJokerInfinite mRules;
    std::vector<GinPokeData> mCards;
    int32_t mCurrentJoker = 0;
};

}  // namespace poke::test
