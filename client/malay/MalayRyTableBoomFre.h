#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "client/malay/MalayRyUi.h"
#include "client/ui/IUIFre.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace poke {

// The table's booms: each queued boom whose first card has landed flies as
// "X <count>" from the player flag over that card to the boom total, which
// then grows; one without a flag is added at once.
class MalayRyTableBoomFre : public IUIFre {
public:
    // The player flag over a card on the table and the effect layer of its slot.
    struct FlagPlace {
        engine::RectTransform* flag = nullptr;
        engine::RectTransform* effectArea = nullptr;
    };
    // How a card value's flag is found; none: the flag of the group view
    // holding the card's object.
    static void SetFlagFinder(std::function<std::optional<FlagPlace>(int32_t)> finder);

    // A flight never outlives its refresher.
    ~MalayRyTableBoomFre() override;

    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;

    void FreshBoomImmediately(const FreshBoomData& record);
    engine::GameObject* GetBoomEffect(glm::vec3 localPosition, engine::RectTransform* parent);
    engine::GameObject* GetFlyBoomNode(glm::vec3 worldPosition, engine::RectTransform* parent, int32_t boom);
    // The first card of the record is no longer flying.
    bool IsFinishMoving(const FreshBoomData& record) const;
    void ReleaseTweens();

    std::vector<engine::Sequence> _mEffects;

private:
    void Fly(const MalayRyUi::BoomRecord& record, const FlagPlace& place);

    static inline std::function<std::optional<FlagPlace>(int32_t)> sFlagFinder;
};

}  // namespace poke
