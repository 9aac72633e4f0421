// The shared emoji system over a stand-in table: both forms of the bus
// message show at the sender's seat, a later table view replaces the display,
// and leaving the bus ends what is on show only where the game asks for it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "client/core/CoreTestReset.h"
#include "client/core/MsgMgr.h"
#include "client/table/EmojiShowModel.h"
#include "client/table/SeatEmojiSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace poke {
namespace {

// Seats by id, heads on the x axis at the seat's number.
class StandInEmoji : public SeatEmojiSystem {
public:
    explicit StandInEmoji(bool endOnUnregist) : SeatEmojiSystem(endOnUnregist) {}

    glm::vec3 GetWorldPos(int32_t seat, const std::string&) override {
        return glm::vec3(static_cast<float>(seat), 0.f, 0.f);
    }
    // "gone" is a known id without a seat, while an id missing from the map is unknown. Both reach
    // the system as seat -1.
    std::map<std::string, int32_t> seats{{"a", 0}, {"b", 2}, {"gone", -1}};
    engine::GameObject* parent = nullptr;

protected:
    engine::GameObject* EmojiParent() override { return parent; }
    int32_t SenderSeat(const std::string& roleId) override {
        auto it = seats.find(roleId);
        // An unknown sender gives -1, the same answer as a sender who has no seat.
        return it == seats.end() ? -1 : it->second;
    }
};

game::DynamicChat Chat(const std::string& id) {
    game::DynamicChat c;
    c.set_id(id);
    c.set_item(1);
    c.set_isanimation(false);
    return c;
}

class SeatEmojiSystemTest : public ::testing::Test {
protected:
    // The message bus is a singleton, so the core is reset before as well as after each test.
    // Subscriptions left by other tests then cannot answer these posts.
    void SetUp() override {
        ResetCoreForTests();
        parent = engine::World::Instance().CreateObject("pop");
        parent->AddComponent<engine::RectTransform>();
    }
    void TearDown() override { ResetCoreForTests(); }

    // The parent is set right after creation and before a view message is sent, because the
    // display is built under it when the view is created.
    std::unique_ptr<StandInEmoji> Make(bool endOnUnregist) {
        auto emoji = SystemBase::Create<StandInEmoji>(endOnUnregist);
        emoji->parent = parent;
        return emoji;
    }
    // Gives null both when there is no display and when the display is of another type, so one
    // null check covers both.
    static EmojiShowModelSeq* Seq(const StandInEmoji& emoji) {
        return dynamic_cast<EmojiShowModelSeq*>(emoji.Show());
    }
    // The payload travels as std::any, which matches exact types only. A chat by value and a
    // pointer to a chat are therefore separate cases for the receiver.
    static void Post(const game::DynamicChat& chat) { MsgMgr::Instance().SendMsg(0, eMsg::eGameEmoji, chat); }
    static void PostPointer(const game::DynamicChat* chat) { MsgMgr::Instance().SendMsg(0, eMsg::eGameEmoji, chat); }

    engine::GameObject* parent = nullptr;
};

TEST_F(SeatEmojiSystemTest, BothMessageFormsShowAtTheSendersSeatOnceTheViewExists) {
    auto emoji = Make(true);
    Post(Chat("a"));
    EXPECT_EQ(emoji->Show(), nullptr) << "no display before the view";
    MsgMgr::Instance().SendMsg(0, eMsg::eGameViewCreate);
    ASSERT_NE(Seq(*emoji), nullptr);

    // A named object, because the pointer form needs a chat that outlives the call.
    const game::DynamicChat a = Chat("a");
    Post(a);
    PostPointer(&a);
    // The first emoji goes on show and is not counted as waiting; only the second is, so two posts
    // give 1.
    EXPECT_EQ(Seq(*emoji)->WaitingCount(0), 1u) << "the pointer form waits behind the value form";
    // A null pointer is a legal payload and must be ignored.
    PostPointer(nullptr);
    for (const char* nobody : {"stranger", "gone"}) Post(Chat(nobody));
    for (int seat = 1; seat < 5; ++seat) EXPECT_EQ(Seq(*emoji)->WaitingCount(seat), 0u) << seat;
    MsgMgr::Instance().SendMsg(0, eMsg::eGameViewClose);
    Post(Chat("b"));
    Post(Chat("b"));
    // Seat 2 was idle, so the first of these posts is shown and the second waits.
    EXPECT_EQ(Seq(*emoji)->WaitingCount(2), 1u) << "closing the view stops nothing";
}

TEST_F(SeatEmojiSystemTest, ALaterViewReplacesTheDisplayAndDropsWhatWaited) {
    auto emoji = Make(true);
    MsgMgr::Instance().SendMsg(0, eMsg::eGameViewCreate);
    Post(Chat("a"));
    Post(Chat("a"));
    // Kept only to compare addresses; it must not be dereferenced once the next view message has
    // replaced the display.
    const EmojiShowModel* first = emoji->Show();
    MsgMgr::Instance().SendMsg(0, eMsg::eGameViewCreate);
    ASSERT_NE(Seq(*emoji), nullptr);
    EXPECT_NE(emoji->Show(), first);
    EXPECT_EQ(Seq(*emoji)->WaitingCount(0), 0u);
    Post(Chat("a"));
    Post(Chat("a"));
    // With two subscriptions each post would be handled twice, so two posts would leave three
    // waiting instead of one.
    EXPECT_EQ(Seq(*emoji)->WaitingCount(0), 1u) << "one subscription, not two";
}

TEST_F(SeatEmojiSystemTest, TheEndOfTheRoundStopsListeningAndEndsTheShowWhereAsked) {
    struct Case {
        bool endOnUnregist;
        size_t waitingAfter;
    };
    // With true the end of the round also empties the queue; with false the waiting emoji stays.
    for (const Case& c : {Case{true, 0u}, Case{false, 1u}}) {
        SCOPED_TRACE(c.endOnUnregist);
        auto emoji = Make(c.endOnUnregist);
        MsgMgr::Instance().SendMsg(0, eMsg::eGameViewCreate);
        Post(Chat("b"));
        Post(Chat("b"));
        ASSERT_EQ(Seq(*emoji)->WaitingCount(2), 1u);
        MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
        EXPECT_EQ(Seq(*emoji)->WaitingCount(2), c.waitingAfter);
        Post(Chat("b"));
        // In the false case a system that was still subscribed would raise the count from 1 to 2.
        EXPECT_EQ(Seq(*emoji)->WaitingCount(2), c.waitingAfter) << "no longer listening";
    }
}

}  // namespace
}  // namespace poke
