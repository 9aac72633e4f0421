// The joker choice page on the table view from its template: the ways a
// selection with a joker can be laid, from a touch on the tipped slot or
// from the hint, one item each with its own card objects; a tap plays one,
// a tap beside the items closes the page, one way never opens it, more than
// nine show the first nine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/malay/MalayRyCardValue.h"
#include "client/malay/MalayRyHintHelper.h"
#include "client/malay/MalayRySelJokerPage.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "engine/scene/Handle.h"
#include "tests/malay/MalayButtonsFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

// Adds to the button scene a record of sounds and of the page's state at each send, plus readers
// for what the page's items show.
class MalayJokerChoice : public MalayButtonsScene {
protected:
    void SetUp() override {
        MalayButtonsScene::SetUp();
        // The player is static and captures this, so TearDown clears it before the scene is taken
        // down.
        ButtonWarp::SetSoundPlayer([this](int id) { sounds.push_back(id); });
        // Whether the page was still open when each request went out.
        bus->onPost = [this](eMsg ms, const std::any&) {
            // Sampled inside the post itself, because a check after the tap could not tell whether
            // the page closed before or after the request.
            if (ms == eMsg::eGameNetMsgSend) openAtSend.push_back(Shown(view->selPage_tr));
        };
    }
    void TearDown() override {
        ButtonWarp::SetSoundPlayer(nullptr);
        MalayButtonsScene::TearDown();
    }
    // The own turn with a hint state over the real search.
    void OwnTurnWith(std::string_view hand, const std::vector<const char*>& table) {
        Table(table);
        Deal(hand);
        OwnTurn();
        auto helper = std::make_shared<SelfTurnHintHelper>();
        data->mHelper = helper;
        helper->InitData(false);
        // Setting up the turn posts messages of its own; clearing them leaves only what the test
        // causes.
        bus->mPosts.clear();
    }
    engine::GameObject* Item(int i) const { return Node("selPage_tr/selCont_tr/selItem_" + std::to_string(i)); }
    // The card objects an item shows, in order.
    std::vector<engine::GameObject*> ItemCards(int i) const {
        std::vector<engine::GameObject*> out;
        // A card marked for destruction can still be listed among the children, so inactive and
        // dying ones are skipped to count just what the player sees.
        for (engine::GameObject* card : Item(i)->Find("cardsArea")->children())
            if (card->activeSelf() && !card->IsDestroying()) out.push_back(card);
        return out;
    }
    // Reads each item's own flag, not the page's, so an empty result after closing proves the
    // items themselves were switched off.
    std::vector<int> ShownItems() const {
        std::vector<int> out;
        for (int i = 0; i < MalayRySelJokerPage::kItemCount; ++i)
            if (Item(i)->activeSelf()) out.push_back(i);
        return out;
    }
    // What an item shows: "face" per card, a joker as "joker1+joker_<rank>".
    std::vector<std::string> Faces(int i) const {
        std::vector<std::string> out;
        for (engine::GameObject* card : ItemCards(i)) {
            auto name = [](engine::GameObject* ob) {
                auto* image = ob ? ob->GetComponent<engine::Image>() : nullptr;
                // An absent image or sprite gives an empty name, which then fails the comparison
                // instead of crashing the test.
                std::string key = image && image->sprite() ? image->sprite()->name : "";
                const auto slash = key.rfind('/');
                return slash == std::string::npos ? key : key.substr(slash + 1);
            };
            std::string face = name(card->Find("Card"));
            if (engine::GameObject* pre = card->Find("pre"); pre && pre->activeSelf()) face += "+" + name(pre);
            out.push_back(face);
        }
        return out;
    }
    // The expected name comes from the same path table the cards use, cut after the last slash.
    // Without a slash, npos + 1 wraps to 0 and the whole key is kept.
    static std::string FaceOf(std::string_view card) {
        const int32_t v = Card(card);
        auto path = GinPokeData::GetPokerPath(MalayRyCardValue::Suit(v), MalayRyCardValue::Rank(v));
        const std::string key = path ? *path : "";
        return key.substr(key.rfind('/') + 1);
    }
    // Fills the queue directly and posts the refresh, so the page is tested without a search and
    // can be given any number of ways.
    void Queue(const std::vector<const char*>& groups, int32_t slot = 0) {
        for (const char* g : groups)
            data->mUiData.AddJokerSelTableDatas(std::make_shared<MalayRyTableItem>(Cards(g), slot, ""));
        Post(eMsg::eFreshUI, eMalayRyUI::eJokerSelect);
    }
    // Empty when the item has no component or holds no candidate.
    std::string Candidate(int i) const {
        auto* item = Item(i)->GetComponent<MalayRySelJokerItem>();
        return item && item->mTabItem ? MText(item->mTabItem->Cards()) : "";
    }

    std::vector<bool> openAtSend;
};

TEST_F(MalayJokerChoice, ATouchOnTheTippedSlotOffersTheWaysAndATapPlaysOneWithThePageClosed) {
    OwnTurnWith("5H 6H X1 KS", {});
    for (const char* c : {"5H", "6H", "X1"}) Touch(c);
    // With no group on the table the three cards can only start a new one, at slot 0. KS stays
    // unselected so that the hand has something left after the play.
    ASSERT_EQ(Tipped(), (std::vector<int>{0}));
    Press(SlotPath(0) + "/frame");
    ASSERT_TRUE(Shown(view->selPage_tr));
    EXPECT_EQ(ShownItems(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Candidate(0), "X1=4H 5H 6H");
    EXPECT_EQ(Candidate(1), "5H 6H X1=7H");
    // The joker's second picture shows the rank it stands for, 4 in front of the run and 7 behind
    // it, and its position in the item moves accordingly.
    EXPECT_EQ(Faces(0), (std::vector<std::string>{"joker1.asset+joker_4.asset", FaceOf("5H"), FaceOf("6H")}));
    EXPECT_EQ(Faces(1), (std::vector<std::string>{FaceOf("5H"), FaceOf("6H"), "joker1.asset+joker_7.asset"}));
    for (engine::GameObject* card : ItemCards(0))
        EXPECT_FALSE(card->Find("Card")->GetComponent<engine::Image>()->raycastTarget) << "the tap reaches the item";
    // Opening the page consumes the queue; the items hold the candidates from here on.
    EXPECT_TRUE(data->mUiData.GetJokerSelTableDatas().empty());
    EXPECT_TRUE(Sticks().empty()) << "nothing is played before the choice";

    // Handles: the page's card objects may be freed with it.
    std::vector<engine::Handle<engine::GameObject>> pageCards;
    for (engine::GameObject* card : ItemCards(1)) pageCards.emplace_back(card);
    Press(Item(1));
    EXPECT_EQ(Sticks(), (std::vector<std::string>{"0: 5H 6H X1=7H"}));
    // One element also means that exactly one request went out.
    EXPECT_EQ(openAtSend, (std::vector<bool>{false})) << "the page closes before the play goes out";
    EXPECT_TRUE(ShownItems().empty());
    EXPECT_EQ(RowText(), "KS");
    for (const auto& held : pageCards) {
        engine::GameObject* card = held.Get();
        EXPECT_TRUE(card == nullptr || card->IsDestroying() || !card->activeSelf());
    }
    EXPECT_TRUE(ItemCards(0).empty() && ItemCards(1).empty()) << "the page's card objects go with it";
}

TEST_F(MalayJokerChoice, TheHintsTippedSlotOffersEveryArrangementTheSearchFound) {
    OwnTurnWith("5H 6H X1", {});
    Press("contentNode/handAreaNode/vsBtns_tr/btnHint_tr");
    ASSERT_EQ(Tipped(), (std::vector<int>{0}));
    Press(SlotPath(0) + "/frame");
    // Read after the press, from the helper that the hint button used. Comparing whole vectors
    // checks the order of the items as well as their content.
    const auto* ways = data->mHelper ? data->mHelper->GetJokerSelPossibles(0) : nullptr;
    ASSERT_NE(ways, nullptr);
    std::vector<std::string> expected, shown;
    for (const auto& item : *ways) expected.push_back(MText(item->Cards()));
    for (int i : ShownItems()) shown.push_back(Candidate(i));
    // With a single way the page would stay closed, so the comparison below needs at least two.
    EXPECT_GE(expected.size(), 2u);
    EXPECT_EQ(shown, expected);
}

TEST_F(MalayJokerChoice, OneWayNeverOpensThePageAndTheQueueIsAlwaysEmptied) {
    // If this lone entry stayed queued, the next offer would hold three ways instead of two.
    Queue({"X1=4H 5H 6H"});
    EXPECT_FALSE(Shown(view->selPage_tr));
    EXPECT_TRUE(data->mUiData.GetJokerSelTableDatas().empty());
    Queue({"X1=4H 5H 6H", "5H 6H X1=7H"});
    EXPECT_TRUE(Shown(view->selPage_tr));
    EXPECT_TRUE(data->mUiData.GetJokerSelTableDatas().empty());
}

TEST_F(MalayJokerChoice, ATapBesideTheItemsClosesThePageWithoutPlaying) {
    Queue({"X1=4H 5H 6H", "5H 6H X1=7H", "X1=4H 5H 6H 7H"});
    // Only the sound of the closing tap is to be counted.
    sounds.clear();
    // The press goes to the page's root, which lies outside the items.
    Press(view->selPage_tr->gameObject());
    EXPECT_FALSE(Shown(view->selPage_tr));
    EXPECT_TRUE(ShownItems().empty());
    EXPECT_TRUE(Sticks().empty());
    EXPECT_EQ(sounds, (std::vector<int>{2}));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ItemCards(i).empty()) << i;
}

TEST_F(MalayJokerChoice, TheServersAnswerToThePlayClosesThePage) {
    Queue({"X1=4H 5H 6H", "5H 6H X1=7H"});
    ASSERT_TRUE(Shown(view->selPage_tr));
    // Called directly in place of a server message. It is static and reaches the page through the
    // table's view, hence the call with a null view at the end.
    MalayRySelJokerPage::ResetOnTable();
    EXPECT_FALSE(Shown(view->selPage_tr));
    EXPECT_TRUE(ItemCards(0).empty() && ItemCards(1).empty());
    EXPECT_TRUE(Sticks().empty());
    data->mView = nullptr;
    MalayRySelJokerPage::ResetOnTable();  // no view: nothing
}

// Opened again over an open page (a second offer before any tap), no item
// keeps the cards of the first offer and the items beyond the new ones hide.
TEST_F(MalayJokerChoice, ANewOfferShowsOnlyItsOwnWaysAndCards) {
    // The third way has four cards and sits in item 2, which the shorter second offer does not
    // fill; that item must both hide and lose its cards.
    Queue({"X1=4H 5H 6H", "5H 6H X1=7H", "X1=4H 5H 6H 7H"});
    ASSERT_EQ(ShownItems(), (std::vector<int>{0, 1, 2}));
    Queue({"X1=8C 9C TC", "9C TC X1=JC"});
    EXPECT_EQ(ShownItems(), (std::vector<int>{0, 1}));
    // Cards left over from the first offer would make this six.
    EXPECT_EQ(ItemCards(0).size(), 3u);
    EXPECT_EQ(ItemCards(1).size(), 3u);
    EXPECT_TRUE(ItemCards(2).empty());
    EXPECT_EQ(Candidate(0), "X1=8C 9C TC");
    // Closing and opening with fewer ways behaves the same.
    Press(view->selPage_tr->gameObject());
    Queue({"X1=4H 5H 6H", "5H 6H X1=7H"});
    EXPECT_EQ(ShownItems(), (std::vector<int>{0, 1}));
}

TEST_F(MalayJokerChoice, MoreThanNineWaysShowTheFirstNineAndLogHowManyWereLeftOut) {
    std::vector<std::string> texts;
    for (const char* g : {"X1=AH 2H 3H", "X1=2H 3H 4H", "X1=3H 4H 5H", "X1=4H 5H 6H", "X1=5H 6H 7H",
                          "X1=6H 7H 8H", "X1=7H 8H 9H", "X1=8H 9H TH", "X1=9H TH JH", "X1=TH JH QH",
                          "X1=JH QH KH"})
        texts.push_back(g);
    // The pointers are taken only after texts is complete, since a growing vector may move its
    // strings and leave earlier c_str() results dangling.
    std::vector<const char*> groups;
    for (const std::string& t : texts) groups.push_back(t.c_str());
    // Must exist before the queue is posted, or the warning would go uncaptured.
    LogCapture log;
    Queue(groups);
    // Eleven ways are offered for nine items, so indexes 0 to 8 show and the last two ways, ending
    // in QH and KH, are dropped.
    EXPECT_EQ(ShownItems(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Candidate(i), texts[static_cast<size_t>(i)]);
    std::string warnings;
    for (const std::string& w : log.Texts(engine::LogType::Warning)) warnings += w + "\n";
    EXPECT_NE(warnings.find("9 of 11"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("2 left out"), std::string::npos) << warnings;
}

// Checks the layout at three sizes by comparing the outer edges of the first and last card with
// the item's usable width.
TEST_F(MalayJokerChoice, CardsSpanTheItemFromEdgeToEdgeWhateverTheirCount) {
    for (int n : {3, 5, 13}) {
        SCOPED_TRACE(n);
        std::string cards = "X1=AH";
        // The rank string is indexed from zero, so r = 10 picks 'T'. For n = 3 the result is
        // "X1=AH 2H 3H".
        for (int r = 2; r <= n; ++r) cards += std::string(" ") + "A23456789TJQK"[r - 1] + "H";
        // The same run is queued twice because one way alone would not open the page.
        Queue({cards.c_str(), cards.c_str()});
        auto* item = Item(0)->GetComponent<MalayRySelJokerItem>();
        ASSERT_NE(item, nullptr);
        const auto shown = ItemCards(0);
        ASSERT_EQ(shown.size(), static_cast<size_t>(n));
        // Half of the width left after taking kOffset off both sides. Positions are measured from
        // the item's middle, so the usable area runs from -half to half, and a card's edge lies
        // half its width from its position.
        const float half = (engine::RectTransform::Of(Item(0))->sizeDelta.x - 2.f * MalayRySelJokerItem::kOffset) / 2.f;
        const float w = item->_cardWidth;
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(shown.front())->localPosition().x - w / 2.f, -half);
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(shown.back())->localPosition().x + w / 2.f, half);
        // Strictly rising positions keep the order readable from left to right; cards may still
        // overlap, as 13 of them have to share the same width.
        for (size_t i = 1; i < shown.size(); ++i)
            EXPECT_LT(engine::RectTransform::Of(shown[i - 1])->localPosition().x,
                      engine::RectTransform::Of(shown[i])->localPosition().x);
        // Closes the page so that the next count starts from a closed one.
        Press(view->selPage_tr->gameObject());
    }
    // A lone card (no group holds one, but the page must not break on it) stands in the middle.
    auto* item = Item(0)->GetComponent<MalayRySelJokerItem>();
    // A single card has no gap to spread over the width, so index 0 of 1 must give a plain zero
    // position.
    EXPECT_EQ(item->GetPos(0, 1), glm::vec3(0.f));
}

}  // namespace
}  // namespace poke::test
