/*
 * Covers the path of a head picture: AvatorSetUtil shows a placeholder or a built-in icon at once,
 * looks for a saved file, and otherwise downloads the picture through a limiter that runs six at a
 * time. A finished download is registered in TextureHolder by address, and the images still
 * waiting for that address receive it. Failures leave the placeholder in place. The tests drive
 * this with a local HTTP peer and stepped frames, move the engine clock by hand for timeouts and
 * texture ages, and tell pictures apart by their width.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AssetFixture.h"
#include "client/content/assets/AvatorSetUtil.h"
#include "client/content/assets/HashStrCreator.h"
#include "client/content/assets/HeadDownload.h"
#include "client/content/assets/HeadFactory.h"
#include "client/content/assets/HeadImgLoad.h"
#include "client/content/assets/ImageHolder.h"
#include "client/content/assets/LimitWWWLoadAvator.h"
#include "client/content/assets/TextureGC.h"
#include "client/content/assets/TextureHolder.h"
#include "client/content/assets/WWWLoadIcon.h"
#include "engine/platform/Config.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "tests/support/HttpPeer.h"

namespace poke {
namespace {

using namespace test;

// Widths tell the pictures apart: placeholder 1, icon 2 -> 3, downloads 8 and 9.
constexpr int kPlaceholder = 1;
// Icon index 2 shows photoimg_3.png, so the number in the file name is one above the index.
constexpr int kIcon2 = 3;

// Adds the built-in pictures and a running HTTP peer to the asset fixture, so a test needs to set
// up just the replies that are special to it.
class HeadImageTest : public AssetFixture {
protected:
    // The base SetUp has to run first because it creates the folder that AddBuiltin writes into.
    void SetUp() override {
        AssetFixture::SetUp();
        AddBuiltin("Assets/client_res/ui_atlas/headImage/photoimg_0.png", Png(kPlaceholder, 1));
        AddBuiltin("Assets/client_res/ui_atlas/headImage/photoimg_3.png", Png(kIcon2, 1));
        AddBuiltin("Assets/client_res/ui_atlas/cards/copy00_btn_nouser.png", Png(5, 1));
        ASSERT_TRUE(peer.Start());
        peer.On("GET", "/a.png", HttpPeerReply::Status(200, Png(8, 2)));
        peer.On("GET", "/b.png", HttpPeerReply::Status(200, Png(9, 2)));
    }
    void TearDown() override {
        peer.Stop();
        AssetFixture::TearDown();
    }

    // The image belongs to its scene object, so the pointer is good until that object is
    // destroyed.
    TestHeadImage* NewImage(const std::string& name = "head") {
        return engine::World::Instance().CreateObject(name)->AddComponent<TestHeadImage>();
    }
    // Steps frames until the address is no longer loading. True says that the attempt ended, not
    // that it succeeded, and it is also true at once for an address that was never asked for. The
    // frames add no engine time, so waiting here cannot set off a stall timeout.
    bool Idle(const std::string& url) {
        return FrameUntil([&] { return !AvatorSetUtil::Instance().IsInLoading(url); });
    }

    HttpPeer peer;
};

TEST_F(HeadImageTest, CacheNameIsTheLowerCaseHexSha1OfTheAddress) {
    EXPECT_EQ(HashStrCreator::Hash("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(HashStrCreator::Hash(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    // Three non-ASCII bytes: a SHA-1 digest is 20 bytes whatever the input, hence 40 hex digits.
    EXPECT_EQ(HashStrCreator::Hash("\xe5\xa4\xb4").size(), 40u);
}

TEST_F(HeadImageTest, BuiltinPicturesByIconIndex) {
    auto* img = NewImage();
    AvatorSetUtil::Instance().SetImage(img, 2, "", false);
    EXPECT_EQ(img->Width(), kIcon2);
    LogCapture log;
    // An index without a picture gives null and an error in the log, not the placeholder.
    EXPECT_EQ(HeadFactory::GetSprite(40), nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "本地没有index:40的icon"));
}

TEST_F(HeadImageTest, OneDownloadServesEveryWaitingImageAndIsSaved) {
    auto* first = NewImage();
    auto* second = NewImage();
    const std::string url = peer.Url("/a.png");
    AvatorSetUtil::Instance().SetImage(first, 0, url, true);
    // The second request comes before any frame has run, so it has to join the first download
    // instead of starting its own.
    AvatorSetUtil::Instance().SetImage(second, 0, url, true);
    EXPECT_EQ(first->Width(), kPlaceholder);
    EXPECT_TRUE(AvatorSetUtil::Instance().IsInLoading(url));
    ASSERT_TRUE(Idle(url));

    EXPECT_EQ(peer.RequestCount(), 1u);
    EXPECT_EQ(first->Width(), 8);
    EXPECT_EQ(first->HeadSprite(), second->HeadSprite());  // one sprite, shared
    EXPECT_EQ(AvatorSetUtil::Instance().WaitingFor(first), "");
    EXPECT_NE(TextureHolder::Instance().GetTexture(url), nullptr);
    // The saved file is named by the hash of the full address, without an extension.
    const std::string file = engine::Paths::PersistentDataPath() + "/avators/" + HashStrCreator::Hash(url);
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST_F(HeadImageTest, SavedHeadIsShownFromTheCacheWithoutDownload) {
    const std::string url = peer.Url("/cached.png");
    // Puts the picture where a finished download would have saved it, so the lookup must use the
    // same folder and hash.
    WriteFile(engine::Paths::PersistentDataPath() + "/avators/" + HashStrCreator::Hash(url), Png(6, 6));
    auto* img = NewImage();
    AvatorSetUtil::Instance().SetImage(img, 0, url, false);
    EXPECT_EQ(img->Width(), 6);  // the cache answers at once
    EXPECT_FALSE(AvatorSetUtil::Instance().IsInLoading(url));
    // A request started by mistake would need some frames to go out, so the count is read after
    // them.
    Frame(3);
    EXPECT_EQ(peer.RequestCount(), 0u);
}

TEST_F(HeadImageTest, FailedOrRefusedDownloadsLeaveThePlaceholder) {
    // The body is a valid picture, so the status alone has to cause the refusal.
    peer.On("GET", "/404.png", HttpPeerReply::Status(404, Png(8, 8)));
    peer.On("GET", "/big.png", HttpPeerReply::Status(200, std::string(HeadDownload::kMaxBodyBytes + 1024, 'x')));
    // Chunked replies announce no total length, so the size limit must also be kept while the body
    // arrives and not just by reading a header.
    HttpPeerReply chunked = HttpPeerReply::Status(200, std::string(HeadDownload::kMaxBodyBytes + 1024, 'x'));
    chunked.chunked = true;
    peer.On("GET", "/bigchunked.png", chunked);
    peer.On("GET", "/text.png", HttpPeerReply::Status(200, "<html>surely a picture</html>"));
    // Four addresses reach the peer and fail there by status, size or content. The last three are
    // not http or https, among them a plain file path, and must not be read from disk.
    const std::string cases[] = {
        peer.Url("/404.png"),       peer.Url("/big.png"), peer.Url("/bigchunked.png"),
        peer.Url("/text.png"),      "ftp://127.0.0.1/a.png",
        "file:///etc/hostname",     engine::Paths::PersistentDataPath() + "/some.png",
    };
    for (const auto& url : cases) {
        auto* img = NewImage();
        AvatorSetUtil::Instance().SetImage(img, 0, url, true);
        ASSERT_TRUE(Idle(url)) << url;
        EXPECT_EQ(img->Width(), kPlaceholder) << url;
        EXPECT_EQ(TextureHolder::Instance().GetTexture(url), nullptr) << url;
        // A rejected body must not be saved, or the next request would find it in the cache.
        EXPECT_FALSE(std::filesystem::exists(engine::Paths::PersistentDataPath() + "/avators/" + HashStrCreator::Hash(url)))
            << url;
        // It stays waiting and may be asked for again.
        EXPECT_EQ(AvatorSetUtil::Instance().WaitingFor(img), url);
    }
    // Each failure gives its download slot back. A slot that stayed taken would lower the number
    // of later downloads.
    EXPECT_EQ(LimitWWWLoadAvator::Instance().Running(), 0);
}

TEST_F(HeadImageTest, FailuresLogTheHostButNeverThePathOrQuery) {
    peer.On("GET", "/p/404.png", HttpPeerReply::Status(404, Png(8, 8)));
    peer.On("GET", "/p/text.png", HttpPeerReply::Status(200, "<html>surely a picture</html>"));
    const std::string host = "127.0.0.1:" + std::to_string(peer.Port());
    struct Case {
        std::string url;
        std::string why;
    };
    // The first address carries a user name and password, which must not show up beside the logged
    // host. The second arrives with status 200 and fails in decoding, which has its own message.
    // The third is refused by its scheme, and its message names no host.
    const Case cases[] = {
        {"http://player:pw@127.0.0.1:" + std::to_string(peer.Port()) + "/p/404.png?token=s3cret",
         "failed to download head image from " + host + ": HTTP status 404"},
        {peer.Url("/p/text.png?token=s3cret"), "failed to decode head image from " + host + ": "},
        {"ftp://127.0.0.1/p/a.png?token=s3cret", "failed to download head image: only http and https"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps messages of an earlier address from satisfying or
        // spoiling the checks.
        LogCapture log;
        auto* img = NewImage();
        AvatorSetUtil::Instance().SetImage(img, 0, c.url, true);
        ASSERT_TRUE(Idle(c.url)) << c.url;
        EXPECT_TRUE(log.Has(engine::LogType::Warning, c.why)) << c.url;
        for (const char* secret : {"/p/", "token", "s3cret", "player", "pw@"}) EXPECT_FALSE(log.Has(secret)) << secret;
    }
}

TEST_F(HeadImageTest, AHostThatSendsNothingEndsTheDownloadAndTheAddressMayBeAskedAgain) {
    HttpPeerReply stalled = HttpPeerReply::Status(200, Png(8, 2));
    stalled.sendOnly = 0;  // the head of the reply, then silence
    stalled.holdOpen = true;
    peer.On("GET", "/stall.png", stalled);
    const std::string url = peer.Url("/stall.png");
    LogCapture log;
    auto* img = NewImage();
    AvatorSetUtil::Instance().SetImage(img, 0, url, true);
    // The request has to be at the peer before the clock moves, otherwise the jump would not test
    // a silent reply.
    ASSERT_TRUE(FrameUntil([&] { return peer.RequestCount() >= 1; }));
    Frame(3);
    // With the 20 second limit this moves 19 seconds, and the three frames on either side add 0.2,
    // so the download must still be running. The next 2 seconds pass the limit, and Idle lets the
    // loader notice it.
    engine::Clock::Instance().Advance(HeadDownload::kStallSeconds - 1.0);
    Frame(3);
    EXPECT_TRUE(AvatorSetUtil::Instance().IsInLoading(url)) << "not yet";
    engine::Clock::Instance().Advance(2.0);
    ASSERT_TRUE(Idle(url));
    EXPECT_EQ(img->Width(), kPlaceholder);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "failed to download head image from 127.0.0.1:" +
                                                      std::to_string(peer.Port()) + ": no data for 20 s"));
    EXPECT_EQ(LimitWWWLoadAvator::Instance().Running(), 0);

    // The host answers again: the same address loads.
    peer.On("GET", "/stall.png", HttpPeerReply::Status(200, Png(8, 2)));
    // The image still shows the placeholder and its address is free again, so asking once more
    // starts a new download.
    AvatorSetUtil::Instance().SetImage(img, 0, url, true);
    ASSERT_TRUE(Idle(url));
    EXPECT_EQ(img->Width(), 8);
}

// The stall time is the content setting every download honours; a setting
// of none or below keeps the watch at its default, so a silent host never
// holds the address for the run.
TEST_F(HeadImageTest, TheStallTimeComesFromTheContentSetting) {
    // stillLoadingAt and endedBy are seconds of engine time on either side of the expected limit.
    // For 5000 ms the download is alive after 4 s and over after 6 s. A setting of 0 falls back to
    // 20 s, checked at 19 and 21.
    struct Case {
        int stallMs;
        double stillLoadingAt;
        double endedBy;
        const char* said;
    };
    const Case cases[] = {
        {5000, 4.0, 6.0, "no data for 5 s"},
        {2500, 2.0, 3.0, "no data for 2.5 s"},
        {0, 19.0, 21.0, "no data for 20 s"},
    };
    HttpPeerReply stalled = HttpPeerReply::Status(200, Png(8, 2));
    stalled.sendOnly = 0;
    stalled.holdOpen = true;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stallMs);
        engine::Config::Set("content.stallTimeoutMs", c.stallMs);
        // Each case uses its own address, so nothing left from the case before can join in.
        const std::string path = "/stall" + std::to_string(n++) + ".png";
        peer.On("GET", path, stalled);
        const std::string url = peer.Url(path);
        // The peer counts requests over all cases, so the wait below compares with the count
        // before this one.
        const size_t asked = peer.RequestCount();
        LogCapture log;
        AvatorSetUtil::Instance().SetImage(NewImage(), 0, url, true);
        ASSERT_TRUE(FrameUntil([&] { return peer.RequestCount() > asked; }));
        Frame(3);
        // The frames around the jump add 0.2 s. The 2500 ms case has the least room: 2.0 + 0.2
        // stays below 2.5.
        engine::Clock::Instance().Advance(c.stillLoadingAt);
        Frame(3);
        EXPECT_TRUE(AvatorSetUtil::Instance().IsInLoading(url)) << "not yet";
        engine::Clock::Instance().Advance(c.endedBy - c.stillLoadingAt);
        EXPECT_TRUE(Idle(url));
        EXPECT_TRUE(log.Has(engine::LogType::Warning, c.said));
    }
    // Removes the setting so that it does not outlast this test.
    engine::Config::Clear("content.stallTimeoutMs");
}

TEST_F(HeadImageTest, LaterRequestsOfAnImageWin) {
    auto* img = NewImage();
    AvatorSetUtil::Instance().SetImage(img, 0, peer.Url("/a.png"), false);
    AvatorSetUtil::Instance().SetImage(img, 0, peer.Url("/b.png"), false);
    // The two downloads may finish in either order. The width has to be 9, from the address asked
    // for last, even when "/a.png" arrives second.
    ASSERT_TRUE(Idle(peer.Url("/a.png")) && Idle(peer.Url("/b.png")));
    EXPECT_EQ(img->Width(), 9);

    // A built-in icon given while a download runs is kept.
    auto* icon = NewImage();
    const std::string url = peer.Url("/late.png");
    HttpPeerReply late = HttpPeerReply::Status(200, Png(8, 2));
    // Keeps the download open while the built-in icon is set, so its picture arrives late.
    late.delay = std::chrono::milliseconds(50);
    peer.On("GET", "/late.png", late);
    AvatorSetUtil::Instance().SetImage(icon, 0, url, false);
    AvatorSetUtil::Instance().SetImage(icon, 2, "", false);
    ASSERT_TRUE(Idle(url));
    // The late picture is still registered for other images. It is just not given to this one,
    // which no longer waits for it.
    EXPECT_NE(TextureHolder::Instance().GetTexture(url), nullptr);
    EXPECT_EQ(icon->Width(), kIcon2);
}

TEST_F(HeadImageTest, EmptySeatKeepsItsPictureAfterALateDownload) {
    auto* seat = NewImage();
    const std::string url = peer.Url("/a.png");
    // The second field marks the seat as empty. The first call starts a download, and the second
    // puts the no-user picture, width 5, over it and has to end the wait for that address.
    HeadImgLoad::FreshHead({seat, false, url, 0});
    HeadImgLoad::FreshHead({seat, true, "", 0});
    ASSERT_TRUE(Idle(url));
    EXPECT_EQ(seat->Width(), 5);
}

TEST_F(HeadImageTest, ImageDestroyedDuringItsDownload) {
    auto* img = NewImage();
    const std::string url = peer.Url("/a.png");
    AvatorSetUtil::Instance().SetImage(img, 0, url, false);
    EXPECT_EQ(ImageHolder::Instance().Count(), 1u);
    // The frame carries out the destruction, after which `img` dangles and must not be used. The
    // holder has to forget the image by then, or the finished download would write to it.
    engine::World::Instance().Destroy(img->gameObject());
    Frame();
    EXPECT_EQ(ImageHolder::Instance().Count(), 0u);
    LogCapture log;
    ASSERT_TRUE(Idle(url));
    // The download does not depend on its image: it runs to the end and registers the texture
    // without an error.
    EXPECT_NE(TextureHolder::Instance().GetTexture(url), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0);
}

TEST_F(HeadImageTest, LogoutDuringDownloadsEndsThemWithoutCallBacks) {
    HttpPeerReply slow = HttpPeerReply::Status(200, Png(8, 2));
    slow.delay = std::chrono::milliseconds(100);
    peer.On("GET", "/slow.png", slow);
    auto* img = NewImage();
    const std::string url = peer.Url("/slow.png");
    AvatorSetUtil::Instance().SetImage(img, 0, url, true);
    // With the slow one this makes nine requests for six slots, so at first some run and three
    // wait. The release has to clear both groups.
    for (int i = 0; i < 8; ++i) AvatorSetUtil::Instance().SetImage(NewImage(), 0, peer.Url("/n" + std::to_string(i)), false);
    Frame(2);
    ASSERT_TRUE(peer.WaitForRequests(1, std::chrono::milliseconds(2000)));
    // Logout releases both kinds of singleton. The Instance() calls below must find them empty.
    SingleBase::ReleaseAll();
    MonoSingletonBase::ReleaseAll();
    LogCapture log;
    // Long enough for the slow reply to have arrived had anything kept it.
    EXPECT_FALSE(FrameUntil([] { return false; }, std::chrono::milliseconds(300)));
    EXPECT_FALSE(AvatorSetUtil::Instance().IsInLoading(url));
    EXPECT_EQ(LimitWWWLoadAvator::Instance().Running(), 0);
    EXPECT_EQ(LimitWWWLoadAvator::Instance().Waiting(), 0u);
    EXPECT_EQ(TextureHolder::Instance().Count(), 0u);
    // The scene object outlives the release, so the image can still be read and must show what it
    // had before.
    EXPECT_EQ(img->Width(), kPlaceholder);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0);
}

TEST_F(HeadImageTest, SixDownloadsRunAtOnceAndWaitingOnesStartNewestFirst) {
    std::vector<std::string> done;
    auto& limiter = LimitWWWLoadAvator::Instance();
    for (int i = 1; i <= 8; ++i) {
        peer.On("GET", "/" + std::to_string(i) + ".png", HttpPeerReply::Status(200, Png(i, 1)));
        // No frame runs inside the loop, so the first six calls take the slots and the last two
        // queue up, giving the counts 6 and 2 below.
        limiter.LoadAvator(peer.Url("/" + std::to_string(i) + ".png"),
                           [&](std::shared_ptr<engine::Texture>, const std::string& u) { done.push_back(u); });
    }
    EXPECT_EQ(limiter.Running(), 6);
    EXPECT_EQ(limiter.Waiting(), 2u);
    ASSERT_TRUE(FrameUntil([&] { return done.size() == 8; }));
    auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), 8u);
    // The first six are in flight together, so only the order of the two
    // waiting ones among themselves is fixed.
    auto at = [&](const std::string& path) {
        return std::find_if(requests.begin(), requests.end(), [&](const auto& r) { return r.path == path; });
    };
    // These checks come first because comparing the positions means something only when both
    // requests were found.
    ASSERT_NE(at("/8.png"), requests.end());
    ASSERT_NE(at("/7.png"), requests.end());
    // Address 8 was queued after 7 but must be requested before it.
    EXPECT_LT(at("/8.png"), at("/7.png"));
    EXPECT_EQ(limiter.Running(), 0);
}

TEST_F(HeadImageTest, RegistryRemovalKeepsEveryOtherEntryFindable) {
    auto& holder = TextureHolder::Instance();
    std::vector<std::shared_ptr<engine::Texture>> texs;
    for (int i = 0; i < 4; ++i) {
        texs.push_back(std::make_shared<engine::Texture>("t", 1, 1, std::vector<uint8_t>(4)));
        holder.RegistTexture("u" + std::to_string(i), texs.back());
    }
    // Registering "u0" again with another texture must not replace texs[0], as the lookup below
    // confirms.
    holder.RegistTexture("u0", texs[3]);  // a registered address is kept as it is
    // Removal goes by texture while lookup goes by address, so after it "u1" must be gone and the
    // other three addresses must still lead to their own textures.
    holder.removeTex(texs[1].get());
    holder.removeTex(texs[1].get());  // not registered any more: nothing
    EXPECT_EQ(holder.Count(), 3u);
    EXPECT_EQ(holder.GetTexture("u0"), texs[0]);
    EXPECT_EQ(holder.GetTexture("u1"), nullptr);
    EXPECT_EQ(holder.GetTexture("u2"), texs[2]);
    EXPECT_EQ(holder.GetTexture("u3"), texs[3]);
    holder.removeTex(texs[3].get());  // the entry that moved into the middle
    EXPECT_EQ(holder.GetTexture("u2"), texs[2]);
    EXPECT_EQ(holder.GetTexture("u0"), texs[0]);
}

TEST_F(HeadImageTest, CollectionKeepsRecentAndShownTexturesOnly) {
    auto& holder = TextureHolder::Instance();
    auto make = [] { return std::make_shared<engine::Texture>("t", 1, 1, std::vector<uint8_t>(4)); };
    auto old = make(), shown = make(), recent = make();
    holder.RegistTexture("old", old);
    holder.RegistTexture("shown", shown);
    holder.RegistTexture("recent", recent);
    auto* img = NewImage();
    AvatorSetUtil::Instance().SetImage(img, 0, peer.Url("/never-asked.png"), false);  // registers the image
    // Replaces the placeholder sprite, so the registered image now shows the `shown` texture.
    img->SetHeadSprite(std::make_shared<engine::SpriteAsset>("s", shown, engine::SpriteInfo{}));
    engine::Clock::Instance().Advance(2);
    // A lookup counts as use. At collection time "recent" was last used 99 seconds ago, while
    // "old" and "shown" are 101 seconds old. With a limit of 100, "old" goes and "shown" stays
    // only because an image displays it.
    holder.GetTexture("recent");
    engine::Clock::Instance().Advance(99);

    TextureGC::GC(100);
    EXPECT_EQ(holder.GetTexture("old"), nullptr);
    EXPECT_EQ(holder.GetTexture("shown"), shown);
    EXPECT_EQ(holder.GetTexture("recent"), recent);
    // The request made to register the image is a real one, so it is finished here before the test
    // ends.
    ASSERT_TRUE(Idle(peer.Url("/never-asked.png")));
}

TEST_F(HeadImageTest, IconDownloaderHandsTheTextureOrNothing) {
    std::vector<int> widths;
    WWWLoadIcon::Instance().LoadIcon(peer.Url("/a.png"), [&](std::shared_ptr<engine::Texture> t, const std::string&) {
        // Zero stands for a null texture, so the failed icon is recorded as well and the wait for
        // two results can end.
        widths.push_back(t ? t->Width() : 0);
    });
    WWWLoadIcon::Instance().LoadIcon(peer.Url("/none.png"),
                                     [&](std::shared_ptr<engine::Texture> t, const std::string&) {
                                         widths.push_back(t ? t->Width() : 0);
                                     });
    ASSERT_TRUE(FrameUntil([&] { return widths.size() == 2; }));
    // The two downloads may end in either order, so the widths are sorted before they are
    // compared.
    std::sort(widths.begin(), widths.end());
    EXPECT_EQ(widths, (std::vector<int>{0, 8}));
    // Unlike head pictures, icons are not registered, so keeping the texture alive is up to the
    // callback.
    EXPECT_EQ(TextureHolder::Instance().Count(), 0u);
}

}  // namespace
}  // namespace poke
