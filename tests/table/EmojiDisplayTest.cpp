/*
 * Checks how emoji sent by players queue up and appear, one at a time for each seat. EmojiShow
 * components receive them as messages matched by player id, while EmojiShowModelSeq is called
 * directly with a seat number and asks a callback for the place. Time passes through Advance, so a
 * waiting emoji gets its turn when a test steps the engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/table/EmojiItemCreate.h"
#include "client/table/EmojiShow.h"
#include "client/table/EmojiShowModel.h"
#include "client/ui/effects/FrameAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {
namespace {

// Adding 0.5 rounds to the nearest tenth, so a product such as 50.99 still gives 51 steps.
void Advance(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) engine::Engine::Instance().Step(0.1);
}

game::DynamicChat Chat(const std::string& id, int item, bool animated = false) {
    game::DynamicChat c;
    c.set_id(id);
    c.set_item(item);
    c.set_isanimation(animated);
    return c;
}

void Post(const game::DynamicChat& c) { MsgMgr::Instance().SendMsg(0, eMsg::eGameEmoji, c); }

EmojiShow* Anchor(const std::string& id) {
    auto* ob = engine::World::Instance().CreateObject("emoji_anchor_" + id);
    ob->AddComponent<engine::RectTransform>();
    auto* show = ob->AddComponent<EmojiShow>();
    show->mId = id;
    return show;
}

// Children of `parent` named "emoji" that are not being destroyed.
int Showing(engine::GameObject* parent) {
    int n = 0;
    // A destroyed object can stay among the children until the destruction is carried out, hence
    // the second condition.
    for (auto* c : parent->children()) n += c->name() == "emoji" && !c->IsDestroying();
    return n;
}

TEST(EmojiShow, OnePlayersEmojiShowOneAfterAnotherFiveSecondsEach) {
    EmojiShow* mine = Anchor("r1");
    EmojiShow* other = Anchor("r2");
    EmojiShow* empty = Anchor("");
    Advance(0.1);
    for (int item : {1, 2, 3}) Post(Chat("r1", item));
    Post(Chat("r2", 4));
    Post(Chat("nobody", 5));
    // A message just adds to the queue of the anchor with its id; nothing is taken from it before
    // the next step.
    EXPECT_EQ(mine->WaitingCount(), 3u);
    EXPECT_EQ(empty->WaitingCount(), 0u);
    Advance(0.1);
    // Both seats show at once, one emoji each.
    EXPECT_EQ(Showing(mine->gameObject()), 1);
    EXPECT_EQ(Showing(other->gameObject()), 1);
    EXPECT_EQ(mine->WaitingCount(), 2u);
    // Counted from the posts, the first emoji starts at about 0.1 s, so it is still up at 4.9 s
    // and has given way to the second by 5.3 s.
    Advance(4.8);
    EXPECT_EQ(mine->WaitingCount(), 2u);
    Advance(0.4);
    EXPECT_EQ(mine->WaitingCount(), 1u);
    EXPECT_EQ(Showing(other->gameObject()), 0);
    Advance(10.2);
    EXPECT_EQ(mine->WaitingCount(), 0u);
    Advance(5.2);
    EXPECT_EQ(Showing(mine->gameObject()), 0);
}

TEST(EmojiItemCreate, AnAnimatedEmojiIsInvisibleUntilItsFirstFrame) {
    auto* parent = engine::World::Instance().CreateObject("p");
    auto* ob = EmojiItemCreate::CreateDynamicEmoji(3, parent)->gameObject();
    auto* img = ob->GetComponent<engine::Image>();
    EXPECT_EQ(ob->name(), "emoji");
    // With raycastTarget off, clicks pass through the emoji to what lies behind.
    EXPECT_FALSE(img->raycastTarget);
    EXPECT_FLOAT_EQ(img->color().a, 0.f);
    // A missing sprite leaves a static emoji empty.
    auto* still = EmojiItemCreate::CreateStaticEmoji(9, parent);
    EXPECT_EQ(still->GetComponent<engine::Image>()->sprite(), nullptr);
}

TEST(EmojiShowModelSeq, EachSeatShowsOneAtATimeAndEndDropsTheWaiting) {
    auto* parent = engine::World::Instance().CreateObject("bubbles");
    parent->AddComponent<engine::RectTransform>();
    std::vector<int> asked;
    EmojiShowModelSeq model(
        [&](int32_t pos, const std::string&) {
            // The place is asked for when an emoji appears, not when it queues, so `asked` doubles
            // as a log of what was shown.
            asked.push_back(pos);
            return glm::vec3(static_cast<float>(pos), 0.f, 0.f);
        },
        parent);
    model.ShowEmoji(Chat("a", 1), 2, 5.f, {});
    model.ShowEmoji(Chat("a", 2), 2, 5.f, {});
    model.ShowEmoji(Chat("b", 3), 3, 5.f, {});
    EXPECT_EQ(Showing(parent), 2);
    EXPECT_EQ(model.WaitingCount(2), 1u);
    EXPECT_EQ(asked, (std::vector<int>{2, 3}));
    Advance(5.1);
    EXPECT_EQ(model.WaitingCount(2), 0u);
    EXPECT_EQ(asked, (std::vector<int>{2, 3, 2}));
    EXPECT_EQ(Showing(parent), 1);

    model.ShowEmoji(Chat("a", 4), 2, 5.f, {});
    EXPECT_EQ(model.WaitingCount(2), 1u);
    model.End();
    EXPECT_EQ(model.WaitingCount(2), 0u);
    // After End the next emoji shows at once, and what waited never shows.
    model.ShowEmoji(Chat("a", 5), 2, 5.f, {});
    EXPECT_EQ(asked.size(), 4u);
    // Long enough for two shows of five seconds, so a dropped emoji that still came up would add a
    // fifth entry.
    Advance(10.2);
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_EQ(Showing(parent), 0);
    // A seat outside the table is refused, not an out-of-bounds write.
    model.ShowEmoji(Chat("a", 6), 8, 5.f, {});
    EXPECT_EQ(asked.size(), 4u);
}

}  // namespace
}  // namespace poke
