#pragma once

#include <cstdint>

#include "client/teenpatti/TeenPattiTypes.h"
#include "engine/scene/Handle.h"

namespace poke {

// One head of the table: its relative seat and its scene object.
class ITeenPattiHeadUi {
public:
    virtual ~ITeenPattiHeadUi() = default;
    virtual int32_t UiId() const = 0;
    virtual engine::ObjectRef UiOb() const = 0;
};

// Works out which role sits at which head (the table data's seat-to-role
// map and the own head).
class ITeenPattiHeadCal {
public:
    virtual ~ITeenPattiHeadCal() = default;
    virtual void Calc() = 0;
};

// A head refresher; each one works in one of the two forms. A null head
// stops what the refresher runs (the turn timer's form).
class ITeenPattiHeadFresh {
public:
    virtual ~ITeenPattiHeadFresh() = default;
    virtual void fresh(ITeenPattiHeadUi* head) = 0;
    virtual void fresh(ITeenPattiHeadUi* head, ResuitFreshType resuitType) = 0;
};

}  // namespace poke
