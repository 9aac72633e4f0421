/*
 * Runs the two rule sets, GinJokerInfinite and GinPokeRules, through their Lua bindings and
 * compares the answers with direct C++ calls on a second object. The fixture supplies the Lua
 * state, a fake game and joker rank 7, which plain integers take on when they become cards.
 * Further tests cover bad arguments, card values outside the deck, and lifetime: an object made in
 * C++ dies with its C++ owner, one made by a script with its userdata.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "client/cards/GinJokerInfinite.h"
#include "client/cards/GinPokeRules.h"
#include "tests/cards/lua/CardsLuaFixture.h"

namespace poke {
namespace {

using namespace test;

// In Lua, Calc returns its five answers as results, where C++ fills reference arguments. Joining
// them into one string lets a test compare them all at once.
constexpr const char* kJudge = R"(
function judge(rules, cards)
  local isSet, isJoker, isRun, isPure, card = rules:Calc(cards)
  return string.format('%s %s %s %s %d', isSet, isJoker, isRun, isPure, card)
end
)";

// Builds the same text as the Lua judge function; the two formats must stay alike, or matching
// answers would compare as different.
std::string Judge(GinPokeRuleBase& rules, const std::vector<GinPokeData>& cards) {
    // The flags start as true and the card as 0, so an answer that Calc left unwritten would not
    // pass for false or -1.
    bool isSet = true, isJoker = true, isRun = true, isPure = true;
    int32_t card = 0;
    rules.Calc(cards, isSet, isJoker, isRun, isPure, card);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %s %s %s %d", isSet ? "true" : "false", isJoker ? "true" : "false",
                  isRun ? "true" : "false", isPure ? "true" : "false", card);
    return buf;
}

// Groups that reach every branch of both rule sets (7 is wild).
const char* const kGroups[] = {
    "5S 6S 7D", "5S 6S 7S",    "4S 5S 8S 7S", "2S 3S 4S 5S",    "5S X1 6S 8S", "JS QS KS AS",
    "KS AS 2S", "9S X1 X1",    "AS X1 X1",    "9S 9H 9D 9C X1", "9S 9S' 9H",   "X1 X1 X1 X1",
    "7S 7H X1", "KS TS QS JS", "5S 6S",       "9H 9D X1",       "9H 9D 9C X1", "4S 5S 6S X1",
};

// Needs the global judge, so the caller runs kJudge first. Two separate objects see the same
// groups in the same order, one through Lua and one directly, so neither can lean on results the
// other left behind.
template <class Rules>
void ExpectLuaMatches(engine::LuaState& lua) {
    auto fromLua = std::make_shared<Rules>();
    Rules reference;
    for (const char* group : kGroups) {
        const auto cards = GinCards(group);
        auto got = lua.Global("judge").template Call<std::string>(fromLua, cards);
        // A failure here leaves this helper but not the calling test, which goes on to its next
        // rule set.
        ASSERT_TRUE(got.ok()) << group << ": " << got.error().message;
        EXPECT_EQ(*got, Judge(reference, cards)) << group;
    }
}

TEST_F(CardsLuaTest, CalcFromLuaAnswersAsEachRuleSetDoes) {
    ASSERT_EQ(Run(kJudge), "");
    ExpectLuaMatches<GinJokerInfinite>(lua);
    ExpectLuaMatches<GinPokeRules>(lua);
}

TEST_F(CardsLuaTest, ScriptsMakeRuleSetsAndWriteCardsThemselves) {
    ASSERT_EQ(Run(kJudge), "");
    // 0x34 is the five of spades; as a table it carries its own joker rank.
    ASSERT_EQ(Run(R"(
      infinite = judge(poke.GinJokerInfinite.New(), {{mValue = 0x34, mJoker = 5}, {mValue = 0x25, mJoker = 5}, 0x36})
      strict = judge(poke.GinPokeRules.New(), {0x34, 0x35, 0x36})
    )"),
              "");
    GinJokerInfinite infinite;
    GinPokeRules strict;
    // The first two cards carry joker rank 5 from their tables, while the bare 0x36 takes 7 from
    // the fixture. The five, 0x25, is therefore wild and fills the place between 4S and 6S
    // although its suit differs.
    std::vector<GinPokeData> wild{GinPokeData(0x34, 5), GinPokeData(0x25, 5), GinPokeData(0x36, 7)};
    EXPECT_EQ(lua.Global("infinite").As<std::string>().value_or(""), Judge(infinite, wild));
    EXPECT_EQ(lua.Global("infinite").As<std::string>().value_or(""), "false false true false -1");
    EXPECT_EQ(lua.Global("strict").As<std::string>().value_or(""), Judge(strict, GinCards("4S 5S 6S")));
}

TEST_F(CardsLuaTest, CardsComeBackWithTheirFields) {
    ASSERT_EQ(Run(R"(
      local ordered = poke.GinJokerInfinite.New():GroupCalc({0x3C, 0x3B, 0x3D})
      local c = ordered[1]
      seen = string.format('%d %d %d %d %s %s', c.mValue, c.mSuit, c.mRank, c.mJoker, c.mIsJoker, c.mIsPureJoker)
    )"),
              "");
    // The jack comes first once the cards are ordered: 0x3B is 59, that is 3 * 16 + 11, so suit 3
    // and rank 11. Its joker rank 7 comes from the fixture, as the script passed plain integers.
    EXPECT_EQ(lua.Global("seen").As<std::string>().value_or(""), "59 3 11 7 false false");
}

TEST_F(CardsLuaTest, GroupCalcGivesTheOrderAndTheVerdict) {
    ASSERT_EQ(Run(R"(
      function order(rules, cards)
        local ordered, invalid = rules:GroupCalc(cards)
        lastInvalid = invalid
        return ordered
      end)"),
              "");
    GinJokerInfinite reference;
    for (const char* group : {"KS TS QS JS", "9H X1 9D", "2S 9H KD"}) {
        bool invalid = false;
        const auto expected = reference.GroupCalc(GinCards(group), invalid);
        // Call reads back one result, the order, with nil becoming an empty optional. The script
        // therefore leaves the second result in the global lastInvalid, which is read further
        // down.
        auto got = lua.Global("order").Call<std::optional<std::vector<GinPokeData>>>(
            std::make_shared<GinJokerInfinite>(), GinCards(group));
        ASSERT_TRUE(got.ok()) << got.error().message;
        ASSERT_EQ(got->has_value(), expected.has_value()) << group;
        if (expected) {
            EXPECT_EQ(Text(**got), Text(*expected)) << group;
        }
        EXPECT_EQ(lua.Global("lastInvalid").As<bool>(), std::optional<bool>(invalid)) << group;
    }
    // The stricter rule set keeps the base's answer: no order, not invalid.
    ASSERT_EQ(Run("local o, invalid = poke.GinPokeRules.New():GroupCalc({0x32, 0x33, 0x34})\n"
                  "strict = tostring(o) .. ' ' .. tostring(invalid)"),
              "");
    EXPECT_EQ(lua.Global("strict").As<std::string>().value_or(""), "nil false");
}

TEST_F(CardsLuaTest, WholeHandRegroupingsMatchTheEngine) {
    // Thirteen cards, with X1 and the wild 7H among them. The previous grouping holds them all in
    // one group, so its size matches the hand and a real regrouping takes place.
    const auto hand = GinCards("2S 3S 4S 9H 9D 9C KD QD X1 5C 6C 7H AH");
    const std::vector<std::vector<GinPokeData>> previous{hand};
    lua.SetGlobal("hand", hand);
    lua.SetGlobal("previous", previous);
    lua.SetGlobal("short", std::vector<std::vector<GinPokeData>>{GinCards("2S 3S")});
    ASSERT_EQ(Run(R"(
      local r = poke.GinJokerInfinite.New()
      bySuit = r:CombineCards(hand, previous)
      byOrder = r:NewRuleCombine(hand, previous)
      kept = r:CombineCards(hand, short)
      local strict = poke.GinPokeRules.New()
      none = tostring(strict:CombineCards(hand, previous)) .. ' ' .. tostring(strict:NewRuleCombine(hand, previous))
    )"),
              "");
    GinJokerInfinite reference;
    // Makes sure there is a grouping before the lines below dereference the optional.
    ASSERT_TRUE(reference.CombineCards(hand, previous).has_value());
    EXPECT_EQ(Show(GroupsOf("bySuit")), Show(*reference.CombineCards(hand, previous)));
    EXPECT_EQ(Show(GroupsOf("byOrder")), Show(*reference.NewRuleCombine(hand, previous)));
    // A previous grouping of another size comes back as it was.
    EXPECT_EQ(Show(GroupsOf("kept")), "[2S 3S]");
    EXPECT_EQ(lua.Global("none").As<std::string>().value_or(""), "nil nil");
}

TEST_F(CardsLuaTest, ServerGroupsAndTheirSpansReachScripts) {
    // GetCardsGroups takes no cards as arguments. The script's rule set and the reference below
    // both work from this one fake game, so their groups can be compared.
    mGame.mCards = GinCards("2S 3S 4S 9H 9D 9C KD QD JD 5C 6C 7H AH");
    ASSERT_EQ(Run(R"(
      local r = poke.GinPokeRules.New()
      local groups = r:GetCardsGroups()
      sent = {}
      for i = 1, #groups do
        local g = groups[i]
        for k = 1, #g.cards do sent[#sent + 1] = g.cards[k] end
        sent[#sent + 1] = -1
      end
      spans = {}
      for i, s in ipairs(r.mGroupInfo) do spans[i] = string.format('%d:%d-%d', s.mSeqType, s.lIdx, s.rIdx) end
      spans = table.concat(spans, ' ')
    )"),
              "");
    GinPokeRules reference;
    // A -1 closes each group, as in the script, so the same cards split at another place give a
    // different list.
    std::vector<int> expected;
    for (const auto& g : reference.GetCardsGroups()) {
        for (int v : g->cards()) expected.push_back(v);
        expected.push_back(-1);
    }
    // Guards against a hollow match: with no groups at all, both lists would be empty and still
    // equal.
    ASSERT_GT(expected.size(), 1u);
    EXPECT_EQ(lua.Global("sent").As<std::vector<int>>(), std::optional<std::vector<int>>(expected));
    std::string spans;
    // The spans are read after GetCardsGroups on both sides, so the two lists belong to the same
    // step.
    for (const auto& s : reference.mGroupInfo) {
        if (!spans.empty()) spans += ' ';
        spans += std::to_string(s.mSeqType) + ":" + std::to_string(s.lIdx) + "-" + std::to_string(s.rIdx);
    }
    EXPECT_EQ(lua.Global("spans").As<std::string>().value_or(""), spans);
}

TEST_F(CardsLuaTest, ScriptsReplaceTheSpans) {
    auto rules = std::make_shared<GinJokerInfinite>();
    lua.SetGlobal("rules", rules);
    ASSERT_EQ(
        Run("rules.mGroupInfo = {{mSeqType = 2, lIdx = 0, rIdx = 2}, {mSeqType = 0, lIdx = 3, rIdx = 12}}"),
        "");
    // The fields are in the order mSeqType, lIdx, rIdx. Both ends count, so 0 to 2 and 3 to 12
    // together cover thirteen cards.
    EXPECT_EQ(rules->mGroupInfo, (std::vector<NGroupData>{{2, 0, 2}, {0, 3, 12}}));

    // Spans that name no stretch of a hand, or are not spans, leave the list as it was.
    struct Bad {
        const char* value;
        const char* error;
    };
    const Bad bad[] = {
        {"{{mSeqType = 2, lIdx = 3, rIdx = 1}}", "bad span 3..1"},
        {"{{mSeqType = 2, lIdx = -1, rIdx = 1}}", "bad span -1..1"},
        {"{{mSeqType = 2, lIdx = 0}}", "bad argument #3 to 'poke.GinJokerInfinite.mGroupInfo'"},
        {"7", "bad argument #3"},
    };
    // Argument #3 is the assigned value: Lua hands a property write the object, the key and then
    // the value.
    for (const auto& b : bad) {
        EXPECT_NE(Run(std::string("rules.mGroupInfo = ") + b.value).find(b.error), std::string::npos)
            << b.value;
        EXPECT_EQ(rules->mGroupInfo, (std::vector<NGroupData>{{2, 0, 2}, {0, 3, 12}})) << b.value;
    }
    // An empty list is a valid value and clears the spans, unlike the refused ones above.
    ASSERT_EQ(Run("rules.mGroupInfo = {}"), "");
    EXPECT_TRUE(rules->mGroupInfo.empty());
}

TEST_F(CardsLuaTest, BadArgumentsAreLuaErrors) {
    auto rules = std::make_shared<GinJokerInfinite>();
    lua.SetGlobal("rules", rules);
    struct Case {
        const char* code;
        const char* error;
    };
    // Argument numbers count the object itself as #1, so the cards are #2 and the previous
    // grouping is #3.
    const Case cases[] = {
        {"rules:Calc(5)", "bad argument #2 to 'Calc' (table expected, got number)"},
        {"rules:Calc({0x34, 'x', 0x36})", "bad argument #2 to 'Calc' (table expected, got table)"},
        {"rules:Calc({{mJoker = 7}})", "bad argument #2 to 'Calc'"},
        {"rules:GroupCalc()", "bad argument #2 to 'GroupCalc' (table expected, got no value)"},
        {"rules:CombineCards({0x34})", "bad argument #3"},
        {"rules.Calc(poke.GinPokeRules.New(), {})", "poke.GinJokerInfinite expected, got poke.GinPokeRules"},
        {"rules.mNoJokers_ = {}", "no writable property 'mNoJokers_'"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(Run(c.code).find(c.error), std::string::npos) << c.code << " -> " << Run(c.code);
    }
    // The stack is left as it was after failures and successes alike.
    const int top = lua_gettop(lua.Raw());
    // pcall swallows the error of the second Calc, so the script as a whole succeeds while one
    // call in it has failed.
    ASSERT_EQ(Run("rules:Calc({0x34, 0x35, 0x36}); pcall(rules.Calc, rules, 1)"), "");
    EXPECT_EQ(lua_gettop(lua.Raw()), top);
}

TEST_F(CardsLuaTest, UseAfterDestroyIsAClearError) {
    auto rules = std::make_shared<GinJokerInfinite>();
    lua.SetGlobal("rules", rules);
    ASSERT_EQ(Run("rules:Calc({0x34, 0x35, 0x36})"), "");
    // The Lua global does not own the rule set, so from here on methods, property reads and
    // property writes must all fail with an error instead of touching freed memory.
    rules.reset();
    for (const char* code : {"rules:Calc({0x34, 0x35, 0x36})", "return rules.mGroupInfo",
                             "rules.mGroupInfo = {}", "rules:GetCardsGroups()"}) {
        EXPECT_NE(Run(code).find("object is destroyed"), std::string::npos) << code;
    }
}

TEST_F(CardsLuaTest, ScriptMadeEnginesLiveWhileHeld) {
    // The global table1 is a view of a rule set that only the local variable held. Once that is
    // nil, the collection destroys the rule set, while the one in the global held must survive and
    // still judge 4S 5S 6S a run.
    ASSERT_EQ(Run(R"(
      held = poke.GinJokerInfinite.New()
      local dropped = poke.GinPokeRules.New()
      table1 = dropped.mRuns1
      dropped = nil
      collectgarbage(); collectgarbage()
      local isSet, isJoker, isRun = held:Calc({0x34, 0x35, 0x36})
      heldRuns = isRun
    )"),
              "");
    EXPECT_EQ(lua.Global("heldRuns").As<bool>(), std::optional<bool>(true));
    // The only owner of the stricter rule set was collected with its userdata.
    EXPECT_NE(Run("return table1[0]").find("object is destroyed"), std::string::npos);
}

}  // namespace
}  // namespace poke

namespace poke {
namespace {

using namespace test;

// Scripts may hand in any integer as a card; the engines must answer
// without reading outside their tables.
TEST_F(CardsLuaTest, CardsOutsideTheDeckNeverBreakTheEngines) {
    // The ten odd values are tried in all 100 ordered pairs on both rule sets. The hand repeats
    // them up to thirteen cards, so its eleventh is the first value again, and {hand} has the same
    // size, so the regrouping is not skipped as it is for a shorter grouping. The answers are not
    // checked, just that the script runs to its end.
    ASSERT_EQ(Run(R"(
      local odd = {0, 15, 0x3F, 0x3E, 0x70, 0x7E, -1, 0x7FFFFFFF, 0x1FF, 0x30}
      local hand = {}
      for i = 1, 13 do hand[i] = odd[(i - 1) % #odd + 1] end
      for _, make in ipairs({poke.GinJokerInfinite.New, poke.GinPokeRules.New}) do
        local r = make()
        for a = 1, #odd do
          for b = 1, #odd do
            r:Calc({odd[a], odd[b], odd[(a + b) % #odd + 1], 0x3E})
            r:GroupCalc({odd[a], odd[b], 0x3F})
          end
        end
        r:CombineCards(hand, {hand})
        r:NewRuleCombine(hand, {hand})
      end
    )"),
              "");
}

}  // namespace
}  // namespace poke
