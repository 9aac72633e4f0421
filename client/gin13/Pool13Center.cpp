/*
 * Shows the pool table's centre panel and handles the pool table's drop button. CreateModel
 * instantiates the panel under the table view's layer and hands out a relay, so that the model and
 * the scene object have separate lifetimes. Of the two Init calls, one stores the view and the
 * other moves and scales the panel onto the table's centre. Show reads the match and the deal
 * number afresh before fading in, and Hide only fades out, leaving the object in place. The drop
 * button works apart from the panel, on the Gin13Rummy state.
 */
#include "client/gin13/Pool13Center.h"

#include <string>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/role/PlayMethodType.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/table/GameViewUtil.h"
#include "client/table/SceneUIInfoMgr.h"
#include "client/table/game_view.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

engine::Text* TextOf(engine::GameObject* root, const char* name) {
    engine::GameObject* ob = root ? root->Find(name) : nullptr;
    return ob ? ob->GetComponent<engine::Text>() : nullptr;
}

std::string Money(int64_t amount, bool gem) {
    if (gem) return NumberShow::GetShowNumber(GameLobby::ChangeNumTwo(amount), true, false, false);
    return NumberShow::GetShowNumber(amount, true, false);
}

// The list owns its models; the panel belongs to its object, so the list
// holds this relay, which forwards while the panel lives.
class PoolCenterRelay : public IGameViewFunctionModel, public IGameCenter {
public:
    explicit PoolCenterRelay(pool_game_center* centre) : mCentre(centre) {}
    void Init(game_view* view) override {
        if (auto* c = mCentre.Get()) c->Init(view);
    }
    void Close() override {
        if (auto* c = mCentre.Get()) c->Close();
    }
    void Init(UIBase* ui) override {
        if (auto* c = mCentre.Get()) c->Init(ui);
    }
    void Show() override {
        if (auto* c = mCentre.Get()) c->Show();
    }
    void Hide() override {
        if (auto* c = mCentre.Get()) c->Hide();
    }
    // A handle and not a plain pointer, because this relay can outlive the panel; Get then gives
    // null and the forwards above do nothing.
    engine::Handle<pool_game_center> mCentre;
};

}  // namespace

pool_game_center* pool_game_center::Create() {
    ENGINE_SLOT_STATIC(pool_game_center, Create);
    // Under the open table's layer from the start, so it never stands loose in the scene.
    game_view* view = game_view::mIns();
    // With no open view, or a view without its layer, the parent is null, and Init(UIBase) is what
    // can later put the panel under the layer.
    engine::GameObject* parent = view && view->secondView_tr ? view->secondView_tr->gameObject() : nullptr;
    engine::GameObject* ob = engine::Template::Instantiate(kTemplate, parent);
    if (!ob) {
        CustomDebug::LogError(std::string("the pool table's centre has no template ") + kTemplate);
        return nullptr;
    }
    return ob->AddComponent<pool_game_center>();
}

std::shared_ptr<IGameViewFunctionModel> pool_game_center::CreateModel() {
    ENGINE_SLOT_STATIC(pool_game_center, CreateModel);
    pool_game_center* centre = Create();
    // A missing template gives the caller a null model, not a relay around nothing.
    if (!centre) return nullptr;
    return std::make_shared<PoolCenterRelay>(centre);
}

void pool_game_center::Awake() {
    ENGINE_SLOT_OVERRIDE(pool_game_center, engine::Component, Awake);
    entryBet_txt = TextOf(gameObject(), "entryBet_txt");
    winnings_txt = TextOf(gameObject(), "winnings_txt");
    round_txt = TextOf(gameObject(), "round_txt");
}

void pool_game_center::Init(game_view* view) {
    ENGINE_SLOT_OVERLOAD(pool_game_center, Init, "(game_view)", view);
    mGameView = view;
}

void pool_game_center::Init(UIBase* ui) {
    ENGINE_SLOT_OVERLOAD(pool_game_center, Init, "(UIBase)", ui);
    auto* view = dynamic_cast<game_view*>(ui);
    engine::RectTransform* rt = engine::RectTransform::Of(gameObject());
    // A ui that is null or not a game_view makes the cast null, and the panel then stays where it
    // is.
    if (!view || !rt) return;
    if (view->secondView_tr) {
        gameObject()->SetParent(view->secondView_tr->gameObject());
        gameObject()->SetSiblingIndex(0);
    }
    if (std::shared_ptr<Scene3dPosWarpItem> centre = view->GetScenePos(e3DPos::centerPos)) {
        rt->SetPosition(centre->pos);
        rt->SetRotation(centre->rot);
    }
    // localScale is relative to the parent, so it is set after the panel has moved under the
    // view's layer.
    rt->localScale = glm::vec3(GameViewUtil::GetWorldScale(SceneUIInfoMgr::Instance().mDefaultScale_(), 2.f));
}

void pool_game_center::SetCenterInfos() {
    ENGINE_SLOT(pool_game_center, SetCenterInfos);
    const auto& match = GinEntryUtil::mMatchInfo();
    // Without a lobby the amounts are shown unconverted. A text whose source is absent keeps what
    // it showed before.
    const bool gem = GameLobby::HasInstance() && GameLobby::Instance().mCurChooseGameType == Play_PoolGem;
    if (match) {
        const auto& detail = match->game_detail();
        if (entryBet_txt) entryBet_txt->SetText(Money(detail.point2glod(), gem));
        if (winnings_txt) winnings_txt->SetText(Money(detail.jackpot(), gem));
    }
    if (round_txt && Gin13Rummy::HasInstance()) round_txt->SetText(std::to_string(Gin13Rummy::Instance().mRound));
}

void pool_game_center::FadeTo(float alpha) {
    ENGINE_SLOT(pool_game_center, FadeTo, alpha);
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    // The tween's two functions hold the group by handle, since they run on later frames when the
    // group may be gone. The start value is read from the group, so a Hide during a Show fades
    // from the alpha reached, say 0.4, and not from 1.
    engine::Handle<engine::CanvasGroup> g(group);
    SingleAnimation::Get(gameObject())
        .ShowAni(engine::Tweens::To([g] { return g ? g->alpha : 0.f; },
                                    [g](float a) {
                                        if (g) g->alpha = a;
                                    },
                                    alpha, kFade)
                     .SetLink(gameObject()),
                 false);
}

void pool_game_center::Show() {
    ENGINE_SLOT(pool_game_center, Show);
    SetCenterInfos();
    FadeTo(1.f);
}

void pool_game_center::Hide() {
    ENGINE_SLOT(pool_game_center, Hide);
    FadeTo(0.f);
}

void pool_game_center::Close() { ENGINE_SLOT(pool_game_center, Close); }

void PoolDropBtnModel::DropBtnClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT_OVERRIDE(PoolDropBtnModel, DropBtnModel, DropBtnClick, ev, ob);
    // With a drop already pending the click sends at once, with no box.
    if (CurrentDropState() == DropButton::eWillDrop) {
        SendDrop();
        return;
    }
    if (!Gin13Rummy::HasInstance()) return;
    // The points are worked out at the click and fixed in the text. SendDrop is called without a
    // captured object, so the box does not depend on this button still existing.
    const std::string text = CompositeFormat(Localization::GetStr("DROP_tips_2"),
                                             {std::to_string(Gin13Rummy::Instance().GetDropLostPoint())});
    UIManager::Instance().OpenMessageBox(Localization::GetStr("GV_1"), text, [] { SendDrop(); },
                                         Localization::GetStr("SHARED_9"), [] {}, Localization::GetStr("SHARED_10"),
                                         nullptr);
}

}  // namespace poke
