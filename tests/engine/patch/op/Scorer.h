#pragma once

#include <cstdint>
#include <string>

namespace engine::test {

// Stands for a client class: each operation starts with its slot line.
class Scorer {
public:
    int Score(int base, const std::string& who, bool doubled);
    double Rate(float factor);
    uint8_t Level(int64_t points);
    void Bump();
    std::string Title(const char* prefix);
    int bumps = 0;
};

// Sets the base bodies of the slots for `patch.base`.
void SetScorerBases(Scorer& scorer);

}  // namespace engine::test
