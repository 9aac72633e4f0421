/*
 * Opens the two notice pop-ups in their scene and checks what they show, send and leave behind.
 * The maintenance notice compares the login refusal with the hash of its cached record: a
 * non-empty match shows the cache, otherwise the record is downloaded from a loopback HTTP peer
 * and cached under the refusal. The peer must be running before a notice opens. The lobby notice
 * part reads the laid-out spans of the text, follows a click on one, and checks that closing
 * happens once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "client/content/CacheFileUtil.h"
#include "client/login/LoginMgr.h"
#include "client/settings/lobby_notice_view.h"
#include "client/settings/notify_view.h"
#include "client/ui/effects/HypertextBase.h"
#include "tests/settings/help/HelpScene.h"
#include "tests/support/HttpPeer.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/log/LogCapture.h"
#include "engine/ui/Utf8.h"
#include "engine/platform/Paths.h"

namespace poke {
namespace {

constexpr const char* kPublished = "/resources/cdn_publish/release/servermaintain.txt";

test::HttpPeerReply Ok(std::string body) { return test::HttpPeerReply::Status(200, std::move(body)); }

// The maintenance notice against a loopback content server.
struct MaintenanceNotice : test::HelpScene {
    test::HttpPeer peer;

    void SetUp() override {
        // The peer has to start before the setting is written, because its port is part of the
        // host.
        HelpScene::SetUp();
        ASSERT_TRUE(peer.Start());
        engine::Config::Set("content.host", "127.0.0.1:" + std::to_string(peer.Port()));
    }
    void TearDown() override {
        peer.Stop();
        HelpScene::TearDown();
    }
    static void Refusal(const std::string& text) { LoginMgr::Instance().mLoginMs = text; }
    // Gives nothing when the file does not exist, so a test can tell a missing cache from a record
    // with empty fields. The path is put together by hand and has to match where CacheFileUtil
    // saves.
    static std::optional<ServerMaintain> Cached() {
        const auto path = std::filesystem::path(engine::Paths::PersistentDataPath()) / "cache" / ServerMaintain::PATH;
        if (!std::filesystem::exists(path)) return std::nullopt;
        return CacheFileUtil::ReadFile<ServerMaintain>(ServerMaintain::PATH);
    }
    static std::string Shown(const std::string& content) {
        return Localization::GetStr(notify_view::kHeading) + "\n" + content;
    }
    notify_view* OpenNotice() { return Open<notify_view>(notify_view::kName); }
    // Frames until the view's download ended: its text shown, or its failure logged.
    static void Settle(notify_view* view, const test::LogCapture& log) {
        // The handle goes empty if the view is destroyed during the wait, which ends it without
        // touching freed memory. An answer with empty content would leave the text unchanged, so a
        // case that expects success needs some content.
        engine::Handle<notify_view> held(view);
        const std::string before = Text(view->Content_txt);
        EXPECT_TRUE(test::StepUntil([&] {
            return !held || Text(held->Content_txt) != before || log.Has("failed to fetch the maintenance notice") ||
                   log.Has("failed to read the maintenance notice");
        }));
    }
};

TEST_F(MaintenanceNotice, ACacheOfTheSameAnnouncementIsShownWithoutAsking) {
    Refusal("down for maintenance");
    // The hash equals the refusal set above, which makes this a cache hit.
    CacheFileUtil::SaveFile(ServerMaintain{"down for maintenance", "Back at 04:00 UTC."}, ServerMaintain::PATH);
    notify_view* view = OpenNotice();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Text(view->Content_txt), Shown("Back at 04:00 UTC."));
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(peer.RequestCount(), 0u);
    // If the heading had no translation and came back as its key, both sides of the text check
    // would hold the key and still agree.
    EXPECT_NE(Localization::GetStr(notify_view::kHeading), notify_view::kHeading);
}

// Another announcement, an empty cache key or none at all asks the content
// server once; only a readable answer within the size cap is shown and cached.
TEST_F(MaintenanceNotice, AnotherAnnouncementIsFetchedShownAndCachedUnderTheNewRefusal) {
    // Well-formed JSON of 22 + 65,536 + 2 = 65,560 bytes, so its length gets it refused and not
    // its syntax.
    const std::string big = R"({"hash":"","content":")" + std::string(64 * 1024, 'x') + R"("})";
    struct Case {
        const char* name;
        std::optional<ServerMaintain> cache;
        std::string refusal;
        std::optional<test::HttpPeerReply> answer;  // none: no server at all
        std::string shown;                          // the content shown under the heading
        std::optional<ServerMaintain> cachedAfter;
    };
    const ServerMaintain old{"old refusal", "Old text"};
    // In the first case the stored hash is the refusal and not the one in the answer. In the
    // second the cached hash and the refusal are both empty, and being equal does not count as a
    // match. The cases that fail with an old record expect it to survive unchanged.
    const std::vector<Case> cases = {
        {"another hash", old, "new refusal",
         Ok(R"({"hash":"server's","content":"Tables reopen at <b>06:00</b>."})"),
         "Tables reopen at <b>06:00</b>.", ServerMaintain{"new refusal", "Tables reopen at <b>06:00</b>."}},
        {"an empty hash", ServerMaintain{"", "Old text"}, "",
         Ok(R"({"content":"Soon."})"), "Soon.", ServerMaintain{"", "Soon."}},
        {"no cache", std::nullopt, "refused", Ok(R"({"content":"Soon."})"), "Soon.",
         ServerMaintain{"refused", "Soon."}},
        {"invalid JSON", old, "new refusal", Ok("maintenance until 6"), "", old},
        {"content not a text", old, "new refusal", Ok(R"({"content":5})"), "", old},
        {"a server error", old, "new refusal", test::HttpPeerReply::Status(500, R"({"content":"x"})"), "", old},
        {"over the size cap", old, "new refusal", Ok(big), "", old},
        {"no network", std::nullopt, "refused", std::nullopt, "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the record saved by one case would still be there for the next, and a case
        // without a cache would find one.
        std::filesystem::remove_all(std::filesystem::path(engine::Paths::PersistentDataPath()) / "cache");
        if (c.cache) CacheFileUtil::SaveFile(*c.cache, ServerMaintain::PATH);
        Refusal(c.refusal);
        const size_t before = peer.RequestCount();
        // Nothing starts the peer again after Stop, so the case without a server has to stay last
        // in the list.
        if (c.answer) peer.On("GET", kPublished, *c.answer);
        else peer.Stop();
        // A new capture for this case: a failure logged by an earlier one would otherwise end
        // Settle at once. It starts before the view opens so that no line is missed.
        test::LogCapture log;
        notify_view* view = OpenNotice();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Text(view->Content_txt), Shown("")) << "the heading alone until the answer";
        Settle(view, log);
        if (c.answer) {
            ASSERT_EQ(peer.RequestCount(), before + 1);
            EXPECT_EQ(peer.Requests().back().path, kPublished);
        }
        EXPECT_EQ(Text(view->Content_txt), Shown(c.shown));
        EXPECT_FALSE(view->Content_txt->supportRichText()) << "published text is shown as written";
        const auto cached = Cached();
        ASSERT_EQ(cached.has_value(), c.cachedAfter.has_value());
        if (cached) {
            EXPECT_EQ(cached->hash, c.cachedAfter->hash);
            EXPECT_EQ(cached->content, c.cachedAfter->content);
        }
        UI().CloseView(notify_view::kName, view);
        Frame();
    }
}

TEST_F(MaintenanceNotice, TheBackdropClosesTheNoticeAndThePanelGrowsIn) {
    Refusal("x");
    CacheFileUtil::SaveFile(ServerMaintain{"x", "y"}, ServerMaintain::PATH);
    notify_view* view = OpenNotice();
    ASSERT_NE(view, nullptr);
    engine::Handle<notify_view> held(view);
    auto* panel = engine::RectTransform::Of(view->root_tr);
    // If nothing animated the panel, this half size would still be there after 0.35 s.
    panel->localScale = glm::vec3(0.5f);
    Run(0.35);
    EXPECT_FLOAT_EQ(panel->localScale.x, 1.f);
    Click(view->back_tr);  // outside the panel, which covers the backdrop's centre
    Frame();
    EXPECT_FALSE(held);
}

struct LobbyNotice : test::HelpScene {
    lobby_notice_view* OpenNotice() {
        lobby_notice_view* view = Open<lobby_notice_view>(lobby_notice_view::kName);
        Run(0.3);
        return view;
    }
    // The spans of the text as laid out now.
    static const std::vector<HypertextBase::Span>& SpansOf(RegexHypertext* text) {
        // Called for its effect: the spans come from laying the text out, so without it Spans()
        // could still describe the previous text.
        text->vertices();
        return text->Spans();
    }
    // Spans count in UTF-16 units while the text is stored as UTF-8, so this walks the code points
    // and adds up their units. In the wide tag case below, the full-width sign takes three bytes
    // but one unit: the span starts at 4, is 5 long, and covers the blank, the sign and three
    // letters.
    static std::string SpanText(RegexHypertext* text, const HypertextBase::Span& span) {
        std::string out;
        int unit = 0;
        for (char32_t cp : engine::Utf8::Decode(text->text())) {
            if (unit >= span.StartIndex && unit < span.StartIndex + span.Length) engine::Utf8::Append(out, cp);
            unit += engine::Utf8::Utf16Units(cp);
        }
        return out;
    }
};

TEST_F(LobbyNotice, TheAddressOpensInTheBrowserAndTheHashTagIsOnlyLogged) {
    lobby_notice_view* view = OpenNotice();
    ASSERT_NE(view, nullptr);
    RegexHypertext* text = view->text_txt;
    ASSERT_NE(text, nullptr);
    const auto& spans = SpansOf(text);
    ASSERT_EQ(spans.size(), 2u) << text->text();
    EXPECT_EQ(SpanText(text, spans[0]), "https://www.cardroom-games.com/season");
    EXPECT_EQ(spans[0].Color, (engine::Color{0.f, 1.f, 1.f, 1.f}));
    EXPECT_EQ(SpanText(text, spans[1]), " #CardroomSeason") << "with the blank before it";
    EXPECT_EQ(spans[1].Color, (engine::Color{0.f, 1.f, 0.f, 1.f}));
    test::LogCapture log;
    spans[1].Callback(SpanText(text, spans[1]));
    EXPECT_TRUE(engine::Application::RecordedUrls().empty());
    EXPECT_TRUE(log.Has("#CardroomSeason"));
    ASSERT_FALSE(spans[0].BoundingBoxes.empty());
    text->ClickAt(spans[0].BoundingBoxes.front().center());
    EXPECT_EQ(engine::Application::RecordedUrls(), std::vector<std::string>{"https://www.cardroom-games.com/season"});
}

TEST_F(LobbyNotice, OnlyHashTagsAfterABlankAndWebAddressesAreMatched) {
    lobby_notice_view* view = OpenNotice();
    ASSERT_NE(view, nullptr);
    struct Case {
        std::string text;
        std::vector<std::string> spans;
    };
    // A line break counts as the blank and belongs to the span, but the start of the text does not
    // count. The bytes EF BC 83 are the full-width number sign U+FF03. An ftp address and a bare
    // www match nothing.
    const std::vector<Case> cases = {
        {"#start of the text", {}},
        {"wide \xEF\xBC\x83tag", {" \xEF\xBC\x83tag"}},
        {"line\n#tag", {"\n#tag"}},
        {"a#glued", {}},
        {"ftp://files.example.com and www.example.com", {}},
        {"see http://a.b/c?d=1", {"http://a.b/c?d=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        view->text_txt->SetText(c.text);
        std::vector<std::string> found;
        for (const auto& span : SpansOf(view->text_txt)) found.push_back(SpanText(view->text_txt, span));
        EXPECT_EQ(found, c.spans);
    }
}

TEST_F(LobbyNotice, BothCloseControlsPlayTheSoundAndCloseAfterTheAnimation) {
    for (const char* control : {"bgmask_tr", "icon_close_tr"}) {
        SCOPED_TRACE(control);
        lobby_notice_view* view = OpenNotice();
        ASSERT_NE(view, nullptr);
        engine::Handle<lobby_notice_view> held(view);
        sounds.clear();
        Tap(std::string(control) == "bgmask_tr" ? view->bgmask_tr : view->icon_close_tr);
        // A second tap while the close animation runs must not start another close or repeat the
        // sound.
        Tap(view->icon_close_tr);
        EXPECT_EQ(sounds, std::vector<int>{lobby_notice_view::kCloseSound}) << "closing once";
        Frame();
        EXPECT_TRUE(held) << "the close animation runs first";
        Run(0.5);
        EXPECT_FALSE(held);
    }
}

}  // namespace
}  // namespace poke
