#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/net/protocol/S2CMsgData.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class InputField;
struct Sprite;
}  // namespace engine

namespace poke {

// The help window: four pages (game rules, videos, the bug report,
// tutorials), each chosen by its tab. A game's help button asks, through
// OpenAssignedPage, for the rules of its table with the other page tabs
// hidden; the lobby's opens it plainly on the rules page. The bug report is
// sent to the lobby server; its answer (12549) is the view's from creation
// to release. Main thread.
class help_view : public UIBase {
public:
    static constexpr const char* kName = "help_view";
    static constexpr int kButtonSound = 2;
    static constexpr int kCloseSound = 40;
    static constexpr float kToastSeconds = 5.f;
    // A report is cut to this many UTF-16 units.
    static constexpr size_t kReportUnits = 512;
    static constexpr const char* kNormalTab = "Assets/client_res/ui_atlas/mail/mail_bar_yellow.asset";
    static constexpr const char* kChooseTab = "Assets/client_res/ui_atlas/tutorial/bar_lobbychat_green.asset";

    enum pageType : int32_t { Rules = 0, Video = 1, SendFeedback = 2, Tutorial = 3 };
    // The rules shown, and the display order of the first three rules tabs;
    // one converts to the other by member name.
    enum class rulesType : int32_t { _13CardRules = 0, _PoolRules = 1, _Teenpatti = 2 };
    enum class rulesOrderType : int32_t { _13CardRules = 0, _PoolRules = 1, _Teenpatti = 2, _Null = 3 };

    help_view();
    ~help_view() override;

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;

    // Asks for `page` with the rules `rules` and opens the window by name;
    // only page 0 is honoured as an assigned page.
    static void OpenAssignedPage(int32_t page, int32_t rules);
    // The rules type of the same name as a display-order entry; none for _Null.
    static std::optional<rulesType> ToRulesType(rulesOrderType order);

    void SelectPage(int32_t page);
    void InitRules();
    void ShowRules(int32_t index);
    void OnClickTab(engine::GameObject* tab);
    void OnClickRules(engine::GameObject* tab);
    void SendBugReport();
    void OnReportBugReply(const S2CMsgData& data);
    void OnClickClose();

    int32_t mCurPageType = Rules;
    int32_t mCurRulesType = -1;
    bool _isInitRules = false;
    std::shared_ptr<engine::Sprite> normal;
    std::shared_ptr<engine::Sprite> choose;
    std::vector<engine::GameObject*> normalTabs;
    std::vector<engine::GameObject*> selectTabs;
    std::vector<engine::GameObject*> contents;
    std::vector<engine::GameObject*> rulesTabs;

    engine::GameObject* btnClose_tr = nullptr;
    engine::GameObject* rulesTabContent_tr = nullptr;
    engine::GameObject* rulesContent_tr = nullptr;
    engine::InputField* feedBackInputField = nullptr;
    engine::GameObject* sendFeedbackBtn_tr = nullptr;
    // Looked up; no behaviour of their own.
    engine::GameObject* noConnect_txt = nullptr;
    engine::GameObject* facebookBtn_tr = nullptr;

private:
    void Register(bool on);
    void ApplyAssignedPage();

    bool mRegistered = false;
};

}  // namespace poke
