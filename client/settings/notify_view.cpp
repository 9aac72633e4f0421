/*
 * Shows the maintenance notice, from the local cache when it was saved during the current login
 * and from the content server otherwise. OnCreate decides which: it either shows the cached text
 * or sets mNeedDownload, and OnShow starts the download once the view is active. Download fetches
 * and parses the record, shows it and saves it stamped with the login's mLoginMs value. Comparing
 * that stamp with the current one is the whole freshness check.
 */
#include "client/settings/notify_view.h"

#include <optional>
#include <utility>

#include "client/content/CacheFileUtil.h"
#include "client/content/StrictJson.h"
#include "client/content/assets/ResUtil.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/login/LoginMgr.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/platform/Config.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Fallback for the configured stall limit, in milliseconds; Download divides by 1000.0, so 20000
// becomes 20 seconds.
constexpr int kStallMs = 20000;

}  // namespace

void to_json(nlohmann::ordered_json& j, const ServerMaintain& r) {
    ENGINE_SLOT_STATIC_OVERLOAD(poke, to_json, "(ordered_json,ServerMaintain)", j, r);
    j = nlohmann::ordered_json{{"hash", r.hash}, {"content", r.content}};
}

void from_json(const nlohmann::ordered_json& j, ServerMaintain& r) {
    ENGINE_SLOT_STATIC_OVERLOAD(poke, from_json, "(ordered_json,ServerMaintain)", j, r);
    TakeCacheField(j, "hash", r.hash);
    TakeCacheField(j, "content", r.content);
}

notify_view::notify_view() = default;
notify_view::~notify_view() = default;

// ServerMaintain::PATH serves twice: appended to the remote root here, and as the name of the
// local cache file.
std::string notify_view::NoticeUrl() {
    ENGINE_SLOT_STATIC(notify_view, NoticeUrl);
    return ResUtil::remoteUrlPath() + ServerMaintain::PATH;
}

std::optional<ServerMaintain> notify_view::ParseNotice(const std::string& text) {
    ENGINE_SLOT_STATIC(notify_view, ParseNotice, text);
    nlohmann::json j;
    QuietJsonParser<nlohmann::json> sax(j);
    // Three ways to fail are joined here: the parse stops, the parser has recorded an error, or
    // the text is valid JSON but no object, such as "[1]". Only the last has no parser message,
    // hence the fixed text in the log.
    if (!nlohmann::json::sax_parse(text, &sax) || !sax.error.empty() || !j.is_object()) {
        CustomDebug::LogError("failed to read the maintenance notice: " +
                              (sax.error.empty() ? std::string("not a JSON object") : sax.error));
        return std::nullopt;
    }
    ServerMaintain record;
    // Both members must be readable; the first failure drops the whole record, so a half-filled
    // notice is never shown or saved.
    for (auto [key, field] : {std::pair{"hash", &record.hash}, std::pair{"content", &record.content}})
        if (auto read = ReadJsonMember(j, key, *field); !read) {
            CustomDebug::LogError("failed to read the maintenance notice: " + read.error().message);
            return std::nullopt;
        }
    return record;
}

// Gives an empty string when there is no login manager or it has no value yet. Callers treat empty
// as "no login known".
std::string notify_view::CurrentLoginMs() {
    ENGINE_SLOT_STATIC(notify_view, CurrentLoginMs);
    if (!LoginMgr::HasInstance()) return {};
    return LoginMgr::Instance().mLoginMs.value_or(std::string());
}

void notify_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(notify_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    back_tr = ViewParts::Node(root, "back_tr");
    root_tr = ViewParts::Node(root, "root_tr");
    Content_txt = ViewParts::Find<engine::Text>(root, "root_tr/scroll/Viewport/Content/Content_txt");
    // The published text is shown as written, never as mark-up.
    if (Content_txt) Content_txt->SetSupportRichText(false);
    engine::Handle<notify_view> self(this);
    EventListener::OnClick(back_tr, [self] {
        if (notify_view* view = self.Get()) view->OnClickBack();
    });
    const auto cached = CacheFileUtil::ReadFile<ServerMaintain>(ServerMaintain::PATH);
    // The check for an empty hash is needed because CurrentLoginMs can be empty too: without it, a
    // cache record with no stamp would count as fresh.
    if (!cached.hash.empty() && cached.hash == CurrentLoginMs()) {
        ShowText(cached.content);
        return;
    }
    ShowText("");
    mNeedDownload = true;
}

void notify_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(notify_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    // The base builds the view on its first showing; the download runs once it is active.
    if (mNeedDownload && gameObject() && gameObject()->activeInHierarchy()) {
        // Cleared before the routine starts, so showing the view again does not start a second
        // download.
        mNeedDownload = false;
        engine::Routines::Start(*this, Download());
    }
    engine::RectTransform* panel = root_tr ? engine::RectTransform::Of(root_tr) : nullptr;
    if (!panel) return;
    engine::Handle<engine::RectTransform> held(panel);
    // The handle guards both lambdas: if the panel is destroyed during the tween, reading gives
    // full size and writing does nothing.
    engine::Tween grow = engine::Tweens::To([held] { return held ? held->localScale : glm::vec3(1.f); },
                                            [held](glm::vec3 s) {
                                                if (held) held->localScale = s;
                                            },
                                            glm::vec3(1.f), kOpenSeconds)
                             .SetEase(engine::Ease::OutBack);
    grow.SetLink(root_tr);
    SingleAnimation::Get(root_tr).ShowAni(grow, false);
}

// The localized heading is put above the text each time, so ShowText("") leaves the heading alone
// on screen while the download runs.
void notify_view::ShowText(const std::string& text) {
    ENGINE_SLOT(notify_view, ShowText, text);
    if (Content_txt) Content_txt->SetText(Localization::GetStr(kHeading) + "\n" + text);
}

engine::Routine notify_view::Download() {
    ENGINE_SLOT_ROUTINE(notify_view, Download);
    co_await engine::NextFrame{};
    const std::string url = NoticeUrl();
    CustomDebug::LogWarning("fetching the maintenance notice: " + url);
    if (!mHttp) mHttp = std::make_unique<engine::HttpClient>();
    // The result is shared with the callback, so it stays valid for the callback even if this
    // routine is dropped while the request is under way.
    auto reply = std::make_shared<std::optional<engine::HttpResult>>();
    auto request = engine::HttpRequest::Get(url);
    request.maxBodyBytes = kMaxBytes;
    request.stallSeconds = engine::Config::GetInt("content.stallTimeoutMs", kStallMs) / 1000.0;
    mHttp->Send(std::move(request), [reply](engine::HttpResult result) { *reply = std::move(result); });
    // Polls the client once per frame until the callback has filled the reply, so the wait does
    // not block the main thread.
    while (!*reply) {
        co_await engine::NextFrame{};
        mHttp->Poll();
    }
    const engine::HttpResult& result = **reply;
    // On failure the heading stays and the cache file is left as it was, so a view created later
    // finds no matching stamp and downloads again.
    if (!result.Succeeded()) {
        CustomDebug::LogWarning("failed to fetch the maintenance notice: " + (result.error.empty() ? "status " + std::to_string(result.status) : result.error));
        co_return;
    }
    std::optional<ServerMaintain> notice = ParseNotice(result.body);
    if (!notice) co_return;
    ShowText(notice->content);
    // Replaces the server's hash with the login stamp before saving. A record saved under stamp
    // "1000" is reused while that login lasts; after a login stamped "2000" it no longer matches
    // and is fetched again.
    notice->hash = CurrentLoginMs();
    CacheFileUtil::SaveFile(*notice, ServerMaintain::PATH);
}

void notify_view::OnClickBack() {
    ENGINE_SLOT(notify_view, OnClickBack);
    UIManager::Instance().CloseView(kName, this);
}

}  // namespace poke
