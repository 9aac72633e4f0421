/*
 * Follows card objects through their life: made from a template, registered by value, moved
 * between parents, parked in GinPokeCache and handed out again. GetSingleCard answers from the
 * registry while the card's object lives and otherwise takes one from the cache; parking a card
 * unregisters it and strips its tint, relay and tweens. Further tests cover how a card looks, the
 * per-value provider for other tables, the round record after a logout and the text of chip
 * amounts. Destruction is deferred, so tests run Frame before they look for its effects.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "client/cards/GinPokeData.h"
#include "client/cards/GinPokeGroups.h"
#include "client/core/GlobalData.h"
#include "client/core/MsgMgr.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/ChipNumber.h"
#include "client/table/GinPokeCache.h"
#include "client/table/GinPokeMono.h"
#include "client/table/GinPokeMonoUtil.h"
#include "client/table/GlobalDataUtil.h"
#include "client/table/TableCardSingleGet.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"
#include "tests/table/TableFixture.h"

namespace poke {
namespace {

using test::Card;

// With the default of -1 no rank is wild; a rank such as 7 makes the sevens wild.
GinPokeData Data(const char* text, int joker = -1) {
    return GinPokeData(Card(text), joker);
}

// The mark is hidden by scaling it to zero, so 1 means shown and 0 means hidden.
float MarkScale(GinPokeMono* poke) {
    return poke->mJokerHead()->rectTransform()->localScale.x;
}

class CardObjects : public test::TableFixture {
protected:
    engine::RectTransform* Parent(const char* name) {
        auto* go = engine::World::Instance().CreateObject(name);
        return go->AddComponent<engine::RectTransform>();
    }
};

TEST_F(CardObjects, OneObjectPerValueMovedOnlyToANewParentAndNeverReset) {
    auto* hand = Parent("hand");
    auto* pile = Parent("pile");
    GinPokeMono* first = GinPokeMono::GetSingleCard(Data("4D"), hand);
    ASSERT_NE(first, nullptr);
    first->mRectTranseform()->anchoredPosition = {50.f, 7.f};
    // An unusual scale serves as a marker: if a later lookup reset the card, 1.2 would be gone.
    first->mRectTranseform()->localScale = glm::vec3(1.2f);
    EXPECT_EQ(GinPokeMono::GetSingleCard(Data("4D"), hand), first);
    EXPECT_EQ(first->mRectTranseform()->localScale, glm::vec3(1.2f));
    // The lookup goes by value, as Data builds a new GinPokeData for each call. The other parent
    // moves the card but leaves its scale alone.
    EXPECT_EQ(GinPokeMono::GetSingleCard(Data("4D"), pile), first);
    EXPECT_EQ(first->gameObject()->parent(), pile->gameObject());
    EXPECT_EQ(first->mRectTranseform()->localScale, glm::vec3(1.2f)) << "a present card is not reset";
    EXPECT_NE(GinPokeMono::GetSingleCard(Data("5D"), hand), first);
}

TEST_F(CardObjects, ADestroyedRegisteredCardIsReplacedFromTheCache) {
    GinPokeMono* first = GinPokeMono::GetSingleCard(Data("TS"), Parent("hand"));
    engine::World::Instance().Destroy(first->gameObject());
    Frame();
    // The registry must notice that the object has died; a plain lookup by value would hand out a
    // dead card.
    EXPECT_FALSE(GinPokeMono::IsContainCard(Data("TS")));
    GinPokeMono* second = GinPokeMono::GetSingleCard(Data("TS"), nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(GinPokeMono::IsContainCard(Data("TS")));
    EXPECT_EQ(second->value, Card("TS"));
}

TEST_F(CardObjects, TheCacheHandsOutLastParkedFirstAndParksAnObjectOnce) {
    GinPokeCache& cache = GinPokeCache::Instance();
    GinPokeMono* made = cache.GetFromCache(Data("2C"));
    ASSERT_NE(made, nullptr) << "an empty cache makes one from the template";
    GinPokeMono* a = GinPokeMono::CreateCard(Data("3C"));
    GinPokeMono* b = GinPokeMono::CreateCard(Data("4C"));
    // Parked in the order made, a, b, so b comes out first. The second Add2Cache(b) must not
    // count, or b could later be handed out twice as two different cards.
    cache.Add2Cache(made);
    cache.Add2Cache(a);
    cache.Add2Cache(b);
    cache.Add2Cache(b);
    EXPECT_EQ(cache.Count(), 3);
    EXPECT_EQ(cache.GetFromCache(Data("9H")), b);
    EXPECT_EQ(b->value, Card("9H")) << "a card from the cache shows the asked value";
    // The same value yields a second object here, because GetFromCache does not consult the
    // registry as GetSingleCard does.
    EXPECT_EQ(cache.GetFromCache(Data("9H")), a);
}

TEST_F(CardObjects, ParkingStripsTheRelayAndUnregistersOnlyThatCard) {
    GinPokeMono* card = GinPokeMono::GetSingleCard(Data("KH"), Parent("hand"));
    // Gives the card a relay so that parking has something to strip; otherwise the null check
    // below would prove nothing.
    EventListener::get(card->gameObject());
    card->SetGroupColor({0.2f, 0.4f, 0.6f, 1.f});
    GinPokeCache::Instance().Add2Cache(card);
    // The relay's removal takes effect with the frame.
    Frame();
    EXPECT_EQ(card->gameObject()->GetComponent<EventListener>(), nullptr);
    EXPECT_EQ(card->mPoke()->color(), (engine::Color{1.f, 1.f, 1.f, 1.f}));
    EXPECT_FALSE(GinPokeMono::IsContainCard(Data("KH")));
    EXPECT_EQ(card->gameObject()->parent(), GinPokeCache::Instance().mCacheParent());
}

// The relay a card hands out is the one its object holds: added when it has
// none, and after parking stripped it, a new one on the object.
TEST_F(CardObjects, TheRelayIsTheOneTheObjectHolds) {
    GinPokeMono* card = GinPokeMono::GetSingleCard(Data("QH"), Parent("hand"));
    ASSERT_EQ(card->gameObject()->GetComponent<EventListener>(), nullptr);
    EventListener* first = card->Relay();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(card->gameObject()->GetComponent<EventListener>(), first);
    // A second call must find the relay already there instead of adding another.
    EXPECT_EQ(card->Relay(), first);

    GinPokeCache::Instance().Add2Cache(card);
    Frame();
    ASSERT_EQ(card->gameObject()->GetComponent<EventListener>(), nullptr);
    // Parking destroyed the first relay, so a pointer remembered from the earlier call would now
    // dangle. The card has to ask its object again.
    EventListener* second = card->Relay();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(card->gameObject()->GetComponent<EventListener>(), second);
    EXPECT_EQ(card->gameObject()->GetComponents<EventListener>().size(), 1u);
}

TEST_F(CardObjects, AParkedCardStopsWhereItStandsWithNoTweenLeft) {
    GinPokeMono* card = GinPokeMono::GetSingleCard(Data("QS"), Parent("pile"));
    engine::RectTransform* rt = card->mRectTranseform();
    // Tweens are counted against this baseline, so others that may already be running do not
    // disturb the test.
    const size_t idle = engine::Tweens::ActiveCount();
    // A flight linked to the card, as the table moves its cards, a scale on
    // its rectangle and the throw blink, all parked half-way.
    engine::Tweens::To([rt] { return rt->anchoredPosition; }, [rt](glm::vec2 v) { rt->anchoredPosition = v; },
                       glm::vec2(300.f, 0.f), 1.0)
        .SetLink(card->gameObject());
    engine::Tweens::To([rt] { return rt->localScale; }, [rt](glm::vec3 v) { rt->localScale = v; }, glm::vec3(2.f), 1.0)
        .SetTarget(rt);
    card->ShowBlink(true);
    Frame(10);
    ASSERT_EQ(engine::Tweens::ActiveCount(), idle + 3);
    GinPokeCache::Instance().Add2Cache(card);
    // Read after parking, because parking may itself change the rectangle; what counts is that
    // nothing changes from here on.
    const glm::vec2 at = rt->anchoredPosition;
    const glm::vec3 scale = rt->localScale;
    Frame(40);
    EXPECT_EQ(rt->anchoredPosition, at) << "the parked card moved on";
    EXPECT_EQ(rt->localScale, scale);
    EXPECT_FALSE(engine::Tweens::IsTweening(card->gameObject()));
    EXPECT_FALSE(engine::Tweens::IsTweening(rt));
    EXPECT_EQ(engine::Tweens::ActiveCount(), idle) << "a tween of the parked card is still alive";
}

TEST_F(CardObjects, CloseTimeReturnTakesOnlyWhatWasRegisteredSince) {
    auto* hand = Parent("hand");
    GinPokeMono::GetSingleCard(Data("AS"), hand);
    GinPokeMono::GetSingleCard(Data("2S"), hand);
    GinPokeCache::Instance().AddSingleCard2Cache();
    EXPECT_EQ(GinPokeCache::Instance().Count(), 2);
    EXPECT_TRUE(GinPokeMonoUtil::Instance().mCards.empty());
    // Two are parked, 3S takes one out and leaves one, and the next return brings the count back
    // to two.
    GinPokeMono::GetSingleCard(Data("3S"), hand);  // takes one parked card back out
    GinPokeCache::Instance().AddSingleCard2Cache();
    EXPECT_EQ(GinPokeCache::Instance().Count(), 2);
}

TEST_F(CardObjects, ANewGameReturnsEveryRegisteredCardToTheCache) {
    GinPokeCache::Instance().InitCache(20);
    auto* hand = Parent("hand");
    std::vector<GinPokeMono*> dealt;
    for (const char* v : {"AS", "2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "TS", "JS", "QS", "KS", "AH", "2H"})
        dealt.push_back(GinPokeMono::GetSingleCard(Data(v), hand));
    ASSERT_EQ(GinPokeCache::Instance().Count(), 5);
    // The fan gets all but the last card, which is destroyed below and must not be left in its
    // list.
    CardOperatorManager::Instance().InitCardsData({dealt.begin(), dealt.end() - 1}, nullptr);
    // One of them went with its parent meanwhile: it is not parked.
    engine::World::Instance().Destroy(dealt.back()->gameObject());
    Frame();

    GinPokeMonoUtil::Instance().Recovery();
    // Twenty were parked and fifteen dealt, leaving five. Fourteen of the dealt cards are still
    // alive and come back, which makes 19.
    EXPECT_EQ(GinPokeCache::Instance().Count(), 19);
    EXPECT_TRUE(GinPokeMonoUtil::Instance().mCards.empty());
    EXPECT_EQ(dealt.front()->gameObject()->parent(), GinPokeCache::Instance().mCacheParent());
    EXPECT_EQ(hand->gameObject()->childCount(), 0u);
    EXPECT_TRUE(CardOperatorManager::Instance().CardObjects().empty()) << "the fan let them go";
    // The next deal takes parked objects, not new ones.
    GinPokeMono* next = GinPokeMono::GetSingleCard(Data("3C"), hand);
    // The search stops one short of the end because the last pointer belongs to the destroyed
    // card. A hit proves that the object was reused, and the count falls from 19 to 18.
    EXPECT_NE(std::find(dealt.begin(), dealt.end() - 1, next), dealt.end() - 1);
    EXPECT_EQ(GinPokeCache::Instance().Count(), 18);
}

TEST_F(CardObjects, InitCacheFillsUpToTheCount) {
    struct Case {
        int parked, count, after;
    };
    // The count is a level to reach, not a number to add: with 5 parked and 20 asked, 15 are made.
    // A fuller cache is not trimmed, so 25 stay 25.
    for (const Case& c : {Case{5, 20, 20}, Case{25, 20, 25}, Case{0, 3, 3}}) {
        ResetCoreForTests();
        // CreateCard makes a new object each time even for one value. GetSingleCard would keep
        // returning the registered card, and a card can be parked just once.
        for (int i = 0; i < c.parked; ++i) GinPokeCache::Instance().Add2Cache(GinPokeMono::CreateCard(Data("5C")));
        GinPokeCache::Instance().InitCache(c.count);
        EXPECT_EQ(GinPokeCache::Instance().Count(), c.after) << c.parked << " parked, count " << c.count;
    }
}

TEST_F(CardObjects, TheJokerMarkShowsOnlyOnAWildCardThatIsNotPrinted) {
    GinPokeMono* wild = GinPokeMono::CreateCard(Data("7D", 7));
    EXPECT_EQ(MarkScale(wild), 1.f);
    // SetPureData shows the same wild card without its mark; EnableJoker can then bring the mark
    // back.
    wild->SetPureData(Data("7D", 7));
    EXPECT_EQ(MarkScale(wild), 0.f);
    wild->EnableJoker(true);
    EXPECT_EQ(MarkScale(wild), 1.f);
    // X1 is a printed joker and 8D has another rank, so neither may gain the mark, even when asked
    // to show it.
    for (const char* other : {"X1", "8D"}) {
        GinPokeMono* card = GinPokeMono::CreateCard(Data(other, 7));
        EXPECT_EQ(MarkScale(card), 0.f) << other;
        card->EnableJoker(true);
        EXPECT_EQ(MarkScale(card), 0.f) << other << ": EnableJoker changed a card that is no wild joker";
    }
}

TEST_F(CardObjects, AFaceWithoutPictureIsLoggedAndLeftEmpty) {
    // Has to be set before the card is made, since the picture is looked up during creation. The
    // log capture must be open by then too.
    missing = "Hearts13";
    test::LogCapture log;
    GinPokeMono* card = GinPokeMono::CreateCard(Data("KH"));
    EXPECT_EQ(card->mPoke()->sprite(), nullptr);
    const std::string line = "传入的卡牌找不到sprite4:13:" + std::to_string(Card("KH"));
    const auto errors = log.Errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(), line), errors.end());
}

TEST_F(CardObjects, GroupTintIsOpaqueAndTheBlinkReturnsToIt) {
    GinPokeMono* card = GinPokeMono::CreateCard(Data("6S"));
    // The alpha of 0.3 is dropped and the card stays opaque; the red, green and blue parts are
    // kept.
    card->SetGroupColor({0.5f, 0.6f, 0.7f, 0.3f});
    const engine::Color tint{0.5f, 0.6f, 0.7f, 1.f};
    EXPECT_EQ(card->mPoke()->color(), tint);
    card->ShowBlink(true);
    Frame(5);
    EXPECT_NE(card->mPoke()->color(), tint);
    card->ShowBlink(false);
    // Stopping must restore the group tint and not plain white, or a blink would wipe out the
    // group's colour.
    EXPECT_EQ(card->mPoke()->color(), tint);
    EXPECT_FALSE(card->IsBlinking());
    card->SetBackGray();
    EXPECT_EQ(card->mPoke()->color(), (engine::Color{0.7f, 0.7f, 0.7f, 1.f}));
}

TEST_F(CardObjects, TheProviderKeepsOneObjectPerValueAndForgetsThemWhenATableCloses) {
    // The pool is static and outlives a test, so it is reset here and again at the end to keep
    // other tests from using this maker.
    GameObjectPool<RummyCardSingleGet>::ResetForTest();
    GameObjectPool<RummyCardSingleGet>::SetPool(
        [] {
            auto* go = engine::World::Instance().CreateObject("rummy_card");
            go->AddComponent<engine::RectTransform>();
            return go;
        },
        [](engine::GameObject*) {});
    TableCardSingleGet& get = TableCardSingleGet::Instance();
    int inits = 0;
    engine::GameObject* first = get.GetSingleCard(Card("QC"), [&](engine::GameObject*) { ++inits; });
    // While the value is held, the same object comes back and its init callback is skipped, so the
    // counter stays at 1.
    EXPECT_EQ(get.GetSingleCard(Card("QC"), [&](engine::GameObject*) { ++inits; }), first);
    EXPECT_EQ(inits, 1) << "a live value is not initialised again";
    ASSERT_NE(first->GetComponent<CardValueMono>(), nullptr);
    EXPECT_EQ(first->GetComponent<CardValueMono>()->CardValue(), Card("QC"));
    get.ReleaseCard(Card("2H"));  // never given out: nothing
    // Closing the view must make the provider forget its objects; QC would otherwise return the
    // card of the table that closed.
    MsgMgr::Instance().SendMsg(0, eMsg::eGameViewClose);
    EXPECT_NE(get.GetSingleCard(Card("QC"), nullptr), first) << "the closed table's object was given out again";
    GameObjectPool<RummyCardSingleGet>::ResetForTest();
}

TEST_F(CardObjects, TheRoundRecordFollowsTheRegistryAcrossALogout) {
    auto before = GlobalDataUtil::Instance().mRoundInfo();
    // Marks the old record. A record made after the logout starts with false, so a surviving true
    // would reveal stale state.
    before->isMyTurn = true;
    GlobalData::StaticRelease();  // logout drops every record; the util survives
    // The util has to ask the registry again on each call; a record cached inside it would outlast
    // the logout.
    auto after = GlobalDataUtil::Instance().mRoundInfo();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, GlobalData::Instance().GetData<RoundInfo>(0));
    EXPECT_FALSE(after->isMyTurn);
}

TEST_F(CardObjects, ChipAmountsAreGemDecimalsOnlyAtGemTables) {
    auto* chip = engine::World::Instance().CreateObject("pile");
    chip->AddComponent<engine::RectTransform>();
    auto* label = engine::World::Instance().CreateObject("label");
    label->AddComponent<engine::RectTransform>();
    auto* text = engine::World::Instance().CreateObject("num", label)->AddComponent<engine::Text>();
    ChipNumber* number = ChipNumber::CreateChipNumber(chip, label, nullptr);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(engine::RectTransform::Of(chip)->localScale, glm::vec3(0.f)) << "made hidden";
    struct Case {
        int method;
        const char* shown;
    };
    // At methods 11 and 12 a thousand units make one, shown with two decimals, and the last 5 does
    // not round up: 12345 gives 12.34. Method 2 shows the whole number with a thousands comma.
    for (const Case& c : {Case{11, "12.34"}, Case{12, "12.34"}, Case{2, "12,345"}}) {
        // Set before the amount, because the text is formed when mNum is called.
        ChipNumber::SetPlayMethodSource([&] { return c.method; });
        number->mNum(12345);
        EXPECT_EQ(text->text(), c.shown) << "play method " << c.method;
    }
    // The last source refers to the loop variable, which no longer exists, so it is cleared before
    // anything can call it.
    ChipNumber::SetPlayMethodSource(nullptr);
    // Chip and label are both at full scale as soon as the call returns, with no frame in between.
    number->ShowAniDown();
    EXPECT_EQ(engine::RectTransform::Of(chip)->localScale, glm::vec3(1.f));
    EXPECT_EQ(engine::RectTransform::Of(label)->localScale, glm::vec3(1.f));
}

}  // namespace
}  // namespace poke
