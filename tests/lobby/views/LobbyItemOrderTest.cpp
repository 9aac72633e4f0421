/*
 * Checks the lookup tables for lobby items and the stored order in which the lobby lists its play
 * methods. LobbyItemSort moves one play method to the third place in memory, and a routine writes
 * the result to a JSON file on a later frame. A new instance reads that file and falls back to the
 * default order if it holds no usable list. The tests therefore release the singleton to stand for
 * a new session, and step frames wherever the file matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/lobby/views/LobbyItemOrder.h"
#include "engine/platform/Paths.h"
#include "tests/support/log/LogCapture.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

using Order = std::vector<PlayMethodType>;

struct StoredOrder : test::UiScene {
    std::string dataDir;
    void SetUp() override {
        // The base scene is set up first, and the data path is changed before a test first asks
        // for the order singleton, which reads its file from there.
        UiScene::SetUp();
        dataDir = engine::Paths::MakeTempFolder("lobby-order");
        ASSERT_FALSE(dataDir.empty());
        engine::Paths::SetPersistentDataPath(dataDir);
    }
    void TearDown() override {
        UiScene::TearDown();
        engine::Paths::RestoreDefaults();
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::filesystem::remove_all(dataDir, ec);
    }
    // The name is joined on directly, so the separator has to come from one of the two strings.
    std::string File() const { return dataDir + lobbyItemOrderIns::kFileName; }
    std::string ReadFile() const {
        std::ifstream in(File());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteFile(const std::string& text) const { std::ofstream(File()) << text; }
    // Turns plain numbers into play methods by value, so expected orders can be written just as
    // the file stores them.
    static Order Numbers(std::initializer_list<int> numbers) {
        Order out;
        for (int n : numbers) out.push_back(static_cast<PlayMethodType>(n));
        return out;
    }
};

TEST(LobbyItemTable, EachOrderNamesThePlayMethodOfItsMember) {
    // Order numbers and play method values are two different numberings: order 0 names Play_13,
    // whose own value is 2.
    struct Case {
        int order;
        PlayMethodType type;
    } cases[] = {{0, Play_13},        {1, Play_TeenPatti},   {2, Play_Pool},     {3, Null},
                 {4, Play_MalayRy_4}, {5, Play_Texas},       {6, Play_Rummy500Tow}, {7, Play_Gin},
                 {8, Play_Rummy500},  {9, Play_RedBlackFight},
                 // no member: the play method of the same number
                 {11, Play_13Gem},    {100, Play_13PRIX}};
    for (const Case& c : cases) EXPECT_EQ(LobbyItemTable::GetRealPlayMethodByOrder(c.order), c.type) << c.order;
}

TEST(LobbyItemTable, PicturesAndFirstGameKeysByPlayMethod) {
    struct Case {
        PlayMethodType type;
        const char* effect;
        const char* sprite;
        const char* firstKey;
    } cases[] = {
        {Play_TeenPatti, "lobbyItem_patti3", "item_5", ""},
        {Play_13, "lobbyItem_13Card", "item_1", "mFirstBeginKey_13Rummy"},
        {Play_Gin, "lobbyItem_gin", "item_2", "mFirstBeginKey_10Rummy"},
        {Play_Rummy500, "lobbyItem_persian", "item_3", "mFirstBeginKey_Ry500"},
        {Play_Pool, "lobbyItem_pool", "item_7", ""},
        {Play_Rummy500Tow, "lobbyItem_rummy500", "item_4", ""},
        {Play_MalayRy_3, "lobbyItem_malay", "", ""},
        {Play_MalayRy_4, "lobbyItem_malay", "", ""},
        {Play_Texas, "lobbyItem_texas", "", ""},
        // above 10: neither an effect nor a picture
        {Play_13Gem, "", "", ""},
        {Null, "", "", ""},
    };
    // An empty string means that there is no such name; the two Malay variants, for instance,
    // share an effect and have no sprite.
    for (const Case& c : cases) {
        EXPECT_EQ(LobbyItemTable::EffectName(c.type), c.effect) << c.type;
        EXPECT_EQ(LobbyItemTable::ItemSpriteName(c.type), c.sprite) << c.type;
        EXPECT_EQ(LobbyItemTable::FirstBeginKey(c.type), c.firstKey) << c.type;
    }
}

TEST_F(StoredOrder, MovingAPlayMethodPutsItThirdAndKeepsTheOthersInTheirOrder) {
    // The default order is 1, 4, 2, 3, 0, 5, 6, 7. Play_13 has the value 2 and is already third,
    // so its case leaves the order as it was. For Play_Private, value 1, removal gives 4, 2, 3, 0,
    // 5, 6, 7, and insertion at index 2 gives 4, 2, 1, 3, 0, 5, 6, 7.
    struct Case {
        PlayMethodType moved;
        Order expected;
    } cases[] = {
        {Play_13, Numbers({1, 4, 2, 3, 0, 5, 6, 7})},
        {Play_TeenPatti, Numbers({1, 4, 0, 2, 3, 5, 6, 7})},
        {Play_Private, Numbers({4, 2, 1, 3, 0, 5, 6, 7})},
        {Play_RedBlackFight, Numbers({1, 4, 7, 2, 3, 0, 5, 6})},
    };
    for (const Case& c : cases) {
        // Each case starts from the default again. No frame runs in between, so the previous
        // case's order has not reached the file.
        lobbyItemOrderIns::StaticRelease();
        lobbyItemOrderIns& order = lobbyItemOrderIns::Instance();
        ASSERT_EQ(order.mRealOrderSorts, lobbyItemOrderIns::DefaultOrder());
        order.LobbyItemSort(c.moved);
        EXPECT_EQ(order.mRealOrderSorts, c.expected) << c.moved;
        // GetOrder is the position counted from zero, so 2 is the third place.
        EXPECT_EQ(order.GetOrder(c.moved), 2);
    }
}

TEST_F(StoredOrder, AShortOrderTakesTheMovedOneAtItsEnd) {
    lobbyItemOrderIns& order = lobbyItemOrderIns::Instance();
    // Once Play_Gin is taken out only one entry remains, so index 2 does not exist and the moved
    // one goes to the end.
    order.mRealOrderSorts = {Play_Gin, Play_13};
    order.LobbyItemSort(Play_Gin);
    EXPECT_EQ(order.mRealOrderSorts, (Order{Play_13, Play_Gin}));
}

TEST_F(StoredOrder, AMissingPlayMethodChangesNothingAndIsLogged) {
    test::LogCapture log;
    lobbyItemOrderIns& order = lobbyItemOrderIns::Instance();
    // Play_Texas is not in the default order, so there is nothing to move and GetOrder reports -1.
    order.LobbyItemSort(Play_Texas);
    EXPECT_EQ(order.mRealOrderSorts, lobbyItemOrderIns::DefaultOrder());
    EXPECT_EQ(order.GetOrder(Play_Texas), -1);
    EXPECT_TRUE((log.Count("init lobby item failed !!!") > 0));
    EXPECT_TRUE((log.Count("no contain the type : Play_Texas") > 0));
    // The unchanged order is still stored by the write that follows.
    Frame();
    Frame();
    EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(StoredOrder, StoredAFrameLaterOnceForMovesOfOneFrameAndReadBackByTheNextSession) {
    lobbyItemOrderIns& order = lobbyItemOrderIns::Instance();
    order.LobbyItemSort(Play_TeenPatti);
    // The second move builds on the first: 1, 4, 0, 2, 3, 5, 6, 7 after Play_TeenPatti, then 1, 4,
    // 3, 0, 2, 5, 6, 7 after Play_Gin, whose value is 3.
    order.LobbyItemSort(Play_Gin);
    EXPECT_FALSE(std::filesystem::exists(File())) << "written by the routine, not at once";
    Frame();
    Frame();
    const std::string text = ReadFile();
    // With exceptions turned off, a parse error gives a discarded value, which the next line
    // reports together with the text.
    auto json = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << text;
    EXPECT_EQ(json["mRealOrderSorts"], nlohmann::json({1, 4, 3, 0, 2, 5, 6, 7})) << "the latest order";
    EXPECT_NE(text.find('\n'), std::string::npos) << "indented";
    // Only the order file is left: the write went through a temporary file.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) files += entry.is_regular_file();
    EXPECT_EQ(files, 1);

    lobbyItemOrderIns::StaticRelease();
    EXPECT_EQ(lobbyItemOrderIns::Instance().mRealOrderSorts, Numbers({1, 4, 3, 0, 2, 5, 6, 7}));
}

TEST_F(StoredOrder, AFileThatHoldsNoOrderLeavesTheDefault) {
    // One wrong element spoils the whole list: with 1, "two", 3 the default is used, not the two
    // valid numbers.
    for (const char* text : {"", "not json", "[1, 2]", R"({"mRealOrderSorts": "1,2"})",
                             R"({"mRealOrderSorts": [1, "two", 3]})", R"({"other": [1]})"}) {
        WriteFile(text);
        lobbyItemOrderIns::StaticRelease();
        EXPECT_EQ(lobbyItemOrderIns::Instance().mRealOrderSorts, lobbyItemOrderIns::DefaultOrder()) << text;
    }
}

TEST_F(StoredOrder, ALogoutBeforeTheWriteStoresNothing) {
    lobbyItemOrderIns::Instance().LobbyItemSort(Play_Gin);
    // Releasing the instance before a frame has run drops the pending write, so the frames below
    // create no file.
    lobbyItemOrderIns::StaticRelease();
    Frame();
    Frame();
    EXPECT_FALSE(std::filesystem::exists(File()));
}

}  // namespace
}  // namespace poke
