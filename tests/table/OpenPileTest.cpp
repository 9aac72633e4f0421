/*
 * Plays a gin table's open and closed piles through the table model: discards, replays, picks by
 * either player, and the highlight of the pile area. Tests call the model or tap an object
 * directly, run scene time for the flights, then look at the pile's children, the recorded picks
 * and messages, and the pools. A second fixture fills the object pools from the content on disk,
 * once complete and once with a template left out. Pools are static, so teardown has to reset
 * them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "client/content/assets/AssetManager.h"
#include "client/content/assets/PublishType.h"
#include "client/core/GameObjectPool.h"
#include "client/table/MalayRyCardSingleGet.h"
#include "client/table/PoolInit.h"
#include "client/table/PoolKeys.h"
#include "client/table/TableCardSingleGet.h"
#include "client/ui/LeftCommPop.h"
#include "client/table/GinTableModel.h"
#include "client/table/PileCard.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/widgets/Image.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"
#include "tests/table/TableScene.h"

namespace poke {
namespace {

using test::Card;

class OpenPile : public test::TableScene {
protected:
    std::unique_ptr<GinTableModel> model;
    void SetUp() override {
        TableScene::SetUp();
        model = std::make_unique<GinTableModel>(parts);
        model->Init(nullptr);
    }
    // The model closes and goes first, while the scene parts it was built on still exist. The
    // scene is taken down last.
    void TearDown() override {
        model->Close();
        model.reset();
        GameObjectPool<PileCard>::ResetForTest();
        TableScene::TearDown();
    }
    // Follows child order, in which later children draw on top, so back() is the top card and
    // front() the oldest.
    std::vector<GinPokeMono*> PileCards() const {
        std::vector<GinPokeMono*> out;
        for (auto* child : OpenPileOb()->children())
            if (auto* card = child->GetComponent<GinPokeMono>()) out.push_back(card);
        return out;
    }
    static bool Answers(GinPokeMono* card) {
        // A component marked for destruction can still be listed with its handler set, so it is
        // skipped; otherwise a covered card would seem to answer.
        for (auto* relay : card->gameObject()->GetComponents<EventListener>())
            if (!relay->IsDestroying() && relay->onClick) return true;
        return false;
    }
    // Calls the handlers directly, with no hit test, and filters as Answers does: a tap on a card
    // that does not answer does nothing.
    static void Tap(engine::GameObject* ob) {
        engine::PointerEventData data;
        for (auto* relay : ob->GetComponents<EventListener>())
            if (!relay->IsDestroying() && relay->onClick) relay->onClick(data, ob);
    }
};

TEST_F(OpenPile, TheFifthDiscardSendsTheOldestCardBackAndOnlyTheTopCardAnswers) {
    const int parked = GinPokeCache::Instance().Count();
    // Each flight gets 0.6 s to land before the next discard.
    for (const char* c : {"2C", "3C", "4C", "5C", "6C"}) {
        model->SelfDiscardCard(Card(c));
        Run(0.6);
    }
    std::vector<GinPokeMono*> pile = PileCards();
    ASSERT_EQ(pile.size(), 4u);
    EXPECT_EQ(pile.front()->value, Card("3C"));
    EXPECT_EQ(pile.back()->value, Card("6C")) << "newest on top";
    EXPECT_FALSE(GinPokeMono::IsContainCard(GinPokeData(Card("2C"), -1))) << "the oldest went back to the cache";
    // Five cards are laid and one comes back. With 8 parked, 3 stay and the return makes 4; with 3
    // parked, the cache runs dry, further cards are made new, and the return makes 1.
    EXPECT_EQ(GinPokeCache::Instance().Count(), std::max(parked - 5, 0) + 1);
    // Compares both ways: the top card must answer and each card under it must not.
    for (GinPokeMono* card : pile) EXPECT_EQ(Answers(card), card == pile.back()) << card->value;
    EXPECT_EQ(Count(GinTableModel::kThrowSound), 5);
    // Landed at its random spot, square with the pile, full size.
    const glm::vec2 at = pile.back()->mRectTranseform()->anchoredPosition;
    EXPECT_TRUE(at.x >= -10.f && at.x <= 9.f && at.y >= -30.f && at.y <= 29.f) << at.x << "," << at.y;
    EXPECT_EQ(pile.back()->mRectTranseform()->localScale, glm::vec3(1.f));
}

TEST_F(OpenPile, AReplayLaysCardsAtOnceAndItsEndKeepsTheFourNewest) {
    // The flag is set before the begin message and cleared before the end message, so handlers of
    // either message already see the matching state.
    game->rebuild = true;
    MsgMgr::Instance().SendMsg(0, eMsg::eRebuildGameBegin);
    for (const char* c : {"2D", "3D", "4D", "5D", "6D", "7D"}) model->RivalDiscardCard(GinPokeData(Card(c), -1), "rival");
    EXPECT_EQ(PileCards().size(), 6u) << "nothing is trimmed while the replay runs";
    // No time has run since the cards were laid, so a flight, had one been started, would still be
    // active here.
    for (GinPokeMono* card : PileCards()) EXPECT_FALSE(SingleAnimation::Get(card->gameObject()).RunningTween().IsActive());
    game->rebuild = false;
    MsgMgr::Instance().SendMsg(0, eMsg::eRebuildGameEnd);
    std::vector<GinPokeMono*> pile = PileCards();
    // The end trims six cards to four: 2D and 3D go, and 4D becomes the oldest.
    ASSERT_EQ(pile.size(), 4u);
    EXPECT_EQ(pile.front()->value, Card("4D"));
    EXPECT_TRUE(Answers(pile.back()));
    EXPECT_EQ(model->TableCardCountForTests(), 0u);
}

TEST_F(OpenPile, TopCardClicksWithinTheWindowPickOnce) {
    struct Case {
        const char* name;
        std::vector<double> gaps;  // seconds before each click after the first
        bool accept;
        int asked, posted;
    };
    // In the second case the last click comes 0.9 s after the first and is still swallowed,
    // because swallowed clicks restart the window too. In the last case the game is asked twice,
    // but a refusal posts no message.
    const std::vector<Case> cases = {
        {"0.3 s apart: the second is swallowed", {0.3}, true, 1, 1},
        {"every 0.3 s keeps restarting the window", {0.3, 0.3, 0.3}, true, 1, 1},
        {"0.5 s apart: both pick", {0.5}, true, 2, 2},
        {"the game refuses: nothing is posted", {0.5}, false, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->picks.clear();
        game->acceptPick = c.accept;
        game->Turn(Card("9H"), Card("KS"));
        // The first case puts the nine on the pile. Later cases find it already on top and only
        // renew its click.
        model->CheckTableFirstCard(Card("9H"));
        // Made anew for each case, so its count starts at zero.
        test::BusRecorder bus({eMsg::ePickCardClick});
        GinPokeMono* top = PileCards().back();
        // A full second keeps the previous case's last click out of this case's window.
        Run(1.0);
        Tap(top->gameObject());
        for (double gap : c.gaps) {
            Run(gap);
            Tap(top->gameObject());
        }
        EXPECT_EQ(static_cast<int>(game->picks.size()), c.asked);
        for (auto& p : game->picks) {
            EXPECT_EQ(p.type, 1);
            EXPECT_EQ(p.value, Card("9H"));
        }
        EXPECT_EQ(static_cast<int>(bus.seen.size()), c.posted);
        for (auto& s : bus.seen) EXPECT_EQ(s.second, 1);
    }
}

TEST_F(OpenPile, TheClosedPileCardGoesOnlyToTheGame) {
    test::LogCapture log;
    test::BusRecorder bus({eMsg::ePickCardClick});
    Tap(parts.pileCard_tr->gameObject());
    EXPECT_TRUE(game->picks.empty()) << "no turn yet: nothing";
    game->Turn(Card("9H"), Card("QS"));
    Run(0.1);
    // Only 0.1 s after the ignored tap, yet this one picks. The tap 0.3 s later is swallowed and
    // the one 0.5 s after that picks, which makes two.
    Tap(parts.pileCard_tr->gameObject());  // the click without a turn kept no time
    Run(0.3);
    Tap(parts.pileCard_tr->gameObject());
    Run(0.5);
    Tap(parts.pileCard_tr->gameObject());
    ASSERT_EQ(game->picks.size(), 2u);
    EXPECT_EQ(game->picks[0].type, 0);
    EXPECT_EQ(game->picks[0].value, Card("QS"));
    ASSERT_EQ(bus.seen.size(), 2u);
    // The closed pile posts 0 where the open pile's top card posts 1.
    EXPECT_EQ(bus.seen[0].second, 0);
    EXPECT_FALSE(GinPokeMono::IsContainCard(GinPokeData(Card("QS"), -1))) << "not shown before it is picked";
    // The face of a closed card is hidden from the player, so its number must not turn up in any
    // log line either.
    for (const std::string& line : log.Texts()) EXPECT_EQ(line.find(std::to_string(Card("QS"))), std::string::npos) << line;
}

TEST_F(OpenPile, RivalPicksFlyToTheSeatAndGiveTheirObjectBack) {
    // These functions capture the fixture, so the pool must not outlive it; TearDown resets the
    // pool for that reason.
    GameObjectPool<PileCard>::SetPool(
        [this] {
            auto* ob = world.CreateObject("pilecard");
            ob->AddComponent<engine::RectTransform>();
            return ob;
        },
        [this](engine::GameObject* ob) {
            ob->SetActive(false);
            ob->SetParent(nullptr);
        });
    GameObjectPool<PileCard>::Init(2);
    // Gives the pool frames to fill before anything is taken from it.
    Run(0.1);
    const glm::vec3 seat = heads->heads[2]->mCardPos()->pos;

    game->rivalPick.set_id("rival");
    // With -1 the rival's card is unknown, so a face-down object from the pool makes the flight. A
    // real value, as used further down, takes that card off the open pile.
    game->rivalPick.set_card(-1);
    model->RivalPickCard();
    EXPECT_EQ(GameObjectPool<PileCard>::IdleCount(), 1);
    engine::GameObject* back = parts.backCardParent_tr->gameObject()->GetChild(0);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->activeSelf());
    Run(0.45);
    // Looked at late in the flight, since by 0.65 s the object is back in the pool and its
    // position tells nothing.
    EXPECT_LT(glm::distance(engine::RectTransform::Of(back)->position(), seat), 40.f);
    Run(0.2);
    EXPECT_EQ(GameObjectPool<PileCard>::IdleCount(), 2) << "back in its pool";
    EXPECT_TRUE(sounds.empty()) << "no sound for a pick";

    model->SelfDiscardCard(Card("8S"));
    Run(0.6);
    game->rivalPick.set_card(Card("8S"));
    model->RivalPickCard();
    Run(0.6);
    EXPECT_TRUE(PileCards().empty()) << "the open pile's card left the table";
    EXPECT_FALSE(GinPokeMono::IsContainCard(GinPokeData(Card("8S"), -1)));

    test::LogCapture log;
    game->rivalPick.set_id("stranger");
    game->rivalPick.set_card(-1);
    model->RivalPickCard();
    EXPECT_TRUE(log.Has("游戏中没有对应的角色：stranger"));
    // The seat has to be looked up before an object is taken, or an unknown player would cost the
    // pool one.
    EXPECT_EQ(GameObjectPool<PileCard>::IdleCount(), 2) << "nothing taken from the pool for a stranger";
}

// The pools as the lobby sets them up, from the shipped content.
class ContentPools : public OpenPile {
protected:
    // Content roots and publish type are set before a test first calls PoolInit::Instance, which
    // loads from them. Forgetting reported templates lets a warning already given in an earlier
    // test be logged again.
    void SetUp() override {
        OpenPile::SetUp();
        AssetManager::SetBuiltinRes(engine::BuiltinResources({"assets"}));
        PublishTypeHolder::Set(PublishType::MobileLocal);
        PoolInit::ForgetReportedForTests();
    }
    void TearDown() override {
        // Asks first, because a test may not have made the instance or may have released it
        // already.
        if (PoolInit::HasInstance()) PoolInit::StaticRelease();
        GameObjectPool<LeftCommPop>::ResetForTest();
        GameObjectPool<RightCommPop>::ResetForTest();
        GameObjectPool<gin13HeadPool>::ResetForTest();
        GameObjectPool<gin13CenterInfoPool>::ResetForTest();
        GameObjectPool<RummyCardSingleGet>::ResetForTest();
        GameObjectPool<MalayRyCardSingleGet>::ResetForTest();
        GameObjectPool<TexasCardSingleGet>::ResetForTest();
        AssetManager::SetBuiltinRes(engine::BuiltinResources());
        PublishTypeHolder::Set(PublishType::MobileAssetBundle);
        OpenPile::TearDown();
    }
};

TEST_F(ContentPools, ARivalsClosedPilePickFliesAFaceDownCardFromTheShippedTemplate) {
    PoolInit::Instance();
    Run(0.1);
    ASSERT_EQ(GameObjectPool<PileCard>::IdleCount(), 2);
    test::LogCapture log;
    game->rivalPick.set_id("rival");
    game->rivalPick.set_card(-1);
    model->RivalPickCard();
    EXPECT_FALSE(log.Has("gameobjectPool"));
    ASSERT_EQ(parts.backCardParent_tr->gameObject()->childCount(), 1u);
    engine::GameObject* back = parts.backCardParent_tr->gameObject()->GetChild(0);
    auto* face = back->GetComponent<engine::Image>();
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->sprite(), nullptr);
    EXPECT_NE(face->sprite()->name.find("card_back"), std::string::npos);
    EXPECT_EQ(engine::RectTransform::Of(back)->sizeDelta, glm::vec2(113.f, 163.f)) << "a card's size";
    Run(0.7);
    EXPECT_EQ(GameObjectPool<PileCard>::IdleCount(), 2) << "back in its pool";
}

// The shipped content less one pool template: every other file is a link
// into assets/, so only texas_card.prefab is missing.
static std::filesystem::path ContentWithoutTexasCard() {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's directory,
    // and remove_all clears what an earlier run left under the same name.
    const fs::path root = fs::temp_directory_path() / ("pools-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path skipped = fs::path("client_res") / "prefab" / "ui" / "texas_card.prefab";
    std::function<void(const fs::path&)> mirror = [&](const fs::path& rel) {
        fs::create_directories(root / rel);
        for (const auto& entry : fs::directory_iterator(fs::path("assets") / rel)) {
            const fs::path child = rel / entry.path().filename();
            if (child == skipped) continue;
            // Only folders on the way to the skipped file become real directories. For
            // client_res/prefab the skipped path starts with "client_res/prefab/", so it is
            // walked; a sibling folder becomes one link. The added slash stops a name that is
            // merely a prefix from matching.
            if (skipped.string().rfind(child.string() + "/", 0) == 0)
                mirror(child);
            else
                fs::create_symlink(fs::absolute(entry.path()), root / child);
        }
    };
    mirror({});
    return root;
}

TEST_F(ContentPools, TheShippedContentFillsEveryPoolItMakesInAdvance) {
    test::LogCapture log;
    PoolInit::Instance();
    Run(0.1);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    EXPECT_EQ(GameObjectPool<gin13HeadPool>::IdleCount(), 6);
    EXPECT_EQ(GameObjectPool<TexasCardSingleGet>::IdleCount(), 0) << "hold'em cards are made on demand";
    // The pool holds nothing yet, so this Get has to build a card from its template.
    EXPECT_NE(GameObjectPool<TexasCardSingleGet>::Get(), nullptr);
}

TEST_F(ContentPools, ATemplateNotInTheContentIsLoggedOnceARunAndKeepsItsPool) {
    const std::filesystem::path content = ContentWithoutTexasCard();
    AssetManager::SetBuiltinRes(engine::BuiltinResources({content.string()}));
    test::LogCapture log;
    // Three entries and logouts try the missing template three times. One warning in total means
    // the record of what was reported outlives StaticRelease.
    for (int entry = 0; entry < 3; ++entry) {
        PoolInit::Instance();
        Run(0.1);
        PoolInit::StaticRelease();  // the logout
    }
    EXPECT_EQ(log.Count("failed to load the pool template Assets/client_res/prefab/ui/texas_card.prefab"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1) << "nothing else warns";
    // Counted after the last StaticRelease, so filled pools also keep their idle objects across a
    // logout.
    EXPECT_EQ(GameObjectPool<gin13HeadPool>::IdleCount(), 6) << "the shipped ones fill";
    EXPECT_EQ(GameObjectPool<RummyCardSingleGet>::IdleCount(), 20);
    EXPECT_EQ(GameObjectPool<MalayRyCardSingleGet>::IdleCount(), 20);
    // The missing one still answers, with nothing.
    EXPECT_EQ(GameObjectPool<TexasCardSingleGet>::Get(), nullptr);
    std::filesystem::remove_all(content);
}

TEST_F(OpenPile, ARivalsJokerLandsGreyAndAStrangersDiscardDoesNotFly) {
    // A joker is tinted when it lands, so a red channel under 0.9 tells it from an untinted white
    // image.
    model->RivalDiscardCard(GinPokeData(Card("X1"), -1), "rival");
    Run(0.6);
    ASSERT_EQ(PileCards().size(), 1u);
    EXPECT_LT(PileCards()[0]->mPoke()->color().r, 0.9f) << "grey";

    test::LogCapture log;
    model->RivalDiscardCard(GinPokeData(Card("4S"), -1), "stranger");
    EXPECT_TRUE(log.Has("游戏中没有对应的角色:stranger"));
    // Still only the joker: a discard from an id without a seat lays no card.
    EXPECT_EQ(PileCards().size(), 1u);
}

TEST_F(OpenPile, TheUpCardIsPutOnTopSquareOrOnlyGetsItsClickBack) {
    model->SelfDiscardCard(Card("2H"));
    Run(0.6);
    model->CheckTableFirstCard(Card("5H"));
    GinPokeMono* up = PileCards().back();
    EXPECT_EQ(up->value, Card("5H"));
    // Exactly centred, unlike a discard, which lands at a random offset.
    EXPECT_EQ(up->mRectTranseform()->anchoredPosition, glm::vec2(0.f));
    EXPECT_TRUE(Answers(up));
    // Strips the click while the card stays on top. The next check must give it back without
    // laying a second 5H, so the pile stays at two cards.
    for (auto* relay : up->gameObject()->GetComponents<EventListener>()) relay->onClick = nullptr;
    model->CheckTableFirstCard(Card("5H"));
    EXPECT_EQ(PileCards().size(), 2u);
    EXPECT_TRUE(Answers(up));
}

TEST_F(OpenPile, TheHighlightKeepsItsSizeAndRestartsItsPulse) {
    ShowPileAreaModel area(parts);
    area.Init(nullptr);
    engine::RectTransform* glow = parts.circleBlure_tr.Get();
    auto* image = glow->gameObject()->GetComponent<engine::Image>();
    area.ShowArea(true);
    // Taken after the first showing, this is the size each later showing has to reproduce.
    const glm::vec3 first = glow->localScale;
    Run(1.0);
    EXPECT_LT(image->color().a, 0.95f);
    area.ShowArea(true);
    // The second showing comes in the middle of a pulse. Taking the scale of that moment as the
    // base would make the glow drift in size with each call.
    EXPECT_EQ(glow->localScale, first) << "the template's scale is read once";
    area.ShowArea(false);
    EXPECT_FALSE(glow->gameObject()->activeSelf());
    area.ShowArea(true);
    // The pulse had dimmed the image below 0.95, so full alpha here shows that it began again from
    // its start.
    EXPECT_FLOAT_EQ(image->color().a, 1.f);
}

}  // namespace
}  // namespace poke
