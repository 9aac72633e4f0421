#pragma once

#include <memory>

#include "client/tutorial/tutorialItem.h"

namespace poke {

// The step kinds. Each Keep runs the base Keep first, then points at its
// targets, arms the hand's guide where it has one and lets through only its
// targets' input; each End stops its animation before or after the base End
// as its kind does.

// No table input at all: only the overlay's buttons end it.
class tutorialNoOperatorItem : public tutorialItem {
public:
    using tutorialItem::tutorialItem;
    void Keep() override;
};

// A button to click; its own handler triggers the tutorial.
class tutorialNormalClickItem : public tutorialItem {
public:
    using tutorialItem::tutorialItem;
    void Begin() override;
    void Keep() override;
    void End() override;
};

// The open pile's card to pick.
class tutorialPickCard_DiscardPileItem : public tutorialItem {
public:
    using tutorialItem::tutorialItem;
    void Keep() override;
    void End() override;
};

// The closed pile, found by its scene path, to pick from.
class tutorialPickCard_NormalPile : public tutorialItem {
public:
    using tutorialItem::tutorialItem;
    void Keep() override;
    void End() override;
};

// A hand card to drag to a fan position; the hand's move guide ends it.
class tutorialMoveCardItem : public tutorialItem {
public:
    using tutorialItem::tutorialItem;
    void Keep() override;
    void End() override;
};

// Hand cards to select, in any order; the hand's group guide ends it.
class tutorialGroupCardsItem : public tutorialItem {
public:
    using tutorialItem::tutorialItem;
    void Keep() override;
    void End() override;
};

// A hand card to drag out of the fan: a discard.
class tutorialPokeCardItem : public tutorialItem {
public:
    using tutorialItem::tutorialItem;
    void Keep() override;
    void End() override;
};

// Rummy 500: the discard-pile card to click.
class tutorialPickCard_DiscardPileItem_Ry500 : public tutorialItem {
public:
    using tutorialItem::tutorialItem;
    void Keep() override;
    void End() override;
};

// Rummy 500 and Malay rummy: table cards to select for a group.
class tutorialGroupCardsItem_Ry500 : public tutorialItem {
public:
    using tutorialItem::tutorialItem;
    void Keep() override;
    void End() override;
};

class tutorialGroupCardsItem_MalayRy : public tutorialItem {
public:
    using tutorialItem::tutorialItem;
    void Keep() override;
    void End() override;
};

// The step of the record's kind; none for a kind the client does not have.
std::shared_ptr<tutorialItem> MakeTutorialItem(std::shared_ptr<const GuideLocalData> record, ITutorialOverlay* view);

}  // namespace poke
