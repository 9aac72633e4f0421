/*
 * Puts a Malay table on screen for a test: the view comes from its prefab, the players from calls
 * to Sit. SetUp installs two global hooks, the root finder and the picture hook, and TearDown
 * clears both. Enter has to come before Sit, which writes to the data that Enter obtains. The
 * remaining helpers read the head nodes back.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/core/MsgMgr.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyHeadUi.h"
#include "client/malay/MalayRyViewNodes.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/malay/MalayFixture.h"
#include "tests/table/TableScene.h"

namespace poke::test {

// A round's data and the table view built from the repository's template,
// handed to the seats, chat and effects as the open table view.
class MalaySeatScene : public TableScene {
protected:
    std::shared_ptr<MalayRyData> data;
    engine::GameObject* view = nullptr;
    // What the picture hook was asked to show, in order, written like me.png#0: the avator, then
    // the icon.
    std::vector<std::string> pictures;

    void SetUp() override {
        TableScene::SetUp();
        LocalizeText::RegisterTemplateType();
        view = engine::Template::Instantiate("Assets/client_res/prefab/ui/malayRy_view.prefab", nullptr);
        ASSERT_NE(view, nullptr);
        engine::Handle<engine::GameObject> root(view);
        MalayRyViewNodes::SetRootFinder([root] { return root.Get(); });
        // The hook captures this fixture, so it must be cleared before the fixture is destroyed.
        MalayRyHeadUiItem::SetPictureHook(
            [this](engine::Image*, int32_t icon, const std::string& avator) {
                pictures.push_back(avator + "#" + std::to_string(icon));
            });
    }
    void TearDown() override {
        MalayRyViewNodes::SetRootFinder(nullptr);
        MalayRyHeadUiItem::SetPictureHook(nullptr);
        TableScene::TearDown();
    }
    void Enter(bool four) { data = EnterTable(four); }
    // Seats a player (listed by the server at an absolute seat) with a count.
    void Sit(const std::string& id, int32_t pos, int32_t cards = 0, const std::string& avator = "") {
        game::GamePlayer p = poke::test::Seat(id, pos);
        p.mutable_info()->mutable_headinfo()->set_avator(avator.empty() ? id + ".png" : avator);
        p.mutable_info()->mutable_headinfo()->set_name(id);
        // The player must be in both dictionaries, by id and by seat; the card count then follows
        // by id.
        data->mPlayer.AddPlayer2IDDic(p);
        data->mPlayer.AddPlayer2PosDic(p);
        data->mPlayer.FreshPlayerCardsNum(id, cards);
    }
    // The number belongs to the prefab's node, not to a seat: with three seats, relative seat 2 is
    // on node 3.
    engine::GameObject* HeadNode(int node) const {
        return view->Find("contentNode/headNode_tr/malayRy_head_" + std::to_string(node));
    }
    bool Shown(int node, const char* part) const {
        engine::GameObject* ob = HeadNode(node)->Find(part);
        // A missing part reads as hidden.
        return ob && ob->activeSelf();
    }
    std::string CardsLeft(int node) const {
        engine::GameObject* ob = HeadNode(node)->Find("info/surplus/number");
        auto* text = ob ? ob->GetComponent<engine::Text>() : nullptr;
        // A missing label gives a text that no card count can equal.
        return text ? text->text() : "?";
    }
    float Fill(int node) const {
        return HeadNode(node)->Find("info/timeImg")->GetComponent<engine::Image>()->fillAmount();
    }
};

}  // namespace poke::test
