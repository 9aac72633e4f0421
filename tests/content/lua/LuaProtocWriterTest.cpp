/*
 * Checks that LuaProtocWriter copies the protocol schemas out of the Lua content into the "protoc"
 * folder under the persistent data path. A test first chooses the content, then calls Instance(),
 * which creates the folder, then ProtocInit(), which writes the files and returns whether all went
 * well. The results are read back as raw bytes, so line ends count too. ResetLua() runs around
 * each test because the writer is a singleton.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "client/content/lua/LuaProtocWriter.h"
#include "engine/platform/Paths.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

namespace fs = std::filesystem;

// Opens in binary mode, so line ends arrive unchanged. A file that can't be opened reads as empty
// text.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class LuaProtocWriterTest : public ::testing::Test {
protected:
    void SetUp() override { test::ResetLua(); }
    void TearDown() override { test::ResetLua(); }

    static fs::path Folder() { return fs::path(engine::Paths::PersistentDataPath()) / "protoc"; }
};

TEST_F(LuaProtocWriterTest, FirstRunWritesTheSchemasMadeFromTheProtocolSources) {
    test::UseBuiltinContent();
    // The folder has to be absent here, otherwise the next check would not show that Instance()
    // alone creates it.
    ASSERT_FALSE(fs::exists(Folder()));

    LuaProtocWriter& writer = LuaProtocWriter::Instance();
    EXPECT_TRUE(fs::is_directory(Folder()));
    EXPECT_EQ(writer.mSaveDir(), engine::Paths::PersistentDataPath() + "/protoc/");

    EXPECT_TRUE(writer.ProtocInit());
    for (const char* pkg : {"common", "game", "role"}) {
        const std::string source = ReadAll(fs::path("proto") / (std::string(pkg) + ".proto"));
        // A source that can't be opened also reads as empty, and two empty texts would compare
        // equal below. The path is relative, so the test needs a working directory that holds
        // "proto".
        ASSERT_FALSE(source.empty()) << pkg;
        EXPECT_EQ(ReadAll(Folder() / (std::string(pkg) + ".proto")), source) << pkg;
    }
    EXPECT_FALSE(fs::exists(Folder() / "account.proto"));
}

TEST_F(LuaProtocWriterTest, EachRewriteHoldsTheTextAndOneLineEnd) {
    test::ContentFolder folder;
    for (const char* pkg : {"common", "game", "role"})
        folder.Add(std::string("Assets/client_res/lua_txt/lua_proto/") + pkg + ".proto.txt",
                   std::string("syntax = \"proto2\"; package ") + pkg + ";");
    test::UseFolder(folder);
    LuaProtocWriter& writer = LuaProtocWriter::Instance();

    ASSERT_TRUE(writer.ProtocInit());
    EXPECT_EQ(ReadAll(Folder() / "game.proto"), "syntax = \"proto2\"; package game;");
    // The first write above ends without a line end. Two more runs leave exactly one "\n", so
    // rewriting neither appends the schema again nor adds a line end per run.
    ASSERT_TRUE(writer.ProtocInit());
    ASSERT_TRUE(writer.ProtocInit());
    EXPECT_EQ(ReadAll(Folder() / "game.proto"), "syntax = \"proto2\"; package game;\n");
    for (const auto& entry : fs::directory_iterator(Folder()))
        EXPECT_EQ(entry.path().extension(), ".proto") << "no temporary file left: " << entry.path();
}

TEST_F(LuaProtocWriterTest, AMissingSchemaIsLoggedAndTheOthersAreStillWritten) {
    test::ContentFolder folder;
    folder.Add("Assets/client_res/lua_txt/lua_proto/common.proto.txt", "common");
    folder.Add("Assets/client_res/lua_txt/lua_proto/role.proto.txt", "role");
    test::UseFolder(folder);
    test::LogCapture log;

    EXPECT_FALSE(LuaProtocWriter::Instance().ProtocInit());

    // One missing schema out of three gives one error and a false result, while role, named after
    // the missing game in these tests, is still written.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "目标文件错误");
    EXPECT_EQ(ReadAll(Folder() / "common.proto"), "common");
    EXPECT_EQ(ReadAll(Folder() / "role.proto"), "role");
    EXPECT_FALSE(fs::exists(Folder() / "game.proto"));
}

TEST_F(LuaProtocWriterTest, AFolderRemovedAfterInitIsAFailureNotACrash) {
    test::UseBuiltinContent();
    LuaProtocWriter& writer = LuaProtocWriter::Instance();
    // The folder was made by Instance(), and ProtocInit() does not make it again, so each of the
    // three schemas fails and logs its own error.
    fs::remove_all(Folder());
    test::LogCapture log;

    EXPECT_FALSE(writer.ProtocInit());
    EXPECT_EQ(log.Errors().size(), 3u);
}

}  // namespace
}  // namespace poke
