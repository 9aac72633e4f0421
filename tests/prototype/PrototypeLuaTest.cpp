/*
 * Plays one turn of the offline table from a Lua script, through the GameCenter library opened on
 * the fixture's own Lua state. C++ steps the engine between script runs, because the deal takes
 * frames to finish, while the script's messages take effect within the call.
 */
#include "engine/lua/LuaState.h"
#include "tests/prototype/PrototypeScene.h"

namespace poke {
namespace {

using test::PrototypeScene;

class PrototypeLua : public PrototypeScene {
protected:
    // The scene and its deal reader have to exist before the game is installed and a script can
    // begin it.
    void SetUp() override {
        PrototypeScene::SetUp();
        PrototypeGame::Install();
        PrototypeGame::OpenLuaLibrary(lua);
    }
    void TearDown() override {
        // The starter is static and would otherwise outlast this fixture.
        GameCenter::SetGameStarter(nullptr);
        PrototypeScene::TearDown();
    }
    // A failed Lua assert comes back as an error result, whose message is reported here. The
    // ASSERT leaves just this helper, so the calling test goes on.
    void Run(const std::string& code) {
        auto r = lua.DoString(code);
        ASSERT_TRUE(r.ok()) << r.error().message;
    }
    engine::LuaState lua;
};

TEST_F(PrototypeLua, AScriptStartsTheTablePlaysATurnAndReleasesIt) {
    Run("GameCenter.Begin()");
    // Fifteen frames, enough for the deal to end and the own seat's turn to start.
    Seconds(0.5);
    // The stock is 52 - 10 - 10 - 1 = 31. An unknown message number and a text where a card value
    // belongs must both raise Lua errors, which pcall turns into false.
    Run(R"(
        local C = GameCenter
        assert(C.Count() == 5, "five entities")
        assert(not C.HasEntity(2) and C.HasEntity(C.SERVER))
        assert(#C.OwnHand() == 10 and #C.OtherHand() == 10)
        assert(C.PileTurn() == C.SELFPLAYER)
        assert(C.StockCount() == 31, "52 less two hands and the turned-up card")
        C.SendMsg(C.SELFPLAYER, C.SERVER, 7, false)   -- draw from the stock
        local hand = C.OwnHand()
        assert(#hand == 11)
        C.SendMsg(C.SELFPLAYER, C.SERVER, 8, hand[1])  -- discard the first card
        assert(#C.OwnHand() == 10)
        assert(C.PileTurn() == C.OTHERPLAYER)
        assert(not pcall(C.SendMsg, 0, 1, 999))
        assert(not pcall(C.SendMsg, 0, 1, 8, "AC"))
        C.Release()
        assert(C.Count() == 0 and C.StockCount() == -1)
    )");
    // The script's counts after C.Release() must not have created a new registry.
    EXPECT_FALSE(GameCenter::HasInstance());
}

}  // namespace
}  // namespace poke
