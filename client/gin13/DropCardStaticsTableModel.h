#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/table/TableInterfaces.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UITypes.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace poke {

// One entry of a suit's row: a rank and how often it was discarded.
struct CardStaticInfo {
    int32_t rank = 0;
    int32_t num = 0;
    bool operator==(const CardStaticInfo&) const = default;
};

// One suit's row of the dropped-cards table: the columns under "CardsInfo"
// (a text each, its first child the separator after it) and the "NoCard" text.
class DropCardTableItem : public engine::Component {
public:
    static constexpr int kMaxEntries = 13;

    void Awake() override;
    // Shows the row's counts (rank -> count), highest rank first with the ace
    // on top, in the first `length` columns; columns the row's template lacks
    // are not shown.
    void FreshInfo(const std::map<int32_t, int32_t>& cards, int32_t length);
    // The rank once per discard, one per line.
    static std::string GetDes(const CardStaticInfo& info);

    engine::Color mTran{1.f, 1.f, 1.f, 0.f};
    engine::Handle<engine::Text> mNoCard;
    std::vector<engine::Handle<engine::Text>> mCards;
    std::vector<engine::Handle<engine::Image>> mLines;
    std::vector<CardStaticInfo> mStatistic;
};

// The table of the round's discarded cards, one row per suit (Item1_tr clubs
// to Item4_tr hearts under TableInfo_tr), filled from the controller's last
// list of dropped cards on every refresh.
class DropCardStaticsTableModel : public IGameViewFunctionModel, public IMsg {
public:
    static constexpr int kMinColumns = 4;
    static constexpr float kColumnWidth = 23.f;
    static constexpr float kMinWidth = 193.f;

    void Init(game_view* view) override;
    void Close() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    // The argument changes nothing; kept for the callers' form.
    void InitViewInfo(bool showNot);
    void ClearData();
    void ShowNoCardData();

    game_view* mView = nullptr;
    // Suit (1 clubs, 2 diamonds, 3 spades, 4 hearts) -> rank -> count.
    std::map<int32_t, std::map<int32_t, int32_t>> mDropCardStatistic;
    std::map<int32_t, engine::Handle<DropCardTableItem>> mItems;
    std::vector<eMsg> mMsgEvents{eMsg::eFreshAllDropCard};
};

}  // namespace poke
