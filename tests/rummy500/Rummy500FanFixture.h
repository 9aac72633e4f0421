#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/GameObjectPool.h"
#include "client/rummy500/CardController.h"
#include "client/rummy500/CardsControlManager.h"
#include "client/rummy500/DiscardPileSingleGet.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/rummy500_view.h"
#include "client/table/TableCardSingleGet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/widgets/Image.h"
#include "tests/rummy500/Rummy500ViewScene.h"

namespace poke::test {

// The table view opened from its template over a card pool filled from the
// shipped card template, with an event system for pointer events at screen
// points. The pile row gets its layout group with the card step, as the
// finished template has it.
class Rummy500Table : public Rummy500ViewScene {
protected:
    static constexpr float kRowSpacing = 40.f;

    void SetUp() override {
        Rummy500ViewScene::SetUp();
        GameObjectPool<RummyCardSingleGet>::ResetForTest();
        GameObjectPool<RummyCardSingleGet>::SetPool(
            [] {
                // The shipped card, not the rig's stand-in for the other tables' cards.
                auto text = ReadContent(RummyCardSingleGet::kTemplate);
                auto json = text ? engine::Template::Parse(*text) : std::nullopt;
                return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
            },
            [](engine::GameObject* ob) {
                ob->SetParent(nullptr);
                ob->SetActive(false);
            });
        events = world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        view = OpenTableView();
        ASSERT_NE(view, nullptr);
        auto* row = view->discardbg_tr->gameObject();
        group = row->GetComponent<engine::HorizontalLayoutGroup>();
        if (!group) {
            // Zero-width cards placed one spacing apart.
            group = row->AddComponent<engine::HorizontalLayoutGroup>();
            group->childControlWidth = group->childControlHeight = false;
            group->childForceExpandWidth = group->childForceExpandHeight = false;
            group->childAlignment = engine::TextAnchor::MiddleCenter;
        }
        group->spacing = kRowSpacing;
        frameSize = view->discardUp_tr->sizeDelta;
    }
    void TearDown() override {
        CardsControlManager::SetTutorialHooks({});
        GameObjectPool<RummyCardSingleGet>::ResetForTest();
        Rummy500ViewScene::TearDown();
    }

    // The own hand in the client order (card text).
    void Hand(const char* text) { data->mHandCardsData.SetDealCards(Cards(text)); }
    std::vector<int32_t> Order() const { return data->mHandCardsData.mClientCards.value_or(std::vector<int32_t>{}); }
    static engine::GameObject* CardOb(const char* text) {
        return TableCardSingleGet::Instance().GetSingleCard(Card(text), nullptr);
    }
    static CardController* Ctl(const char* text) { return CardController::Get(CardOb(text)); }

    // The canvases placed as the next frame draws them.
    void PlaceCanvases(engine::RectTransform* from = nullptr) const {
        for (engine::GameObject* at = (from ? from : view->HandCards_tr)->gameObject(); at; at = at->parent())
            if (auto* canvas = at->GetComponent<engine::Canvas>()) canvas->UpdateRootTransform();
    }
    // The screen point of a world point.
    static glm::vec2 ScreenOf(glm::vec3 world) {
        engine::GameObject* camOb = engine::World::Instance().FindObject("UGUI/UICamera");
        engine::Camera* cam = camOb ? camOb->GetComponent<engine::Camera>() : nullptr;
        if (!cam) return glm::vec2(world);
        auto p = cam->WorldToScreenPoint(world);
        return p.ok() ? glm::vec2(*p) : glm::vec2(world);
    }
    // The screen point of a point of the hand root.
    glm::vec2 Screen(glm::vec3 local) const {
        PlaceCanvases();
        return ScreenOf(view->HandCards_tr->TransformPoint(local));
    }
    // A point of the card's face that no right-hand neighbour covers.
    glm::vec2 Grip(engine::GameObject* card) const {
        PlaceCanvases();
        return ScreenOf(engine::RectTransform::Of(card)->TransformPoint({-35.f, 20.f, 0.f}));
    }

    // A tap at the screen point where `rt` shows.
    void TapAt(engine::RectTransform* rt) {
        PlaceCanvases(rt);
        events->InjectClick(ScreenOf(rt->TransformPoint({0.f, 0.f, 0.f})));
        Frame();
    }

    engine::EventSystem* events = nullptr;
    rummy500_view* view = nullptr;
    engine::HorizontalLayoutGroup* group = nullptr;
    glm::vec2 frameSize{0.f};
};

}  // namespace poke::test
