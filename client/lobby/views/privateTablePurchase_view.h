#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

// The offer of private-room time: four packs from the pack table, each
// bought with one request to the lobby server, whose answer the lobby session
// handles. While a purchase is unanswered the packs take no press, so no
// second purchase goes out. Main thread.
class privateTablePurchase_view : public UIBase {
public:
    static constexpr const char* kName = "privateTablePurchase_view";
    static constexpr int kFirstKey = 10;
    static constexpr int kPacks = 4;
    static constexpr int kCloseSound = 40;
    static constexpr int64_t kSecondsPerDay = 86400;

    // One pack as the table gives it.
    struct Pack {
        int32_t price = 0;  // whole gems (diamond_demand)
        int32_t diamond = 0;
        int32_t time = 0;
        int64_t days = 0;
        std::string titleKey;
    };

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void Update() override;

    void InitData();
    void InitPri_words();
    void OnClickPurchase(engine::GameObject* clicked);
    void OnClickClosePage();

    // The pack of Lua key `key`; none when its rows cannot be read.
    static std::optional<Pack> ReadPack(int key);
    // The position 0..3 of the best price per time among `packs` (lowest
    // diamond/time, the earlier on a tie; the first when none is finite).
    static int BestValue(const std::vector<Pack>& packs);
    // The digit after the last "_" of a row's name; -1 for none.
    static int RowIndex(const std::string& name);

    engine::GameObject* pri_words1_tr = nullptr;
    engine::GameObject* pri_words2_tr = nullptr;
    engine::GameObject* btnClose_tr = nullptr;
    engine::GameObject* ContentNode = nullptr;
    std::vector<engine::GameObject*> goodsItemList;

private:
    void ShowPending(bool pending);
    bool mShownPending = false;
};

}  // namespace poke
