/*
 * Checks how a download reports its outcome: the action recorded for the path runs first, then the
 * callbacks registered for it, and a failed download runs neither. Results arrive while frames
 * run, so each test registers its callback and starts its downloads before FrameUntil waits.
 */
#include "client/content/assets/SingleDownLoad.h"

#include <gtest/gtest.h>

#include "AssetFixture.h"
#include "client/content/assets/ResUtil.h"

namespace poke {
namespace {

using namespace test;

class SingleDownLoadTest : public AssetFixture {};

TEST_F(SingleDownLoadTest, DownloadCallsTheRecordedActionThenTheCallbacks) {
    const std::string file = engine::Paths::PersistentDataPath() + "/version_1.txt";
    WriteFile(file, "v1");
    const std::string path = ResUtil::versionFileReadPath();
    ASSERT_EQ(path, "file://" + file);

    auto& down = SingleDownLoad::Instance();
    std::vector<std::string> calls;
    auto cb = std::make_shared<std::function<void()>>([&] { calls.push_back("callback"); });
    down.RegistDownCallBack(path, cb);
    down.RegistDownCallBack(path, cb);  // held once
    EXPECT_EQ(down.CallBackCount(path), 1u);

    down.DownLoad(path, [&](const engine::HttpResult& r) { calls.push_back("first:" + r.body); });
    // A second download replaces the action; both downloads call the one recorded.
    down.DownLoad(path, [&](const engine::HttpResult& r) { calls.push_back("second:" + r.body); });
    // Two downloads with one action and one callback each make four calls. No frame runs between
    // the two DownLoad calls, so the second action is already recorded when the first result is
    // delivered.
    ASSERT_TRUE(FrameUntil([&] { return calls.size() == 4; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"second:v1", "callback", "second:v1", "callback"}));

    down.UnregistDownCallBack(path, cb);
    EXPECT_EQ(down.CallBackCount(path), 0u);
}

TEST_F(SingleDownLoadTest, FailedDownloadCallsNothing) {
    auto& down = SingleDownLoad::Instance();
    const std::string path = engine::Paths::PersistentDataPath() + "/missing.txt";
    int calls = 0;
    auto cb = std::make_shared<std::function<void()>>([&] { ++calls; });
    down.RegistDownCallBack(path, cb);
    LogCapture log;
    down.DownLoad(path, [&](const engine::HttpResult&) { ++calls; });
    ASSERT_TRUE(FrameUntil([&] { return log.Has(engine::LogType::Warning, "failed to download"); }));
    // The warning alone does not prove that nothing follows; these extra frames give a late call
    // the chance to show up in the count.
    Frame(3);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace poke
