#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/GameObjectPool.h"
#include "client/malay/MalayRyCardController.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/malay/MalayRyHeadUi.h"
#include "client/malay/MalayRyTableFormatFre.h"
#include "client/malay/MalayRyTableGroupController.h"
#include "client/table/MalayRyCardSingleGet.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/time/Engine.h"
#include "engine/ui/RectTransform.h"
#include "tests/malay/MalayViewFixture.h"

namespace poke::test {

// The table view from its template with the real Malay card objects: the
// pool makes them from the shipped card template, the slots take them from
// the table-card source, the own player "me" sits at seat 0 and the rival
// "r" at seat 1 with their heads bound, and the first format refresh ran.
class MalayGroupScene : public MalayViewScene {
protected:
    malayRy_view* view = nullptr;
    MalayRyTableFormatFre format;

    void SetUp() override {
        MalayViewScene::SetUp();
        GameObjectPool<MalayRyCardSingleGet>::ResetForTest();
        GameObjectPool<MalayRyCardSingleGet>::SetPool(
            [] {
                // The shipped card, not the stand-in card the table scene loads.
                auto text = ReadContent(MalayRyCardSingleGet::kTemplate);
                auto json = text ? engine::Template::Parse(*text) : std::nullopt;
                return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
            },
            [](engine::GameObject* ob) {
                ob->SetParent(nullptr);
                ob->SetActive(false);
            });
        MalayRyTableGroupController::SetCardSource([](int32_t v) {
            return engine::RectTransform::Of(MalayRyTableCardSingleGet::Instance().GetSingleCard(v, nullptr));
        });
        view = OpenTableView();
        ASSERT_NE(view, nullptr);
        for (const auto& [id, pos] : {std::pair{std::string(kSelf), 0}, std::pair{std::string("r"), 1}}) {
            data->mPlayer.AddPlayer2IDDic(Seat(id, pos));
            data->mPlayer.AddPlayer2PosDic(Seat(id, pos));
        }
        data->mHeadUi = std::make_shared<MalayRyHeadUi>();
        data->mHeadUi->InitHeadUi(view->headNode_tr->gameObject());
        format.Fresh();
    }
    void TearDown() override {
        MalayRyTableCardSingleGet::Instance().ReleaseAllCard();
        MalayRyTableGroupController::SetCardSource(nullptr);
        GameObjectPool<MalayRyCardSingleGet>::ResetForTest();
        MalayViewScene::TearDown();
    }

    engine::GameObject* Slot(int i) const {
        return view->tableContent_tr->gameObject()->Find("tabItem_" + std::to_string(i));
    }
    engine::GameObject* CardsArea(int i) const { return Slot(i)->Find("cardsArea"); }
    MalayRyTableGroupController* GroupView(int i) const { return MalayRyTableGroupController::Get(Slot(i)); }
    static engine::RectTransform* CardRt(std::string_view card) {
        return engine::RectTransform::Of(MalayRyTableCardSingleGet::Instance().GetSingleCard(Card(card), nullptr));
    }
    static MalayRyCardController* Ctl(std::string_view card) {
        return MalayRyCardController::Get(CardRt(card)->gameObject());
    }
    // The cards lying in the slot's "cardsArea", in drawing order.
    std::string OnSlot(int i) const {
        std::vector<int32_t> v;
        for (engine::GameObject* child : CardsArea(i)->children())
            if (auto* c = child->GetComponent<MalayRyCardController>()) v.push_back(c->cardValue());
        return MText(v);
    }
    // Card i of n on the current grid, by the layout rule: four or fewer 50
    // apart from 5 inside the left edge, more spread to 5 inside both edges.
    glm::vec3 Place(int i, int n) const {
        const float slot = engine::RectTransform::Of(Slot(0))->rect().width;
        const float w = data->mCardFormat->GetCardScaleRate().x * 105.f;
        const float step = n <= 4 ? 50.f : (slot - 10.f - w) / static_cast<float>(n - 1);
        return {5.f + w / 2.f - slot / 2.f + static_cast<float>(i) * step, 0.f, 0.f};
    }
    static void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 30.0 + 0.5); i < n; ++i)
            engine::Engine::Instance().Step(1.0 / 30);
    }
};

}  // namespace poke::test
