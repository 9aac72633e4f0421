#pragma once

namespace poke {

// The operator strategy of the hand and buttons; the operators fill it in.
class IDiscardMidder {
public:
    virtual ~IDiscardMidder() = default;
};

// The operator of a turn in which the client has not asked to fold.
class MalayRyNormalOperatorMidder : public IDiscardMidder {};

// The operator once the client has sent a fold because no play exists: the
// hint, the sort and hand-card touches do nothing.
class MalayRyAskFlodOperatorMidder : public IDiscardMidder {};

}  // namespace poke
