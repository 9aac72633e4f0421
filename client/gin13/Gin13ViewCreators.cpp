/*
 * Builds the models and player heads of the three 13-card tables. InstallMakers registers a
 * creator for each table. A creator's Init passes the view to the virtual SetFunction, which has
 * Compose build the model list and adds it to the view in one call. Compose gets the parts that
 * differ between tables from virtual factories, so the pool and tournament creators replace single
 * pieces while the shared order stays in one place. Round data is read through the Gin13Rummy
 * singleton, which Compose also places in the list as a model.
 */
#include "client/gin13/Gin13ViewCreators.h"

#include "client/cards/GinPokeData.h"
#include "client/core/GameObjectPool.h"
#include "client/gin13/GameCenterInfo.h"
#include "client/gin13/Gin13BtnsListener.h"
#include "client/gin13/Gin13CardGroupFunctionModel.h"
#include "client/gin13/Gin13DropBtn.h"
#include "client/gin13/Gin13Entry.h"
#include "client/gin13/Gin13Heads.h"
#include "client/gin13/Gin13ObserverModel.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/gin13/Pool13Center.h"
#include "client/gin13/countdownModel.h"
#include "client/gin13/DropCardStaticsTableModel.h"
#include "client/gin13/Gin13AssistantModel.h"
#include "client/gin13/Gin13GuidModel.h"
#include "client/gin13/Gin13ObjectiveModel.h"
#include "client/gin13/Gin13ViewHandleModel.h"
#include "client/table/GameViewUtil.h"
#include "client/table/TableCues.h"
#include "client/table/PoolKeys.h"
#include "client/table/game_view.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {


// A null part is skipped, so a view that lacks one of these nodes still gets the others switched
// on.
void Shown(engine::RectTransform* rt) {
    if (rt) rt->gameObject()->SetActive(true);
}

// The view's list owns its models; the centre panel is a component its
// object owns, so the list holds this relay, which forwards while the panel lives.
class GameCenterRelay : public IGameViewFunctionModel, public IGameCenter {
public:
    explicit GameCenterRelay(GameCenterInfo* info) : mInfo(info) {}
    void Init(game_view* view) override {
        // The handle is resolved again on each call, because the panel's object can be destroyed
        // while the view's list still holds this relay; the call then does nothing.
        if (GameCenterInfo* i = mInfo.Get()) i->Init(view);
    }
    void Close() override {
        if (GameCenterInfo* i = mInfo.Get()) i->Close();
    }
    void Init(UIBase* ui) override {
        if (GameCenterInfo* i = mInfo.Get()) i->Init(ui);
    }
    void Show() override {
        if (GameCenterInfo* i = mInfo.Get()) i->Show();
    }
    void Hide() override {
        if (GameCenterInfo* i = mInfo.Get()) i->Hide();
    }
    engine::Handle<GameCenterInfo> mInfo;
};

// No panel gives a null model instead of an empty relay, which lets Compose test the result and
// leave the entry out of the list.
std::shared_ptr<IGameViewFunctionModel> Relay(GameCenterInfo* info) {
    if (!info) return nullptr;
    return std::make_shared<GameCenterRelay>(info);
}

// Returns a reader, not a number: the rate is looked up when the panel asks, so a panel created
// before the begin message still sees the round's value later. Without a controller or begin data
// the rate is 50; with begin data holding 80 it is 80.
std::function<int32_t()> Point2Gold() {
    return [] {
        if (!Gin13Rummy::HasInstance()) return 50;
        const auto& begin = Gin13Rummy::Instance().mNotifyBeginData;
        return begin ? begin->point2gold() : 50;
    };
}

// The makers record is read, changed in one field and written back whole. Passing a newly built
// record to SetMakers would drop the other makers already stored for that table.
void SetCreator(eGin13Table table, std::function<std::shared_ptr<IGameViewCreator>()> creator) {
    Gin13TableMakers makers = Gin13EntryBase::GetMakers(table);
    makers.creator = std::move(creator);
    Gin13EntryBase::SetMakers(table, std::move(makers));
}

// Scales the parent of the first head's money holder to zero.
void HideFirstCoin(engine::RectTransform* coinRoot) {
    // Zero scale makes the holder invisible without touching its active flag, so code that
    // switches the coin objects on or off does not bring it back. A null root, or a root without a
    // parent, is left alone.
    if (engine::RectTransform* parent = coinRoot ? coinRoot->parentRect() : nullptr) parent->localScale = glm::vec3(0.f);
}

}  // namespace

void Gin13ViewOpt::Init(game_view* view) {
    ENGINE_SLOT(Gin13ViewOpt, Init, view);
    // Stored before the null check, so a null view also clears the pointer from an earlier Init.
    mView = view;
    if (!view) return;
    Shown(view->TableInfoRoot_tr);
    Shown(view->Helper1_tr);
    Shown(view->Helper_tr);
}

void Gin13ViewOpt::Close() { ENGINE_SLOT(Gin13ViewOpt, Close); }

void Gin13GameViewCreator::Init(game_view* view) {
    ENGINE_SLOT(Gin13GameViewCreator, Init, view);
    // The call is virtual: a tournament table reaches its own SetFunction here and gets its
    // countdown.
    SetFunction(view);
}

// Builds the list without adding it to the view; that is left to SetFunction. The factories called
// here are virtual, so a derived creator changes an entry by overriding its factory and cannot
// disturb the position of the others. `extra` goes after the shared models and ahead of the pick
// warning, which stays last.
std::vector<std::shared_ptr<IGameViewFunctionModel>> Gin13GameViewCreator::Compose(
    game_view* view, const std::vector<std::shared_ptr<IGameViewFunctionModel>>& extra) {
    ENGINE_SLOT(Gin13GameViewCreator, Compose, view, extra);
    // Made in this order; the rest as they are appended.
    auto dropTable = std::make_shared<DropCardStaticsTableModel>();
    // Creation order and list order differ: the drop table is created first, yet the heads lead
    // the list. Keep the two sequences apart when adding a model, since moving a line in one does
    // not move it in the other.
    std::shared_ptr<IGameViewFunctionModel> btns = CreateBtnListener();
    std::shared_ptr<GinHeadBase> heads = CreateHeadControl();
    std::shared_ptr<IGameViewFunctionModel> drop = CreateDropModel();
    auto handle = std::make_shared<Gin13ViewHandleModel>();
    auto groups = std::make_shared<Gin13CardGroupFunctionModel>();
    std::vector<std::shared_ptr<IGameViewFunctionModel>> list;
    list.push_back(heads);
    list.push_back(dropTable);
    list.push_back(btns);
    list.push_back(drop);
    list.push_back(handle);
    // The list shares ownership of the controller instead of creating a second one.
    // shared_from_this needs the singleton to be held by a shared_ptr already; otherwise it
    // throws.
    list.push_back(std::static_pointer_cast<IGameViewFunctionModel>(Gin13Rummy::Instance().shared_from_this()));
    list.push_back(groups);
    list.push_back(CreateDropDeclareShow());
    // The centre panel is the one entry tested for null. The other factories have to return a
    // model, because their result goes into the list unchecked.
    if (auto centre = CreateGameCenter()) list.push_back(centre);
    list.push_back(std::make_shared<Gin13AssistantModel>());
    list.push_back(std::make_shared<Gin13ObjectiveModel>());
    list.push_back(std::make_shared<Gin13ViewOpt>());
    list.push_back(CreateShowPop());
    list.push_back(CreateSound());
    list.push_back(CreateGinThrowCardBlink());
    list.push_back(CreateCoinModel());
    list.push_back(std::make_shared<Gin13GuidModel>());
    list.push_back(std::make_shared<Gin13ObserverModel>());
    list.insert(list.end(), extra.begin(), extra.end());
    // The open pile is marked only when the card on it may be taken: a joker there may not.
    list.push_back(std::make_shared<GinShowPickWarn>(view ? view->Parts() : TableViewParts{}, [] {
        // Read each time the warning asks, so it follows the current turn. With no turn yet the
        // answer is true; with a turn it is false just when the upcard is a joker.
        const std::optional<game::Turn>& turn = Gin13Rummy::Instance().mTurn;
        return !turn || !GinPokeData(turn->upcard(), -1).mIsJoker();
    }));
    return list;
}

// Hands the model two readers that it can call at any later time: whether the hand stands at 14
// cards, that is 13 plus the picked one, and which card to blink. Neither captures anything, so
// they stay valid however long the model lives.
std::shared_ptr<IGameViewFunctionModel> Gin13GameViewCreator::CreateGinThrowCardBlink() {
    ENGINE_SLOT(Gin13GameViewCreator, CreateGinThrowCardBlink);
    // The hand as shown: the fan's order, not the server's copy of it.
    return std::make_shared<GinThrowCardBlink>([] { return Gin13Rummy::Instance().mCards().size() == 14; },
                                               [] {
                                                   Gin13Rummy& game = Gin13Rummy::Instance();
                                                   int32_t card = game.mGroups ? game.mGroups->GetWillThrowCard() : -1;
                                                   const std::vector<GinPokeData>& shown = game.mCards();
                                                   // Without groups, or when the analysis names no card
                                                   // (-1), the last card of the fan is used. For a fan
                                                   // ending in a card of value 25 the result is 25; an
                                                   // empty hand leaves -1.
                                                   if (card == -1 && !shown.empty()) card = shown.back().mValue;
                                                   return card;
                                               });
}

void Gin13GameViewCreator::SetFunction(game_view* view) {
    ENGINE_SLOT(Gin13GameViewCreator, SetFunction, view);
    // The points and pool tables add nothing to the shared list, hence the empty `extra`.
    if (view) view->AddGameViewFunction(Compose(view, {}));
}

std::shared_ptr<GinHeadBase> Gin13GameViewCreator::CreateHeadControl() {
    ENGINE_SLOT(Gin13GameViewCreator, CreateHeadControl);
    return std::make_shared<Gin13Head>();
}

std::shared_ptr<IGameViewFunctionModel> Gin13GameViewCreator::CreateGameCenter() {
    ENGINE_SLOT(Gin13GameViewCreator, CreateGameCenter);
    // The panel is created on the view singleton, as this factory receives no view. If Create
    // yields no panel, Relay passes the null on and the table runs without a centre entry.
    return Relay(GameCenterInfo::Create(game_view::mIns(), Point2Gold()));
}

std::vector<std::shared_ptr<GameViewHeadInfo>> Gin13GameViewCreator::CreateHead(
    const std::vector<engine::RectTransform*>& headParents) {
    ENGINE_SLOT(Gin13GameViewCreator, CreateHead, headParents);
    // The last argument supplies objects from the head pool; the pool and tournament versions pass
    // no such source.
    auto heads = GameViewUtil::CreateHeadTool(
        headParents, GameView13HeadInfo::kTemplate,
        [](engine::GameObject* ob) { return std::make_shared<GameView13HeadInfo>(ob); },
        [] { return GameObjectPool<gin13HeadPool>::Get(); });
    // The money root belongs to the concrete head type, so the base pointer has to be cast. An
    // empty list is checked first because heads[0] would otherwise read past the end.
    if (!heads.empty())
        if (auto first = std::dynamic_pointer_cast<GameView13HeadInfo>(heads[0])) HideFirstCoin(first->mCoinRoot);
    return heads;
}

std::vector<std::shared_ptr<GameViewHeadInfo>> GinPool13GameViewCreator::CreateHead(
    const std::vector<engine::RectTransform*>& headParents) {
    ENGINE_SLOT_OVERRIDE(GinPool13GameViewCreator, Gin13GameViewCreator, CreateHead, headParents);
    // Unlike the other two tables, the first head keeps its money holder visible here.
    return GameViewUtil::CreateHeadTool(headParents, GameViewPool13HeadInfo::kTemplate, [](engine::GameObject* ob) {
        return std::make_shared<GameViewPool13HeadInfo>(ob);
    });
}

std::shared_ptr<GinHeadBase> GinPool13GameViewCreator::CreateHeadControl() {
    ENGINE_SLOT_OVERRIDE(GinPool13GameViewCreator, Gin13GameViewCreator, CreateHeadControl);
    return std::make_shared<GinPoolHead>();
}

std::shared_ptr<IGameViewFunctionModel> GinPool13GameViewCreator::CreateGameCenter() {
    ENGINE_SLOT_OVERRIDE(GinPool13GameViewCreator, Gin13GameViewCreator, CreateGameCenter);
    // The pool module returns a finished list model, so no relay is wrapped around it.
    return pool_game_center::CreateModel();
}

std::shared_ptr<IGameViewFunctionModel> Gin13GameViewCreator::CreateDropModel() {
    ENGINE_SLOT(Gin13GameViewCreator, CreateDropModel);
    return std::make_shared<DropBtnModel>();
}

std::shared_ptr<IGameViewFunctionModel> Gin13GameViewCreator::CreateBtnListener() {
    ENGINE_SLOT(Gin13GameViewCreator, CreateBtnListener);
    return std::make_shared<Gin13BtnsListener>();
}

std::shared_ptr<IGameViewFunctionModel> GinPool13GameViewCreator::CreateDropModel() {
    ENGINE_SLOT_OVERRIDE(GinPool13GameViewCreator, Gin13GameViewCreator, CreateDropModel);
    return std::make_shared<PoolDropBtnModel>();
}

std::shared_ptr<IGameViewFunctionModel> GinPool13GameViewCreator::CreateBtnListener() {
    ENGINE_SLOT_OVERRIDE(GinPool13GameViewCreator, Gin13GameViewCreator, CreateBtnListener);
    return std::make_shared<ginPoolBtnListner>();
}

std::shared_ptr<IGameViewFunctionModel> GinPRIX13GameViewCreator::CreateBtnListener() {
    ENGINE_SLOT_OVERRIDE(GinPRIX13GameViewCreator, Gin13GameViewCreator, CreateBtnListener);
    return std::make_shared<ginPRIXBtnListner>();
}

void GinPRIX13GameViewCreator::SetFunction(game_view* view) {
    ENGINE_SLOT_OVERRIDE(GinPRIX13GameViewCreator, Gin13GameViewCreator, SetFunction, view);
    // Calls Compose directly instead of the base SetFunction, which would add the shared list a
    // second time. The countdown travels as `extra` and so lands between the observer model and
    // the pick warning.
    if (view) view->AddGameViewFunction(Compose(view, {std::make_shared<countdownModel>()}));
}

std::vector<std::shared_ptr<GameViewHeadInfo>> GinPRIX13GameViewCreator::CreateHead(
    const std::vector<engine::RectTransform*>& headParents) {
    ENGINE_SLOT_OVERRIDE(GinPRIX13GameViewCreator, Gin13GameViewCreator, CreateHead, headParents);
    auto heads = GameViewUtil::CreateHeadTool(headParents, GameViewPRIX13HeadInfo::kTemplate, [](engine::GameObject* ob) {
        return std::make_shared<GameViewPRIX13HeadInfo>(ob);
    });
    // Same treatment as on the points table, but the cast names the tournament head; with the
    // points head type it would have to match a class these heads are not created as.
    if (!heads.empty())
        if (auto first = std::dynamic_pointer_cast<GameViewPRIX13HeadInfo>(heads[0])) HideFirstCoin(first->mCoinRoot);
    return heads;
}

std::shared_ptr<GinHeadBase> GinPRIX13GameViewCreator::CreateHeadControl() {
    ENGINE_SLOT_OVERRIDE(GinPRIX13GameViewCreator, Gin13GameViewCreator, CreateHeadControl);
    return std::make_shared<GinPrixHead>();
}

std::shared_ptr<IGameViewFunctionModel> GinPRIX13GameViewCreator::CreateGameCenter() {
    ENGINE_SLOT_OVERRIDE(GinPRIX13GameViewCreator, Gin13GameViewCreator, CreateGameCenter);
    // A tournament panel behind the same relay and the same rate reader as the points table, so
    // its lifetime and the fallback of 50 follow the same rules.
    return Relay(GinPrixGameCenterInfo::Create(game_view::mIns(), Point2Gold()));
}

std::shared_ptr<countdownModel> GinPRIX13GameViewCreator::CreateCountdownModel() {
    ENGINE_SLOT(GinPRIX13GameViewCreator, CreateCountdownModel);
    return std::make_shared<countdownModel>();
}

// The stored lambdas build a new creator on each call, so tables opened one after another share no
// creator state. Running this again just replaces the creators.
void Gin13GameViewCreator::InstallMakers() {
    ENGINE_SLOT_STATIC(Gin13GameViewCreator, InstallMakers);
    // Each table keeps the stage maker another module installed; only the creator is set here.
    SetCreator(eGin13Table::Points, [] { return std::make_shared<Gin13GameViewCreator>(); });
    SetCreator(eGin13Table::Pool, [] { return std::make_shared<GinPool13GameViewCreator>(); });
    SetCreator(eGin13Table::Prix, [] { return std::make_shared<GinPRIX13GameViewCreator>(); });
}

}  // namespace poke
