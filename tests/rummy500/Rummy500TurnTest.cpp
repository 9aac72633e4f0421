// The turn-time warning, and the chat bubbles and emoji at the heads by seat.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/content/AudioMgr.h"
#include "client/core/GameObjectPool.h"
#include "client/rummy500/rummy500_view.h"
#include "client/table/PoolKeys.h"
#include "client/ui/LeftCommPop.h"
#include "engine/audio/AudioSource.h"
#include "engine/template/Template.h"
#include "tests/rummy500/Rummy500StageFixture.h"
#include "tests/support/table/TableSounds.h"

namespace poke::test {
namespace {

// Every sound id names a clip of its own.
class SoundRows : public lua_table_interface {
public:
    bool ContainKey_int(int) override { return true; }
    int GetInt(int, const std::string&) override { return 0; }
    // Only the sound_name column holds text: id 7 gives "7.wav", while another column reads as an
    // empty string.
    std::string GetStr(int key1, const std::string& key2) override {
        return key2 == "sound_name" ? std::to_string(key1) + ".wav" : std::string();
    }
    float GetFloat(int, const std::string&) override { return 0.f; }
    std::vector<int> GetKeys() override { return {}; }
    int GetLength() override { return 0; }
};

// A test flips sound between posts to mute the warning; music stays on throughout.
class SoundSwitch : public ISystemSetting {
public:
    bool sound = true;
    bool Sound() override { return sound; }
    bool Music() override { return true; }
};

// Feeds AudioMgr from its own members and counts vibrations through a hook, so a warning is judged
// by what it sounds and how often it shakes. The sound files and the settings are handed out by
// address, so they must outlive the hooks that return them.
class Rummy500TurnWarning : public Rummy500StageFixture {
protected:
    std::shared_ptr<SoundRows> rows = std::make_shared<SoundRows>();
    TableSoundFiles files;
    SoundSwitch settings;
    int vibrations = 0;

    void SetUp() override {
        Rummy500StageFixture::SetUp();
        AudioMgr::SetSoundTable([this] { return rows; });
        AudioMgr::SetAssetLoader([this] { return &files; });
        AudioMgr::SetSystemSetting([this] { return &settings; });
        Rummy500ExtensionSystem::SetHooks({[this] { ++vibrations; }});
        BuildSystems();
    }
    void TearDown() override {
        // The base fixture goes down while the audio hooks still answer. They are emptied
        // afterwards because they capture this fixture, which is about to be destroyed.
        Rummy500StageFixture::TearDown();
        AudioMgr::SetSoundTable({});
        AudioMgr::SetAssetLoader({});
        AudioMgr::SetSystemSetting({});
    }
    // A missing source counts as silence, so a false result does not tell a stopped source from a
    // removed one. The game-over test therefore looks at the pointer itself.
    bool Sounding() const {
        engine::AudioSource* source = extension->WarnSource();
        return source && source->isPlaying();
    }
};

// The vibration depends on the turn alone, the clip on the turn and the sound switch: with the
// sound off, the own turn still gives 1 vibration but nothing is heard.
TEST_F(Rummy500TurnWarning, WarnsOnlyInTheOwnTurnAndStopsWithTheTurn) {
    struct Case {
        const char* name;
        bool ownTurn;
        bool sound;
        int vibrations;
        bool heard;
    };
    for (const Case& c : {Case{"a rival's turn", false, true, 0, false}, Case{"the own turn", true, true, 1, true},
                          Case{"the own turn, sound off", true, false, 1, false}}) {
        SCOPED_TRACE(c.name);
        // One fixture serves all three cases, so the count left by the previous case is cleared by
        // hand.
        vibrations = 0;
        settings.sound = c.sound;
        data->mTurn.mIsMyTurn = c.ownTurn;
        Post(eMsg::eTurnTimeWarn);
        Frame();
        EXPECT_EQ(vibrations, c.vibrations);
        EXPECT_EQ(Sounding(), c.heard);
        // No frame runs between this post and the check, so the stop has to happen while the
        // message is being handled.
        Post(eMsg::eFreshTurn);
        EXPECT_FALSE(Sounding()) << "the next turn stops the warning at once";
    }
}

TEST_F(Rummy500TurnWarning, AfterTheGameTheSourceIsGoneAndWarningsFindNobody) {
    // The source must exist first, or its absence after the game over would prove nothing.
    ASSERT_NE(extension->WarnSource(), nullptr);
    Post(eMsg::eGameOver);
    Frame();
    EXPECT_EQ(extension->WarnSource(), nullptr);
    // With the own turn set, a handler that was still listening would vibrate, so a count of 0
    // means none was left.
    data->mTurn.mIsMyTurn = true;
    Post(eMsg::eTurnTimeWarn);
    EXPECT_EQ(vibrations, 0);
}

class Rummy500Bubbles : public Rummy500StageFixture {
protected:
    rummy500_view* view = nullptr;
    std::vector<engine::RectTransform*> heads;

    void SetUp() override {
        Rummy500StageFixture::SetUp();
        // The pools belong to the type and not to the fixture, so leftovers of an earlier test are
        // dropped before the makers are set, and again in TearDown.
        GameObjectPool<LeftCommPop>::ResetForTest();
        GameObjectPool<RightCommPop>::ResetForTest();
        UsePool<LeftCommPop>("Assets/client_res/prefab/ui/popleft.prefab");
        UsePool<RightCommPop>("Assets/client_res/prefab/ui/popright.prefab");
        BuildSystems();
        Play(eRY500Stage::eEnterGame);
        Frame();
        view = rummy500_view::mIns();
        ASSERT_NE(view, nullptr);
        // Own server seat 2: the rivals at server seats 3, 0 and 1 sit at slots 1, 2 and 3.
        SeatAt(kSelf, 2);
        // The slot is the server seat counted from the own one, modulo 4: seat 0 gives (0 - 2 + 4)
        // % 4 = 2.
        SeatAt("s3", 3);
        SeatAt("s0", 0);
        SeatAt("s1", 1);
        for (int slot = 0; slot < 4; ++slot) {
            auto* ob = world.CreateObject(std::to_string(slot), view->outer_tr->gameObject());
            auto* rt = ob->AddComponent<engine::RectTransform>();
            // Each head gets its own place, slot 2 for example at (200, -100), so a bubble put
            // beside the wrong head shows a wrong offset.
            rt->anchoredPosition = {100.f * static_cast<float>(slot), -50.f * static_cast<float>(slot)};
            heads.push_back(rt);
            data->mHeadUis.push_back(std::make_shared<HeadStandIn>(slot, ob));
        }
    }
    void TearDown() override {
        Rummy500StageFixture::TearDown();
        GameObjectPool<LeftCommPop>::ResetForTest();
        GameObjectPool<RightCommPop>::ResetForTest();
    }
    template <class T>
    static void UsePool(const char* path) {
        // The lambda keeps the bare pointer, so path has to live as long as the pool's maker; the
        // callers pass string literals.
        GameObjectPool<T>::SetPool([path] { return engine::Template::Instantiate(path, nullptr); },
                                   [](engine::GameObject* ob) {
                                       // Unparenting and hiding take the bubble out of what
                                       // LastBubble looks at.
                                       ob->SetParent(nullptr);
                                       ob->SetActive(false);
                                   });
    }
    static game::RoomChat Chat(const std::string& id) {
        game::RoomChat chat;
        chat.set_id(id);
        chat.set_messagecontext("hello");
        return chat;
    }
    // Returns the last active child in child order, or null when none is active; hidden children
    // are skipped.
    engine::GameObject* LastBubble() const {
        engine::GameObject* last = nullptr;
        for (engine::GameObject* child : view->showPop_tr->gameObject()->children())
            if (child->activeSelf()) last = child;
        return last;
    }
};

TEST_F(Rummy500Bubbles, EachSpeakersBubbleStandsBesideItsHeadOnItsSide) {
    // This speaker is seated and its head is already in the data, yet the bubble has to wait for
    // eHeadCreateDown.
    Post(eMsg::eShowGameChatPop, Chat("s0"));
    EXPECT_EQ(LastBubble(), nullptr) << "no bubble before the heads exist";
    Post(eMsg::eHeadCreateDown);
    struct Case {
        const char* id;
        int slot;
        const char* form;
        float x;
    };
    for (const Case& c : {Case{kSelf, 0, "popleft", 90.f}, Case{"s3", 1, "popright", -90.f},
                          Case{"s0", 2, "popleft", 90.f}, Case{"s1", 3, "popleft", 90.f}}) {
        SCOPED_TRACE(c.id);
        Post(eMsg::eShowGameChatPop, Chat(c.id));
        engine::GameObject* bubble = LastBubble();
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->name(), c.form);
        // The bubble's world position is brought into its head's own space, so the expected offset
        // is the same wherever the head stands.
        const glm::vec3 local =
            heads[static_cast<size_t>(c.slot)]->InverseTransformPoint(engine::RectTransform::Of(bubble)->position());
        EXPECT_NEAR(local.x, c.x, 1e-2f);
        EXPECT_NEAR(local.y, Rummy500PopShowSystem::kOffsetY, 1e-2f);
        // Three seconds are enough for the bubble to go, which the next case and the stranger's
        // check after the loop rely on.
        Run(3.0);
    }
    Post(eMsg::eShowGameChatPop, Chat("stranger"));
    EXPECT_EQ(LastBubble(), nullptr) << "someone not seated shows nothing";
}

TEST_F(Rummy500Bubbles, TheVoiceGenderIsTheSeatedSpeakersOrMale) {
    game::GamePlayer p = Seat("s3", 3);
    // The shift binds tighter than the or, so area is 64 | 5 = 69. The 5 in the low bits must not
    // leak into the gender, expected as 1.
    p.mutable_info()->set_area(1 << 6 | 5);
    data->mPlayers.AddOrFreshPlayer(p);
    EXPECT_EQ(pops->GetGender(1, "s3"), 1);
    EXPECT_EQ(pops->GetGender(2, "s0"), 0);
    EXPECT_EQ(pops->GetGender(0, "stranger"), 0);
}

TEST_F(Rummy500Bubbles, EmojiOfOneSeatQueueAndAStrangersAreDropped) {
    auto* seq = dynamic_cast<EmojiShowModelSeq*>(emoji->Show());
    ASSERT_NE(seq, nullptr) << "made when the table view was created";
    auto send = [](const std::string& id) {
        game::DynamicChat chat;
        chat.set_id(id);
        chat.set_item(1);
        chat.set_isanimation(false);
        Post(eMsg::eGameEmoji, chat);
    };
    send("s0");
    send("s0");
    // The emoji on show is not counted as waiting, so two sends leave 1.
    EXPECT_EQ(seq->WaitingCount(2), 1u) << "the second waits for the first's 5 s";
    send("s3");
    EXPECT_EQ(seq->WaitingCount(1), 0u) << "seats run independently";
    send("stranger");
    // Slot 2 is left out because its second emoji is still waiting there.
    for (int slot : {0, 1, 3}) EXPECT_EQ(seq->WaitingCount(slot), 0u) << slot;
    // Half a second past one show time the first emoji has ended and the second has started, so
    // nothing waits although one is still on show.
    Run(Rummy500EmojiSystem::kShowTime + 0.5);
    EXPECT_EQ(seq->WaitingCount(2), 0u);
    EXPECT_EQ(emoji->GetWorldPos(2, "s0"), heads[2]->position());
    EXPECT_EQ(emoji->GetWorldPos(0, "stranger"), glm::vec3(0.f));
}

}  // namespace
}  // namespace poke::test
