#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

// What the refreshers ask of a table meld slot: the component on one
// "meldN" node of the meld area.
class IRummy500MeldSlot {
public:
    virtual ~IRummy500MeldSlot() = default;
    virtual void InitMetrix() = 0;
    // No cards empties the slot.
    virtual void FreshGroup(const std::vector<int32_t>* cards, float scale) = 0;
    virtual void UpdateRangeScale(float scale) = 0;
    virtual void RstColor() = 0;
    virtual void StartHighLight(float time) = 0;
    virtual void StopHighLight() = 0;
    virtual void Dispose() = 0;
    virtual bool mEmpty() const = 0;
};

// The meld slots, the hand fan and the cards' timed moves live in parts of
// the table built apart from the refreshers; the table's entry installs
// them. Unset, a meld node is skipped with a log line, the fan is left as
// it is and a flying card lands at once.
struct Rummy500FreshHooks {
    // The slot component of a meld node, added on first use.
    std::function<IRummy500MeldSlot*(engine::GameObject* node)> meldSlot;
    // Lays the hand fan out again from the client hand order.
    std::function<void()> refreshCardList;
    // World place and turn of fan index `index` of `count` cards.
    std::function<void(int32_t index, int32_t count, glm::vec3& pos, glm::quat& rot)> fanSlot;
    // Empties the fan's card lists and selection.
    std::function<void()> rstFan;
    // Moves a card in world space; `done(index)` runs once it has arrived.
    std::function<void(engine::GameObject* card, glm::vec3 pos, glm::vec3 scale, glm::quat rot, float duration,
                       int32_t index, std::function<void(int32_t)> done)>
        flyCard;

    static void Set(Rummy500FreshHooks hooks);
    static const Rummy500FreshHooks& Get();
};

}  // namespace poke
