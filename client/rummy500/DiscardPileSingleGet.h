#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "client/core/IMsg.h"
#include "client/core/Singleton.h"
#include "client/table/TableCardSingleGet.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The pile window's card objects: drawn from the table cards' pool, so a card
// can show in the hand or on the table and in the window at once. A released
// card keeps its pointer-target flag as the window left it.
class DiscardCololPileSingle : public RummyCardSingleGet {
public:
    void ResetOb(engine::GameObject* ob) override;
};

// The source of the pile window's card objects; emptied whenever a table
// view closes or old game data is cleared.
class DiscardPileSingleGet : public Singleton<DiscardPileSingleGet>, public ICardSingleGet, public IMsg {
    friend class Singleton<DiscardPileSingleGet>;

public:
    ~DiscardPileSingleGet() override;
    // `init` is not run: the window sets its cards up itself.
    engine::GameObject* GetSingleCard(int32_t v, InitAction init) override;
    void ReleaseCard(int32_t v) override;
    void ReleaseAllCard() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    size_t HeldCount() const;

private:
    DiscardPileSingleGet();
    std::unique_ptr<DiscardCololPileSingle> mGet_;
};

}  // namespace poke
