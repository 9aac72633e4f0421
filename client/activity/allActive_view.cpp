/*
 * Fills and runs a pop-up list of activities. OnShow has BuildRows create the rows from the Lua
 * table, then SetRowStates sets their counts, buttons and done marks; the two agree through
 * itemList, where a row's index is its table key. A go button leads to OnClickGo, which opens the
 * named screen, or switches the login, and closes the list. mClosing, set by OnClickClose and
 * cleared by OnShow, stops clicks from acting while the list is closing. The online counters are
 * shared by all instances and must be installed before the PlayInfo_view row can be filled.
 */
#include "client/activity/allActive_view.h"

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <utility>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/role/PlayMethodType.h"
#include "client/core/role/singleValue.h"
#include "client/lobby/GameLobby.h"
#include "client/login/LoginMgr.h"
#include "client/login/views/LoginViewActions.h"
#include "client/table/TableSprites.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Built on first use and kept for the whole run. Both functions are empty until SetOnlineCounters
// is called, which SetRowStates checks for.
allActive_view::OnlineCounters& Counters() {
    static allActive_view::OnlineCounters counters;
    return counters;
}

// Without a login manager or a current login the player counts as a guest, so SetRowStates shows
// the LoginFacebook row.
eLoginType CurrentLoginType() {
    if (!LoginMgr::HasInstance()) return eLoginType::eGuist;
    const std::shared_ptr<ILogin>& current = LoginMgr::Instance().mCurrentLogin;
    return current ? current->LoginType() : eLoginType::eGuist;
}

// Null in, null out: this lets Show and SetText skip a row whose template lacks the named part.
engine::GameObject* Part(engine::GameObject* row, const char* name) {
    return row ? row->Find(name) : nullptr;
}

void Show(engine::GameObject* row, const char* name, bool on) {
    if (engine::GameObject* part = Part(row, name)) part->SetActive(on);
}

void SetText(engine::GameObject* row, const char* name, const std::string& value) {
    engine::GameObject* part = Part(row, name);
    if (auto* text = part ? part->GetComponent<engine::Text>() : nullptr) text->SetText(value);
}

std::string Count(int done, int total) {
    return std::to_string(done) + "/" + std::to_string(total);
}

// The rows are copies of the template's row, whose go label is a localised
// text: the copy keeps its key and looks, and is localised when it wakes.
void CopyLocalizedLabels() {
    // The static's initialiser runs once, so the copier is registered a single time however often
    // the list is shown. BuildRows calls this before its first Copy, which needs the copier to
    // carry the label over.
    static const bool added = [] {
        engine::ObjectCopy::AddCopier(typeid(LocalizeText), [](const engine::Component& c, engine::GameObject& to) {
            const auto& from = static_cast<const LocalizeText&>(c);
            auto* copy = to.AddComponent<LocalizeText>();
            copy->localKey = from.localKey;
            copy->SetColor(from.color());
            copy->raycastTarget = from.raycastTarget;
            copy->fontName = from.fontName;
            copy->SetFontSize(from.fontSize());
            copy->SetSupportRichText(from.supportRichText());
            copy->SetLineSpacing(from.lineSpacing());
            copy->SetAlignment(from.alignment());
            copy->SetHorizontalOverflow(from.horizontalOverflow());
            copy->SetVerticalOverflow(from.verticalOverflow());
            copy->SetResizeTextForBestFit(from.resizeTextForBestFit());
            copy->SetResizeTextMinSize(from.resizeTextMinSize());
            copy->SetResizeTextMaxSize(from.resizeTextMaxSize());
            copy->SetText(from.text());
        });
        return true;
    }();
    (void)added;
}

}  // namespace

void allActive_view::SetOnlineCounters(OnlineCounters counters) {
    ENGINE_SLOT_STATIC(allActive_view, SetOnlineCounters, counters);
    Counters() = std::move(counters);
}

void allActive_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(allActive_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    const std::string list = "ViewNode_tr/rankListNode_tr";
    maskBg_tr = Node(root, "maskBg_tr");
    ViewNode_tr = Node(root, "ViewNode_tr");
    btnClose_tr = Node(root, "ViewNode_tr/btnClose_tr");
    title_txt = Find<engine::Text>(root, "ViewNode_tr/titleNode/title_txt");
    rankListNode_tr = Node(root, list);
    winnerRankItem_tr = Node(root, list + "/bg/winnerRankItem_tr");
    sureLabel_txt = Find<engine::Text>(root, list + "/bg/winnerRankItem_tr/btnGO/sureLabel_txt");
    rankScroll_tr = Node(root, list + "/bg/rankScroll_tr");
    rankList_tr = Node(root, list + "/bg/rankScroll_tr/Viewport/rankList_tr");
}

void allActive_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(allActive_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    // When the same object is shown again after a close, a flag left true would make every go,
    // close and mask click return at once.
    mClosing = false;
    for (engine::GameObject* node : {btnClose_tr, maskBg_tr})
        if (node) ButtonWarp::BindClick(node, kButtonSound, this, &allActive_view::OnClickClose);
    // Rows first: SetRowStates walks the itemList that BuildRows has just filled.
    BuildRows();
    SetRowStates();
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

void allActive_view::ClearRows() {
    ENGINE_SLOT(allActive_view, ClearRows);
    for (engine::GameObject* row : itemList)
        if (row) engine::World::Instance().Destroy(row);
    // The pointers are dropped along with the rows, so no later pass can reach a destroyed object.
    itemList.clear();
}

void allActive_view::BuildRows() {
    ENGINE_SLOT(allActive_view, BuildRows);
    ClearRows();
    const auto table = XLuaMgr::HasInstance() ? XLuaMgr::Instance().all_active() : nullptr;
    if (!table || !winnerRankItem_tr || !rankList_tr) {
        CustomDebug::LogError("allActive_view: no activity_interface table or row template");
        return;
    }
    CopyLocalizedLabels();
    // The loop includes the length itself because the keys start at 0: a length of 9 makes ten
    // rows, keys 0 to 9.
    const int last = table->GetLength();
    for (int k = 0; k <= last; ++k) {
        engine::GameObject* row = engine::ObjectCopy::Copy(*winnerRankItem_tr, rankList_tr);
        row->SetActive(true);
        // The row is stored before its key is checked. A missing key thus leaves a hidden row in
        // its slot, and itemList[k] still belongs to key k, as SetRowStates expects.
        itemList.push_back(row);
        if (!table->ContainKey_int(k)) {
            CustomDebug::LogError("allActive_view: activity_interface has no row " + std::to_string(k));
            row->SetActive(false);
            continue;
        }
        SetText(row, "title", Localization::GetStr(table->GetStr(k, "title")));
        SetText(row, "detail", Localization::GetStr(table->GetStr(k, "content")));
        engine::GameObject* icon = Part(row, "icon");
        if (auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr) {
            image->SetSprite(TableSprites::Load("Assets/client_res/ui_atlas/lobby/" + table->GetStr(k, "text") + ".asset"));
            // The native size comes from the sprite, so it is applied only when the load gave one.
            if (image->sprite()) image->SetNativeSize();
        }
        if (engine::GameObject* go = Part(row, "btnGO")) {
            const std::string target = table->GetStr(k, "open_interface");
            // The click function keeps a handle and its own copy of the target, not a bare this,
            // so a click arriving after the view is gone does nothing.
            engine::Handle<allActive_view> self(this);
            ButtonWarp::Get(go, kButtonSound)->SetClickFunc([self, target](engine::PointerEventData&, engine::GameObject*) {
                if (allActive_view* view = self.Get()) view->OnClickGo(target);
            });
        }
    }
}

void allActive_view::SetRowStates() {
    ENGINE_SLOT(allActive_view, SetRowStates);
    const auto table = XLuaMgr::HasInstance() ? XLuaMgr::Instance().all_active() : nullptr;
    GameLobby* lobby = GameLobby::HasInstance() ? &GameLobby::Instance() : nullptr;
    const common::PlayerInfo* player = lobby ? lobby->Player() : nullptr;
    if (!table) return;
    // A default Annex stands in when there is no player, so the branches below can read its fields
    // without a null test.
    const common::Annex annex = player ? player->annexs() : common::Annex();
    for (size_t k = 0; k < itemList.size(); ++k) {
        const int key = static_cast<int>(k);
        if (!table->ContainKey_int(key)) continue;
        // The target screen's name decides which state a row shows. A name with no branch below
        // leaves the row as BuildRows made it.
        const std::string kind = table->GetStr(key, "open_interface");
        engine::GameObject* row = itemList[k];
        if (kind == "sevenDayDaily_view") {
            if (engine::GameObject* icon = Part(row, "icon"))
                engine::RectTransform::Of(icon)->localScale = {kSignInIconScale, kSignInIconScale, 1.f};
            Show(row, "schedule", false);
            // One flag drives both parts, so the row shows either the go button or the done mark,
            // never both.
            Show(row, "btnGO", annex.sendtype());
            Show(row, "fulfill", !annex.sendtype());
        } else if (kind == "broke_help_view") {
            Show(row, "btnGO", false);
            SetText(row, "schedule", Count(annex.backroptnum(), singleValue::GetInt("BROKE_TIME")));
        } else if (kind == "rewardsFromAds_view") {
            const auto& items = lobby ? lobby->mCurRewardFromAdsItemList : std::vector<role::RewardItem>{};
            const int total = static_cast<int>(items.size());
            const int claimed = static_cast<int>(
                std::count_if(items.begin(), items.end(), [](const role::RewardItem& i) { return i.isgained(); }));
            SetText(row, "schedule", Count(claimed, total));
            // The button gives way to the done mark once all items are gained, say 3/3. An empty
            // list reads 0/0 and counts as finished too.
            if (claimed >= total) {
                Show(row, "btnGO", false);
                Show(row, "fulfill", true);
            }
        } else if (kind == "dial_view") {
            row->SetActive(false);
        } else if (kind == "PlayInfo_view") {
            const OnlineCounters& online = Counters();
            // Calling an empty std::function throws, so the row is left as built until both
            // counters are installed.
            if (!online.rewardsNum || !online.canGet) {
                CustomDebug::LogError("allActive_view: the online-reward counters are not installed");
                continue;
            }
            const int n = online.rewardsNum();
            SetText(row, "schedule", Count(n, kOnlineSteps));
            Show(row, "btnGO", n < kOnlineSteps || online.canGet());
            if (n >= kOnlineSteps) {
                Show(row, "btnGO", false);
                Show(row, "fulfill", true);
            }
        } else if (kind == "friends_view" || kind == "share_view" || kind == "setting_view") {
            Show(row, "schedule", false);
        } else if (kind == "LoginFacebook") {
            Show(row, "schedule", false);
            // The row offers a Facebook login, so it is hidden from a player already logged in
            // that way.
            row->SetActive(CurrentLoginType() != eLoginType::eFaceBook);
        } else if (kind == "feedback_view") {
            Show(row, "schedule", false);
            row->SetActive(!annex.comment());
        } else if (kind == "fbreward_view") {
            Show(row, "schedule", false);
            // reward packs several flags into one number, hence the bit test: 20 is 16 + 4 and
            // hides the row, while 4 alone leaves it shown.
            row->SetActive((annex.reward() & kGroupRewardFlag) == 0);
        }
    }
}

// A failed open is logged and not reported back, so OnClickGo closes the list either way.
void allActive_view::OpenByName(const std::string& name, const ViewArgs& args) {
    ENGINE_SLOT(allActive_view, OpenByName, name, args);
    auto opened = UIManager::Instance().OpenView(name, false, args);
    if (!opened) CustomDebug::LogWarning("allActive_view: failed to open " + name + ": " + opened.error().message);
}

void allActive_view::OnClickGo(const std::string& openInterface) {
    ENGINE_SLOT(allActive_view, OnClickGo, openInterface);
    if (mClosing) return;
    if (openInterface == "LoginFacebook") {
        // The logout closes every view, this one with it: nothing of it is touched after.
        LoginViewActions::Logout();
        LoginViewActions::Login(LoginViewActions::eFaceBook, LoginViewActions::eHideMs);
        return;
    }
    // Taken before the open call, because opening another screen may end with this one gone; the
    // handle is asked again before closing.
    engine::Handle<allActive_view> self(this);
    if (openInterface == "PlayInfo_view")
        OpenByName(openInterface, {std::any(PlayMethodType::Play_MalayRy_4)});
    else
        OpenByName(openInterface, {});
    if (allActive_view* view = self.Get()) view->OnClickClose();
}

void allActive_view::OnClickClose() {
    ENGINE_SLOT(allActive_view, OnClickClose);
    if (mClosing) return;
    // Set before the animation starts, so a second click cannot begin a second close or open
    // another screen meanwhile.
    mClosing = true;
    UiSound::Play(kCloseSound);
    engine::Handle<allActive_view> self(this);
    // The callback may run after the view is gone, so it goes through the handle and closes the
    // view only if it still exists.
    PopUIAnimation::Instance().CloseAnimatedOrNow(gameObject(), [self] {
        if (allActive_view* view = self.Get()) UIManager::Instance().CloseView(kName, view);
    });
}

void allActive_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(allActive_view, poke::UIBase, OnHide);
    UIBase::OnHide();
}

void allActive_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(allActive_view, poke::UIBase, OnRelease);
    // Only the pointers are forgotten here; destroying the row objects is the work of ClearRows
    // when the list is rebuilt.
    itemList.clear();
    UIBase::OnRelease();
}

}  // namespace poke
