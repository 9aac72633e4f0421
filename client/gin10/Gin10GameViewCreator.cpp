/*
 * Builds the gin table on the shared view. Init hides the view parts that gin leaves unused, then
 * adds the model list that Compose puts together; CreateHead makes the seat heads. The sound and
 * blink models read the controller through small callbacks at call time, so they follow the round
 * without being told of changes. InstallMaker has to run before the entry can hand out this
 * creator.
 */
#include "client/gin10/Gin10GameViewCreator.h"

#include "client/gin10/Gin10BtnsListener.h"
#include "client/gin10/Gin10CardGroupFunctionModel.h"
#include "client/gin10/Gin10CoinModel.h"
#include "client/gin10/Gin10Entry.h"
#include "client/gin10/Gin10Head.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/gin10/Gin10ShowPop.h"
#include "client/gin10/Gin10ViewHandleModel.h"
#include "client/gin10/GinKikeInfoShowModel.h"
#include "client/gin10/gin10game_center.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/GameViewUtil.h"
#include "client/table/GinGenSounds.h"
#include "client/table/GinPointSounds.h"
#include "client/table/TableCues.h"
#include "client/table/game_view.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

void Hidden(engine::RectTransform* rt) {
    if (rt) rt->gameObject()->SetActive(false);
}

// The view's list owns its models; the score panel is a component its
// object owns, so the list holds this relay, which forwards while the panel lives.
class CenterRelay : public IGameViewFunctionModel, public IGameCenter {
public:
    explicit CenterRelay(gin10game_center* panel) : mPanel(panel) {}
    void Init(game_view* view) override {
        if (gin10game_center* p = mPanel.Get()) p->Init(view);
    }
    void Close() override {
        if (gin10game_center* p = mPanel.Get()) p->Close();
    }
    // Comes from IGameCenter, like Show and Hide below; the Init taking a game_view belongs to the
    // model interface.
    void Init(UIBase* ui) override {
        if (gin10game_center* p = mPanel.Get()) p->Init(ui);
    }
    void Show() override {
        if (gin10game_center* p = mPanel.Get()) p->Show();
    }
    void Hide() override {
        if (gin10game_center* p = mPanel.Get()) p->Hide();
    }
    engine::Handle<gin10game_center> mPanel;
};

// Knocking is ruled out only when match info exists and its detail sets knock_gin; without match
// info it counts as allowed.
bool KnockAllowed() {
    const auto& match = GinEntryUtil::mGinMatchInfo();
    return !(match && match->game_detail().knock_gin());
}

}  // namespace

void Gin10GameViewCreator::Init(game_view* view) {
    ENGINE_SLOT(Gin10GameViewCreator, Init, view);
    if (!view) return;
    for (engine::RectTransform* rt : {view->Drop_tr, view->RecordBtn_tr, view->Helper1_tr, view->dial_tr, view->Head1_tr,
                                      view->Head2_tr, view->Head4_tr, view->Head5_tr})
        Hidden(rt);
    view->AddGameViewFunction(Compose(view));
}

std::vector<std::shared_ptr<IGameViewFunctionModel>> Gin10GameViewCreator::Compose(game_view* view) {
    ENGINE_SLOT(Gin10GameViewCreator, Compose, view);
    std::vector<std::shared_ptr<IGameViewFunctionModel>> list;
    list.push_back(std::make_shared<Gin10Head>());
    list.push_back(std::make_shared<Gin10BtnsListener>());
    list.push_back(std::make_shared<Gin10ViewHandleModel>());
    // The controller is itself one of the models. The list shares ownership of the existing
    // singleton through shared_from_this; a fresh shared_ptr around the raw object would have its
    // own count and delete it a second time.
    list.push_back(std::static_pointer_cast<IGameViewFunctionModel>(Gin10Rummy::Instance().shared_from_this()));
    list.push_back(std::make_shared<Gin10CardGroupFunctionModel>());
    // When no panel can be created the relay is left out, and the models after it move up one
    // place in the list.
    if (gin10game_center* panel = gin10game_center::Create()) {
        // Under the view until the enter stage places it on the table.
        if (view && view->gameObject()) panel->gameObject()->SetParent(view->gameObject());
        list.push_back(std::make_shared<CenterRelay>(panel));
    }
    // Both callbacks are evaluated when the sound components call them, not here; without a
    // controller they answer no gin and 0.
    auto isGin = [] { return Gin10Rummy::HasInstance() && Gin10Rummy::Instance().mIsGen; };
    auto deadwood = [] { return Gin10Rummy::HasInstance() ? Gin10Rummy::Instance().mKikeNum : 0; };
    std::vector<std::shared_ptr<ICardSoundComp>> sounds = {std::make_shared<GinGenSounds>(isGin),
                                                           std::make_shared<GinPointSounds>(deadwood, kDropTwentySound)};
    list.push_back(HandleCardSound::CreateHandleCard(std::move(sounds)));
    // A gin hand holds ten cards, so 11 means one has been picked and one has to be thrown.
    list.push_back(std::make_shared<GinThrowCardBlink>(
        [] { return Gin10Rummy::HasInstance() && Gin10Rummy::Instance().mCards().size() == 11; },
        [] {
            Gin10Rummy& game = Gin10Rummy::Instance();
            int32_t card = game.GetWillThrowCard();
            const std::vector<GinPokeData>& shown = game.mCards();
            // An answer of -1 is replaced by the last shown card: if the hand ends in a card of
            // value 24, 24 is returned. It stays -1 only for an empty hand.
            if (card == -1 && !shown.empty()) card = shown.back().mValue;
            return card;
        }));
    list.push_back(std::make_shared<Gin10CoinModel>());
    list.push_back(std::make_shared<Gin10ShowPop>());
    list.push_back(std::make_shared<GinKikeInfoShowModel>(&KnockAllowed));
    // Compose accepts a null view, and this model then gets empty parts.
    list.push_back(std::make_shared<GinShowPickWarn>(view ? view->Parts() : TableViewParts{}));
    return list;
}

std::vector<std::shared_ptr<GameViewHeadInfo>> Gin10GameViewCreator::CreateHead(
    const std::vector<engine::RectTransform*>& headParents) {
    ENGINE_SLOT(Gin10GameViewCreator, CreateHead, headParents);
    // The shared tool builds the heads; this callback makes them gin heads, whose SetHead also
    // fills the name and the coin row.
    return GameViewUtil::CreateHeadTool(headParents, kHeadTemplate,
                                        [](engine::GameObject* ob) { return std::make_shared<GameView10HeadInfo>(ob); });
}

void Gin10GameViewCreator::InstallMaker() {
    ENGINE_SLOT_STATIC(Gin10GameViewCreator, InstallMaker);
    // Read, change and write back, because SetMakers replaces both makers: setting a new pair with
    // just the creator would drop a stage maker installed earlier.
    Gin10TableMakers makers = Gin10Entry::GetMakers();
    makers.creator = [] { return std::make_shared<Gin10GameViewCreator>(); };
    Gin10Entry::SetMakers(std::move(makers));
}

}  // namespace poke
