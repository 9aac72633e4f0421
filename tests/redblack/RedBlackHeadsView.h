/*
 * Builds a table view's node tree in code each time the view is shown: eight head anchors, total
 * and own-bet texts, three coin areas, five chip images and one curve. Nodes are found by name, so
 * the names and the parent of each node are what other code depends on. The tree is finished
 * before the view is stored in the table data and before eGameViewCreate goes out, so a handler of
 * that message finds the nodes in place.
 */
#pragma once

#include <string>

#include "client/core/MsgMgr.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/ui/UIBase.h"
#include "client/ui/effects/goldFlyEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/support/table/TableWire.h"

namespace poke::test {

// The table view with only its head anchors and its shake curve; it reports its creation as the real one does.
class HeadsView : public RecordedView {
public:
    ViewType GetViewType() override { return ViewType::Normal; }
    void OnShow(const ViewArgs& objs) override {
        engine::World& world = engine::World::Instance();
        auto anchor = [&](const std::string& name, engine::GameObject* parent) {
            world.CreateObject(name, parent)->AddComponent<engine::RectTransform>();
        };
        auto* heads = world.CreateObject("heads", gameObject());
        heads->AddComponent<engine::RectTransform>();
        // Heads 1 to 6 hang under "heads", while heads 0 and 7 hang from the view itself, so their
        // paths differ.
        for (int i = 1; i <= 6; ++i) anchor("head" + std::to_string(i) + "_tr", heads);
        anchor("head0_tr", gameObject());
        anchor("head7_tr", gameObject());
        engine::RectTransform::Of(gameObject()->Find("head7_tr"))->SetLocalPosition({5.f, 7.f, 0.f});
        auto* number = world.CreateObject("Number_tr", gameObject());
        number->AddComponent<engine::RectTransform>();
        for (const char* area : {"Blue", "Red", "Specal"}) {
            auto* total = world.CreateObject(std::string("total") + area, number);
            world.CreateObject(std::string("total") + area + "Coin_txt", total)->AddComponent<engine::Text>();
            auto* own = world.CreateObject(std::string("Self") + area + "_tr", number);
            // Scale zero keeps the own-bet node invisible until something scales it up.
            own->AddComponent<engine::RectTransform>()->localScale = {0, 0, 0};
            world.CreateObject(std::string("self") + area + "Coin_txt", own)->AddComponent<engine::Text>();
        }
        auto* coins = world.CreateObject("Coins_tr", gameObject());
        coins->AddComponent<engine::RectTransform>();
        for (const char* area : {"Blue_tr", "Red_tr", "Specal_tr"})
            world.CreateObject(area, coins)->AddComponent<engine::RectTransform>()->sizeDelta = {300.f, 120.f};
        auto* chips = world.CreateObject("chips_tr", gameObject());
        chips->AddComponent<engine::RectTransform>();
        for (int i = 0; i < 5; ++i) {
            auto* chip = world.CreateObject("goldLevel" + std::to_string(i) + "_tr", chips);
            chip->AddComponent<engine::RectTransform>();
            chip->AddComponent<engine::Image>();
        }
        auto* curves = gameObject()->AddComponent<AnimationCurveRepositor>();
        // The curve rises from 0 to 1 at 0.5 and returns to 0 at 1, so a motion driven by it ends
        // where it began.
        curves->mCurves.push_back(AnimationCurve::Linear({{0.f, 0.f}, {0.5f, 1.f}, {1.f, 0.f}}));
        // Without a current table the view is still built and shown, just not attached.
        if (RedBlackFightData* table = RedBlackFightDataUtil::mData()) table->mView = this;
        RecordedView::OnShow(objs);
        MsgMgr::Instance().SendMsg(0, eMsg::eGameViewCreate);
    }
};

}  // namespace poke::test
