/*
 * Boots the Lua environment behind XLuaMgr and checks what the boot asks for, binds, logs and
 * keeps. The first Instance() call after a reset runs the module lua_txt/luamain through the
 * loader set in LuaAssets, then binds the content's global tables to typed accessors. The loader,
 * and a log capture meant to see the boot, must therefore be in place before that call. Some tests
 * use the builtin content and pin its values, others write small modules into a temporary folder
 * to force one behaviour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/SingleBase.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// The manager and its environment are singletons, so each test starts from a reset and leaves one
// behind. No loader is set after the reset: a test has to choose its content before it calls
// Instance().
class XLuaMgrBootTest : public ::testing::Test {
protected:
    void SetUp() override { test::ResetLua(); }
    void TearDown() override { test::ResetLua(); }
};

// Looks for a part of a line, because Lua messages carry more text around the piece a test cares
// about.
bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST_F(XLuaMgrBootTest, BuiltinContentBindsEveryTableWithoutErrors) {
    test::UseBuiltinContent();
    test::LogCapture log;
    XLuaMgr& m = XLuaMgr::Instance();
    // The text after << is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

    // The accessor names differ from the Lua globals in places: lvup_reward reads level, detail
    // reads details, detsingle_valueail reads single_value and all_active reads
    // activity_interface. Both lists in this test keep the same order, so a new table needs an
    // entry in each.
    const std::vector<std::pair<const char*, bool>> bound = {
        {"mViewEffect", m.mViewEffect() != nullptr},
        {"sevendays_reward", m.sevendays_reward() != nullptr},
        {"buying_diamonds", m.buying_diamonds() != nullptr},
        {"buy_gold", m.buy_gold() != nullptr},
        {"sound_effects", m.sound_effects() != nullptr},
        {"phrase_chat", m.phrase_chat() != nullptr},
        {"lvup_reward", m.lvup_reward() != nullptr},
        {"item", m.item() != nullptr},
        {"emoji", m.emoji() != nullptr},
        {"animation_emoji", m.animation_emoji() != nullptr},
        {"spin_condition", m.spin_condition() != nullptr},
        {"spin_reward", m.spin_reward() != nullptr},
        {"activity_open", m.activity_open() != nullptr},
        {"detail", m.detail() != nullptr},
        {"detsingle_valueail", m.detsingle_valueail() != nullptr},
        {"buyPrivateChat", m.buyPrivateChat() != nullptr},
        {"online_reward", m.online_reward() != nullptr},
        {"exchange_gold", m.exchange_gold() != nullptr},
        {"special_offer", m.special_offer() != nullptr},
        {"season", m.season() != nullptr},
        {"prix", m.prix() != nullptr},
        {"details_gold", m.details_gold() != nullptr},
        {"details_gems", m.details_gems() != nullptr},
        {"area", m.area() != nullptr},
        {"all_active", m.all_active() != nullptr},
        {"ads_interface", m.ads_interface() != nullptr},
        {"language_country", m.language_country() != nullptr},
        {"server_ip", m.server_ip() != nullptr},
        {"season_rank_award", m.season_rank_award() != nullptr},
        {"country_server", m.country_server() != nullptr},
        {"local_server_lua", m.local_server_lua() != nullptr},
    };
    for (const auto& [name, isBound] : bound) EXPECT_TRUE(isBound) << name;

    // Each bound global really is a table of the content: its globals exist.
    for (const char* global :
         {"view_effect", "sevendays_reward", "buying_diamonds", "buy_gold", "sound_effects", "phrase_chat", "level",
          "item", "emoji", "animation_emoji", "spin_condition", "spin_reward", "activity_open", "details",
          "single_value", "buy_private_chat", "online_reward", "exchange_gold", "special_offer", "season", "prix",
          "details_gold", "details_gems", "area", "activity_interface", "ads_interface", "language_country",
          "server_ip", "season_rank_award", "country_server", "local_server_lua"}) {
        // An accessor that is not null proves too little, since a global the content never set is
        // bound all the same. Asking the environment for the global itself finds a table missing
        // from the content.
        EXPECT_TRUE(XLuaMgr::env().Global(global).IsTable()) << global;
    }
}

TEST_F(XLuaMgrBootTest, TypedReadsOfTheBuiltinRows) {
    test::UseBuiltinContent();
    XLuaMgr& m = XLuaMgr::Instance();
    // Opened after the boot, so the check at the end of the test is about the reads alone.
    test::LogCapture log;

    // The reads run while the list is being built. A read that raises therefore ends the test
    // before any comparison, whereas wrong values are all reported, each under its label.
    struct IntCase {
        const char* what;
        int got;
        int want;
    };
    // The rows cover integer keys and text keys, the latter in single_value and country_server. A
    // -1 stands for "none", as in the level table's private and chat columns or for an unknown
    // sound name. The open_interface row compares text first, and the resulting true is stored as
    // 1 on both sides.
    const std::vector<IntCase> ints = {
        {"buy_gold discount", m.buy_gold()->GetInt(3, "discount"), 30000},
        {"buying_diamonds actual_acquisition", m.buying_diamonds()->GetInt(2, "actual_acquisition"), 550},
        {"level private none", m.lvup_reward()->GetInt(1, "private"), -1},
        {"level chat none", m.lvup_reward()->GetInt(2, "chat"), -1},
        {"level chat item", m.lvup_reward()->GetInt(3, "chat"), 2},
        {"sevendays day 7", m.sevendays_reward()->GetInt(7, "reward"), 20000},
        {"phrase_chat male", m.phrase_chat()->GetInt(1, "male"), 30},
        {"phrase_chat length", m.phrase_chat()->GetLength(), 8},
        {"item time", m.item()->GetInt(1, "time"), 86400},
        {"animation_emoji end", m.animation_emoji()->GetInt(2, "end"), 16},
        {"spin_condition count", m.spin_condition()->GetInt(1, "count"), 5},
        {"spin_reward disk reward2", m.spin_reward()->GetInt(50, "reward2"), 2000},
        {"activity_open level", m.activity_open()->GetInt(1, "level"), 3},
        {"details tournament stake", m.detail()->GetInt(100, "value_0"), 1000},
        {"details min choose", m.detail()->GetInt(2, "min_choose_value_1"), 500},
        {"details min judge", m.detail()->GetInt(3, "min_judge_value_3"), 5000},
        {"details_gold stake", m.details_gold()->GetInt(2, "value_3"), 500},
        {"buy_private_chat diamond", m.buyPrivateChat()->GetInt(10, "diamond"), 10},
        {"online_reward times", m.online_reward()->GetInt(1, "times"), 3},
        {"exchange_gold row 1 gems", m.exchange_gold()->GetInt(1, "expend_gem"), 10},
        {"special_offer acquisition", m.special_offer()->GetInt(1, "actual_acquisition"), 150000},
        {"season star", m.season()->GetInt(4, "star"), 5},
        {"prix reward", m.prix()->GetInt(1, "reward_1"), 3000},
        {"details_gold show_type", m.details_gold()->GetInt(2, "show_type"), 1},
        {"details_gems show_type", m.details_gems()->GetInt(11, "show_type"), 1},
        {"activity_interface last row", m.all_active()->GetLength(), 10},
        {"activity_interface last target", m.all_active()->GetStr(10, "open_interface") == "LoginFacebook", true},
        {"ads_interface rows", m.ads_interface()->GetLength(), 0},
        {"server_ip latency", m.server_ip()->GetInt(2, "time"), 50},
        {"season_rank_award gems", m.season_rank_award()->GetInt(1, "reward_gem"), 100},
        {"single_value INITIAL_CHIPS", m.detsingle_valueail()->GetInt("INITIAL_CHIPS", "value"), 10000},
        {"country_server IN", m.country_server()->GetInt("IN", "server"), 1},
        {"view_effect pick sound", m.mViewEffect()->GetAudioInt("pick"), 12},
        {"view_effect no sound", m.mViewEffect()->GetAudioInt("no such sound"), -1},
        {"drop before pick", m.mViewEffect()->GetDropNumber(false), 20},
        {"drop after pick", m.mViewEffect()->GetDropNumber(true), 40},
    };
    for (const auto& c : ints) EXPECT_EQ(c.got, c.want) << c.what;

    struct TextCase {
        const char* what;
        std::string got;
        std::string want;
    };
    // Absent text has two forms here: buy_gold row 1 gives the word "nil" for its missing
    // localization_id, while sound_effects gives empty text for the unknown row 999. A number can
    // be read as text as well: the spin_condition count that GetInt reads as 5 comes back as "5".
    const std::vector<TextCase> texts = {
        {"buy_gold no promotion text", m.buy_gold()->GetStr(1, "localization_id"), "nil"},
        {"buy_gold promotion text", m.buy_gold()->GetStr(2, "localization_id"), "SHOP_POPULAR"},
        {"buy_gold product", m.buy_gold()->GetStr(1, "purchase_tiers"), "gold_1"},
        {"sound_effects click", m.sound_effects()->GetStr(2, "sound_name"), "button_click.wav"},
        {"sound_effects none", m.sound_effects()->GetStr(999, "sound_name"), ""},
        {"spin_condition count as text", m.spin_condition()->GetStr(1, "count"), "5"},
        {"emoji picture", m.emoji()->GetStr(1, "picture_id"), "emoji_smile"},
        {"area text", m.area()->GetStr(1, "text"), "AREA_1"},
        {"server_ip address", m.server_ip()->GetStr(1, "value"), "login-in.cardroom.example"},
        {"language_country empty country", m.language_country()->GetStr(43, "value"), ""},
        {"language_country language", m.language_country()->GetStr(10, "language"), "eng"},
    };
    for (const auto& c : texts) EXPECT_EQ(c.got, c.want) << c.what;

    EXPECT_FLOAT_EQ(m.animation_emoji()->GetFloat(1, "play_time"), 1.2f);
    EXPECT_FLOAT_EQ(m.mViewEffect()->GetFloat(" ginkikeInter"), 0.15f);
    EXPECT_FLOAT_EQ(m.mViewEffect()->GetFloat("ginkikeInter"), 0.0f) << "the name keeps its leading blank";
    EXPECT_LT(m.mViewEffect()->GetFloat("localServer"), 0.0f) << "no local demo server by default";
    // Exact comparison is fine for this vector, since 0 and -40 have exact float values. Fractions
    // such as 1.2 above need the tolerance of EXPECT_FLOAT_EQ.
    const glm::vec3 offset = m.mViewEffect()->GetVector3("tableOffset");
    EXPECT_EQ(offset, glm::vec3(0.0f, -40.0f, 0.0f));

    // The order is part of the check: the keys are expected ascending, whatever order Lua would
    // walk the table in.
    EXPECT_EQ(m.server_ip()->GetKeys(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(m.server_ip()->ContainKey_int(3));
    EXPECT_FALSE(m.server_ip()->ContainKey_int(4));
    EXPECT_TRUE(m.language_country()->ContainKey_int(10));
    EXPECT_TRUE(m.country_server()->ContainKey_str("US"));
    EXPECT_FALSE(m.country_server()->ContainKey_str("XX"));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(XLuaMgrBootTest, EveryConstantTheClientReadsIsInSingleValue) {
    test::UseBuiltinContent();
    auto table = XLuaMgr::Instance().detsingle_valueail();
    // These names must match the row keys in the content letter for letter, so a rename has to
    // happen in both places.
    for (const char* name :
         {"BASIC_GOLD_LEVEL_UP", "BLINDS", "BROKE_REWARD", "BROKE_TIME", "FNISH_TUT_10", "FNISH_TUT_13",
          "FNISH_TUT_Ry500", "GOLDS_INVITE_FRIEND", "GOLDS_SHARE_GET", "GinRummy_Settle_Time", "INITIAL_CHIPS",
          "LEVEL_CHAT", "LINK_FACEBOOK_REWARD", "LOGIN_FACEBOOK_REWARD", "MAX_BET_REDANDBLUE", "MAX_CHAAL",
          "MAX_DAILY_WITHDRAW_NUMBER", "MAX_DAILY_WITHDRAW_NUMBER_2", "MAX_INVITE_FRIEND", "MAX_ONCE_WITHDRAW_NUMBER",
          "MAX_POT", "MAX_TURN_TEEN", "MIN_ONCE_WITHDRAW_NUMBER", "NUM_CHAT_COLOUR", "NUM_HEAD_IMG", "NUM_SEND_GOLD",
          "PRIVITE_TALBE_OPEN", "PoolRummy_Settle_Time", "RATE_REWARD", "REGISTRATION_FEE", "RUMMY500_LEAVE_POINT",
          "RUMMY_500_JIESUAN_TIME", "Ry500Two_Settle_Time"}) {
        EXPECT_TRUE(table->ContainKey_str(name)) << name;
        // Presence alone is not enough. A row whose value is 0 passes the check above and fails
        // here.
        EXPECT_GT(table->GetInt(name, "value"), 0) << name;
    }
}

TEST_F(XLuaMgrBootTest, EveryViewEffectNameTheClientReadsHasAValue) {
    test::UseBuiltinContent();
    auto effect = XLuaMgr::Instance().mViewEffect();
    // localServer is a switch and may be 0 or below; all others are timings or sizes.
    for (const char* name :
         {" ginkikeInter", "chipMove2Center", "coinDown2HeadTime", "coinFlyTime", "coinInterTime", "coinLaterInter",
          "coinPreInter", "coinRotateSpeed", "effectRange", "ginkikeColorShow", "ginkikeInfoShow",
          "ginkikeShowDelayTime", "nextSingleCardInter", "singleCardMove", "singleCardMove2Hand", "singleCardRotate",
          "tableHeight", "tableWidth", "throwCardBlinkAlpha", "throwRange", "texasBeginShowSelfCardTypeDelay",
          "texasBetMoveTime", "texasCollectBet", "texasOneSettleShowTime", "texasOneSettleTypeScaleTime",
          "texasOneSettleVictorAudioPlayDelayTime", "texasRatioDelayShowTime", "texasSettleCardShowTime",
          "texasSettleDelayTime", "texasShowDeskCardDelayTime", "texasShowDeskCardRotateTime",
          "texasShowDeskCardScaleTime", "texasShowOneSettleTypeDelayTime", "texasTotalBetShow1Num",
          "texasTotalBetShow2Num", "texasTurnShowSelfCardTypeDelay"}) {
        // GetFloat gives 0 for a name the content lacks, as "ginkikeInter" without its blank shows
        // in the test of typed reads. Demanding more than 0 therefore catches a missing name as
        // well as a zero value.
        EXPECT_GT(effect->GetFloat(name), 0.0f) << name;
    }
    EXPECT_LT(effect->GetFloat("dropDown"), 0.0f) << "the lowered hand's height lies below the screen";
    EXPECT_NE(effect->GetVector3("throwCardBlinkCol"), glm::vec3(0.0f));
    // An unknown sound gives -1, so a positive number shows that "discard" is really listed.
    EXPECT_GT(effect->GetAudioInt("discard"), 0);
}

TEST_F(XLuaMgrBootTest, ModulesAreAskedForByExactAssetKey) {
    test::ContentFolder folder;
    folder.AddModule("lua_txt/luamain", "require 'lua_txt/a.b'");
    folder.AddModule("lua_txt/a.b", "dotted = true");
    // The recorder notes a request before it passes it on, so the list holds the keys as asked
    // for, in order, even for a load that finds nothing.
    auto recorder = std::make_shared<test::RecordingLoader>(
        std::make_shared<BuiltinAssetLoader>(std::vector<std::string>{folder.Root()}));
    LuaAssets::SetLoader(recorder);

    XLuaMgr::Instance();

    // Stops the test before the indexing below if a load is missing. More than two loads are
    // allowed, but the boot module must come first and the module it requires second.
    ASSERT_GE(recorder->loads.size(), 2u);
    EXPECT_EQ(recorder->loads[0].key, "Assets/client_res/lua_txt/luamain.txt");
    EXPECT_EQ(recorder->loads[0].bundle, "");
    EXPECT_EQ(recorder->loads[0].type, engine::AssetType::Text);
    EXPECT_EQ(recorder->loads[1].key, "Assets/client_res/lua_txt/a.b.txt") << "dots are not folders";
    EXPECT_EQ(XLuaMgr::env().Global("dotted").As<bool>(), true);
}

TEST_F(XLuaMgrBootTest, PathsLeavingTheContentAreNotFoundWithoutAsking) {
    test::ContentFolder folder;
    folder.AddModule("lua_txt/luamain", "");
    auto recorder = std::make_shared<test::RecordingLoader>(
        std::make_shared<BuiltinAssetLoader>(std::vector<std::string>{folder.Root()}));
    LuaAssets::SetLoader(recorder);
    XLuaMgr::Instance();
    // The boot itself loaded luamain. Clearing the list leaves only what the next require asks
    // for.
    recorder->loads.clear();
    test::LogCapture log;

    auto r = XLuaMgr::env().DoString("require '../../etc/passwd'");

    EXPECT_FALSE(r.ok());
    // An empty list shows that the path was refused before it reached the loader. A loader that
    // merely failed to find the file would have left an entry.
    EXPECT_TRUE(recorder->loads.empty());
}

TEST_F(XLuaMgrBootTest, FailedBootIsLoggedAndLeavesEveryTableUnbound) {
    struct Case {
        const char* what;
        const char* luamain;  // null: no boot module at all
        const char* logged;
    };
    // Each row breaks the boot at a different stage: finding luamain, running it, requiring
    // another module, and compiling it. The logged part tells them apart, for instance the
    // module's name for a missing one and the script's own words for error().
    const std::vector<Case> cases = {
        {"missing boot module", nullptr, "lua_txt/luamain"},
        {"Lua error in the boot", "error('broken content')", "broken content"},
        {"missing required module", "require 'lua_table/none/none'", "lua_table/none/none"},
        {"syntax error", "buy_gold = {", "lua_txt/luamain"},
    };
    for (const auto& c : cases) {
        // The fixture resets only once per test, but each case needs a boot of its own. Without
        // this, Instance() would return the manager of the case before and the new content would
        // not be booted.
        test::ResetLua();
        test::ContentFolder folder;
        if (c.luamain) folder.AddModule("lua_txt/luamain", c.luamain);
        test::UseFolder(folder);
        // Has to exist before Instance(), because the errors are logged during the boot.
        test::LogCapture log;

        XLuaMgr& m = XLuaMgr::Instance();

        EXPECT_TRUE(Contains(log.Errors(), "lua do string wrong!")) << c.what;
        EXPECT_TRUE(Contains(log.Errors(), c.logged)) << c.what;
        // Null accessors mark a boot that did not finish. This differs from a finished boot whose
        // content lacks a table: there the accessor exists and its reads raise.
        EXPECT_EQ(m.buy_gold(), nullptr) << c.what;
        EXPECT_EQ(m.mViewEffect(), nullptr) << c.what;
        EXPECT_EQ(m.local_server_lua(), nullptr) << c.what;
        EXPECT_TRUE(XLuaMgr::env().IsOpen()) << "the environment stays for later loads";
    }
}

// A library of a layer above, as the app adds them.
int gProbeOpened = 0;
// Adds a global table Probe whose Answer() returns 42. It is a plain function and can't carry a
// count of its own, so it counts its runs in gProbeOpened.
void OpenProbe(engine::LuaState& state) {
    ++gProbeOpened;
    engine::LuaRef lib = state.Library("Probe");
    state.SetFunction(lib, "Answer", [] { return 42; });
}

// Openers are registered on the class and not on an instance. The fixture clears them before and
// after each test, so that Probe does not turn up in the environment of another one.
class XLuaMgrLibrariesTest : public XLuaMgrBootTest {
protected:
    void SetUp() override {
        XLuaMgrBootTest::SetUp();
        XLuaMgr::ClearLibraryOpeners();
        gProbeOpened = 0;
        test::UseFolder(folder);
    }
    void TearDown() override {
        XLuaMgr::ClearLibraryOpeners();
        XLuaMgrBootTest::TearDown();
    }
    // As a member it is removed only after TearDown, when ResetLua() has already dropped the
    // loader that reads from it.
    test::ContentFolder folder;
};

TEST_F(XLuaMgrLibrariesTest, TheBootsTopLevelCodeCallsAddedLibrariesAndAReloadKeepsThem) {
    // boots counts the runs of luamain within one environment. A fresh environment would start it
    // at 1 again, so the 2 expected after the reload proves that the globals were kept.
    folder.AddModule("lua_txt/luamain", "answer = Probe.Answer(); boots = (boots or 0) + 1");
    // Must come before Instance(), since luamain calls Probe.Answer() at its top level and would
    // fail without the library.
    XLuaMgr::AddLibraryOpener(&OpenProbe);
    XLuaMgr::AddLibraryOpener(&OpenProbe);
    test::LogCapture log;

    XLuaMgr& m = XLuaMgr::Instance();

    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_EQ(XLuaMgr::env().Global("answer").As<int>(), 42);
    EXPECT_NE(m.buy_gold(), nullptr) << "the boot ran through and bound the tables";
    EXPECT_EQ(gProbeOpened, 1) << "an opener added twice is opened once";

    // Replaces the file of the first boot. The reload has to read it again to get 42 + 1 = 43;
    // running the old text would give 42.
    folder.AddModule("lua_txt/luamain", "answer = Probe.Answer() + 1; boots = (boots or 0) + 1");
    m.ReloadLua();

    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_EQ(XLuaMgr::env().Global("answer").As<int>(), 43) << "the reloaded boot still finds the library";
    EXPECT_EQ(XLuaMgr::env().Global("boots").As<int>(), 2);
    EXPECT_EQ(gProbeOpened, 1) << "the reload keeps the environment and its libraries";
}

TEST_F(XLuaMgrLibrariesTest, ALibraryAddedAfterTheBootIsOpenedAtOnce) {
    folder.AddModule("lua_txt/luamain", "early = type(Probe)");
    XLuaMgr::Instance();
    // type() gives the text "nil" for an unset global, so this shows that the boot ran without the
    // library. If it were there already, the rest would prove nothing about adding it late.
    ASSERT_EQ(XLuaMgr::env().Global("early").As<std::string>(), "nil");

    // The environment is open by now, so the opener runs within this call and not at some later
    // boot or reload.
    XLuaMgr::AddLibraryOpener(&OpenProbe);

    EXPECT_EQ(gProbeOpened, 1);
    ASSERT_TRUE(XLuaMgr::env().DoString("late = Probe.Answer()").ok());
    EXPECT_EQ(XLuaMgr::env().Global("late").As<int>(), 42);
}

TEST_F(XLuaMgrBootTest, LogoutKeepsTheEnvironmentAndTheBoundTables) {
    test::UseBuiltinContent();
    XLuaMgr& before = XLuaMgr::Instance();
    engine::LuaState* env = &before.mEnv();
    auto gold = before.buy_gold();

    // Releases the singletons as a logout does. XLuaMgr has to outlive it, because its tables are
    // used after the logout too.
    SingleBase::ReleaseAll();

    // Asked before Instance(), which would create a manager if there were none and so hide the
    // loss.
    ASSERT_TRUE(XLuaMgr::HasInstance());
    XLuaMgr& after = XLuaMgr::Instance();
    EXPECT_EQ(&after, &before);
    EXPECT_EQ(&after.mEnv(), env);
    // Binding again gives a new accessor, so an equal one shows that the table was not even
    // rebound. The read below shows that the environment behind it still answers.
    EXPECT_EQ(after.buy_gold(), gold);
    EXPECT_EQ(after.buy_gold()->GetInt(3, "discount"), 30000);
}

}  // namespace
}  // namespace poke
