#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "client/core/CustomDebug.h"
#include "client/core/GameObjectPool.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace poke {

// Anything that carries the card value it shows.
class IGinPokeData {
public:
    virtual ~IGinPokeData() = default;
    virtual int32_t CardValue() const = 0;
    virtual void SetCardValue(int32_t v) = 0;
};

// The card value on a provider's card object.
class CardValueMono : public engine::Component, public IGinPokeData {
public:
    int32_t CardValue() const override;
    void SetCardValue(int32_t v) override;

private:
    int32_t mCardValue_ = 0;
};

// A game's source of card objects: one object per card value.
class ICardSingleGet {
public:
    using InitAction = std::function<void(engine::GameObject*)>;
    virtual ~ICardSingleGet() = default;
    virtual engine::GameObject* GetSingleCard(int32_t v, InitAction ac) = 0;
    virtual void ReleaseCard(int32_t v) = 0;
    virtual void ReleaseAllCard() = 0;
};

// Shows card value `v` on the image at `cardPath` and records it on the object.
void InitProviderCard(engine::GameObject* ob, const std::string& cardPath, int32_t v);
// Centre anchors, for the providers' resets.
void ResetProviderAnchor(engine::GameObject* ob);

// The one object per card value of a system game's table, taken from and
// given back to the scene-object pool of T (T is the concrete provider).
template <typename T>
class CardSingleGet : public ICardSingleGet {
public:
    CardSingleGet() { mCards_.reserve(30); }

    engine::GameObject* GetSingleCard(int32_t v, InitAction initCardAc) override {
        auto it = mCards_.find(v);
        if (it != mCards_.end()) {
            if (engine::GameObject* ob = it->second.Get(); ob && !ob->IsDestroying()) return ob;
            CustomDebug::LogError("cardSingleGet没有清理,导致view删除后Card也删除了");
            mCards_.erase(it);
        }
        engine::GameObject* ob = GetCardSaveCache(v);
        if (ob && initCardAc) initCardAc(ob);
        return ob;
    }

    // A fresh object for v; concrete providers show v on it.
    virtual engine::GameObject* GetCard(int32_t v) { return GameObjectPool<T>::Get(); }

    engine::GameObject* GetCardSaveCache(int32_t v) {
        engine::GameObject* ob = GetCard(v);
        if (ob) mCards_[v] = engine::Handle<engine::GameObject>(ob);
        return ob;
    }

    void ReleaseCard(int32_t v) override {
        auto it = mCards_.find(v);
        if (it == mCards_.end()) return;
        if (engine::GameObject* ob = it->second.Get()) {
            GameObjectPool<T>::Release(ob);
            ResetOb(ob);
        }
        mCards_.erase(it);
    }

    void ReleaseAllCard() override {
        for (auto& [v, handle] : mCards_)
            if (engine::GameObject* ob = handle.Get()) {
                GameObjectPool<T>::Release(ob);
                ResetOb(ob);
            }
        mCards_.clear();
    }

    virtual void ResetOb(engine::GameObject* ob) {}

    size_t HeldCount() const { return mCards_.size(); }

protected:
    std::unordered_map<int32_t, engine::Handle<engine::GameObject>> mCards_;
};

}  // namespace poke
