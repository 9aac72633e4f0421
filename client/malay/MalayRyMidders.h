#pragma once

namespace poke {

// The operator strategy of the hand and buttons; the operators fill it in.
class IDiscardMidder {
public:
    virtual ~IDiscardMidder() = default;
};

// The operator of a turn in which the client has not asked to fold.
class MalayRyNormalOperatorMidder : public IDiscardMidder {};

}  // namespace poke
