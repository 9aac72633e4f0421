// The heads of the Malay table: each seat's picture, colour, cards left,
// state marks and the turn ring, and the profile a click opens.
#include "client/malay/MalayRyHeadUi.h"

#include <string>
#include <type_traits>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyViewNodes.h"
#include "client/table/TableSprites.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

const engine::Color kRingGreen{0.21568628f, 0.8039216f, 0.078431375f, 0.7f};
const engine::Color kRingRed{0.68235296f, 0.05882353f, 0.05882353f, 0.7f};
constexpr const char* kMalayAtlas = "Assets/client_res/ui_atlas/malay/";

// Finds a part by its path under the head and gives null when the head, the node or the component
// is missing. RectTransform takes its own route through Of; other types go through GetComponent.
template <class T>
T* Part(engine::GameObject* head, const char* path) {
    engine::GameObject* ob = head ? head->Find(path) : nullptr;
    if (!ob) return nullptr;
    if constexpr (std::is_same_v<T, engine::RectTransform>)
        return engine::RectTransform::Of(ob);
    else
        return ob->GetComponent<T>();
}

// Switches the part's whole object, children included. Null is accepted, so a head that lacks a
// node still works with the parts it has.
void Shown(engine::Component* part, bool on) {
    if (part && part->gameObject()) part->gameObject()->SetActive(on);
}

// A seat-coloured picture at its own size; a missing one shows none.
void SeatSprite(engine::Image* image, const std::string& key) {
    if (!image) return;
    image->SetSprite(TableSprites::Load(key));
    image->SetNativeSize();
}

}  // namespace

// ---- one head ----

void MalayRyHeadUiItem::SetPictureHook(PictureHook hook) {
    // The hook is static and thus shared by the heads; while it is unset, InitData leaves the
    // picture as it is.
    ENGINE_SLOT_STATIC(MalayRyHeadUiItem, SetPictureHook, hook);
    sPicture_ = std::move(hook);
}

MalayRyHeadUiItem* MalayRyHeadUiItem::Get(engine::GameObject* ob, int32_t index) {
    ENGINE_SLOT_STATIC(MalayRyHeadUiItem, Get, ob, index);
    if (!ob) return nullptr;
    // A head that already has its component is returned unchanged, and `index` is then ignored:
    // the position stays the one of the first binding.
    if (auto* own = ob->GetComponent<MalayRyHeadUiItem>()) return own;
    auto* head = ob->AddComponent<MalayRyHeadUiItem>();
    head->BindCom(index);
    return head;
}

// Looks the parts up once and keeps them; a missing node leaves its field null, which later uses
// check. _isInit is not set here, so the first Fresh goes on to InitData.
void MalayRyHeadUiItem::BindCom(int32_t index) {
    ENGINE_SLOT(MalayRyHeadUiItem, BindCom, index);
    mPos = index;
    engine::GameObject* ob = gameObject();
    _headImg = Part<engine::Image>(ob, "headImg");
    _posImg = Part<engine::Image>(ob, "info/posImg");
    _timeImg = Part<engine::Image>(ob, "info/timeImg");
    _surCardsBgImg = Part<engine::Image>(ob, "info/surplus");
    _infoNode = Part<engine::RectTransform>(ob, "info");
    _foldTran = Part<engine::RectTransform>(ob, "info/foldImg");
    _outTran = Part<engine::RectTransform>(ob, "info/outImg");
    _grayTran = Part<engine::RectTransform>(ob, "info/grayImg");
    _bankerTran = Part<engine::RectTransform>(ob, "info/bar");
    _robotTran = Part<engine::RectTransform>(ob, "info/robot");
    _surpLab = Part<engine::Text>(ob, "info/surplus/number");
    ResetState(true);
}

// Looked up anew on each call, because players come and go while the head stays. Null means no
// round data, no bound position or nobody at that position.
std::shared_ptr<MalayRyPlayerData> MalayRyHeadUiItem::Seat() const {
    ENGINE_SLOT(MalayRyHeadUiItem, Seat);
    MalayRyData* data = MalayRyDataUtil::mData();
    return data && mPos >= 0 ? data->mPlayer.GetPlayerByPos(mPos) : nullptr;
}

void MalayRyHeadUiItem::InitData() {
    ENGINE_SLOT(MalayRyHeadUiItem, InitData);
    std::shared_ptr<MalayRyPlayerData> seat = Seat();
    // Returns before _isInit is set, so a head that started empty tries again on each Fresh until
    // a player sits down.
    if (!seat) {
        Shown(_infoNode, false);
        return;
    }
    Shown(_infoNode, true);
    // Positions count from 0 and the pictures from 1: position 0 loads img_p1 and card_bg1.
    const std::string slot = std::to_string(mPos + 1);
    SeatSprite(_posImg, kMalayAtlas + ("img_p" + slot) + ".asset");
    SeatSprite(_surCardsBgImg, kMalayAtlas + ("card_bg" + slot) + ".asset");
    if (_surpLab) _surpLab->SetText(std::to_string(seat->mCardsNum));
    const auto& head = seat->mPlayer.info().headinfo();
    if (sPicture_ && _headImg) sPicture_(_headImg, head.icon(), head.avator());
    ButtonWarp::BindClick(gameObject(), kClickSound, this, &MalayRyHeadUiItem::HeadClickAction);
    // Starting the interval now makes the head ignore clicks within _intervalTime of its setup.
    mLastClick_ = engine::Time::realtimeSinceStartup();
    // Remembered so that Fresh can tell when another player has taken the seat.
    mInitRole_ = seat->mPlayer.info().roleid();
    _isInit = true;
}

void MalayRyHeadUiItem::Fresh() {
    ENGINE_SLOT(MalayRyHeadUiItem, Fresh);
    std::shared_ptr<MalayRyPlayerData> seat = Seat();
    // A freed seat taken by someone else must not keep the old picture.
    if (!_isInit || (seat && seat->mPlayer.info().roleid() != mInitRole_)) InitData();
    if (!seat) {
        ResetState(true);
        return;
    }
    const eHeadState state = seat->mState;
    // Grey goes with each of the three states, while the marks below it exclude one another: eFold
    // shows grey and the fold mark and hides the out and robot marks.
    Shown(_grayTran, state == eHeadState::eAuto || state == eHeadState::eFold || state == eHeadState::eOut);
    Shown(_foldTran, state == eHeadState::eFold);
    Shown(_outTran, state == eHeadState::eOut);
    Shown(_robotTran, state == eHeadState::eAuto);
    // Needed because ResetState hides the card counter.
    Shown(_surCardsBgImg, true);
    if (_surpLab) _surpLab->SetText(std::to_string(seat->mCardsNum));
}

// Hides the marks and the card counter. With `init` the picture also gives way to the empty-seat
// one; without it the player's picture stays.
void MalayRyHeadUiItem::ResetState(bool init) {
    ENGINE_SLOT(MalayRyHeadUiItem, ResetState, init);
    Shown(_surCardsBgImg, false);
    Shown(_grayTran, false);
    Shown(_foldTran, false);
    Shown(_outTran, false);
    Shown(_robotTran, false);
    if (!init || !_headImg) return;
    if (!mNoUserSp_) mNoUserSp_ = TableSprites::Load(kNoUserSprite);
    _headImg->SetSprite(mNoUserSp_);
}

void MalayRyHeadUiItem::FreshCD() {
    ENGINE_SLOT(MalayRyHeadUiItem, FreshCD);
    // Comes before the checks, so a head whose turn has passed loses its ring even though it
    // starts no new one.
    DestroyEffect();
    MalayRyData* data = MalayRyDataUtil::mData();
    std::shared_ptr<MalayRyPlayerData> seat = Seat();
    if (!data || !seat || !_timeImg) return;
    const std::string& role = seat->mPlayer.info().roleid();
    const int32_t seconds = data->mTurn.mTurnTime;
    if (role != data->mTurn.TurnRoleId || seconds <= 0) return;
    const double turn = static_cast<double>(seconds);
    const bool own = role == data->mSelfId;
    // The callbacks hold a handle instead of the pointer, as the image may be gone by the time
    // they run.
    engine::Handle<engine::Image> ring(_timeImg);
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.InsertCallback(0, [ring] {
        if (engine::Image* img = ring.Get()) img->SetColor(kRingGreen);
    });
    // The ring empties evenly over the turn: in a 20-second turn it is a quarter full after 15
    // seconds.
    seq.Insert(0, engine::Tweens::Value(1.f, 0.f, turn,
                                        [ring](float v) {
                                            if (engine::Image* img = ring.Get()) img->SetFillAmount(v);
                                        })
                      .SetEase(engine::Ease::Linear));
    // kWarnAt is a share of the turn, not a number of seconds. The message goes out for any
    // player's turn, the sound only for the own one.
    seq.InsertCallback(kWarnAt * turn, [ring, own] {
        if (own) UiSound::Play(kWarnSound);
        MsgMgr::Instance().SendMsg(0, eMsg::eTurnTimeWarn);
        if (engine::Image* img = ring.Get()) img->SetColor(kRingRed);
    });
    seq.SetLink(_timeImg->gameObject());
    // DestroyEffect and OnDestroy stop the sequence by this id; 0 stands for none.
    mCDTween = seq.id();
}

void MalayRyHeadUiItem::HeadClickAction() {
    ENGINE_SLOT(MalayRyHeadUiItem, HeadClickAction);
    const double now = engine::Time::realtimeSinceStartup();
    // Ignored clicks do not move mLastClick_, so steady tapping cannot put off the next accepted
    // click.
    if (now - mLastClick_ <= _intervalTime) return;
    mLastClick_ = now;
    HeadClickHandle(CreateInfoData());
}

std::optional<RoleDisplayInfo> MalayRyHeadUiItem::CreateInfoData() const {
    ENGINE_SLOT(MalayRyHeadUiItem, CreateInfoData);
    std::shared_ptr<MalayRyPlayerData> seat = Seat();
    if (!seat) return std::nullopt;
    const common::PlayerInfo& info = seat->mPlayer.info();
    // Null without a lobby; the seat's own amounts are then shown for the own player too.
    const common::PlayerInfo* own = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    RoleDisplayInfo shown = RoleProfile::FromPlayerInfo(info);
    // The own money is the lobby's, newer than the seat's.
    const bool self = own && RoleInfo::Instance().isSelfId(info.roleid());
    shown.gold = self ? own->gold() : info.gold();
    shown.gem = self ? own->gem() : info.gem();
    return shown;
}

void MalayRyHeadUiItem::HeadClickHandle(const std::optional<RoleDisplayInfo>& info) {
    ENGINE_SLOT(MalayRyHeadUiItem, HeadClickHandle, info);
    // An empty seat has no profile, so the previous selection stays and no view opens.
    if (!info) return;
    // The view is opened by name only, so the player is handed over through this static, which has
    // to be set first.
    RoleProfile::selectPlayerData = *info;
    if (!UIManager::HasInstance()) return;
    auto opened = UIManager::Instance().OpenView("roleinfo_view_v2");
    if (!opened) CustomDebug::LogError("failed to open a player's profile: " + opened.error().message);
}

void MalayRyHeadUiItem::DestroyEffect() {
    ENGINE_SLOT(MalayRyHeadUiItem, DestroyEffect);
    if (mCDTween != 0) engine::Tweens::Kill(mCDTween);
    mCDTween = 0;
    if (_timeImg) _timeImg->SetFillAmount(0.f);
}

void MalayRyHeadUiItem::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(MalayRyHeadUiItem, engine::Component, OnDestroy);
    // Does not call DestroyEffect, which would also touch the ring image while the head is being
    // torn down.
    if (mCDTween != 0) engine::Tweens::Kill(mCDTween);
    mCDTween = 0;
}

// ---- the heads ----

void MalayRyHeadUi::InitHeadUi(engine::GameObject* headParent) {
    ENGINE_SLOT(MalayRyHeadUi, InitHeadUi, headParent);
    _headUis.clear();
    if (!headParent) headParent = MalayRyViewNodes::Node(MalayRyViewNodes::kHeadNode);
    if (!headParent) return;
    MalayRyData* data = MalayRyDataUtil::mData();
    // Without round data the table counts as one of three seats.
    const bool four = data && data->mIsFourTable;
    // At three seats the third seat sits on the fourth node, across from the own one.
    const std::vector<int32_t> nodes = four ? std::vector<int32_t>{0, 1, 2, 3} : std::vector<int32_t>{0, 1, 3};
    if (!four)
        if (engine::GameObject* unused = headParent->Find("malayRy_head_2")) unused->SetActive(false);
    // `slot` is the seat position and nodes[slot] the number in the node's name. At three seats,
    // position 2 uses malayRy_head_3 but still loads img_p3, because the head is bound to the
    // slot.
    for (size_t slot = 0; slot < nodes.size(); ++slot) {
        const std::string name = "malayRy_head_" + std::to_string(nodes[slot]);
        engine::GameObject* node = headParent->Find(name);
        if (!node) {
            CustomDebug::LogError("failed to bind head " + std::to_string(slot) + ": no node " + name);
            // The empty entry keeps index and seat position equal, which GetHeadByPos relies on.
            _headUis.emplace_back();
            continue;
        }
        node->SetActive(true);
        _headUis.emplace_back(MalayRyHeadUiItem::Get(node, static_cast<int32_t>(slot)));
    }
}

void MalayRyHeadUi::FreshPerformance() {
    ENGINE_SLOT(MalayRyHeadUi, FreshPerformance);
    for (auto& head : _headUis)
        if (MalayRyHeadUiItem* item = head.Get()) item->Fresh();
}

void MalayRyHeadUi::ResetPerformance() {
    ENGINE_SLOT(MalayRyHeadUi, ResetPerformance);
    for (auto& head : _headUis)
        if (MalayRyHeadUiItem* item = head.Get()) item->ResetState(false);
}

void MalayRyHeadUi::FreshTurnTime() {
    ENGINE_SLOT(MalayRyHeadUi, FreshTurnTime);
    // Goes through all heads and not just the one whose turn it is, since the call is also what
    // clears the previous player's ring.
    for (auto& head : _headUis)
        if (MalayRyHeadUiItem* item = head.Get()) item->FreshCD();
}

MalayRyHeadUiItem* MalayRyHeadUi::GetHeadByPos(int32_t pos) const {
    ENGINE_SLOT(MalayRyHeadUi, GetHeadByPos, pos);
    // Null also comes back for a valid position whose node was missing, so callers have to check
    // either way.
    if (pos < 0 || static_cast<size_t>(pos) >= _headUis.size()) return nullptr;
    return _headUis[static_cast<size_t>(pos)].Get();
}

}  // namespace poke
