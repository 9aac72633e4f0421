/*
 * Tests the 13-card tutorial from two sides. One fixture plays its round against the Lua server
 * "gin13": a request goes out, Frames lets the server work, Take lists the new ids and Last
 * decodes the newest frame. The other needs no server: it loads the table template and a live
 * hand, starts the tutorial manager and plays the game's part itself through clicks, posted
 * messages and direct TriggerTutorial calls. Both follow the same hand, in which 6H and KD are
 * picked and 2D is left over, so a change to the deal or to the steps has to keep the two in
 * agreement.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "client/cards/GinJokerInfinite.h"
#include "client/content/lua/BuiltinAssetLoader.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/localserver/LocalServerLua.h"
#include "client/localserver/LuaLocalServer.h"
#include "client/net/IWebConfig.h"
#include "client/net/NetMgr.h"
#include "client/tutorial/tutorialItem.h"
#include "game.pb.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/localserver/LocalServerTestSupport.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"
#include "tests/tutorial/TutorialHandScene.h"

namespace poke {
namespace {

using test::Frames;

// Works on its own copy, so the caller's vector keeps its order. Equal cards stay in the result as
// often as they occur.
std::vector<int32_t> Sorted(std::vector<int32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Turns a protobuf field into a vector that can be compared, sorted and added to.
std::vector<int32_t> Values(const google::protobuf::RepeatedField<int32_t>& cards) {
    return {cards.begin(), cards.end()};
}

class Owner : public IWebConfig {
public:
    bool OnReConnect() override { return false; }
    eMsgId GetS2CHeart() override { return eMsgId::None; }
    std::string GetHost() override { return {}; }
    void OnConnectSuc() override {}
    std::string GetWebUniqueName() override { return "tutorial"; }
    void TryTimeOutCallBack() override {}
};

// The packaged 13-card tutorial server, bound through the bridge as the game
// binds it, played along the one road its steps allow.
class Gin13TutorialServer : public ::testing::Test {
protected:
    // The openers go in before XLuaMgr::Instance() is asked for, and the listeners before the
    // server is bound, so no reply can come unheard. If the binding fails, the ASSERT keeps the
    // test body from running.
    void SetUp() override {
        XLuaMgr::AddLibraryOpener(&NetMgr::OpenLuaLibrary);
        XLuaMgr::AddLibraryOpener(&OpenLocalServerLua);
        test::UseBuiltinContent();
        XLuaMgr::Instance();
        test::LogInAs("me", "Me", 1);
        for (eMsgId id : {eMsgId::CMD_S2C_GAME_ENTER, eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, eMsgId::CMD_S2C_GAME_BEGIN,
                          eMsgId::CMD_S2C_GAME_TURN, eMsgId::CMD_S2C_GAME_PICK, eMsgId::CMD_S2C_GAME_DISCARD,
                          eMsgId::CMD_S2C_GAME_RIVAL_PICK, eMsgId::CMD_S2C_GAME_RIVAL_DISCARD,
                          eMsgId::CMD_S2C_GAME_DECLARE, eMsgId::CMD_S2C_GAME_DECLARE_TURN,
                          eMsgId::CMD_S2C_GAME_RIVAL_DECLARE, eMsgId::CMD_S2C_GAME_OVER})
            delivered.Listen(id);
        web = std::make_shared<LuaLocalServer>(&owner);
        auto bound = web->Init("gin13");
        ASSERT_TRUE(bound.ok()) << bound.error().message;
    }
    // Takes back the statically registered openers, so that the next test starts without them.
    void TearDown() override { XLuaMgr::ClearLibraryOpeners(); }

    // The ids delivered since the last call.
    std::vector<eMsgId> Take() {
        std::vector<eMsgId> ids = delivered.Ids();
        // Ids() returns the full history; what earlier calls handed out is cut off the front.
        ids.erase(ids.begin(), ids.begin() + static_cast<long>(seen));
        seen = delivered.frames.size();
        return ids;
    }
    // Decodes the newest frame of all, whether or not Take has reported it. At least one frame
    // must have arrived, since the index is the size less one.
    template <class M>
    M Last() const {
        return delivered.Body<M>(delivered.frames.size() - 1);
    }

    // Outlives web, which is declared after it and holds its address from construction.
    Owner owner;
    std::shared_ptr<LuaLocalServer> web;
    test::Delivered delivered;
    // How many frames Take has handed out so far.
    size_t seen = 0;
};

// The round in cards: thirteen dealt, 6H taken from the open pile, QD thrown, two rivals play, KD
// taken from the closed pile, then a declare that throws 2D. hand keeps the same count on the
// test's side, so the declared groups can be compared with it.
TEST_F(Gin13TutorialServer, PlaysTheTutorialRoundToAWonDeclare) {
    using enum eMsgId;
    game::EnterGame enter;
    web->SendMsg(CMD_C2S_GAME_ENTER, &enter);
    EXPECT_TRUE(Take().empty()) << "a reply comes after its request has left";
    Frames(2);
    ASSERT_EQ(Take(), std::vector<eMsgId>{CMD_S2C_GAME_ENTER});
    const auto seats = Last<game::EnterGameRsp>();
    ASSERT_EQ(seats.players_size(), 3);
    EXPECT_EQ(seats.players(0).info().roleid(), "me");
    EXPECT_EQ(seats.players(0).pos(), 0);
    Frames(20);
    ASSERT_EQ(Take(), (std::vector<eMsgId>{CMD_S2C_GAME_NOTIFY_BEGIN, CMD_S2C_GAME_BEGIN, CMD_S2C_GAME_TURN}));
    // Body counts from the very first frame: 0 is the enter reply, 1 the begin notice, 2 the deal
    // and 3 the turn.
    const auto begin = delivered.Body<game::Begin>(2);
    std::vector<int32_t> hand = Values(begin.cards());
    ASSERT_EQ(Sorted(hand), Sorted(test::Cards("4H 5H 7H 9S TS JS 7C 7D 7S KC KS QD 2D")));
    const auto turn = Last<game::Turn>();
    EXPECT_EQ(turn.id(), "me");
    EXPECT_EQ(turn.upcard(), test::Card("6H"));

    web->SendMsg(CMD_C2S_GAME_PICK, nullptr);
    Frames(2);
    ASSERT_EQ(Take(), std::vector<eMsgId>{CMD_S2C_GAME_PICK});
    EXPECT_EQ(Last<game::PickCardRsp>().card(), test::Card("6H")) << "the open pile's card";
    hand.push_back(test::Card("6H"));
    web->SendMsg(CMD_C2S_GAME_UPLOAD_CARD, nullptr);
    web->SendMsg(CMD_C2S_TUTORIAL_STEP, nullptr);
    Frames(2);
    EXPECT_TRUE(Take().empty()) << "groups and step requests need no answer";

    web->SendMsg(CMD_C2S_GAME_DISCARD, nullptr);
    Frames(2);
    ASSERT_EQ(Take(), std::vector<eMsgId>{CMD_S2C_GAME_DISCARD});
    EXPECT_EQ(Last<game::DiscardCardRsp>().card(), test::Card("QD"));
    // Thirteen cards again after the pick and the throw.
    hand.erase(std::find(hand.begin(), hand.end(), test::Card("QD")));
    Frames(10);
    EXPECT_TRUE(Take().empty()) << "the rivals take their time, so the next step has begun";
    // The rivals are quiet for at least 12 frames after the discard was sent, then both turns have
    // to be complete by frame 122. The batch ends with the player's own turn.
    Frames(110);
    ASSERT_EQ(Take(), (std::vector<eMsgId>{CMD_S2C_GAME_TURN, CMD_S2C_GAME_RIVAL_PICK,
                                           CMD_S2C_GAME_RIVAL_DISCARD, CMD_S2C_GAME_TURN,
                                           CMD_S2C_GAME_RIVAL_PICK, CMD_S2C_GAME_RIVAL_DISCARD,
                                           CMD_S2C_GAME_TURN}));
    EXPECT_EQ(Last<game::Turn>().id(), "me");
    // Each rival's closed-pile pick hides its card, as a real server's does; the throw shows it.
    std::vector<int32_t> picked, thrownByRivals;
    std::vector<int32_t> odd;
    // Scans every frame since the start. That gives the same result as scanning the last batch,
    // because the rivals have had no other turn.
    for (size_t i = 0; i < delivered.frames.size(); ++i) {
        if (delivered.Ids()[i] == CMD_S2C_GAME_RIVAL_PICK) {
            picked.push_back(delivered.Body<game::RivalPick>(i).card());
            odd.push_back(delivered.Body<game::RivalPick>(i).oddcard());
        } else if (delivered.Ids()[i] == CMD_S2C_GAME_RIVAL_DISCARD) {
            thrownByRivals.push_back(delivered.Body<game::RivalDiscard>(i).card());
        }
    }
    EXPECT_EQ(picked, (std::vector<int32_t>{-1, -1}));
    // Each closed-pile pick takes one card, and the reply gives the count after it.
    EXPECT_EQ(odd, (std::vector<int32_t>{59, 58})) << "the closed pile shrinks by each pick";
    EXPECT_EQ(thrownByRivals, test::Cards("9C 9D"));

    web->SendMsg(CMD_C2S_GAME_PICK, nullptr);
    Frames(2);
    ASSERT_EQ(Take(), std::vector<eMsgId>{CMD_S2C_GAME_PICK});
    EXPECT_EQ(Last<game::PickCardRsp>().card(), test::Card("KD"));
    // hand now holds fourteen cards: thirteen to declare and one to throw.
    hand.push_back(test::Card("KD"));

    web->SendMsg(CMD_C2S_GAME_DECLARE, nullptr);
    Frames(2);
    // A single declare brings the whole ending in one batch: the reply, the declare turn, one
    // declaration from each of the two rivals, and the result that Last reads next.
    ASSERT_EQ(Take(), (std::vector<eMsgId>{CMD_S2C_GAME_DECLARE, CMD_S2C_GAME_DECLARE_TURN,
                                           CMD_S2C_GAME_RIVAL_DECLARE, CMD_S2C_GAME_RIVAL_DECLARE,
                                           CMD_S2C_GAME_OVER}));
    const auto over = Last<game::Over>();
    EXPECT_EQ(over.winerid(), "me");
    ASSERT_EQ(over.settles_size(), 3);
    const game::PlayerSettle& mine = over.settles(0);
    EXPECT_EQ(mine.id(), "me");
    // The settlement agrees with the roll the table shows for a tutorial win
    // (100,000 to 101,080): what the rivals lose is what the winner gains.
    EXPECT_EQ(mine.gold(), 1080);
    EXPECT_EQ(mine.totalmoney(), 101080);
    EXPECT_EQ(over.totalwin(), 1080);
    EXPECT_EQ(over.commistion(), 0);
    int64_t lost = 0;
    for (int i = 1; i < over.settles_size(); ++i) {
        const game::PlayerSettle& rival = over.settles(i);
        // misc holds a rival's points, and its gold is the negative of what they cost: 50 points
        // would give -500 and leave 99,500 of the 100,000 chips.
        EXPECT_EQ(rival.gold(), -rival.misc() * 10) << "10 chips a point";
        EXPECT_EQ(rival.totalmoney(), 100000 + rival.gold());
        // Subtracting the negative gold sums the losses as a positive amount.
        lost -= rival.gold();
    }
    EXPECT_EQ(lost, mine.gold());

    // The declared groups are the hand less one thrown card, and a winning
    // declaration by the table's own rules: every group valid, a pure run.
    std::vector<int32_t> grouped;
    GinJokerInfinite rules;
    // One pure run in any group is enough, so the flag is gathered over all of them.
    bool pure = false;
    for (const game::CardGroup& g : mine.groups()) {
        std::vector<GinPokeData> group;
        for (int32_t c : g.cards()) {
            grouped.push_back(c);
            // Each card is built together with the round's wild joker, so the rules can tell when
            // it may stand in for another.
            group.emplace_back(c, over.wildjocker());
        }
        // Calc reports through these arguments, so they are declared anew for each group and
        // nothing carries over from the one before.
        bool isSet = false, isJoker = false, isRun = false, isPure = false;
        int32_t invalid = -1;
        rules.Calc(group, isSet, isJoker, isRun, isPure, invalid);
        EXPECT_TRUE(isSet || isRun) << "group of " << g.cards_size();
        pure = pure || isPure;
    }
    EXPECT_TRUE(pure);
    // 4H 5H 6H 7H, 9S TS JS, 7C 7D 7S and KC KS KD: 4 + 3 + 3 + 3 = 13.
    EXPECT_EQ(grouped.size(), 13u);
    std::vector<int32_t> thrown;
    std::vector<int32_t> rest = Sorted(hand);
    std::vector<int32_t> used = Sorted(grouped);
    // set_difference needs both sides sorted and matches equal cards one for one. Fourteen held
    // less thirteen declared leaves exactly one; a declared card that was never in the hand would
    // leave two.
    std::set_difference(rest.begin(), rest.end(), used.begin(), used.end(), std::back_inserter(thrown));
    EXPECT_EQ(thrown, std::vector<int32_t>{test::Card("2D")});

    // Closed with its game: no tick and no delayed part afterwards.
    web->AsyClose();
    Frames(60);
    EXPECT_TRUE(Take().empty());
}

// The packaged step file walked by the manager over the real table template's
// objects and a live hand, the game's part played by the test: every target
// the steps name is found, each step ends on what the game reports, and the
// last one reports the tutorial finished and leaves the game.
class Gin13TutorialSteps : public test::TutorialHandScene {
protected:
    // The base scene comes first, because the template is hung into its world. The table has to
    // stand before the cards are dealt and the steps start, since the steps look up their targets
    // by path.
    void SetUp() override {
        TutorialHandScene::SetUp();
        AssetManager::SetBuiltinRes(engine::BuiltinResources({BuiltinAssetLoader::DevelopmentRoots().front()}));
        std::ifstream in("assets/client_res/prefab/ui/game_view.prefab");
        std::stringstream text;
        text << in.rdbuf();
        auto json = engine::Template::Parse(text.str());
        ASSERT_TRUE(json.has_value());
        table = engine::Template::Instantiate(*json, world.FindObject("UGUI/Root"));
        ASSERT_NE(table, nullptr);
        // The deal, as the server hands it, and the open pile's card.
        Deal("4H 5H 7H 9S TS JS 7C 7D 7S KC KS QD 2D");
        // The open pile's card is created as an object of its own, outside the dealt hand, so the
        // pick step has something to light up.
        GinPokeMono::GetSingleCard(test::GinCards("6H").front(), nullptr);
    }

    engine::GameObject* Find(const char* path) const { return world.FindObject(path); }
    // Switches on one object below the table, found by going down one name at a time through the
    // direct children. For "secondView_tr/GinLock_tr" the first slash is at 13, so the second name
    // starts at 14; finding no further slash ends the loop. Parents on the way are left as they
    // are. A missing name ends this helper with a failure, not the calling test.
    void Show(const char* path) const {
        engine::GameObject* ob = table;
        std::string rest = path;
        for (size_t at = 0; at != std::string::npos;) {
            const size_t slash = rest.find('/', at);
            const std::string name = rest.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
            engine::GameObject* next = nullptr;
            for (engine::GameObject* child : ob->children())
                if (child->name() == name) next = child;
            ASSERT_NE(next, nullptr) << path;
            ob = next;
            at = slash == std::string::npos ? slash : slash + 1;
        }
        ob->SetActive(true);
    }
    // A button of the table as its handler in the game acts on a click
    // that the filter let through: once, clearing the click target.
    void ClickButton(const char* path) {
        // The path must lead to the very object that the current step has set as its click target;
        // a step that waits for another button fails here.
        engine::GameObject* button = Find(path);
        ASSERT_NE(button, nullptr) << path;
        EXPECT_EQ(M().NormalClickEventButton.Get(), button) << path;
        EventListener::get(button)->onClick = [](engine::PointerEventData&, engine::GameObject*) {
            // The target is cleared before the tutorial advances, so one that the advance sets for
            // the next step is not wiped out.
            tutorialManager::Instance().NormalClickEventButton.Reset();
            tutorialManager::Instance().TriggerTutorial();
        };
        Click(button);
    }
    // Clicks the hand's cards in the order given, looking each up by value. With equal cards the
    // first in the list is taken.
    void ClickCards(const char* cardsText) {
        for (int32_t value : test::Cards(cardsText)) {
            auto it = std::find_if(cards.begin(), cards.end(), [&](GinPokeMono* c) { return c->mData.mValue == value; });
            ASSERT_NE(it, cards.end());
            Click((*it)->gameObject());
        }
    }
    // The text key of the step on screen. No current step and a step that is still hidden both
    // give an empty text, which is how the test sees that the manager is waiting.
    std::string Tip() const {
        tutorialItem* item = M().mCurTutorialItem();
        return item && item->IsShown() ? item->Record().content_str : "";
    }

    engine::GameObject* table = nullptr;
};

// Walks all thirteen steps in order. Each part checks the tip, does what the step asks for, and
// lets 0.6 pass before it looks at the next one. Steps that wait for a message show an empty tip
// until it is posted.
TEST_F(Gin13TutorialSteps, ThePackagedStepsWalkFromTheWelcomeToTheFinishedReport) {
    test::LogCapture log;
    // Type 0 is the 13-card tutorial.
    Start(0);
    ASSERT_EQ(M().guideLocalDataItemList().size(), 13u);
    EXPECT_EQ(Tip(), "") << "the welcome waits for the enter reply";
    Post(eMsg::eRefreshTutorial);
    EXPECT_EQ(Tip(), "TUT_13_01");
    auto* overlay = dynamic_cast<test::FakeOverlay*>(M().mTutorialView());
    ASSERT_NE(overlay, nullptr);
    // The deal's end and the own turn come while the welcome shows.
    Post(eMsg::eRefreshTutorial);
    Post(eMsg::eRefreshTutorial);
    M().TriggerTutorial();  // the tip's confirm button
    Run(0.6);
    // The second tip and not a later one: the two messages posted during the welcome have not
    // skipped a step.
    EXPECT_EQ(Tip(), "TUT_13_02");
    M().TriggerTutorial();
    Run(0.6);

    EXPECT_EQ(Tip(), "TUT_13_03");
    ClickButton("firstView_tr/HeadParent_tr/Sort_tr");
    Run(0.6);

    EXPECT_EQ(Tip(), "TUT_13_04");
    ASSERT_NE(M().mCurTutorialItem(), nullptr);
    EXPECT_EQ(M().mCurTutorialItem()->OperObjList().size(), 1u) << "the open card is lit";
    {
        // The open pile takes its pick through its touch area, which the step lets through.
        engine::GameObject* openPile = Find("secondView_tr/Table_tr/throwTouch_tr");
        ASSERT_NE(openPile, nullptr);
        engine::GameObject* closedPile = Find("secondView_tr/pileParent/pileCard_tr");
        int picks = 0, closedPicks = 0;
        // Counting handlers take the place of the table's own, so a click that the tutorial's
        // filter holds back leaves its counter at 0.
        EventListener::get(openPile)->onClick = [&](engine::PointerEventData&, engine::GameObject*) { ++picks; };
        EventListener::get(closedPile)->onClick = [&](engine::PointerEventData&, engine::GameObject*) {
            ++closedPicks;
        };
        Click(openPile);
        Click(closedPile);
        EXPECT_EQ(picks, 1);
        EXPECT_EQ(closedPicks, 0) << "only the pile the step asks for";
    }
    // The card is put into the hand first and the trigger follows, in the order in which the game
    // would apply a pick and then report it.
    Pick("6H");
    M().TriggerTutorial();  // the pick was applied
    Run(0.6);

    EXPECT_EQ(Tip(), "TUT_13_05");
    // Clicked out of rank order on purpose of the check: the step ends once the four cards are
    // selected, whatever the sequence. No trigger is called here.
    ClickCards("7H 4H 6H 5H");
    Show("firstView_tr/HeadParent_tr/Group_tr");  // the group button shows with a selection
    Run(0.6);
    EXPECT_EQ(Tip(), "TUT_13_06") << "the selection ended the step";
    ClickButton("firstView_tr/HeadParent_tr/Group_tr");
    Run(0.6);

    EXPECT_EQ(Tip(), "TUT_13_07");
    M().TriggerTutorial();  // the discard reply
    Run(0.6);

    EXPECT_EQ(Tip(), "") << "the closed-pile pick waits for the own turn";
    // The tip appears with the message itself; no time has to pass, unlike after a trigger.
    Post(eMsg::eRefreshTutorial);
    EXPECT_EQ(Tip(), "TUT_13_08");
    EXPECT_EQ(M().mCurTutorialItem()->OperObjList().size(), 1u);
    Pick("KD");
    M().TriggerTutorial();
    Run(0.6);

    EXPECT_EQ(Tip(), "TUT_13_09");
    ClickCards("KS KD KC");
    Run(0.6);
    EXPECT_EQ(Tip(), "TUT_13_10");
    ClickButton("firstView_tr/HeadParent_tr/Group_tr");
    Run(0.6);

    // The three 7s come together once the 2 of diamonds is moved past them.
    EXPECT_EQ(Tip(), "TUT_13_MOVE");
    // The manager names the card that may be moved, and it has to be the one dropped below.
    EXPECT_EQ(CardOperatorManager::Instance().GetGuideMoveEventCard(), Card("2D"));
    EXPECT_EQ(M().mCurTutorialItem()->OperObjList().size(), 1u) << "the card to move is lit";
    // The drop point lies 20 to the right of the card at index 13, which puts the 2D past that
    // card. at() throws if the hand has fewer than fourteen cards.
    DropOnFan(Card("2D"), Local(cards.at(13)) + glm::vec2(20.f, 0.f));
    Show("secondView_tr/GinLock_tr");  // the declare button shows once the hand can declare
    Run(0.6);

    EXPECT_EQ(Tip(), "TUT_13_11");
    ClickButton("secondView_tr/GinLock_tr");
    Run(0.6);

    EXPECT_EQ(Tip(), "") << "the last tip waits for the round's end effect";
    // This step listens for the local trigger, not for the refresh message that started the
    // earlier waiting ones.
    Post(eMsg::eTutorialTriggerFromLocal);
    EXPECT_EQ(Tip(), "TUT_13_12");
    // Checked just before the last confirm, so that leaving the game is shown to come from that
    // confirm and not from the end effect.
    EXPECT_TRUE(left.empty());
    M().TriggerTutorial();
    EXPECT_EQ(toLocal.size(), 1u) << "the settlement may follow";
    EXPECT_EQ(Reports().back(), (std::vector<int32_t>{12418, 2, 3}));
    // Tips 01 to 12 and the move step make thirteen; the finished report is the fourteenth.
    EXPECT_EQ(Reports().size(), 14u) << "thirteen step reports and the finished one";
    EXPECT_EQ(left, std::vector<int32_t>{0});
    EXPECT_FALSE(M().IsInTutorial());

    // Other errors may be logged without failing the test; just these two phrases count.
    for (const std::string& line : log.Errors()) {
        // The overlay's own view is this test's stand-in; everything the steps name was found.
        EXPECT_EQ(line.find("not find"), std::string::npos) << line;
        // The Chinese text means "configuration error".
        EXPECT_EQ(line.find("配置错误"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace poke
