/*
 * Runs the help window: its page tabs, the rules tabs inside the first page, and the bug report.
 * OnCreate collects the nodes, wires the clicks and registers the reply handler; OnShow then loads
 * the tab pictures, selects a page and finally applies a page request left in HelpPageEntry. That
 * request is shared static state, so it is cleared once applied and again on hide and release,
 * which keeps it from affecting a later opening. normalTabs, selectTabs and contents are parallel
 * lists: index i in each belongs to the same page.
 */
#include "client/settings/help_view.h"

#include <charconv>
#include <functional>
#include <string>
#include <system_error>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/lobby/GameLobby.h"
#include "client/net/NetMgr.h"
#include "client/table/TableSprites.h"
#include "client/ui/HelpPageEntry.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/AutoLayoutScroller.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "role.pb.h"

namespace poke {

namespace {

// Forms, together with the view's address, the key under which the reply handler is registered and
// removed; both calls must use the same string.
constexpr const char* kHandler = "help_view";
constexpr const char* kPageTabs = "help0/normalNode_tr";
constexpr const char* kSelectedTabs = "constNode/help_bg/selectNode_tr";
constexpr const char* kPages = "help1/contentNode_tr";
constexpr const char* kRulesTabs = "help1/contentNode_tr/RulesNode/bar_darkbrown/Scroll View/Viewport/rulesTabContent_tr";
constexpr const char* kRulesTexts =
    "help1/contentNode_tr/RulesNode/bar_darkbrown2/Scroll View/Viewport/rulesContent_tr";
constexpr const char* kFeedback = "help1/contentNode_tr/sendFeedbackNode/";
// InitRules builds tab names from this prefix and a number, while OnClickRules reads the number
// back from behind the last 's'. A new prefix must therefore still end in 's', or both places have
// to change.
constexpr const char* kRulesTabPrefix = "rules";
constexpr const char* kRulesTextPrefix = "content_";

void Show(engine::GameObject* node, bool on) {
    if (node) node->SetActive(on);
}

// Gives null past the end, so a template with fewer selected tabs or pages than normal tabs still
// yields lists of equal length.
engine::GameObject* At(const std::vector<engine::GameObject*>& list, size_t i) {
    return i < list.size() ? list[i] : nullptr;
}

// Children of the node at `path`, in their order; none (logged) when it is missing.
std::vector<engine::GameObject*> ChildrenOf(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = ViewParts::Node(root, path);
    return node ? node->children() : std::vector<engine::GameObject*>{};
}

}  // namespace

help_view::help_view() = default;

// Covers a view destroyed without OnRelease. After a normal release the handler is already gone
// and Register returns at once.
help_view::~help_view() {
    Register(false);
}

void help_view::OpenAssignedPage(int32_t page, int32_t rules) {
    ENGINE_SLOT_STATIC(help_view, OpenAssignedPage, page, rules);
    HelpPageEntry::OpenAssignedPage(page, rules);
}

// Pairs the two enums by member name, not by number, so either one can be renumbered without
// breaking the pairing. With the present values, position 1 gives _PoolRules, which is also 1.
std::optional<help_view::rulesType> help_view::ToRulesType(rulesOrderType order) {
    ENGINE_SLOT_STATIC(help_view, ToRulesType, order);
    switch (order) {
        case rulesOrderType::_13CardRules: return rulesType::_13CardRules;
        case rulesOrderType::_PoolRules: return rulesType::_PoolRules;
        case rulesOrderType::_Teenpatti: return rulesType::_Teenpatti;
        case rulesOrderType::_Null: break;
    }
    return std::nullopt;
}

void help_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(help_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    engine::Handle<help_view> self(this);
    btnClose_tr = Node(root, "constNode/btnClose_tr");
    EventListener::OnClick(btnClose_tr, [self] {
        if (help_view* view = self.Get()) view->OnClickClose();
    });
    rulesTabContent_tr = Node(root, kRulesTabs);
    rulesContent_tr = Node(root, kRulesTexts);
    const std::string feedback = kFeedback;
    feedBackInputField = Find<engine::InputField>(root, feedback + "labelBg/feedBackInputField_tr");
    sendFeedbackBtn_tr = Node(root, feedback + "noConnectNode/sendFeedbackBtn_tr");
    ButtonWarp::BindClick(sendFeedbackBtn_tr, kButtonSound, this, &help_view::SendBugReport);
    noConnect_txt = Node(root, feedback + "noConnectNode/noConnect_txt");
    facebookBtn_tr = Node(root, feedback + "noConnectNode/facebookBtn_tr");

    // Page tab i goes with selected tab i and page i.
    normalTabs = ChildrenOf(root, kPageTabs);
    const std::vector<engine::GameObject*> selected = ChildrenOf(root, kSelectedTabs);
    const std::vector<engine::GameObject*> pages = ChildrenOf(root, kPages);
    selectTabs.clear();
    contents.clear();
    // Pushes one entry, possibly null, to each list per normal tab. SelectPage relies on this when
    // it indexes selectTabs and contents by the size of normalTabs.
    for (size_t i = 0; i < normalTabs.size(); ++i) {
        engine::GameObject* tab = normalTabs[i];
        ButtonWarp::Get(tab, kButtonSound)->SetClickFunc([self](engine::PointerEventData&, engine::GameObject* ob) {
            if (help_view* view = self.Get()) view->OnClickTab(ob);
        });
        selectTabs.push_back(At(selected, i));
        contents.push_back(At(pages, i));
    }

    // A drag that starts on a rules tab moves the tab strip.
    engine::GameObject* viewport = rulesTabContent_tr ? rulesTabContent_tr->parent() : nullptr;
    // The scroller sits two levels above the tab container: rulesTabContent_tr, then Viewport,
    // then "Scroll View", as in kRulesTabs. If one of them is missing the handle is empty and the
    // drag relays do nothing.
    engine::GameObject* strip = viewport ? viewport->parent() : nullptr;
    engine::Handle<engine::ScrollRect> scroll(strip ? strip->GetComponent<engine::ScrollRect>() : nullptr);
    rulesTabs = rulesTabContent_tr ? rulesTabContent_tr->children() : std::vector<engine::GameObject*>{};
    for (engine::GameObject* tab : rulesTabs) {
        ButtonWarp::Get(tab, kButtonSound)->SetClickFunc([self](engine::PointerEventData&, engine::GameObject* ob) {
            if (help_view* view = self.Get()) view->OnClickRules(ob);
        });
        EventListener* relay = EventListener::get(tab);
        // Begin, move and end are all relayed, so the scroller receives the whole gesture although
        // the tab is what was touched.
        relay->onDragBegin = [scroll](engine::PointerEventData& d, engine::GameObject*) {
            if (auto* s = scroll.Get()) s->OnBeginDrag(d);
        };
        relay->onDrag = [scroll](engine::PointerEventData& d, engine::GameObject*) {
            if (auto* s = scroll.Get()) s->OnDrag(d);
        };
        relay->onDragEnd = [scroll](engine::PointerEventData& d, engine::GameObject*) {
            if (auto* s = scroll.Get()) s->OnEndDrag(d);
        };
    }
    Register(true);
}

void help_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(help_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow({});
    // The optional first argument is the page index; without arguments the window opens on the
    // rules page.
    const int32_t page = objs.empty() ? Rules : ViewParts::Arg<int32_t>(objs, 0);
    mCurPageType = page;
    // Both pictures must be loaded before InitRules and ApplyAssignedPage, because ShowRules
    // paints the tabs with them.
    normal = TableSprites::Load(kNormalTab);
    choose = TableSprites::Load(kChooseTab);
    SelectPage(page);
    if (page == Rules) InitRules();
    // Runs last because it overrides what SelectPage has just shown, hiding the normal tabs again.
    ApplyAssignedPage();
}

void help_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(help_view, poke::UIBase, OnHide);
    HelpPageEntry::Reset();
    UIBase::OnHide();
}

void help_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(help_view, poke::UIBase, OnRelease);
    HelpPageEntry::Reset();
    Register(false);
    UIBase::OnRelease();
}

// Safe to repeat: mRegistered remembers the current state and an equal request returns early. This
// lets OnRelease and the destructor both ask for removal.
void help_view::Register(bool on) {
    ENGINE_SLOT(help_view, Register, on);
    if (on == mRegistered) return;
    mRegistered = on;
    if (on) {
        engine::Handle<help_view> self(this);
        NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_ROLE_REPORT_BUG, NetHandler(this, kHandler, [self](S2CMsgData d) {
                                            if (help_view* view = self.Get()) view->OnReportBugReply(d);
                                        }),
                                        true);
        return;
    }
    // Checked before Instance() is called, so the manager is left alone once it reports its
    // release. mRegistered is already false by then, so no later call tries again.
    if (NetMgr::isRelaseIns()) return;
    NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_REPORT_BUG, NetHandleKey{this, kHandler});
}

// Each page has two tab nodes, one for the idle look and one for the chosen look, and exactly one
// of the two is active. With four pages and page 2 chosen, normal tabs 0, 1 and 3, selected tab 2
// and page 2 are shown. An index outside the list shows every normal tab and no page.
void help_view::SelectPage(int32_t page) {
    ENGINE_SLOT(help_view, SelectPage, page);
    for (size_t i = 0; i < normalTabs.size(); ++i) {
        const bool chosen = static_cast<int32_t>(i) == page;
        Show(normalTabs[i], !chosen);
        Show(selectTabs[i], chosen);
        Show(contents[i], chosen);
    }
}

// Places the tabs named "rules0", "rules1" and "rules2" at sibling positions 0, 1 and 2, then
// shows the first rules. Going upwards matters: a later move targets a higher position and so
// leaves the tabs already placed where they are.
void help_view::InitRules() {
    ENGINE_SLOT(help_view, InitRules);
    // The first three tabs stand in the display order, whatever the template's.
    for (int32_t position = 0; position < 3 && rulesTabContent_tr; ++position) {
        const std::optional<rulesType> type = ToRulesType(static_cast<rulesOrderType>(position));
        if (!type) continue;
        const std::string name = kRulesTabPrefix + std::to_string(static_cast<int32_t>(*type));
        for (engine::GameObject* tab : rulesTabContent_tr->children())
            if (tab->name() == name) {
                tab->SetSiblingIndex(position);
                // Leaves the loop right after the move, so it does not go on through a child list
                // whose order has just changed.
                break;
            }
    }
    ShowRules(0);
    _isInitRules = true;
}

// Handles a request made through OpenAssignedPage. kNone means the window was opened plainly and
// what OnShow has set up stays. A request for a page other than Rules changes nothing and is only
// cleared.
void help_view::ApplyAssignedPage() {
    ENGINE_SLOT(help_view, ApplyAssignedPage);
    const int32_t page = HelpPageEntry::noMaskPageIndex;
    if (page == HelpPageEntry::kNone) return;
    if (page == Rules) {
        // The rules page alone: no other page can be chosen.
        for (engine::GameObject* tab : normalTabs) Show(tab, false);
        for (size_t i = 0; i < selectTabs.size(); ++i) {
            Show(selectTabs[i], i == 0);
            Show(contents[i], i == 0);
        }
        mCurPageType = Rules;
        const int32_t rules = HelpPageEntry::rulesIndex;
        // A request that names no rules falls back to the first ones.
        ShowRules(rules == HelpPageEntry::kNone ? 0 : rules);
    }
    HelpPageEntry::Reset();
}

// One index drives both the tab pictures and the texts: index 1 gives rulesTabs[1] the chosen
// picture, activates "content_1" and hides the other texts.
void help_view::ShowRules(int32_t index) {
    ENGINE_SLOT(help_view, ShowRules, index);
    for (size_t i = 0; i < rulesTabs.size(); ++i) {
        engine::Image* picture = rulesTabs[i] ? rulesTabs[i]->GetComponent<engine::Image>() : nullptr;
        const std::shared_ptr<engine::Sprite>& sprite = static_cast<int32_t>(i) == index ? choose : normal;
        // A picture that failed to load (logged by the loader) keeps the template's.
        if (picture && sprite) picture->SetSprite(sprite);
    }
    if (rulesContent_tr) {
        const size_t count = rulesContent_tr->children().size();
        for (size_t i = 0; i < count; ++i) {
            // Texts are found by name, so their order under the parent does not matter. The child
            // count only limits the numbers tried, and a number without a node is skipped.
            engine::GameObject* text = rulesContent_tr->Find(kRulesTextPrefix + std::to_string(i));
            if (!text) continue;
            const bool shown = static_cast<int32_t>(i) == index;
            text->SetActive(shown);
            if (!shown) continue;
            if (AutoLayoutScroller* layout = AutoLayoutScroller::Get(text))
                layout->Work(engine::RectTransform::Of(rulesContent_tr));
        }
    }
    mCurRulesType = index;
}

void help_view::OnClickTab(engine::GameObject* tab) {
    ENGINE_SLOT(help_view, OnClickTab, tab);
    if (!tab) return;
    // The tab's position among its siblings is the page index, so reordering the page tabs in the
    // template changes which page each one opens.
    const int32_t page = tab->GetSiblingIndex();
    mCurPageType = page;
    SelectPage(page);
    // Opened on another page, the rules page is set up when first chosen.
    if (page == Rules && !_isInitRules) InitRules();
}

// Takes the rules index from the tab's name: in "rules2" the last 's' is at offset 4, so parsing
// starts at offset 5 and gives 2. The digits must reach the end of the name; "rules2x" is logged
// and ignored.
void help_view::OnClickRules(engine::GameObject* tab) {
    ENGINE_SLOT(help_view, OnClickRules, tab);
    if (!tab) return;
    const std::string& name = tab->name();
    const size_t s = name.rfind('s');
    int32_t index = 0;
    const char* first = name.data() + (s == std::string::npos ? 0 : s + 1);
    const char* last = name.data() + name.size();
    const auto [end, ec] = std::from_chars(first, last, index);
    if (ec != std::errc{} || end != last) {
        CustomDebug::LogError("failed to read the rules index of the tab " + name);
        return;
    }
    // A click on the tab already shown does no work. mCurRulesType starts at -1, which equals no
    // tab's index.
    if (index != mCurRulesType) ShowRules(index);
}

// Cuts the text by UTF-16 units, not bytes: 600 units become 512, and a character outside the
// basic plane, such as most emoji, counts as two. An empty field sends nothing.
void help_view::SendBugReport() {
    ENGINE_SLOT(help_view, SendBugReport);
    if (!feedBackInputField) return;
    std::string text = feedBackInputField->text();
    if (engine::Utf8::Utf16Length(text) > kReportUnits) text = engine::Utf8::TruncateUtf16(text, kReportUnits);
    if (text.empty()) return;
    role::ReportBug report;
    report.set_text(text);
    report.set_ext("");
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_REPORT_BUG, &report);
}

void help_view::OnReportBugReply(const S2CMsgData& data) {
    ENGINE_SLOT(help_view, OnReportBugReply, data);
    TipsMessage::Open(Localization::GetStr("TIPS_FEEDBACK_1"), kToastSeconds);
    // The field is emptied on the answer and not when sending, so the typed text stays in place if
    // no answer comes.
    if (feedBackInputField) feedBackInputField->SetText("");
}

void help_view::OnClickClose() {
    ENGINE_SLOT(help_view, OnClickClose);
    UiSound::Play(kCloseSound);
    UIManager::Instance().CloseView(kName, this);
}

}  // namespace poke
