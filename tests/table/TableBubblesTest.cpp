/*
 * Checks the chat bubbles over the table seats, from a posted chat message to the object on
 * screen. A message goes through the message manager to the open game view, whose bubble model
 * picks the seat, direction, text and voice and takes a bubble from one of two pools. The fixture
 * seats three players, supplies phrases and languages from small fakes, and builds the pools from
 * the real content templates. The last two tests call the model directly, without a view.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameObjectPool.h"
#include "client/core/Localization.h"
#include "client/core/lua_table_interface.h"
#include "client/table/GameChatUtil.h"
#include "client/table/PoolKeys.h"
#include "client/table/PopShowModel.h"
#include "client/ui/LeftCommPop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Text.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/reset/ResetBetweenTests.h"
#include "tests/table/GameViewScene.h"

namespace poke {
namespace {

// Filter, sources and pools are static, and the functions given to them capture fixtures or locals
// of a test, so they may not outlive it.
const bool kResetBubbles = test::AlsoResetBetweenTests([] {
    PopShowModel::SetTextFilter(nullptr);
    GameChatUtil::SetSources(nullptr, nullptr);
    GameObjectPool<LeftCommPop>::ResetForTest();
    GameObjectPool<RightCommPop>::ResetForTest();
});

// Phrase rows 1..3: text key "P<row>", male voice 100 + row, female 200 + row.
struct Phrases : lua_table_interface {
    bool ContainKey_int(int k) override { return k >= 1 && k <= 3; }
    // The column decides the voice: row 2 gives 202 for female and 102 for any other column, so a
    // sound id in a test tells both the row and the gender.
    int GetInt(int k, const std::string& col) override { return (col == "female" ? 200 : 100) + k; }
    std::string GetStr(int k, const std::string&) override { return "P" + std::to_string(k); }
    float GetFloat(int, const std::string&) override { return 0.f; }
    std::vector<int> GetKeys() override { return {1, 2, 3}; }
    int GetLength() override { return 3; }
};
// Every text key reads as itself.
struct KeyWords : localization_interface {
    std::string GetStr(const std::string& key, const std::string&) override { return key; }
};
struct KeyLanguage : ILanguageTableSource {
    bool HasAsset(const std::string&) override { return true; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override {
        return std::make_shared<KeyWords>();
    }
};
struct QuietHost : ILocalizationHost {
    void StoreLanguage(const std::string&) override {}
    void ShowTips(const std::string&, float) override {}
};

using eDir = PopShowModel::eDir;
// UI seats 0, 4 and 5 point right, 1..3 left.
const std::vector<eDir> kDirs = {eDir::eRight, eDir::eLeft, eDir::eLeft, eDir::eLeft, eDir::eRight, eDir::eRight};

// The smallest game bubble model: seat s's bubble at (s, 1, 10), genders by role id.
struct TestBubbles : GameViewShowPopModel {
    // Read with operator[], so a player without an entry gets 0, which the tests treat as male.
    std::map<std::string, int32_t> genders;
    void InitShowPopModel(game_view* view) override {
        // The lambdas capture this, so the model must not be used after these bubbles are gone.
        // The view hands over its popParent_tr, under which the tests look for shown bubbles.
        mShow = std::make_shared<PopShowModel>(
            [this](int32_t pos, const std::string& id) { return GetPopPoses(pos, id); }, kDirs, view->popParent_tr,
            [this](int32_t, const std::string& id) { return genders[id]; });
    }
    // The x coordinate equals the UI seat, so a test can read the seat back from a bubble's
    // position.
    glm::vec3 GetPopPoses(int32_t uiPos, const std::string&) override {
        return {static_cast<float>(uiPos), 1.f, 10.f};
    }
};

struct BubbleCreator : test::TestCreator {
    // Created along with the creator and kept here, so a test can set genders before it posts a
    // chat, even though the view is already open.
    std::shared_ptr<TestBubbles> bubbles = std::make_shared<TestBubbles>();
    // The heads are added as well as the bubbles, since the fixture seats its players through them
    // and the game.
    void Init(game_view* view) override { view->AddGameViewFunction({heads, bubbles}); }
};

game::RoomChat Chat(const std::string& id, const std::string& text, int32_t phrase = 0) {
    game::RoomChat chat;
    chat.set_id(id);
    chat.set_messagecontext(text);
    chat.set_enummessage(phrase);
    return chat;
}

class TableBubbles : public test::GameViewScene {
protected:
    std::shared_ptr<BubbleCreator> game = std::make_shared<BubbleCreator>();
    game_view* view = nullptr;
    engine::GameObject* parked = nullptr;
    int made = 0;

    void SetUp() override {
        GameViewScene::SetUp();
        Localization::Instance().SetTableSource(std::make_shared<KeyLanguage>());
        Localization::Instance().SetHost(std::make_shared<QuietHost>());
        ASSERT_TRUE(Localization::ChangeLanguage("EN"));
        // The second source stays null; these tests need just the phrase table.
        GameChatUtil::SetSources([] { return std::make_shared<Phrases>(); }, nullptr);
        parked = world.CreateObject("parked");
        // An inactive parent keeps returned bubbles out of sight while they wait for reuse.
        parked->SetActive(false);
        Pool<LeftCommPop>("popleft");
        Pool<RightCommPop>("popright");
        // The game's parts need their journal, game and own id before Open, because opening the
        // view runs the creator's Init.
        game->journal = journal;
        game->heads->game = viewGame;
        game->heads->self = "me";
        game->heads->journal = journal;
        creator = game;
        // Own logic seat 2; rivals at 1 and 3.
        viewGame->Seat("me", 2);
        // With six seats and the own seat 2, logic seat 1 becomes UI seat 5 and logic seat 3
        // becomes UI seat 1.
        viewGame->Seat("r1", 1);
        viewGame->Seat("r3", 3);
        view = Open();
        ASSERT_NE(view, nullptr);
        Frame();
    }
    // The pool of one bubble direction, made from its content template.
    template <class Key>
    void Pool(const std::string& name) {
        // The pool calls the first function when it has no free bubble and the second when one
        // comes back. A missing or unreadable template yields null, which the pool's user then has
        // to cope with.
        GameObjectPool<Key>::SetPool(
            [this, name]() -> engine::GameObject* {
                auto text = ReadContent("Assets/client_res/prefab/ui/" + name + ".prefab");
                auto json = text ? engine::Template::Parse(*text) : std::nullopt;
                // Counts the calls, so an unchanged number later proves that a bubble was reused
                // and not built.
                ++made;
                return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
            },
            [this](engine::GameObject* ob) { ob->SetParent(parked); });
    }
    static void Post(const game::RoomChat& chat) { MsgMgr::Instance().SendMsg(0, eMsg::eShowGameChatPop, chat); }
    // The bubbles shown now, in order.
    std::vector<engine::GameObject*> Bubbles() const {
        std::vector<engine::GameObject*> out;
        // Inactive children are left out, and the order of children puts the newest bubble last,
        // which is what the tests rely on when they take back().
        for (engine::GameObject* child : view->popParent_tr->gameObject()->children())
            if (child->activeSelf()) out.push_back(child);
        return out;
    }
    static std::string TextOf(engine::GameObject* bubble) {
        // The argument includes inactive objects, so the text is found whatever the state of its
        // object.
        auto* text = bubble->GetComponentInChildren<engine::Text>(true);
        return text ? text->text() : "<no text>";
    }
    static float ScaleOf(engine::GameObject* bubble) { return engine::RectTransform::Of(bubble)->localScale.x; }
};

TEST_F(TableBubbles, AChatShowsAtItsSpeakersUiSeatFacingTheSeatsWay) {
    struct Case {
        const char* speaker;
        int32_t uiSeat;
        const char* bubble;
    };
    // The three seats cover both directions: UI seats 5 and 0 face right, and seat 1 faces left.
    // Earlier bubbles stay up while later ones appear, hence the total of three at the end.
    const std::vector<Case> cases = {{"r1", 5, "popright"}, {"me", 0, "popright"}, {"r3", 1, "popleft"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speaker);
        Post(Chat(c.speaker, "hi"));
        ASSERT_FALSE(Bubbles().empty());
        engine::GameObject* b = Bubbles().back();
        EXPECT_EQ(b->name(), c.bubble);
        const glm::vec3 at = engine::RectTransform::Of(b)->position();
        EXPECT_NEAR(at.x, static_cast<float>(c.uiSeat), 1e-4f);
        EXPECT_NEAR(at.y, 1.f, 1e-4f);
    }
    EXPECT_EQ(Bubbles().size(), 3u);
}

TEST_F(TableBubbles, TheTailSitsOnTheBubblesEdgeAndPointsAwayFromIt) {
    Post(Chat("r1", "hi"));
    Post(Chat("r3", "hi"));
    // A new bubble starts at scale 0, where all corners fall on one point and the comparisons
    // below would mean nothing.
    Run(0.5);  // popped in
    ASSERT_EQ(Bubbles().size(), 2u);
    for (engine::GameObject* b : Bubbles()) {
        SCOPED_TRACE(b->name());
        auto* tail = engine::RectTransform::Of(b->Find("tail"));
        auto* body = engine::RectTransform::Of(b->Find("body"));
        ASSERT_TRUE(tail && body);
        const auto box = body->GetWorldCorners();  // lower left, upper left, upper right, lower right
        const float left = box[0].x, right = box[2].x, bottom = box[0].y, top = box[2].y;
        auto inBody = [&](glm::vec3 p, float slack) {
            return p.x >= left - slack && p.x <= right + slack && p.y >= bottom - slack && p.y <= top + slack;
        };
        // Divides the width in the world by the width in canvas units, so the half unit of slack
        // holds at whatever scale the canvas has.
        const float px = (right - left) / body->sizeDelta.x;  // one canvas unit in the world
        EXPECT_TRUE(inBody(tail->position(), 0.5f * px)) << "the tail's middle is on the body";
        int outside = 0;
        // Each corner outside the body adds one. No slack here: a single corner beyond the edge is
        // enough to make the tail visible.
        for (glm::vec3 corner : tail->GetWorldCorners()) outside += !inBody(corner, 0.f);
        EXPECT_GE(outside, 1) << "and a point of it shows outside";
    }
}

TEST_F(TableBubbles, AChatFromSomeoneNotSeatedShowsAndPlaysNothing) {
    sounds.clear();
    // Phrase 2 exists in the table and would normally show P2 and play a voice, so the silence can
    // come only from the unknown speaker.
    Post(Chat("stranger", "", 2));
    Frame();
    EXPECT_TRUE(Bubbles().empty());
    EXPECT_TRUE(sounds.empty());
}

TEST_F(TableBubbles, TheBubbleShowsMaskedCutPlainTextElseThePhrase) {
    PopShowModel::SetTextFilter([](const std::string& text) {
        std::string out = text;
        // The search resumes at the spot just replaced. The loop still ends, because the asterisks
        // written there can't match the word again.
        for (size_t at = out.find("darn"); at != std::string::npos; at = out.find("darn", at)) out.replace(at, 4, "****");
        return out;
    });
    const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
    struct Case {
        const char* name;
        std::string text;
        int32_t phrase;
        std::string shown;
        std::vector<int> voice;
    };
    // The order of the steps matters. In the last row 78 letters plus the word make 82 units;
    // masking first and cutting to 80 leaves two asterisks, whereas cutting first would leave the
    // harmless looking start of the word. In the row before it, 79 letters plus the emoji make 81
    // units, and a cut at 80 would split the pair, so the whole character goes.
    const std::vector<Case> cases = {
        {"bad words masked", "oh darn it", 0, "oh **** it", {}},
        {"only bad words: the mask", "darn", 0, "****", {}},
        {"markup shown as typed", "<color=red>big</color> {0}", 0, "<color=red>big</color> {0}", {}},
        {"a phrase, with its voice", "", 2, "P2", {102}},
        {"free text keeps its phrase's voice", "ok", 3, "ok", {103}},
        {"a phrase outside the table: nothing", "", 9, "", {}},
        {"free text with a phrase outside the table", "still here", -4, "still here", {}},
        {"cut to 80 units", std::string(100, 'a'), 0, std::string(80, 'a'), {}},
        {"never inside a character", std::string(79, 'a') + emoji, 0, std::string(79, 'a'), {}},
        {"a bad word across the cut is masked first", std::string(78, 'a') + "darn", 0, std::string(78, 'a') + "**", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sounds.clear();
        Post(Chat("r1", c.text, c.phrase));
        // Holds for the row with an unknown phrase and no text too: a bubble does appear, with an
        // empty text and no sound.
        ASSERT_FALSE(Bubbles().empty());
        engine::GameObject* b = Bubbles().back();
        EXPECT_EQ(TextOf(b), c.shown);
        // With rich text off, the color tags typed by a player are drawn as letters and can't
        // style the bubble.
        EXPECT_FALSE(b->GetComponentInChildren<engine::Text>(true)->supportRichText());
        EXPECT_EQ(sounds, c.voice);
    }
}

TEST_F(TableBubbles, ThePhraseVoiceFollowsTheSpeakersGender) {
    role::LoginRsp rsp;
    rsp.mutable_playeinfo()->set_roleid("me");
    // The shift binds tighter than the or, so this is 64 | 5, or 69: the gender sits above the low
    // six bits that hold the area.
    rsp.mutable_playeinfo()->set_area(1 << 6 | 5);  // female, area 5
    RoleInfo::Instance().SetLoginRsp(rsp);
    // The game reports 0 for the own player while the login record says female. The last expected
    // sound, 201 instead of 101, shows which of the two was used.
    game->bubbles->genders = {{"r1", 0}, {"r3", 2}, {"me", 0}};
    sounds.clear();
    Post(Chat("r1", "", 1));
    Post(Chat("r3", "", 1));
    // The own gender comes from the own login record, not the game.
    Post(Chat("me", "", 1));
    EXPECT_EQ(sounds, (std::vector<int>{101, 201, 201}));
}

TEST_F(TableBubbles, ABubblePopsInHoldsPopsOutAndGoesBackToItsPool) {
    Post(Chat("r1", "hi"));
    ASSERT_EQ(Bubbles().size(), 1u);
    engine::GameObject* first = Bubbles().front();
    EXPECT_FLOAT_EQ(ScaleOf(first), 0.f);
    // Frames last 1/30 s, so 15 of them make half a second and the 59 below add about 1.97 s.
    Frame(15);  // 0.5 s: popped in
    EXPECT_NEAR(ScaleOf(first), 1.f, 1e-3f);
    Frame(59);  // just short of the 2 s hold's end
    EXPECT_NEAR(ScaleOf(first), 1.f, 1e-3f);
    EXPECT_EQ(Bubbles().size(), 1u);
    Frame(12);  // popped out
    EXPECT_TRUE(Bubbles().empty());
    // Hidden is not enough: the bubble has to be handed back through the pool's release function,
    // which moves it under this parent.
    EXPECT_EQ(first->parent(), parked);
    Frame(2);
    const int madeBefore = made;
    Post(Chat("r1", "again"));
    ASSERT_EQ(Bubbles().size(), 1u);
    // The same object returns with the new text and without another build, so whatever the earlier
    // chat left on it must be overwritten.
    EXPECT_EQ(Bubbles().front(), first);
    EXPECT_EQ(made, madeBefore);
    EXPECT_EQ(TextOf(first), "again");
}

TEST_F(TableBubbles, NoBubbleOnceTheSettlementBoardOpens) {
    Post(Chat("r1", "before"));
    ASSERT_EQ(Bubbles().size(), 1u);
    // Opening the board blocks new bubbles and their voices, but the one already shown is not
    // removed, so the count stays at 1.
    MsgMgr::Instance().SendMsg(0, eMsg::eJiesuanViewOpen);
    sounds.clear();
    Post(Chat("r3", "after", 1));
    EXPECT_EQ(Bubbles().size(), 1u);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(TableBubbles, BeforeTheOwnSeatIsKnownItCountsAsMinusOneAndIsAskedAgain) {
    // Without an own seat the model reckons with -1, so logic seat 1 lands on UI seat 1 - (-1) = 2
    // instead of 5.
    viewGame->players.erase("me");
    Post(Chat("r1", "first"));
    ASSERT_EQ(Bubbles().size(), 1u);
    EXPECT_NEAR(engine::RectTransform::Of(Bubbles().back())->position().x, 2.f, 1e-4f);
    viewGame->Seat("me", 2);
    // The same speaker now appears at 5, so the earlier -1 was not kept and the own seat was
    // looked up afresh.
    Post(Chat("r1", "second"));
    ASSERT_EQ(Bubbles().size(), 2u);
    EXPECT_NEAR(engine::RectTransform::Of(Bubbles().back())->position().x, 5.f, 1e-4f);
}

TEST(PopShowModel, ASeatOutsideTheDirectionsLogsAndShowsNothing) {
    test::LogCapture log;
    int asked = 0;
    // Counts requests for a left bubble. All three directions point left, so a seat wrongly
    // accepted would most likely ask this pool.
    GameObjectPool<LeftCommPop>::SetPool([&]() -> engine::GameObject* {
        ++asked;
        return nullptr;
    }, nullptr);
    PopShowModel show([](int32_t, const std::string&) { return glm::vec3(0.f); },
                      {eDir::eLeft, eDir::eLeft, eDir::eLeft}, nullptr, nullptr);
    // Three directions allow seats 0 to 2. Seat 3 is the first one beyond the end and -1 the first
    // one before the start; both must be refused before a bubble is requested.
    show.ShowPop(Chat("r1", "hi"), 3);
    show.ShowPop(Chat("r1", "hi"), -1);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "显示的pos超过3:3"));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "显示的pos超过3:-1"));
}

TEST(PopShowModel, SeatsMapBetweenLogicAndUiAroundTheOwnSeat) {
    struct Case {
        int32_t self, logic, count, ui;
    };
    // The expected seat is (logic - self + count) modulo count. For self 2, logic 1 and six seats
    // that is 5; for self 3, logic 0 and four seats it is 1. Adding the count first keeps the
    // remainder from turning negative.
    const std::vector<Case> cases = {{2, 1, 6, 5}, {2, 2, 6, 0}, {2, 3, 6, 1}, {0, 5, 6, 5}, {3, 0, 4, 1}, {-1, 1, 6, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.self) + "/" + std::to_string(c.logic) + "/" + std::to_string(c.count));
        EXPECT_EQ(PopShowModel::LogicPos2UIPos(c.self, c.logic, c.count), c.ui);
        // The way back is checked only for a known own seat; -1 is a placeholder and not a place
        // at the table.
        if (c.self >= 0) {
            EXPECT_EQ(PopShowModel::UIPos2LogicPos(c.self, c.ui, c.count), c.logic);
        }
    }
}

}  // namespace
}  // namespace poke
