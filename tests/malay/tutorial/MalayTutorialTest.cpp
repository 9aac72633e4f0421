/*
 * Plays a guided Malay round from the lobby to the way out, with Lua on the server's side. A test
 * writes its steps to a temporary folder, adds or leaves out the Lua server, and enters the table
 * as a tutorial. From there it sends the server's messages itself, touches cards and slots, and
 * runs frames so the manager can move to the next step. One test goes through every step, the
 * other has no server to open; both must end in the lobby with no connection or message handlers
 * left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "client/content/assets/AssetManager.h"
#include "client/content/assets/PublishType.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/gin13/Gin13BtnsListener.h"
#include "client/gin13/Gin13ObjectiveModel.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/localserver/LocalServerLua.h"
#include "client/localserver/LuaLocalServer.h"
#include "client/malay/MalayRyCardController.h"
#include "client/malay/MalayRyTableGroupController.h"
#include "client/table/CardOperator.h"
#include "client/tutorial/TutorialInstall.h"
#include "client/tutorial/tutorialItem.h"
#include "client/tutorial/tutorialManager.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/platform/Paths.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/malay/MalayEntryFixture.h"
#include "tests/support/log/LogCapture.h"
#include "tests/tutorial/TutorialScene.h"

namespace poke {
namespace {

using test::kSelf;

// A tutorial server list that holds only what a test adds; each server records
// what reaches it and answers nothing (the test plays the server's part).
constexpr const char* kServers = R"(
local Recorder = {}
Recorder.__index = Recorder
function Recorder:Init(outer) self.outer = outer; self.got = {} end
function Recorder:Client2Server(id, ms) self.got[#self.got + 1] = id .. ' ' .. ms end
function Recorder:FrameLogic() end
function Recorder:Close() end
local_server_lua = { servers = {} }
function local_server_lua:GetLuaServer(name) return self.servers[name] end
function local_server_lua.add(name) local_server_lua.servers[name] = setmetatable({}, Recorder) end
)";

// The tutorial type for this table. It picks the step file that WriteSteps fills and is set on the
// manager before entering, so both must use the same number.
constexpr int32_t kMalayTutorial = 3;

// The Malay table installed as the app installs it, the tutorial installed
// over it, the overlay a recording stand-in and the step file the test's own.
class MalayTutorialTable : public test::MalayEntryTable {
protected:
    void SetUp() override {
        MalayEntryTable::SetUp();
        // The recorded calls are shared by all tests, so what an earlier one left is removed
        // first.
        test::OverlayCalls().clear();
        UIManager::RegisterView<test::FakeOverlay>(tutorialManager::kOverlayView);
        // The overlay and the recorded views get an empty canvas, as the tests only watch them
        // being opened. Any other name is built from its real prefab, because the table needs its
        // true parts. A prefab that can't be read or parsed gives null.
        UIManager::SetTemplateSource([this](const std::string& name) -> engine::GameObject* {
            bool bare = name == tutorialManager::kOverlayView;
            for (const std::string& recorded : kRecorded) bare = bare || name == recorded;
            if (bare) {
                auto* go = world.CreateObject(name);
                go->AddComponent<engine::RectTransform>();
                go->AddComponent<engine::Canvas>();
                return go;
            }
            auto text = ReadContent("Assets/client_res/prefab/ui/" + name + ".prefab");
            auto json = text ? engine::Template::Parse(*text) : std::nullopt;
            return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
        });
        mSteps = engine::Paths::MakeTempFolder("malay-tutorial");
        // Built-in resources now come from the temporary folder, so the tutorial reads the steps
        // that WriteSteps puts there.
        AssetManager::SetBuiltinRes(engine::BuiltinResources({mSteps}));
        PublishTypeHolder::Set(PublishType::MobileLocal);
        // The Lua libraries and the test's server list are put in place before Instance() below is
        // called, because scripts may ask for them from then on.
        XLuaMgr::AddLibraryOpener(&NetMgr::OpenLuaLibrary);
        XLuaMgr::AddLibraryOpener(&OpenLocalServerLua);
        folder.AddModule("lua_txt/luamain", kServers);
        test::UseFolder(folder);
        XLuaMgr::Instance();
        InstallTutorial();
        // The lobby reports are not this test's; the leave is the manager's own (stage 5).
        tutorialManager::Hooks hooks = tutorialManager::GetHooks();
        // Only this hook is replaced. The set is copied after InstallTutorial, so the hooks it
        // installed stay in force.
        hooks.sendLobby = [](eMsgId, const google::protobuf::Message&) {};
        tutorialManager::SetHooks(std::move(hooks));
    }
    // Undoes the static hooks, library openers, resources and publish type that SetUp changed,
    // since they would otherwise reach the next test. The step folder goes last, after nothing
    // reads from it any more.
    void TearDown() override {
        tutorialManager::SetHooks({});
        Gin13Rummy::SetHooks({});
        CardOperator::SetHooks({});
        Gin13BtnsListener::SetTutorialHooks({});
        Gin13ObjectiveModel::SetHooks({});
        XLuaMgr::ClearLibraryOpeners();
        AssetManager::SetBuiltinRes(engine::BuiltinResources());
        PublishTypeHolder::Set(PublishType::MobileAssetBundle);
        MalayEntryTable::TearDown();
        std::error_code ec;
        // The error_code form doesn't throw, so a folder that can't be deleted doesn't fail the
        // test.
        std::filesystem::remove_all(mSteps, ec);
    }

    // The assertion leaves only this helper, not the calling test, which goes on after a Lua error
    // with the failure recorded.
    static void Lua(const std::string& code) {
        auto r = XLuaMgr::env().DoString(code);
        ASSERT_TRUE(r.ok()) << r.error().message;
    }
    void WriteSteps(const std::vector<test::Step>& steps) {
        const std::string key = tutorialManager::StepFileOf(kMalayTutorial);
        // The key starts with "Assets/", which the temporary folder replaces: Assets/a/b becomes
        // <folder>/a/b.
        const auto file = std::filesystem::path(mSteps) / key.substr(std::string("Assets/").size());
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything reads it.
        std::ofstream(file, std::ios::binary) << test::StepFile(steps);
    }
    // The first-game offer's part: the type and the mark; then the lobby enters the table.
    void EnterTutorialTable() {
        // Type and mark come before the entry, since entering is where the table has to know that
        // it belongs to a tutorial.
        tutorialManager::Instance().mTutorialType = kMalayTutorial;
        tutorialManager::Instance().MarkTutorialBegin();
        EnterFromLobby();
    }
    // The tutorial server's part, played by the test.
    static void Serve(eMsgId id, const google::protobuf::Message& body) {
        // The message is queued as if it had come over the wire, and the one frame after it lets
        // the client handle it. The partial form serializes even when required fields are unset.
        NetMgr::Instance().AddServerMsg(test::TableWire::Frame(id, body.SerializePartialAsString(), 0));
        Frame();
    }
    // Turns seconds into whole frames at 30 a second. Adding 0.5 rounds to the nearest, so 0.1 s
    // is 3 frames and 0.6 s is 18 even if the product falls slightly short.
    static void Run(double seconds) { Frame(static_cast<int>(seconds * 30.0 + 0.5)); }
    // Calls the card's click listener directly, without a pointer or raycast, so it doesn't show
    // whether something covers the card.
    static void Touch(const char* card) {
        MalayRyCardController* c = MalayRyHandCardsManager::Instance().GetCard(test::Card(card));
        ASSERT_NE(c, nullptr) << card;
        auto* relay = c->gameObject()->GetComponent<EventListener>();
        ASSERT_TRUE(relay && relay->onClick) << card << " takes no touch";
        engine::PointerEventData data;
        relay->onClick(data, c->gameObject());
    }
    static std::vector<std::string> ServerGot() {
        std::vector<std::string> out;
        // Lua joins the recorded lines with ';' into one global string, which is easier to read
        // from here than a table. Without a malay_ry server the list is empty, not an error.
        auto got = XLuaMgr::env().DoString(
            "got = table.concat(local_server_lua.servers.malay_ry and local_server_lua.servers.malay_ry.got or {}, ';')");
        if (!got.ok()) return out;
        const std::string all = XLuaMgr::env().Global("got").As<std::string>().value_or("");
        size_t at = 0;
        while (at < all.size()) {
            // After the last ';' find gives npos, and min turns that into the end of the string.
            // For "a 1;b 2" the pieces are 0 to 3 and 4 to 7; then `at` is 8 and the loop ends.
            const size_t end = std::min(all.find(';', at), all.size());
            out.push_back(all.substr(at, end - at));
            at = end + 1;
        }
        return out;
    }
    static tutorialManager& M() { return tutorialManager::Instance(); }

    test::ContentFolder folder;
    std::string mSteps;
};

// A group step over 3H 4H 5H that shows on the own turn, then a step a slot touch ends.
std::vector<test::Step> GroupThenSlot() {
    test::Step group;
    group.trigger = 1;
    group.kind = 9;
    group.tip = "group";
    // The same three cards are dealt and touched in the test below; changing them here means
    // changing both.
    group.item = R"({"cardsList":["Heart,3,0","Heart,4,0","Heart,5,0"]})";
    test::Step slot;
    slot.trigger = 3;
    slot.kind = 0;
    slot.tip = "slot";
    return {group, slot};
}

TEST_F(MalayTutorialTable, TheTutorialGuidesTheRoundAndLeavesThroughStageFive) {
    // The server has to be in the list before the table is entered, because entering looks it up
    // by this name.
    Lua("local_server_lua.add('malay_ry')");
    WriteSteps(GroupThenSlot());
    EnterTutorialTable();

    // The table plays against the Lua tutorial server, not a connection of its own.
    MalayRyWeb* web = MalayRyWeb::Current();
    ASSERT_NE(web, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<LuaLocalServer>(web->Transport()), nullptr);
    EXPECT_TRUE(wires.empty());
    Run(0.1);
    ASSERT_FALSE(ServerGot().empty());
    // Recorder stores "id ms", so the first thing the server got is the player's own id with
    // message 16385.
    EXPECT_EQ(ServerGot().front(), std::string(kSelf) + " 16385");
    // The tutorial took the view: no chat or emoji in its way.
    MalayRyData* table = Table();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->mView, nullptr);
    EXPECT_FALSE(table->mView->btnChat_tr->gameObject()->activeSelf());
    EXPECT_FALSE(table->mView->btnEmoji_tr->gameObject()->activeSelf());

    game::EnterGameRsp seats;
    *seats.add_players() = test::Seat(kSelf, 0);
    *seats.add_players() = test::Seat("b", 1);
    *seats.add_players() = test::Seat("c", 2);
    *seats.add_players() = test::Seat("d", 3);
    Serve(eMsgId::CMD_S2C_GAME_ENTER, seats);
    game::Begin deal;
    // The three cards of the step lie between two others, so the guide has to pick them out of a
    // mixed hand.
    for (int32_t c : test::Cards("3H 9C 4H KD 5H")) deal.add_cards(c);
    deal.set_turn(20);
    Serve(eMsgId::CMD_S2C_GAME_BEGIN, deal);
    // Makes sure the hand is up to date before the step and Touch look for its cards.
    MalayRyHandCardsManager::Instance().RefreshCardList();
    Run(0.5);
    game::Turn turn;
    // The turn must be the player's own, as that is what brings up the first step.
    turn.set_id(kSelf);
    turn.set_turn(20);
    Serve(eMsgId::CMD_S2C_GAME_TURN, turn);
    ASSERT_NE(M().mCurTutorialItem(), nullptr);
    ASSERT_EQ(M().mCurTutorialIndex(), 0);
    EXPECT_NE(std::find(test::OverlayCalls().begin(), test::OverlayCalls().end(), "group 3"),
              test::OverlayCalls().end());

    // Any order; the step ends only once the whole set is selected.
    Touch("5H");
    Touch("3H");
    EXPECT_FALSE(M().mCurTutorialItem()->IsEnd());
    Touch("4H");
    EXPECT_TRUE(M().mCurTutorialItem()->IsEnd());
    // The step has ended, but the manager needs some frames to move on; 0.6 s gives it 18.
    Run(0.6);
    ASSERT_EQ(M().mCurTutorialIndex(), 1);

    // A touch on a tipped slot tells the tutorial; that was the last step, so the table is left.
    MalayRyTableGroupController* slot =
        MalayRyTableGroupController::Get(table->mView->tableContent_tr->gameObject()->Find("tabItem_0"));
    ASSERT_NE(slot, nullptr);
    // An untipped slot ignores touches, so the tip is set by hand; no round has been played that
    // would tip it.
    slot->FreshGroupTip();
    slot->OnClick();
    Run(1.0);
    EXPECT_FALSE(IsTutorialRunning());
    // Exactly one: leaving twice would open the lobby again.
    EXPECT_EQ(Opened("lobby_view_v2"), 1);
    EXPECT_EQ(NetMgr::Instance().GetGameWeb(), nullptr);
    const MalayRyData* left = Table();
    // The round's data may be gone or only marked as not in game; either counts as having left.
    EXPECT_TRUE(!left || !left->mIsInGame);
    EXPECT_EQ(MalayHandlers(), 0u);
    EXPECT_TRUE(wires.empty()) << "a tutorial table never re-enters";
}

TEST_F(MalayTutorialTable, AMissingTutorialServerGoesBackToTheLobbyOnce) {
    // The steps are written but no server is added, so GetLuaServer returns nil and opening the
    // table fails.
    WriteSteps(GroupThenSlot());
    test::LogCapture log;
    EnterTutorialTable();
    Run(1.0);

    // One message and, below, one lobby view show that the failure is handled once and not tried
    // again.
    EXPECT_EQ(log.Count("failed to open the Malay tutorial table"), 1);
    EXPECT_FALSE(IsTutorialRunning());
    EXPECT_EQ(Opened("lobby_view_v2"), 1);
    EXPECT_EQ(NetMgr::Instance().GetGameWeb(), nullptr);
    const MalayRyData* table = Table();
    EXPECT_TRUE(!table || !table->mIsInGame);
    EXPECT_EQ(MalayHandlers(), 0u);
    // No other connection is tried.
    EXPECT_TRUE(wires.empty());
    // What the entry holds for the table must also be released when opening fails, not only after
    // a finished round.
    EXPECT_TRUE(MalayRyEntryBase::HeldSystems().empty());
}

}  // namespace
}  // namespace poke
