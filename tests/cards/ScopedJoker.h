#pragma once

#include "client/cards/GinPokeData.h"

namespace poke::test {

// Sets the default joker rank for one test and puts the old one back.
class ScopedJoker {
public:
    explicit ScopedJoker(int joker) : mOld(GinPokeData::GetDefalutJokerV()) {
        GinPokeData::SetDefalutJokerV(joker);
    }
    ~ScopedJoker() { GinPokeData::SetDefalutJokerV(mOld); }
    ScopedJoker(const ScopedJoker&) = delete;
    ScopedJoker& operator=(const ScopedJoker&) = delete;

private:
    int mOld;
};

}  // namespace poke::test
