#pragma once

#include <string>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace poke {

// A gold pack of the in-game store: icon, amount, bonus badge and price.
// The in-game store takes its clicks and reads its key back from its name.
class buyGoldsItem : public engine::Component {
public:
    static constexpr const char* kNamePrefix = "Item_";

    void InitData(engine::GameObject* parent, int key);
    void InitDisplay(int key);
    int GetId() const;
    void SetPrice(const std::string& price);
    void ReleaseData();

    engine::Image* icon = nullptr;
    engine::Text* rewardLabel = nullptr;
    engine::Text* payLabel = nullptr;
    engine::GameObject* discountNode = nullptr;
    engine::Text* discountLabel = nullptr;
    int mId = 0;
};

// A gem pack of the in-game store; its icon stands at the position of its
// place in the list, the fifth and later at the fourth one's.
class buyGemsItem : public engine::Component {
public:
    static constexpr float kIconScale = 0.65f;
    static constexpr int kIconPlaces = 4;
    static constexpr float itemPosList[kIconPlaces][2] = {{60.f, 45.f}, {60.f, 45.f}, {75.f, 65.f}, {90.f, 70.f}};

    void InitData(engine::GameObject* parent, int key, int index);
    void InitDisplay(int key, int index);
    int GetId() const;
    void SetPrice(const std::string& price);
    void ReleaseData();

    engine::Image* icon = nullptr;
    engine::GameObject* discountNode = nullptr;
    engine::Text* discountLabel = nullptr;
    engine::Text* rewardLabel = nullptr;
    engine::Text* payLabel = nullptr;
    int mId = 0;
};

// An exchange of gems for gold in the in-game store; its gem price shows
// red while the balance is short of it.
class buyExchaneGoldItem : public engine::Component {
public:
    void InitData(engine::GameObject* parent, int key, int index);
    void InitDisplay(int key, int index);
    int GetId() const;
    void ReleaseData();

    engine::Image* icon = nullptr;
    engine::GameObject* discountNode = nullptr;
    engine::Text* discountLabel = nullptr;
    engine::Text* rewardLabel = nullptr;
    engine::Text* payLabel = nullptr;
    int mId = 0;
};

}  // namespace poke
