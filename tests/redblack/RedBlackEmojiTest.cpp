// Emoji and chat bubbles at the heads of the real table view: which head a
// sender shows at, the bubble's side and point, and the text as the bubble
// shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "client/core/GameObjectPool.h"
#include "client/redblack/RBPopShowSystem.h"
#include "client/redblack/red_black_view.h"
#include "client/table/PoolKeys.h"
#include "client/table/PopShowModel.h"
#include "client/ui/LeftCommPop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "tests/redblack/RedBlackViewFixture.h"

namespace poke::test {
namespace {

class TableChat : public RedBlackViewFixture {
protected:
    void SetUp() override {
        RedBlackViewFixture::SetUp();
        // An inactive parent for bubbles that go back to the pool. It takes them out of the view's
        // emojiChat_tr, so OnShow no longer finds them.
        parked = engine::World::Instance().CreateObject("parked");
        parked->SetActive(false);
        // Builds a bare bubble in place of the real prefab: a rect with a text child. The object's
        // name tells the two sides apart in OnShow.
        const auto pool = [](const char* name) {
            return [name]() -> engine::GameObject* {
                auto* bubble = engine::World::Instance().CreateObject(name);
                bubble->AddComponent<engine::RectTransform>();
                auto* text = engine::World::Instance().CreateObject("text", bubble);
                text->AddComponent<engine::RectTransform>();
                text->AddComponent<engine::Text>();
                return bubble;
            };
        };
        GameObjectPool<LeftCommPop>::SetPool(pool("left"), [this](engine::GameObject* ob) { ob->SetParent(parked); });
        GameObjectPool<RightCommPop>::SetPool(pool("right"), [this](engine::GameObject* ob) { ob->SetParent(parked); });
        Enter();
        // "p" is both a rich player (slot 1) and a top winner (slot 4); the own player is also the richest.
        PushShow(Show({kSelf, "p", "r2"}, {"w0", "p", "w2"}));
        ASSERT_NE(View(), nullptr);
    }
    void TearDown() override {
        // The view goes first, while the pools and `parked` still exist for bubbles it may hand
        // back. The pools are dropped before `parked`, since their return functions reach it
        // through this fixture.
        RedBlackViewFixture::TearDown();
        GameObjectPool<LeftCommPop>::ResetForTest();
        GameObjectPool<RightCommPop>::ResetForTest();
        engine::World::Instance().Destroy(parked);
    }
    // What emojiChat_tr shows: bubbles by their side, emoji by "emoji".
    static std::vector<engine::GameObject*> OnShow(const std::string& kind) {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* child : View()->emojiChat_tr->gameObject()->children()) {
            const bool bubble = child->name() == "left" || child->name() == "right";
            // A child that is neither "left" nor "right" counts as an emoji. Objects marked for
            // destruction stay in the child list for a while and have to be skipped.
            if (child->activeSelf() && !child->IsDestroying() && (bubble ? child->name() == kind : kind == "emoji"))
                out.push_back(child);
        }
        return out;
    }
    static glm::vec3 HeadPoint(int32_t slot, glm::vec3 offset = glm::vec3(0.f)) {
        // The offset is in the head's own space, so TransformPoint applies the canvas scale before
        // the result is compared with a world position.
        return View()->GetHeadPos(slot)->TransformPoint(offset);
    }
    static glm::vec3 World(engine::GameObject* ob) { return engine::RectTransform::Of(ob)->position(); }

    engine::GameObject* parked = nullptr;
};

TEST_F(TableChat, AnEmojiShowsAtTheSendersHighestSlotAndOnlyForAPlayerWithAHead) {
    struct Case {
        const char* sender;
        int32_t slot;  // -1: none shows
    };
    // Slots run 0 to 2 for the rich, 3 to 5 for the winners and 6 for the own seat. "p" sits at 1
    // and 4 and shows at 4; the own player sits at 0 and 6 and shows at 6.
    const Case cases[] = {{"p", 4}, {kSelf, 6}, {"r2", 2}, {"stranger", -1}, {"", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sender);
        // Emoji from earlier cases are still on show, as each case takes only one frame. The test
        // therefore checks for one more than before and takes the last child as the new one.
        const size_t before = OnShow("emoji").size();
        game::DynamicChat emoji;
        emoji.set_id(c.sender);
        emoji.set_item(1);
        Push(eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT, emoji);
        const auto shown = OnShow("emoji");
        if (c.slot < 0) {
            EXPECT_EQ(shown.size(), before);
            continue;
        }
        ASSERT_EQ(shown.size(), before + 1);
        EXPECT_LT(glm::distance(World(shown.back()), HeadPoint(c.slot)), 1e-3f);
    }
    // Slightly more than an emoji's life, so the one shown last has gone too.
    Run(5.2);
    EXPECT_TRUE(OnShow("emoji").empty()) << "each for 5 s";
}

TEST_F(TableChat, ABubbleOpensBesideTheSpeakersHeadAndAPlayerWithoutOneSpeaksFromTheOthersHead) {
    struct Case {
        const char* sender;
        int32_t slot;
        const char* side;
        glm::vec3 offset;
    };
    // The side is the bubble's kind, not where it sits: a "right" bubble is placed 90 units to the
    // left of the head and a "left" one 90 to the right, both 90 up. Slot 7 stands for everyone
    // without a head.
    const Case cases[] = {
        {"p", 4, "right", {-90.f, 90.f, 0.f}},
        {kSelf, 6, "left", {90.f, 90.f, 0.f}},
        {"r2", 2, "left", {90.f, 90.f, 0.f}},
        {"stranger", 7, "right", {-90.f, 90.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sender);
        // Counted per side, because "p" and "stranger" both open a right bubble and the first may
        // still be up.
        const size_t before = OnShow(c.side).size();
        game::RoomChat chat;
        chat.set_id(c.sender);
        chat.set_messagecontext("<b>hi</b> there");
        Push(eMsgId::CMD_S2C_GAME_CHAT, chat);
        const auto shown = OnShow(c.side);
        ASSERT_EQ(shown.size(), before + 1);
        EXPECT_LT(glm::distance(World(shown.back()), HeadPoint(c.slot, c.offset)), 1e-3f);
        engine::Text* text = shown.back()->GetComponentInChildren<engine::Text>(true);
        // With rich text on, the typed <b> tags would be swallowed and the words set in bold.
        EXPECT_FALSE(text->supportRichText()) << "shown as typed";
        // Compared with the model's own text, so the test checks that the bubble shows it
        // unchanged and leaves the wording rules to PopShowModel.
        EXPECT_EQ(text->text(), PopShowModel::BubbleText(chat));
    }
}

}  // namespace
}  // namespace poke::test
