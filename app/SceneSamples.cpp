#include "app/SceneSamples.h"
#include "app/TutorialWalk.h"
#include "app/RedBlackScenes.h"
#include "app/StoreScenes.h"
#include "client/activity/AwardSceneSamples.h"
#include "client/activity/OfferSceneSamples.h"
#include "client/activity/PrixSceneSamples.h"
#include "client/activity/RankSceneSamples.h"
#include "client/activity/SignInSceneSamples.h"
#include "client/activity/SpinSceneSamples.h"
#include "client/settings/HelpSamples.h"
#include "client/settings/ProfileSamples.h"
#include "client/settings/ProfileSeasonTab.h"
#include "client/settings/SettingsViews.h"
#include "client/social/views/ChatScenes.h"
#include "client/social/views/FriendsSamples.h"
#include "client/social/views/MailSamples.h"
#include "client/store/views/EmojiShopSamples.h"
#include "client/store/views/StoreSceneSamples.h"
#include "app/SampleLinks.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>

#include "app/ContentSetup.h"
#include "client/bridge/AndroidBackMessageBox.h"
#include "client/core/CustomDebug.h"
#include "client/core/GameCenter.h"
#include "client/core/MsgMgr.h"
#include "client/cards/GinPokeGroups.h"
#include "client/cards/GinPokeUtil.h"
#include "client/cards/GinJokerInfinite.h"
#include "client/cards/IGin13Game.h"
#include "client/gin10/GinJiesuanResult_view.h"
#include "client/gin10/GinSettleHost.h"
#include "client/gin10/GinSettleViews.h"
#include "client/gin10/ginJiesuanView.h"
#include "client/gin13/SettleHost.h"
#include "client/gin13/jiesuan_view.h"
#include "client/gin13/poolJiesuanResult_view.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/malay/MalayRyCardController.h"
#include "client/malay/MalayRyCardText.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/malay/MalayRyTableGroupController.h"
#include "client/malay/MalayRyUi.h"
#include "client/malay/MalayRyWeb.h"
#include "client/malay/malayRy_view.h"
#include "client/teenpatti/TeenpattiWeb.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasWeb.h"
#include "client/texas/poker_view.h"
#include "client/glue/toolbox/ToolboxHeadImage.h"
#include "client/rummy500/Rummy500BoardViews.h"
#include "client/net/NetMgr.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500NetSystem.h"
#include "client/rummy500/CardController.h"
#include "client/rummy500/CardsControlManager.h"
#include "client/rummy500/JokerSelectDetail.h"
#include "client/rummy500/Rummy500Entry.h"
#include "client/rummy500/RummyTowJiesuanResult_view.h"
#include "client/rummy500/rummy500Detail_view.h"
#include "client/rummy500/rummy500_view.h"
#include "client/rummy500/ry500jiesuan_view.h"
#include "client/core/role/RoleInfo.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/HorseLampTips.h"
#include "client/lobby/views/lobby_view_v2.h"
#include "client/lobby/views/newGameTips_view.h"
#include "client/table/PoolInit.h"
#include "client/table/TableCardSingleGet.h"
#include "client/lobby/views/LobbyItemOrder.h"
#include "client/tutorial/GuideLocalData.h"
#include "client/tutorial/ITutorialOverlay.h"
#include "client/tutorial/tutorialManager.h"
#include "engine/platform/Settings.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "client/tutorial/firstGuide_view.h"
#include "client/tutorial/noviceGuide_view.h"
#include "client/tutorial/tutorialMaskController.h"
#include "client/lobby/views/privat_friends_view.h"
#include "client/lobby/views/private_room.h"
#include "client/lobby/views/privateTablePurchase_view.h"
#include "client/lobby/views/roundDetail_view.h"
#include "client/lobby/PlayInfo_view.h"
#include "client/prototype/DevScreens.h"
#include "client/prototype/GenUI.h"
#include "client/prototype/PrototypeGame.h"
#include "client/prototype/Seats.h"
#include "client/prototype/ServerSimu.h"
#include "client/login/views/login_view.h"
#include "client/ui/StackUIManager.h"
#include "client/content/update/loading_view.h"
#include "client/gin10/Gin10BtnsListener.h"
#include "client/gin10/Gin10GameViewCreator.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/gin10/Gin10Stages.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/rummy500/Rummy500PlayerSystem.h"
#include "client/gin13/Gin13BtnsListener.h"
#include "client/gin13/Gin13DropTips.h"
#include "client/gin13/Gin13ObjectiveModel.h"
#include "client/gin13/Gin13ViewCreators.h"
#include "client/gin13/jiesuan_prix_view.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/table/CardOperator.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/ChipNumber.h"
#include "client/table/DealingCardAni.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/GameViewUtil.h"
#include "client/table/GinHeadBase.h"
#include "client/table/WarpPlayer.h"
#include "client/table/game_view.h"
#include "client/core/GlobalData.h"
#include "client/ui/NumberShow.h"
#include "client/table/GinPokeCache.h"
#include "client/table/GinPokeMono.h"
#include "client/table/GinPokeMonoUtil.h"
#include "client/table/NotifyPickCard.h"
#include "client/table/PoolInit.h"
#include "client/table/PopShowModel.h"
#include "client/table/TableInterfaces.h"
#include "client/table/SceneUIInfoMgr.h"
#include "client/table/TableInterfaces.h"
#include "client/table/gamechat_view.h"
#include "client/table/gamechat_view_v1.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/ui/PointerEventData.h"
#include "client/ui/MsgHideView.h"
#include "client/ui/TipsMessage.h"
#include "client/table/buyemoji_view_v1.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/UIManager.h"
#include "client/ui/horseLamp_view.h"
#include "client/ui/effects/CircleImage.h"
#include "client/ui/effects/HyperLinkText.h"
#include "client/ui/effects/HypertextBase.h"
#include "client/ui/effects/LinkImageText.h"
#include "client/ui/effects/goldFlyEffect.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

using Setup = std::function<void()>;

const std::string kCommon = "Assets/client_res/ui_atlas/common/";

// A full-screen canvas of its own under the UI root, drawn by the UI camera
// and taking taps, over the loading screen.
engine::GameObject* SampleCanvas(const std::string& name) {
    auto& world = engine::World::Instance();
    engine::GameObject* root = world.FindObject("SceneConfig/UGUI/Root");
    engine::GameObject* cam = world.FindObject("SceneConfig/UGUI/UICamera");
    auto* go = world.CreateObject(name, root);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchorMin = {0.f, 0.f};
    rt->anchorMax = {1.f, 1.f};
    rt->sizeDelta = {0.f, 0.f};
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    if (cam) canvas->worldCamera = engine::Handle<engine::Camera>(cam->GetComponent<engine::Camera>());
    canvas->sortingOrder = 500;
    go->AddComponent<engine::GraphicRaycaster>();
    return go;
}

// A child placed by its centre relative to the parent's centre.
engine::GameObject* Place(engine::GameObject* parent, const std::string& name, glm::vec2 centre, glm::vec2 size) {
    auto* go = engine::World::Instance().CreateObject(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    return go;
}

engine::Image* Panel(engine::GameObject* parent, glm::vec2 size, const std::string& sprite) {
    auto* image = Place(parent, "panel", {0.f, 0.f}, size)->AddComponent<engine::Image>();
    image->SetSprite(ContentSetup::LoadSprite(kCommon + sprite + ".asset"));
    image->SetType(engine::Image::Type::Sliced);
    return image;
}

template <class T>
T* Label(engine::GameObject* parent, const std::string& name, glm::vec2 centre, glm::vec2 size, int fontSize,
         engine::Color colour, const std::string& text) {
    auto* t = Place(parent, name, centre, size)->AddComponent<T>();
    t->SetFontSize(fontSize);
    t->SetColor(colour);
    t->SetText(text);
    return t;
}

constexpr engine::Color kInk{0.13f, 0.13f, 0.16f, 1.f};
constexpr engine::Color kMuted{0.35f, 0.35f, 0.4f, 1.f};
// The fan's centre below the canvas centre, so that the arc's top stands low on the table.
constexpr float kFanCentreY = -1720.f;

void ShowRichText() {
    auto* canvas = SampleCanvas("richtext_sample");
    auto* panel = Panel(canvas, {1040.f, 560.f}, "panel_light")->gameObject();
    Label<engine::Text>(panel, "title", {0.f, 230.f}, {960.f, 50.f}, 34, kInk, "<b>Notices</b>")
        ->SetAlignment(engine::TextAnchor::MiddleCenter);
    auto* tapped = Label<engine::Text>(panel, "tapped", {0.f, -220.f}, {960.f, 36.f}, 22, kMuted,
                                       "Tap a link: its target shows here.");
    tapped->SetAlignment(engine::TextAnchor::MiddleCenter);
    engine::Handle<engine::Text> status(tapped);
    auto report = [status](const std::string& what) {
        if (auto* t = status.Get()) t->SetText("Tapped: " + what);
    };

    // Anchor links, wrapping over two lines.
    auto* links = Label<HyperLinkText>(
        panel, "links", {-130.f, 135.f}, {700.f, 90.f}, 28, kInk,
        "Read the <a href=https://cardroom.example/rules>house rules</a> before your first table, and "
        "visit the <a href=https://cardroom.example/help>help centre</a> for anything else.");
    links->SetOnHrefClick(report);

    // Spans found by patterns: a web address in cyan, a hash tag in green.
    auto* spans = Label<RegexHypertext>(
        panel, "spans", {-130.f, 30.f}, {700.f, 90.f}, 28, kInk,
        "The weekend cup starts Saturday at 20:00. Rules at https://cardroom.example/cup #weekendcup");
    spans->OnClick(RegexExample::RegexUrl, engine::Color{0.f, 0.55f, 0.65f, 1.f}, report);
    spans->OnClick(RegexExample::RegexHashtag, engine::Color{0.1f, 0.55f, 0.15f, 1.f}, report);

    // Pictures and links in one text.
    LinkImageText::funLoadSprite = [](const std::string& name) {
        return ContentSetup::LoadSprite(kCommon + name + ".asset");
    };
    auto* pictures = Label<LinkImageText>(
        panel, "pictures", {-130.f, -95.f}, {700.f, 120.f}, 28, kInk,
        "You won 2,500 <quad name=goldsAni_01 size=34 width=1 /> chips at the gin table! "
        "<a href=claim>Claim them</a> before midnight.");
    pictures->SetOnHrefClick(report);

    // A round picture, as a player's head is shown.
    auto* head = Place(panel, "head", {380.f, 50.f}, {180.f, 180.f})->AddComponent<CircleImage>();
    head->SetSprite(ContentSetup::LoadSprite("Assets/client_res/ui_atlas/cards/Hearts13.asset"));
    Label<engine::Text>(panel, "head_label", {380.f, -70.f}, {240.f, 36.f}, 22, kMuted, "Round head picture")
        ->SetAlignment(engine::TextAnchor::MiddleCenter);
}

// Flights one after another, so a window shows them going on.
void FlyCoins(engine::Handle<engine::GameObject> stage) {
    engine::GameObject* parent = stage.Get();
    if (!parent) return;
    goldFlyEffect* fx = goldFlyEffect::OpenGoldFlyEffect();
    if (!fx) return;
    fx->InitData({-380.f, -170.f, 0.f}, {380.f, 170.f, 0.f}, parent, 1.5f, [stage] { FlyCoins(stage); });
}

void ShowGoldFly() {
    auto* canvas = SampleCanvas("goldfly_sample");
    auto* panel = Panel(canvas, {1040.f, 560.f}, "panel_light")->gameObject();
    Label<engine::Text>(panel, "title", {0.f, 240.f}, {960.f, 50.f}, 34, kInk, "<b>Jackpot!</b>")
        ->SetAlignment(engine::TextAnchor::MiddleCenter);
    Label<engine::Text>(panel, "from", {-380.f, -220.f}, {300.f, 36.f}, 24, kMuted, "Table pot")
        ->SetAlignment(engine::TextAnchor::MiddleCenter);
    Label<engine::Text>(panel, "to", {380.f, 220.f}, {300.f, 36.f}, 24, kMuted, "Your wallet")
        ->SetAlignment(engine::TextAnchor::MiddleCenter);
    FlyCoins(engine::Handle<engine::GameObject>(panel));
}

// A jackpot's gold burst over a panel, as the settlement boards play it: the
// emitter from its template, on the layer "UI" 10 above the panel's canvas,
// under a banner on a canvas above that. Seeded, so every screenshot shows
// the same coins.
void ShowParticles() {
    engine::Random::InitState(2026);
    auto* canvas = SampleCanvas("particles_sample");
    auto* panel = Panel(canvas, {1040.f, 560.f}, "panel_light")->gameObject();
    Label<engine::Text>(panel, "title", {0.f, 230.f}, {960.f, 50.f}, 34, kInk, "<b>Jackpot!</b>")
        ->SetAlignment(engine::TextAnchor::MiddleCenter);
    Label<engine::Text>(panel, "amount", {0.f, 170.f}, {960.f, 50.f}, 30, kMuted, "1,250,000")
        ->SetAlignment(engine::TextAnchor::MiddleCenter);
    engine::GameObject* fx = engine::Template::Instantiate("Assets/client_res/prefab/ui/jackpotGoldsEffect.prefab", panel);
    auto* ps = fx ? fx->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!ps) {
        CustomDebug::LogError("failed to show the particles: the gold effect's template gave no emitter");
        return;
    }
    engine::RectTransform::Of(fx)->anchoredPosition = {0.f, -150.f};
    engine::Layers::SetLayerRecursively(fx, engine::Layers::NameToLayer("UI"));
    ps->sortingOrder = canvas->GetComponent<engine::Canvas>()->sortingOrder + 10;

    auto* above = SampleCanvas("particles_banner");
    above->GetComponent<engine::Canvas>()->sortingOrder += 20;
    auto* banner = Place(above, "banner", {0.f, -215.f}, {720.f, 72.f});
    auto* plate = banner->AddComponent<engine::Image>();
    plate->SetSprite(ContentSetup::LoadSprite(kCommon + "panel_dark.asset"));
    plate->SetType(engine::Image::Type::Sliced);
    Label<engine::Text>(banner, "label", {0.f, 0.f}, {640.f, 44.f}, 26, engine::Color::White(),
                        "The coins fall behind this banner")
        ->SetAlignment(engine::TextAnchor::MiddleCenter);
}

// The table chat: the side panel on tab `tab` (0 phrases, 1 emoji, 2
// animated), or (tab -1) the older panel with a sample history.
void ShowChat(int tab) {
    role::LoginRsp me;
    me.mutable_playeinfo()->set_roleid("sample-me");
    me.mutable_playeinfo()->set_gold(3);
    RoleInfo::Instance().SetLoginRsp(me);
    auto chat = [](const char* id, int phrase, const char* text) {
        game::RoomChat c;
        c.set_id(id);
        c.set_enummessage(phrase);
        c.set_messagecontext(text);
        return c;
    };
    const std::vector<game::RoomChat> history = {
        chat("p2", 1, ""),
        chat("sample-me", 0, "Good evening, table!"),
        chat("p3", 0, "I typed <b>tags</b> and they show as typed"),
        chat("p4", 3, ""),
        chat("p2", 0, "Last hand was close \u2014 one card short!"),
    };
    gamechat_view::SetHistory({[] { return true; }, [history] { return history; }, [](const std::string&) { return true; },
                               [](const std::string& id) -> std::optional<std::string> {
                                   if (id == "sample-me") return std::string("Me");
                                   if (id == "p2") return std::string("Priya");
                                   if (id == "p3") return std::string("<i>Rohan</i>");
                                   return std::string("Alexandrina Montgomery");
                               }});
    auto opened = UIManager::Instance().OpenView(tab < 0 ? gamechat_view::kName : gamechat_view_v1::kName);
    if (!opened) CustomDebug::LogError(opened.error().message);
    auto* panel = dynamic_cast<gamechat_view_v1*>(UIManager::Instance().CachedView(gamechat_view_v1::kName));
    if (!panel || tab <= 0) return;
    engine::Image* tabImage = tab == 1 ? panel->Emoji_img : panel->Animoji_img;
    if (!tabImage) return;
    engine::PointerEventData tap;
    if (auto* listener = tabImage->gameObject()->GetComponent<EventListener>()) listener->OnPointerClick(tap);
}

// The table scenes stand in the room as entering a game leaves it: the
// loading screen gone and the whole rig (every camera, the UI root with it)
// at the table pose the camera fit gives, so the main camera shows the
// table, its rim and chairs under the table layer.
void EnterTableRoom() {
    loading_view::DestroyScreen();
    SceneUIInfoMgr& scene = SceneUIInfoMgr::Instance();
    engine::GameObject* rig = engine::World::Instance().FindObject("SceneConfig/UGUI");
    if (!rig) return;
    auto* rt = engine::RectTransform::Of(rig);
    if (!rt) rt = rig->AddComponent<engine::RectTransform>();
    rt->SetPosition(scene.mCameraPos());
    rt->SetRotation(glm::quatLookAtLH(glm::normalize(scene.mSceneInfo().mCamGameForward), glm::vec3(0.f, 1.f, 0.f)));
}

// The sample game of the table scenes: six players seated, the own seat 0
// on its turn with a dealt hand. It is the game data, the hand's operator
// and, through its heads, the head controller's player list.
struct SampleTableGame : IGameData, IGlobalData, ICardOperator {
    IndexedSet<std::shared_ptr<WarpPlayer>> players;
    std::vector<GinPokeData> hand;
    std::vector<int32_t> values;
    game::Turn turn;
    game::RivalDiscard rivalDiscard;
    game::RivalPick rivalPick;
    std::vector<game::RoomChat> chat;
    int32_t getGlobalDataKey() override { return static_cast<int32_t>(eGlobalData::eGameData); }
    std::vector<GinPokeData> GetCards() override { return hand; }
    std::shared_ptr<WarpPlayer> GetPlayerById(const std::string& id) override {
        for (int i = 0; i < players.Count(); ++i)
            if (players[i]->mGamePlayer->info().roleid() == id) return players[i];
        return nullptr;
    }
    int32_t GetForceDiscardCard() override { return -1; }
    bool mIsMyTurn() override { return true; }
    bool SetCachePickCard(int32_t, int32_t) override { return false; }
    int32_t GetPickCard() override { return -1; }
    int32_t GetDiscardCard() override { return -1; }
    const game::RivalDiscard& GetRivalDiscardCard() override { return rivalDiscard; }
    const game::RivalPick& GetRivalPickCard() override { return rivalPick; }
    int32_t GetRemainCardNum() override { return 23; }
    const game::Turn* GetTurnData() override { return &turn; }
    int32_t GetTurnTime() override { return 30; }
    int32_t GetPlayerCount() override { return players.Count(); }
    const std::vector<game::RoomChat>& GetChatData() override { return chat; }
    IndexedSet<std::shared_ptr<WarpPlayer>>& mWarpPlayers() override { return players; }
    bool isRebuild() override { return false; }
    bool isWatcher() override { return false; }
    bool isTurnPickCard() override { return true; }
    bool isCanDiscardCard(int32_t) override { return true; }
    void DiscardCard(int32_t) override {}
    void ChangeCard(int32_t, int32_t) override {}
    void SetCards(const std::vector<GinPokeData>&) override {}
    std::vector<int32_t>& OriCards() override { return values; }
    const std::vector<GinPokeData>& mCards() override { return hand; }
    bool mIsNeedGroup() override { return false; }
    // The sample's 13 cards and the picked one count as the full hand.
    int32_t mCanDiscardCardsNums() override { return 13; }
};

struct SampleSeatHeads : GinHeadBase {
    std::shared_ptr<SampleTableGame> game;
    std::shared_ptr<WarpPlayer> SelfPlayer() override { return game->GetPlayerById("sample-me"); }
    IndexedSet<std::shared_ptr<WarpPlayer>>& GetWarpPlayer() override { return game->players; }
    std::shared_ptr<GameViewHeadInfo> GetHeadInfoByPos(int32_t pos) override {
        return pos >= 0 && pos < static_cast<int32_t>(mHeadInfos_.size()) ? mHeadInfos_[static_cast<size_t>(pos)]
                                                                            : nullptr;
    }
    std::shared_ptr<GameViewHeadInfo> GetHeadInfoById(const std::string& id) override {
        std::shared_ptr<WarpPlayer> p = game->GetPlayerById(id);
        return p ? GetHeadInfoByPos(p->mGamePlayer->pos()) : nullptr;
    }
};

// The sample table's chat bubbles: beside each head, pointing at it from
// the side of the table the head sits on; phrases without voices.
struct SampleChatBubbles : GameViewShowPopModel {
    void InitShowPopModel(game_view* view) override {
        std::vector<PopShowModel::eDir> dirs;
        for (engine::RectTransform* head : view->mHeadParents) {
            const bool right = head && view->HeadParent_tr &&
                               view->HeadParent_tr->InverseTransformPoint(head->position()).x > 0.f;
            dirs.push_back(right ? PopShowModel::eDir::eRight : PopShowModel::eDir::eLeft);
        }
        mShow = std::make_shared<PopShowModel>(
            [this](int32_t pos, const std::string& id) { return GetPopPoses(pos, id); }, dirs, view->popParent_tr,
            nullptr);
        mDirs_ = dirs;
    }
    glm::vec3 GetPopPoses(int32_t uiPos, const std::string&) override {
        if (!mView || uiPos < 0 || uiPos >= static_cast<int32_t>(mView->mHeadParents.size())) return glm::vec3(0.f);
        engine::RectTransform* head = mView->mHeadParents[static_cast<size_t>(uiPos)];
        if (!head) return glm::vec3(0.f);
        const float side = mDirs_[static_cast<size_t>(uiPos)] == PopShowModel::eDir::eRight ? -70.f : 70.f;
        return head->TransformPoint({side, 10.f, 0.f});
    }
    std::vector<PopShowModel::eDir> mDirs_;
};

// The sample game's view creator: six heads of the 13-card head template,
// the head controller and the chat bubbles.
struct SampleTableCreator : IGameViewCreator {
    std::shared_ptr<SampleTableGame> game;
    void Init(game_view* view) override {
        auto heads = std::make_shared<SampleSeatHeads>();
        heads->game = game;
        view->AddGameViewFunction({heads, std::make_shared<SampleChatBubbles>()});
    }
    std::vector<std::shared_ptr<GameViewHeadInfo>> CreateHead(
        const std::vector<engine::RectTransform*>& parents) override {
        return GameViewUtil::CreateHeadTool(parents, "Assets/client_res/prefab/ui/gin13_head.prefab",
                                            [](engine::GameObject* ob) { return std::make_shared<GameViewHeadInfo>(ob); });
    }
};

using SampleCreatorMaker = std::function<std::shared_ptr<IGameViewCreator>(const std::shared_ptr<SampleTableGame>&)>;

const char* const kSampleNames[6] = {"You", "Asha", "Ravi", "Meera", "Kiran", "Dev"};
const int32_t kSampleGold[6] = {12500, 8400, 23100, 640, 15000, 3900};
// The hand in its three groups and the picked card.
const int kSampleGroups[3][5][2] = {{{4, 4}, {4, 5}, {4, 6}, {3, 7}, {0, 0}},
                                    {{1, 9}, {2, 9}, {3, 9}, {0, 0}, {0, 0}},
                                    {{2, 10}, {2, 11}, {2, 12}, {2, 13}, {2, 1}}};

std::shared_ptr<SampleTableGame>& SampleGame() {
    static std::shared_ptr<SampleTableGame> game;
    return game;
}

// The table view opened in the room over the sample game: six players
// seated, the own seat on its turn with the hand in groups, the table layer
// gone into the scene as the enter stage's end leaves it.
game_view* OpenSampleTable(const SampleCreatorMaker& make) {
    EnterTableRoom();
    auto* canvas = SampleCanvas("table_sample");
    if (auto* c = canvas->GetComponent<engine::Canvas>()) c->planeDistance = SceneUIInfoMgr::Instance().mUIDis_();
    GinPokeCache::Instance().InitCache(20);
    // The bubble pools, as entering the lobby fills them, and the own role.
    PoolInit::Instance();
    role::LoginRsp me;
    me.mutable_playeinfo()->set_roleid("sample-me");
    RoleInfo::Instance().SetLoginRsp(me);
    GinPokeData::SetDefalutJokerV(7);
    std::shared_ptr<SampleTableGame>& game = SampleGame();
    game = std::make_shared<SampleTableGame>();
    const char* const* names = kSampleNames;
    const int32_t* gold = kSampleGold;
    for (int s = 0; s < 6; ++s) {
        auto p = std::make_shared<WarpPlayer>();
        p->mGamePlayer.emplace();
        p->mGamePlayer->set_pos(s);
        common::PlayerInfo* info = p->mGamePlayer->mutable_info();
        info->set_roleid(s == 0 ? "sample-me" : std::string("sample-") + names[s]);
        info->mutable_headinfo()->set_name(names[s]);
        info->set_gold(gold[s]);
        game->players.Add(p);
    }
    game->turn.set_id("sample-me");
    game->turn.set_upcard(GinPokeUtil::SuitRank2Value(GinPokeData::Spade, 10));
    for (const auto& group : kSampleGroups)
        for (const auto& c : group)
            if (c[0]) game->hand.emplace_back(GinPokeUtil::SuitRank2Value(c[0], c[1]), 7);
    game->hand.emplace_back(GinPokeUtil::SuitRank2Value(GinPokeData::Spade, 2), 7);
    GlobalData::Instance().AddOrFreshGlobalData(game);

    // Seats show the no-user picture; the sample has no avatars.
    GameViewHeadInfo::Hooks heads;
    heads.loadSprite = &ContentSetup::LoadSprite;
    heads.setHeadImage = [](engine::Image* image, int, const std::string&) {
        if (image) image->SetSprite(ContentSetup::LoadSprite(GameViewHeadInfo::kNoUserSprite));
    };
    GameViewHeadInfo::SetHooks(std::move(heads));
    std::shared_ptr<IGameViewCreator> creator = make(game);
    game_view::Hooks hooks;
    hooks.creator = [creator] { return creator; };
    game_view::SetHooks(std::move(hooks));
    auto opened = UIManager::Instance().OpenView(game_view::kViewName);
    if (!opened) {
        CustomDebug::LogError(opened.error().message);
        return nullptr;
    }
    auto* view = dynamic_cast<game_view*>(opened.value());
    if (!view) return nullptr;
    // Over the loading screen, just under the table layer.
    if (auto* c = canvas->GetComponent<engine::Canvas>())
        if (auto* own = view->gameObject()->GetComponent<engine::Canvas>()) c->sortingOrder = own->sortingOrder - 2;
    // The enter stage's end: the table layer goes into the scene.
    MsgMgr::Instance().SendMsg(0, eMsg::eEnterGameStageEnd);
    return view;
}

// The sample game's hand as the fan of the table view, each card on its slot at once.
void LayOutSampleHand(game_view* view) {
    CardOperatorManager& fan = CardOperatorManager::Instance();
    view->InitCardOperatorAndGroupOperator(SampleGame().get(), fan.IntervalDistance());
    const std::vector<GinPokeMono*> cards = fan.CardObjects();
    for (size_t i = 0; i < cards.size(); ++i) {
        const CardOperatorManager::Pose pose =
            fan.GetOrgPosAndRot(static_cast<int32_t>(i), static_cast<int32_t>(cards.size()));
        cards[i]->mRectTranseform()->SetLocalPosition(pose.position);
        cards[i]->mRectTranseform()->localRotation = pose.rotation;
    }
}

// The heads' bars: name and money, as the game's heads show them.
void NameSampleHeads(game_view* view) {
    for (int s = 0; s < 6; ++s) {
        std::shared_ptr<GameViewHeadInfo> head = view->mGameHead ? view->mGameHead->GetHeadInfoByPos(s) : nullptr;
        engine::RectTransform* bar = head ? head->mBar() : nullptr;
        if (!bar) continue;
        bar->localScale = glm::vec3(1.f);
        if (auto* name = bar->gameObject()->Find("name"))
            if (auto* text = name->GetComponent<engine::Text>())
                // Every balance is a coin row's: the plate shows the name alone.
                text->SetText(kSampleNames[s]);
        // A rival's money row shows its balance, not the template's 0; the own
        // balance is the table's own, so the own head's row is put away.
        engine::GameObject* seat = bar->gameObject()->parent();
        if (engine::GameObject* row = seat ? seat->Find("coinControl") : nullptr) {
            if (auto* rt = engine::RectTransform::Of(row); rt && s == 0) rt->localScale = glm::vec3(0.f);
            if (engine::GameObject* coins = row->Find("coinRoot/coinNum"))
                if (NumberShowAni* roll = NumberShowAni::Get(coins)) roll->InitFromNum(kSampleGold[s]);
        }
    }
    // The table's own balance row beside the own plate shows the own seat's
    // money (the sample has no lobby wallet), never a coin without an amount.
    if (view->Coin_txt)
        if (NumberShowAni* balance = NumberShowAni::Get(view->Coin_txt->gameObject())) balance->InitFromNum(kSampleGold[0]);
}

// A 13-card table in play, composed by the table view with the sample game
// and the creator `make` gives: the six seats, the hand dealt in groups, the
// piles and the deal's joker. `nameHeads` writes the bars for creators whose
// heads do not fill them.
game_view* ShowTableWith(const SampleCreatorMaker& make, bool nameHeads = true) {
    game_view* view = OpenSampleTable(make);
    if (!view) return nullptr;
    LayOutSampleHand(view);
    // Each card in its group's tint.
    size_t k = 0;
    for (int g = 0; g < 3; ++g)
        for (const auto& c : kSampleGroups[g]) {
            if (!c[0] || k >= view->mCardsOb.size()) continue;
            const GinPokeColor col = GinPokeGroups::mGroupColors[static_cast<size_t>(g)];
            view->mCardsOb[k++]->SetGroupColor({col.r, col.g, col.b, 1.f});
        }
    view->SetCardJokerShow();
    // The deal's joker beside the closed pile.
    if (GinPokeMono* joker = GinPokeMono::GetSingleCard(GinPokeData(GinPokeUtil::SuitRank2Value(GinPokeData::Diamond, 7), 7),
                                                        view->Joker_tr)) {
        auto* rt = joker->mRectTranseform();
        rt->SetLocalPosition({0.f, 0.f, 0.f});
        rt->localRotation = glm::angleAxis(glm::radians(-8.f), glm::vec3(0.f, 0.f, 1.f));
        rt->localScale = glm::vec3(1.f);
        joker->EnableJoker(true);
    }
    // The own turn: the ring on the own head, the discard pile's top card.
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshTurn);
    // A rival's chat line in its bubble.
    game::RoomChat chat;
    chat.set_id("sample-Asha");
    chat.set_messagecontext("Nice hand, good luck!");
    MsgMgr::Instance().SendMsg(0, eMsg::eShowGameChatPop, chat);
    if (nameHeads) NameSampleHeads(view);
    return view;
}

void ShowTable() {
    ShowTableWith([](const std::shared_ptr<SampleTableGame>& game) {
        auto creator = std::make_shared<SampleTableCreator>();
        creator->game = game;
        return creator;
    });
}

// The 13-card table mid-turn through the real points creator and heads: the
// seats come from the 13-card controller, one rival has declared, and the
// centre panel shows the point value.
void ShowTable13Of(PlayMethodType kind);

void ShowTable13() { ShowTable13Of(Play_13); }

// The pool table mid-round: its centre panel in place of the points table's.
void ShowTablePool() { ShowTable13Of(Play_Pool); }

// The 13-card controller as a match of `kind` leaves it: the own role, the
// match reply, the chosen play method and the begin notice's rate.
void SampleGin13Match(PlayMethodType kind) {
    PoolInit::Instance();
    // The controller's own seat is the logged-in role's.
    role::LoginRsp me;
    me.mutable_playeinfo()->set_roleid("sample-me");
    RoleInfo::Instance().SetLoginRsp(me);
    role::MatchRsp match;
    match.mutable_game_detail()->set_game_type(kind);
    if (kind == Play_Pool) {
        // A pool of six at 500 chips each.
        match.mutable_game_detail()->set_point2glod(500);
        match.mutable_game_detail()->set_jackpot(3000);
    }
    GinEntryUtil::mMatchInfo() = match;
    GameLobby::Instance().mCurChooseGameType = kind;
    game::NotifyBegin begin;
    begin.set_point2gold(80);
    Gin13Rummy::Instance().mNotifyBeginData = begin;
}

// The real 13-card creator of `kind` over the sample's seats, each seated at
// the controller; `declared` has already declared.
SampleCreatorMaker Gin13Creator(PlayMethodType kind, int32_t declared) {
    return [kind, declared](const std::shared_ptr<SampleTableGame>& game) -> std::shared_ptr<IGameViewCreator> {
        for (int i = 0; i < game->players.Count(); ++i) {
            auto seat = std::make_shared<WarpPlayer>(*game->players[i]);
            if (seat->mGamePlayer->pos() == declared) seat->mActionState(ePlayerActionState::eDeclared);
            Gin13Rummy::Instance().AddOrFreshPlayer(seat);
        }
        if (kind == Play_Pool) return std::make_shared<GinPool13GameViewCreator>();
        return std::make_shared<Gin13GameViewCreator>();
    };
}

void ShowTable13Of(PlayMethodType kind) {
    SampleGin13Match(kind);
    game_view* view = ShowTableWith(Gin13Creator(kind, 3), false);
    if (!view) return;
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshPlayer);
    view->ShowGameCenter(true);
    // A round in play on a rival's turn: the running buttons answer and the
    // drop button carries its toggle and what a drop costs.
    Gin13Rummy::Instance().mBeginInfo.emplace();
    if (auto* btns = view->GetFunctionModel<Gin13BtnsListener>()) btns->EnableOnlyRunningBtns(true);
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshTurn);
    // Dev dropped for 20 points: the drop pile lies in place with its amount, as a replay shows it.
    if (std::shared_ptr<WarpPlayer> dev = Gin13Rummy::Instance().GetPlayerById("sample-Dev")) {
        dev->mMisc = 20;
        dev->mActionState(ePlayerActionState::eDroped);
        Gin13Rummy::Instance().mIsRebuild = true;
        MsgMgr::Instance().SendMsg(0, eMsg::ePlayerDroped, std::string("sample-Dev"));
        Gin13Rummy::Instance().mIsRebuild = false;
    }
    // The objective panel open mid-turn over the controller's evaluation of the same hand.
    if (Gin13ObjectiveModel* objective = view->GetFunctionModel<Gin13ObjectiveModel>()) {
        objective->ShowHelpLeft(true, false);
        objective->ShowHelpRight(false, false);
    }
    // The own balance row shows the wallet; the sample has no lobby session,
    // so it shows the own seat's money as the own name bar does.
    if (view->Coin_txt)
        if (NumberShowAni* balance = NumberShowAni::Get(view->Coin_txt->gameObject())) balance->InitFromNum(kSampleGold[0]);
    if (const auto* game = dynamic_cast<SampleTableGame*>(view->mGameData.get())) {
        Gin13Rummy::Instance().mCurrentJoker = 7;
        Gin13Rummy::Instance().SetCards(game->hand);
    }
}

// The gin table between rounds, through the real gin creator: the own seat
// and the rival's, the heads and the score panel, no hand dealt.
game_view* OpenGinSampleTable() {
    role::GinMatchRsp match;
    match.set_gameid(55001);
    match.mutable_game_detail()->set_game_type(Play_Gin);
    match.mutable_game_detail()->set_point2glod(1);
    match.mutable_game_detail()->set_score(100);
    GinEntryUtil::mGinMatchInfo() = match;
    Gin10Rummy& gin = Gin10Rummy::Instance();
    game_view* view = OpenSampleTable([&gin](const std::shared_ptr<SampleTableGame>& game) -> std::shared_ptr<IGameViewCreator> {
        for (int s : {0, 3}) {
            auto seat = std::make_shared<WarpPlayer>(*game->players[s]);
            seat->mGamePlayer->set_pos(s == 0 ? 0 : 1);
            // A gin rival's purse covers the stake many times over.
            if (s == 3) seat->mGamePlayer->mutable_info()->set_gold(48200);
            gin.AddOrFreshPlayer(seat);
        }
        // The table reads the gin controller, not the sample's six seats.
        GlobalData::Instance().AddOrFreshGlobalData(std::static_pointer_cast<IGlobalData>(gin.shared_from_this()));
        return std::make_shared<Gin10GameViewCreator>();
    });
    if (!view) return nullptr;
    GinPokeData::SetDefalutJokerV(-1);
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshPlayer);
    view->ShowGameCenter(true);
    if (view->Coin_txt)
        if (NumberShowAni* balance = NumberShowAni::Get(view->Coin_txt->gameObject())) balance->InitFromNum(kSampleGold[0]);
    return view;
}

// A 10-card gin table mid-turn through the real gin creator: both heads,
// the score panel and the knock banner in place, an 11-card hand just after
// the pick, tinted by its melds, with the knock button and its deadwood.
void ShowTableGin() {
    game_view* view = OpenGinSampleTable();
    if (!view) return;
    Gin10Rummy& gin = Gin10Rummy::Instance();
    if (auto* btns = view->GetFunctionModel<Gin10BtnsListener>()) btns->EnableOnlyRunningBtns(true);
    // A 20-second turn: the own head's ring runs.
    game::Begin begin;
    begin.set_turn(20);
    begin.set_round(3);
    gin.mGameBeginInfo = begin;
    game::Turn turn;
    turn.set_turn(1);
    turn.set_id("sample-me");
    turn.set_upcard(GinPokeUtil::SuitRank2Value(GinPokeData::Heart, 12));
    turn.set_pilenum(21);
    turn.set_pilecard(GinPokeUtil::SuitRank2Value(GinPokeData::Club, 2));
    const S2CMsgData frame = SampleFrame(eMsgId::CMD_S2C_GAME_TURN, turn);
    gin.TurnCallBack(frame);
    // Runs of spades and clubs, a set of nines, the deadwood 2 of hearts and
    // king of diamonds; the last card is the one just picked.
    using P = GinPokeData;
    const std::pair<int, int> hand[] = {{P::Spade, 3},   {P::Spade, 4},   {P::Spade, 5}, {P::Diamond, 9},
                                        {P::Heart, 9},   {P::Club, 9},    {P::Club, 5},  {P::Club, 6},
                                        {P::Club, 7},    {P::Heart, 2},   {P::Diamond, 13}};
    std::vector<GinPokeData> cards;
    for (const auto& [suit, rank] : hand) cards.emplace_back(GinPokeUtil::SuitRank2Value(suit, rank), -1);
    gin.mOriCards_.clear();
    for (size_t i = 0; i + 1 < cards.size(); ++i) gin.mOriCards_.push_back(cards[i].mValue);
    gin.SetCards(cards);
    CardOperatorManager& fan = CardOperatorManager::Instance();
    view->InitCardOperatorAndGroupOperator(&gin, fan.IntervalDistance());
    const std::vector<GinPokeMono*> obs = fan.CardObjects();
    for (size_t i = 0; i < obs.size(); ++i) {
        const CardOperatorManager::Pose pose = fan.GetOrgPosAndRot(static_cast<int32_t>(i), static_cast<int32_t>(obs.size()));
        obs[i]->mRectTranseform()->SetLocalPosition(pose.position);
        obs[i]->mRectTranseform()->localRotation = pose.rotation;
    }
    // A move there and back: the hand refreshes with its card objects made, so the melds take their tints.
    gin.ChangeCard(0, 1);
    gin.ChangeCard(1, 0);
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshTurn);
    if (view->Coin_txt)
        if (NumberShowAni* balance = NumberShowAni::Get(view->Coin_txt->gameObject())) balance->InitFromNum(kSampleGold[0]);
}

// The table with one hand card dragged off the arc into the gap zone, toward
// the discard pile: the others leave a gap where it would go back in, and
// its neighbours there grow. The game allows the discard.
void ShowTableDrag() {
    ShowTable();
    CardOperatorManager& fan = CardOperatorManager::Instance();
    const auto list = fan.CardsList();
    if (list.size() < 13) return;
    GinPokeMono* dragged = list[10]->SelfObject();
    engine::RectTransform* hand = dragged->mRectTranseform()->parentRect();
    // Placed for this screen now, so screen points map as they will be drawn.
    if (game_view* view = game_view::mIns())
        if (auto* c = view->gameObject()->GetComponent<engine::Canvas>()) c->UpdateRootTransform();
    engine::GameObject* cam = engine::World::Instance().FindObject("SceneConfig/UGUI/UICamera");
    engine::PointerEventData ev;
    if (cam) ev.pressEventCamera = engine::Handle<engine::Camera>(cam->GetComponent<engine::Camera>());
    auto screenOf = [&](glm::vec2 local) {
        const glm::vec3 world = hand->TransformPoint(glm::vec3(local, 0.f));
        if (auto* c = ev.pressEventCamera.Get())
            if (auto p = c->WorldToScreenPoint(world)) return glm::vec2(*p);
        return glm::vec2(world);
    };
    // Along the arc to between slots 4 and 5, then up into the gap zone toward the pile.
    const float x = (list[4]->CurLocalPosX() + list[5]->CurLocalPosX()) / 2.f;
    const float gap = CardOperatorManager::kRadius + 0.85f * GinPokeMono::CARDHEIGHT;
    const glm::vec2 up = glm::normalize(glm::vec2(x + 40.f, 1500.f));
    list[10]->OnDragBegin(ev, dragged->gameObject());
    for (glm::vec2 at : {glm::vec2(x, 0.f), up * gap, up * gap + glm::vec2(2.f, 0.f)}) {
        ev.position = screenOf(at);
        list[10]->OnDrag(ev, dragged->gameObject());
    }
    // The others stand where they glide to, for the picture.
    for (const auto& op : fan.CardsList()) {
        auto* rt = op->SelfObject()->mRectTranseform();
        rt->SetLocalPosition(op->TargetPosition());
        rt->localRotation = CardOperator::RotationFor(op->TargetPosition());
        rt->localScale = glm::vec3(op->CurScaleFactor(), 1.f);
    }
    dragged->mRectTranseform()->localScale = glm::vec3(1.2f);
}

// A player's session as the lobby server would start it: a role login reply
// taken by the lobby session, which opens the real-money lobby.
void SampleLogin() {
    role::LoginRsp reply;
    common::PlayerInfo* player = reply.mutable_playeinfo();
    player->set_roleid("10042");
    player->set_exp(940);
    player->set_gold(1284500);
    player->set_gem(2450750);
    player->set_lastlogintime(1798000000);
    common::PlayerHeadInfo* head = player->mutable_headinfo();
    head->set_name("Priya Sharma");
    head->set_icon(2);
    head->set_avator("");
    const S2CMsgData data = SampleFrame(eMsgId::CMD_S2C_ROLE_LOGIN, reply);
    GameLobby& lobby = GameLobby::Instance();
    // The table's object pools, as the login makes them when it enters the lobby.
    PoolInit::Instance();
    lobby.LobbyConnectServerCallBack(data);
    // One unread gift mail, so the mail button shows its red point.
    role::CollcetMsg mail;
    mail.set_id(1);
    mail.mutable_annexs()->set_fomattext("2#*500#*");
    lobby.collectCoinsList.push_back(mail);
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshLobbyMailFunctionRedPoint);
}

// The main lobby after a gin table: the tournament counting down, chat
// waiting, two broadcasts scrolling.
void ShowMainLobby() {
    SampleLogin();
    GameLobby& lobby = GameLobby::Instance();
    role::PrixState prix;
    prix.set_gametype(Play_13PRIX);
    prix.set_state(1);
    prix.set_issigned(true);
    prix.set_endsec(lobby.ServerTime() + 2 * 3600 + 14 * 60 + 9);
    lobby.PSinfo = prix;
    lobby.unread = 3;
    UIManager::Instance().CloseAll();
    auto opened = UIManager::Instance().OpenView(lobby_view_v2::kName);
    if (!opened) CustomDebug::LogError(opened.error().message);
    // The offer of the first show has its own sample; this one shows the lobby (it is queued at the lobby's
    // first frame, so it is marked as seen).
    engine::Settings::SetString(newGameTips_view::kShownKey, "1");
    HorseLampTips::Open("Arjun won 2,500,000 chips at the Rummy 500 table!");
    HorseLampTips::Open("The daily tournament starts at 20:00. Sign up now.");
    // The marquee as it stands five seconds after the broadcasts came.
    if (auto* marquee = dynamic_cast<horseLamp_view*>(UIManager::Instance().GetHorseView()))
        for (int frame = 0; frame < 150; ++frame) marquee->Update();
}

// The 13-card stake panel as a player opens it from the lobby, with the
// stakes the server would send and a few ranked players.
void ShowStakePanel() {
    GameLobby& lobby = GameLobby::Instance();
    auto limits = [](PlayMethodType type, std::array<int32_t, 12> v) {
        role::GameChipsControl c;
        c.set_gametype(type);
        c.set_enterfloorlv0(v[0]), c.set_enterfloorlv1(v[1]), c.set_enterfloorlv2(v[2]), c.set_enterfloorlv3(v[3]);
        c.set_enterceilinglv0(v[4]), c.set_enterceilinglv1(v[5]), c.set_enterceilinglv2(v[6]), c.set_enterceilinglv3(v[7]);
        c.set_antelv0(v[8]), c.set_antelv1(v[9]), c.set_antelv2(v[10]), c.set_antelv3(v[11]);
        return c;
    };
    lobby.UpdataGameChipsControl(limits(Play_13, {800, 4000, 20000, 100000, 40000, 200000, 1000000, 2000000000, 10, 50,
                                                  250, 1000}));
    lobby.UpdataGameChipsControl(limits(Play_13Gem, {1000, 5000, 25000, 100000, 50000, 250000, 1000000, 2000000000,
                                                     10, 50, 250, 1000}));
    auto opened = UIManager::Instance().OpenView(PlayInfo_view::kName, false, {Play_13});
    if (!opened) {
        CustomDebug::LogError(opened.error().message);
        return;
    }
    auto* view = dynamic_cast<PlayInfo_view*>(opened.value());
    auto* panel = view ? dynamic_cast<GameDetail_PublicTable*>(view->_Base.get()) : nullptr;
    if (!panel) return;
    panel->OnClickTabGold();
    WinRateRankItem ranks;
    ranks._gameType = Play_13;
    const std::pair<const char*, int32_t> players[] = {
        {"Priya", 734}, {"Arjun_K", 702}, {"Meera", 688}, {"Rohit99", 655}, {"Sana", 641}, {"Vikram", 620}};
    int32_t rank = 1;
    for (const auto& [name, rate] : players)
        ranks._rankList.push_back({rank++, 0, "", name, rate, (rank * 7) % 5});
    panel->SetRankData(ranks, true);
}

// The end of a deal on a 13-card table, composed by the table view as the
// deal stage leaves it: the deal run on the view's own parts and jumped to
// its end (the dealer's bar, the closed pile at its place, the deal's joker
// card beside it, the first open card on the open pile), the dealt hand laid
// out as play begins, the own turn's ring and a rival's emoji over its head.
void ShowTableDeal() {
    // The seats through the real 13-card creator and heads, as a points table deals them.
    SampleGin13Match(Play_13);
    game_view* view = OpenSampleTable(Gin13Creator(Play_13, -1));
    if (!view) return;
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshPlayer);
    Gin13Rummy::Instance().mBeginInfo.emplace();
    SampleTableGame& game = *SampleGame();
    // The hand as the server deals it, in no order.
    const int dealt[13][2] = {{4, 4}, {2, 11}, {1, 9}, {4, 5}, {3, 7}, {2, 1}, {2, 9}, {4, 12}, {1, 3}, {2, 12}, {4, 6}, {3, 9}, {2, 13}};
    game.hand.clear();
    for (const auto& c : dealt) game.hand.emplace_back(GinPokeUtil::SuitRank2Value(c[0], c[1]), 7);
    DealingInfo info;
    info.BankerPosId = 3;  // Meera deals this round
    info.FirstCardId = game.turn.upcard();
    info.Joker = 7;
    info.mCards = game.hand;
    static std::shared_ptr<DealtJokerCard> kept;
    kept = std::make_shared<DealtJokerCard>();
    auto* deal = engine::World::Instance().CreateObject("sample_deal", view->gameObject())->AddComponent<DealingCardAni>();
    deal->Init(info, view->Parts(), kept);
    deal->Play(nullptr);
    deal->DownDealingAni();
    // The play stage lays the dealt hand out as its fan.
    LayOutSampleHand(view);
    view->SetCardJokerShow();
    // The own balance row shows the own seat's money (the sample has no lobby wallet).
    if (view->Coin_txt)
        if (NumberShowAni* balance = NumberShowAni::Get(view->Coin_txt->gameObject())) balance->InitFromNum(kSampleGold[0]);
    // The first turn, the own, as the server sends it: the ring on the own
    // head and the plain drop button; a rival greets the table.
    game::Turn turn = game.turn;
    turn.set_turn(1);
    turn.set_pilecard(-1);  // face down
    turn.set_pilenum(game.GetRemainCardNum());
    const S2CMsgData frame = SampleFrame(eMsgId::CMD_S2C_GAME_TURN, turn);
    Gin13Rummy::Instance().TurnCallBack(frame);
    game::DynamicChat emoji;
    emoji.set_id("sample-Ravi");
    emoji.set_item(1);
    MsgMgr::Instance().SendMsg(0, eMsg::eGameEmoji, emoji);
}


// ---- the settlement boards ----

// The table as a finished deal leaves it, for the settlement samples: six
// seats, the next deal in 15 s, and the pool record the controller holds.
struct SampleSettleTable : ISettleHost, IGin13Game {
    game::PoolUpdate pool;
    GinJokerInfinite rules;
    int32_t SeatsAtTable() override { return 5; }
    bool SelfIsWatcher() override { return false; }
    std::optional<int32_t> NextRoundSeconds() override { return 15; }
    const game::PoolUpdate* PoolUpdate() override { return &pool; }
    void ForgetPoolUpdate() override {}
    bool InGame() override { return true; }
    bool RoomLive() override { return true; }
    void SendNetMsg(eMsgId, const google::protobuf::Message*) override {}
    void QuitGame() override {}
    void EnterNewGame() override {}
    void AsynCloseWeb() override {}
    void ClearForNextMatch() override {}
    bool IsInTutorial() override { return false; }
    void ShareLink(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    GinPokeRuleBase* Rules() override { return &rules; }
    std::span<const GinPokeData> Cards() const override { return {}; }
    int32_t CurrentJoker() const override { return 7; }
};

std::shared_ptr<SampleSettleTable> SettleSampleTable(PlayMethodType table) {
    static std::shared_ptr<SampleSettleTable> sample = std::make_shared<SampleSettleTable>();
    SettleHost::Install(sample);
    IGin13Game::Install(sample.get());
    GameLobby::Instance().mCurChooseGameType = table;
    role::MatchRsp match;
    match.mutable_game_detail()->set_game_type(table);
    GinEntryUtil::mMatchInfo() = match;
    role::LoginRsp reply;
    reply.mutable_playeinfo()->set_roleid("10042");
    reply.mutable_playeinfo()->set_gold(1284500);
    reply.mutable_playeinfo()->mutable_headinfo()->set_name("Priya Sharma");
    RoleInfo::Instance().mLoginRsp = reply;
    return sample;
}

// A seat's settle: groups in card notation, one group per string.
game::PlayerSettle SampleSettle(const char* id, const char* name, int winState, int actionState, int gold, int total,
                                int points, std::vector<std::vector<std::pair<int, int>>> groups) {
    game::PlayerSettle s;
    s.set_id(id);
    s.set_winstate(winState);
    s.set_actionstate(actionState);
    s.set_gold(gold);
    s.set_totalmoney(total);
    s.set_misc(points);
    s.mutable_headinfo()->set_name(name);
    for (const auto& cards : groups) {
        game::CardGroup* group = s.add_groups();
        for (const auto& [suit, rank] : cards) group->add_cards(GinPokeUtil::SuitRank2Value(suit, rank));
    }
    return s;
}

// The first-game offer over the main lobby, as the first press on the 13-card tile opens it.
void ShowFirstGuide() {
    ShowMainLobby();
    auto opened = UIManager::Instance().OpenView(firstGuide_view::kViewName, false, {std::any(Play_13)});
    if (!opened) CustomDebug::LogError(opened.error().message);
}

// The 13-card tutorial played live from the main lobby's 13-card tile on the
// engine's frames, as a person would, up to its step that asks for a card to
// be moved: the screen darkened but for that card, the finger sliding it to
// its place and the guide's speech bubble; with `leave` the leave dialog is
// then opened over it from the overlay's leave button.
std::unique_ptr<TutorialWalk>& SceneWalk() {
    static std::unique_ptr<TutorialWalk> walk;
    return walk;
}
bool gLeavePending = false;
// How long (engine seconds) a held walk's overlay is let play before the
// screen counts as ready: its guide and mask fade and grow in first.
double gHoldSettle = 0.0;
std::optional<double> gHeldSince;

void ShowTutorial(bool leave) {
    // The offer comes only before a first 13-card game.
    engine::Settings::DeleteKey(LobbyItemTable::FirstBeginKey(Play_13));
    ShowMainLobby();
    SceneWalk() = std::make_unique<TutorialWalk>(static_cast<int32_t>(guideType::MoveCard));
    SceneWalk()->RunOnFrames();
    gLeavePending = leave;
    static std::optional<engine::Engine::HookId> leaveHook;
    if (leaveHook) engine::Engine::Instance().RemoveHook(*leaveHook);
    leaveHook = engine::Engine::Instance().AddHook(engine::FramePhase::Update, [] {
        if (!gLeavePending || !SceneWalk() || !SceneWalk()->Holding()) return;
        ITutorialOverlay* overlay =
            tutorialManager::HasInstance() ? tutorialManager::Instance().mTutorialView() : nullptr;
        if (overlay && TutorialWalk::Press(overlay->GetLeaveBtn())) gLeavePending = false;
    }, -90);
}

// The gin tutorial played live from the main lobby's gin tile, held at its
// gin/knock step: the table, the hand in its melds, the step's tip and the
// finger on the knock button.
void ShowGinTutorial() {
    engine::Settings::DeleteKey(LobbyItemTable::FirstBeginKey(Play_Gin));
    ShowMainLobby();
    SceneWalk() = std::make_unique<TutorialWalk>(std::nullopt, TutorialWalk::Game::Gin10);
    SceneWalk()->HoldAt([](const GuideLocalData& step) {
        if (step.guide_type != static_cast<int32_t>(guideType::ButtonClick)) return false;
        auto click = GuideLocalDataReader::ParseNormalClick(step.itemData);
        return click && click->btnAbsPath == "secondView_tr/GinLock_tr";
    });
    SceneWalk()->RunOnFrames();
    gLeavePending = false;
}

// The Rummy 500 tutorial played live from the main lobby's Rummy 500 tile,
// held at its first new-meld step: the set chosen in the hand, the new-meld
// place lit, the step's tip and the finger on that place.
void ShowRummy500Tutorial() {
    engine::Settings::DeleteKey(LobbyItemTable::FirstBeginKey(Play_Rummy500));
    ShowMainLobby();
    SceneWalk() = std::make_unique<TutorialWalk>(std::nullopt, TutorialWalk::Game::Rummy500);
    SceneWalk()->HoldAt([](const GuideLocalData& step) {
        if (step.guide_type != static_cast<int32_t>(guideType::ButtonClick)) return false;
        auto click = GuideLocalDataReader::ParseNormalClick(step.itemData);
        return click && click->btnAbsPath == "area/melds_tr/meld0";
    });
    SceneWalk()->RunOnFrames();
    gLeavePending = false;
    gHoldSettle = 1.5;
    gHeldSince.reset();
}

// The points board right after a deal: the own win with its four melds
// outlined, the other seats sorted below, and the next deal's countdown.
void ShowSettlementOf(PlayMethodType kind) {
    SettleSampleTable(kind);
    constexpr int C = GinPokeData::Club, D = GinPokeData::Diamond, S = GinPokeData::Spade, H = GinPokeData::Heart;
    game::Over over;
    over.set_gameid(1);
    over.set_wildjocker(7);
    *over.add_settles() = SampleSettle("7311", "Arjun_K", 1, 0, -340, 48210, 34,
                                       {{{C, 3}, {C, 4}, {C, 5}}, {{H, 8}, {S, 8}, {D, 8}}, {{H, 13}, {S, 12}, {H, 1}},
                                        {{D, 2}, {S, 5}}, {{H, 9}, {C, 11}}});
    *over.add_settles() = SampleSettle("7402", "Vikram", 1, 3, -800, 12600, 80,
                                       {{{C, 5}, {C, 6}, {S, 8}}, {{C, 12}, {C, 13}}, {{D, 10}, {H, 3}, {D, 4}},
                                        {{H, 6}, {H, 11}}, {{C, 2}, {C, 9}, {H, 1}}});
    *over.add_settles() = SampleSettle("10042", "Priya Sharma", 0, 0, 1740, 1286240, 0,
                                       {{{C, 9}, {D, 9}, {S, 9}}, {{H, 4}, {H, 5}, {H, 6}}, {{S, 2}, {S, 3}, {D, 7}},
                                        {{D, 10}, {D, 11}, {D, 12}, {D, 13}}});
    *over.add_settles() = SampleSettle("7120", "Meera", 1, 0, -520, 30980, 52,
                                       {{{C, 6}, {C, 7}, {C, 8}}, {{H, 11}, {H, 12}, {H, 13}}, {{C, 2}, {H, 2}},
                                        {{S, 10}, {D, 4}, {S, 9}, {D, 1}}, {{D, 5}}});
    *over.add_settles() = SampleSettle("7555", "Rohit99", 1, 1, -200, 8800, 20,
                                       {{{S, 1}, {S, 2}, {S, 3}}, {{C, 13}, {D, 9}}, {{S, 4}, {S, 11}},
                                        {{D, 6}, {H, 10}, {D, 12}}, {{H, 5}, {H, 3}, {C, 8}}});
    *over.add_settles() = SampleSettle("7618", "Sana", 1, 0, -680, 20410, 61,
                                       {{{S, 9}, {S, 10}, {S, 11}, {S, 12}}, {{C, 1}, {D, 1}, {S, 1}}, {{H, 4}, {S, 6}},
                                        {{D, 13}, {H, 2}}, {{D, 3}, {D, 11}}});
    jiesuan_view::JieSuanData data;
    data.mShowTitle = true;
    // The cards stand in place at once, so the picture shows the laid-out hands.
    data.mNeedAni = false;
    data.mOverData = over;
    if (kind == Play_13PRIX)
        jiesuan_prix_view::OpenView(data);
    else
        jiesuan_view::OpenView(data);
}

void ShowSettlement() { ShowSettlementOf(Play_13); }

// The same deal's end at a tournament table: the board's own rows and its
// continue or leave choice.
void ShowPrixSettlement() {
    GameLobby& lobby = GameLobby::Instance();
    role::PrixState prix;
    prix.set_gametype(Play_13PRIX);
    prix.set_state(1);
    prix.set_issigned(true);
    prix.set_endsec(lobby.ServerTime() + 2 * 3600);
    lobby.PSinfo = prix;
    ShowSettlementOf(Play_13PRIX);
}

// The end of a pool game for a player it put out: the points that did it,
// the leave countdown and a new pool at the same stake.
void ShowPoolResult() {
    auto sample = SettleSampleTable(Play_Pool);
    sample->pool.set_point(101);
    sample->pool.set_big_settle(true);
    sample->pool.set_winer_id("7311");
    sample->pool.set_winmoney(25400);
    auto opened = UIManager::Instance().OpenView(poolJiesuanResult_view::kName);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

// ---- the 10-card gin settlement ----

common::PlayerInfo SamplePlayer(const char* id, const char* name, int32_t icon, int64_t exp, int64_t gold);

// The gin controller as a finished round leaves it: the opponent's seat and,
// at a game's end, the result record.
struct SampleGinSettleTable : IGinSettleHost {
    std::optional<GinJiesuanResultData> result;
    common::PlayerInfo opponent;
    bool posted = false;
    const GinJiesuanResultData* GameResult() override { return result ? &*result : nullptr; }
    void ForgetRoundSettlement() override {}
    void ForgetGameResult() override {}
    std::optional<common::PlayerInfo> Opponent() override { return opponent; }
    float HandCardWidth() override { return GinPokeMono::CARDWIDTH; }
    bool ResultViewPosted() override { return posted; }
    void NoteResultViewPosted() override { posted = true; }
    void EnterNewGame() override {}
    void SendNetMsg(eMsgId, const google::protobuf::Message*) override {}
    void ChangeTrusteeship() override {}
    void QuitGame(bool) override {}
    bool IsInTutorial() override { return false; }
    bool IsFacebookLogin() override { return false; }
    void ShareLink(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    bool RankUpdatePending() override { return false; }
    // The jackpot's gold plays on the UI layer above the board, as at the table.
    void PlayParticles(engine::GameObject* effect, bool play, int sortingOrder) override {
        if (!effect) return;
        const auto systems = effect->GetComponentsInChildren<engine::ParticleSystem>(true);
        for (auto* ps : systems) ps->Stop();
        effect->SetActive(play);
        if (!play) return;
        engine::Layers::SetLayerRecursively(effect, engine::Layers::NameToLayer("UI"));
        for (auto* ps : systems) {
            ps->sortingOrder = sortingOrder;
            ps->Play();
        }
    }
};

std::shared_ptr<SampleGinSettleTable> GinSettleSampleTable() {
    static std::shared_ptr<SampleGinSettleTable> sample = std::make_shared<SampleGinSettleTable>();
    GinSettleHost::Install(sample);
    RegisterGinSettleViews();
    // Gin has no wild cards.
    GinPokeData::SetDefalutJokerV(-1);
    role::LoginRsp reply;
    reply.mutable_playeinfo()->set_roleid("10042");
    reply.mutable_playeinfo()->set_gold(1284500);
    reply.mutable_playeinfo()->set_exp(2400);
    reply.mutable_playeinfo()->mutable_headinfo()->set_name("Priya Sharma");
    RoleInfo::Instance().mLoginRsp = reply;
    reply.mutable_playeinfo()->set_gold(1259500);
    GameLobby::Instance().mlastLoginRsp = reply;
    sample->opponent = SamplePlayer("7311", "Arjun_K", 1, 860, 482100);
    return sample;
}

std::vector<GinPokeData> SampleGinCards(std::vector<std::pair<int, int>> cards) {
    std::vector<GinPokeData> out;
    for (const auto& [suit, rank] : cards) out.emplace_back(GinPokeUtil::SuitRank2Value(suit, rank), -1);
    return out;
}

// The board the scene plays; it stands once its countdown shows.
engine::Handle<ginJiesuanView>& SampleGinBoard() {
    static engine::Handle<ginJiesuanView> board;
    return board;
}

// The end effect the gin board scenes play over the gin table, and where
// the picture is taken: at the next round's countdown or mid-jackpot.
std::shared_ptr<Gin10EndEffectStage>& SampleGinEndEffect() {
    static std::shared_ptr<Gin10EndEffectStage> stage;
    return stage;
}
bool& SampleGinJackpot() {
    static bool jackpot = false;
    return jackpot;
}
constexpr int32_t kSampleJackpot = 48000;

// A knocked round: the own melds and one deadwood card, the opponent's two
// melds and six deadwood cards, three of which it lays off on the own melds.
// At the game's end the opponent is out of points.
ginJiesuanData SampleGinRound(bool gameOver) {
    constexpr int C = GinPokeData::Club, D = GinPokeData::Diamond, S = GinPokeData::Spade, H = GinPokeData::Heart;
    ginJiesuanData round;
    round.ownMeldGroupsDataList = {SampleGinCards({{H, 4}, {H, 5}, {H, 6}}), SampleGinCards({{C, 9}, {D, 9}, {S, 9}}),
                                   SampleGinCards({{S, 11}, {S, 12}, {S, 13}})};
    round.ownDeadwoodGroupDataList = SampleGinCards({{D, 2}});
    round.opMeldGroupsDataList = {SampleGinCards({{C, 1}, {C, 2}, {C, 3}}), SampleGinCards({{D, 12}, {H, 12}, {C, 12}})};
    round.opDeadwoodGroupDataList = SampleGinCards({{H, 3}, {H, 9}, {S, 10}, {H, 8}, {D, 1}, {C, 13}});
    for (const auto& [card, group, dir] : {std::tuple{std::pair{H, 3}, 0, 0}, std::tuple{std::pair{H, 9}, 1, 1},
                                           std::tuple{std::pair{S, 10}, 2, 0}}) {
        ginJiesuanFixItemData fix;
        fix._data = GinPokeData(GinPokeUtil::SuitRank2Value(card.first, card.second), -1);
        fix._groupIndex = group;
        fix._dir = dir;
        round.fixGroupDataList.push_back(fix);
    }
    round.isOwnJiesuan = round.isOwnWin = true;
    round.isGameOver = gameOver;
    round.ownRoundPoint = 2;
    round.opRoundPoint = 19;
    round.ownTotalPoint = gameOver ? 104 : 64;
    round.opTotalPoint = gameOver ? 0 : 38;
    return round;
}

// A knocked round on the gin table: the table tilts under the round board,
// which deals both hands into their meld and deadwood rows, flies the
// opponent's lay-offs, lands the chip at the winner's head and counts down
// to the next round; at the game's end the jackpot counts up instead.
void ShowGinSettlementOf(bool jackpot) {
    ShowTableGin();
    game_view* view = game_view::mIns();
    if (!view || !Gin10Rummy::HasInstance()) return;
    Gin10Rummy& gin = Gin10Rummy::Instance();
    auto sample = GinSettleSampleTable();
    // The board names the table's players: the own login and the rival seated.
    role::LoginRsp me;
    me.mutable_playeinfo()->set_roleid("sample-me");
    me.mutable_playeinfo()->mutable_headinfo()->set_name("Priya Sharma");
    RoleInfo::Instance().SetLoginRsp(me);
    auto& seats = gin.mWarpPlayers();
    for (int i = 0; i < seats.Count(); ++i)
        if (seats[i] && seats[i]->mGamePlayer && seats[i]->mGamePlayer->info().roleid() != "sample-me")
            sample->opponent = seats[i]->mGamePlayer->info();
    if (jackpot) {
        GinJiesuanResultData& result = sample->result.emplace();
        result.isWin = true;
        result.game = 20000;
        result.jackpot = kSampleJackpot;
        result.total_win = 20000 + kSampleJackpot;
        result.selfTotalPoint = 104;
        result.opInfo = sample->opponent;
    } else {
        sample->result.reset();
    }
    // The declared card's throw has stopped the turn ring.
    if (view->mGameHead) view->mGameHead->DisableAllHeadTimerAndOverTimeAudio();
    gin.mCurGinRoundJiesuanData = std::make_shared<ginJiesuanData>(SampleGinRound(jackpot));
    SampleGinJackpot() = jackpot;
    SampleGinBoard() = engine::Handle<ginJiesuanView>();
    auto& stage = SampleGinEndEffect();
    stage = std::make_shared<Gin10EndEffectStage>();
    stage->begin();
}

void ShowGinSettle() { ShowGinSettlementOf(false); }
void ShowGinJackpot() { ShowGinSettlementOf(true); }

// The game's result over the gin table: the opponent left, or the game was
// lost, or won.
void ShowGinResult(eGinJiesuanResultType face) {
    OpenGinSampleTable();
    auto sample = GinSettleSampleTable();
    // The rival of the table under the view.
    sample->opponent = SamplePlayer("sample-Meera", "Meera", 3, 860, 48200);
    GinJiesuanResultData& result = sample->result.emplace();
    result.isWin = face != eGinJiesuanResultType::NormalLose;
    result.game = result.isWin ? 20000 : 0;
    result.jackpot = 5000;
    result.total_win = result.isWin ? 25000 : 0;
    result.selfTotalPoint = face == eGinJiesuanResultType::NormalLose ? 64 : 104;
    result.opTotalPoint = face == eGinJiesuanResultType::NormalLose ? 112 : 38;
    result.opInfo = sample->opponent;
    sample->posted = true;  // the round's board has handed over
    GinJiesuanResult_view::mJiesuanType = face;
    auto opened = UIManager::Instance().OpenView(GinJiesuanResult_view::kName);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

// ---- private tables and the round detail ----

common::PlayerInfo SamplePlayer(const char* id, const char* name, int32_t icon, int64_t exp, int64_t gold) {
    common::PlayerInfo p;
    p.set_roleid(id);
    p.set_exp(static_cast<int32_t>(exp));
    p.set_gold(gold);
    p.mutable_headinfo()->set_name(name);
    p.mutable_headinfo()->set_icon(icon);
    p.mutable_headinfo()->set_avator("");
    return p;
}

// An invitation to a 13-card private table over the main lobby.
void ShowInvitePrompt() {
    ShowMainLobby();
    role::GameChipsControl stakes;
    stakes.set_gametype(Play_13);
    stakes.set_enterfloorlv0(800), stakes.set_enterfloorlv1(4000), stakes.set_enterfloorlv2(20000);
    stakes.set_enterfloorlv3(100000);
    stakes.set_enterceilinglv0(400000), stakes.set_enterceilinglv1(2000000), stakes.set_enterceilinglv2(10000000);
    stakes.set_enterceilinglv3(2000000000);
    stakes.set_antelv0(10), stakes.set_antelv1(50), stakes.set_antelv2(250), stakes.set_antelv3(1000);
    GameLobby::Instance().UpdataGameChipsControl(stakes);
    role::PrivateGameInviteNotify invite;
    invite.set_game_id(0x5a1f00e2);
    *invite.mutable_host_info() = SamplePlayer("20077", "Arjun Mehta", 3, 2400, 3650000);
    common::GameDetail* detail = invite.mutable_game_detail();
    detail->set_game_type(Play_13);
    detail->set_point2glod(1);
    detail->set_host("20077");
    lobby_view_v2::IsOpenRivate_room = true;
    auto* lobby = dynamic_cast<lobby_view_v2*>(UIManager::Instance().OpenView(lobby_view_v2::kName).value_or(nullptr));
    auto opened = UIManager::Instance().OpenView(private_room::kName, false, {std::any(invite), std::any(lobby)});
    if (!opened) CustomDebug::LogError(opened.error().message);
}

// The host's invitation list: the players the server proposes.
void ShowInviteList() {
    SampleLogin();
    UIManager::Instance().CloseAll();
    auto lobby = UIManager::Instance().OpenView(lobby_view_v2::kName);
    if (!lobby) CustomDebug::LogError(lobby.error().message);
    engine::Settings::SetString(newGameTips_view::kShownKey, "1");
    const std::pair<const char*, int64_t> players[] = {
        {"Meera K", 1840000}, {"Rohit99", 452000}, {"Sana", 96500}, {"Vikram_R", 12750000}};
    auto opened = UIManager::Instance().OpenView(privat_friends_view::kName);
    if (!opened) {
        CustomDebug::LogError(opened.error().message);
        return;
    }
    auto* view = dynamic_cast<privat_friends_view*>(opened.value());
    if (!view) return;
    std::vector<role::FriendList> rows;
    int32_t icon = 0;
    for (const auto& [name, gold] : players) {
        role::FriendList r;
        r.set_role(std::string("3000") + std::to_string(icon));
        r.set_exp(300 * (icon + 1));
        r.set_gold(gold);
        r.mutable_headinfo()->set_name(name);
        r.mutable_headinfo()->set_icon(icon++);
        rows.push_back(std::move(r));
    }
    view->InitFriendsList(rows, view->PlayerContent_tr);
}

// The offer of private-room time, its four packs and the best-value mark.
void ShowRoomTime() {
    SampleLogin();
    UIManager::Instance().CloseAll();
    auto opened = UIManager::Instance().OpenView(privateTablePurchase_view::kName);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

// The round detail before a 13-card points match at the second stake.
void ShowRoundDetail() {
    SampleLogin();
    GameLobby& lobby = GameLobby::Instance();
    lobby.mCurChooseGameType = Play_13;
    lobby.mPrivateGameState = ePrivateGameState::NoPrivate;
    lobby.mCurPointIndex = 1;
    lobby.mCurPointScore = 50;
    UIManager::Instance().CloseAll();
    auto opened = UIManager::Instance().OpenView(roundDetail_view::kName);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

// The gin waiting room over the gin table: a rival has sat down, the
// player may confirm within the countdown.
void ShowGinWait() {
    SampleLogin();
    UIManager::Instance().CloseAll();
    if (!OpenGinSampleTable()) return;
    // The own record as the lobby's login left it, under the table's own id.
    role::LoginRsp me;
    if (const auto& login = RoleInfo::Instance().mLoginRsp) me = *login;
    common::PlayerInfo* own = me.mutable_playeinfo();
    own->set_roleid("sample-me");
    own->set_exp(940);
    own->set_gold(1284500);
    own->mutable_headinfo()->set_name("Priya Sharma");
    own->mutable_headinfo()->set_icon(2);
    RoleInfo::Instance().SetLoginRsp(me);
    GameLobby& lobby = GameLobby::Instance();
    lobby.mCurChooseGameType = Play_Gin;
    lobby.mPrivateGameState = ePrivateGameState::NoPrivate;
    // The room opens while the rival's seat is still empty ...
    Gin10Rummy& gin = Gin10Rummy::Instance();
    std::optional<game::GamePlayer> rival;
    auto& seats = gin.mWarpPlayers();
    for (int i = 0; i < seats.Count(); ++i)
        if (seats[i] && seats[i]->mGamePlayer && seats[i]->mGamePlayer->info().roleid() != "sample-me") {
            rival = *seats[i]->mGamePlayer;
            seats[i]->mActionState(ePlayerActionState::eLeaveTable);
        }
    auto opened = UIManager::Instance().OpenView(roundDetail_view::kName);
    if (!opened) CustomDebug::LogError(opened.error().message);
    if (!rival) return;
    // ... and the rival sits down a moment later, as the server tells the table.
    game::RivalEnter enter;
    *enter.mutable_player() = *rival;
    enter.mutable_player()->mutable_info()->set_exp(2400);
    enter.mutable_player()->mutable_info()->mutable_headinfo()->set_icon(3);
    enter.mutable_player()->mutable_info()->mutable_headinfo()->set_avator("");
    const S2CMsgData frame = SampleFrame(eMsgId::CMD_S2C_GAME_RIVAL_ENTER, enter);
    engine::Tweens::NewSequence().InsertCallback(0.3, [frame] {
        if (Gin10Rummy::HasInstance()) Gin10Rummy::Instance().RivalEnterCallBack(frame);
    });
}

// The offline gin table mid-game: the deal, the own seat's draw (a knock is
// offered) and the drawn card chosen for the discard, raised in the hand. The
// deal's steps run at once here, not on the table's real-time timers.
void ShowPrototype() {
    // The offline table is a screen of its own under the UI root, in place of the loading screen.
    loading_view::DestroyScreen();
    if (!PrototypeGame::LoadScene(engine::World::Instance().FindObject("SceneConfig/UGUI/Root"))) return;
    GameCenter::Instance().Begin();
    auto server = GameCenter::Instance().GetEntity<ServerSimu>(GameEntity::SERVER);
    auto ui = GameCenter::Instance().GetEntity<GenUI>(GameEntity::UI);
    auto player = GameCenter::Instance().GetEntity<Player>(GameEntity::SELFPLAYER);
    if (!server || !ui || !player || !player->Pos()) return;
    for (void (ServerSimu::*step)() : {&ServerSimu::GiveCard, &ServerSimu::FirstCardShow, &ServerSimu::PlayerTurn}) {
        server->CancelSteps();
        ((*server).*step)();
    }
    server->CancelSteps();
    ui->GetCardClick();
    player->Pos()->ChooseCard(static_cast<int32_t>(player->mPlayerHandSortPoke.size()) - 1);
}

// The developer screens for the card code: the test pop-up, and the card
// value overlay in the upper-left corner.
void ShowDevScreens() {
    test_view::Register();
    if (auto opened = UIManager::Instance().OpenView(test_view::kName); !opened)
        CustomDebug::LogError(opened.error().message);
    auto* dev = engine::World::Instance().CreateObject("GenerateCardOrgData");
    auto* values = dev->AddComponent<GenerateCardOrgData>();
    values->_handCards = {{0, eSuitEnum::MeiHua, 1}, {0, eSuitEnum::Heart, 13}};
    values->_codeCard = 39;
}


// ---- the Rummy 500 table ----

// The Rummy 500 table view before a round's deal: four heads seated from
// the own server seat 2, counts and scores on the rivals, the dealer mark,
// a rival's turn ring, the own gold and points, and the start banner.
void ShowRummy500View() {
    auto data = std::make_shared<Rummy500Data>();
    data->mSelfId = "sample-You";
    GlobalData::Instance().SetData(data);
    rummy500_view::Register();
    static std::unique_ptr<Rummy500PlayerSystem> heads;
    heads = SystemBase::Create<Rummy500PlayerSystem>();
    const int32_t serverSeat[4] = {2, 3, 0, 1};
    const int32_t scores[4] = {-1, 185, 40, 315};
    const int32_t counts[4] = {13, 9, -1, 6};
    for (int s = 0; s < 4; ++s) {
        game::GamePlayer p;
        *p.mutable_info() = SamplePlayer((std::string("sample-") + kSampleNames[s]).c_str(), kSampleNames[s], s + 1, 0,
                                         kSampleGold[s]);
        p.set_pos(serverSeat[s]);
        data->mPlayers.AddOrFreshPlayer(p);
    }
    for (const auto& [id, record] : data->mPlayers.GetKnownPlayers()) {
        data->mPlayers.FreshPlayerPos(record->mPlayer);
        for (int s = 0; s < 4; ++s)
            if (id == std::string("sample-") + kSampleNames[s]) {
                record->mScore = scores[s];
                record->mHandCardsNum = counts[s];
            }
    }
    data->mPlayers.SetInitHandCardsNum(13);
    data->mGameBeginData.set_bankerid("sample-Meera");
    data->mTurn.TurnRoleId = "sample-Asha";
    data->mTurn.mTurnTime = 20;
    auto opened = UIManager::Instance().OpenView(rummy500_view::kViewName);
    if (!opened) {
        CustomDebug::LogError(opened.error().message);
        return;
    }
    rummy500_view* view = rummy500_view::mIns();
    if (!view) return;
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshPlayer);
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshTurn);
    if (view->remaincard_txt) view->remaincard_txt->SetText("31");
    view->AniBegin(true);
}

// The sample Rummy 500 table still takes its frames.
bool& SampleR500Pending() {
    static bool pending = false;
    return pending;
}

// What the sample Rummy 500 table shows once its frames are in.
enum class R500Sample {
    Table,  // mid-turn: a card drawn and selected, the discard lit
    Melds,  // ten melds: the meld area at its small scale
    Pile,   // before the draw, the pile window open with its usable cards lit
    Joker,  // the joker choice with two rows
};

// The running real-time wait of the sample (below), kept alive here.
std::shared_ptr<std::function<void()>>& SampleR500Poll() {
    static std::shared_ptr<std::function<void()>> poll;
    return poll;
}

R500Sample& SampleR500Kind() {
    static R500Sample kind = R500Sample::Table;
    return kind;
}

void ShowRummy500TableDeal();
void ShowRummy500TableRound();

int32_t R500Card(int suit, int rank) { return GinPokeUtil::SuitRank2Value(suit, rank); }

std::string R500Role(int seat) { return std::string("sample-") + kSampleNames[seat]; }

// A Rummy 500 table entered as the lobby enters one: four heads with the
// dealer mark, counts, scores and the own turn's ring, the rivals' melds on
// the table, a twelve-card pile and the stock's count; what follows is the
// kind's (above).
void ShowRummy500TableOf(R500Sample kind) {
    SampleR500Kind() = kind;
    PoolInit::Instance();
    GinPokeData::SetDefalutJokerV(-1);
    role::LoginRsp me;
    *me.mutable_playeinfo() = SamplePlayer(R500Role(0).c_str(), kSampleNames[0], 1, 0, kSampleGold[0]);
    RoleInfo::Instance().SetLoginRsp(me);
    GameLobby::Instance().mCurChooseGameType = Play_Rummy500;
    role::MatchRsp match;
    match.set_ip("127.0.0.1");
    match.set_port(1);
    match.set_gameid(99201);
    match.set_gameinfo("");
    GinEntryUtil::mMatchInfo() = match;
    static IWebConfig* owner = nullptr;
    Rummy500NetSystem::Hooks net = Rummy500NetSystem::GetHooks();
    net.connection = [](IWebConfig* o) -> std::shared_ptr<IWebFuction> {
        owner = o;
        return MakeSilentSampleLink(o);
    };
    Rummy500NetSystem::SetHooks(std::move(net));
    Rummy500Entry entry;
    entry.EnterGame();
    if (owner) owner->OnConnectSuc();

    game::EnterGameRsp seats;
    for (int s = 0; s < 4; ++s) {
        game::GamePlayer* p = seats.add_players();
        *p->mutable_info() = SamplePlayer(R500Role(s).c_str(), kSampleNames[s], s + 1, 0, kSampleGold[s]);
        p->set_pos(s);
    }
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_ENTER, seats);
    // The rest once the enter stage has the table view up, as frames come in a live game.
    SampleR500Pending() = true;
    engine::Tweens::DelayedCall(0.3f, [] { ShowRummy500TableDeal(); });
}

void ShowRummy500Table() { ShowRummy500TableOf(R500Sample::Table); }
void ShowRummy500Melds() { ShowRummy500TableOf(R500Sample::Melds); }
void ShowRummy500Pile() { ShowRummy500TableOf(R500Sample::Pile); }
void ShowRummy500Joker() { ShowRummy500TableOf(R500Sample::Joker); }

const int32_t kR500Scores[4] = {120, 185, 40, 315};

void ShowRummy500TableDeal() {
    using P = GinPokeData;
    // One deck: no card shows twice anywhere on the table.
    std::vector<std::pair<int, int>> dealt = {{P::Spade, 5}, {P::Spade, 6}, {P::Spade, 7}, {P::Heart, 9},
                                              {P::Diamond, 9}, {P::Club, 12}, {P::Club, 13}, {P::Heart, 2},
                                              {P::Heart, 3}, {P::Diamond, 11}, {P::Club, 4}, {P::Spade, 13},
                                              {P::Diamond, 1}};
    if (SampleR500Kind() == R500Sample::Melds) {
        // The jack of diamonds and the four of clubs lie in the two further melds.
        dealt[9] = {P::Diamond, 6};
        dealt[10] = {P::Club, 11};
    }
    game::Begin begin;
    begin.set_gameid(99201);
    for (const auto& [suit, rank] : dealt) begin.add_cards(R500Card(suit, rank));
    begin.set_joker(-1);
    begin.set_turn(20);
    begin.set_bankerid(R500Role(2));
    begin.set_firstcardid(R500Card(P::Club, 2));
    begin.set_jackpot(31);
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_BEGIN, begin);
    // The round goes on once the deal (3 s) has turned up the pile's first card.
    engine::Tweens::DelayedCall(3.4f, [] { ShowRummy500TableRound(); });
}

// The table's card flights run on real time, which the stepped screenshot
// clock outruns: while the sample waits on them, each frame takes its 1/30 s
// of real time too, so the turn's clock and the flights keep step.
void SampleR500PaceFrame() { std::this_thread::sleep_for(std::chrono::milliseconds(33)); }

// The sample stands once `seconds` of real time have passed (the melds'
// flights take 1.5 s).
void SampleR500SettleFor(double seconds) {
    const double until = engine::Time::realtimeSinceStartup() + seconds;
    std::shared_ptr<std::function<void()>> poll = std::make_shared<std::function<void()>>();
    *poll = [until, weak = std::weak_ptr<std::function<void()>>(poll)] {
        if (engine::Time::realtimeSinceStartup() >= until) {
            SampleR500Pending() = false;
            return;
        }
        SampleR500PaceFrame();
        engine::Tweens::DelayedCall(1.f / 30.f, [strong = weak.lock()] {
            if (strong) (*strong)();
        });
    };
    SampleR500Poll() = poll;
    (*poll)();
}

// The player taps the drawn card once it has joined the fan (up to 3 s of
// real time after the draw).
void SampleR500TapDrawn(double until) {
    CardController* drawn = CardsControlManager::Instance().GetCard(R500Card(GinPokeData::Club, 8));
    if (drawn == nullptr) {
        if (engine::Time::realtimeSinceStartup() < until) {
            SampleR500PaceFrame();
            engine::Tweens::DelayedCall(1.f / 30.f, [until] { SampleR500TapDrawn(until); });
        } else {
            SampleR500Pending() = false;
        }
        return;
    }
    engine::PointerEventData tap;
    drawn->OnClick(tap, drawn->gameObject());
    SampleR500SettleFor(1.6);
}

void ShowRummy500TableRound() {
    using P = GinPokeData;
    const R500Sample kind = SampleR500Kind();
    // The rivals have laid their melds and thrown eleven cards onto the pile.
    std::vector<std::vector<std::pair<int, int>>> melds = {
        {{P::Heart, 4}, {P::Heart, 5}, {P::Heart, 6}},    {{P::Club, 7}, {P::Diamond, 7}, {P::Heart, 7}},
        {{P::Diamond, 2}, {P::Diamond, 3}, {P::Diamond, 4}, {P::Diamond, 5}},
        {{P::Spade, 10}, {P::Club, 10}, {P::Heart, 10}},  {{P::Diamond, 8}, {P::Heart, 8}, {P::Spade, 8}},
        {{P::Spade, 1}, {P::Club, 1}, {P::Heart, 1}},     {{P::Spade, 2}, {P::Spade, 3}, {P::Spade, 4}},
        {{P::Heart, 11}, {P::Heart, 12}, {P::Heart, 13}}};
    if (kind == R500Sample::Melds) {
        melds.push_back({{P::Club, 3}, {P::Club, 4}, {P::Club, 5}});
        melds.push_back({{P::Diamond, 10}, {P::Diamond, 11}, {P::Diamond, 12}});
    }
    for (size_t m = 0; m < melds.size(); ++m) {
        game::StickCardPersianRummyS2C stick;
        stick.set_index(static_cast<int32_t>(m));
        for (const auto& [suit, rank] : melds[m]) stick.add_pickcards(R500Card(suit, rank));
        stick.set_status(true);
        const int seat = 1 + static_cast<int>(m % 3);
        stick.set_role(R500Role(seat));
        stick.set_playerscore(kR500Scores[seat]);
        stick.set_playercardnum(static_cast<int32_t>(9 - m % 3));
        stick.set_playertotalscore(kR500Scores[seat]);
        FeedSampleFrame(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_STICK, stick);
    }
    // The pile's top three fit nothing in the hand: the pile window shows them grey.
    std::vector<std::pair<int, int>> thrown = {{P::Club, 9},   {P::Spade, 12},    {P::Diamond, 13}, {P::Spade, 9},
                                               {P::Club, 3},   {P::Club, 5},      {P::Club, 11},    {P::Diamond, 10},
                                               {P::Diamond, 12}, {P::Spade, 11}, {P::Club, 6}};
    if (kind == R500Sample::Melds) {
        // The two further melds and the changed hand hold these.
        const std::vector<std::pair<int, int>> used = {
            {P::Club, 3}, {P::Club, 5}, {P::Diamond, 10}, {P::Diamond, 12}, {P::Club, 11}};
        std::erase_if(thrown, [&used](const auto& c) { return std::find(used.begin(), used.end(), c) != used.end(); });
    }
    for (size_t i = 0; i < thrown.size(); ++i) {
        game::DisCardPersianRummyS2C discard;
        discard.set_card(R500Card(thrown[i].first, thrown[i].second));
        discard.set_status(true);
        discard.set_role(R500Role(1 + static_cast<int>(i % 3)));
        discard.set_playercardnum(static_cast<int32_t>(6 + i % 3));
        discard.set_isforce(false);
        discard.set_playertotalscore(0);
        FeedSampleFrame(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_DISCARD, discard);
    }
    game::TurnPersianRummy turn;
    turn.set_turn(15);
    turn.set_id(R500Role(0));
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN, turn);
    if (kind == R500Sample::Pile) {
        // Before the draw: the pile's hints are worked out, then the window opens over the table.
        engine::Tweens::DelayedCall(1.2f, [] { MsgMgr::Instance().SendMsg(0, eMsg::eR500OpenDiscardPileView); });
        SampleR500SettleFor(1.8);
        return;
    }
    game::PickCardPersianRummyS2C drawn;
    drawn.set_picktype(0);
    drawn.add_pickcards(R500Card(P::Club, 8));
    drawn.set_role(R500Role(0));
    drawn.set_pilenum(18);
    drawn.set_status(true);
    drawn.set_playercardnum(14);
    drawn.set_playertotalscore(kR500Scores[0]);
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK, drawn);
    if (kind == R500Sample::Table) {
        SampleR500TapDrawn(engine::Time::realtimeSinceStartup() + 3.0);
        return;
    }
    if (kind == R500Sample::Joker) {
        // Laying the printed joker with 5-6-7 of spades: it stands for the four or the eight.
        engine::Tweens::DelayedCall(1.0f, [] {
            rummy500_view* view = rummy500_view::mIns();
            if (view == nullptr || view->jokerChose_tr == nullptr) return;
            JokerSelectDetail::ChooseLists lists;
            lists[0] = {R500Card(P::Spade, 4)};
            lists[2] = {R500Card(P::Spade, 8)};
            JokerSelectDetail::Get(view->jokerChose_tr->gameObject())->InitData(lists);
        });
    }
    SampleR500SettleFor(1.8);
}

// ---- the Rummy 500 round board, score history and match result ----

// A Rummy 500 table's data and the own login, over the table's view.
std::shared_ptr<Rummy500Data> SampleRummy500Table(PlayMethodType mode) {
    Rummy500BoardViews::Register();
    Rummy500BoardViews::Hooks hooks;
    hooks.headImage = [](engine::GameObject* node) -> IHeadImage* { return ToolboxHeadImage::For(node); };
    Rummy500BoardViews::SetHooks(std::move(hooks));
    GinPokeData::SetDefalutJokerV(-1);
    role::LoginRsp me;
    me.mutable_playeinfo()->set_roleid("10042");
    me.mutable_playeinfo()->set_gold(1284500);
    me.mutable_playeinfo()->mutable_headinfo()->set_name("Priya Sharma");
    me.mutable_playeinfo()->mutable_headinfo()->set_icon(2);
    RoleInfo::Instance().SetLoginRsp(me);
    GameLobby::Instance().mCurChooseGameType = mode;
    Rummy500DataUtil::ClearData();
    auto data = std::make_shared<Rummy500Data>();
    GlobalData::Instance().AddOrFreshGlobalData(data);
    PoolInit::Instance();
    rummy500_view::Register();
    auto table = UIManager::Instance().OpenView(rummy500_view::kViewName);
    if (!table) CustomDebug::LogError(table.error().message);
    return data;
}

engine::Handle<ry500jiesuan_view>& SampleRummy500Board() {
    static engine::Handle<ry500jiesuan_view> board;
    return board;
}
constexpr int32_t kSampleRummy500Gold = 36400;
engine::Handle<RummyTowJiesuanResult_view>& SampleRummy500Match() {
    static engine::Handle<RummyTowJiesuanResult_view> result;
    return result;
}

game::PersianRummySettleItem SampleRummy500Row(const char* role, const char* name, int32_t icon, eRY500Result result,
                                               std::vector<std::pair<int, int>> melded,
                                               std::vector<std::pair<int, int>> left, int32_t finalScore,
                                               int32_t gold, bool escaped = false) {
    game::PersianRummySettleItem row;
    row.set_role(role);
    row.set_name(name);
    row.set_icon(icon);
    row.set_avator("");
    row.set_resulttype(static_cast<int32_t>(result));
    int32_t won = 0, lost = 0;
    for (const auto& [suit, rank] : melded) {
        row.add_wincards(GinPokeUtil::SuitRank2Value(suit, rank));
        won += rank == 1 ? 15 : rank >= 10 ? 10 : 5;
    }
    for (const auto& [suit, rank] : left) {
        row.add_lostcards(GinPokeUtil::SuitRank2Value(suit, rank));
        lost -= rank == 1 ? 15 : rank >= 10 ? 10 : 5;
    }
    row.set_winscore(won);
    row.set_lostscore(lost);
    row.set_finalscore(finalScore);
    row.set_winlostgold(gold);
    row.set_isescape(escaped);
    return row;
}

// A deal's end at four seats: the own winning row, two losers (one who left
// the table) and a drawn row; the own gold's jackpot counts up once every
// row has shown its cards.
void ShowRummy500Settlement() {
    auto data = SampleRummy500Table(Play_Rummy500);
    constexpr int C = GinPokeData::Club, D = GinPokeData::Diamond, S = GinPokeData::Spade, H = GinPokeData::Heart;
    auto& items = *data->mSettleData.mutable_items();
    *items.Add() = SampleRummy500Row("10042", "Priya Sharma", 2, eRY500Result::eWin,
                                     {{H, 4}, {H, 5}, {H, 6}, {H, 7}, {C, 11}, {D, 11}, {S, 11}, {S, 1}, {S, 2}, {S, 3}},
                                     {{D, 5}}, 385, kSampleRummy500Gold);
    *items.Add() = SampleRummy500Row("7311", "Arjun_K", 1, eRY500Result::eLost, {{C, 8}, {D, 8}, {H, 8}},
                                     {{C, 2}, {D, 13}, {S, 9}, {H, 12}, {C, 6}, {D, 1}}, 140, -12000);
    *items.Add() = SampleRummy500Row("5120", "Meera", 3, eRY500Result::eLost, {},
                                     {{H, 1}, {H, 13}, {C, 10}, {C, 13}, {S, 13}, {S, 12}, {C, 4}, {D, 9}, {H, 2}, {C, 12},
                                      {S, 5}, {D, 6}, {H, 10}},
                                     -60, -12000, true);
    *items.Add() = SampleRummy500Row("6034", "Rahul Verma", 0, eRY500Result::eDraw,
                                     {{D, 2}, {D, 3}, {D, 4}, {C, 7}, {D, 7}, {S, 7}}, {{S, 4}, {C, 9}}, 215, 0);
    auto opened = UIManager::Instance().OpenView(ry500jiesuan_view::kName);
    if (!opened) CustomDebug::LogError(opened.error().message);
    else SampleRummy500Board() = engine::Handle<ry500jiesuan_view>(dynamic_cast<ry500jiesuan_view*>(opened.value()));
}

// The score history after seven rounds at four seats, the own row tinted.
void ShowRummy500History() {
    SampleRummy500Table(Play_Rummy500);
    auto opened = UIManager::Instance().OpenView(rummy500Detail_view::kName);
    if (!opened) {
        CustomDebug::LogError(opened.error().message);
        return;
    }
    game::Rummy500ScoreList list;
    const std::vector<std::pair<const char*, std::vector<int32_t>>> players = {
        {"Priya Sharma", {45, 80, -15, 120, 35, 60, 40}},
        {"Arjun_K", {90, -20, 65, 30, 110, -35, 75}},
        {"Meera", {-10, 55, 40, -25, 20, 85, 15}},
        {"Rahul Verma", {30, 25, 70, 15, -40, 45, 95}},
    };
    for (const auto& [name, rounds] : players) {
        auto* player = list.add_perplayerscoreitems();
        player->set_playername(name);
        for (int32_t points : rounds) player->add_scorelist(points);
    }
    MsgMgr::Instance().SendMsg(0, eMsg::eR500ReapDetail, list);
}

// The two-player match won: the winner's panel with the gold rolling up.
void ShowRummy500Match() {
    auto data = SampleRummy500Table(Play_Rummy500Tow);
    data->mRummy500TowData.mIsBigSettle = true;
    game::Rummy500BigSettleItem row;
    row.set_winroleid("10042");
    row.set_winlostgold(48000);
    row.set_name("Priya Sharma");
    row.set_avator("");
    row.set_icon(2);
    data->mRummy500TowData.BigSettleData = std::vector<game::Rummy500BigSettleItem>{row};
    RummyTowJiesuanResult_view::isOpen = false;
    auto opened = UIManager::Instance().OpenView(RummyTowJiesuanResult_view::kName);
    if (!opened) CustomDebug::LogError(opened.error().message);
    else
        SampleRummy500Match() =
            engine::Handle<RummyTowJiesuanResult_view>(dynamic_cast<RummyTowJiesuanResult_view*>(opened.value()));
}

// ---- the Rummy 500 test table ----

// The Rummy 500 test table a developer plays alone: the lobby's sample state
// (the role login, the Rummy 500 play method, the first stake, a match reply
// naming no server), the developer script's connection choice (the in-process
// test server and its robot) and the entered table. The seed fixes the deal
// of the robot and the stock, so a script can play it.
constexpr uint64_t kRummy500LocalSeed = 3;
// The test server deals the player six cards.
constexpr size_t kRummy500LocalHand = 6;
bool gRummy500LocalShown = false;

// True from the scene's start until its deal has put the hand in the fan.
bool Rummy500LocalDealing() {
    if (!gRummy500LocalShown) return false;
    const Rummy500Data* table = Rummy500DataUtil::mData();
    rummy500_view* view = rummy500_view::mIns();
    const size_t fan = view && view->HandCards_tr ? view->HandCards_tr->gameObject()->children().size() : 0;
    return !table || !table->IsCanBePack() || fan < kRummy500LocalHand;
}

void ShowRummy500Local() {
    gRummy500LocalShown = true;
    SampleLogin();
    GameLobby& lobby = GameLobby::Instance();
    lobby.mCurChooseGameType = Play_Rummy500;
    lobby.mCurPointIndex = 0;
    role::MatchRsp match;
    match.set_gameid(0);
    match.set_gameinfo("");
    match.mutable_game_detail()->set_game_type(Play_Rummy500);
    GinEntryUtil::mMatchInfo() = match;
    auto script = XLuaMgr::env().DoString("require 'lua_txt/dev/rummy500_test_table'", "rummy500-local");
    if (!script) {
        CustomDebug::LogError("failed to set up the Rummy 500 test table: " + script.error().message);
        return;
    }
    engine::Random::InitState(kRummy500LocalSeed);
    UIManager::Instance().CloseAll();
    static std::unique_ptr<Rummy500Entry> entry;
    entry = std::make_unique<Rummy500Entry>();
    entry->EnterGame();
}

// ---- the Malay rummy table ----

// What the sample Malay table shows once its frames are in.
enum class MalaySample {
    Table,       // mid-turn: ten groups, two rivals' plays flagged, a selection tipping two slots
    Full,        // all 24 slots laid
    Joker,       // the own play of a joker and two hearts, offered in two arrangements
    Result,      // a rival has won: the winner's pop-up over the table
    Settlement,  // the round's board with its four rows
};

bool& SampleMalayPending() {
    static bool pending = false;
    return pending;
}

MalaySample& SampleMalayKind() {
    static MalaySample kind = MalaySample::Table;
    return kind;
}

std::string MalayRole(int seat) { return std::string("sample-") + kSampleNames[seat]; }

// A rival's play as the server broadcasts it.
void MalayStick(int seat, int32_t slot, std::string_view cards, int32_t left, int32_t boom) {
    game::BroadcastRivalDiscard stick;
    stick.set_index(slot);
    stick.set_role(MalayRole(seat));
    for (int32_t v : MalayRyCardText::Cards(cards)) stick.add_pickcards(v);
    stick.set_oddcards(left);
    stick.set_boom(boom);
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_RIVAL_STICK, stick);
}

// The server's answer to an own play it accepted.
void MalayOwnStick(int32_t slot, std::string_view cards, int32_t left, int32_t boom) {
    game::S2CStickCard stick;
    stick.set_index(slot);
    stick.set_status(true);
    for (int32_t v : MalayRyCardText::Cards(cards)) stick.add_pickcards(v);
    stick.set_oddcards(left);
    stick.set_boom(boom);
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_STICK, stick);
}

void MalayTurn(int seat, int32_t seconds) {
    game::Turn turn;
    turn.set_turn(seconds);
    turn.set_id(MalayRole(seat));
    turn.set_upcard(0);
    turn.set_pilecard(0);
    turn.set_pilenum(0);
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_TURN, turn);
}

// The own hand's cards tapped, as the player selects them.
void MalayTap(std::string_view cards) {
    for (int32_t v : MalayRyCardText::Cards(cards)) {
        MalayRyCardController* card = MalayRyHandCardsManager::Instance().GetCard(v);
        if (card == nullptr) {
            CustomDebug::LogError("failed to select a sample Malay card: " + std::to_string(v) + " is not in the hand");
            continue;
        }
        engine::PointerEventData tap;
        card->OnClick(tap, card->gameObject());
    }
}

// Groups laid all at once, as a replay lays them: no flights, booms counted at once.
void MalayLayAtOnce(const std::vector<std::tuple<int, std::string_view, int32_t>>& groups, int32_t left) {
    MalayRyData* table = MalayRyDataUtil::mData();
    if (table == nullptr) return;
    table->mIsReBuild = true;
    for (size_t i = 0; i < groups.size(); ++i) {
        const auto& [seat, cards, boom] = groups[i];
        if (seat == 0)
            MalayOwnStick(static_cast<int32_t>(i), cards, 14, boom);
        else
            MalayStick(seat, static_cast<int32_t>(i), cards, left, boom);
    }
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, eMalayRyUI::eTableGroup);
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, eMalayRyUI::eTableFormat);
    table->mIsReBuild = false;
    // Only what comes in live is flagged here.
    table->mUiData.ClearGroupFlagDatas();
}

const char* const kMalayHands[] = {
    // Table, Result, Settlement: the seven of hearts goes on the run of hearts and on the sevens.
    "7H 2C 3H 6C QD JD 4C 9C KS 8S 5C 2H 6S 3C",
    // Full
    "7H 2C 3H JS' 9C 8S 5C",
    // Joker: the joker and the five and six of hearts make a run either way.
    "X1 5H 6H 2C 9C QD JD 4C KS 8S",
};

void ShowMalayDeal();
void ShowMalayRound();

// A four-seat Malay table entered as the lobby enters one, over a connection
// that takes every send and answers nothing: the scene hands the table its
// server's frames itself, on the engine's clock.
void ShowMalayTableOf(MalaySample kind) {
    SampleMalayKind() = kind;
    SampleMalayPending() = true;
    PoolInit::Instance();
    role::LoginRsp me;
    *me.mutable_playeinfo() = SamplePlayer(MalayRole(0).c_str(), kSampleNames[0], 0, 0, kSampleGold[0]);
    RoleInfo::Instance().SetLoginRsp(me);
    role::MatchRsp match;
    match.set_ip("127.0.0.1");
    match.set_port(1);
    match.set_gameid(99301);
    match.set_gameinfo("");
    match.mutable_game_detail()->set_game_type(Play_MalayRy_4);
    GinEntryUtil::mMatchInfo() = match;
    static IWebConfig* owner = nullptr;
    MalayRyWeb::SetConnectionMaker([](IWebConfig* o) -> std::shared_ptr<IWebFuction> {
        owner = o;
        return MakeSilentSampleLink(o);
    });
    UIManager::Instance().CloseAll();
    GinEntryUtil::Malay4Enter();
    engine::Tweens::DelayedCall(0.1f, [] {
        if (owner == nullptr) {
            CustomDebug::LogError("failed to enter the sample Malay table: no connection was made");
            SampleMalayPending() = false;
            return;
        }
        owner->OnConnectSuc();
        game::EnterGameRsp seats;
        for (int s = 0; s < 4; ++s) {
            game::GamePlayer* p = seats.add_players();
            *p->mutable_info() = SamplePlayer(MalayRole(s).c_str(), kSampleNames[s], s, 0, kSampleGold[s]);
            p->set_pos(s);
        }
        FeedSampleFrame(eMsgId::CMD_S2C_GAME_ENTER, seats);
        engine::Tweens::DelayedCall(0.2f, [] { ShowMalayDeal(); });
    });
}

void ShowMalayDeal() {
    const MalaySample kind = SampleMalayKind();
    const char* hand = kind == MalaySample::Full ? kMalayHands[1] : kind == MalaySample::Joker ? kMalayHands[2]
                                                                                             : kMalayHands[0];
    game::Begin begin;
    begin.set_gameid(99301);
    for (int32_t v : MalayRyCardText::Cards(hand)) begin.add_cards(v);
    begin.set_joker(-1);
    begin.set_turn(20);
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_BEGIN, begin);
    // The deal takes a card every 0.05 s and 1.5 s more.
    engine::Tweens::DelayedCall(2.6f, [] { ShowMalayRound(); });
}

void MalaySettle();

void ShowMalayRound() {
    const MalaySample kind = SampleMalayKind();
    if (kind == MalaySample::Full) {
        MalayLayAtOnce({{1, "4H 5H 6H", 0},          {2, "7C 7D 7S", 0},          {3, "AD 2D 3D X1=4D", 1},
                        {1, "TC JC QC KC AC", 0},    {2, "KD KS KH'", 0},          {3, "2S 3S 4S 5S", 0},
                        {1, "8C 8H 8D", 0},      {2, "9S TS JS", 0},          {3, "9H TH JH QH KH", 0},
                        {1, "AC' AS AH", 0},         {2, "5D 6D 7D' 8D'", 0},      {3, "2C' 3C' 4C'", 0},
                        {1, "QS' QD' QC'", 0},       {2, "6S 7S' 8S' X2=9S'", 0},  {3, "JD JC' JH'", 0},
                        {1, "2H 3H' 4H'", 0},        {2, "TD' JD' QD KD'", 0},    {3, "5C' 6C' 7C'", 0},
                        {1, "9D 9C' 9H'", 0},        {2, "3S' 4S' 5S'", 0},       {3, "2D' 2S' 2H'", 0},
                        {1, "6H' 7H' 8H'", 0},       {2, "TH' TS' TC'", 0},       {3, "4D' 5D' 6D'", 0}},
                       6);
        MalayTurn(2, 20);
        engine::Tweens::DelayedCall(1.0f, [] { SampleMalayPending() = false; });
        return;
    }
    if (kind == MalaySample::Joker) {
        MalayLayAtOnce({{1, "7C 7D 7S", 0}, {2, "TC JC QC", 0}, {3, "KD KC KH", 0}}, 10);
        MalayTurn(0, 20);
        engine::Tweens::DelayedCall(0.4f, [] {
            MalayTap("X1 5H 6H");
            // The free slot the selection tips, touched: two arrangements, so the choice opens.
            engine::Tweens::DelayedCall(0.4f, [] {
                MalayRyData* table = MalayRyDataUtil::mData();
                engine::GameObject* slot = table && table->mView && table->mView->tableContent_tr
                                               ? table->mView->tableContent_tr->gameObject()->Find("tabItem_3")
                                               : nullptr;
                if (auto* group = slot ? MalayRyTableGroupController::Get(slot) : nullptr) group->OnClick();
                engine::Tweens::DelayedCall(0.6f, [] { SampleMalayPending() = false; });
            });
        });
        return;
    }
    // Eight groups from before, two booms on them; the last two plays come in live, flagged.
    MalayLayAtOnce({{1, "4H 5H 6H", 0},
                    {2, "7C 7D 7S", 1},
                    {3, "AD 2D 3D X1=4D", 0},
                    {1, "TC JC QC", 0},
                    {2, "KD KC KH", 1},
                    {3, "2S 3S 4S 5S", 0},
                    {1, "8C 8H 8D", 0},
                    {2, "9S TS JS", 0}},
                   8);
    // The own player has played in an earlier round of turns: groups on the table take its cards now.
    if (MalayRyData* table = MalayRyDataUtil::mData()) table->isMyFirstTurn = false;
    MalayStick(3, 8, "9H TH JH QH", 6, 0);
    MalayStick(1, 9, "AC AS AH", 5, 0);
    engine::Tweens::DelayedCall(2.8f, [] {
        game::S2CFold fold;
        fold.set_status(game::S2CFold::Fold);
        fold.set_role(MalayRole(3));
        FeedSampleFrame(eMsgId::CMD_S2C_GAME_FOLD, fold);
        MalayTurn(0, 20);
        if (SampleMalayKind() != MalaySample::Table) {
            engine::Tweens::DelayedCall(1.0f, [] { MalaySettle(); });
            return;
        }
        engine::Tweens::DelayedCall(0.4f, [] {
            MalayTap("7H");
            engine::Tweens::DelayedCall(0.8f, [] { SampleMalayPending() = false; });
        });
    });
}

game::S2CPlayerSettleInfo MalaySettleRow(const std::string& role, std::string_view cards, int32_t jokers, int32_t gold,
                                         int32_t score, game::S2CPlayerSettleInfo::winStates flag, int32_t percentage,
                                         int32_t rank, int32_t point) {
    game::S2CPlayerSettleInfo row;
    row.set_role(role);
    for (int32_t v : MalayRyCardText::Cards(cards)) row.add_cards(v);
    row.set_jokernum(jokers);
    row.set_lostgold(gold);
    row.set_score(score);
    row.set_winflag(flag);
    row.set_percentage(percentage);
    row.set_rank(rank);
    row.set_point(point);
    return row;
}

// Asha has laid her last card: she wins with a discount; the own row, a full
// hand with a joker, and a player who went out and has left the table.
void MalaySettle() {
    using S = game::S2CPlayerSettleInfo;
    game::S2CGameSettle settle;
    settle.set_boom(3);
    *settle.add_players() = MalaySettleRow(MalayRole(1), "", 0, 5400, 0, S::Winner, 10, 0, 0);
    *settle.add_players() = MalaySettleRow(MalayRole(0), "2C 3H 6C QD JD 4C", 0, -1200, -41, S::Lost, 0, 1, 41);
    *settle.add_players() =
        MalaySettleRow(MalayRole(2), "X2 2D 5S 6H 7S 9D TD JH QS KC 3C 8H AD", 1, -2900, -97, S::Lost, 0, 2, 97);
    *settle.add_players() = MalaySettleRow("sample-gone", "4S 9C KS", 0, -1300, -30, S::Out, 0, 3, 30);
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_SETTLE, settle);
    // The winner's pop-up comes at 1.5 s, the board 5 s later and its cards rise for about 2 s.
    const float until = SampleMalayKind() == MalaySample::Result ? 2.2f : 9.0f;
    engine::Tweens::DelayedCall(until, [] { SampleMalayPending() = false; });
}

// ---- the Teen Patti table ----

// What the sample Teen Patti table shows once its frames are in.
enum class TeenPattiSample {
    Turn,      // a gold table on the own turn, mid-hand
    SideShow,  // a gem table: a rival asks the own player for a side show
    End,       // the hand ended by a show between the last two
    Watcher,   // the own player watches a running hand
};

bool& SampleTeenPattiPending() {
    static bool pending = false;
    return pending;
}

TeenPattiSample& SampleTeenPattiKind() {
    static TeenPattiSample kind = TeenPattiSample::Turn;
    return kind;
}


// What the sample hold'em table shows once its frames are in.
enum class TexasSample {
    Turn,      // the own turn on the turn street, the odds panel open
    Raise,     // the same turn with the raise panel open
    Wait,      // a rival's turn with the call pre-selected, a bubble, an emoji and the auto buy-in panel
    Showdown,  // the river called down: both hands, the winning pair's kicker, the pot flying to its winner
};

// The sample hold'em table still takes its frames.
bool& SampleTexasPending() {
    static bool pending = false;
    return pending;
}

TexasSample& SampleTexasKind() {
    static TexasSample kind = TexasSample::Turn;
    return kind;
}

std::string TexasRole(int seat) { return std::string("holdem-") + kSampleNames[seat]; }

// A hold'em card value: suit 1..4 (clubs, diamonds, spades, hearts) in the high nibble, rank 1 (ace) to 13 in
// the low one.
constexpr int32_t TexasCard(int32_t suit, int32_t rank) { return (suit << 4) | rank; }
constexpr int32_t kClubs = 1, kDiamonds = 2, kSpades = 3, kHearts = 4;

// Screen seat 3 stays empty; the chips each seated player brought to the table (Kiran's run short).
constexpr int kTexasEmptySeat = 3;
constexpr int32_t kTexasTableGold[5] = {2000, 2500, 3000, 0, 900};

void TexasTurn(int seat) {
    game::Turn turn;
    turn.set_id(TexasRole(seat));
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_TURN, turn);
}

// The seat's turn and the chips it adds (0 a check).
void TexasBet(int seat, int32_t gold) {
    TexasTurn(seat);
    game::RetRaise raise;
    raise.set_role(TexasRole(seat));
    raise.set_types(0);
    raise.set_mingbrand(false);
    raise.set_gold(gold);
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_RAISE, raise);
}

void TexasFold(int seat) {
    TexasTurn(seat);
    game::RivalDroped drop;
    drop.set_id(TexasRole(seat));
    drop.set_lostmoney(0);
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_RIVAL_DROPED, drop);
}

void TexasDesk(std::initializer_list<int32_t> cards) {
    game::DrawCard draw;
    for (int32_t c : cards) draw.add_cards(c);
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_DRAW_CARD, draw);
}

std::vector<game::GamePlayer> TexasSeats() {
    std::vector<game::GamePlayer> seats;
    for (int s = 0; s < 5; ++s) {
        if (s == kTexasEmptySeat) continue;
        game::GamePlayer p;
        // The bank on the head, part of it brought to the table.
        common::PlayerInfo info = SamplePlayer(TexasRole(s).c_str(), kSampleNames[s], s % 4, 0, kSampleGold[s]);
        info.mutable_headinfo()->set_gold(kSampleGold[s]);
        info.set_gold(kTexasTableGold[s]);
        *p.mutable_info() = info;
        p.set_pos(s);
        seats.push_back(std::move(p));
    }
    return seats;
}

// A press where the player's finger reaches the node (or, for the bar's buttons, its first child).
void TexasPress(engine::GameObject* node, bool firstChild, const char* what) {
    engine::GameObject* target = node && firstChild && node->childCount() > 0 ? node->GetChild(0) : node;
    if (!target || !TutorialWalk::Press(target))
        CustomDebug::LogError(std::string("failed to press the sample hold'em table's ") + what);
}

void TexasPress(engine::RectTransform* node, bool firstChild, const char* what) {
    TexasPress(node ? node->gameObject() : nullptr, firstChild, what);
}

poker_view* TexasView() {
    TexasData* data = TexasDataUtil::mData();
    return data ? dynamic_cast<poker_view*>(data->View()) : nullptr;
}

// The server hand score: the type, then the five ranks (the ace as 14), the type's own cards first.
uint64_t TexasScore(uint64_t type, std::initializer_list<uint64_t> ranks) {
    uint64_t score = type << 56;
    int k = 4;
    for (uint64_t r : ranks) score |= r << (16 + 8 * k--);
    return score;
}

void TexasSettle(game::Over& pot, int seat, int32_t gold, int32_t winState, std::initializer_list<int32_t> hole,
                 std::initializer_list<int32_t> best, uint64_t score) {
    game::PlayerSettle* p = pot.add_settles();
    p->set_id(TexasRole(seat));
    p->set_gold(gold);
    p->set_winstate(winState);
    game::CardGroup* own = p->add_groups();
    for (int32_t c : hole) own->add_cards(c);
    game::CardGroup* five = p->add_groups();
    for (int32_t c : best) five->add_cards(c);
    p->set_texasscore(score);
}

void TexasDone(float after) {
    engine::Tweens::DelayedCall(after, [] { SampleTexasPending() = false; });
}

// The turn street as the own turn comes: Ravi bets, Kiran goes all in for the rest of his chips.
void TexasSampleTurnStreet() {
    TexasDesk({TexasCard(kDiamonds, 13)});
    TexasBet(2, 300);
    TexasBet(4, 600);
    engine::Tweens::DelayedCall(1.2f, [] {
        TexasTurn(0);
        // The odds come a moment after the desk card; then the player's press.
        engine::Tweens::DelayedCall(1.0f, [] {
            poker_view* view = TexasView();
            if (SampleTexasKind() == TexasSample::Raise)
                TexasPress(view ? view->add_tr : nullptr, true, "raise button");
            else
                TexasPress(view ? view->ratioShowBtn_tr : nullptr, true, "odds button");
            TexasDone(1.0f);
        });
    });
}

// Ravi bets on the turn and Kiran thinks; the own player has pre-selected the call, Asha talks, Ravi sends an
// emoji and the own player looks at the auto buy-in.
void TexasSampleWait() {
    TexasDesk({TexasCard(kDiamonds, 13)});
    TexasBet(2, 300);
    TexasTurn(4);
    engine::Tweens::DelayedCall(0.6f, [] {
        poker_view* view = TexasView();
        TexasPress(view ? view->predicCall_tr : nullptr, true, "call pre-selection");
        TexasPress(view && view->remainCoin_txt ? view->remainCoin_txt->gameObject()->parent() : nullptr, false,
                   "own coins");
        game::RoomChat chat;
        chat.set_id(TexasRole(1));
        chat.set_messagecontext("Kiran, your move!");
        FeedSampleFrame(eMsgId::CMD_S2C_GAME_CHAT, chat);
        game::DynamicChat emoji;
        emoji.set_id(TexasRole(2));
        emoji.set_item(3);
        emoji.set_isanimation(false);
        FeedSampleFrame(eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT, emoji);
        TexasDone(1.2f);
    });
}

// Checked through the turn, Ravi's river bet called: the own kings with the ace beat Ravi's kings with the queen.
void TexasSampleShowdown() {
    TexasDesk({TexasCard(kHearts, 2)});
    TexasBet(2, 0);
    TexasBet(0, 0);
    engine::Tweens::DelayedCall(0.8f, [] {
        TexasDesk({TexasCard(kClubs, 7)});
        TexasBet(2, 300);
        TexasBet(0, 300);
        game::TexasOver over;
        game::Over* pot = over.add_poolsettles();
        pot->set_gameid(0x5000);
        pot->set_winerid(TexasRole(0));
        const int32_t k9 = TexasCard(kClubs, 9), k7 = TexasCard(kClubs, 7), kK = TexasCard(kSpades, 13);
        TexasSettle(*pot, 0, 1400, 0, {TexasCard(kHearts, 13), TexasCard(kHearts, 1)},
                    {TexasCard(kHearts, 13), kK, TexasCard(kHearts, 1), k9, k7}, TexasScore(2, {13, 13, 14, 9, 7}));
        TexasSettle(*pot, 2, 0, 1, {TexasCard(kClubs, 13), TexasCard(kDiamonds, 12)},
                    {TexasCard(kClubs, 13), kK, TexasCard(kDiamonds, 12), k9, k7}, TexasScore(2, {13, 13, 12, 9, 7}));
        FeedSampleFrame(eMsgId::CMD_S2C_GAME_OVER, over);
        // The hand-type panel opens at 1.4 s; the pot flies from 2 s to 2.9 s, and the shot comes a second
        // after the table stops playing.
        TexasDone(1.45f);
    });
}

// The blinds (Ravi, Kiran) and a pre-flop of calls, the flop, and its street: the own bet, Asha's fold, the calls
// (Kiran folds instead in the showdown sample).
void TexasSampleHand() {
    TexasBet(0, 100);
    TexasBet(1, 100);
    TexasBet(2, 50);
    TexasBet(4, 0);
    TexasDesk({TexasCard(kSpades, 13), TexasCard(kClubs, 9), TexasCard(kDiamonds, 5)});
    engine::Tweens::DelayedCall(0.8f, [] {
        TexasBet(2, 0);
        TexasBet(4, 0);
        TexasBet(0, 200);
        TexasFold(1);
        TexasBet(2, 200);
        if (SampleTexasKind() == TexasSample::Showdown) TexasFold(4);
        else TexasBet(4, 200);
        engine::Tweens::DelayedCall(0.8f, [] {
            switch (SampleTexasKind()) {
                case TexasSample::Turn:
                case TexasSample::Raise:
                    TexasSampleTurnStreet();
                    return;
                case TexasSample::Wait:
                    TexasSampleWait();
                    return;
                case TexasSample::Showdown:
                    TexasSampleShowdown();
                    return;
            }
        });
    });
}

// A five-seat hold'em table entered through the real entry over a connection that answers nothing, fed a
// hand's frames: four players and an empty seat, Asha on the button, the own king and ace of hearts.
void ShowTexasTableOf(TexasSample kind) {
    SampleTexasKind() = kind;
    SampleTexasPending() = true;
    PoolInit::Instance();
    role::LoginRsp me;
    *me.mutable_playeinfo() = SamplePlayer(TexasRole(0).c_str(), kSampleNames[0], 0, 0, kSampleGold[0]);
    RoleInfo::Instance().SetLoginRsp(me);
    role::MatchRsp match;
    match.set_ip("127.0.0.1");
    match.set_port(1);
    match.set_gameid(0x5000 + Play_Texas);
    match.set_gameinfo("");
    match.mutable_game_detail()->set_game_type(Play_Texas);
    GinEntryUtil::mMatchInfo() = match;
    TexasWeb::SetConnectionMaker(&MakeSilentSampleLink);
    UIManager::Instance().CloseAll();
    std::unique_ptr<enter::GameEntryBase> entry = enter::GameEntries::MakeEntry(enter::eGameEntry::Texas);
    std::unique_ptr<enter::IWebEntryConnect> web = enter::GameEntries::MakeWeb(enter::eGameEntry::Texas);
    if (!entry || !web) {
        CustomDebug::LogError("failed to enter the sample hold'em table: hold'em is not installed");
        SampleTexasPending() = false;
        return;
    }
    enter::WarpEntry::EnterGame(*entry, *web);
    engine::Tweens::DelayedCall(0.1f, [] {
        std::shared_ptr<TexasWeb> link = TexasWeb::Current();
        if (!link) {
            CustomDebug::LogError("failed to enter the sample hold'em table: no connection was made");
            SampleTexasPending() = false;
            return;
        }
        link->OnConnectSuc();
        game::EnterGameRsp seats;
        for (const game::GamePlayer& p : TexasSeats()) *seats.add_players() = p;
        FeedSampleFrame(eMsgId::CMD_S2C_GAME_ENTER, seats);
        engine::Tweens::DelayedCall(0.3f, [] {
            game::NotifyBegin notice;
            notice.set_gameid(0x5000);
            notice.set_countdown(5);
            notice.set_point2gold(100);
            notice.set_round(1);
            for (const game::GamePlayer& p : TexasSeats()) *notice.add_players() = p;
            FeedSampleFrame(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, notice);
            // The own automatic buy-in is on: a hundred big blinds.
            game::S2CTexasAutoBuyGold autoBuy;
            autoBuy.set_changedstate(true);
            autoBuy.set_minbetchip(100);
            FeedSampleFrame(eMsgId::CMD_S2C_GAME_TEXAS_AUTO_BUY_GOLD, autoBuy);
            game::Begin begin;
            begin.set_gameid(0x5000);
            begin.set_joker(0);
            begin.add_cards(TexasCard(kHearts, 13));
            begin.add_cards(TexasCard(kHearts, 1));
            begin.set_turn(15);
            begin.set_bankerid(TexasRole(1));
            FeedSampleFrame(eMsgId::CMD_S2C_GAME_BEGIN, begin);
            // The deal is placed at 3.8 s.
            engine::Tweens::DelayedCall(4.2f, [] { TexasSampleHand(); });
        });
    });
}

std::string TeenPattiRole(int seat) { return std::string("sample-") + kSampleNames[seat]; }

// The seat's money: gold on a gold table, thousandths of a gem on a gem table.
int64_t TeenPattiMoney(int seat, bool gem) {
    static constexpr int64_t kGems[5] = {12345, 8400, 23150, 6420, 15000};
    return gem ? kGems[seat] : kSampleGold[seat] * 10;
}

// "KH" the king of hearts (suits C D S H, ranks A 2..9 T J Q K).
int32_t TeenPattiCard(std::string_view text) {
    static constexpr std::string_view ranks = "A23456789TJQK";
    static constexpr std::string_view suits = "CDSH";
    const auto rank = text.size() == 2 ? ranks.find(text[0]) : std::string_view::npos;
    const auto suit = text.size() == 2 ? suits.find(text[1]) : std::string_view::npos;
    if (rank == std::string_view::npos || suit == std::string_view::npos) return -1;
    return GinPokeUtil::SuitRank2Value(static_cast<int32_t>(suit) + 1, static_cast<int32_t>(rank) + 1);
}

void TeenPattiSee(int seat) {
    game::RetWatchPocker see;
    see.set_role(TeenPattiRole(seat));
    FeedSampleFrame(eMsgId::CMD_S2C_GMAE_IS_WATCH, see);
}

// The own cards, as the server answers the own see.
void TeenPattiOwnCards(std::initializer_list<std::string_view> cards, int32_t type) {
    TeenPattiSee(0);
    game::RetMingCard own;
    for (std::string_view c : cards) own.add_pocker(TeenPattiCard(c));
    own.set_cardtype(type);
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_MING_CARD_POCKER, own);
}

void TeenPattiBet(int seat, int32_t amount, bool seen, int32_t pot) {
    game::RetRaise bet;
    bet.set_role(TeenPattiRole(seat));
    bet.set_types(1);
    bet.set_mingbrand(seen);
    bet.set_gold(amount);
    bet.set_prizepool(pot);
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_RAISE, bet);
}

void TeenPattiPack(int seat) {
    game::DropCardTeenPatti pack;
    pack.set_role(TeenPattiRole(seat));
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_DROP_CARD_TEENPATTI, pack);
}

void TeenPattiTurn(int seat, int32_t round) {
    game::RoundTeenPatti turn;
    turn.set_role(TeenPattiRole(seat));
    turn.set_round(round);
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_ROUND_TEENPATTI, turn);
}

void TeenPattiSay(int seat, const char* text) {
    game::RoomChat chat;
    chat.set_id(TeenPattiRole(seat));
    chat.set_messagecontext(text);
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_CHAT, chat);
}

void TeenPattiHand();
void TeenPattiPlay();

// A five-seat Teen Patti table entered as the lobby enters one, over a
// connection that takes every send and answers nothing: the scene hands the
// table its server's frames itself, on the engine's clock.
void ShowTeenPattiTableOf(TeenPattiSample kind) {
    SampleTeenPattiKind() = kind;
    SampleTeenPattiPending() = true;
    const bool gem = kind == TeenPattiSample::SideShow;
    PoolInit::Instance();
    GinPokeData::SetDefalutJokerV(-1);
    role::LoginRsp me;
    common::PlayerInfo own = SamplePlayer(TeenPattiRole(0).c_str(), kSampleNames[0], 0, 0, TeenPattiMoney(0, false));
    own.set_gem(TeenPattiMoney(0, true));
    *me.mutable_playeinfo() = own;
    RoleInfo::Instance().SetLoginRsp(me);
    role::MatchRsp match;
    match.set_ip("127.0.0.1");
    match.set_port(1);
    match.set_gameid(0x5000 + (gem ? Play_TeenPattiGem : Play_TeenPatti));
    match.set_gameinfo("");
    match.mutable_game_detail()->set_game_type(gem ? Play_TeenPattiGem : Play_TeenPatti);
    GinEntryUtil::mMatchInfo() = match;
    TeenpattiWeb::SetConnectionMaker(&MakeSilentSampleLink);
    UIManager::Instance().CloseAll();
    if (gem)
        GinEntryUtil::TeenPattiGemEnter();
    else
        GinEntryUtil::TeenPattiEnter();
    engine::Tweens::DelayedCall(0.1f, [gem] {
        std::shared_ptr<TeenpattiWeb> web = TeenpattiWeb::Current();
        if (!web) {
            CustomDebug::LogError("failed to enter the sample Teen Patti table: no connection was made");
            SampleTeenPattiPending() = false;
            return;
        }
        web->OnConnectSuc();
        game::EnterGameRsp seats;
        for (int s = 0; s < 5; ++s) {
            game::GamePlayer* p = seats.add_players();
            // Four built-in pictures: Kiran wears the first again.
            common::PlayerInfo info = SamplePlayer(TeenPattiRole(s).c_str(), kSampleNames[s], s % 4, 0, 0);
            if (gem)
                info.set_gem(TeenPattiMoney(s, true));
            else
                info.set_gold(TeenPattiMoney(s, false));
            // Asha and Meera are women.
            if (s == 1 || s == 3) info.set_area(1 << 6);
            if (s == 0 && SampleTeenPattiKind() == TeenPattiSample::Watcher) info.set_iswatcher(true);
            *p->mutable_info() = info;
            p->set_pos(s);
        }
        FeedSampleFrame(eMsgId::CMD_S2C_GAME_ENTER, seats);
        engine::Tweens::DelayedCall(0.3f, [] { TeenPattiHand(); });
    });
}

void TeenPattiHand() {
    const bool gem = SampleTeenPattiKind() == TeenPattiSample::SideShow;
    game::GemeBegin begin;
    begin.set_gameid(0x5000);
    begin.set_turn(15);
    begin.set_basic(gem ? 500 : 100);
    begin.set_banker_id(TeenPattiRole(2));
    begin.set_player_num(SampleTeenPattiKind() == TeenPattiSample::Watcher ? 4 : 5);
    begin.set_prizepool(gem ? 2500 : 500);
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_BEGIN_TEENPATTI, begin);
    // Boot chips at 0.8 s, the cards from 1.0 s, the hand ready at 5.0 s.
    engine::Tweens::DelayedCall(5.3f, [] { TeenPattiPlay(); });
}

void TeenPattiShowEnd();

void TeenPattiPlay() {
    switch (SampleTeenPattiKind()) {
        case TeenPattiSample::Turn:
            TeenPattiTurn(3, 1);
            TeenPattiPack(3);
            TeenPattiTurn(4, 1);
            TeenPattiBet(4, 100, false, 600);
            TeenPattiTurn(1, 1);
            TeenPattiSee(1);
            TeenPattiBet(1, 200, true, 800);
            TeenPattiTurn(2, 1);
            TeenPattiBet(2, 100, false, 900);
            TeenPattiOwnCards({"AH", "KH", "QH"}, 4);
            TeenPattiTurn(0, 1);
            engine::Tweens::DelayedCall(1.0f, [] {
                TeenPattiSay(4, "Nice hand, good luck!");
                // The ring has run down a little; the bubble has grown.
                engine::Tweens::DelayedCall(1.2f, [] { SampleTeenPattiPending() = false; });
            });
            return;
        case TeenPattiSample::SideShow: {
            TeenPattiOwnCards({"7S", "7D", "QC"}, 1);
            TeenPattiTurn(4, 1);
            TeenPattiPack(4);
            TeenPattiTurn(1, 1);
            TeenPattiSee(1);
            TeenPattiBet(1, 1000, true, 3500);
            TeenPattiTurn(2, 1);
            TeenPattiSee(2);
            TeenPattiBet(2, 1000, true, 4500);
            TeenPattiTurn(3, 1);
            TeenPattiBet(3, 500, false, 5000);
            TeenPattiTurn(1, 2);
            // Asha asks the own player, who has seen, for a side show.
            game::RatioCardInfo ask;
            ask.set_roleid(TeenPattiRole(1));
            ask.set_otherrole(TeenPattiRole(0));
            FeedSampleFrame(eMsgId::CMD_S2C_GAME_RATIO_CARD_INFO, ask);
            game::AskName asked;
            asked.set_role_id(TeenPattiRole(1));
            FeedSampleFrame(eMsgId::CMD_S2C_GAME_SHOWASK, asked);
            // The tip lands at 0.8 s and hands over at its third blink; the line then cycles.
            engine::Tweens::DelayedCall(2.4f, [] { SampleTeenPattiPending() = false; });
            return;
        }
        case TeenPattiSample::End: {
            TeenPattiOwnCards({"9C", "TD", "JS"}, 3);
            TeenPattiTurn(1, 1);
            TeenPattiPack(1);
            TeenPattiTurn(2, 1);
            TeenPattiSee(2);
            TeenPattiBet(2, 200, true, 700);
            TeenPattiTurn(3, 1);
            TeenPattiSee(3);
            // Meera asks Ravi for a side show, Ravi agrees, and Meera loses.
            game::RatioCardInfo ask;
            ask.set_roleid(TeenPattiRole(3));
            ask.set_otherrole(TeenPattiRole(2));
            FeedSampleFrame(eMsgId::CMD_S2C_GAME_RATIO_CARD_INFO, ask);
            engine::Tweens::DelayedCall(1.5f, [] {
                game::OthervalAttitude yes;
                yes.set_othervalid(TeenPattiRole(2));
                yes.set_agreestat(true);
                FeedSampleFrame(eMsgId::CMD_S2C_GAME_RATIO_CARD_ATTITUDE, yes);
                game::RetRatioCard result;
                result.set_ratiorole(TeenPattiRole(3));
                result.set_otherrole(TeenPattiRole(2));
                result.set_winer(TeenPattiRole(2));
                result.set_money(200);
                result.set_prizepool(900);
                result.set_mingbrand(true);
                FeedSampleFrame(eMsgId::CMD_S2C_GAME_RATIO_CARD, result);
                engine::Tweens::DelayedCall(1.0f, [] {
                    TeenPattiTurn(4, 1);
                    TeenPattiPack(4);
                    TeenPattiTurn(0, 1);
                    TeenPattiBet(0, 200, true, 1100);
                    TeenPattiTurn(2, 2);
                    TeenPattiShowEnd();
                });
            });
            return;
        }
        case TeenPattiSample::Watcher:
            TeenPattiTurn(1, 1);
            TeenPattiBet(1, 100, false, 500);
            TeenPattiTurn(2, 1);
            TeenPattiSee(2);
            TeenPattiBet(2, 200, true, 700);
            TeenPattiTurn(3, 1);
            engine::Tweens::DelayedCall(1.0f, [] { SampleTeenPattiPending() = false; });
            return;
    }
}

// Ravi shows with two left: both hands are turned, and the own straight wins.
void TeenPattiShowEnd() {
    TeenPattiBet(2, 400, true, 1500);
    game::AllRolePockers end;
    end.set_winer(TeenPattiRole(0));
    end.set_force(false);
    auto hand = [&end](int seat, std::initializer_list<std::string_view> cards, int32_t type) {
        game::RolePocker* p = end.add_packers();
        p->set_role(TeenPattiRole(seat));
        p->set_mingbrand(true);
        for (std::string_view c : cards) p->add_cards(TeenPattiCard(c));
        p->set_cardtype(type);
    };
    hand(0, {"9C", "TD", "JS"}, 3);
    hand(2, {"KS", "KD", "4H"}, 1);
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_TEENPATTI_END, end);
    // The pot is the own player's: the new money shows when the payout lands.
    game::GoldCoinChange won;
    won.set_role(TeenPattiRole(0));
    won.set_gold(static_cast<int32_t>(TeenPattiMoney(0, false)) + 1500);
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE, won);
    // The hands turn, 1 s later the labels and the payout, which lands in about 1.5 s; the money rolls up.
    engine::Tweens::DelayedCall(4.5f, [] { SampleTeenPattiPending() = false; });
}

const std::vector<std::pair<std::string, Setup>>& Scenes() {
    static const std::vector<std::pair<std::string, Setup>> scenes = {
        {"messagebox",
         [] {
             UIManager::Instance().OpenMessageBox(
                 "Connection lost",
                 "The table server did not answer. Check the network connection and try again.", [] {},
                 "Retry", [] {}, "Cancel", [] {});
         }},
        {"toast", [] { TipsMessage::Open("Your friend request was sent.", 30); }},
        {"waitmask", [] { MsgHideView::SetShow("scene", "Connecting to the server", true); }},
        {"richtext", &ShowRichText},
        {"goldfly", &ShowGoldFly},
        // A gold-coin particle burst between two canvases.
        {"particles", &ShowParticles},
        {"table", &ShowTable},
        {"table13", &ShowTable13},
        {"gin", &ShowTableGin},
        {"table-pool", &ShowTablePool},
        {"table-deal", &ShowTableDeal},
        {"table-drag", &ShowTableDrag},
        // The back key's quit box, as Escape brings it up on the start screen.
        {"quitbox",
         [] {
             if (AndroidBackMessageBox* box = AndroidBackMessageBox::Instance()) box->SetQuitData();
         }},
        // The real-money lobby right after the role login.
        {"lobby", &SampleLogin},
        {"mainlobby", &ShowMainLobby},
        // The new-game offer as the first main-lobby show of a session queues it.
        {"newgame",
         [] {
             ShowMainLobby();
             StackUIManager::Instance().AddUi(newGameTips_view::kName, false, {});
         }},
        // The login screen as the start-up leaves it for a player with no
        // stored login (it takes the loading screen away).
        {"login",
         [] {
             auto opened = UIManager::Instance().OpenView(login_view::kName);
             if (!opened) CustomDebug::LogError(opened.error().message);
         }},
        // The 13-card stake-choice panel with sample stakes and ranks.
        {"stake", &ShowStakePanel},
        // The table chat panels with sample phrases and history, on each tab.
        {"chat", [] { ShowChat(0); }},
        {"chat_emoji", [] { ShowChat(1); }},
        {"chat_animoji", [] { ShowChat(2); }},
        {"chat_history", [] { ShowChat(-1); }},
        // The warning before a paid animated emoji is sent.
        // The points board after a deal, and the pool result of its winner.
        {"settlement", &ShowSettlement},
        {"settlement-prix", &ShowPrixSettlement},
        {"pool-result", &ShowPoolResult},
        // The 10-card gin round's board at its countdown, and the game's result faces.
        {"gin-settlement", &ShowGinSettle},
        {"gin-jackpot", &ShowGinJackpot},
        {"gin-result", [] { ShowGinResult(eGinJiesuanResultType::OpExistWin); }},
        {"gin-result-lose", [] { ShowGinResult(eGinJiesuanResultType::NormalLose); }},
        {"gin-result-win", [] { ShowGinResult(eGinJiesuanResultType::NormalWin); }},
        {"emojicost",
         [] {
             // At the table, where the chat panel's paid emoji asks it.
             ShowTable13();
             buyemoji_view_v1::mWarnMsg = "Sending this animated emoji costs 5 gems. Send it?";
             auto opened = UIManager::Instance().OpenView(buyemoji_view_v1::kViewName);
             if (!opened) CustomDebug::LogError(opened.error().message);
         }},
        // The drop confirmation over the 13-card table, its tick set.
        {"droptips",
         [] {
             ShowTable13();
             auto opened = UIManager::Instance().OpenView("dropTipsWindow_view");
             if (!opened) CustomDebug::LogError(opened.error().message);
             else if (auto* tips = dynamic_cast<dropTipsWindow_view*>(opened.value())) tips->OnClickSetSel();
         }},
        // The tutorial's offer before the first 13-card game, and its overlay on the table.
        {"firstguide", &ShowFirstGuide},
        {"tutorial", [] { ShowTutorial(false); }},
        {"tutorial-leave", [] { ShowTutorial(true); }},
        // The gin tutorial at its gin/knock step.
        {"gin-tutorial", &ShowGinTutorial},
        // The Rummy 500 tutorial at its first new-meld step.
        {"rummy500-tutorial", &ShowRummy500Tutorial},
        // A private-table invitation over the main lobby, its answer counting down.
        {"invite", &ShowInvitePrompt},
        // The private host's invitation list with the players the server proposes.
        {"invitelist", &ShowInviteList},
        // The private-room time packs.
        {"roomtime", &ShowRoomTime},
        // The round detail before a 13-card match.
        {"rounddetail", &ShowRoundDetail},
        {"gin-wait", &ShowGinWait},
        // The Rummy 500 round board mid-jackpot, the score history, the two-player match won.
        {"rummy500", &ShowRummy500Table},
        {"rummy500-melds", &ShowRummy500Melds},
        {"rummy500-pile", &ShowRummy500Pile},
        {"rummy500-joker", &ShowRummy500Joker},
        {"rummy500-view", &ShowRummy500View},
        {"rummy500-settlement", &ShowRummy500Settlement},
        {"rummy500-history", &ShowRummy500History},
        {"rummy500-match", &ShowRummy500Match},
        // The test table against the in-process test server and its robot.
        {"rummy500-local", &ShowRummy500Local},
        // The Malay table mid-turn, full, at the joker choice, at a rival's win and on the round's board.
        {"malay", [] { ShowMalayTableOf(MalaySample::Table); }},
        {"malay-full", [] { ShowMalayTableOf(MalaySample::Full); }},
        {"malay-joker", [] { ShowMalayTableOf(MalaySample::Joker); }},
        {"malay-result", [] { ShowMalayTableOf(MalaySample::Result); }},
        {"malay-settlement", [] { ShowMalayTableOf(MalaySample::Settlement); }},
        // The Teen Patti table on the own turn, at a rival's side-show request, after a show, and watched.
        {"teenpatti", [] { ShowTeenPattiTableOf(TeenPattiSample::Turn); }},
        {"teenpatti-sideshow", [] { ShowTeenPattiTableOf(TeenPattiSample::SideShow); }},
        {"teenpatti-end", [] { ShowTeenPattiTableOf(TeenPattiSample::End); }},
        {"teenpatti-watcher", [] { ShowTeenPattiTableOf(TeenPattiSample::Watcher); }},
        // The hold'em table on the own turn at the turn street with the odds open, the same turn raising, a
        // rival's turn with a call pre-selected, and the showdown.
        {"holdem", [] { ShowTexasTableOf(TexasSample::Turn); }},
        {"holdem-raise", [] { ShowTexasTableOf(TexasSample::Raise); }},
        {"holdem-wait", [] { ShowTexasTableOf(TexasSample::Wait); }},
        {"holdem-showdown", [] { ShowTexasTableOf(TexasSample::Showdown); }},
        // The red/black table mid-way through betting, at the vs opening, with both hands open, paying out, and
        // its other-players list; and the live table against the demo server.
        {"redblack", [] { RedBlackScenes::Show(RedBlackSample::Betting); }},
        {"redblack-begin", [] { RedBlackScenes::Show(RedBlackSample::Begin); }},
        {"redblack-settle", [] { RedBlackScenes::Show(RedBlackSample::Settle); }},
        {"redblack-payout", [] { RedBlackScenes::Show(RedBlackSample::Payout); }},
        {"redblack-list", [] { RedBlackScenes::Show(RedBlackSample::List); }},
        {"redblack-demo", &RedBlackScenes::ShowDemo},
        // The store on its gold page (the first-purchase offer, badges, platform prices, the balances), its gem
        // page and its gems-for-gold page; the gem reward pop-up over it.
        {"store", [] { SampleLogin(); StoreSceneSamples::ShowStore(0); }},
        {"store-gems", [] { SampleLogin(); StoreSceneSamples::ShowStore(1); }},
        {"store-exchange", [] { SampleLogin(); StoreSceneSamples::ShowStore(2); }},
        {"award", [] { SampleLogin(); StoreSceneSamples::ShowAward(); }},
        // The in-game store over the table: a gold request the balance turns to the exchange page, and its gem
        // page; the animated emoji purchase with buy-all ticked, and the room-time offers.
        {"innerstore", [] { SampleLogin(); ShowTable(); StoreSceneSamples::ShowInnerStore(InnerShopType::Gold); }},
        {"innerstore-gems",
         [] { SampleLogin(); ShowTable(); StoreSceneSamples::ShowInnerStore(InnerShopType::Diamond); }},
        {"buyemoji", [] { ShowTable13(); EmojiShopSamples::ShowBuyEmoji(); }},
        {"innerroomtime", [] { ShowTable13(); EmojiShopSamples::ShowRoomTimeOffers(); }},
        // The settings screen of a guest.
        {"settings", [] { SampleLogin(); UIManager::Instance().CloseAll(); ShowSettingsSample(); }},
        // The friends window on its friends tab (the own row, online and offline, gifts sent and not) and on the
        // top 25; the friend-request pop-up over the main lobby.
        {"friends", [] { SampleLogin(); UIManager::Instance().CloseAll(); ShowFriendsSample(); }},
        {"friends-rank", [] { SampleLogin(); UIManager::Instance().CloseAll(); ShowFriendsRankSample(); }},
        {"friendrequest", [] { ShowMainLobby(); ShowFriendRequestSample(); }},
        // The share window with its code; the mail box (six kinds, one collected, the badge); a mail's details
        // with gold and gem attachments over the box.
        {"share", [] { SampleLogin(); UIManager::Instance().CloseAll(); ShowShareSample(); }},
        {"mail", [] { SampleLogin(); UIManager::Instance().CloseAll(); ShowMailSample(); }},
        {"maildetail", [] { SampleLogin(); UIManager::Instance().CloseAll(); ShowMailDetailSample(); }},
        // The chat rules' one-time warning; the world chat (twelve lines in three colours, one masked, one with tags
        // shown as typed, the colour choice open); a private table's table tab.
        {"chatwarm", [] { SampleLogin(); ShowChatWarmSample(); }},
        {"globalchat", [] { SampleLogin(); ShowGlobalChatSample(); }},
        {"globalchat-table", [] { SampleLogin(); UIManager::Instance().CloseAll(); ShowGlobalChatTableSample(); }},
        // Another player's profile (money, wins and losses, the private-table countdown, the area, add and block);
        // the own profile's area chooser and its head chooser with the gender switch.
        {"profile", [] { SampleLogin(); UIManager::Instance().CloseAll(); ShowProfileSample(); }},
        {"profile-area", [] { SampleLogin(); UIManager::Instance().CloseAll(); ShowProfileAreaSample(); }},
        {"profile-head", [] { SampleLogin(); UIManager::Instance().CloseAll(); ShowProfileHeadSample(); }},
        // Help on its rules page, the star rating with three stars, the maintenance notice at a refused login and
        // the lobby notice with its link and hashtag.
        {"help", [] { SampleLogin(); UIManager::Instance().CloseAll(); ShowHelpSample(); }},
        {"feedback", [] { SampleLogin(); UIManager::Instance().CloseAll(); ShowFeedbackSample(); }},
        {"notify", [] { ShowNotifySample(); }},
        {"lobbynotice", [] { SampleLogin(); ShowLobbyNoticeSample(); }},
        // The own profile's season tab: badge, stars, the bar, boxes in their three states and the top list.
        {"profile-season", [] { SampleLogin(); UIManager::Instance().CloseAll(); ShowProfileSeasonSample(); }},
        // The wallet in portrait: the balance with its two parts, the prompt to fill in the KYC details first,
        // add cash with 2000 chosen.
        {"wallet", [] { StoreScenes::Show(StoreSample::Wallet); }},
        {"wallet-kyc", [] { StoreScenes::Show(StoreSample::WalletKyc); }},
        {"addcash", [] { StoreScenes::Show(StoreSample::AddCash); }},
        // The wallet's screens: the KYC form, withdraw and its refused result, the history and its range filter.
        {"kyc", [] { StoreScenes::Show(StoreSample::Kyc); }},
        {"withdraw", [] { StoreScenes::Show(StoreSample::Withdraw); }},
        {"withdraw-result", [] { StoreScenes::Show(StoreSample::WithdrawResult); }},
        {"records", [] { StoreScenes::Show(StoreSample::Records); }},
        {"records-filter", [] { StoreScenes::Show(StoreSample::RecordsFilter); }},
        // The lobby's lucky wheel opened with its hint, and after a spin with the prize cards circling and collect;
        // the server-given spin; the in-game task page over the 13-card table.
        {"dial", [] { SampleLogin(); SpinSceneSamples::ShowDial(); }},
        {"dial-result", [] { SampleLogin(); SpinSceneSamples::ShowDialResult(); }},
        {"luckspin", [] { SampleLogin(); SpinSceneSamples::ShowLuckSpin(); }},
        {"taskdial", [] { ShowTable13(); SpinSceneSamples::ShowTaskDial(); }},
        // award scenes
        // The bankruptcy subsidy; level 5 with its three rewards; the Facebook group's invitation.
        {"brokehelp", [] { SampleLogin(); AwardSceneSamples::ShowBrokeHelp(); }},
        {"levelup", [] { SampleLogin(); AwardSceneSamples::ShowLevelUp(); }},
        {"groupreward", [] { SampleLogin(); AwardSceneSamples::ShowGroupReward(); }},
        // end award scenes
        // rank scenes
        // The season rank-up over the 13-card settlement, gained and lost, held mid-way; the new season's
        // greeting over the main lobby.
        {"rankup", [] { ShowSettlement(); RankSceneSamples::ShowRankUp(); }},
        {"rankup-down", [] { ShowSettlement(); RankSceneSamples::ShowRankDown(); }},
        {"newseason", [] { ShowMainLobby(); RankSceneSamples::ShowNewSeason(); }},
        // end rank scenes
        // signin scenes
        // The sign-in on day 3 with today open, and on day 7 taken; the advert chain with two paid, one to watch;
        // the winning goals with the bottom panel folded out.
        {"signin", [] { SampleLogin(); SignInSceneSamples::ShowSignIn(3, true); }},
        {"signin-day7", [] { SampleLogin(); SignInSceneSamples::ShowSignIn(7, false); }},
        {"adrewards", [] { SampleLogin(); SignInSceneSamples::ShowAdRewards(); }},
        {"winninggoals", [] { SampleLogin(); SignInSceneSamples::ShowWinningGoals(); }},
        // end signin scenes
        // offer scenes
        // The special offer counting down; the activity list with its counts and marks.
        {"offer", [] { SampleLogin(); OfferSceneSamples::ShowOffer(); }},
        {"activities", [] { SampleLogin(); OfferSceneSamples::ShowActivities(); }},
        // end offer scenes
        // prix scenes
        // The daily tournament on its prize page in the sign-up stage, and on its ranking in the play stage;
        // the 13-card table's online-reward window with one step claimed and one claimable.
        {"prix", [] { SampleLogin(); PrixSceneSamples::ShowPrize(); }},
        {"prix-ranking", [] { SampleLogin(); PrixSceneSamples::ShowRanking(); }},
        {"onlinereward", [] { SampleLogin(); ShowTable13(); PrixSceneSamples::ShowOnlineReward(); }},
        // end prix scenes
        {"prototype", &ShowPrototype},
        {"devscreens", &ShowDevScreens},
    };
    return scenes;
}

}  // namespace

const std::vector<std::string>& SceneSamples::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, setup] : Scenes()) out.push_back(name);
        return out;
    }();
    return names;
}

bool SceneSamples::Busy() {
    if (SampleR500Pending() || SampleMalayPending() || SampleTeenPattiPending() || SampleTexasPending() ||
        RedBlackScenes::Busy() || StoreScenes::Busy())
        return true;
    // The table tilts before the gin board starts on it.
    if (const auto& stage = SampleGinEndEffect(); stage && !SampleGinBoard().Get()) {
        engine::GameObject* ob = stage->Board();
        ginJiesuanView* started = ob ? ob->GetComponent<ginJiesuanView>() : nullptr;
        if (!started) return true;
        SampleGinBoard() = engine::Handle<ginJiesuanView>(started);
    }
    if (ginJiesuanView* board = SampleGinBoard().Get()) {
        if (SampleGinJackpot()) {
            // The jackpot plays until it has counted past half its amount.
            if (board->Released()) return false;
            std::string shown = board->mJackpotValueLabel ? board->mJackpotValueLabel->text() : std::string();
            shown.erase(std::remove(shown.begin(), shown.end(), ','), shown.end());
            const bool counting = board->mJackpotNode && board->mJackpotNode->activeSelf() && !shown.empty() &&
                                  std::all_of(shown.begin(), shown.end(), [](char c) { return c >= '0' && c <= '9'; });
            return !counting || std::stoll(shown) < kSampleJackpot / 2;
        }
        // The round board plays until its countdown has faded in and reads 4.
        if (!board->Released() && board->mNextRoundNode &&
            (!board->mNextRoundNode->activeSelf() ||
             (board->mNextRoundSurTimeLabel && board->mNextRoundSurTimeLabel->text() == "5")))
            return true;
    }
    if (ry500jiesuan_view* board = SampleRummy500Board().Get()) {
        // The round board plays until its jackpot has counted past half its amount.
        std::string shown = board->mJackpotValueLabel ? board->mJackpotValueLabel->text() : std::string();
        shown.erase(std::remove(shown.begin(), shown.end(), ','), shown.end());
        const bool counting = board->mJackpotNode && board->mJackpotNode->activeSelf() && !shown.empty() &&
                              std::all_of(shown.begin(), shown.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!counting || std::stoll(shown) < kSampleRummy500Gold / 2) return true;
    }
    if (Rummy500LocalDealing()) return true;
    // The match result plays until the gold won has rolled up.
    if (RummyTowJiesuanResult_view* result = SampleRummy500Match().Get())
        if (result->normalWinCoins_txt && result->normalWinCoins_txt->text() != "48,000") return true;
    const auto& walk = SceneWalk();
    if (walk && walk->Holding() && gHoldSettle > 0.0) {
        if (!gHeldSince) gHeldSince = engine::Time::time();
        if (engine::Time::time() - *gHeldSince < gHoldSettle) return true;
    }
    return walk && (!walk->Holding() || gLeavePending) && !walk->Done();
}

bool SceneSamples::Has(const std::string& name) {
    return std::find(Names().begin(), Names().end(), name) != Names().end();
}

bool SceneSamples::Show(const std::string& name) {
    for (const auto& [known, setup] : Scenes())
        if (known == name) {
            setup();
            return true;
        }
    return false;
}

}  // namespace poke
