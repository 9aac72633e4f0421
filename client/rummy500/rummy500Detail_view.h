#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UITypes.h"
#include "game.pb.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The Rummy 500 score history: one row per player with the points of the
// last five rounds, the latest first, and the running total; the leader is
// coloured and the own row tinted. Each opening asks the server for a fresh
// score list and every answer while shown refreshes the rows.
class rummy500Detail_view : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "rummy500Detail_view";
    static constexpr int kRows = 4;
    static constexpr int kRounds = 5;
    static constexpr int kCloseSound = 40;
    static constexpr const char* kLeaderColor = "#fea43a";
    static constexpr const char* kOwnRowColor = "#bf915aFF";

    static inline bool isOpenRummy500Detail = false;

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;
    ViewType GetViewType() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void InitData();
    void RefPoint();
    void Close();
    // Whole below 13 UTF-16 units, else the first 10 units (never inside a
    // character) and "...".
    static std::string CalcPlayerName(const std::string& name);
    // White when the text is no colour.
    static engine::Color GetColorBy16(const std::string& text);

    game::Rummy500ScoreList ReDate;
    std::vector<engine::GameObject*> playerItem;
    std::vector<engine::Text*> TextItem;
    std::string maxPointName;
    int64_t maxpoint = 0;
    bool isCli = false;

    engine::GameObject* bgmask_tr = nullptr;
    engine::GameObject* ViewNode_tr = nullptr;
    engine::GameObject* c_rank_tr = nullptr;
    engine::Text* title_txt = nullptr;
    engine::GameObject* icon_close_tr = nullptr;

private:
    void SetPlayerNumAndRound();
    void CountAllPoint();
    void SetItemById(int32_t index, engine::GameObject* item);
    void StopAutoClose();

    bool mHasLeader_ = false;
    bool mClosing_ = false;
    engine::Sequence mAutoClose_;
    bool mHasAutoClose_ = false;
};

}  // namespace poke
