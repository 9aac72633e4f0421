#pragma once

#include <memory>

#include "client/core/IMsg.h"
#include "client/core/Singleton.h"
#include "client/table/CardSingleGet.h"

namespace poke {

// The Rummy 500 table's card provider: pool cards with the face on "Card".
class RummyCardSingleGet : public CardSingleGet<RummyCardSingleGet> {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/rummy500_card.prefab";
    engine::GameObject* GetCard(int32_t v) override;
    void ResetOb(engine::GameObject* ob) override;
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
