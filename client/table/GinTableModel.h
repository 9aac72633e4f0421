#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/core/IMsg.h"
#include "client/table/TableInterfaces.h"
#include "client/table/TableViewParts.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
struct PointerEventData;
}  // namespace engine

namespace poke {

class GinPokeMono;

// The open pile of a gin-family table: every card landing on it flies there
// and lies at a small random offset and turn, newest on top; it keeps at
// most four card objects; only its top card picks; rivals' picks fly to
// their seats. Also the closed pile's pick click. Main thread.
class GinTableModel : public IGameViewFunctionModel, public IMsg {
public:
    static constexpr int kThrowSound = 13;
    static constexpr int kMaxPileCards = 4;
    static constexpr float kFlyTime = 0.5f;
    // Clicks of one pile closer together than this pick once.
    static constexpr double kClickWindow = 0.4;

    explicit GinTableModel(TableViewParts parts);

    void Init(game_view* view) override;
    void Close() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void SelfDiscardCard(int32_t value);
    void RivalDiscardCard(const GinPokeData& data, const std::string& playerId);
    void RivalPickCard();
    void CheckTableFirstCard(int32_t value);
    // The pick click of the open pile's top card and of the closed pile.
    void TopCardClick();
    void ClosedPileClick();
    void Dispose();

    size_t TableCardCountForTests() const { return mTableCards.size(); }

private:
    void PrepareForPile(GinPokeMono* card);
    void FlyToPile(GinPokeMono* card);
    void GiveTopClick(GinPokeMono* card);
    void RebuildEnd();
    std::shared_ptr<Scene3dPosWarpItem> SeatPoseOf(const std::string& playerId, const char* missing);

    TableViewParts mParts_;
    std::vector<eMsg> mMs;
    std::vector<engine::Handle<GinPokeMono>> mTableCards;
    double mLastTopClick_ = -1;
    double mLastPileClick_ = -1;
};

// The pulsing highlight of the throw area that asks the player to discard.
class ShowPileAreaModel : public IGameViewFunctionModel {
public:
    static constexpr float kPulseTime = 2.f;
    static constexpr float kPulseAlpha = 0.6f;

    explicit ShowPileAreaModel(TableViewParts parts);
    void Init(game_view* view) override;
    void Close() override;
    void ShowArea(bool show);

private:
    TableViewParts mParts_;
    // The highlight's own x scale as the template gives it; read once.
    float mOriScale_ = -1.f;
};

}  // namespace poke
