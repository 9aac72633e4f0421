#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UITypes.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

class CardOperator;
class GinPokeRuleBase;

enum class GroupPosType : int32_t { First = 0, Mid = 1, Last = 2 };

// One group of the own hand: its cards, the bar under their fan cards
// labelled and coloured by the meld they form, and on every group tick
// whether the dragged card leaves or joins it. Ranges are in the fan's
// angle measure (2π − atan(x / y)), which falls from left to right.
class CardGroupBar {
public:
    static constexpr float kBarY = -25.f;
    static constexpr float kBarHeight = 50.f;
    static constexpr float kAlpha = 179.f / 255.f;

    CardGroupBar() = default;
    CardGroupBar(const CardGroupBar&) = delete;
    CardGroupBar& operator=(const CardGroupBar&) = delete;

    // The list is shared with whoever built it; it must hold a card.
    void Init(std::shared_ptr<std::vector<GinPokeData>> pokeDataList, engine::GameObject* barGroup,
              engine::RectTransform* parent, GroupPosType groupPosType);
    void RefreshShow();
    void AddMember(const GinPokeData& card);
    void RemoveMember(const GinPokeData& card);
    bool IsSelfEle(const CardOperator* card) const;
    bool IsRangeOfGroupRadians(const CardOperator* card) const;
    bool IsRangeOfGroup(const CardOperator* card) const;
    void ResetRangeRadians(float startDegree);
    void ResetRange(float startPosX);
    void ResetGroupType(GroupPosType type);
    // The tick's two steps.
    void LeaveStep(const CardOperator* chosen);
    void JoinAndPlaceStep(const CardOperator* chosen);
    void DragEndWhenInvailAera(const CardOperator* card);
    void UpdatePosAndWidthWhenDrag();
    void UpdatePosAndWidthWhenNotNormal();
    void UpdatePos();
    void UpdateWidth();
    void Destory();

    float GroupPosX() const;
    void GroupPosX(float x);
    float GroupWidth() const;
    void GroupWidth(float w);
    bool IsOk() const;
    float GetCurWidth() const;
    int32_t GetGroupDataListCount() const;
    std::vector<GinPokeData>& GetCardsDataList();
    GroupPosType PosType() const;
    float BeginDegree() const;
    float EndDegree() const;
    engine::GameObject* BarObject() const;
    std::string Label() const;

private:
    bool Holds(const GinPokeData& card) const;

    engine::Handle<engine::GameObject> _barGroup;
    engine::Handle<engine::Image> _barImage;
    engine::Handle<engine::Text> _barTxt;
    float _groupBeginPosX = 0.f;
    float _groupEndPosX = 0.f;
    float _groupBeginDegree = 0.f;
    float _groupEndDegree = 0.f;
    float _groupPosX = 0.f;
    float _groupWidth = 0.f;
    float _cardWidth = 0.f;
    float _cardInterval = 0.f;
    GroupPosType _groupPosType = GroupPosType::Last;
    std::shared_ptr<std::vector<GinPokeData>> cardsDataList;
    bool isOk = false;
};

}  // namespace poke
