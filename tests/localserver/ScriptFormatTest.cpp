/*
 * Checks how replay scripts are read: the hexadecimal bodies, the JSON members with their defaults
 * and limits, and the paths a script may be loaded from. The codec and the parser are called
 * directly first; the later tests load files through BeginGuid, which returns 0 when a script
 * starts and 1 when it is refused. A fault in the structure rejects the whole script, while a body
 * with bad digits costs just its own item. Refusals are checked by their log text as well as by
 * the result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/localserver/LocalServer.h"
#include "client/localserver/LocalServerUtil.h"
#include "game.pb.h"
#include "tests/localserver/LocalServerTestSupport.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Frames;

TEST(ReplayHexCodec, DigitsOfEitherCaseDecodeAndAnythingElseIsRefused) {
    struct Case {
        std::string text;
        // Empty means refused, which differs from an empty vector: the empty text is a valid body
        // of no bytes.
        std::optional<std::vector<uint8_t>> bytes;
    };
    // Two digits make one byte, so "ab" is 10 * 16 + 11 = 171. "0x" has an even length and fails
    // on its second character; a prefix is not accepted.
    const Case cases[] = {
        {"", std::vector<uint8_t>{}},
        {"0a", std::vector<uint8_t>{10}},
        {"0A", std::vector<uint8_t>{10}},
        {"01abFF", std::vector<uint8_t>{1, 171, 255}},
        {"abc", std::nullopt},  // odd length
        {"0g", std::nullopt},
        {"- 1", std::nullopt},
        {"0x", std::nullopt},
    };
    for (const Case& c : cases) {
        test::LogCapture log;
        EXPECT_EQ(LocalServerUtil::hexString2Byte(c.text), c.bytes) << c.text;
        // A refusal logs exactly one error and a successful decode logs none.
        EXPECT_EQ(log.Count(engine::LogType::Error), c.bytes ? 0 : 1) << c.text;
    }
    // The 0 and the 16 check the padding: they must come out as "00" and "10", since a dropped
    // zero would shift every digit after it.
    const std::vector<uint8_t> bytes = {1, 171, 0, 16};
    EXPECT_EQ(LocalServerUtil::byte2HexString(bytes), "01ab0010");
    EXPECT_EQ(LocalServerUtil::hexString2Byte(LocalServerUtil::byte2HexString(bytes)), bytes);
}

TEST(ReplayScriptText, MembersReadByNameWithDefaultsAndWrittenBackAlike) {
    // The text starts with a UTF-8 byte order mark and holds an unknown member, extra; neither may
    // stop the parser.
    const auto parsed = LocalServerUtil::ParseScript(
        "\xEF\xBB\xBF{\"mSelfId\":\"r1\",\"extra\":1,\"mDatas\":[{\"handleType\":1,\"waitTime\":250,\"msg\":16392,"
        "\"data\":\"0801\",\"errorCode\":7,\"onlineChangeData\":\"CMD_S2C_GAME_TURN\"},{\"msg\":16386}]}");
    ASSERT_TRUE(parsed.ok()) << parsed.error().message;
    ASSERT_EQ(parsed->mSelfId, std::optional<std::string>("r1"));
    ASSERT_EQ(parsed->mDatas.size(), 2u);
    const MsgData& timed = parsed->mDatas[0];
    EXPECT_EQ(timed.handleType, eServerHandleType::eTimeTrigger);
    EXPECT_EQ(timed.waitTime, 250);
    EXPECT_EQ(timed.msg, eMsgId::CMD_S2C_GAME_TURN);
    EXPECT_EQ(timed.errorCode, 7);
    // The second item names only its msg, so everything else has to come from the defaults: client
    // trigger, client id 0 and no body.
    const MsgData& bare = parsed->mDatas[1];
    EXPECT_EQ(bare.handleType, eServerHandleType::eClientTrigger);
    EXPECT_EQ(static_cast<int>(bare.clientMs), 0);
    EXPECT_TRUE(bare.data.empty());

    const auto again = LocalServerUtil::ParseScript(LocalServerUtil::ScriptJson(*parsed));
    ASSERT_TRUE(again.ok()) << again.error().message;
    EXPECT_EQ(*again, *parsed);
    // A script without a recorded player writes the member as null instead of leaving it out.
    const LocalServerData anonymous{std::nullopt, {}};
    EXPECT_NE(LocalServerUtil::ScriptJson(anonymous).find("\"mSelfId\": null"), std::string::npos);
}

// Each malformed script is refused with its reason logged; a playback that
// runs meanwhile goes on.
TEST(ReplayScriptText, MalformedScriptsAreRefusedWithTheirReason) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // Left without braces so that a row can append the one member it wants to break; the rest of
    // the item is valid.
    const std::string item = R"("msg":16392,"data":"0801")";
    // Each reason is a piece of the expected log line. The limits follow from the fields: 70000,
    // for example, does not fit the 16-bit errorCode, whose largest value is 65535.
    const Case cases[] = {
        {"not json", "{\"mDatas\":[", "parse"},
        {"not an object", "[1,2]", "not a JSON object"},
        {"no items", "{\"mSelfId\":\"a\"}", "no mDatas"},
        {"items not a list", "{\"mDatas\":{}}", "mDatas is not an array"},
        {"item not an object", "{\"mDatas\":[3]}", "item 0: is not an object"},
        {"unknown trigger", "{\"mDatas\":[{" + item + ",\"handleType\":2}]}", "handleType 2 is outside 0..1"},
        {"negative wait", "{\"mDatas\":[{" + item + ",\"waitTime\":-5}]}", "waitTime -5 is outside"},
        {"wide error code", "{\"mDatas\":[{" + item + ",\"errorCode\":70000}]}", "errorCode 70000 is outside"},
        {"unknown id", "{\"mDatas\":[{\"msg\":9}]}", "msg 9 is no message id"},
        {"id as text", "{\"mDatas\":[{\"msg\":\"16392\"}]}", "msg is not an integer"},
        {"fractional wait", "{\"mDatas\":[{" + item + ",\"waitTime\":1.5}]}", "waitTime is not an integer"},
        {"self not text", "{\"mSelfId\":5,\"mDatas\":[]}", "mSelfId is not a string"},
        {"second item bad", "{\"mDatas\":[{" + item + "},{\"msg\":16392,\"data\":7}]}", "item 1: data is not a string"},
    };
    test::ScriptFolder folder;
    // Its single item waits for the pick request, so this playback stays open while the malformed
    // scripts are tried.
    folder.Write("good.json", "{\"mDatas\":[{\"handleType\":0,\"clientMs\":16393,\"msg\":16394,\"data\":\"0801\"}]}");
    test::Delivered got;
    got.Listen(eMsgId::CMD_S2C_GAME_PICK);
    LocalServer& server = LocalServer::Instance();
    // Number 100 is clear of the 0 to 12 used for the 13 malformed scripts below.
    ASSERT_EQ(server.BeginGuid(100, "good.json"), 0);

    int type = 0;
    for (const Case& c : cases) {
        const std::string path = std::string("bad/") + std::to_string(type) + ".json";
        folder.Write(path, c.text);
        test::LogCapture log;
        // Each script gets a number of its own, because a number that is already loaded would
        // replay its script without reading the new path.
        EXPECT_EQ(server.BeginGuid(type++, path), 1) << c.name;
        EXPECT_TRUE(log.Has(engine::LogType::Error, c.reason)) << c.name;
        EXPECT_TRUE(log.Has(engine::LogType::Error, "没有找到对应的数据：" + path)) << c.name;
        Frames(1);
    }
    // The earlier playback still waits at its item, and the request below completes it.
    EXPECT_TRUE(server.IsPlaying());
    server.ClientSend(eMsgId::CMD_C2S_GAME_PICK);
    Frames(2);
    EXPECT_EQ(got.frames.size(), 1u);
}

// A body that is no hexadecimal text (odd length, a stray character) loses
// its own item with a log line; the items around it load and play.
TEST(ReplayScriptText, ItemsWhoseBodyIsNoHexadecimalTextAreSkipped) {
    test::ScriptFolder folder;
    // The faulty items sit between two good ones, and the log counts items from 0, so they are
    // reported as 1 and 2.
    folder.Write("holes.json", R"({"mDatas":[
        {"handleType":1,"msg":16394,"data":"0801"},
        {"handleType":1,"msg":16394,"data":"080"},
        {"handleType":1,"msg":16394,"data":"zz"},
        {"handleType":1,"msg":16394,"data":"0802"}]})");
    test::Delivered got;
    got.Listen(eMsgId::CMD_S2C_GAME_PICK);
    test::LogCapture log;
    LocalServer& server = LocalServer::Instance();
    ASSERT_EQ(server.BeginGuid(7, "holes.json"), 0);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "failed to read replay item 1: data has odd length 3; skipped"));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "failed to read replay item 2: data has a character that is no digit at 0"));
    Frames(10);
    ASSERT_EQ(got.frames.size(), 2u);
    // The hexadecimal text "0801" arrives as the two bytes 08 and 01.
    EXPECT_EQ(got.frames[0].body, std::string("\x08\x01"));
    EXPECT_EQ(got.frames[1].body, std::string("\x08\x02"));
    EXPECT_FALSE(server.IsPlaying());
}

TEST(ReplayScriptText, PathsThatLeaveTheScriptFolderAreNeverRead) {
    test::ScriptFolder folder;
    // The file exists, so the refusals below come from the form of the path and not from a missing
    // file.
    folder.Write("inside.json", "{\"mDatas\":[]}");
    LocalServer& server = LocalServer::Instance();
    // Some of these would lead back into the folder, such as "a/../inside.json", and are refused
    // all the same: the path is judged as written. The empty path is refused too.
    for (const char* path : {"../lua_txt/inside.json", "a/../inside.json", "/etc/passwd", "./inside.json", "",
                             "a\\inside.json"}) {
        test::LogCapture log;
        EXPECT_EQ(server.BeginGuid(1, path), 1) << path;
        EXPECT_TRUE(log.Has(engine::LogType::Error, "leaves the script folder")) << path;
    }
    // The plain name loads under the same number 1, so the refused attempts did not occupy it.
    EXPECT_EQ(server.BeginGuid(1, "inside.json"), 0);

    test::LogCapture log;
    // A well-formed path to a missing file fails with a different message, which shows the full
    // path that was looked up.
    EXPECT_EQ(server.BeginGuid(2, "missing.json"), 1);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "没有对应的文件:Assets/client_res/lua_txt/missing.json"));
}

}  // namespace
}  // namespace poke
