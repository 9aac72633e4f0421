/*
 * Runs the card table screen: it binds the template's widgets, builds the models that play out the
 * table, and turns game messages into calls on those models. OnCreate binds first, then
 * ComposeModels fills one bundle of shared parts, constructs the models, runs their Init and only
 * then looks up the head, chat and card-group helpers. From then on HandleMsg is the main way in,
 * and most handlers read the current values from mGameData rather than from the message. At the
 * end of the entry stage SplitAndPlace moves the table layer out from under the view onto a
 * world-space canvas of its own, so OnRelease has to clean up that layer separately. Callbacks and
 * tweens hold handles, because they can fire after their target is gone.
 */
#include "client/table/game_view.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "client/bridge/AndroidBackInvoke.h"
#include "client/core/CustomDebug.h"
#include "client/core/GlobalData.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/role/RoleInfo.h"
#include "client/content/lua/view_effect.h"
#include "client/table/CardGroupManager.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/ChipNumber.h"
#include "client/table/EmojiShow.h"
#include "client/table/GameViewData.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/GameViewUtil.h"
#include "client/table/GinKnockTable.h"
#include "client/table/DealingCardAni.h"
#include "client/table/GinPokeCache.h"
#include "client/table/GinPokeMono.h"
#include "client/table/GinTableModel.h"
#include "client/table/NetStateModel.h"
#include "client/table/SceneUIInfoMgr.h"
#include "client/table/TableSprites.h"
#include "client/table/ThrowCardRange.h"
#include "client/ui/IAni.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/effects/TextBackLayout.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/CustomSizeFilter.h"
#include "client/ui/widgets/TransePress.h"
#include "engine/ui/PointerEventData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Built on the first call, so hooks can be set before a view exists. A hook may be empty, and the
// code here tests it before calling it and falls back to a neutral answer.
game_view::Hooks& TheHooks() {
    static game_view::Hooks hooks;
    return hooks;
}

// With no hook set the answer is no, so the back key then leads to the exit message.
bool InTutorial() { return TheHooks().isInTutorial && TheHooks().isInTutorial(); }

// With no hook set the table counts as an ordinary one, which keeps the Start and Invite buttons
// hidden.
game_view::ePrivateGameState PrivateState() {
    return TheHooks().privateState ? TheHooks().privateState() : game_view::ePrivateGameState::NoPrivate;
}

using WidgetPath = ViewParts::Widget<game_view>;

// Every widget of the template by its path under the view.
const std::vector<WidgetPath>& WidgetPaths() {
    // Built once and then shared by later views. Each entry ties a node path, counted from the
    // view's root, to the member that receives it, so moving or renaming a node in the template
    // means changing its path here as well.
    static const std::vector<WidgetPath> paths = {
    {"secondView_tr", &game_view::secondView_tr},
    {"secondView_tr/headCanvas/Head3_tr", &game_view::Head3_tr},
    {"secondView_tr/headCanvas/Head2_tr", &game_view::Head2_tr},
    {"secondView_tr/headCanvas/Head1_tr", &game_view::Head1_tr},
    {"secondView_tr/headCanvas/Head4_tr", &game_view::Head4_tr},
    {"secondView_tr/headCanvas/Head5_tr", &game_view::Head5_tr},
    {"secondView_tr/circleBlure_tr", &game_view::circleBlure_tr},
    {"secondView_tr/Pointer_tr", &game_view::Pointer_tr},
    {"secondView_tr/area_declare_tr", &game_view::area_declare_tr},
    {"secondView_tr/cardRange_tr", &game_view::cardRange_tr},
    {"secondView_tr/Joker_tr", &game_view::Joker_tr},
    {"secondView_tr/warnPick_tr", &game_view::warnPick_tr},
    {"secondView_tr/TableBtnRoot_tr", &game_view::TableBtnRoot_tr},
    {"secondView_tr/TableBtnRoot_tr/TableBtn_tr", &game_view::TableBtn_tr},
    {"secondView_tr/pileParent/pileCard_tr", &game_view::pileCard_tr},
    {"secondView_tr/pileParent/pileCard_tr/RemainCard_txt", &game_view::RemainCard_txt},
    {"secondView_tr/Table_tr", &game_view::Table_tr},
    {"secondView_tr/Table_tr/ThrowCardParent_tr", &game_view::ThrowCardParent_tr},
    {"secondView_tr/Table_tr/throwTouch_tr", &game_view::throwTouch_tr},
    {"secondView_tr/Table_tr/EmptyDesk_tr", &game_view::EmptyDesk_tr},
    {"secondView_tr/backCardParent_tr", &game_view::backCardParent_tr},
    {"secondView_tr/MaskImge_tr", &game_view::MaskImge_tr},
    {"secondView_tr/GinLock_tr", &game_view::GinLock_tr},
    {"secondView_tr/GinLock_tr/declareTime_txt", &game_view::declareTime_txt},
    {"secondView_tr/Clock_tr", &game_view::Clock_tr},
    {"secondView_tr/Clock_tr/Clock_txt", &game_view::Clock_txt},
    {"secondView_tr/InitCardPos_tr", &game_view::InitCardPos_tr},
    {"secondView_tr/CardPos_tr", &game_view::CardPos_tr},
    {"secondView_tr/GroupPos_tr", &game_view::GroupPos_tr},
    {"firstView_tr", &game_view::firstView_tr},
    {"firstView_tr/JiesuanViewParent_tr", &game_view::JiesuanViewParent_tr},
    {"firstView_tr/CardsJiesuanHold_tr", &game_view::CardsJiesuanHold_tr},
    {"firstView_tr/HeadParent_tr", &game_view::HeadParent_tr},
    {"firstView_tr/HeadParent_tr/Point_txt", &game_view::Point_txt},
    {"firstView_tr/HeadParent_tr/Coin_txt", &game_view::Coin_txt},
    {"firstView_tr/HeadParent_tr/pickCardPos_tr", &game_view::pickCardPos_tr},
    {"firstView_tr/HeadParent_tr/Head0_tr", &game_view::Head0_tr},
    {"firstView_tr/HeadParent_tr/Sort_tr", &game_view::Sort_tr},
    {"firstView_tr/HeadParent_tr/Start_tr", &game_view::Start_tr},
    {"firstView_tr/HeadParent_tr/Invite_tr", &game_view::Invite_tr},
    {"firstView_tr/HeadParent_tr/Group_tr", &game_view::Group_tr},
    {"firstView_tr/ChipNum_tr", &game_view::ChipNum_tr},
    {"firstView_tr/NotifyBegin_txt", &game_view::NotifyBegin_txt},
    {"firstView_tr/TopEv_tr", &game_view::TopEv_tr},
    {"firstView_tr/netQuality/netQuality_img", &game_view::netQuality_img},
    {"firstView_tr/popParent_tr", &game_view::popParent_tr},
    {"firstView_tr/WaitRival_txt", &game_view::WaitRival_txt},
    {"firstView_tr/throwBack_img", &game_view::throwBack_img},
    {"firstView_tr/countdown_txt", &game_view::countdown_txt},
    {"firstView_tr/trusteeship_tr", &game_view::trusteeship_tr},
    {"firstView_tr/trusteeship_tr/mask/trusteCancel_tr", &game_view::trusteCancel_tr},
    {"firstView_tr/OutBtns_tr", &game_view::OutBtns_tr},
    {"firstView_tr/OutBtns_tr/selfDeclare_tr", &game_view::selfDeclare_tr},
    {"firstView_tr/OutBtns_tr/selfDeclare_tr/Declare2_txt", &game_view::Declare2_txt},
    {"firstView_tr/OutBtns_tr/rightTopBtn_tr", &game_view::rightTopBtn_tr},
    {"firstView_tr/OutBtns_tr/rightTopBtn_tr/Ol_rewards_tr", &game_view::Ol_rewards_tr},
    {"firstView_tr/OutBtns_tr/rightTopBtn_tr/Ol_rewards_tr/btn_inBox_tr", &game_view::btn_inBox_tr},
    {"firstView_tr/OutBtns_tr/rightTopBtn_tr/Ol_rewards_tr/Ol_rewards_schedule_txt", &game_view::Ol_rewards_schedule_txt},
    {"firstView_tr/OutBtns_tr/rightTopBtn_tr/RecordBtn_tr", &game_view::RecordBtn_tr},
    {"firstView_tr/OutBtns_tr/rightTopBtn_tr/BtnDown_tr", &game_view::BtnDown_tr},
    {"firstView_tr/OutBtns_tr/dial_tr", &game_view::dial_tr},
    {"firstView_tr/OutBtns_tr/Drop_tr", &game_view::Drop_tr},
    {"firstView_tr/OutBtns_tr/Drop_tr/drop_txt", &game_view::drop_txt},
    {"firstView_tr/OutBtns_tr/Helper1_tr", &game_view::Helper1_tr},
    {"firstView_tr/OutBtns_tr/Helper1_tr/HelpGreen_img", &game_view::HelpGreen_img},
    {"firstView_tr/OutBtns_tr/Helper1_tr/HelpGray_img", &game_view::HelpGray_img},
    {"firstView_tr/OutBtns_tr/Helper1_tr/HelpPure_img", &game_view::HelpPure_img},
    {"firstView_tr/OutBtns_tr/Helper1_tr/HelpSeq_img", &game_view::HelpSeq_img},
    {"firstView_tr/OutBtns_tr/Helper1_tr/HelpScore_img", &game_view::HelpScore_img},
    {"firstView_tr/OutBtns_tr/Helper1_tr/HelpRightBtn_tr", &game_view::HelpRightBtn_tr},
    {"firstView_tr/OutBtns_tr/Helper_tr", &game_view::Helper_tr},
    {"firstView_tr/OutBtns_tr/Helper_tr/HelpPure_txt", &game_view::HelpPure_txt},
    {"firstView_tr/OutBtns_tr/Helper_tr/HelpSeq_txt", &game_view::HelpSeq_txt},
    {"firstView_tr/OutBtns_tr/Helper_tr/HelpScore_txt", &game_view::HelpScore_txt},
    {"firstView_tr/OutBtns_tr/Helper_tr/HelpLeftBtn_tr", &game_view::HelpLeftBtn_tr},
    {"firstView_tr/OutBtns_tr/Helper_tr/helpBtn_tr", &game_view::helpBtn_tr},
    {"firstView_tr/OutBtns_tr/Helper_tr/HelpScoreTog_img", &game_view::HelpScoreTog_img},
    {"firstView_tr/OutBtns_tr/Helper_tr/HelpSeqTog_img", &game_view::HelpSeqTog_img},
    {"firstView_tr/OutBtns_tr/Helper_tr/HelpPureTog_img", &game_view::HelpPureTog_img},
    {"firstView_tr/OutBtns_tr/Helper_tr/TogGreen_img", &game_view::TogGreen_img},
    {"firstView_tr/OutBtns_tr/Helper_tr/TogGray_img", &game_view::TogGray_img},
    {"firstView_tr/OutBtns_tr/chatBtn_tr", &game_view::chatBtn_tr},
    {"firstView_tr/OutBtns_tr/chatBtn_tr/chatPop_tr", &game_view::chatPop_tr},
    {"firstView_tr/OutBtns_tr/chatBtn_tr/chatPop_tr/chatPop_txt", &game_view::chatPop_txt},
    {"firstView_tr/OutBtns_tr/emojiBtn_tr", &game_view::emojiBtn_tr},
    {"firstView_tr/OutBtns_tr/GinHelpBtn_tr", &game_view::GinHelpBtn_tr},
    {"firstView_tr/Down_tr", &game_view::Down_tr},
    {"firstView_tr/Down_tr/switch/switchSound_tr", &game_view::switchSound_tr},
    {"firstView_tr/Down_tr/switch/switchVib_tr", &game_view::switchVib_tr},
    {"firstView_tr/Down_tr/switch/switchAssist_tr", &game_view::switchAssist_tr},
    {"firstView_tr/Down_tr/BtnFeedBack_tr", &game_view::BtnFeedBack_tr},
    {"firstView_tr/Down_tr/BtnStore_tr", &game_view::BtnStore_tr},
    {"firstView_tr/Down_tr/btnBack_tr", &game_view::btnBack_tr},
    {"firstView_tr/Down_tr/BtnSwitchTable_tr", &game_view::BtnSwitchTable_tr},
    {"firstView_tr/Ol_rewards_win_tr", &game_view::Ol_rewards_win_tr},
    {"firstView_tr/Ol_rewards_win_tr/rewards_schedule1_tr", &game_view::rewards_schedule1_tr},
    {"firstView_tr/Ol_rewards_win_tr/rewards_schedule2_tr", &game_view::rewards_schedule2_tr},
    {"firstView_tr/Ol_rewards_win_tr/rewards_schedule3_tr", &game_view::rewards_schedule3_tr},
    {"firstView_tr/Ol_rewards_win_tr/rewards_schedule4_tr", &game_view::rewards_schedule4_tr},
    {"firstView_tr/Ol_rewards_win_tr/rewards_schedule5_tr", &game_view::rewards_schedule5_tr},
    {"firstView_tr/TableInfoRoot_tr", &game_view::TableInfoRoot_tr},
    {"firstView_tr/TableInfoRoot_tr/TableInfo_tr", &game_view::TableInfo_tr},
    {"firstView_tr/TableInfoRoot_tr/TableInfo_tr/Item1_tr", &game_view::Item1_tr},
    {"firstView_tr/TableInfoRoot_tr/TableInfo_tr/Item2_tr", &game_view::Item2_tr},
    {"firstView_tr/TableInfoRoot_tr/TableInfo_tr/Item3_tr", &game_view::Item3_tr},
    {"firstView_tr/TableInfoRoot_tr/TableInfo_tr/Item4_tr", &game_view::Item4_tr},
    };
    return paths;
}

// The head controller as the models see it: the view's, once the view has
// bound it after every model's Init; before that (and once the view is gone)
// it answers nothing.
class ViewHeadRelay : public IGameViewHead {
public:
    // Holds the view by handle, because the relay is shared out through mParts_ and a model may
    // keep it longer than the view lives.
    explicit ViewHeadRelay(game_view* view) : mView_(view) {}
    void FreshHead() override {
        if (IGameViewHead* h = Head()) h->FreshHead();
    }
    void HiddenRemoveBtn() override {
        if (IGameViewHead* h = Head()) h->HiddenRemoveBtn();
    }
    // With no controller bound the id is an empty string, so a caller has to treat empty as
    // nobody.
    std::string GetRoleId(engine::GameObject* ob) override {
        IGameViewHead* h = Head();
        return h ? h->GetRoleId(ob) : std::string();
    }
    std::shared_ptr<GameViewHeadInfo> GetHeadInfoByPos(int32_t pos) override {
        IGameViewHead* h = Head();
        return h ? h->GetHeadInfoByPos(pos) : nullptr;
    }
    std::shared_ptr<GameViewHeadInfo> GetHeadInfoById(const std::string& id) override {
        IGameViewHead* h = Head();
        return h ? h->GetHeadInfoById(id) : nullptr;
    }
    void DisableAllHeadTimerAndOverTimeAudio() override {
        if (IGameViewHead* h = Head()) h->DisableAllHeadTimerAndOverTimeAudio();
    }

private:
    // Three things must hold: the view still exists, it is still the current instance, and
    // mGameHead has been bound. The lookup is repeated on each call, so a relay handed out early
    // starts to answer as soon as ComposeModels binds the controller.
    IGameViewHead* Head() const {
        game_view* v = mView_.Get();
        return v && game_view::mIns() == v ? v->mGameHead : nullptr;
    }
    engine::Handle<game_view> mView_;
};

// Turns a raw widget pointer into a handle that can be tested later, which a callback needs when
// the widget may have been destroyed in the meantime.
engine::Handle<engine::RectTransform> H(engine::RectTransform* rt) { return engine::Handle<engine::RectTransform>(rt); }

// The scene's own UI camera comes first and the UI manager's is the fallback. SplitAndPlace still
// tests the result before it reads the camera's position.
engine::Camera* TableCamera() {
    if (engine::Camera* cam = SceneUIInfoMgr::Instance().mUiCamera()) return cam;
    return UIManager::Instance().UiCamera();
}

// Scale 0 is used in this view as a way to hide something while its object stays active; a null
// widget is ignored.
void ScaleOf(engine::RectTransform* rt, float s) {
    if (rt) rt->localScale = glm::vec3(s);
}

// Unlike ScaleOf this switches the whole object on or off; a null widget is ignored.
void SetShown(engine::RectTransform* rt, bool show) {
    if (rt) rt->gameObject()->SetActive(show);
}

}  // namespace

// Replaces the whole set at once: a hook left empty in the new set becomes unset and does not keep
// its earlier value.
void game_view::SetHooks(Hooks hooks) {
    ENGINE_SLOT_STATIC(game_view, SetHooks, hooks);
    TheHooks() = std::move(hooks);
}

// Returns a reference to the live set, so a later SetHooks changes what the holder of the
// reference reads.
const game_view::Hooks& game_view::GetHooks() {
    ENGINE_SLOT_STATIC(game_view, GetHooks);
    return TheHooks();
}

// OnCreate copies this list into mLisenMs, registers from it, and OnRelease unregisters from the
// same copy. A new message case in HandleMsg needs an entry here too. The Android back event is
// not listed because the view signs up for it separately through AndroidBackInvoke.
const std::vector<eMsg>& game_view::ListenedEvents() {
    ENGINE_SLOT_STATIC(game_view, ListenedEvents);
    static const std::vector<eMsg> events = {
        eMsg::eGameChatInput,   eMsg::eDiscardAni,     eMsg::eEnterGameStageEnd, eMsg::eRefreshLobbyMailFunctionRedPoint,
        eMsg::ePlayerLevelGame, eMsg::eClearGameChat,  eMsg::eShowGameChatPop,   eMsg::eFreshCards,
        eMsg::eFreshTurn,       eMsg::eRivalDisCard,   eMsg::eRivalPickCard,     eMsg::eDiscardCard,
        eMsg::ePickCard,        eMsg::eForceDiscard,   eMsg::eRefreshGameViewDialTaskState, eMsg::eNotifyGameBegin};
    return events;
}

// The comparison matters: if another view has already become the current instance, destroying this
// one must not clear it.
game_view::~game_view() {
    // A view destroyed without its release (the world reset) leaves no instance behind.
    if (sIns == this) sIns = nullptr;
}

void game_view::BindWidgets() {
    ENGINE_SLOT(game_view, BindWidgets);
    engine::GameObject* root = gameObject();
    ViewParts::Bind(*this, root, WidgetPaths());
    // Kept as a handle beside the raw pointer because after the split this layer is no longer a
    // child of the view and can be destroyed apart from it. OnRelease reads the handle.
    mSecondView_ = H(secondView_tr);
}

// The order carries meaning. Widgets are bound before anything reads them, ComposeModels runs
// before the code that uses mHeadInfo and mGameHead, and messages are registered only once the
// models exist.
void game_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(game_view, poke::UIBase, OnCreate);
    sIns = this;
    BindWidgets();
    // Put in place before ComposeModels runs, so that a model looking for it during Init can find
    // it.
    GlobalData::Instance().AddOrFreshGlobalData(std::make_shared<Chip3dInfo>());
    if (Point_txt) {
        mPointTxt = NumberShowAni::Get(Point_txt->gameObject());
        if (mPointTxt) {
            mPointTxt->mPositiveCol_ = engine::Color{1.f, 0.f, 0.f, 1.f};
            mPointTxt->mNegativeCol_ = engine::Color{0.f, 1.f, 0.f, 1.f};
            mPointTxt->InitFromNum(0);
        }
    }
    UIBase::OnCreate();
    if (btn_inBox_tr) {
        engine::Handle<engine::RectTransform> box = H(btn_inBox_tr);
        // The punch loops without end on the inbox button's scale and is linked to that button.
        // The getter answers scale 1 if the button is gone.
        mInboxPunch_ = engine::Tweens::Punch([box] { return box ? box->localScale : glm::vec3(1.f); },
                                             [box](glm::vec3 s) {
                                                 if (box) box->localScale = s;
                                             },
                                             glm::vec3(0.3f), 3.5, 3, 0.5)
                           .SetEase(engine::Ease::InQuad)
                           .SetLoops(-1, engine::LoopType::Restart)
                           .SetLink(btn_inBox_tr->gameObject());
        // Paused at once, since whether it should move depends on a reward being claimable;
        // RefGiftBagAmin makes that decision here and on later calls.
        mInboxPunch_.Pause();
        RefGiftBagAmin();
    }
    ComposeModels();
    mLisenMs = ListenedEvents();
    // A message arriving before this point would find null models and be dropped by the checks in
    // HandleMsg.
    for (eMsg ms : mLisenMs) MsgMgr::Instance().Regist(ms, this);
    AndroidBackInvoke::Regist(this);
    // Relies on ComposeModels having filled mHeadInfo. The component test keeps an anchor that
    // already has an EmojiShow from getting a second one.
    for (const auto& head : mHeadInfo) {
        engine::RectTransform* anchor = head ? head->mEmojiPos() : nullptr;
        if (anchor && !anchor->gameObject()->GetComponent<EmojiShow>()) anchor->gameObject()->AddComponent<EmojiShow>();
    }
    DialTask();
    // Drops card managers left from an earlier table. This comes after the models' Init, so
    // whatever a model sets up in these two managers during Init is lost; the fan has to be set up
    // later through InitCardOperatorAndGroupOperator.
    CardOperatorManager::StaticRelease();
    CardGroupManager::StaticRelease();
    // Sent after the models are composed, so a listener can already use the view's helpers.
    MsgMgr::Instance().SendMsg(0, eMsg::eGameViewCreate);
    // Needs mGameHead and mGameData, both bound in ComposeModels: one to hide the remove buttons,
    // the other to count players for the Start button.
    PrivateMode();
    ChipNumLayout();
    mGinLockImg = GinLock_tr ? GinLock_tr->gameObject()->GetComponent<engine::Image>() : nullptr;
    // Both sprites are loaded once here; EnableGinKikeInfo only swaps between them.
    mGenSprite = TableSprites::Load(std::string(kBannerAtlas) + "btn_declare1.asset");
    mKikeSprite = TableSprites::Load(std::string(kBannerAtlas) + "btn_declare3.asset");
}

// Collects what the models need into one bundle, so they depend on handles and callbacks and not
// on the view's fields. It runs before the models are constructed, which is why anything bound
// later, such as the head controller or the scene poses, is reached through a callback or the
// relay.
void game_view::FillParts() {
    ENGINE_SLOT(game_view, FillParts);
    engine::Handle<game_view> self(this);
    // The joker record is carried over the reset below. A model may share it, and OnRelease
    // releases the card through mParts_, so a fresh record on a refill would part the two.
    std::shared_ptr<DealtJokerCard> joker = mParts_.dealtJoker ? mParts_.dealtJoker : std::make_shared<DealtJokerCard>();
    mParts_ = TableViewParts{};
    mParts_.dealtJoker = std::move(joker);
    mParts_.view = H(engine::RectTransform::Of(gameObject()));
    mParts_.pileCard_tr = H(pileCard_tr);
    mParts_.Table_tr = H(Table_tr);
    mParts_.ThrowCardParent_tr = H(ThrowCardParent_tr);
    mParts_.EmptyDesk_tr = H(EmptyDesk_tr);
    mParts_.backCardParent_tr = H(backCardParent_tr);
    mParts_.circleBlure_tr = H(circleBlure_tr);
    mParts_.warnPick_tr = H(warnPick_tr);
    mParts_.Pointer_tr = H(Pointer_tr);
    mParts_.Head0_tr = H(Head0_tr);
    mParts_.InitCardPos_tr = H(InitCardPos_tr);
    mParts_.CardPos_tr = H(CardPos_tr);
    // Both camera entries get the same camera here; a model that tells them apart sees no
    // difference at this table.
    mParts_.mainCamera = engine::Handle<engine::Camera>(TableCamera());
    mParts_.uiCamera = engine::Handle<engine::Camera>(TableCamera());
    mParts_.throwBack_img = H(throwBack_img ? throwBack_img->rectTransform() : nullptr);
    // The game registered its data before it opened the table.
    mParts_.gameData = GlobalData::GetData<IGameData>(eGlobalData::eGameData);
    // mGameHead is still null at this moment, so the relay is passed in its place.
    mParts_.gameHead = std::make_shared<ViewHeadRelay>(this);
    // ComposeModels has to assign mHeadInfo before it calls this method, otherwise the models are
    // built with no heads.
    mParts_.headInfo = mHeadInfo;
    // m3DPoses is not set yet when this is stored. The lookup happens at call time, and a vanished
    // view or a missing pose gives null.
    mParts_.scenePos = [self](e3DPos p) -> std::shared_ptr<Scene3dPosWarpItem> {
        game_view* v = self.Get();
        return v ? v->GetScenePos(p) : nullptr;
    };
    // Asks the card manager on each call, so the pose follows the fan's current settings. The
    // index counts from zero within a hand of `count` cards.
    mParts_.fanPose = [](int32_t index, int32_t count, glm::vec3& pos, glm::quat& rot) {
        const CardOperatorManager::Pose pose = CardOperatorManager::Instance().GetOrgPosAndRot(index, count);
        pos = pose.position;
        rot = pose.rotation;
    };
    // Stays null when no hook supplies the values; HideHandCard then leaves the hand where it is.
    mParts_.effects = TheHooks().effects ? TheHooks().effects() : nullptr;
    // Being alive is not enough: during release the view object still exists after it has stopped
    // being the current instance.
    mParts_.isOpen = [self] { return self.Get() != nullptr && game_view::mIns() == self.Get(); };
    mParts_.setHeadSrcPos = [self] {
        if (game_view* v = self.Get()) v->SetHeadSrcPos();
    };
    // Lowering goes through HideHandCard and is animated, while raising puts the hand straight
    // back at the rest position recorded in ComposeModels.
    mParts_.hideHandCard = [self](bool raise) {
        game_view* v = self.Get();
        if (!v || !v->CardPos_tr) return;
        if (!raise) {
            v->HideHandCard(false);
            return;
        }
        v->CardPos_tr->anchoredPosition = v->mHandRest_;
    };
}

// Builds the model list in a fixed order: heads, parts, the view's own models, the creator's
// additions, Init for each, and last the lookups by interface. Moving a lookup ahead of the Init
// loop would let models reach helpers that have not been initialised.
void game_view::ComposeModels() {
    ENGINE_SLOT(game_view, ComposeModels);
    // The index is the seat number: entry 0 is the head under HeadParent_tr, and entries 1 to 5
    // are the ones SetHeadSrcPos moves to the scene's seats.
    mHeadParents = {Head0_tr, Head1_tr, Head2_tr, Head3_tr, Head4_tr, Head5_tr};
    // Recorded before anything lowers the hand, because this is the only record of where to raise
    // it to.
    if (CardPos_tr) mHandRest_ = CardPos_tr->anchoredPosition;
    std::shared_ptr<IGameViewCreator> creator = TheHooks().creator ? TheHooks().creator() : nullptr;
    if (!creator) CustomDebug::LogError("game_view: the entered game has no view creator");
    // Without a creator the table still opens with the view's own models, but with no heads.
    mHeadInfo = creator ? creator->CreateHead(mHeadParents) : std::vector<std::shared_ptr<GameViewHeadInfo>>{};
    FillParts();

    auto poses = std::make_shared<Gin3DPosModel>();
    auto table = std::make_shared<GinTableModel>(mParts_);
    auto pile = std::make_shared<ShowPileAreaModel>(mParts_);
    auto knock = std::make_shared<GinKnockTable>();
    // No quality source reads as a good connection, so the indicator raises no alarm before the
    // network reports.
    auto net = std::make_shared<NetStateModel>(netQuality_img, [] {
        std::shared_ptr<INetQuality> q = GameViewData::mNetQuality();
        return q ? q->getQuality() : eNetQuality::eGood;
    });
    // These raw pointers are shortcuts into objects owned by mModelFunctions and stay valid only
    // while that list keeps them. They are set before the Init loop because an Init may already
    // ask for a scene pose.
    m3DPoses = poses.get();
    mTable = table.get();
    mShowPile = pile.get();
    mModelFunctions = {poses, table, pile, knock, net};
    // The creator runs before the loop below, so models it adds through AddGameViewFunction get
    // their Init along with the built-in ones.
    if (creator) creator->Init(this);
    // By index: the list holds shared owners, so a model's Init cannot free another.
    for (size_t i = 0; i < mModelFunctions.size(); ++i) {
        // Taking a copy of the pointer matters if Init appends a model and the vector moves its
        // storage. The loop reads the size on each pass, so a model appended that way is reached
        // too.
        std::shared_ptr<IGameViewFunctionModel> model = mModelFunctions[i];
        model->Init(this);
        // A model may also be a game centre. Those are remembered by raw pointer and get a second,
        // separate Init in SplitAndPlace.
        if (auto* centre = dynamic_cast<IGameCenter*>(model.get())) mGameCenters.push_back(centre);
    }
    // From this assignment on ViewHeadRelay begins to answer.
    mGameHead = GetFunctionModel<IGameViewHead>();
    mChatPop = GetFunctionModel<IGameChatPop>();
    mGameData = GlobalData::GetData<IGameData>(eGlobalData::eGameData);
    mCardGroupFunc = GetFunctionModel<IGroupCardFunc>();
}

// Null entries are skipped and the rest go after the existing models. Init comes from the loop in
// ComposeModels, so a model added after that loop has ended must be initialised by whoever adds
// it; OnRelease closes it with the others.
void game_view::AddGameViewFunction(const std::vector<std::shared_ptr<IGameViewFunctionModel>>& list) {
    ENGINE_SLOT(game_view, AddGameViewFunction, list);
    for (const auto& m : list)
        if (m) mModelFunctions.push_back(m);
}

// Gives null until ComposeModels has created the pose model, so callers test the result.
std::shared_ptr<Scene3dPosWarpItem> game_view::GetScenePos(e3DPos pos) const {
    ENGINE_SLOT(game_view, GetScenePos, pos);
    return m3DPoses ? m3DPoses->GetPos(pos) : nullptr;
}

// An ordinary table shows neither button and also hides the heads' remove buttons. In a private
// game only the master gets Start and Invite.
void game_view::PrivateMode() {
    ENGINE_SLOT(game_view, PrivateMode);
    const ePrivateGameState state = PrivateState();
    if (state == ePrivateGameState::NoPrivate) {
        SetShown(Start_tr, false);
        SetShown(Invite_tr, false);
        if (mGameHead) mGameHead->HiddenRemoveBtn();
        return;
    }
    const bool master = state == ePrivateGameState::PrivateMaster;
    SetShown(Start_tr, master);
    SetShown(Invite_tr, master);
    // True for the master only, so a guest still gets the waiting text in ShowWaitRivalText, with
    // its own wording.
    isGin13Private = master;
    RefPrivateGameBtn();
}

// Start becomes clickable from two players on: with 1 player it is disabled, with 2 it is normal.
// Missing game data counts as 0 players and so disables it.
void game_view::RefPrivateGameBtn() {
    ENGINE_SLOT(game_view, RefPrivateGameBtn);
    if (PrivateState() != ePrivateGameState::PrivateMaster || !Start_tr) return;
    // The wrapper is made on first use and kept, so later refreshes only change its state.
    if (!Start_BW) Start_BW = ButtonWarp::Get(Start_tr->gameObject(), kStartClickSound);
    const int32_t players = mGameData ? mGameData->GetPlayerCount() : 0;
    Start_BW->SetBtnState(players < 2 ? ButtonWarp::eDisable : ButtonWarp::eNormal);
}

void game_view::PrivaterGameBegin() {
    ENGINE_SLOT(game_view, PrivaterGameBegin);
    SetShown(Start_tr, false);
    SetShown(Invite_tr, false);
}

// Components already present are reused, so calling this again only sets the same limits and
// padding.
void game_view::ChipNumLayout() {
    ENGINE_SLOT(game_view, ChipNumLayout);
    if (!ChipNum_tr) return;
    engine::GameObject* ob = ChipNum_tr->gameObject();
    if (ob->childCount() > 0) {
        engine::GameObject* first = ob->GetChild(0);
        auto* filter = first->GetComponent<CustomSizeFilter>();
        if (!filter) filter = first->AddComponent<CustomSizeFilter>();
        // Limits the first child to 30 to 500 wide and 30 to 100 high, so a very short or very
        // long figure still gives a usable backing.
        filter->mHorClamp = {30.f, 500.f};
        filter->mVertiClamp = {30.f, 100.f};
    }
    auto* back = ob->GetComponent<TextBackLayout>();
    if (!back) back = ob->AddComponent<TextBackLayout>();
    back->mPading = TextBackLayout::Padding{20.f, 0.f, 0.f, 0.f};
}

bool game_view::IsAutoDisable() {
    ENGINE_SLOT_OVERRIDE(game_view, poke::UIBase, IsAutoDisable);
    return false;
}

// Only asks for the exit by message and leaves the decision to the receiver; during the tutorial
// the request is dropped.
void game_view::BackBefore() {
    ENGINE_SLOT_OVERRIDE(game_view, poke::UIBase, BackBefore);
    if (InTutorial()) return;
    MsgMgr::Instance().SendMsg(0, eMsg::eClickExitGame);
}

// Most messages are bare signals: the values are read from mGameData, so the sender must update
// the game data before sending. The result is true only for a back press that was turned into an
// exit request; the other cases return false even when they did work.
bool game_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(game_view, HandleMsg, sender, ms, extra);
    switch (ms) {
        case eMsg::eFreshTurn:
            FreshTurn();
            break;
        case eMsg::eRivalDisCard:
            if (mTable && mGameData) {
                const game::RivalDiscard& d = mGameData->GetRivalDiscardCard();
                mTable->RivalDiscardCard(GinPokeData(d.card(), -1), d.id());
            }
            break;
        case eMsg::eRivalPickCard:
            if (mTable) mTable->RivalPickCard();
            if (RemainCard_txt && mGameData) RemainCard_txt->SetText(std::to_string(mGameData->GetRemainCardNum()));
            break;
        case eMsg::eDiscardCard:
            // This message updates only the card groups; the table's side of the same discard
            // comes with eDiscardAni.
            if (mCardGroupFunc && mGameData) mCardGroupFunc->DiscardCard(GinPokeData(mGameData->GetDiscardCard(), -1));
            break;
        case eMsg::eDiscardAni:
            if (mTable && mGameData) mTable->SelfDiscardCard(mGameData->GetDiscardCard());
            break;
        case eMsg::ePickCard:
            OwnPick();
            break;
        case eMsg::eForceDiscard:
            if (mGameData) {
                // Read once so that the card groups and the table act on the same card. A forced
                // discard does both halves in a single message.
                const int32_t value = mGameData->GetForceDiscardCard();
                if (mCardGroupFunc) mCardGroupFunc->ForceDiscardCard(GinPokeData(value, -1));
                if (mTable) mTable->SelfDiscardCard(value);
            }
            break;
        case eMsg::eFreshCards: {
            // The pointer form of any_cast gives null for an empty or differently typed payload.
            // That becomes -1, which FreshPokes takes to mean no newly picked card.
            const int32_t* value = std::any_cast<int32_t>(&extra);
            FreshPokes(value ? *value : -1);
            break;
        }
        case eMsg::eShowGameChatPop:
            // The payload must be exactly a RoomChat; anything else is ignored.
            if (const auto* chat = std::any_cast<game::RoomChat>(&extra); chat && mChatPop) mChatPop->ShowPop(*chat);
            break;
        case eMsg::eGameChatInput:
            ChatBadge();
            break;
        case eMsg::eClearGameChat:
            // Resets the count, the badge's scale and its text together, so no old number shows
            // when the badge next appears.
            mChatNum = 0;
            ScaleOf(chatPop_tr, 0.f);
            if (chatPop_txt) chatPop_txt->SetText("");
            break;
        case eMsg::eEnterGameStageEnd:
            // Placement comes before the announcement, so listeners of eSplitViewEnd find the
            // widgets in their final places.
            SplitAndPlace();
            MsgMgr::Instance().SendMsg(0, eMsg::eSplitViewEnd);
            break;
        case eMsg::eRefreshGameViewDialTaskState:
            DialTask();
            break;
        case eMsg::eNotifyGameBegin:
            PrivaterGameBegin();
            break;
        case eMsg::eAndroidBack:
            // Returning false reports the press as not handled.
            if (InTutorial()) return false;
            MsgMgr::Instance().SendMsg(0, eMsg::eClickExitGame);
            return true;
        default:
            break;
    }
    return false;
}

// Hands the turn display to the player named in the turn data. If there is no turn, or no head for
// that player, it stops early, but the previous timer has been stopped by then.
void game_view::FreshTurn() {
    ENGINE_SLOT(game_view, FreshTurn);
    // Done before anything else so that two heads do not count down at once.
    if (mGameHead) mGameHead->DisableAllHeadTimerAndOverTimeAudio();
    const game::Turn* turn = mGameData ? mGameData->GetTurnData() : nullptr;
    if (!turn) return;
    const std::string id = turn->id();
    if (RoleInfo::Instance().isSelfId(id)) {
        // Sound and vibration belong to the player's own turn. On a rival's turn the pile's pick
        // area is hidden instead; on one's own turn it is left as it is.
        UiSound::Play(kMyTurnSound);
        if (TheHooks().vibrate) TheHooks().vibrate();
    } else if (mShowPile) {
        mShowPile->ShowArea(false);
    }
    std::shared_ptr<GameViewHeadInfo> head = mGameHead ? mGameHead->GetHeadInfoById(id) : nullptr;
    if (!head) {
        CustomDebug::LogError("当前没有这个人:" + id);
        return;
    }
    // mGameData needs no test here, since a turn can only have come from it.
    head->ShowTime(static_cast<float>(mGameData->GetTurnTime()));
    if (mTable) mTable->CheckTableFirstCard(turn->upcard());
    if (RemainCard_txt) RemainCard_txt->SetText(std::to_string(mGameData->GetRemainCardNum()));
}

// Brings the card just picked into the hand, flying from the pile to the pick position, or at once
// when the game is being rebuilt. The card joins its group only on landing.
void game_view::OwnPick() {
    ENGINE_SLOT(game_view, OwnPick);
    if (!mGameData) return;
    const GinPokeData data(mGameData->GetPickCard(), -1);
    // Must be asked before GetSingleCard, which supplies the card. A card that was not there
    // before starts at the pile; one that already existed starts from where it lies.
    const bool existed = GinPokeMono::IsContainCard(data);
    GinPokeMono* card = GinPokeMono::GetSingleCard(data, CardPos_tr);
    if (!card) return;
    engine::RectTransform* rt = card->mRectTranseform();
    if (!existed && pileCard_tr) rt->SetPosition(pileCard_tr->position());
    card->gameObject()->SetSiblingIndex(0);
    // Clears scale and rotation a reused card may still carry. It has to come before fromRot is
    // read, because the flight starts from this rotation.
    rt->localScale = glm::vec3(1.f);
    rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    card->SetTranseColor();
    engine::Handle<game_view> self(this);
    // Shared by the flight and the direct path. It captures the card's data and a handle to the
    // view, not the card object, so a late landing on a closed view does nothing.
    auto land = [self, data] {
        game_view* v = self.Get();
        if (!v) return;
        if (v->mCardGroupFunc) v->mCardGroupFunc->PickCard(data);
        if (v->mShowPile) v->mShowPile->ShowArea(true);
    };
    // While a game is being restored the pick has already happened, so the card is handed over
    // without a flight.
    if (mGameData->isRebuild()) {
        land();
    } else {
        // Index 13 of 14 is the last place in a full hand, counted from zero. Only its rotation is
        // used; the position comes from pickCardPos_tr.
        const CardOperatorManager::Pose slot = CardOperatorManager::Instance().GetOrgPosAndRot(13, 14);
        const glm::quat parentRot = CardPos_tr ? CardPos_tr->rotation() : glm::quat(1.f, 0.f, 0.f, 0.f);
        // The slot's rotation is relative to the hand, while the tween writes world rotations, so
        // it is combined with the hand's own. The parent must stand on the left.
        const glm::quat toRot = parentRot * slot.rotation;
        const glm::vec3 toPos = pickCardPos_tr ? pickCardPos_tr->position() : rt->position();
        const glm::vec3 fromPos = rt->position();
        const glm::quat fromRot = rt->rotation();
        engine::Handle<engine::RectTransform> h(rt);
        // Moves and turns along one parameter: at 0.25 the card has covered a quarter of the way.
        // The blended quaternion is shorter than unit length, hence the normalize. glm's
        // quaternion lerp expects a factor from 0 to 1, which the linear ease respects; an ease
        // that overshoots would not.
        engine::Tween fly = engine::Tweens::Value(0.f, 1.f, kPickFlyTime, [h, fromPos, fromRot, toPos, toRot](float v) {
                                if (!h) return;
                                h->SetPosition(fromPos + (toPos - fromPos) * v);
                                h->SetRotation(glm::normalize(glm::lerp(fromRot, toRot, v)));
                            })
                                .SetEase(engine::Ease::Linear)
                                .OnComplete(land)
                                .SetLink(card->gameObject());
        SingleAnimation::Get(card->gameObject()).ShowAni(fly, false);
    }
    // Updated straight away and not on landing, so the count already excludes the card in flight.
    if (RemainCard_txt) RemainCard_txt->SetText(std::to_string(mGameData->GetRemainCardNum()));
}

// Takes the total from the hook instead of counting messages, so a repeated or missed message
// cannot make it drift. mChatNum keeps the true count while the text stops at kChatBadgeMax; at 0
// the badge is scaled away.
void game_view::ChatBadge() {
    ENGINE_SLOT(game_view, ChatBadge);
    const int32_t n = TheHooks().unreadChat ? TheHooks().unreadChat() : 0;
    mChatNum = n;
    ScaleOf(chatPop_tr, n >= 1 ? 1.f : 0.f);
    if (chatPop_txt) chatPop_txt->SetText(std::to_string(std::min(n, kChatBadgeMax)));
}

// No task list at all hides the dial. With a list, the marker of each task still below its
// requirement is switched off.
void game_view::DialTask() {
    ENGINE_SLOT(game_view, DialTask);
    if (!dial_tr) return;
    std::optional<std::vector<int32_t>> states =
        TheHooks().spinTaskStates ? TheHooks().spinTaskStates() : std::nullopt;
    if (!states) {
        SetShown(dial_tr, false);
        return;
    }
    for (size_t i = 0; i < states->size(); ++i) {
        // States count from 0 and conditions from 1. With state 0 at value 1 and condition 1
        // needing 3, the child "state_0" is switched off; at value 3 it is left alone. Without a
        // condition hook the requirement is 0.
        const int32_t need = TheHooks().spinCondition ? TheHooks().spinCondition(static_cast<int32_t>(i) + 1) : 0;
        if ((*states)[i] >= need) continue;
        if (engine::GameObject* child = dial_tr->gameObject()->Find("state_" + std::to_string(i)))
            child->SetActive(false);
    }
}

// Lifts the table layer into the 3D scene and puts the widgets at the scene's poses. The lift
// happens once, guarded by mSplit_, while the placement is worked out again on each call.
void game_view::SplitAndPlace() {
    ENGINE_SLOT(game_view, SplitAndPlace);
    SceneUIInfoMgr& scene = SceneUIInfoMgr::Instance();
    engine::Camera* cam = TableCamera();
    // Screen placement below needs the screen layer where it will be drawn,
    // also before the view's first frame.
    if (engine::Canvas* own = RootCanvas()) own->UpdateRootTransform();
    if (secondView_tr && !mSplit_) {
        mSplit_ = true;
        engine::GameObject* layer = secondView_tr->gameObject();
        // The world rotation is saved because changing the parent can alter it; it is written back
        // right after the move.
        const glm::quat rot = secondView_tr->rotation();
        layer->SetParent(gameObject()->parent());
        secondView_tr->SetRotation(rot);
        auto* canvas = layer->GetComponent<engine::Canvas>();
        if (!canvas) canvas = layer->AddComponent<engine::Canvas>();
        canvas->renderMode = engine::RenderMode::WorldSpace;
        canvas->worldCamera = engine::Handle<engine::Camera>(cam);
        canvas->overrideSorting = true;
        // One below the view's own order, so buttons and popups of the first view lie over the
        // table: with the view at 10 the table gets 9. Without a root canvas it is -1.
        canvas->sortingOrder = RootCanvas() ? RootCanvas()->sortingOrder - 1 : -1;
        // Its own canvas takes its own taps: the pile, the hand and the discard pile.
        if (!layer->GetComponent<engine::GraphicRaycaster>()) layer->AddComponent<engine::GraphicRaycaster>();
        // Scale, position and rotation of the layer are settled before any widget is placed.
        // Changing them afterwards would carry the placed children away from their scene
        // positions.
        secondView_tr->localScale = glm::vec3(scene.mDefaultScale_());
        if (cam) {
            const engine::RectTransform* camRt = engine::RectTransform::Of(cam->gameObject());
            const glm::vec3 camPos = camRt ? camRt->position() : glm::vec3(0.f);
            const glm::vec3 fwd = camRt ? camRt->forward() : glm::vec3(0.f, 0.f, 1.f);
            // Sets the layer straight in front of the camera: with the camera at (0, 0, -10)
            // looking along +z and a distance of 5, it lands at (0, 0, -5). The next line turns it
            // to match the camera.
            secondView_tr->SetPosition(camPos + fwd * scene.mUIDis_());
            if (camRt) secondView_tr->SetRotation(camRt->rotation());
        }
    }
    // A pose the scene does not have leaves its widget where the template put it.
    auto place = [this](engine::RectTransform* ui, e3DPos pos) {
        if (std::shared_ptr<Scene3dPosWarpItem> p = GetScenePos(pos)) GameViewUtil::SetWorldPos(*p, ui);
    };
    place(pileCard_tr, e3DPos::pilePos);
    place(Joker_tr, e3DPos::jokePos);
    place(Table_tr, e3DPos::throwCardPos);
    place(area_declare_tr, e3DPos::declareCardPos);
    place(Pointer_tr, e3DPos::centerPos);
    // The raise is added to the position the widget has after placing, so it must follow the place
    // call.
    if (Pointer_tr) Pointer_tr->SetPosition(Pointer_tr->position() + glm::vec3(0.f, kPointerRaise, 0.f));
    if (std::shared_ptr<Scene3dPosWarpItem> centre = GetScenePos(e3DPos::centerPos)) {
        // Overrides only the pile's position with the table centre. The earlier placement at
        // pilePos still counts when the scene has no centre pose.
        if (pileCard_tr) pileCard_tr->SetPosition(centre->pos);
        place(GinLock_tr, e3DPos::centerPos);
    }
    place(circleBlure_tr, e3DPos::throwCardPos);
    // Waits for the placement above, because a centre may take its own position from these
    // widgets.
    for (IGameCenter* centre : mGameCenters) centre->Init(this);
    SetHeadSrcPos();
    if (std::shared_ptr<Scene3dPosWarpItem> throwPos = GetScenePos(e3DPos::throwCardPos)) {
        // The discard position is a scene point, so it is projected through the camera for these
        // two roots. The sideways shift for the button root is then added to the projected place.
        GameViewUtil::SetScrPos(throwPos->pos, TableBtnRoot_tr, cam);
        GameViewUtil::SetScrPos(throwPos->pos, TableInfoRoot_tr, cam);
        if (TableBtnRoot_tr) TableBtnRoot_tr->SetLocalPosition(TableBtnRoot_tr->localPosition() + glm::vec3(kTableBtnShift, 0.f, 0.f));
    }
}

// Moves heads 1 to 5 to their seats on screen and leaves head 0 in its fixed place. Before
// ComposeModels the list is empty, and the size test returns early.
void game_view::SetHeadSrcPos() {
    ENGINE_SLOT(game_view, SetHeadSrcPos);
    if (mHeadParents.size() < 6) return;
    engine::Camera* cam = TableCamera();
    for (int n = 1; n <= 5; ++n) {
        // Seat n maps to pos1 + n - 1, so head 3 uses pos1 + 2. This needs pos1 and the four
        // values after it to stay consecutive in e3DPos.
        std::shared_ptr<Scene3dPosWarpItem> seat = GetScenePos(static_cast<e3DPos>(static_cast<int>(e3DPos::pos1) + n - 1));
        if (seat) GameViewUtil::SetScrPos(seat->pos, mHeadParents[static_cast<size_t>(n)], cam);
    }
}

// Rebuilds the list of hand cards from the game data, in the data's order. The old list is cleared
// even when there is no data, so no stale card pointers remain. The pointers are borrowed:
// OnRelease gives the cards back to the cache and clears the list.
void game_view::ReCreatCardObs() {
    ENGINE_SLOT(game_view, ReCreatCardObs);
    mCardsOb.clear();
    if (!mGameData) return;
    const bool plain = TheHooks().isGin && TheHooks().isGin();
    for (const GinPokeData& data : mGameData->GetCards()) {
        GinPokeMono* card = GinPokeMono::GetSingleCard(data, CardPos_tr);
        if (!card) continue;
        if (plain) card->SetPureData(data);
        mCardsOb.push_back(card);
    }
}

// Prepares the fan for a new hand. Spacing and operator centre are set and the card list rebuilt
// before InitCardsData, which lays the hand out from them. Until this has run, FreshPokes does
// nothing.
void game_view::InitCardOperatorAndGroupOperator(ICardOperator* opercenter, float interDistance) {
    ENGINE_SLOT(game_view, InitCardOperatorAndGroupOperator, opercenter, interDistance);
    CustomDebug::LogWarning("opercenter is init!!!!");
    CardOperatorManager& fan = CardOperatorManager::Instance();
    fan.IntervalDistance(interDistance);
    fan.mOperCenter(opercenter);
    ReCreatCardObs();
    std::shared_ptr<ThrowCardRange> range = ThrowCardRange::FromViewEffects(TableCamera(), ThrowCardParent_tr, pileCard_tr);
    fan.InitCardsData(mCardsOb, range);
}

// Refreshes the hand from the game data; a negative value means no card was just picked, and 0 is
// a valid card. HasInstance is asked first so that a refresh arriving after OnHide does not touch
// a released manager.
void game_view::FreshPokes(int32_t cardValue) {
    ENGINE_SLOT(game_view, FreshPokes, cardValue);
    if (!CardOperatorManager::HasInstance() || !CardOperatorManager::Instance().mOperCenter()) return;
    ReCreatCardObs();
    GinPokeMono* picked = cardValue >= 0 ? GinPokeMono::GetSingleCard(GinPokeData(cardValue, -1), nullptr) : nullptr;
    CardOperatorManager::Instance().RefreshCardList(mCardsOb, picked);
}

// Reaches only the cards of the last ReCreatCardObs, so a rebuilt hand needs the call again.
void game_view::SetCardJokerShow() {
    ENGINE_SLOT(game_view, SetCardJokerShow);
    for (GinPokeMono* card : mCardsOb)
        if (card) card->EnableJoker(true);
}

// Does in one call what eDiscardAni and eDiscardCard do separately, with the value read once for
// both.
void game_view::DiscardCard() {
    ENGINE_SLOT(game_view, DiscardCard);
    if (!mGameData) return;
    const int32_t value = mGameData->GetDiscardCard();
    if (mTable) mTable->SelfDiscardCard(value);
    if (mCardGroupFunc) mCardGroupFunc->DiscardCard(GinPokeData(value, -1));
}

// Lowers the hand to the height given by the presentation values, at once or over kHideHandTime.
// The horizontal position is kept.
void game_view::HideHandCard(bool immediat) {
    ENGINE_SLOT(game_view, HideHandCard, immediat);
    if (!CardPos_tr) return;
    // Where the lowered hand lies is the content's to say; without it the
    // hand stays where it is rather than go somewhere made up.
    if (!mParts_.effects) {
        CustomDebug::LogError("failed to lower the hand: no presentation values");
        return;
    }
    float down = 0.f;
    try {
        // A lookup that throws is logged and ends the method, so the hand is not sent to the
        // default height of 0.
        down = mParts_.effects->GetFloat("dropDown");
    } catch (const std::exception& e) {
        CustomDebug::LogError(std::string("failed to lower the hand: ") + e.what());
        return;
    }
    // The value is a target height and not an offset, so lowering twice ends at the same place.
    const glm::vec2 to{CardPos_tr->anchoredPosition.x, down};
    if (immediat) {
        CardPos_tr->anchoredPosition = to;
        return;
    }
    engine::Handle<engine::RectTransform> h(CardPos_tr);
    const glm::vec2 from = CardPos_tr->anchoredPosition;
    // Going from height 0 to -200, the hand is at -50 when v is 0.25. The handle makes a late step
    // harmless once the hand is gone.
    engine::Tween t = engine::Tweens::Value(0.f, 1.f, kHideHandTime, [h, from, to](float v) {
                          if (h) h->anchoredPosition = from + (to - from) * v;
                      })
                          .SetEase(engine::Ease::Linear)
                          .SetLink(CardPos_tr->gameObject());
    SingleAnimation::Get(CardPos_tr->gameObject()).ShowAni(t, false);
}

// Shows the waiting text with dots that grow and start over. The master of a private game does not
// get it.
void game_view::ShowWaitRivalText() {
    ENGINE_SLOT(game_view, ShowWaitRivalText);
    if (isGin13Private || !WaitRival_txt) return;
    engine::GameObject* ob = WaitRival_txt->gameObject();
    ob->SetActive(true);
    WaitRival_txt->rectTransform()->localScale = glm::vec3(1.f);
    const std::string base =
        Localization::GetStr(PrivateState() == ePrivateGameState::PrivateGuest ? "TIPS_PJ_013" : "TIPS_PJ_006");
    WaitRival_txt->SetText(base);
    engine::Handle<engine::Text> h(WaitRival_txt);
    engine::Sequence seq = engine::Tweens::NewSequence();
    // Four steps, from no dots to three, each lasting kWaitDotTime, so one round takes four times
    // that. Every step writes the full text, so the dots do not pile up.
    for (const char* dots : {"", ".", "..", "..."}) {
        const std::string text = base + dots;
        seq.AppendCallback([h, text] {
            if (h) h->SetText(text);
        });
        seq.AppendInterval(kWaitDotTime);
    }
    seq.SetLoops(-1, engine::LoopType::Restart).SetLink(ob);
    // Handed to the object's SingleAnimation so that EndShowWaitRivalText can stop the endless
    // loop through the same object.
    SingleAnimation::Get(ob).ShowAni(engine::Tween(seq.id()), false);
}

// Stops the loop before hiding the text. The object is switched off and also scaled to 0, and
// ShowWaitRivalText undoes both.
void game_view::EndShowWaitRivalText() {
    ENGINE_SLOT(game_view, EndShowWaitRivalText);
    if (!WaitRival_txt) return;
    engine::GameObject* ob = WaitRival_txt->gameObject();
    SingleAnimation::Get(ob).ClearAni(false);
    ob->SetActive(false);
    WaitRival_txt->rectTransform()->localScale = glm::vec3(0.f);
}

// Pops the button root from nothing to full size; OutBack goes slightly past 1 before settling. It
// also brings the root back after DisableAllTableThing has scaled it to 0.
void game_view::EnableHistoryCardBtn() {
    ENGINE_SLOT(game_view, EnableHistoryCardBtn);
    if (!TableBtnRoot_tr) return;
    engine::Handle<engine::RectTransform> h(TableBtnRoot_tr);
    TableBtnRoot_tr->localScale = glm::vec3(0.f);
    engine::Tween pop = engine::Tweens::To([h] { return h ? h->localScale : glm::vec3(1.f); },
                                          [h](glm::vec3 s) {
                                              if (h) h->localScale = s;
                                          },
                                          glm::vec3(1.f), 0.25)
                            .SetEase(engine::Ease::OutBack)
                            .SetLink(TableBtnRoot_tr->gameObject());
    SingleAnimation::Get(TableBtnRoot_tr->gameObject()).ShowAni(pop, false);
}

void game_view::ShowGameCenter(bool show) {
    ENGINE_SLOT(game_view, ShowGameCenter, show);
    for (IGameCenter* centre : mGameCenters) {
        if (show) centre->Show();
        else centre->Hide();
    }
}

// The number picks the wording as well as the figure. With 7 the banner shows the GV_14 text with
// 7 and mKikeSprite, and the points go to 7; with 0 it shows genStr and mGenSprite, and the points
// go to 0. kNoPointChange leaves the points alone. The message goes out on hiding too, so
// listeners follow both changes.
void game_view::EnableGinKikeInfo(bool show, int32_t num, const std::string& genStr) {
    ENGINE_SLOT(game_view, EnableGinKikeInfo, show, num, genStr);
    SetShown(GinLock_tr, show);
    if (show) {
        if (num != 0) {
            if (declareTime_txt) declareTime_txt->SetText(CompositeFormatArgs(Localization::GetStr("GV_14"), num));
            if (mGinLockImg) mGinLockImg->SetSprite(mKikeSprite);
        } else {
            if (declareTime_txt) declareTime_txt->SetText(genStr);
            if (mGinLockImg) mGinLockImg->SetSprite(mGenSprite);
        }
    }
    if (num != kNoPointChange) SetPointTxtNum(num);
    MsgMgr::Instance().SendMsg(0, eMsg::eShowGinKnock, show);
}

void game_view::SetPointTxtNum(int32_t num) {
    ENGINE_SLOT(game_view, SetPointTxtNum, num);
    if (!mPointTxt) return;
    // Read before SetToNum, because the old figure's width is needed below.
    const std::string before = Point_txt ? Point_txt->text() : std::string();
    mPointTxt->SetToNum(num);
    mPointTxt->ShowAni(false);
    // The difference label would rise through the figure's own digits, and a
    // short figure and its change then read as one number ("+031"): it rises
    // beside the figure instead, ending at the figure's left, clear of the
    // widest of the old and new figure.
    engine::Text* label = mPointTxt->CopyText();
    if (!label || !Point_txt) return;
    const std::string after = std::to_string(num);
    const size_t longest = std::max({before.size(), after.size(), size_t{1}});
    // Average width of one digit: "31" measuring 40 gives 20. An empty text would mean dividing by
    // zero, so the width is then estimated from the font size.
    const float digit = before.empty() ? static_cast<float>(Point_txt->fontSize()) * 0.6f
                                       : Point_txt->preferredWidth() / static_cast<float>(before.size());
    const engine::RectTransform* figure = Point_txt->rectTransform();
    engine::RectTransform* rt = label->rectTransform();
    label->SetAlignment(engine::TextAnchor::MiddleRight);
    // Both rects are taken as centred on their x. With the figure at 100, digits 20 wide, two of
    // them and a label 80 wide, the label's centre is 100 - 20 - 40 = 40 less the gap, so its
    // right edge stops one gap short of the figure.
    rt->anchoredPosition.x = figure->anchoredPosition.x - digit * static_cast<float>(longest) * 0.5f - kPointLabelGap -
                             rt->sizeDelta.x * 0.5f;
}

// Closes what may lie over the table: the named views, the panels behind the hook, and whatever a
// tap on TopEv_tr closes.
void game_view::DisableTopUIs() {
    ENGINE_SLOT(game_view, DisableTopUIs);
    UIManager& ui = UIManager::Instance();
    for (const char* name : {"gamechat_view", "roleinfo_view_v2", "tutorial_view"}) ui.CloseView(name);
    if (TheHooks().closeTopPanels) TheHooks().closeTopPanels();
    if (!TopEv_tr) return;
    // Calls the tap handler directly with an empty event, so the handler must not depend on a real
    // pointer position here.
    if (auto* press = TopEv_tr->gameObject()->GetComponent<TransePress>(); press && press->mFunc) {
        engine::PointerEventData data;
        press->mFunc(data, TopEv_tr->gameObject());
    }
}

// Hides the table by scale and not by deactivating, so the objects stay active and can be brought
// back by scaling alone. kNoPointChange removes the banner without touching the points.
void game_view::DisableAllTableThing() {
    ENGINE_SLOT(game_view, DisableAllTableThing);
    if (pileCard_tr) ScaleOf(pileCard_tr->parentRect(), 0.f);
    ScaleOf(pileCard_tr, 0.f);
    ScaleOf(Table_tr, 0.f);
    ScaleOf(TableBtnRoot_tr, 0.f);
    ScaleOf(OutBtns_tr, 0.f);
    if (mShowPile) mShowPile->ShowArea(false);
    EnableGinKikeInfo(false, kNoPointChange, "");
}

void game_view::SetBottomIconActive(bool show) {
    ENGINE_SLOT(game_view, SetBottomIconActive, show);
    SetShown(chatBtn_tr, show);
    SetShown(emojiBtn_tr, show);
    SetShown(dial_tr, show);
}

// Does nothing when the tween was never made or has ended, for example because the template has no
// inbox button.
void game_view::RefGiftBagAmin() {
    ENGINE_SLOT(game_view, RefGiftBagAmin);
    if (!mInboxPunch_.IsActive()) return;
    if (TheHooks().canClaimOnlineReward && TheHooks().canClaimOnlineReward()) {
        mInboxPunch_.Play();
        return;
    }
    // A pause can stop the punch halfway, say at scale 1.2, so the button is put back to its
    // normal size.
    mInboxPunch_.Pause();
    ScaleOf(btn_inBox_tr, 1.f);
}

// OnRelease calls this as well, so it has to bear being run again after an ordinary hide.
void game_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(game_view, poke::UIBase, OnHide);
    CardOperatorManager::StaticRelease();
    if (mCardGroupFunc) mCardGroupFunc->DestoryAll();
    UIBase::OnHide();
}

// Takes the table down in a fixed order: animations, notice to listeners, registrations, models,
// cards, then objects. The steps that need the widgets come before the layers are destroyed.
void game_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(game_view, poke::UIBase, OnRelease);
    // Both layers are walked separately because after the split the second is not below the view.
    // Stopping the animations first keeps their completion callbacks from running into a
    // half-closed table.
    for (engine::RectTransform* layer : {firstView_tr, mSecondView_.Get()}) {
        if (!layer) continue;
        for (IAni* ani : layer->gameObject()->GetComponentsInChildren<IAni>(true)) ani->ClearAni(false);
    }
    // Sent while this is still the current instance, so listeners can reach the view one last
    // time; the next line ends that.
    MsgMgr::Instance().SendMsg(0, eMsg::eGameViewClose);
    if (sIns == this) sIns = nullptr;
    // Done before the models close, so that no message is passed on to a closed model.
    for (eMsg ms : mLisenMs) MsgMgr::Instance().UnRegist(ms, this);
    AndroidBackInvoke::Unregist(this);
    if (TheHooks().closeStoreAndDial) TheHooks().closeStoreAndDial();
    // The models are closed but stay in the list, which keeps mTable, mShowPile and the other raw
    // shortcuts valid for the steps that follow.
    for (size_t i = 0; i < mModelFunctions.size(); ++i) mModelFunctions[i]->Close();
    OnHide();
    // The card objects go back to the cache before the layers that hold them
    // are marked for destruction: the cache takes no object on its way out.
    // The deal's joker card lies outside the registry.
    if (mParts_.dealtJoker) mParts_.dealtJoker->Release();
    GinPokeCache::Instance().AddSingleCard2Cache();
    // The cards now belong to the cache, so the borrowed pointers are dropped.
    mCardsOb.clear();
    // The table's round and chip records close with it.
    GlobalData::Instance().Remove(static_cast<int32_t>(eGlobalData::eRoundInfo));
    GlobalData::Instance().Remove(static_cast<int32_t>(eGlobalData::eChipNumber));
    // After the split the table layer no longer lies under the view.
    if (engine::RectTransform* layer = mSecondView_.Get(); layer && mSplit_) layer->gameObject()->Destroy();
    // Last: outside a frame the base release destroys this component at once.
    UIBase::OnRelease();
}

// Ties kViewName to this class, so it has to run before the table is first opened by that name.
void RegisterGameView() {
    ENGINE_SLOT_STATIC(poke, RegisterGameView);
    UIManager::RegisterView<game_view>(game_view::kViewName);
}

}  // namespace poke
