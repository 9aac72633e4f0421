#pragma once

#include <memory>

#include "client/core/IMsg.h"
#include "client/core/Singleton.h"
#include "client/table/CardSingleGet.h"

namespace poke {

// A card object's own motion, which a provider stops when it takes the
// object back (the game's card component implements it).
class ICardMotion {
public:
    virtual ~ICardMotion() = default;
    virtual void EndAni() = 0;
};

// The Rummy 500 table's card provider: pool cards with the face on "Card",
// one object per plain card value (the represented-card bits dropped).
class RummyCardSingleGet : public CardSingleGet<RummyCardSingleGet> {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/rummy500_card.prefab";
    static constexpr int32_t kPlainMask = 511;
    static constexpr float kWidth = 105.f;
    static constexpr float kHeight = 152.f;

    engine::GameObject* GetSingleCard(int32_t v, InitAction ac) override;
    engine::GameObject* GetCard(int32_t v) override;
    void ReleaseCard(int32_t v) override;
    // A released object comes back as new: still, white, full size, centred,
    // its face a pointer target again.
    void ResetOb(engine::GameObject* ob) override;

protected:
    // The reset without the pointer-target flag.
    static void ResetLooks(engine::GameObject* ob);
};

// The shared provider of table cards; emptied whenever a table view closes
// or old game data is cleared.
class TableCardSingleGet : public Singleton<TableCardSingleGet>, public ICardSingleGet, public IMsg {
    friend class Singleton<TableCardSingleGet>;

public:
    ~TableCardSingleGet() override;
    engine::GameObject* GetSingleCard(int32_t v, InitAction ac) override;
    void ReleaseCard(int32_t v) override;
    void ReleaseAllCard() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

private:
    TableCardSingleGet();
    std::unique_ptr<ICardSingleGet> mGet_;
};

}  // namespace poke
