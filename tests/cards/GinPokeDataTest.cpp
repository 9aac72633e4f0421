/*
 * Pins down how a card is packed into one integer and what GinPokeData reads from it. The rank
 * takes the low four bits, the suit the next three and the stack the two above them, while a
 * printed joker can carry the value it stands for from bit 9 up. Whether a card is wild depends on
 * the rank stored in its record, which comes from the constructor or, for a negative argument,
 * from a shared default. Pictures are looked up by suit and rank, and an installed loader turns
 * the path into a sprite.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/cards/GinPokeUtil.h"
#include "tests/cards/ScopedJoker.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::ScopedJoker;

TEST(GinPokeUtilTest, CodecReadsEachFieldFromItsBits) {
    // 196 is 128 + 4 * 16 + 4: stack 1, suit 4, rank 4. Without the stack, 68 is left.
    EXPECT_EQ(GinPokeUtil::GetRank(196), 4);
    EXPECT_EQ(GinPokeUtil::GetSuit(196), GinPokeData::Heart);
    EXPECT_EQ(GinPokeUtil::GetStack(196), 1);
    EXPECT_EQ(GinPokeUtil::RemoveStack(196), 68);
    EXPECT_EQ(GinPokeUtil::StackSuitRank2Value(1, 4, 4), 196);

    // A printed joker standing for the 7 of spades keeps its own fields.
    const int represented = 1 | (55 << 9);
    EXPECT_EQ(represented, 28161);
    EXPECT_EQ(GinPokeUtil::GetRank(represented), 1);
    EXPECT_EQ(GinPokeUtil::GetSuit(represented), 0);
    EXPECT_EQ(GinPokeUtil::GetStack(represented), 0);
    EXPECT_EQ(represented & 511, 1);
    EXPECT_EQ(represented >> 9, 55);
    // Drops the represented card along with the stack, leaving the low seven bits.
    EXPECT_EQ(GinPokeUtil::RemoveStack(represented), 1);
}

TEST(GinPokeUtilTest, GetPokeDataParsesSuitNamesAndRefusesOthers) {
    auto rec = GinPokeUtil::GetPokeData("Diamond", 12, 2);
    ASSERT_TRUE(rec.has_value());
    EXPECT_EQ(rec->mValue, 2 * 128 + 2 * 16 + 12);
    test::LogCapture log;
    EXPECT_FALSE(GinPokeUtil::GetPokeData("Diamonds", 12, 0).has_value());
    EXPECT_FALSE(GinPokeUtil::GetPokeData("", 1, 0).has_value());
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST(GinPokeDataTest, JokerFlagsAndPointsFollowTheJokerRank) {
    struct Case {
        int joker;
        int value;
        bool isJoker;
        bool isPure;
        int points;
    };
    const Case cases[] = {
        {5, 21, true, false, 0},    // 5 of clubs, wild
        {5, 2, true, true, 0},      // printed joker
        {5, 22, false, false, 6},   // 6 of clubs
        {0, 17, false, false, 10},  // ace counts 10
        {-1, 29, false, false, 10}, // king
        {0, 25, false, false, 9},
        {-1, 1, true, true, 0},
    };
    // The two flags part here: a wild 5 of clubs is a joker but not a pure one, a printed joker is
    // both, and either is worth 0 points.
    for (const auto& c : cases) {
        GinPokeData d(c.value, c.joker);
        EXPECT_EQ(d.mIsJoker(), c.isJoker) << c.value << " joker " << c.joker;
        EXPECT_EQ(d.mIsPureJoker(), c.isPure) << c.value;
        EXPECT_EQ(d.GetPoint(), c.points) << c.value;
    }
}

TEST(GinPokeDataTest, NegativeJokerTakesTheDefaultOfThatMoment) {
    ScopedJoker joker(3);
    GinPokeData fixed(19, 7);
    GinPokeData byDefault(19, -1);
    // byDefault was built while the default was 3 and keeps it, so 19, the 3 of clubs, stays wild
    // after this change.
    GinPokeData::SetDefalutJokerV(9);
    EXPECT_EQ(fixed.mJoker, 7);
    EXPECT_EQ(byDefault.mJoker, 3);
    EXPECT_TRUE(byDefault.mIsJoker());
}

TEST(GinPokeDataTest, EqualityComparesCardValuesOnly) {
    EXPECT_EQ(GinPokeData(55, 3), GinPokeData(55, 9));
    EXPECT_FALSE(GinPokeData(55, 3) == GinPokeData(55 + 128, 3));
}

TEST(GinPokeDataTest, CachedRecordTakesTheCurrentDealsJokerRank) {
    ScopedJoker joker(5);
    const int fiveOfHearts = 69;
    EXPECT_TRUE(GinPokeData::GetUniqueGinPokeData(fiveOfHearts).mIsJoker());
    // A later deal with another wild rank must not see the old deal's jokers.
    GinPokeData::SetDefalutJokerV(8);
    // 69 was already looked up under rank 5, so the cached record has to be brought up to date;
    // otherwise the 5 of hearts would stay wild and count 0.
    const GinPokeData again = GinPokeData::GetUniqueGinPokeData(fiveOfHearts);
    EXPECT_EQ(again.mJoker, 8);
    EXPECT_FALSE(again.mIsJoker());
    EXPECT_EQ(again.GetPoint(), 5);
}

TEST(GinPokeDataTest, TextForm) {
    EXPECT_EQ(GinPokeData(3 * 16 + 12, 0).ToString(), "♠:Q");
    EXPECT_EQ(GinPokeData(2, 0).ToString(), "Jokers:2");
    // Bits outside the tables read as "?", never out of bounds.
    EXPECT_EQ(GinPokeData(7 * 16 + 15, 0).ToString(), "?:?");
}

TEST(GinPokeDataTest, PicturePaths) {
    EXPECT_EQ(pokeSpritePath::mSpritePaths().size(), 57u);
    // Keys are suit * 16 + rank, so 49 is 3 * 16 + 1 and 78 further down is 4 * 16 + 14.
    EXPECT_EQ(pokeSpritePath::mSpritePaths().at(49), "Assets/client_res/ui_atlas/cards/Spades1.asset");
    EXPECT_EQ(pokeSpritePath::mSpritePaths().at(78), "Assets/client_res/ui_atlas/cards/Hearts14.asset");
    EXPECT_EQ(GinPokeData::GetPokerPath(0, 2), "Assets/client_res/ui_atlas/cards/Jokers0.asset");
    EXPECT_EQ(GinPokeData::GetPokerPath(3, 14), "Assets/client_res/ui_atlas/cards/Spades14.asset");
}

TEST(GinPokeDataTest, MissingPictureIsLoggedAndGivesNothing) {
    test::LogCapture log;
    // (1, 17) would land on the key of the ace of diamonds.
    for (auto [suit, rank] : {std::pair{1, 0}, {2, 15}, {5, 3}, {1, 17}}) {
        log.Clear();
        EXPECT_FALSE(GinPokeData::GetPokerPath(suit, rank).has_value()) << suit << ":" << rank;
        EXPECT_EQ(log.Errors(), std::vector<std::string>{std::to_string(suit) + ":" + std::to_string(rank) +
                                                         "没有对应的图片"});
    }
}

TEST(GinPokeDataTest, SpriteComesThroughTheInstalledLoader) {
    std::string asked;
    GinPokeData::SetSpriteLoader([&](const std::string& path) -> std::optional<std::string> {
        asked = path;
        if (path.find("Hearts") != std::string::npos) return std::nullopt;  // not a sprite
        return "sprite:" + path;
    });
    EXPECT_EQ(GinPokeData::GetPokerSprite(3, 1), "sprite:Assets/client_res/ui_atlas/cards/Spades1.asset");
    EXPECT_FALSE(GinPokeData::GetPokerSprite(4, 1).has_value());
    EXPECT_EQ(asked, "Assets/client_res/ui_atlas/cards/Hearts1.asset");
    // The loader holds a reference to the local asked, so it must not stay installed after the
    // test. With no loader, asking for a sprite gives nothing.
    GinPokeData::SetSpriteLoader(nullptr);
    EXPECT_FALSE(GinPokeData::GetPokerSprite(3, 1).has_value());
}

TEST(eNGroupTypeTest, FlagOperations) {
    EXPECT_EQ(eNGroupType::setSth(0, eNGroupType::ePureRun), 18);
    EXPECT_EQ(eNGroupType::setSth(0, eNGroupType::eSet), 32);
    // 66 is 64 + 2: the 16 in the 18 above is gone, so setting ePureStay does more than add a bit.
    // Taking it off again leaves the 2.
    EXPECT_EQ(eNGroupType::setSth(eNGroupType::ePureRun, eNGroupType::ePureStay), 66);
    EXPECT_TRUE(eNGroupType::isRun(eNGroupType::ePureJoker));
    EXPECT_FALSE(eNGroupType::isPure(eNGroupType::eRun | eNGroupType::eSet));
    EXPECT_EQ(eNGroupType::rmSth(66, eNGroupType::ePureStay), 2);
}

}  // namespace
}  // namespace poke
