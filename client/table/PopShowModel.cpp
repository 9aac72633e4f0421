/*
 * Turns a received chat into a timed speech bubble beside the speaker. GameViewShowPopModel finds
 * the speaker's seat in the game data, rotates it so that the own seat is 0, and passes it to
 * PopShowModel, which takes a bubble from the pool for that seat's direction, fills and animates
 * it, and gives it back when the animation ends. Opening the settlement board clears the display
 * action, after which further chats are dropped. InitShowPopModel must have built mShow before a
 * chat can show.
 */
#include "client/table/PopShowModel.h"

#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/eMsg.h"
#include "client/core/GameObjectPool.h"
#include "client/core/role/PlayerInfoUtil.h"
#include "client/core/role/RoleInfo.h"
#include "client/table/GameChatUtil.h"
#include "client/table/PoolKeys.h"
#include "client/table/WarpPlayer.h"
#include "client/table/game_view.h"
#include "client/ui/LeftCommPop.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UiSound.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

PopShowModel::TextFilter& Filter() {
    static PopShowModel::TextFilter filter;
    return filter;
}

// Wraps a negative value into 0..count-1 as well: with count 6, -1 % 6 is -1 in C++, and adding 6
// gives 5. The count must be above zero, which both callers check.
int32_t Mod(int32_t v, int32_t count) { return ((v % count) + count) % count; }

engine::GameObject* TakeBubble(PopShowModel::eDir dir) {
    return dir == PopShowModel::eDir::eLeft ? GameObjectPool<LeftCommPop>::Get() : GameObjectPool<RightCommPop>::Get();
}

// Must get the direction the bubble was taken with, or it would land in the other pool.
void ReturnBubble(PopShowModel::eDir dir, engine::GameObject* ob) {
    if (dir == PopShowModel::eDir::eLeft)
        GameObjectPool<LeftCommPop>::Release(ob);
    else
        GameObjectPool<RightCommPop>::Release(ob);
}

// Rows of the phrase table are 1..length; anything else from the wire is no phrase.
bool IsPhraseRow(const std::shared_ptr<lua_table_interface>& table, int32_t row) {
    return table && row >= 1 && row <= table->GetLength() && table->ContainKey_int(row);
}

}  // namespace

void PopShowModel::SetTextFilter(TextFilter filter) {
    ENGINE_SLOT_STATIC(PopShowModel, SetTextFilter, filter);
    Filter() = std::move(filter);
}

PopShowModel::PopShowModel(PopPos getPopPos, const std::vector<eDir>& dirs, engine::RectTransform* parent,
                           Gender gender)
    : mShowParent(parent), mPopWorldPos(std::move(getPopPos)), mGender(std::move(gender)) {
    ENGINE_SLOT_CTOR(PopShowModel, mPopWorldPos, dirs, parent, mGender);
    mDirs.reserve(6);
    mDirs.assign(dirs.begin(), dirs.end());
    // The action captures this, so a copy of the model would still call into the original object.
    // ShowPop goes through it, and clearing it is what turns the bubbles off.
    mPopAction = [this](const game::RoomChat& chat, int32_t pos) { Show(chat, pos); };
}

void PopShowModel::ShowPop(const game::RoomChat& chat, int32_t pos) {
    ENGINE_SLOT(PopShowModel, ShowPop, chat, pos);
    if (mPopAction) mPopAction(chat, pos);
}

void PopShowModel::DisableChatPop() {
    ENGINE_SLOT(PopShowModel, DisableChatPop);
    mPopAction = nullptr;
}

int32_t PopShowModel::LogicPos2UIPos(int32_t selfPos, int32_t logicPos, int32_t count) {
    ENGINE_SLOT_STATIC(PopShowModel, LogicPos2UIPos, selfPos, logicPos, count);
    if (count <= 0) return -1;
    // The own seat becomes 0 and the rest follow in order: own seat 4, speaker at 1 and count 6
    // give 1 + 6 - 4 = 3.
    return Mod(logicPos + count - selfPos, count);
}

int32_t PopShowModel::UIPos2LogicPos(int32_t selfPos, int32_t uiPos, int32_t count) {
    ENGINE_SLOT_STATIC(PopShowModel, UIPos2LogicPos, selfPos, uiPos, count);
    if (count <= 0) return -1;
    // Undoes LogicPos2UIPos: own seat 4 and UI seat 3 give 7, which wraps to 1.
    return Mod(selfPos + uiPos, count);
}

std::string PopShowModel::BubbleText(const game::RoomChat& chat) {
    ENGINE_SLOT_STATIC(PopShowModel, BubbleText, chat);
    std::string text = chat.messagecontext();
    if (!text.empty()) {
        // Masked whole, then cut, so a cut can never leave half a bad word unmasked.
        if (Filter()) text = Filter()(text);
        text = GameChatUtil::CutFreeText(text);
    }
    // Tested again rather than as an else, so free text that masking or cutting left empty also
    // falls back to the phrase.
    if (text.empty()) text = GameChatUtil::PhraseText(chat.enummessage());
    return text;
}

void PopShowModel::PlayVoice(const game::RoomChat& chat, int32_t pos) {
    ENGINE_SLOT(PopShowModel, PlayVoice, chat, pos);
    if (!mGender) return;
    std::shared_ptr<lua_table_interface> table = GameChatUtil::PhraseTable();
    if (!IsPhraseRow(table, chat.enummessage())) return;
    int32_t gender = 0;
    RoleInfo& role = RoleInfo::Instance();
    // The own gender comes from the login reply; for other speakers the callback is asked with
    // their seat and id.
    if (role.mLoginRsp && role.mLoginRsp->playeinfo().roleid() == chat.id())
        gender = PlayerInfoUtil::getGender(role.mLoginRsp->playeinfo().area());
    else
        gender = mGender(pos, chat.id());
    UiSound::Play(table->GetInt(chat.enummessage(), gender != 0 ? "female" : "male"));
}

void PopShowModel::Show(const game::RoomChat& chat, int32_t pos) {
    ENGINE_SLOT(PopShowModel, Show, chat, pos);
    // mDirs has one entry for each UI seat, so its size bounds pos. This also stops the -1 that
    // LogicPos2UIPos returns for a bad count.
    if (pos < 0 || pos >= static_cast<int32_t>(mDirs.size())) {
        CustomDebug::LogErrorFormat("显示的pos超过{0}:{1}", mDirs.size(), pos);
        return;
    }
    const eDir dir = mDirs[static_cast<size_t>(pos)];
    engine::GameObject* ob = TakeBubble(dir);
    if (!ob) {
        CustomDebug::LogError("no chat bubble to show: its pool has no template");
        return;
    }
    auto* rt = engine::RectTransform::Of(ob);
    if (!rt) rt = ob->AddComponent<engine::RectTransform>();
    if (engine::RectTransform* parent = mShowParent.Get()) ob->SetParent(parent->gameObject());
    // A pooled bubble may carry over its last state. The scale is zeroed before the bubble is
    // activated, so it is not seen at full size ahead of the pop-in.
    rt->localScale = glm::vec3(0.f);
    rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    ob->SetActive(true);
    if (mPopWorldPos) rt->SetPosition(mPopWorldPos(pos, chat.id()));

    PlayVoice(chat, pos);

    if (auto* text = ob->GetComponentInChildren<engine::Text>(true)) {
        // Players' text is shown as typed, never as markup.
        text->SetSupportRichText(false);
        text->SetText(BubbleText(chat));
    }

    // The tween outlives this call, so it holds handles and checks them on each step instead of
    // keeping a plain pointer to a bubble that may be destroyed.
    engine::Handle<engine::RectTransform> h(rt);
    auto scaleTo = [h](float to, double seconds, engine::Ease ease) {
        return engine::Tweens::To([h] { return h ? h->localScale.x : 0.f; },
                                  [h](float s) {
                                      if (h) h->localScale = glm::vec3(s);
                                  },
                                  to, seconds)
            .SetEase(ease);
    };
    engine::Handle<engine::GameObject> obH(ob);
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Append(scaleTo(1.f, kPopInTime, engine::Ease::OutBack));
    seq.AppendInterval(kHoldTime);
    seq.Append(scaleTo(0.f, kPopOutTime, engine::Ease::InBack));
    // After 0.5 + 2 + 0.3 = 2.8 seconds the bubble goes back to its pool, unless it is already
    // being destroyed.
    seq.AppendCallback([obH, dir] {
        if (obH && !obH->IsDestroying()) ReturnBubble(dir, obH.Get());
    });
    seq.SetLink(ob);
    SingleAnimation::Get(ob).ShowAni(engine::Tween(seq.id()), false);
}

IGameData* GameViewShowPopModel::GameData() const {
    ENGINE_SLOT(GameViewShowPopModel, GameData);
    if (mGameData) return mGameData.get();
    // A game that is not one of the view's models is the view's own game data.
    return mView ? mView->mGameData.get() : nullptr;
}

void GameViewShowPopModel::Init(game_view* view) {
    ENGINE_SLOT(GameViewShowPopModel, Init, view);
    mView = view;
    mGameData = nullptr;
    if (view)
        for (const auto& m : view->ModelFunctions())
            if (auto data = std::dynamic_pointer_cast<IGameData>(m)) {
                mGameData = data;
                break;
            }
    // Runs after mView and mGameData are set, so a game's override can use them.
    InitShowPopModel(view);
    mMs = {eMsg::eJiesuanViewOpen};
    for (eMsg ms : mMs) MsgMgr::Instance().Regist(ms, this);
    mRegistered_ = true;
}

void GameViewShowPopModel::Close() {
    ENGINE_SLOT(GameViewShowPopModel, Close);
    if (!mRegistered_) return;
    for (eMsg ms : mMs) MsgMgr::Instance().UnRegist(ms, this);
    mRegistered_ = false;
}

bool GameViewShowPopModel::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(GameViewShowPopModel, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eJiesuanViewOpen && mShow) mShow->DisableChatPop();
    return false;
}

int32_t GameViewShowPopModel::selfPos() {
    ENGINE_SLOT(GameViewShowPopModel, selfPos);
    // A found seat is cached and not looked up again; while the value is -1, the lookup repeats
    // until the own role is seated.
    if (mSelfPos_ >= 0) return mSelfPos_;
    IGameData* data = GameData();
    RoleInfo& role = RoleInfo::Instance();
    if (!data || !role.mLoginRsp) return -1;
    std::shared_ptr<WarpPlayer> self = data->GetPlayerById(role.mLoginRsp->playeinfo().roleid());
    if (self && self->mGamePlayer) mSelfPos_ = self->mGamePlayer->pos();
    return mSelfPos_;
}

void GameViewShowPopModel::ShowPop(const game::RoomChat& chat) {
    ENGINE_SLOT(GameViewShowPopModel, ShowPop, chat);
    // Only the view that is currently the game_view instance shows chats.
    if (!mShow || !mView || game_view::mIns() != mView) return;
    IGameData* data = GameData();
    std::shared_ptr<WarpPlayer> speaker = data ? data->GetPlayerById(chat.id()) : nullptr;
    if (!speaker || !speaker->mGamePlayer) return;
    mShow->ShowPop(chat, PopShowModel::LogicPos2UIPos(selfPos(), speaker->mGamePlayer->pos(), kSeats));
}

}  // namespace poke
