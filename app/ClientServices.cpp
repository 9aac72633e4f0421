#include "app/ClientServices.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ContentSetup.h"
#include "client/ui/HelpPageEntry.h"
#include "client/cards/GinPokeData.h"
#include "app/TableHeadPictures.h"
#include "app/ReplaySound.h"
#include "client/cards/lua/CardsLua.h"
#include "client/content/assets/AssetsLua.h"
#include "client/content/lua/LuaAudioTables.h"
#include "client/content/lua/LuaLanguageSource.h"
#include "client/content/lua/LuaRoleInfoSource.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/content/AudioMgr.h"
#include "client/gin10/Gin10Entry.h"
#include "client/gin10/Gin10GameViewCreator.h"
#include "client/gin10/Gin10LobbyTable.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/gin10/Gin10SettleHost.h"
#include "client/gin10/Gin10Stages.h"
#include "client/gin10/gin10_view.h"
#include "client/gin13/Gin13BtnsInstall.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/settings/SystemSetting.h"
#include "client/ui/UIManager.h"
#include "engine/device/DeviceBridge.h"
#include "client/gin13/GameEndEffect.h"
#include "client/gin13/Gin13Entry.h"
#include "client/gin13/Gin13ViewCreators.h"
#include "client/gin13/Gin13Stages.h"
#include "client/gin13/Gin13TableHooks.h"
#include "client/localserver/rummy500/Rummy500ServerWeb.h"
#include "client/login/views/WifiSystem.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyInstall.h"
#include "client/redblack/RBWinGolds_lua.h"
#include "client/redblack/RedBlackInstall.h"
#include "client/redblack/localserver/RedBlackServerWeb.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500Install.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiInstall.h"
#include "client/texas/TexasInstall.h"
#include "client/table/GameCommonBtn.h"
#include "client/table/InnerStoreReach.h"
#include "client/table/gamechat_view_v1.h"
#include "client/ui/top_view.h"
#include "client/table/chat_warm_view.h"
#include "client/core/role/PlayerInfoUtil.h"
#include "client/core/role/RoleDisplayInfo.h"
#include "client/core/RoutineRunner.h"
#include "client/tutorial/TutorialInstall.h"
#include "client/tutorial/tutorialManager.h"
#include "client/tutorial/TutorialViews.h"
#include "client/glue/toolbox/LuaHelper.h"
#include "client/table/PopShowModel.h"
#include "client/social/FilterHelper.h"
#include "client/localserver/LocalServerLua.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/lobby/PlayInfo_view.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/LobbyHosts.h"
#include "client/lobby/PrivateTableHosts.h"
#include "client/lobby/views/LobbyViewHost.h"
#include "client/gin13/SettleViews.h"
#include "client/lobby/views/LobbyViews.h"
#include "client/store/views/DokyData_lua.h"
#include "client/store/views/StoreViews.h"
#include "client/settings/SettingsViews.h"
#include "client/social/ChatRedPoint.h"
#include "client/social/views/SocialViews.h"
#include "client/social/views/friendAddTips.h"
#include "client/social/views/globalChatItem.h"
#include "client/activity/ActivityViews.h"
#include "client/activity/innerDial_view.h"
#include "client/activity/lvup_view.h"
#include "client/activity/OnlineReward.h"
#include "client/store/views/buyemoji_view.h"
#include "client/store/views/innerPrivatePurchase_view.h"
#include "client/store/views/innerStore_view.h"
#include "client/store/views/wallet_view.h"
#include "client/lobby/ShopHost.h"
#include "client/table/game_emoji.h"
#include "client/glue/toolbox/ToolboxHeadImage.h"
#include "client/content/assets/AvatorSetUtil.h"
#include "client/login/GameLogin.h"
#include "client/login/LoginMgr.h"
#include "client/table/PoolInit.h"
#include "client/core/GlobalData.h"
#include "client/lobby/GameEntryBase.h"
#include "client/login/views/LoginViewActions.h"
#include "client/login/views/LoginViews.h"
#include "client/core/CustomDebug.h"
#include "client/core/CustomDebugWriter.h"
#include "client/core/GuardedCall.h"
#include "client/core/MonoSingletonBase.h"
#include "client/core/SingleBase.h"
#include "client/core/ThreadMgr.h"
#include "client/core/Localization.h"
#include "client/core/TimerNew.h"
#include "client/core/role/RoleInfo.h"
#include "client/net/NetMgr.h"
#include "client/table/ChipNumber.h"
#include "client/table/EmojiItemCreate.h"
#include "client/table/GameChatUtil.h"
#include "client/table/GameChatViews.h"
#include "client/table/GamePreRenderStaticScene.h"
#include "client/net/NetUi.h"
#include "client/prototype/DevScreens.h"
#include "client/prototype/PrototypeGame.h"
#include "client/store/PurchaseMgr.h"
#include "client/table/buyemoji_view_v1.h"
#include "client/table/game_emoji.h"
#include "client/table/game_view.h"
#include "client/table/StageMgrBase.h"
#include "client/table/WarpPlayer.h"
#include "client/ui/MsgHideView.h"
#include "client/ui/NetUiViews.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UiViews.h"
#include "client/ui/effects/BlurImageEffect.h"
#include "client/ui/effects/EffectsProxies.h"
#include "client/ui/effects/FrameAnimation.h"
#include "client/ui/effects/TFRichTextProxy.h"
#include "client/ui/effects/TweenEx_lua.h"
#include "client/ui/effects/UIRenderUtil.h"
#include "client/ui/effects/UIShaderGlobals.h"
#include "client/ui/effects/goldFlyEffect.h"
#include "client/ui/lua/UILua.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/LocalProxy.h"
#include "client/ui/widgets/LocalProxyReceiver.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/routine/Routines.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Image.h"
#include "engine/scene/Layers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/Sprite.h"

namespace poke {

namespace {

engine::Handle<engine::GameObject> gRoot;
engine::Handle<engine::Camera> gUiCamera;
engine::Handle<engine::Camera> gMainCamera;

// A texture by key, with its size, for templates that name a raw picture.
std::shared_ptr<engine::ITexture> LoadTexture(const std::string& key) {
    engine::TextureRef probe(key, 0, 0);
    auto pixels = ContentSetup::LoadPixels(probe);
    if (!pixels) return nullptr;
    return std::make_shared<engine::TextureRef>(key, pixels->width, pixels->height);
}

// Where a language switch stores its choice and shows its failure.
class LocalizationHost : public ILocalizationHost {
public:
    void StoreLanguage(const std::string& name) override { engine::Settings::SetString("LANGUAGE", name); }
    // A failed switch's warning stands for 5 seconds.
    void ShowTips(const std::string& text, float) override { TipsMessage::Open(text, 5); }
};

// The purchase manager's view of the login route and the lobby connection.
class PurchaseHost : public IPurchaseHost {
public:
    int CurrentLoginType() override {
        const auto& login = LoginMgr::Instance().mCurrentLogin;
        return login ? static_cast<int>(login->LoginType()) : -1;
    }
    void SendLobbyMsg(eMsgId id, const google::protobuf::Message* body) override {
        GameLobby::Instance().SendNetMsg(id, body);
    }
};

// The lobby session's purchase road reaches the purchase manager through this host.
class LobbyPurchaseHost : public ILobbyPurchase {
public:
    void SetCurrentPurchase() override { PurchaseMgr::Instance().SetCurrentPurchase(); }
    void Buy(const std::string& token, const std::string& produceId) override {
        if (const auto store = PurchaseMgr::Instance().mCurrentStore()) store->Buy(token, produceId);
    }
    void Consume(const std::string& orderId) override {
        if (const auto store = PurchaseMgr::Instance().mCurrentStore()) store->Consume(orderId);
    }
};

// The invitation list reads who sits at the open table (seats 0 to the player
// count - 1 of its game data), so a seated friend is not offered an invite.
class OpenTableSeats : public ILobbyOpenTable {
public:
    std::vector<LobbySeat> Seats() override {
        std::vector<LobbySeat> seats;
        game_view* view = game_view::mIns();
        if (!view || !view->mGameData) return seats;
        IGameData& data = *view->mGameData;
        const auto& players = data.mWarpPlayers();
        const int count = std::min(data.GetPlayerCount(), players.Count());
        for (int i = 0; i < count; ++i) {
            const std::shared_ptr<WarpPlayer>& seat = players[i];
            if (!seat || !seat->mGamePlayer) continue;
            seats.push_back({seat->mGamePlayer->info(), seat->mActionState() == ePlayerActionState::eLeaveTable});
        }
        return seats;
    }
};

// What the lower layers reach above themselves, each through an interface it
// owns: the language switch's toast (core), the network client's wait mask,
// toasts and error box (net), the buttons' toast and greying (ui widgets).
// The lobby session reaches the login manager above it through this host.
class LobbyLoginHost : public ILobbyLogin {
public:
    int32_t LoginType() override {
        auto& login = LoginMgr::Instance().mCurrentLogin;
        return login ? static_cast<int32_t>(login->LoginType()) : 0;
    }
    std::string Name() override {
        auto& login = LoginMgr::Instance().mCurrentLogin;
        return login ? login->Name() : std::string();
    }
    std::string Avator() override {
        auto& login = LoginMgr::Instance().mCurrentLogin;
        return login ? login->Avator() : std::string();
    }
    std::string DeviceVerify(const std::string& text) override { return LoginMgr::GetDeviceVerify(text); }
    void Logout() override { LoginMgr::Instance().Logout(std::any{}); }
    void GetFriendsList() override { LoginMgr::Instance().GetFriendsList(); }
};

// The lobby screens' neighbours that are not built yet answer as a fresh
// install would: challenges on, no chat warning, the profile always askable.
class LobbyScreensHost : public ILobbyViewHost {
public:
    bool ChallengeRequestsOn() override { return SystemSetting::Instance().ChallengeRequest(); }
    void ShowChatWarm(std::function<void()> open) override { chat_warm_view::ShowChatWarm(std::move(open)); }
    void SetHeadImage(engine::GameObject* image, int32_t icon, const std::string& avator) override {
        if (IHeadImage* head = ToolboxHeadImage::For(image)) AvatorSetUtil::Instance().SetImage(head, icon, avator, true);
    }
};

// What the lobby session asks of the screens above it: the friend-request switch and pop-up, and the world
// chat's unread count.
class LobbyNeighbours : public ILobbyNeighbours {
public:
    bool FriendRequestsOn() override { return SystemSetting::Instance().FriendsRequest(); }
    void ShowFriendRequest(const role::PushAddFriendQuery& query) override { friendAddTips::ShowRequest(query); }
    void AddChatRedPoint() override { ChatRedPoint::Instance().AddWordChat(); }
    void SetLevelUpLevel(int32_t level) override { lvup_view::level = level; }
};

// The common table bar (hold'em's and red/black's) reaches the store, the lobby session, the settings and
// the toasts through its hooks.
void InstallCommonTableButtons() {
    GameCommonBtn::Hooks hooks;
    hooks.openGoldStore = [] { InnerStoreReach::Open(InnerStoreReach::kGoldPage); };
    hooks.privateRoomTime = [] { return GameLobby::HasInstance() ? GameLobby::Instance().PrivateRoomTime() : 0; };
    hooks.openPrivatePurchase = [] { innerPrivatePurchase_view::Instance().Open(); };
    hooks.getSound = [] { return SystemSetting::Instance().Sound(); };
    hooks.setSound = [](bool on) { SystemSetting::Instance().Sound(on); };
    hooks.getVibration = [] { return SystemSetting::Instance().Vibration(); };
    hooks.setVibration = [](bool on) { SystemSetting::Instance().Vibration(on); };
    hooks.showChatWarm = [](std::function<void()> agree) { chat_warm_view::ShowChatWarm(std::move(agree)); };
    hooks.toast = [](const std::string& text, float seconds) { TipsMessage::Open(text, seconds); };
    GameCommonBtn::SetHooks(std::move(hooks));
}

// The in-game store and the lucky-spin task page, which the table view and the top view close together.
void CloseStoreAndTaskPage() {
    InnerStoreReach::Close();
    if (innerDial_view* page = innerDial_view::Live()) page->Close();
}

// The store's screens above the lobby and the tables: the wallet (it turns the screen), the in-game store, the
// room-time panel and the emoji purchase.
class ShopScreens : public ILobbyShop {
public:
    void OpenWallet() override { wallet_view::OpenView(); }
    void CloseWallet() override { wallet_view::CloseView(); }
    void CloseInnerPrivatePurchase() override {
        if (innerPrivatePurchase_view::HasInstance()) innerPrivatePurchase_view::Instance().Close();
    }
};

void InstallShop() {
    ShopHost::SetShop(std::make_shared<ShopScreens>());
    InnerStoreReach::Install({[](int32_t page) { innerStore_view::Instance().Open(static_cast<InnerShopType>(page)); },
                              [] {
                                  if (innerStore_view* store = innerStore_view::Live()) store->Close();
                              }});
    game_emoji::SetBuyOpener(&buyemoji_view::OpenWith);
}

void InstallAppHosts() {
    // Table bubbles show other players' free text with its bad words masked.
    PopShowModel::SetTextFilter([](const std::string& text) { return FilterHelper::Instance().Filter(text); });
    Localization::Instance().SetHost(std::make_shared<LocalizationHost>());
    // Language tables come from the configuration Lua state.
    LuaLanguageSource::Install();
    auto netViews = std::make_shared<NetUiViews>();
    NetUi::SetWaitMask(netViews);
    NetUi::SetTips(netViews);
    ButtonWarp::SetToast([](const std::string& text, float seconds) { TipsMessage::Open(text, seconds); });
    // The sound manager reads the player's switches before each sound; the
    // reconnect replay silences effects over them without storing anything.
    ReplaySound::Install();
    ButtonWarp::SetGrayer(
        [](engine::GameObject* ob, bool gray) { UIRenderUtil::Instance().GrayAll(ob, gray); });
    // The login views' buttons start and end logins through the login manager.
    LoginViewActions::SetLoginHook([](int type, int effect) {
        LoginMgr::Instance().Login(static_cast<eLoginType>(type), std::any(static_cast<eLoginEffect>(effect)));
    });
    LoginViewActions::SetLogoutHook([] { LoginMgr::Instance().Logout(std::any{}); });
    // The table's chat and emoji read the configuration tables and pictures.
    auto table = [](std::shared_ptr<lua_table_interface> (XLuaMgr::*get)() const) {
        return [get]() -> std::shared_ptr<lua_table_interface> {
            return XLuaMgr::HasInstance() ? (XLuaMgr::Instance().*get)() : nullptr;
        };
    };
    EmojiItemCreate::SetSources(table(&XLuaMgr::emoji), table(&XLuaMgr::animation_emoji), &ContentSetup::LoadSprite);
    GameChatUtil::SetSources(table(&XLuaMgr::phrase_chat), &ContentSetup::LoadSprite);
    // Chip amounts read as gems at the gem tables the lobby entered (no session: gold).
    ChipNumber::SetPlayMethodSource([]() -> int32_t {
        return GameLobby::HasInstance() ? static_cast<int32_t>(GameLobby::Instance().mCurChooseGameType)
                                        : static_cast<int32_t>(Play_13);
    });
    // Entering the lobby makes the table's object pools (once: the pool set-up is a singleton).
    GameLogin::SetPoolInit([] { PoolInit::Instance(); });
    LobbyHosts::SetLogin(std::make_shared<LobbyLoginHost>());
    LobbyViewHosts::SetHost(std::make_shared<LobbyScreensHost>());
    LobbyHosts::SetNeighbours(std::make_shared<LobbyNeighbours>());
    // A profile that showed, closed early or never came lets the chat rows ask again.
    RoleProfile::SetChatSendReopen(&globalChatItem::OpenSendGate);
    // The match replies and the re-entry of a running game go through the game-entry flow.
    LobbyHosts::SetGameEntry(std::make_shared<GinEntryHost>());
    InstallShop();
    // The 13-card tables' entries (points, pool, tournament).
    Gin13EntryBase::InstallEntries();
    Gin13GameViewCreator::InstallMakers();
    InstallGin13Stages();
    InstallGin13EndEffect();
    InstallGin13TableHooks();
    InstallGin13Buttons({[] { return SystemSetting::Instance().Sound(); },
                         [](bool on) { SystemSetting::Instance().Sound(on); }},
                        {[] { return SystemSetting::Instance().Vibration(); },
                         [](bool on) { SystemSetting::Instance().Vibration(on); }});
    // The 10-card gin table: its entry, stages, view creator, settlement board and result view.
    enter::GameEntries::Install(enter::eGameEntry::Gin10, [] { return std::make_unique<Gin10Entry>(); });
    Gin10GameViewCreator::InstallMaker();
    InstallGin10Stages();
    InstallGin10SettleHost();
    gin10_view::Register();
    InstallGin10LobbyTable();
    // The Rummy 500 table: its entries, views and the seams to what lies above it.
    Rummy500Outside r500;
    r500.isInTutorial = &IsTutorialRunning;
    r500.tutorialType = []() -> std::optional<int32_t> {
        if (!IsTutorialRunning()) return std::nullopt;
        return tutorialManager::Instance().mTutorialType;
    };
    r500.tutorialInitData = [] { tutorialManager::Instance().InitData(); };
    r500.triggerTutorial = [] {
        if (tutorialManager::HasInstance()) tutorialManager::Instance().TriggerTutorial();
    };
    r500.hasClickTarget = [] {
        return IsTutorialRunning() && tutorialManager::Instance().NormalClickEventButton.IsAlive();
    };
    r500.clearClickTarget = [] {
        if (tutorialManager::HasInstance()) tutorialManager::Instance().NormalClickEventButton.Reset();
    };
    r500.releaseTutorialData = [] {
        if (tutorialManager::HasInstance()) tutorialManager::Instance().ReleaseInsData();
    };
    r500.tutorialServer = [](IWebConfig* owner) { return MakeTutorialConnection(owner, 2); };
    r500.getSound = [] { return SystemSetting::Instance().Sound(); };
    r500.setSound = [](bool on) { SystemSetting::Instance().Sound(on); };
    r500.getVibration = [] { return SystemSetting::Instance().Vibration(); };
    r500.setVibration = [](bool on) { SystemSetting::Instance().Vibration(on); };
    r500.vibrate = [] {
        if (SystemSetting::Instance().Vibration()) engine::DeviceBridge::Vibrate();
    };
    r500.openHelpPage = &HelpPageEntry::OpenAssignedPage;
    r500.headImage = [](engine::GameObject* node) -> IHeadImage* { return ToolboxHeadImage::For(node); };
    r500.wifi = [](std::function<engine::GameObject*()> parent, float x, float y) -> std::unique_ptr<IMsg> {
        return std::make_unique<WifiSystem>(std::move(parent), x, y);
    };
    InstallRummy500Table(std::move(r500));
    // The Malay table: its entries, connection, view and the seams to what lies above it.
    MalayRyOutside malay;
    malay.getSound = [] { return SystemSetting::Instance().Sound(); };
    malay.setSound = [](bool on) { SystemSetting::Instance().Sound(on); };
    malay.getVibration = [] { return SystemSetting::Instance().Vibration(); };
    malay.setVibration = [](bool on) { SystemSetting::Instance().Vibration(on); };
    malay.vibrate = [] {
        if (SystemSetting::Instance().Vibration()) engine::DeviceBridge::Vibrate();
    };
    // The settlement rows keep no downloaded picture on disk, as the heads.
    malay.headPicture = [](engine::Image* image, int32_t icon, const std::string& avator) {
        if (!image) return;
        if (IHeadImage* head = ToolboxHeadImage::For(image->gameObject()))
            AvatorSetUtil::Instance().SetImage(head, icon, avator, false);
    };
    InstallMalayRyTable(std::move(malay));
    // The Teen Patti tables (gold and gem): their entries with their connection owner, and the seams above them.
    TeenPattiHooks teenPatti;
    teenPatti.wifi = [](TeenPattiHooks::ParentGetter parent, float x, float y) -> std::unique_ptr<IMsg> {
        return std::make_unique<WifiSystem>(std::move(parent), x, y);
    };
    teenPatti.getSound = [] { return SystemSetting::Instance().Sound(); };
    teenPatti.setSound = [](bool on) { SystemSetting::Instance().Sound(on); };
    teenPatti.getVibration = [] { return SystemSetting::Instance().Vibration(); };
    teenPatti.setVibration = [](bool on) { SystemSetting::Instance().Vibration(on); };
    teenPatti.vibrate = [] {
        if (SystemSetting::Instance().Vibration()) engine::DeviceBridge::Vibrate();
    };
    teenPatti.areaOf = &PlayerInfoUtil::getArea;
    teenPatti.genderOf = &PlayerInfoUtil::getGender;
    InstallTeenPattiTable(std::move(teenPatti));
    // The hold'em table: its entry and connection under the lobby's entries, its systems, view and heads.
    InstallTexasTable([] { return SystemSetting::Instance().Vibration(); });
    // The red/black table: its entry and connection owner under the lobby's entries, its systems and view.
    InstallRedBlackTable();
    InstallCommonTableButtons();
    // The table chat's gold shortfall and the top layer's release reach the in-game store.
    gamechat_view_v1::Hooks chat;
    chat.openGoldStore = [] { InnerStoreReach::Open(InnerStoreReach::kGoldPage); };
    gamechat_view_v1::SetHooks(std::move(chat));
    top_view::SetPanelCloser(&CloseStoreAndTaskPage);
    // One source tells the lobby which tables are open.
    enter::GameEntries::SetTableFlags([] {
        LobbyTableFlags flags;
        flags.gin13 = Gin13Rummy::mIsInGame;
        flags.gin10 = Gin10Rummy::mIsInGame;
        const Rummy500Data* rummy500 = Rummy500DataUtil::mData();
        flags.rummy500 = rummy500 && rummy500->mIsInGame;
        const MalayRyData* malayTable = MalayRyDataUtil::mData();
        flags.malay = malayTable && malayTable->mIsInGame;
        const TeenPattiData* teenPattiTable = TeenPattiDataUtil::mData();
        flags.teenPatti = teenPattiTable && teenPattiTable->mIsInGame;
        return flags;
    });
    InstallTableHeadPictures();
    // The first-game tutorials guide the games, the table and the lobby's entry through their seams.
    InstallTutorial();
    // Its offer, overlay and highlight mask, and the 13-card table's one-off hints.
    InstallTutorialViews();
    // Purchases ask the login route for the login type and report on the lobby connection;
    // the lobby's purchase road reaches the current channel.
    PurchaseMgr::SetHost(std::make_shared<PurchaseHost>());
    LobbyHosts::SetPurchase(std::make_shared<LobbyPurchaseHost>());
    // The invitation list leaves out whoever already sits at the open table.
    PrivateTableHosts::SetOpenTable(std::make_shared<OpenTableSeats>());
    // The emoji panel shows the animated emoji the lobby says the player owns.
    game_emoji::SetOwnedSource([]() -> std::optional<std::vector<int32_t>> {
        if (!GameLobby::HasInstance()) return std::nullopt;
        return GameLobby::Instance().mBuyedEmojis;
    });
    // The table view composes with the entered game's view creator; the
    // stages find it open and show its waiting text through it.
    game_view::Hooks tableView;
    tableView.creator = []() -> std::shared_ptr<IGameViewCreator> {
        auto config = GlobalData::GetData<enter::EnterGameConfigData>(eGlobalData::eEnterGameConfig);
        return config ? config->mGameCreator : nullptr;
    };
    tableView.isGin = [] {
        return GameLobby::HasInstance() && GameLobby::Instance().mCurChooseGameType == Play_Gin;
    };
    tableView.isInTutorial = &IsTutorialRunning;
    tableView.vibrate = [] {
        if (SystemSetting::Instance().Vibration()) engine::DeviceBridge::Vibrate();
    };
    // The task dial is opened by name; closing either when it is not open does nothing.
    tableView.closeStoreAndDial = &CloseStoreAndTaskPage;
    FillGin13TableViewHooks(tableView);
    game_view::SetHooks(std::move(tableView));
    GameStageUtil::SetGameViewSource([] { return game_view::mIns() != nullptr; },
                                     [] { return UIBase::IsPresent(game_view::mIns()); });
    Gin13WaitRivalStage::SetHooks({&IsTutorialRunning,
                                   [] {
                                       if (game_view* view = game_view::mIns()) view->ShowWaitRivalText();
                                   },
                                   [] {
                                       if (game_view* view = game_view::mIns()) view->EndShowWaitRivalText();
                                   }});
    // The online-reward ladder on every table: after the table hooks it changes, so theirs stand beside it.
    InstallOnlineRewardHooks();
}

// The client's bridges on the configuration Lua state, opened before its
// boot script runs (the boot and the patches call them at their top level).
void AddLuaLibraries() {
    XLuaMgr::AddLibraryOpener(&RegisterToolbox);
    XLuaMgr::AddLibraryOpener(&NetMgr::OpenLuaLibrary);
    XLuaMgr::AddLibraryOpener(&RegisterCardsLua);
    // The replay server, its recorder and the script rewrites, for the tutorial and replay scripts.
    XLuaMgr::AddLibraryOpener(&OpenLocalServerLua);
    // The Rummy 500 test table: its server, robot and connection, for the developer script.
    XLuaMgr::AddLibraryOpener(&OpenLocalServerRummy500Lua);
    // The red/black demo table's connection, which a script may give the red/black table.
    XLuaMgr::AddLibraryOpener(&OpenRedBlackLocalServerLua);
    XLuaMgr::AddLibraryOpener(&OpenRedBlackWinGoldsLua);
    // Scripts start and release the offline gin table through its registry.
    XLuaMgr::AddLibraryOpener(&PrototypeGame::OpenLuaLibrary);
    // Scripts may open the two-seat gin layout view and give it its anchors.
    XLuaMgr::AddLibraryOpener(&gin10_view::OpenLuaLibrary);
    // Scripts may open and close the in-game store.
    XLuaMgr::AddLibraryOpener(&innerStore_view::OpenLuaLibrary);
    // Scripts of both states reach the assets, downloads, the card-view pool,
    // the timers, the player record and the wallet's order records and page settings.
    for (auto opener : {&OpenContentAssetsLua, &TimerNew::OpenLuaLibrary, &RoleInfo::OpenLuaLibrary, &OpenStoreWalletLua}) {
        XLuaMgr::AddLibraryOpener(opener);
        UILua::AddLibraryOpener(opener);
    }
    // Lua-written views call the toolbox and build their tweens through it.
    UILua::AddLibraryOpener(&RegisterToolbox);
    DeclareTweenExLua();
}

void InstallHooks() {
    AddLuaLibraries();
    // Templates and the effects that load pictures by key.
    engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
        &ContentSetup::TemplateText, engine::TemplateAssets{&ContentSetup::LoadSprite, &LoadTexture}));
    FrameAnimationProxy::SetSpriteLoader(&ContentSetup::LoadSprite);
    game_emoji::SetSpriteLoader(&ContentSetup::LoadSprite);
    TFRichTextProxy::SetSpriteLoader(&ContentSetup::LoadSprite);
    GoldFlyEffectItem::SetSpriteLoader(&ContentSetup::LoadSprite);
    // A card's face is named by its picture's path, answered only when the content holds that picture: a
    // table turns a card up only when it has a face to show.
    GinPokeData::SetSpriteLoader([](const std::string& path) -> std::optional<std::string> {
        if (!ContentSetup::LoadSprite(path)) return std::nullopt;
        return path;
    });
    // Components the templates name, and the relay's effect routes.
    LocalizeText::RegisterTemplateType();
    NumberShowAni::RegisterTemplateType();
    EffectsProxies::RegisterTemplateTypes();
    // The relay hands widget posts to the receiver, which routes them by type.
    LocalProxy::Instance().RegistProxy(&LocalProxyReceiver::Instance());
    EffectsProxies::Install();
    InstallAppHosts();
    // The view classes, by template name.
    UILua::Register();
    RegisterUiViews();
    RegisterLoginViews();
    RegisterLobbyViews();
    RegisterStoreViews();
    RegisterSettingsViews();
    RegisterSocialViews();
    RegisterActivityViews();
    RegisterSettleViews();
    PlayInfo_view::Register();
    RegisterGameChatViews();
    RegisterTableEmojiViews();
    RegisterGameView();
    // The offline gin table starts from GameCenter.Begin; the test pop-up opens by name.
    PrototypeGame::Install();
    test_view::Register();
}

}  // namespace

void ClientServices::InstallHosts() {
    InstallAppHosts();
}

ClientServices::SceneRoot ClientServices::BuildSceneRoot() {
    if (engine::GameObject* root = gRoot.Get(); root && !root->IsDestroying())
        return {root, gUiCamera.Get(), gMainCamera.Get()};
    auto& world = engine::World::Instance();
    engine::GameObject* config = world.FindObject("/SceneConfig");
    // The table scene: its rig, the room, the table and its chairs. Content
    // without it (tests of other parts) gets the rig alone, made here.
    if (!config && ContentSetup::TemplateText(kMainSceneKey)) config = engine::Template::Instantiate(kMainSceneKey, nullptr);
    if (!config) config = world.CreateObject("SceneConfig");
    auto child = [&](engine::GameObject* parent, const char* name) {
        engine::GameObject* found = parent->Find(name);
        if (!found) found = world.CreateObject(name, parent);
        if (!engine::RectTransform::Of(found)) found->AddComponent<engine::RectTransform>();
        return found;
    };
    auto camera = [](engine::GameObject* ob) {
        auto* cam = ob->GetComponent<engine::Camera>();
        return cam ? cam : ob->AddComponent<engine::Camera>();
    };
    // The rig: moving or turning "UGUI" carries its cameras and the views'
    // canvases, which stand in front of the UI camera.
    engine::GameObject* ugui = child(config, "UGUI");
    engine::GameObject* root = child(ugui, "Root");
    // The UI camera is a perspective camera of 30 degrees, the view the
    // table's canvas scale is worked out for. It draws canvases only.
    const bool made = ugui->Find("UICamera") == nullptr;
    auto* uiCamera = camera(child(ugui, "UICamera"));
    // The 3D scene's camera, in the same pose; below the UI camera. The
    // table scene gives it the UI camera's lens, so the table's UI plane
    // lies on the table it shows.
    auto* mainCamera = camera(child(ugui, "Main Camera"));
    // The camera of the table's 3D chips, drawn below the main camera.
    auto* chipCamera = camera(child(ugui, "chipCam"));
    if (made) {
        uiCamera->fieldOfView = kUiFieldOfView;
        uiCamera->cullingMask = engine::Layers::GetMask({"UI"});
        mainCamera->depth = -1.f;
        chipCamera->depth = -2.f;
        chipCamera->cullingMask = 0;
    }
    // The foreground plate: a full-screen picture in front of the table scene
    // and under every view, with which the tutorial's dimming darkens the scene.
    if (!root->Find("backImag/firstPlan")) {
        engine::GameObject* back = child(root, "backImag");
        auto* canvas = back->AddComponent<engine::Canvas>();
        canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = engine::Handle<engine::Camera>(uiCamera);
        canvas->sortingOrder = kPlateSortOrder;
        engine::GameObject* plate = child(back, "firstPlan");
        auto* rect = engine::RectTransform::Of(plate);
        rect->anchorMin = {0.f, 0.f};
        rect->anchorMax = {1.f, 1.f};
        rect->sizeDelta = {0.f, 0.f};
        auto* image = plate->AddComponent<engine::Image>();
        image->SetColor({0.f, 0.f, 0.f, 0.f});
        image->SetEnabled(false);
        engine::Layers::SetLayerRecursively(back, engine::Layers::NameToLayer("UI"));
    }
    gRoot = engine::Handle<engine::GameObject>(root);
    gUiCamera = engine::Handle<engine::Camera>(uiCamera);
    gMainCamera = engine::Handle<engine::Camera>(mainCamera);
    return {root, uiCamera, mainCamera};
}

ClientServices::SceneRoot ClientServices::InstallClientServices() {
    // Each hook is a setter or a registration by name, so a second call
    // changes nothing (and mends what a reset of the singletons dropped).
    InstallHooks();
    // The persistent runner of the routines that belong to no component (the tables' timed hides).
    RoutineRunner::Instance();
    return BuildSceneRoot();
}

void ClientServices::CreateWaitMask() {
    BuildSceneRoot();
    MsgHideView::Create();
}

bool ClientServices::StartConfigLua() {
    // Already added by InstallClientServices; again changes nothing.
    AddLuaLibraries();
    XLuaMgr& lua = XLuaMgr::Instance();
    LuaRoleInfoSource::Install();
    LuaAudioTables::Install();
    // The boot binds the tables only when it ran through.
    return lua.mViewEffect() != nullptr;
}

std::string ClientServices::StoredLanguage() {
    constexpr const char* kKey = "LANGUAGE";
    if (engine::Settings::HasKey(kKey)) return engine::Settings::GetString(kKey);
    if (!XLuaMgr::HasInstance()) return {};
    const std::shared_ptr<lua_table_interface> table = XLuaMgr::Instance().language_country();
    if (!table) return {};
    for (const engine::SystemLanguage system : {engine::Device::Language(), engine::SystemLanguage::English}) {
        const int row = static_cast<int>(system);
        if (table->ContainKey_int(row)) return table->GetStr(row, "language");
    }
    return {};
}

bool ClientServices::ApplyStoredLanguage() {
    // A broken language_country table is logged here; the start goes on untranslated.
    std::string language;
    if (!GuardedCall(CaughtAs::Error, "read the stored language", [&] { language = StoredLanguage(); }))
        return false;
    if (language.empty()) {
        CustomDebug::LogError("failed to choose a language: none stored and no language_country row");
        return false;
    }
    return Localization::ChangeLanguage(language);
}

void ClientServices::FeedRenderer(engine::Renderer& renderer) {
    renderer.SetTextureLoader([](const engine::ITexture& t) { return ContentSetup::LoadPixels(t); });
    // Read at every draw, so dimming the UI shows in the next frame.
    renderer.SetShaderGlobals({[](const std::string& name) -> std::optional<engine::Color> {
                                   return UIShaderGlobals::Instance().GetGlobalColor(name);
                               },
                               [](const std::string& keyword) {
                                   return UIShaderGlobals::Instance().IsKeywordEnabled(keyword);
                               }});
}

void ClientServices::CaptureScreenFrom(engine::Renderer* renderer) {
    if (renderer == nullptr) {
        BlurImageEffect::SetScreenCapture({});
        GamePreRenderStaticScene::SetCameraRender({});
        return;
    }
    GamePreRenderStaticScene::SetCameraRender([renderer](const engine::Camera& camera, int w, int h) {
        return renderer->RenderCameraToImage(camera, w, h);
    });
    BlurImageEffect::SetScreenCapture(
        [renderer] { return renderer->RenderToImage(engine::UIScreen::width(), engine::UIScreen::height()); });
}

bool ClientServices::HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

void ClientServices::DropServices() {
    ThreadMgr::Instance().ClearAll();
    CustomDebugWriter::Instance().Write2Tex();
    SingleBase::DropAll();
    MonoSingletonBase::DropAll();
    // Every routine's frame goes too: objects destroyed with the world may still start one (the card-view
    // pool's loader).
    engine::Routines::Clear();
    engine::World::Instance().Clear();
    engine::Routines::Clear();
}

}  // namespace poke
