/*
 * Builds and refreshes the heads of the red/black table: the listed players, the own player and
 * one shared head for everybody else. When the view is created, the system puts a head object into
 * each slot, copies the head template under the listed and own anchors, wires the clicks and then
 * posts that the heads are ready. A refresh request picks heads by id or takes them all, sets
 * their type mask and calls Fresh. Each head hands itself to its small parts, which pull what they
 * need through its interfaces. State lives in the table data, which is looked up anew on each use.
 */
#include "client/redblack/RedBlackFightPlayerSystem.h"
#include "client/table/HeadPicture.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "client/content/assets/IHeadImage.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/redblack/red_black_view.h"
#include "client/table/GameCommonBtn.h"
#include "client/table/UIHeadGold.h"
#include "client/table/UIHeadImg.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIBase.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/effects/goldFlyEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Null when there is no table, so callers test it. The result is for use within one call and is
// not stored, since each round gets a new table.
RedBlackFightData* Table() { return RedBlackFightDataUtil::mData(); }

// Null unless both the table and its view exist, which lets the anchor and curve lookups below
// test one pointer only.
engine::GameObject* ViewRoot() {
    RedBlackFightData* table = Table();
    UIBase* view = table ? table->mView.Get() : nullptr;
    return view ? view->gameObject() : nullptr;
}

// Gives null both for a node that is gone and for one without a text component, so the text
// getters of the heads can return null at any time.
engine::Text* TextOf(const engine::Handle<engine::GameObject>& node) {
    engine::GameObject* ob = node.Get();
    return ob ? ob->GetComponent<engine::Text>() : nullptr;
}

// UI data is fetched by slot on each call and not kept in the head. That is why a head can be
// created first and have its nodes filled in by CreateSinglePlayer afterwards.
RBHeadUIData* UiOf(int32_t idx) {
    RedBlackFightData* table = Table();
    return table ? table->mPlayers.GetHeadUiData(idx) : nullptr;
}

// An empty slot's record: a fresh empty one, so a throw on it changes no shared record.
std::shared_ptr<RBHeadData> EmptyRecord() { return std::make_shared<RBHeadData>(RBHeadData::Default()); }

// The makers of the throw parts, shared by all tables. Heads read them when they are created, so a
// head made before Set has run gets no throw part and keeps none until SwitchThrower gives it one.
RedBlackHeadParts& Parts() {
    static RedBlackHeadParts parts;
    return parts;
}

// An unset maker gives a null part. The heads test for that before they throw, so a table without
// makers still shows pictures, gold and wins.
std::unique_ptr<IUIHeadBase> MakePart(const RedBlackHeadParts::Part& maker) { return maker ? maker() : nullptr; }

// One record reused by all throws: each CreateGold overwrites the previous values.
RBFreshCoin& FreshCoin() {
    static RBFreshCoin coin;
    return coin;
}

// Moves the head's shake root along its offset, scaled by the curve. With a rest position of zero,
// an offset of (30, 0, 0) and a curve value of 0.5, the root stands at x = 15. Without a curve the
// factor is 0 and the root is just held at its rest position.
void Shake(IHeadShake& head) {
    engine::GameObject* root = head.mShakeRoot();
    engine::RectTransform* rect = root ? engine::RectTransform::Of(root) : nullptr;
    if (!rect) return;
    const AnimationCurve* curve = head.mAni();
    const glm::vec3 init = head.mInitPos();
    const glm::vec3 offset = head.mShakeOffset();
    engine::Handle<engine::GameObject> link = root;
    // The step holds a handle to the node and copies of both vectors, not the head itself, because
    // the head can be replaced while the tween still runs. The node is looked up on every step and
    // a missing one ends that step early.
    engine::Tween tween = engine::Tweens::Value(0.f, 1.f, UIHeadShake::kTime, [link, curve, init, offset](float v) {
        engine::GameObject* ob = link.Get();
        engine::RectTransform* r = ob ? engine::RectTransform::Of(ob) : nullptr;
        if (!r) return;
        const float k = curve ? curve->Evaluate(v) : 0.f;
        r->SetLocalPosition(init + k * offset);
    });
    tween.SetLink(root);
    SingleAnimation::Get(root).ShowAni(tween, false);
}

}  // namespace

// ---- the tool ----

void UIHeadTool::CreateGold(int32_t area, int32_t type, int32_t count, glm::vec3 beginPos) {
    ENGINE_SLOT_STATIC(UIHeadTool, CreateGold, area, type, count, beginPos);
    // The record is filled before the message goes out, so a handler that reads mFreshCoin instead
    // of the message body already sees this throw.
    RBFreshCoin& coin = FreshCoin();
    coin.beginPos = beginPos;
    coin.area = area;
    coin.type = type;
    coin.count = count;
    MsgMgr::Instance().SendMsg(0, eMsg::eRBShowGolds, coin);
}

// Returns a reference to the shared record, so the values change with the next CreateGold. A
// reader that needs them for longer has to copy them.
const RBFreshCoin& UIHeadTool::mFreshCoin() {
    ENGINE_SLOT_STATIC(UIHeadTool, mFreshCoin);
    return FreshCoin();
}

// ---- the parts ----

void UIHeadShake::Fresh(IHeadInfo* info) {
    ENGINE_SLOT(UIHeadShake, Fresh, info);
    // An info that does not offer the shake interface is passed over without an error.
    if (IHeadShake* head = UIHeadTool::GetData<IHeadShake>(info)) Shake(*head);
}

// The sequence is linked to the text's node and not to this part, so the part has to end it itself
// when it goes first.
UIHeadWinGold::~UIHeadWinGold() {
    if (_mTween) _mTween->Kill(false);
}

std::string UIHeadWinGold::WinText(int64_t n) {
    ENGINE_SLOT_STATIC(UIHeadWinGold, WinText, n);
    // The sign is written separately, so the number formatter gets the magnitude only: for -250 it
    // is given 250 and the "-" is put in front of its result.
    const int64_t magnitude = n < 0 ? -n : n;
    return std::string(n > 0 ? "+" : "-") + NumberShow::GetShowNumber(magnitude, true, false);
}

void UIHeadWinGold::Fresh(IHeadInfo* info) {
    ENGINE_SLOT(UIHeadWinGold, Fresh, info);
    IHeadWinGold* head = UIHeadTool::GetData<IHeadWinGold>(info);
    if (!head) return;
    const int64_t n = head->mWinNum();
    // Wins and losses have separate text nodes, and only the one chosen here is written and
    // animated.
    engine::Text* target = n >= 1 ? head->mWinTxt() : head->mLostTxt();
    if (!target) return;
    target->SetText(WinText(n));
    engine::GameObject* ob = target->gameObject();
    auto* group = ob->GetComponent<engine::CanvasGroup>();
    engine::RectTransform* rect = engine::RectTransform::Of(ob);
    engine::Sequence seq = engine::Tweens::NewSequence();
    engine::Handle<engine::GameObject> link = ob;
    // The tween callbacks run after this method has returned, so they find the component through
    // the handle each time and do not capture a raw pointer.
    auto groupOf = [link]() -> engine::CanvasGroup* {
        engine::GameObject* o = link.Get();
        return o ? o->GetComponent<engine::CanvasGroup>() : nullptr;
    };
    if (group) {
        auto get = [groupOf] {
            engine::CanvasGroup* g = groupOf();
            return g ? g->alpha : 0.f;
        };
        auto set = [groupOf](float a) {
            if (engine::CanvasGroup* g = groupOf()) g->alpha = a;
        };
        // The fade and the rise overlap on one sequence: alpha reaches 1 at 0.1, the rise ends at
        // 0.5, the text then stands still, and the fade out runs from 1.0 to 1.3.
        seq.Insert(0, engine::Tweens::To(get, set, 1.f, 0.1));
        seq.Insert(1.0, engine::Tweens::To(get, set, 0.f, 0.3));
    }
    if (rect) {
        auto get = [link] {
            engine::GameObject* o = link.Get();
            engine::RectTransform* r = o ? engine::RectTransform::Of(o) : nullptr;
            return r ? r->localPosition().y : 0.f;
        };
        // Only y is replaced and x and z are read back each step, so the rise leaves the text's
        // sideways place alone. The target kRise is a local y, not a distance added to the
        // starting height.
        auto set = [link](float y) {
            engine::GameObject* o = link.Get();
            if (engine::RectTransform* r = o ? engine::RectTransform::Of(o) : nullptr) {
                glm::vec3 p = r->localPosition();
                p.y = y;
                r->SetLocalPosition(p);
            }
        };
        seq.Insert(0, engine::Tweens::To(get, set, kRise, 0.5));
    }
    seq.SetLink(ob);
    // Kept so that the destructor can end the sequence.
    _mTween = seq;
    SingleAnimation::Get(ob).ShowAni(engine::Tween(seq.id()), false);
}

void RedBlackHeadParts::Set(RedBlackHeadParts parts) {
    ENGINE_SLOT_STATIC(RedBlackHeadParts, Set, parts);
    Parts() = std::move(parts);
}

const RedBlackHeadParts& RedBlackHeadParts::Get() {
    ENGINE_SLOT_STATIC(RedBlackHeadParts, Get);
    return Parts();
}

// ---- a listed or the own head ----

redBlackPlayer::redBlackPlayer(int32_t idx, glm::vec3 shakeOffset, std::unique_ptr<IUIHeadBase> throwGold)
    : mIdx(idx),
      mDatas_(EmptyRecord()),
      mShakeOffset_(shakeOffset),
      mImgFresh(std::make_unique<UIHeadImg>()),
      mCoinFresh(std::make_unique<UIHeadGold>()),
      mThrowGold(std::move(throwGold)),
      mWinGold(std::make_unique<UIHeadWinGold>()) {
    // mDatas_ starts out as an empty record and is never null, so the getters that dereference it
    // work even before the first Fresh.
    ENGINE_SLOT_CTOR_AFTER(redBlackPlayer, idx, shakeOffset);
}

redBlackPlayer::~redBlackPlayer() = default;

void redBlackPlayer::Fresh(IHeadInfo* info) {
    ENGINE_SLOT(redBlackPlayer, Fresh, info);
    // The info serves only as a check here: what is drawn comes from the head's own record and
    // from mType_, which must be set before this call.
    if (!UIHeadTool::GetData<IFreshPlayerType>(info)) return;
    // The record is fetched again on every refresh, because another player may have taken the slot
    // since. This has to happen before the parts run: they read id, icon, gold and win back
    // through this head's getters, and would otherwise draw the previous player.
    const RedBlackFightData* table = Table();
    std::shared_ptr<RBHeadData> record = table ? table->mPlayers.GetHeadData(mIdx) : nullptr;
    // An empty slot shows the shared empty record: the no-user picture and gold 0.
    if (record)
        mDatas_ = record;
    else
        mDatas_ = EmptyRecord();
    // The bits are independent. A mask of eCoin | eShowWin updates the gold and plays the win
    // text, but leaves the picture alone and throws nothing.
    if (mType_ & eCoin) mCoinFresh->Fresh(this);
    if (mType_ & eImg) mImgFresh->Fresh(this);
    if ((mType_ & eThrowGold) && mThrowGold) mThrowGold->Fresh(this);
    if (mType_ & eShowWin) mWinGold->Fresh(this);
}

// The head owns the part. The old one is destroyed here, and passing null turns throwing off for
// this head.
void redBlackPlayer::SetThrowGold(std::unique_ptr<IUIHeadBase> part) {
    ENGINE_SLOT(redBlackPlayer, SetThrowGold, part);
    mThrowGold = std::move(part);
}

bool redBlackPlayer::HasThrowGold() const {
    ENGINE_SLOT(redBlackPlayer, HasThrowGold);
    return mThrowGold != nullptr;
}

const RBHeadData& redBlackPlayer::Shown() const {
    ENGINE_SLOT(redBlackPlayer, Shown);
    return *mDatas_;
}

RBHeadUIData* redBlackPlayer::UiData() const {
    ENGINE_SLOT(redBlackPlayer, UiData);
    return UiOf(mIdx);
}

std::string redBlackPlayer::mID() {
    ENGINE_SLOT_OVERLOAD(redBlackPlayer, mID, "()");
    return mDatas_->mID;
}

// The id belongs to the record that Fresh picks by slot, so the value passed in is not stored.
void redBlackPlayer::mID(const std::string& id) { ENGINE_SLOT_OVERLOAD(redBlackPlayer, mID, "(string)", id); }

IHeadImage* redBlackPlayer::mImg() {
    ENGINE_SLOT(redBlackPlayer, mImg);
    RBHeadUIData* ui = UiData();
    engine::GameObject* ob = ui ? ui->mHeadImg.Get() : nullptr;
    // The head template has a bare image: the picture part is added on first use.
    return ob ? HeadPicture::For(ob) : nullptr;
}

// An empty id is what marks a slot without a player.
bool redBlackPlayer::mEmpty() {
    ENGINE_SLOT(redBlackPlayer, mEmpty);
    return mDatas_->mID.empty();
}

int32_t redBlackPlayer::mIcon() {
    ENGINE_SLOT(redBlackPlayer, mIcon);
    return mDatas_->mIcon;
}

std::string redBlackPlayer::mAvator() {
    ENGINE_SLOT(redBlackPlayer, mAvator);
    return mDatas_->mAvator;
}

engine::Text* redBlackPlayer::mGoldText() {
    ENGINE_SLOT(redBlackPlayer, mGoldText);
    RBHeadUIData* ui = UiData();
    return ui ? TextOf(ui->mCoinTex) : nullptr;
}

int32_t redBlackPlayer::mGold() {
    ENGINE_SLOT(redBlackPlayer, mGold);
    return mDatas_->mGold;
}

int32_t redBlackPlayer::mType() {
    ENGINE_SLOT_OVERLOAD(redBlackPlayer, mType, "()");
    return mType_;
}

void redBlackPlayer::mType(int32_t type) {
    ENGINE_SLOT_OVERLOAD(redBlackPlayer, mType, "(int32_t)", type);
    mType_ = type;
}

engine::GameObject* redBlackPlayer::mShakeRoot() {
    ENGINE_SLOT(redBlackPlayer, mShakeRoot);
    RBHeadUIData* ui = UiData();
    engine::GameObject* img = ui ? ui->mHeadImg.Get() : nullptr;
    // The picture's parent is moved rather than the picture, so whatever sits beside the picture
    // under that parent shakes with it.
    return img ? img->parent() : nullptr;
}

const AnimationCurve* redBlackPlayer::mAni() {
    ENGINE_SLOT(redBlackPlayer, mAni);
    return RedBlackFightPlayerSystem::ShakeCurve();
}

glm::vec3 redBlackPlayer::mInitPos() {
    ENGINE_SLOT(redBlackPlayer, mInitPos);
    // The shake writes this value as its base, so the shake root is expected to rest at local
    // zero, unlike the others' head, which remembers its place.
    return glm::vec3(0.f);
}

glm::vec3 redBlackPlayer::mShakeOffset() {
    ENGINE_SLOT(redBlackPlayer, mShakeOffset);
    return mShakeOffset_;
}

CustomPerPlayerRaiseInfo* redBlackPlayer::mGoldInfo() {
    ENGINE_SLOT(redBlackPlayer, mGoldInfo);
    // Points into the record currently held by this head. The next Fresh may swap that record, so
    // the pointer is for immediate use.
    return &mDatas_->mRaiseInfo;
}

int32_t redBlackPlayer::mGoldType() {
    ENGINE_SLOT_OVERLOAD(redBlackPlayer, mGoldType, "()");
    return mGoldType_;
}

void redBlackPlayer::mGoldType(int32_t v) {
    ENGINE_SLOT_OVERLOAD(redBlackPlayer, mGoldType, "(int32_t)", v);
    mGoldType_ = v;
}

int32_t redBlackPlayer::mGoldArea() {
    ENGINE_SLOT_OVERLOAD(redBlackPlayer, mGoldArea, "()");
    return mGoldArea_;
}

void redBlackPlayer::mGoldArea(int32_t v) {
    ENGINE_SLOT_OVERLOAD(redBlackPlayer, mGoldArea, "(int32_t)", v);
    mGoldArea_ = v;
}

int32_t redBlackPlayer::mGoldNum() {
    ENGINE_SLOT_OVERLOAD(redBlackPlayer, mGoldNum, "()");
    return mGoldNum_;
}

void redBlackPlayer::mGoldNum(int32_t v) {
    ENGINE_SLOT_OVERLOAD(redBlackPlayer, mGoldNum, "(int32_t)", v);
    mGoldNum_ = v;
}

engine::Text* redBlackPlayer::mWinTxt() {
    ENGINE_SLOT(redBlackPlayer, mWinTxt);
    RBHeadUIData* ui = UiData();
    return ui ? TextOf(ui->mWinText) : nullptr;
}

engine::Text* redBlackPlayer::mLostTxt() {
    ENGINE_SLOT(redBlackPlayer, mLostTxt);
    RBHeadUIData* ui = UiData();
    return ui ? TextOf(ui->mLostText) : nullptr;
}

int64_t redBlackPlayer::mWinNum() {
    ENGINE_SLOT(redBlackPlayer, mWinNum);
    return mDatas_->mWinNum;
}

// ---- the others' head ----

redBlackOtherPlayer::redBlackOtherPlayer(engine::GameObject* root, std::unique_ptr<IUIHeadBase> throwGold)
    : _mThrowGold(std::move(throwGold)), mRoot(root) {
    // The rest position is read once, before any shake has moved the root. Read during a shake it
    // would take in part of the offset, and the head would drift. With no root it keeps its
    // default.
    if (engine::RectTransform* rect = root ? engine::RectTransform::Of(root) : nullptr)
        mInitPos_ = rect->localPosition();
    ENGINE_SLOT_CTOR_AFTER(redBlackOtherPlayer, root);
}

void redBlackOtherPlayer::Fresh(IHeadInfo* info) {
    ENGINE_SLOT(redBlackOtherPlayer, Fresh, info);
    IFreshPlayerType* fresh = UIHeadTool::GetData<IFreshPlayerType>(info);
    // It shows no picture, gold or win of its own: it only throws.
    if (fresh && (fresh->mType() & redBlackPlayer::eThrowGold) && _mThrowGold) _mThrowGold->Fresh(this);
}

std::string redBlackOtherPlayer::mID() {
    ENGINE_SLOT_OVERLOAD(redBlackOtherPlayer, mID, "()");
    // A fixed id stands for all players who have no head of their own, and the table keeps a
    // record under the same id.
    return RedBlackFightPlayer::otherPlayer;
}

void redBlackOtherPlayer::mID(const std::string& id) { ENGINE_SLOT_OVERLOAD(redBlackOtherPlayer, mID, "(string)", id); }

int32_t redBlackOtherPlayer::mType() {
    ENGINE_SLOT_OVERLOAD(redBlackOtherPlayer, mType, "()");
    return mType_;
}

void redBlackOtherPlayer::mType(int32_t type) {
    ENGINE_SLOT_OVERLOAD(redBlackOtherPlayer, mType, "(int32_t)", type);
    mType_ = type;
}

engine::GameObject* redBlackOtherPlayer::mShakeRoot() {
    ENGINE_SLOT(redBlackOtherPlayer, mShakeRoot);
    // The anchor itself is shaken, as no template copy is made for this head.
    return mRoot.Get();
}

const AnimationCurve* redBlackOtherPlayer::mAni() {
    ENGINE_SLOT(redBlackOtherPlayer, mAni);
    return RedBlackFightPlayerSystem::ShakeCurve();
}

glm::vec3 redBlackOtherPlayer::mInitPos() {
    ENGINE_SLOT(redBlackOtherPlayer, mInitPos);
    return mInitPos_;
}

glm::vec3 redBlackOtherPlayer::mShakeOffset() {
    ENGINE_SLOT(redBlackOtherPlayer, mShakeOffset);
    return {0.f, 30.f, 0.f};
}

CustomPerPlayerRaiseInfo* redBlackOtherPlayer::mGoldInfo() {
    ENGINE_SLOT(redBlackOtherPlayer, mGoldInfo);
    const RedBlackFightData* table = Table();
    // Looked up by id rather than by slot, and on every call, since this head keeps no record. The
    // result is null without a table or record, and the pointer lasts only as long as the record
    // is held elsewhere.
    std::shared_ptr<RBHeadData> record = table ? table->mPlayers.GetHeadData(std::string(RedBlackFightPlayer::otherPlayer)) : nullptr;
    return record ? &record->mRaiseInfo : nullptr;
}

// ---- the system ----

RedBlackFightPlayerSystem::RedBlackFightPlayerSystem() { ENGINE_SLOT_CTOR_AFTER(RedBlackFightPlayerSystem); }

RedBlackFightPlayerSystem::~RedBlackFightPlayerSystem() {
    // After UnRegistMsg the flag is false and nothing is dropped twice. The HasInstance test keeps
    // the destructor from reaching for the message manager when there is none, as can happen at
    // shutdown.
    if (mSubscribed_ && MsgMgr::HasInstance()) {
        MsgMgr::Instance().UnRegist(eMsg::eGameOver, this);
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    }
}

void RedBlackFightPlayerSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(RedBlackFightPlayerSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void RedBlackFightPlayerSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(RedBlackFightPlayerSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    // Makes a second call, or a call without a prior RegistMsg, harmless for this system's own
    // messages.
    if (!mSubscribed_) return;
    for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

bool RedBlackFightPlayerSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(RedBlackFightPlayerSystem, HandleMsgSub, sender, ms, extra);
    if (ms == eMsg::eFreshPlayer) {
        // The pointer form of any_cast gives null for an empty or differently typed body instead
        // of throwing, so a bad message ends in the log. The sender must pack exactly an
        // RBPlayerFreshData.
        if (const auto* request = std::any_cast<RBPlayerFreshData>(&extra))
            FreshPlayers(*request);
        else
            CustomDebug::LogError("failed to refresh the red/black heads: the message carries no request");
    } else if (ms == eMsg::eGameViewCreate) {
        // The order matters: the heads must stand before the clicks are wired, and eHeadCreateDown
        // comes last because its listeners may ask for a refresh at once, which needs the heads in
        // place.
        CreatePlayer();
        RegistHead();
        MsgMgr::Instance().SendMsg(0, eMsg::eHeadCreateDown);
    }
    return false;
}

engine::GameObject* RedBlackFightPlayerSystem::HeadAnchor(int32_t slot) {
    ENGINE_SLOT_STATIC(RedBlackFightPlayerSystem, HeadAnchor, slot);
    engine::GameObject* root = ViewRoot();
    if (!root) return nullptr;
    // Slots count from 0 and node names from 1, so slot 0 is "heads/head1_tr". The own seat and
    // the others' head lie directly under the root and have fixed names.
    if (slot >= 0 && slot < RedBlackFightPlayer::selfIdx) return root->Find("heads/head" + std::to_string(slot + 1) + "_tr");
    if (slot == RedBlackFightPlayer::selfIdx) return root->Find("head0_tr");
    if (slot == RedBlackFightPlayer::otherIdx) return root->Find("head7_tr");
    CustomDebug::LogError("failed to find a red/black head: slot " + std::to_string(slot) + " is not on the table");
    return nullptr;
}

// Takes the first curve stored on the view's root, or null when there is none. The pointer leads
// into that component, so it holds only while the view does.
const AnimationCurve* RedBlackFightPlayerSystem::ShakeCurve() {
    ENGINE_SLOT_STATIC(RedBlackFightPlayerSystem, ShakeCurve);
    engine::GameObject* root = ViewRoot();
    auto* curves = root ? root->GetComponent<AnimationCurveRepositor>() : nullptr;
    return curves && !curves->mCurves.empty() ? &curves->mCurves[0] : nullptr;
}

void RedBlackFightPlayerSystem::CreatePlayer() {
    ENGINE_SLOT(RedBlackFightPlayerSystem, CreatePlayer);
    RedBlackFightData* table = Table();
    if (!table) return;
    RedBlackFightPlayer& players = table->mPlayers;
    const RedBlackHeadParts& parts = Parts();
    for (int32_t slot = 0; slot < RedBlackFightPlayer::selfIdx; ++slot) {
        // The sign of the shake depends on the side: slot 2 moves by +30 in x, slot 3 by -30. The
        // own head and the others' head move up by 30 in y instead.
        const glm::vec3 offset = slot < 3 ? glm::vec3(30.f, 0.f, 0.f) : glm::vec3(-30.f, 0.f, 0.f);
        players.AddPlayer(slot, std::make_shared<redBlackPlayer>(slot, offset, MakePart(parts.throwGold)));
        CreateSinglePlayer(HeadAnchor(slot), slot);
    }
    players.AddPlayer(RedBlackFightPlayer::selfIdx,
                      std::make_shared<redBlackPlayer>(RedBlackFightPlayer::selfIdx, glm::vec3(0.f, 30.f, 0.f),
                                                       MakePart(parts.selfThrowGold)));
    CreateSinglePlayer(HeadAnchor(RedBlackFightPlayer::selfIdx), RedBlackFightPlayer::selfIdx);
    // This head gets its anchor in the constructor and no template copy, since it shows no
    // picture, gold or win.
    players.AddPlayer(RedBlackFightPlayer::otherIdx,
                      std::make_shared<redBlackOtherPlayer>(HeadAnchor(RedBlackFightPlayer::otherIdx),
                                                            MakePart(parts.otherThrowGold)));
    // The own player's listed slot throws nothing: its chips fly from seat 6.
    const int32_t fake = players.FakeSelfIdx();
    // This comes after the loop because every listed head was given a thrower there. A negative
    // index means that the own player is not among the listed ones.
    if (fake >= 0) SwitchThrower(players, fake, false);
}

void RedBlackFightPlayerSystem::RegistHead() {
    ENGINE_SLOT_STATIC(RedBlackFightPlayerSystem, RegistHead);
    red_black_view* view = red_black_view::Current();
    if (!view) return;
    // The range stops before otherIdx, so the shared head gets no click: there is no single player
    // behind it to show.
    for (int32_t slot = 0; slot < RedBlackFightPlayer::otherIdx; ++slot) {
        engine::RectTransform* anchor = view->GetHeadPos(slot);
        if (!anchor) continue;
        // Nothing of the round is held: a click finds the table and its view anew.
        engine::Handle<engine::GameObject> node(anchor->gameObject());
        ButtonWarp::Get(anchor->gameObject(), kClickSound)
            ->SetClickFunc([node](engine::PointerEventData&, engine::GameObject*) { HeadClick(node.Get()); });
    }
}

void RedBlackFightPlayerSystem::HeadClick(engine::GameObject* node) {
    ENGINE_SLOT_STATIC(RedBlackFightPlayerSystem, HeadClick, node);
    red_black_view* view = red_black_view::Current();
    RedBlackFightData* table = Table();
    if (!view || !table) return;
    // The slot is worked out from the clicked node at click time, and the record is read then too,
    // so the panel shows whoever sits there now. An unknown node or an empty slot opens nothing.
    const int32_t slot = view->GetHead(node);
    if (slot < 0 || table->mPlayers.GetHeadId(slot).empty()) return;
    std::shared_ptr<RBHeadData> record = table->mPlayers.GetHeadData(slot);
    if (!record) return;
    RoleDisplayInfo shown;
    shown.roleId = record->mID;
    shown.name = record->mPlayerName;
    shown.gold = record->mGold;
    shown.gem = record->mGem;
    shown.icon = record->mIcon;
    shown.avator = record->mAvator;
    GameCommonBtn::ShowRoleInfo(std::any(shown));
}

// Turns throwing on or off for a listed slot. Turning it on builds a new part from the current
// makers; turning it off destroys the part. Other slots are ignored, so the own seat and the
// others' head keep their throwers.
void RedBlackFightPlayerSystem::SwitchThrower(RedBlackFightPlayer& players, int32_t slot, bool throws) {
    ENGINE_SLOT_STATIC(RedBlackFightPlayerSystem, SwitchThrower, players, slot, throws);
    if (slot < 0 || slot >= RedBlackFightPlayer::selfIdx) return;
    // The table hands out heads by their base interface. The cast gives null for a missing head or
    // one of another type, and nothing is changed then.
    if (auto* head = dynamic_cast<redBlackPlayer*>(players.GetHeadFunc(slot)))
        head->SetThrowGold(throws ? MakePart(Parts().throwGold) : nullptr);
}

void RedBlackFightPlayerSystem::CreateSinglePlayer(engine::GameObject* anchor, int32_t slot) {
    ENGINE_SLOT(RedBlackFightPlayerSystem, CreateSinglePlayer, anchor, slot);
    RedBlackFightData* table = Table();
    engine::GameObject* copy = anchor ? engine::Template::Instantiate(kHeadTemplate, anchor) : nullptr;
    // The head object is already in the table at this point. On failure it stays there without
    // nodes, and its text and picture getters return null.
    if (!table || !copy) {
        CustomDebug::LogError("failed to make red/black head " + std::to_string(slot) + ": no anchor or no template");
        return;
    }
    engine::RectTransform* rect = engine::RectTransform::Of(copy);
    if (rect) {
        // The copy is centred on its anchor, so the anchor alone decides where a head stands.
        // Listed heads are then scaled by kListedScale, while the own head keeps full size.
        rect->anchoredPosition = glm::vec2(0.f);
        rect->SetLocalPosition(glm::vec3(0.f));
        const float scale = slot < RedBlackFightPlayer::selfIdx ? kListedScale : 1.f;
        rect->localScale = {scale, scale, scale};
    }
    RBHeadUIData* ui = table->mPlayers.GetHeadUiData(slot);
    if (!ui) return;
    // Binds the copy's nodes to the slot's UI data. From here on the head's getters can find its
    // picture and texts.
    ui->Init(copy);
    // The top winner's cup and the richest player's crown.
    engine::GameObject* mark = slot == 3 ? ui->mPropertyImg.Get() : slot == 0 ? ui->mWinImg.Get() : nullptr;
    // Other slots leave both marks at the scale they have in the template.
    if (engine::RectTransform* m = mark ? engine::RectTransform::Of(mark) : nullptr) m->localScale = {1.f, 1.f, 1.f};
}

void RedBlackFightPlayerSystem::FreshPlayers(const RBPlayerFreshData& request) {
    ENGINE_SLOT(RedBlackFightPlayerSystem, FreshPlayers, request);
    RedBlackFightData* table = Table();
    if (!table) return;
    RedBlackFightPlayer& players = table->mPlayers;
    for (int32_t slot = 0; slot < RedBlackFightPlayer::totalCount; ++slot) {
        // The loop does not stop at the first match, because the own player can hold a listed slot
        // as well as the own seat, and both heads have to be refreshed.
        if (!request.mFreshAll && players.GetHeadId(slot) != request.mFreshId) continue;
        IUIHeadBase* head = players.GetHeadFunc(slot);
        auto* fresh = dynamic_cast<IFreshPlayerType*>(head);
        if (!head || !fresh) continue;
        // The mask must be set before Fresh, which reads it to choose the parts. It stays on the
        // head until the next request overwrites it.
        fresh->mType(request.mFreshType);
        // The head is passed to itself as the info: it is both the thing refreshed and the source
        // its parts read from.
        head->Fresh(dynamic_cast<IHeadInfo*>(head));
    }
}

}  // namespace poke
