#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/patch/PatchSlot.h"

namespace poke {

class game_view;
class IGuidNode;

// What the one-off hints for new players share: the open table view and a
// lookup from a hint's type to the hint the table holds of it (none when it
// holds none).
class GuidHelper {
public:
    using Lookup = std::function<IGuidNode*(std::type_index)>;
    GuidHelper(game_view* view, Lookup lookup) : mView(view), mLookup(std::move(lookup)) {
        ENGINE_SLOT_CTOR(GuidHelper, view, mLookup);
    }

    game_view* mView = nullptr;
    IGuidNode* Find(std::type_index type) const {
        ENGINE_SLOT(GuidHelper, Find, type);
        return mLookup ? mLookup(type) : nullptr;
    }
    template <class T>
    T* Find() const {
        return static_cast<T*>(Find(std::type_index(typeid(T))));
    }

private:
    Lookup mLookup;
};

// One hint for a new player (pick a card, arrange, throw, declare): made
// with no arguments, started with the table's helper, stopped with the view.
class IGuidNode {
public:
    virtual ~IGuidNode() = default;
    virtual void Init(GuidHelper& helper) = 0;
    virtual void Close() = 0;
};

}  // namespace poke
