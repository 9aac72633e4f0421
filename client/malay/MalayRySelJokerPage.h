#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "client/malay/MalayRyTableItem.h"
#include "client/ui/IUIFre.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
struct PointerEventData;
}  // namespace engine

namespace poke {

// One choice of the joker page ("selItem_<n>"): a candidate group laid edge
// to edge across the item, its cards made for the page alone and destroyed
// when the item resets. A tap plays the candidate. Bound on first use.
class MalayRySelJokerItem : public engine::Component {
public:
    static constexpr float kOffset = 5.f;

    // The item of the node, added and bound when it has none; none for no node.
    static MalayRySelJokerItem* Get(engine::GameObject* ob);

    void BindCom();
    void InitData(const MalayRyItemPtr& candidate, int32_t index);
    // A card object of its own for a value: the face, or for a printed
    // joker the joker face with the small picture of the rank it stands for.
    engine::GameObject* GetCard(int32_t value);
    glm::vec3 GetPos(int32_t index, int32_t count) const;
    void Reset();
    void OnClick(engine::PointerEventData& data, engine::GameObject* ob);

    engine::RectTransform* _self = nullptr;
    engine::RectTransform* _root = nullptr;
    engine::Image* _frameImg = nullptr;
    float _cardWidth = 105.f;
    float _totalWidth = 0.f;
    float _offest = kOffset;
    MalayRyItemPtr mTabItem;
    std::vector<engine::Handle<engine::GameObject>> _cardsList;
};

// The joker choice on the view's selPage_tr: when the selected cards can be
// laid in several ways because a joker may stand for different cards, one
// item per resulting group; a tap on an item plays it, a tap beside the items
// closes the page without playing. Bound on first use.
class MalayRySelJokerPage : public engine::Component {
public:
    static constexpr int kItemCount = 9;
    static constexpr int kClickSound = 2;

    // The page of the node, added and bound when it has none; none for no node.
    static MalayRySelJokerPage* Get(engine::GameObject* ob);
    // Closes the page of the round's table view, as the server's answer to
    // the own play does; nothing without a view.
    static void ResetOnTable();

    void BindCom();
    // Shows the first nine candidates in their order (the rest are logged).
    void InitData(const std::vector<MalayRyItemPtr>& candidates);
    // Every item emptied and hidden, then the page.
    void Reset();
    void OnClickClose(engine::PointerEventData& data, engine::GameObject* ob);

    engine::RectTransform* mRoot = nullptr;
    std::array<engine::Handle<MalayRySelJokerItem>, kItemCount> mItemLst{};
};

// The refresher of key eJokerSelect: two or more queued candidates open the
// page; the queue is emptied in every case.
class MalayRyeJokerSelectFre : public IUIFre {
public:
    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;
};

}  // namespace poke
