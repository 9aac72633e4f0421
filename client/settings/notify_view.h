#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class HttpClient;
class Text;
}  // namespace engine

namespace poke {

// The maintenance notice record: the published file and its cache. In the
// cache `hash` is the login server's refusal text at the time of the
// download, so a new announcement is fetched once.
struct ServerMaintain {
    static constexpr const char* PATH = "servermaintain.txt";
    std::string hash;
    std::string content;
};
void to_json(nlohmann::ordered_json& j, const ServerMaintain& r);
void from_json(const nlohmann::ordered_json& j, ServerMaintain& r);

// The maintenance notice a refused login opens: a fixed heading and the
// text the content server publishes, cached once per announcement. A pop-up.
// Main thread.
class notify_view : public UIBase {
public:
    static constexpr const char* kName = "notify_view";
    static constexpr const char* kHeading = "LOGIN_LNG_10";
    // The published file is small; anything larger is refused.
    static constexpr uint64_t kMaxBytes = uint64_t{64} << 10;
    static constexpr float kOpenSeconds = 0.3f;

    notify_view();
    ~notify_view() override;

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(notify_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(notify_view, poke::UIBase, GetViewType);
        return ViewType::Pop;
    }
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;

    // The address of the published file.
    static std::string NoticeUrl();
    // The published record, or none (logged) for a text that is not a JSON
    // object with string fields.
    static std::optional<ServerMaintain> ParseNotice(const std::string& text);
    // The login server's refusal text in force; empty when there is none.
    static std::string CurrentLoginMs();

    void ShowText(const std::string& text);
    // Fetches the published file, shows its text and caches it; resumed once a frame.
    engine::Routine Download();
    void OnClickBack();

    engine::GameObject* back_tr = nullptr;
    engine::GameObject* root_tr = nullptr;
    engine::Text* Content_txt = nullptr;

private:
    std::unique_ptr<engine::HttpClient> mHttp;
    bool mNeedDownload = false;
};

}  // namespace poke
