#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "client/table/SystemBase.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UITypes.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class HorizontalLayoutGroup;
}  // namespace engine

namespace poke {

class EventListener;

// The discard pile window: opened from the discard area during the own turn
// before drawing, it spreads the whole pile in one row, lights the cards the
// pile hints found usable and takes a tapped usable card together with every
// card discarded after it. Main thread.
class Rummy500DiscardPileViewSystem : public SystemBase {
public:
    static constexpr const char* kGreyCard = "#ABABABFF";
    static constexpr const char* kLitCard = "#FFFFFFFF";
    static constexpr float kRowWidth = 1065.f;
    static constexpr float kCardStep = 40.f;
    static constexpr int32_t kWideFrom = 11;
    static constexpr float kWideWidth = 1200.f;
    static constexpr float kWideHeight = 233.5f;

    ~Rummy500DiscardPileViewSystem() override;

    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;
    void EndGame() override;

    void InitView();
    void InitAllCard();
    void InitWinWidth();
    void DeckDetection();
    void LocalGainDiscard(int32_t card);
    void CloseView();
    void RemoveCard();
    // White when the text is not "#RRGGBB" or "#RRGGBBAA".
    static engine::Color GetColorBy16(const std::string& text);

    size_t TakeHandlerCount() const {
        ENGINE_SLOT(Rummy500DiscardPileViewSystem, TakeHandlerCount);
         return buttonWarps.size(); }

protected:
    Rummy500DiscardPileViewSystem();
    friend class SystemBase;

private:
    void Take(int32_t v);
    engine::HorizontalLayoutGroup* LayoutGroup();

    std::vector<eMsg> mMs_;
    engine::Handle<engine::HorizontalLayoutGroup> discard_LayoutGroup;
    std::vector<engine::Handle<EventListener>> buttonWarps;
};

}  // namespace poke
