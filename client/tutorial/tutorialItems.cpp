/*
 * Gives each kind of tutorial step its own input filter and pointing animation on top of the base
 * step. MakeTutorialItem picks the class from the record's guide type. A kind's Keep first runs
 * the base Keep, then parses the record's item, looks up the objects it names through the manager,
 * tells the manager which of them may answer and to what gesture, and starts the overlay's
 * animation. Its End stops that same animation and runs the base End. The objects are looked up
 * when the step shows, not when it is made.
 */
#include "client/tutorial/tutorialItems.h"

#include <string>
#include <vector>

#include "client/core/CustomDebug.h"
#include "client/rummy500/CardsControlManager.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/GinPokeMono.h"
#include "client/tutorial/ITutorialOverlay.h"
#include "client/tutorial/tutorialManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

// The table's piles area, over which the open-pile pick points.
constexpr const char* kPilesArea = "secondView_tr/Table_tr";
constexpr const char* kOpenPileTouch = "secondView_tr/Table_tr/throwTouch_tr";

tutorialManager& Manager() { return tutorialManager::Instance(); }

// The kind's record, or none with the reason logged.
template <class T, class Parse>
std::optional<T> ReadItem(const GuideLocalData& d, Parse parse) {
    // T has to be named by the caller, while Parse is deduced from the function passed. A failed
    // parse becomes an empty optional, on which the callers return early: the tip is already up by
    // then, but the input filter stays as it was.
    auto r = parse(d.itemData);
    if (!r) {
        CustomDebug::LogError("failed to read the tutorial step's item: " + r.error().message);
        return std::nullopt;
    }
    return std::move(*r);
}

// These helpers pass null through, so a failed lookup can be handed on without a check at the
// call. The argument needs a typed pointer, since a bare nullptr would fit both RectOf overloads.
engine::RectTransform* RectOf(engine::GameObject* ob) { return ob ? engine::RectTransform::Of(ob) : nullptr; }
engine::RectTransform* RectOf(GinPokeMono* card) { return card ? card->mRectTranseform() : nullptr; }
engine::GameObject* ObjectOf(engine::RectTransform* rect) { return rect ? rect->gameObject() : nullptr; }

// The table view's piles area: below the open table view when there is one.
engine::RectTransform* PilesArea() {
    engine::GameObject* area = Manager().FindObject(kPilesArea);
    // A missing area is logged and null is returned, which the caller passes on to the overlay.
    if (!area) CustomDebug::LogError(std::string("the obj is not find !!! ") + kPilesArea);
    return RectOf(area);
}

}  // namespace

void tutorialNoOperatorItem::Keep() {
    ENGINE_SLOT_OVERRIDE(tutorialNoOperatorItem, poke::tutorialItem, Keep);
    tutorialItem::Keep();
    // The step names no object and no gesture. It has no End of its own because it starts no
    // animation.
    Manager().SetRespondEventTarget({}, guideEventType::none);
}

void tutorialNormalClickItem::Begin() {
    ENGINE_SLOT_OVERRIDE(tutorialNormalClickItem, poke::tutorialItem, Begin);
    tutorialItem::Begin();
}

void tutorialNormalClickItem::Keep() {
    ENGINE_SLOT_OVERRIDE(tutorialNormalClickItem, poke::tutorialItem, Keep);
    // The base part comes first, so the tip shows and the step stops waiting even when the item
    // below cannot be read or the button is not there.
    tutorialItem::Keep();
    auto click = ReadItem<GuideNormalClick>(Record(), &GuideLocalDataReader::ParseNormalClick);
    if (!click) return;
    engine::GameObject* button = Manager().FindObject(click->btnAbsPath);
    if (!button) {
        CustomDebug::LogError("the obj is not find !!! " + click->btnAbsPath);
        return;
    }
    // The manager is given the button apart from the filter as well. The discard pick of Ry500
    // does the same, while the other kinds set only the filter.
    Manager().NormalClickEventButton = button;
    Manager().SetRespondEventTarget({button}, guideEventType::click);
    if (ITutorialOverlay* view = View()) {
        view->NormalClickAnimationBegin(RectOf(button), click->isFinger,
                                        glm::vec2(static_cast<float>(click->offest_x), static_cast<float>(click->offest_y)));
    }
}

void tutorialNormalClickItem::End() {
    ENGINE_SLOT_OVERRIDE(tutorialNormalClickItem, poke::tutorialItem, End);
    // The animation is stopped before the base End, because after the last step that call releases
    // the tutorial and View() may then have no overlay to give.
    if (ITutorialOverlay* view = View()) view->NormalClickAnimationEnd();
    tutorialItem::End();
}

void tutorialPickCard_DiscardPileItem::Keep() {
    ENGINE_SLOT_OVERRIDE(tutorialPickCard_DiscardPileItem, poke::tutorialItem, Keep);
    tutorialItem::Keep();
    auto pokeCard = ReadItem<GuidePokeCard>(Record(), &GuideLocalDataReader::ParsePokeCard);
    if (!pokeCard) return;
    // The open card is looked up with the same call as the cards in the hand. If it is not found,
    // the filter is left alone, but the animation below still starts.
    if (GinPokeMono* card = Manager().FindHandCard(pokeCard->cardId)) {
        // The table takes a tap on its open pile through the touch area that
        // lies over the up card: without it the step could never be done.
        std::vector<engine::GameObject*> targets{card->gameObject()};
        if (engine::GameObject* touch = Manager().FindObject(kOpenPileTouch)) targets.push_back(touch);
        Manager().SetRespondEventTarget(targets, guideEventType::click);
    } else {
        CustomDebug::LogError("card is not find !!! " + pokeCard->cardId);
    }
    // The animation is given the whole piles area, not the card, so it does not depend on the
    // lookup above.
    if (ITutorialOverlay* view = View()) view->PickCardAnimationBegin(PilesArea());
}

void tutorialPickCard_DiscardPileItem::End() {
    ENGINE_SLOT_OVERRIDE(tutorialPickCard_DiscardPileItem, poke::tutorialItem, End);
    tutorialItem::End();
    // View() is asked again after the base End instead of being kept from before it: ending the
    // last step may have taken the overlay away, hence the null check.
    if (ITutorialOverlay* view = View()) view->PickCardAnimationEnd();
}

void tutorialPickCard_NormalPile::Keep() {
    ENGINE_SLOT_OVERRIDE(tutorialPickCard_NormalPile, poke::tutorialItem, Keep);
    tutorialItem::Keep();
    // The pile is named by its path in the same record type as a button click, but only btnAbsPath
    // is used here; isFinger and the offsets have no effect on this kind.
    auto click = ReadItem<GuideNormalClick>(Record(), &GuideLocalDataReader::ParseNormalClick);
    if (!click) return;
    engine::GameObject* pile = Manager().FindObject(click->btnAbsPath);
    if (!pile) {
        CustomDebug::LogError("the obj is not find !!! " + click->btnAbsPath);
        return;
    }
    Manager().SetRespondEventTarget({pile}, guideEventType::click);
    // Shares the animation of the open-pile step, so End has to stop it with PickCardAnimationEnd
    // and not with the normal click's.
    if (ITutorialOverlay* view = View()) view->PickCardAnimationBegin(RectOf(pile));
}

void tutorialPickCard_NormalPile::End() {
    ENGINE_SLOT_OVERRIDE(tutorialPickCard_NormalPile, poke::tutorialItem, End);
    tutorialItem::End();
    if (ITutorialOverlay* view = View()) view->PickCardAnimationEnd();
}

void tutorialMoveCardItem::Keep() {
    ENGINE_SLOT_OVERRIDE(tutorialMoveCardItem, poke::tutorialItem, Keep);
    tutorialItem::Keep();
    auto move = ReadItem<GuideMoveCard>(Record(), &GuideLocalDataReader::ParseMoveCard);
    if (!move) return;
    GinPokeMono* card = Manager().FindHandCard(move->cardId);
    GinPokeMono* destination = Manager().FindHandCard(move->_desCardId);
    // The dragged card is required, the destination is not. Without the card there is nothing to
    // drag and the step sets up nothing more; without the destination the drag is still allowed
    // and the overlay gets a null end target.
    if (!card) {
        CustomDebug::LogError("card is not find !!! " + move->cardId);
        return;
    }
    if (!destination) CustomDebug::LogError("card is not find !!! " + move->_desCardId);
    // The operator manager learns the card and its target index before the filter lets the drag
    // through, so the expected move is known when the player starts.
    CardOperatorManager::Instance().SetGuideMoveEvent(card, move->targetIndex);
    Manager().SetRespondEventTarget({card->gameObject()}, guideEventType::drag);
    if (ITutorialOverlay* view = View()) view->MoveCardAnimationBegin(RectOf(card), RectOf(destination));
}

void tutorialMoveCardItem::End() {
    ENGINE_SLOT_OVERRIDE(tutorialMoveCardItem, poke::tutorialItem, End);
    tutorialItem::End();
    if (ITutorialOverlay* view = View()) view->MoveCardAnimationEnd();
}

void tutorialGroupCardsItem::Keep() {
    ENGINE_SLOT_OVERRIDE(tutorialGroupCardsItem, poke::tutorialItem, Keep);
    tutorialItem::Keep();
    auto group = ReadItem<GuideGroupCards>(Record(), &GuideLocalDataReader::ParseGroupCards);
    if (!group) return;
    // The three lists describe the same cards in the same order, for the operator manager, the
    // filter and the overlay. A card must go into all of them or none: with three cards listed and
    // one missing, each list holds two.
    std::vector<GinPokeMono*> cards;
    std::vector<engine::GameObject*> targets;
    std::vector<engine::RectTransform*> rects;
    for (const std::string& text : group->cardsList) {
        GinPokeMono* card = Manager().FindHandCard(text);
        // A card that is not there could never be selected: the guide asks
        // for the others, so the step can still end.
        if (!card) {
            CustomDebug::LogError("the card is not find !!! " + text);
            continue;
        }
        cards.push_back(card);
        targets.push_back(card->gameObject());
        rects.push_back(RectOf(card));
    }
    // If no listed card was found, all three calls still run, with empty lists.
    CardOperatorManager::Instance().SetGuideGroupEvent(cards);
    Manager().SetRespondEventTarget(targets, guideEventType::click);
    if (ITutorialOverlay* view = View()) view->GroupCardAnimationBegin(rects);
}

void tutorialGroupCardsItem::End() {
    ENGINE_SLOT_OVERRIDE(tutorialGroupCardsItem, poke::tutorialItem, End);
    tutorialItem::End();
    if (ITutorialOverlay* view = View()) view->GroupCardAnimationEnd();
}

void tutorialPokeCardItem::Keep() {
    ENGINE_SLOT_OVERRIDE(tutorialPokeCardItem, poke::tutorialItem, Keep);
    tutorialItem::Keep();
    auto pokeCard = ReadItem<GuidePokeCard>(Record(), &GuideLocalDataReader::ParsePokeCard);
    if (!pokeCard) return;
    GinPokeMono* card = Manager().FindHandCard(pokeCard->cardId);
    if (!card) {
        CustomDebug::LogError("card is not find !!! " + pokeCard->cardId);
        return;
    }
    // The card answers to a drag here, as in the move step, but no target index is given to the
    // operator manager.
    Manager().SetRespondEventTarget({card->gameObject()}, guideEventType::drag);
    if (ITutorialOverlay* view = View()) view->PokeCardAnimationBegin(RectOf(card));
}

void tutorialPokeCardItem::End() {
    ENGINE_SLOT_OVERRIDE(tutorialPokeCardItem, poke::tutorialItem, End);
    // Stopped ahead of the base End for the same reason as in the normal click step.
    if (ITutorialOverlay* view = View()) view->PokeCardAnimationEnd();
    tutorialItem::End();
}

void tutorialPickCard_DiscardPileItem_Ry500::Keep() {
    ENGINE_SLOT_OVERRIDE(tutorialPickCard_DiscardPileItem_Ry500, poke::tutorialItem, Keep);
    tutorialItem::Keep();
    auto pick = ReadItem<GuidePokeCard_DisArea>(Record(), &GuideLocalDataReader::ParsePokeCardDisArea);
    if (!pick) return;
    // Found through FindCard with its guide kind, which yields a rectangle, and not through
    // FindHandCard, which yields a GinPokeMono.
    engine::RectTransform* card = Manager().FindCard(pick->cardId, guideType::PickCard_DiscardPile_Ry500);
    if (!card) {
        CustomDebug::LogError("card is not find !!! " + pick->cardId);
        return;
    }
    Manager().NormalClickEventButton = card->gameObject();
    Manager().SetRespondEventTarget({card->gameObject()}, guideEventType::click);
    if (ITutorialOverlay* view = View()) {
        // Although this is a pick from the discards, it uses the normal click animation with the
        // record's own finger choice and offset. End must therefore call NormalClickAnimationEnd;
        // PickCardAnimationEnd belongs to the other two pick kinds.
        view->NormalClickAnimationBegin(card, pick->isFinger,
                                        glm::vec2(static_cast<float>(pick->offest_x), static_cast<float>(pick->offest_y)));
    }
}

void tutorialPickCard_DiscardPileItem_Ry500::End() {
    ENGINE_SLOT_OVERRIDE(tutorialPickCard_DiscardPileItem_Ry500, poke::tutorialItem, End);
    tutorialItem::End();
    if (ITutorialOverlay* view = View()) view->NormalClickAnimationEnd();
}

namespace {

// The group kinds of the hands outside the gin family: table card objects
// by card value and that hand's own group guide.
void KeepOtherGroup(const GuideLocalData& d, guideType kind, ITutorialOverlay* view) {
    // As a free function it cannot reach the step's protected View(), so the overlay is passed in
    // and may be null. The caller has already run the base Keep.
    auto group = ReadItem<GuideGroupCards>(d, &GuideLocalDataReader::ParseGroupCards);
    if (!group) return;
    std::vector<engine::GameObject*> targets;
    std::vector<engine::RectTransform*> rects;
    for (const std::string& text : group->cardsList) {
        engine::RectTransform* card = Manager().FindCard(text, kind);
        if (!card) {
            CustomDebug::LogError("the card is not find !!! " + text);
            continue;
        }
        // Both lists grow together, so the filter and the arrows cover the same cards.
        targets.push_back(ObjectOf(card));
        rects.push_back(card);
    }
    // An installed hook takes over for both kinds and is told the tutorial type to tell them
    // apart. Without one, only GroupCards_Ry500 has a group guide to fall back on; for
    // GroupCards_MalayRy no guide is told, yet the filter and arrows below are still set.
    if (const auto& guide = tutorialManager::GetHooks().guideGroup) {
        guide(Manager().mTutorialType, targets);
    } else if (kind == guideType::GroupCards_Ry500) {
        CardsControlManager::Instance().SetGuideGroupEvent(targets);
    }
    Manager().SetRespondEventTarget(targets, guideEventType::click);
    if (view) view->GroupCardAnimationBegin(rects);
}

}  // namespace

void tutorialGroupCardsItem_Ry500::Keep() {
    ENGINE_SLOT_OVERRIDE(tutorialGroupCardsItem_Ry500, poke::tutorialItem, Keep);
    tutorialItem::Keep();
    // View() is read after the base Keep, so the helper works with the overlay the manager holds
    // at that moment.
    KeepOtherGroup(Record(), guideType::GroupCards_Ry500, View());
}

void tutorialGroupCardsItem_Ry500::End() {
    ENGINE_SLOT_OVERRIDE(tutorialGroupCardsItem_Ry500, poke::tutorialItem, End);
    tutorialItem::End();
    if (ITutorialOverlay* view = View()) view->GroupCardAnimationEnd();
}

void tutorialGroupCardsItem_MalayRy::Keep() {
    ENGINE_SLOT_OVERRIDE(tutorialGroupCardsItem_MalayRy, poke::tutorialItem, Keep);
    tutorialItem::Keep();
    // Differs from the Ry500 step only in the kind, which steers both the card lookup and the
    // choice of group guide.
    KeepOtherGroup(Record(), guideType::GroupCards_MalayRy, View());
}

void tutorialGroupCardsItem_MalayRy::End() {
    ENGINE_SLOT_OVERRIDE(tutorialGroupCardsItem_MalayRy, poke::tutorialItem, End);
    tutorialItem::End();
    if (ITutorialOverlay* view = View()) view->GroupCardAnimationEnd();
}

std::shared_ptr<tutorialItem> MakeTutorialItem(std::shared_ptr<const GuideLocalData> record, ITutorialOverlay* view) {
    ENGINE_SLOT_STATIC(poke, MakeTutorialItem, record, view);
    // Null comes back for a missing record and, below the switch, for a guide type that no case
    // names, so the caller has to check the result before calling Begin.
    if (!record) return nullptr;
    // The type is read before a case moves the record into the new step; after that move, record
    // is empty and must not be used. A new kind needs its own case here, or its records produce no
    // step.
    switch (static_cast<guideType>(record->guide_type)) {
        case guideType::NoOperator: return std::make_shared<tutorialNoOperatorItem>(std::move(record), view);
        case guideType::ButtonClick: return std::make_shared<tutorialNormalClickItem>(std::move(record), view);
        case guideType::PickCard_DiscardPile:
            return std::make_shared<tutorialPickCard_DiscardPileItem>(std::move(record), view);
        case guideType::PickCard_NormalPile: return std::make_shared<tutorialPickCard_NormalPile>(std::move(record), view);
        case guideType::MoveCard: return std::make_shared<tutorialMoveCardItem>(std::move(record), view);
        case guideType::GroupCards: return std::make_shared<tutorialGroupCardsItem>(std::move(record), view);
        case guideType::PokeCard: return std::make_shared<tutorialPokeCardItem>(std::move(record), view);
        case guideType::PickCard_DiscardPile_Ry500:
            return std::make_shared<tutorialPickCard_DiscardPileItem_Ry500>(std::move(record), view);
        case guideType::GroupCards_Ry500: return std::make_shared<tutorialGroupCardsItem_Ry500>(std::move(record), view);
        case guideType::GroupCards_MalayRy:
            return std::make_shared<tutorialGroupCardsItem_MalayRy>(std::move(record), view);
    }
    return nullptr;
}

}  // namespace poke
