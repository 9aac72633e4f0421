#pragma once

#include <cstdint>
#include <string>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace poke {

// One day card of the seven-day sign-in, on an instance of "sevenSignItem":
// its background tells a day past, today, tomorrow and later apart; today's
// card (tomorrow's once today is taken) drops its veil and turns its light;
// days taken carry the signed mark.
class sevenDaySignItem : public engine::Component {
public:
    static constexpr const char* kAtlas = "Assets/client_res/ui_atlas/sevensign/{0}.asset";

    // Names the item "Item_" + index, puts it under `parent` and shows day index + 1.
    void InitData(engine::GameObject* parent, int index, int shouldIndex, bool nowDaySigned);
    void RefreshData(int shouldIndex, bool nowDaySigned);
    void UpdateShow();
    void SetFrameShow(bool show);
    // Destroys the item's object.
    void Release();

    // The gold of `day` in `sevendays_reward`; none (logged) when the table has no such row.
    static bool DayReward(int day, int64_t& reward);

    int selfIndex = 0;
    int mCurShouldGainDayIndex = 0;
    bool mCurDaySigned = false;
    engine::Image *bgImage = nullptr, *lightImage = nullptr, *coinsImage = nullptr, *signedImage = nullptr,
                  *maskImage = nullptr, *frameImage = nullptr;
    engine::Text *dayTxt = nullptr, *rewardTxt = nullptr;

private:
    void FindChildren();
    void TurnLight(bool on);
};

}  // namespace poke
