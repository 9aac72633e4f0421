#pragma once

#include <memory>
#include <optional>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UITypes.h"

namespace engine {
class Image;
}

namespace poke {

// A head's turn-timer ring: its image, drawn by fill amount, emptied over
// the seconds of a turn. Green at the start, red (and eTurnTimeWarn
// posted) at 80 % of the turn. Main thread only.
class HeadTimeShow {
public:
    struct data {
        data(engine::Image* img, float time) : mImg(img), mTime(time) {
            ENGINE_SLOT_CTOR(HeadTimeShow::data, img, time);
            }
        engine::Image* mImg = nullptr;
        float mTime = 0;
    };
    static constexpr engine::Color kStartColor{55 / 255.f, 205 / 255.f, 20 / 255.f, 0.7f};
    static constexpr engine::Color kWarnColor{174 / 255.f, 15 / 255.f, 15 / 255.f, 0.7f};
    static constexpr float kWarnAt = 0.8f;

    virtual ~HeadTimeShow() = default;

    // Runs the ring of `d` when the running turn is this head's; another
    // head's turn empties the ring. A time not above 0 leaves a running
    // ring running.
    virtual void SetData(const data& d, bool _ownTurn);
    // Stops the last ring and empties it.
    virtual void Dispose();

    std::optional<data> _curData;

protected:
    engine::Handle<engine::Image> mRing_;
};

// The heads that show one ring at a time share one of these.
struct commonData {
    HeadTimeShow* mCurrentShow = nullptr;
};

// A ring among a group: setting it stops the group's running ring first.
class HeadTimeSingleShow : public HeadTimeShow {
public:
    explicit HeadTimeSingleShow(std::shared_ptr<commonData> common);
    ~HeadTimeSingleShow() override;

    void SetData(const data& d, bool _ownTurn) override;
    void Dispose() override;

private:
    HeadTimeShow mHeadTime_;
    std::shared_ptr<commonData> mCommonData_;
};

}  // namespace poke
