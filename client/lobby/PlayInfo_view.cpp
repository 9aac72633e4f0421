/*
 * Runs the stake-choice pop-up and draws the rows of its win-rate ranking. Each show reads the
 * play method from the first argument, retires the previous panel, then builds and starts a
 * private or public one. Hiding only stops the panel's messages, while release also drops its data
 * and the panel itself. Rank rows are a separate component that binds its own child widgets and is
 * filled from one player's record.
 */
#include "client/lobby/PlayInfo_view.h"

#include <cstdio>
#include <utility>

#include "client/content/assets/AvatorSetUtil.h"
#include "client/content/assets/IHeadImage.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/table/TableSprites.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/lobby/GameLobby.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

void PlayInfo_view::Register() {
    ENGINE_SLOT_STATIC(PlayInfo_view, Register);
    UIManager::RegisterView<PlayInfo_view>(kName);
    engine::ComponentRegistry::Register<winnerRankItem>("poke.winnerRankItem");
}

// Fills the part pointers from fixed paths, so renaming or moving a node in the template means
// changing its path here. The results are not checked: mFound says the search has run, not that
// every part exists.
void PlayInfo_view::FindParts() {
    ENGINE_SLOT(PlayInfo_view, FindParts);
    engine::GameObject* root = gameObject();
    auto node = [root](const std::string& path) { return ViewParts::Node(root, path); };
    maskBg_tr = node("maskBg_tr");
    ViewNode_tr = node("ViewNode_tr");
    title_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/titleNode/title_txt");
    btnClose_tr = node("ViewNode_tr/btnClose_tr");
    privateTabs_tr = node("ViewNode_tr/privateTabs_tr");
    privateTabItem0_tr = node("ViewNode_tr/privateTabs_tr/privateTabs/privateTabItem0_tr");
    privateTabItem1_tr = node("ViewNode_tr/privateTabs_tr/privateTabs/privateTabItem1_tr");
    privateTabItem2_tr = node("ViewNode_tr/privateTabs_tr/privateTabs/privateTabItem2_tr");
    surTimeNode_tr = node("ViewNode_tr/privateTabs_tr/privateTabs/surTimeNode_tr");
    surTime_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/privateTabs_tr/privateTabs/surTimeNode_tr/surTime_txt");
    rankListNode_tr = node("ViewNode_tr/rankListNode_tr");
    const std::string rank = "ViewNode_tr/rankListNode_tr/bg/";
    winnerRankItem_tr = node(rank + "winnerRankItem_tr");
    rankScroll_tr = node(rank + "rankScroll_tr");
    rankList_tr = node(rank + "rankScroll_tr/Viewport/rankList_tr");
    rankNoData_tr = node(rank + "rankNoData_tr");
    const std::string tabs = "ViewNode_tr/detailInfoNode/bg1/";
    OneTabNode_tr = node(tabs + "titleBg/OneTabNode_tr");
    twoTabNode_tr = node(tabs + "twoTabNode_tr");
    TabGoldImage_tr = node(tabs + "twoTabNode_tr/TabGoldImage_tr");
    TabGemImage_tr = node(tabs + "twoTabNode_tr/TabGemImage_tr");
    TabGold_tr = node(tabs + "twoTabNode_tr/TabGold_tr");
    TabGem_tr = node(tabs + "twoTabNode_tr/TabGem_tr");
    MalayTabNode_tr = node(tabs + "MalayTabNode_tr");
    Tab4Image_tr = node(tabs + "MalayTabNode_tr/Tab4Image_tr");
    Tab3Image_tr = node(tabs + "MalayTabNode_tr/Tab3Image_tr");
    Tab4_tr = node(tabs + "MalayTabNode_tr/Tab4_tr");
    Tab3_tr = node(tabs + "MalayTabNode_tr/Tab3_tr");
    GoldNode_tr = node("ViewNode_tr/detailInfoNode/GoldNode_tr");
    GemNode_tr = node("ViewNode_tr/detailInfoNode/GemNode_tr");
    mFound = true;
}

void PlayInfo_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(PlayInfo_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    if (!mFound) FindParts();
    PlayMethodType type = Null;
    if (!objs.empty()) {
        // any_cast matches the exact stored type, so an enum value and a plain int need separate
        // tries. No argument, or one of another type, leaves Null and so gives the public panel.
        if (const auto* t = std::any_cast<PlayMethodType>(&objs[0])) type = *t;
        else if (const auto* i = std::any_cast<int>(&objs[0])) type = static_cast<PlayMethodType>(*i);
    }
    // The panel of the last show is still here after a hide. It has to unregister and release
    // first, because the assignment below constructs the new panel before it destroys the old one.
    if (_Base) {
        _Base->UnRegistMsg();
        _Base->ReleaseDataWhenClose();
    }
    if (type == Play_Private) _Base = std::make_unique<GameDetail_PrivateTable>(this);
    else _Base = std::make_unique<GameDetail_PublicTable>(this);
    // InitData comes last, so the event and message handlers are already in place for anything it
    // sets off.
    _Base->RegistEvent();
    _Base->RegistMsg();
    _Base->InitData(type);
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    if (!opened) CustomDebug::LogWarning("failed to animate " + std::string(kName) + ": " + opened.error().message);
}

// Keeps the panel and its data, so the next show or the release calls UnRegistMsg on it again;
// that call has to tolerate being repeated.
void PlayInfo_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(PlayInfo_view, poke::UIBase, OnHide);
    if (_Base) _Base->UnRegistMsg();
    UIBase::OnHide();
}

void PlayInfo_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(PlayInfo_view, poke::UIBase, OnRelease);
    if (_Base) {
        _Base->UnRegistMsg();
        _Base->ReleaseDataWhenClose();
    }
    _Base.reset();
    UIBase::OnRelease();
}

ViewType PlayInfo_view::GetViewType() {
    ENGINE_SLOT_OVERRIDE(PlayInfo_view, poke::UIBase, GetViewType);
    return ViewType::Pop;
}

// ---- one rank row ----

winnerRankItem* winnerRankItem::Get(engine::GameObject* obj) {
    // Finds or adds the component, so a second call for the same row returns the same item without
    // binding its widgets again. A null object gives null.
    ENGINE_SLOT_STATIC(winnerRankItem, Get, obj);
    if (!obj) return nullptr;
    if (auto* item = obj->GetComponent<winnerRankItem>()) return item;
    auto* item = obj->AddComponent<winnerRankItem>();
    item->BindCom();
    return item;
}

void winnerRankItem::BindCom() {
    ENGINE_SLOT(winnerRankItem, BindCom);
    engine::GameObject* root = gameObject();
    _rankImg = ViewParts::Find<engine::Image>(root, "rankImg");
    _backgroundImg = ViewParts::Find<engine::Image>(root, "topRankBg");
    _rankBgImg = ViewParts::Find<engine::Image>(root, "rank");
    // The label is taken as the first child of the "rank" node, so the order of children in the
    // row template matters. Without a child it stays null and is skipped later.
    engine::GameObject* rank = root ? root->Find("rank") : nullptr;
    std::vector<engine::GameObject*> rankChildren = rank ? rank->children() : std::vector<engine::GameObject*>{};
    _rankLb = rankChildren.empty() ? nullptr : rankChildren.front()->GetComponent<engine::Text>();
    _headImg = ViewParts::Find<engine::Image>(root, "headMask/headImage");
    _userNameLb = ViewParts::Find<engine::Text>(root, "username");
    _rateLb = ViewParts::Find<engine::Text>(root, "winRate");
    _areaImg = ViewParts::Find<engine::Image>(root, "areaImg");
}

std::string winnerRankItem::RateText(const std::string& label, int32_t rate) {
    ENGINE_SLOT_STATIC(winnerRankItem, RateText, label, rate);
    char buf[32];
    // The rate is in tenths of a percent, and dividing by 10.0 keeps the last digit: 1000 gives "
    // 100.0%" and 7 gives " 0.7%". The widest 32-bit value needs 14 characters, so the buffer is
    // large enough.
    std::snprintf(buf, sizeof buf, " %.1f%%", static_cast<double>(rate) / 10.0);
    return label + buf;
}

// _index is the row's place in the list and decides the styling, while the printed number is
// _info._rank, so the two may differ.
void winnerRankItem::InitData(int32_t _index, const WinRateRankPlayerData& _info) {
    ENGINE_SLOT(winnerRankItem, InitData, _index, _info);
    RankShowDiff(_index, _info._rank);
    if (_rankLb) _rankLb->SetText(std::to_string(_info._rank));
    if (engine::GameObject* head = _headImg ? _headImg->gameObject() : nullptr)
        if (auto* picture = head->GetComponent<IHeadImage>())
            AvatorSetUtil::Instance().SetImage(picture, _info._headIcon, _info._headAvator, false);
    if (_userNameLb) _userNameLb->SetText(GameLobby::ShowpPlayerName(_info._name, true));
    if (_rateLb) _rateLb->SetText(RateText(Localization::GetStr("LOBBY_GAME_TYPE_1"), _info._rate));
    if (!_areaImg) return;
    std::string flag;
    GuardedCall(CaughtAs::Error, "read the area flag", [&] {
        if (!XLuaMgr::HasInstance()) return;
        auto area = XLuaMgr::Instance().area();
        if (area && area->ContainKey_int(_info._area)) flag = area->GetStr(_info._area, "text");
    });
    // An area without a row or a picture leaves the flag empty (not a blank box).
    auto sprite = flag.empty() ? nullptr : TableSprites::Load("Assets/client_res/ui_atlas/roleinfo/" + flag + ".asset");
    _areaImg->SetSprite(sprite);
    // Alpha 0 hides the image when there is no sprite; setting it for both outcomes keeps a
    // refilled row right.
    _areaImg->SetColor({1.f, 1.f, 1.f, sprite ? 1.f : 0.f});
}

void winnerRankItem::RankShowDiff(int32_t _index, int32_t _rankId) {
    ENGINE_SLOT(winnerRankItem, RankShowDiff, _index, _rankId);
    // The index counts from 0, so 0, 1 and 2 get the top style and 3 is the first plain row.
    const bool top = _index < 3;
    if (_rankBgImg) _rankBgImg->SetColor(top ? engine::Color{1.f, 1.f, 1.f, 1.f} : engine::Color{0.f, 0.f, 0.f, 0.5f});
    if (_rankLb) _rankLb->SetColor(top ? engine::Color{1.f, 1.f, 1.f, 1.f} : engine::Color{0.f, 0.f, 0.f, 1.f});
    if (_backgroundImg) {
        // Both branches set the alpha, so a row filled again for another place changes style
        // fully. A plain row keeps whatever sprite it had, only invisible.
        if (top) {
            _backgroundImg->SetSprite(TableSprites::Load("Assets/client_res/ui_atlas/lobby/ph_bg1.asset"));
            _backgroundImg->SetColor({1.f, 1.f, 1.f, 1.f});
        } else {
            _backgroundImg->SetColor({1.f, 1.f, 1.f, 0.f});
        }
    }
    if (_rankImg) _rankImg->SetColor({1.f, 1.f, 1.f, 0.f});
}

// Destroys the whole row object and this component with it, so a pointer from Get must not be used
// afterwards.
void winnerRankItem::Release() {
    ENGINE_SLOT(winnerRankItem, Release);
    if (engine::GameObject* row = gameObject()) engine::World::Instance().Destroy(row);
}

}  // namespace poke
