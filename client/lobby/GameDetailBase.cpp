/*
 * Runs the panel where a player picks a stake: it gets a game's entry limits, writes them on the
 * gold and gem buttons, marks one button and checks the balance before entry. SetDetailPage sets
 * the page's type and saved record, then ChipsDataInit fills the buttons, at once or when
 * HandleMsg receives eRefGameChipsData. A tap runs from OnClickMenuItem through SetChooseBtnState
 * to the virtual EnterGame, which derived panels override. Gold and gem buttons share one index
 * range, gold first, and _curChooseIndex holds the marked one. Delayed and click callbacks test a
 * weak copy of mAlive before they use the panel.
 */
#include "client/lobby/GameDetailBase.h"

#include <utility>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/CoroutineUtil.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/lobby/PlayInfo_view.h"
#include "client/lobby/LobbyUtil.h"
#include "client/lobby/ShopHost.h"
#include "client/ui/NumberShow.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// The store's pages.
constexpr int kBuyGolds = 0;
constexpr int kBuyGems = 1;
constexpr int kGemToGold = 2;

void Show(engine::GameObject* node, bool on) {
    if (node) node->SetActive(on);
}

engine::GameObject* Child(engine::GameObject* node, const std::string& path) {
    return node ? node->Find(path) : nullptr;
}

// A missing node, child or Text component makes this a no-op, so a layout without one of the
// labels still works.
void SetText(engine::GameObject* node, const std::string& path, const std::string& text) {
    engine::GameObject* child = Child(node, path);
    if (auto* t = child ? child->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

// The first four children of a button node.
std::vector<engine::GameObject*> FirstButtons(engine::GameObject* node) {
    std::vector<engine::GameObject*> out;
    if (!node) return out;
    for (engine::GameObject* child : node->children()) {
        // The cap keeps gold buttons at indices 0 to 3, so that gem indices can start at
        // kButtonsPerKind.
        if (out.size() == static_cast<size_t>(GameDetailBase::kButtonsPerKind)) break;
        out.push_back(child);
    }
    return out;
}

// Like Ceiling and Ante, reads the array without a bounds check, so lv must be 0 to 3.
// GetGameExtent does that check for callers with an arbitrary index.
int32_t Floor(const role::GameChipsControl& c, int lv) {
    const int32_t v[] = {c.enterfloorlv0(), c.enterfloorlv1(), c.enterfloorlv2(), c.enterfloorlv3()};
    return v[lv];
}
int32_t Ceiling(const role::GameChipsControl& c, int lv) {
    const int32_t v[] = {c.enterceilinglv0(), c.enterceilinglv1(), c.enterceilinglv2(), c.enterceilinglv3()};
    return v[lv];
}
int32_t Ante(const role::GameChipsControl& c, int lv) {
    const int32_t v[] = {c.antelv0(), c.antelv1(), c.antelv2(), c.antelv3()};
    return v[lv];
}

// "show_type" of a play method's row in a details table; 0 when the table
// or the row cannot be read.
int ShowType(bool gems, int32_t type) {
    int value = 0;
    // If the lambda throws or returns early, value keeps its 0 and the caller falls back to its
    // default label.
    GuardedCall(CaughtAs::Error, "read the stake table's show_type", [&] {
        if (!XLuaMgr::HasInstance()) return;
        auto table = gems ? XLuaMgr::Instance().details_gems() : XLuaMgr::Instance().details_gold();
        if (table && table->ContainKey_int(type)) value = table->GetInt(type, "show_type");
    });
    return value;
}

void OpenByName(const std::string& name, const ViewArgs& args = {}) {
    auto opened = UIManager::Instance().OpenView(name, false, args);
    // A view that fails to open is only logged; the caller carries on.
    if (!opened) CustomDebug::LogWarning("failed to open " + name + ": " + opened.error().message);
}

// Runs `action` after the stake's selection has shown for a moment, unless
// the panel was closed meanwhile.
engine::Routine RunLater(std::weak_ptr<bool> panel, std::function<void()> action) {
    // The parameters are taken by value because they must live in the coroutine's frame across
    // this wait, long after the caller has returned.
    co_await engine::WaitSeconds{GameDetailBase::kEnterDelaySeconds};
    if (!panel.expired()) action();
}

}  // namespace

GameDetailBase::GameDetailBase(PlayInfo_view* uiRoot) : _uiRoot(uiRoot) {
    ENGINE_SLOT_CTOR(GameDetailBase, uiRoot);
}

GameDetailBase::~GameDetailBase() {
    *mAlive = false;
    // Covers a panel destroyed without UnRegistMsg. The call is made directly because a virtual
    // call from a destructor would not reach a derived override.
    if (mRegistered && MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eRefGameChipsData, this);
}

bool GameDetailBase::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(GameDetailBase, HandleMsg, sender, ms, extra);
    if (ms != eMsg::eRefGameChipsData) return false;
    // any_cast needs the exact type: an extra that is empty or holds anything but an int32_t gives
    // nullptr, and Null then means the current page.
    const auto* type = std::any_cast<int32_t>(&extra);
    ChipsDataInit(type ? static_cast<PlayMethodType>(*type) : Null);
    return true;
}

void GameDetailBase::RegistEvent() {
    ENGINE_SLOT(GameDetailBase, RegistEvent);
    if (!_uiRoot) return;
    std::weak_ptr<bool> alive = mAlive;
    for (engine::GameObject* node : {_uiRoot->maskBg_tr, _uiRoot->btnClose_tr}) {
        if (!node) continue;
        // The button keeps this callback and may still have it after the panel is gone, hence the
        // check before `this` is used.
        ButtonWarp::Get(node, kButtonSound)->onClick([this, alive](engine::PointerEventData&, engine::GameObject*) {
            if (!alive.expired()) OnClickClose();
        });
    }
}

void GameDetailBase::RegistMsg() {
    ENGINE_SLOT(GameDetailBase, RegistMsg);
    // The flag makes repeated calls harmless: the object is registered once and UnRegistMsg undoes
    // exactly that one registration.
    if (mRegistered) return;
    MsgMgr::Instance().Regist(eMsg::eRefGameChipsData, this);
    mRegistered = true;
}

void GameDetailBase::UnRegistMsg() {
    ENGINE_SLOT(GameDetailBase, UnRegistMsg);
    if (!mRegistered) return;
    mRegistered = false;
    if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eRefGameChipsData, this);
}

// Does no work at this level; it and ReleaseDataWhenClose are hooks that derived panels override
// to load their page and to stop what they started.
void GameDetailBase::InitData(PlayMethodType type) { ENGINE_SLOT(GameDetailBase, InitData, type); }

void GameDetailBase::ReleaseDataWhenClose() { ENGINE_SLOT(GameDetailBase, ReleaseDataWhenClose); }

void GameDetailBase::ChipsDataInit(PlayMethodType type) {
    ENGINE_SLOT(GameDetailBase, ChipsDataInit, type);
    // Null stands for the page now shown, so _nowGameType has to be set before a call with Null.
    if (type == Null) type = _nowGameType;
    auto limits = GameLobby::Instance().GetGameChipsDataCarry(type);
    if (!limits) return;  // asked for; continued when eRefGameChipsData arrives
    _gameColInfo = std::move(limits);
    // The button lists must be bound before the next two calls, which write texts into them and
    // mark one of them. Both use the game type carried by the limits themselves.
    BindCom();
    InitDetailBtnInfo(_gameColInfo->gametype());
    InitDetalMenuBtnActie(_gameColInfo->gametype());
}

void GameDetailBase::BindCom() {
    ENGINE_SLOT(GameDetailBase, BindCom);
    if (!_uiRoot) return;
    // Rebuilt on each arrival of limits. The lists hold plain pointers into the view's nodes and
    // do not own them.
    _goldBtnLst = FirstButtons(_uiRoot->GoldNode_tr);
    _gemBtnLst = FirstButtons(_uiRoot->GemNode_tr);
    _innerTabsLst.clear();
    // The position in this list is later read as an ePrivateTabEnum value, so the order 0, 1, 2
    // has to match that enum.
    for (engine::GameObject* tab : {_uiRoot->privateTabItem0_tr, _uiRoot->privateTabItem1_tr, _uiRoot->privateTabItem2_tr})
        if (tab) _innerTabsLst.push_back(tab);
    std::weak_ptr<bool> alive = mAlive;
    for (const auto* list : {&_goldBtnLst, &_gemBtnLst})
        for (engine::GameObject* button : *list)
            ButtonWarp::Get(button, kButtonSound)
                ->onClick([this, alive](engine::PointerEventData&, engine::GameObject* clicked) {
                    if (!alive.expired()) OnClickMenuItem(clicked);
                });
}

void GameDetailBase::SetLeftNodeActive(bool _isPrivate) {
    ENGINE_SLOT(GameDetailBase, SetLeftNodeActive, _isPrivate);
    if (!_uiRoot) return;
    Show(_uiRoot->rankListNode_tr, !_isPrivate);
    Show(_uiRoot->privateTabs_tr, _isPrivate);
}

std::string GameDetailBase::TitleKey(PlayMethodType type) {
    ENGINE_SLOT_STATIC(GameDetailBase, TitleKey, type);
    // The gold and gem variants of a game share a key, for example Play_13 and Play_13Gem, so the
    // title stays right when the player switches between the two pages.
    switch (type) {
        case Play_TeenPatti: return "MES_GAME_19";
        case Play_Private: return "ROLE_5";
        case Play_13: return "MES_GAME_06";
        case Play_Gin: return "GAME_DET_TYPE_04";
        case Play_Rummy500: return "TUT_RUL_UI_10";
        case Play_Pool: return "MES_GAME_10";
        case Play_Rummy500Tow: return "MES_GAME_07";
        case Play_RedBlackFight: return "TUT_RUL_UI_07";
        case Play_Texas: return "TUT_RUL_UI_08";
        case Play_MalayRy_4: return "TUT_RUL_UI_09";
        case Play_13Gem: return "MES_GAME_06";
        case Play_PoolGem: return "MES_GAME_10";
        case Play_TeenPattiGem: return "MES_GAME_19";
        default: return "";
    }
}

void GameDetailBase::InitTitle(PlayMethodType _gameType) {
    ENGINE_SLOT(GameDetailBase, InitTitle, _gameType);
    if (!_uiRoot || !_uiRoot->title_txt) return;
    const std::string key = TitleKey(_gameType);
    // A type without a key blanks the title instead of leaving the previous game's name there.
    _uiRoot->title_txt->SetText(key.empty() ? std::string() : Localization::GetStr(key));
}

PlayMethodType GameDetailBase::DefaultOption(PlayMethodType type) {
    ENGINE_SLOT_STATIC(GameDetailBase, DefaultOption, type);
    // Only the three games with both currencies are redirected; for instance Play_Pool opens as
    // Play_PoolGem, while Play_Gin stays as it is.
    switch (type) {
        case Play_TeenPatti: return Play_TeenPattiGem;
        case Play_13: return Play_13Gem;
        case Play_Pool: return Play_PoolGem;
        default: return type;
    }
}

bool GameDetailBase::IsGemPage(int32_t type) {
    ENGINE_SLOT_STATIC(GameDetailBase, IsGemPage, type);
    // A range test on the enum's numbers: the gem types must stay contiguous, with Play_13Gem
    // first and Play_TeenPattiGem last.
    return type >= Play_13Gem && type <= Play_TeenPattiGem;
}

void GameDetailBase::SetDetailPage(PlayMethodType _type) {
    ENGINE_SLOT(GameDetailBase, SetDetailPage, _type);
    // The record and the type are stored before ChipsDataInit runs, since it resolves Null through
    // _nowGameType and then picks the marked button from the record. With no saved stake the
    // choice goes by balance.
    _curSaveDetailData = GameMenuDetailRecord::Instance().GetSaveItem(_type);
    _nowGameType = _type;
    if (_uiRoot) {
        const int t = _type;
        const bool gold = t == Play_TeenPatti || t == Play_13 || t == Play_Pool;
        const bool gem = IsGemPage(t);
        const bool malay = t == Play_MalayRy_3 || t == Play_MalayRy_4;
        // The single tab is for games with neither a gold/gem pair nor 3/4-seat pages. The range
        // check counts on the enum placing the Malay and gem types between Play_MalayRy_3 and
        // Play_TeenPattiGem.
        Show(_uiRoot->OneTabNode_tr, !gold && !(t >= Play_MalayRy_3 && t <= Play_TeenPattiGem));
        Show(_uiRoot->twoTabNode_tr, gold || gem);
        Show(_uiRoot->MalayTabNode_tr, malay);
        Show(_uiRoot->TabGoldImage_tr, gold);
        Show(_uiRoot->TabGemImage_tr, gem);
        Show(_uiRoot->Tab3Image_tr, t == Play_MalayRy_3);
        Show(_uiRoot->Tab4Image_tr, t == Play_MalayRy_4);
        Show(_uiRoot->GoldNode_tr, !gem);
        Show(_uiRoot->GemNode_tr, gem);
    }
    ChipsDataInit(Null);
}

std::string GameDetailBase::Amount(int64_t value, bool gems) {
    ENGINE_SLOT_STATIC(GameDetailBase, Amount, value, gems);
    // Callers pass the stored number for both currencies; gems are converted here by ChangeNumTwo
    // before formatting, so they must not be converted beforehand.
    if (gems) return NumberShow::GetShowNumber(GameLobby::ChangeNumTwo(value), true, false, false);
    return NumberShow::GetShowNumber(value, true, false);
}

std::string GameDetailBase::RangeText(int32_t floor, int32_t ceiling, bool gems) {
    ENGINE_SLOT_STATIC(GameDetailBase, RangeText, floor, ceiling, gems);
    // Strictly above the limit: a ceiling of 1500000000 still prints as a closed range, while
    // 1500000001 prints as the floor followed by "+".
    if (ceiling > kOpenCeiling) return Amount(floor, gems) + "+";
    return Amount(floor, gems) + "-" + Amount(ceiling, gems);
}

int GameDetailBase::GetNowOpenCount() const {
    ENGINE_SLOT(GameDetailBase, GetNowOpenCount);
    if (!_gameColInfo) return 0;
    int open = 0;
    // The comparison adds 1 for each level in use: ceilings 5000, 20000, -1, -1 give 2.
    for (int lv = 0; lv < kButtonsPerKind; ++lv) open += Ceiling(*_gameColInfo, lv) != -1;
    return open;
}

void GameDetailBase::InitDetailBtnInfo(int32_t _gameType) {
    ENGINE_SLOT(GameDetailBase, InitDetailBtnInfo, _gameType);
    if (!_gameColInfo) return;
    const int open = GetNowOpenCount();
    // Both lists are filled from the same limits; gold and gems differ only in the details table
    // asked for the label and in how amounts are formatted.
    auto fill = [&](const std::vector<engine::GameObject*>& buttons, bool gems) {
        const std::string label =
            Localization::GetStr(ShowType(gems, _gameType) == 1 ? "MES_GAME_02" : "MES_GAME_12");
        for (int lv = 0; lv < kButtonsPerKind && lv < static_cast<int>(buttons.size()); ++lv) {
            engine::GameObject* button = buttons[static_cast<size_t>(lv)];
            // The count serves as a cut-off, which relies on the levels in use coming first. With
            // 2 open, levels 0 and 1 are shown and 2 and 3 hidden, so a ceiling of -1 is not
            // printed as a range.
            if (lv >= open) {
                Show(button, false);
                continue;
            }
            Show(button, true);
            const int32_t ante = Ante(*_gameColInfo, lv);
            std::string value = label + ":" + Amount(ante, gems);
            // Texas on the gold page shows two amounts, half the ante and the ante: 200 reads as
            // "100/200". The division is on integers, so 5 gives "2/5".
            if (!gems && _gameType == Play_Texas) value = label + ":" + Amount(ante / 2, false) + "/" + Amount(ante, false);
            SetText(button, "typeNode/value", value);
            SetText(button, "moneyNode/range", RangeText(Floor(*_gameColInfo, lv), Ceiling(*_gameColInfo, lv), gems));
        }
    };
    fill(_goldBtnLst, false);
    fill(_gemBtnLst, true);
}

void GameDetailBase::InitDetalMenuBtnActie(int32_t _gameType) {
    ENGINE_SLOT(GameDetailBase, InitDetalMenuBtnActie, _gameType);
    // A remembered stake wins over the balance. Its index already counts gem buttons after the
    // gold ones, so no offset is added.
    if (_curSaveDetailData) {
        SetChooseBtnState(_curSaveDetailData->_btnIndex, nullptr);
        return;
    }
    const bool gems = IsGemPage(_gameType);
    const int offset = gems ? kButtonsPerKind : 0;
    int64_t money = 0;
    if (const common::PlayerInfo* player = GameLobby::Instance().Player()) money = gems ? player->gem() : player->gold();
    // Starting value for when no level qualifies: the page's first button, 0 for gold or 4 for
    // gems.
    int choose = offset;
    if (_gameColInfo)
        for (int lv = 0; lv < kButtonsPerKind; ++lv) {
            const int32_t ceiling = Ceiling(*_gameColInfo, lv);
            // Picks the lowest level in use whose ceiling lies above the balance. With 8000 and
            // ceilings 5000, 20000, -1, -1 that is level 1, stored as 1 on a gold page and 5 on a
            // gem page. A balance equal to a ceiling moves on to the next level.
            if (ceiling != -1 && ceiling > money) {
                choose = lv + offset;
                break;
            }
        }
    SetChooseBtnState(choose, nullptr);
}

std::optional<LevelExtent> GameDetailBase::GetGameExtent(int32_t lv) const {
    ENGINE_SLOT(GameDetailBase, GetGameExtent, lv);
    // Takes a level within the page, 0 to 3, not a gem button's shared index; without limits or
    // outside that range the result is empty.
    if (!_gameColInfo || lv < 0 || lv >= kButtonsPerKind) return std::nullopt;
    return LevelExtent{Floor(*_gameColInfo, lv), Ceiling(*_gameColInfo, lv), Ante(*_gameColInfo, lv)};
}

void GameDetailBase::SetChooseBtnState(int32_t _choose, std::function<void()> _action) {
    ENGINE_SLOT(GameDetailBase, SetChooseBtnState, _choose, _action);
    // All frames are cleared first, in both lists, so at most one button stays marked.
    for (const auto* list : {&_goldBtnLst, &_gemBtnLst})
        for (engine::GameObject* button : *list) Show(Child(button, "choose"), false);
    // Stored before the action is started, because EnterGame reads the stake from here. An index
    // that fits no button, such as -1, is stored too and leaves no frame shown.
    _curChooseIndex = _choose;
    const int gold = static_cast<int>(_goldBtnLst.size());
    // Indices past the gold list fall into the gem list: with four gold buttons, 5 marks gem
    // button 1.
    if (_choose >= 0 && _choose < gold) Show(Child(_goldBtnLst[static_cast<size_t>(_choose)], "choose"), true);
    else if (_choose >= gold && _choose - gold < static_cast<int>(_gemBtnLst.size()))
        Show(Child(_gemBtnLst[static_cast<size_t>(_choose - gold)], "choose"), true);
    if (!_action) return;
    // The routine is hosted by CoroutineUtil and not by the view. It gets a weak pointer, since a
    // shared copy would keep mAlive from expiring and defeat RunLater's check.
    engine::Routines::Start(CoroutineUtil::Instance(), RunLater(mAlive, std::move(_action)));
}

int32_t GameDetailBase::ButtonIndex(const std::string& name) {
    ENGINE_SLOT_STATIC(GameDetailBase, ButtonIndex, name);
    // Reads one digit only: a name ending in "_5" gives 5, one ending in "_12" gives 1, and a
    // trailing "_" gives -1. Button names therefore need single-digit indices.
    const size_t at = name.rfind('_');
    if (at == std::string::npos || at + 1 >= name.size()) return -1;
    const char c = name[at + 1];
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

void GameDetailBase::OnClickMenuItem(engine::GameObject* clicked) {
    ENGINE_SLOT(GameDetailBase, OnClickMenuItem, clicked);
    if (!clicked) return;
    const int32_t index = ButtonIndex(clicked->name());
    if (index < 0) return;
    auto enter = [this, index] {
        // The stake is remembered only when EnterGame reports true; a refused entry leaves the
        // earlier record in place.
        if (EnterGame()) SaveMenuDetailRecord(index);
    };
    // A newly picked button is marked first and entry follows after the delay; a tap on the marked
    // button enters at once.
    if (index != _curChooseIndex) SetChooseBtnState(index, enter);
    else enter();
}

void GameDetailBase::OnClickClose() {
    ENGINE_SLOT(GameDetailBase, OnClickClose);
    UiSound::Play(kCloseSound);
    if (!_uiRoot || !_uiRoot->gameObject()) return;
    engine::GameObject* root = _uiRoot->gameObject();
    // A pop view closes by instance only: by name alone it would stay open at alpha 0 and its mask would take
    // every tap of the lobby below.
    engine::Handle<UIBase> view(_uiRoot);
    // The handle is resolved when the callback runs, so if the view has been destroyed by then
    // nothing is closed.
    auto close = [view] {
        if (UIBase* panel = view.Get()) UIManager::Instance().CloseView(PlayInfo_view::kName, panel);
    };
    auto animated = PopUIAnimation::Instance().CloseAnimation(root, close);
    // Closes directly when the animation fails or has no record of this root; otherwise the
    // closing is left to the animation's callback.
    if (!animated || !PopUIAnimation::Instance().IsRecorded(root)) close();
}

void GameDetailBase::SaveMenuDetailRecord(int32_t _index) {
    ENGINE_SLOT(GameDetailBase, SaveMenuDetailRecord, _index);
    GameMenuDetailRecord::Save(GameDetailItem{_nowGameType, _index});
}

void GameDetailBase::OpenTipsWhenMoneyLess(eMoneyEnum _type, const std::string& strCfg, bool isLackMoney) {
    ENGINE_SLOT(GameDetailBase, OpenTipsWhenMoneyLess, _type, strCfg, isLackMoney);
    std::string sure = "SHARED_18";
    // Stays -1 when money is not lacking; onSure then returns before the page is used, and the box
    // merely informs.
    int page = -1;
    if (isLackMoney) {
        if (_type == eMoneyEnum::eDiamond) {
            sure = "BUY_L_05";
            page = kBuyGems;
        } else {
            const common::PlayerInfo* player = GameLobby::Instance().Player();
            // With a price of 5 the player needs a stored balance of 5000 to be offered the
            // exchange; 4999, no player or no price leads to the gold page. The 64-bit factor
            // keeps the product from overflowing int.
            const std::optional<int> need = LobbyUtil::ExchangeGems();
            // The exchange's price is whole gems; the balance is in thousandths.
            const bool exchange = player && need && player->gem() >= int64_t{*need} * 1000;
            sure = exchange ? "BUY_L_16" : "SHARED_16";
            page = exchange ? kGemToGold : kBuyGolds;
        }
    }
    std::weak_ptr<bool> alive = mAlive;
    // The box may be answered after the panel has gone. Opening the store or wallet does not touch
    // the object, so mAlive is tested only before OnClickClose.
    auto onSure = [this, alive, isLackMoney, page] {
        if (!isLackMoney) return;
        if (GameLobby::Instance().mIsRemandCase) OpenByName("store_view", {page});
        else if (ILobbyShop* shop = ShopHost::Shop("open the wallet")) shop->OpenWallet();
        if (!alive.expired()) OnClickClose();
    };
    UIManager::Instance().OpenMessageBox(Localization::GetStr(isLackMoney ? "TIPS_LACK_GOLD_1" : "SHARED_22"),
                                         Localization::GetStr(strCfg), onSure, Localization::GetStr(sure), nullptr,
                                         "", nullptr);
}

bool GameDetailBase::EnterGame() {
    ENGINE_SLOT(GameDetailBase, EnterGame);
    // The base enters nothing, and false keeps OnClickMenuItem from saving a record.
    return false;
}

// True means entry is refused, for too much gold as well as too little.
bool GameDetailBase::IsGoldLess(PlayMethodType _gameType, int32_t _curIdx) {
    ENGINE_SLOT(GameDetailBase, IsGoldLess, _gameType, _curIdx);
    const common::PlayerInfo* player = GameLobby::Instance().Player();
    const std::optional<LevelExtent> extent = GetGameExtent(_curIdx);
    // No record or no such level: nothing to enter with.
    if (!player || !extent) return true;
    const int64_t gold = player->gold();
    // Both bounds are inclusive. For 1000 to 5000, balances of 1000 and 5000 pass, 999 opens the
    // lack-of-money box and 5001 the one without a purchase.
    if (gold >= extent->floor && gold <= extent->ceiling) return false;
    if (gold < extent->floor) OpenTipsWhenMoneyLess(eMoneyEnum::eGold, "TIPS_LACK_GOLD_2", true);
    else OpenTipsWhenMoneyLess(eMoneyEnum::eGold, "GAME_DET_05", false);
    return true;
}

// Works as IsGoldLess does, on the gem balance. The stored balance is compared with the limits
// unconverted, so both must be in the same unit, and _curIdx must already be reduced to 0 to 3.
bool GameDetailBase::IsGemLess(PlayMethodType _gameType, int32_t _curIdx) {
    ENGINE_SLOT(GameDetailBase, IsGemLess, _gameType, _curIdx);
    const common::PlayerInfo* player = GameLobby::Instance().Player();
    const std::optional<LevelExtent> extent = GetGameExtent(_curIdx);
    if (!player || !extent) return true;
    const int64_t gems = player->gem();
    if (gems >= extent->floor && gems <= extent->ceiling) return false;
    if (gems < extent->floor) OpenTipsWhenMoneyLess(eMoneyEnum::eDiamond, "TIPS_LACK_GEM_2", true);
    else OpenTipsWhenMoneyLess(eMoneyEnum::eDiamond, "GAME_DET_05", false);
    return true;
}

}  // namespace poke
