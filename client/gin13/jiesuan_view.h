#pragma once

#include "client/gin13/SettleBoardBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"

namespace engine {
class Text;
}

namespace poke {

// The settlement board of points and pool tables: one deal's outcome, a
// countdown to the next deal, the leave and share buttons. On pool tables
// the countdown's end starts the next deal or opens the pool result.
class jiesuan_view : public SettleBoardBase {
public:
    static constexpr const char* kName = "jiesuan_view";
    static constexpr float kDefaultCountdown = 10.f;

    // The one way to open the board; on a pool table with fewer than two
    // seats still at the table it stays closed (the pool result takes over).
    static void OpenView(JieSuanData data);
    static void CloseView();
    // The board whose view object exists, or none.
    static jiesuan_view* mIns();

    void OnCreate() override;
    void OnRelease() override;
    void BackBefore() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void SetJieSuanMode() override;
    void ShowNewRoundTitle() override;
    void RegistEvent() override;
    engine::Routine ShowNextGameTimeCor(float time, engine::Text* tx);
    void EnterNewGame();

protected:
    PlayerItem* AddRowComponent(engine::GameObject* row) override;

private:
    static bool IsPoolTable();
};

}  // namespace poke
