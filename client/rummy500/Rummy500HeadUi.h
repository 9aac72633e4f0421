#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/content/assets/IHeadImage.h"
#include "client/rummy500/Rummy500Interfaces.h"
#include "client/rummy500/Rummy500Records.h"
#include "client/table/HeadTimeShow.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

// The parts of one head, found by child path under the head's object.
class Rummy500HeadShow {
public:
    explicit Rummy500HeadShow(engine::GameObject* head);

    // A record fills the head; none shows the empty seat.
    void FreshHead(const std::shared_ptr<RY500PlayerData>& info);
    // -1: the dealt count.
    void FreshCards(int32_t count);
    void FreshPoint(int32_t point);
    void FreshBanker(bool _isBanker);
    void FreshWinner(bool _win);
    void FreshTime(float time, bool ownTurn);
    void FreshTimeDispose();

    engine::Image* mHead = nullptr;
    engine::Image* mTimeImg = nullptr;
    engine::Image* mBanker = nullptr;
    engine::Text* mPoint = nullptr;
    engine::Text* mNumber = nullptr;
    engine::RectTransform* mWin = nullptr;
    engine::RectTransform* mInfo = nullptr;
    engine::Image* mWather = nullptr;
    engine::Image* mDec = nullptr;
    std::unique_ptr<HeadTimeShow> mTimeShow;

private:
    // The picture last set on the head, and for which player's avatar and icon.
    struct ShownPicture {
        IHeadImage* image = nullptr;
        std::string avatar;
        int32_t icon = 0;
    };
    std::optional<ShownPicture> mShownPicture;
};

// The head of one slot (0 the player, 1 to 3 on from there).
class Rummy500HeadUi : public IRY500HeadUi {
public:
    // Names the object by its slot and finds its parts.
    Rummy500HeadUi(engine::GameObject* ob, int32_t index);

    int32_t UiId() const override;
    engine::ObjectRef UiOb() const override;

    int32_t mUiId_ = 0;
    engine::ObjectRef mUiOb_;
    Rummy500HeadShow mHead;
};

}  // namespace poke
