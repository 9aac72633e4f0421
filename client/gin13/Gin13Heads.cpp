/*
 * Fills the players' heads at a 13-card table and keeps their badges, points and money current.
 * The head classes find their parts by path in the template and fill them from a player message;
 * the controllers go from a player id to a seat position to a head. On points tables a loss or a
 * win changes the stored player message and the rolling number together, so a later fill agrees
 * with what was animated. Gin13Head registers for its extra messages in Init, and its Close has to
 * undo that and hand the heads back to their pool.
 */
#include "client/gin13/Gin13Heads.h"

#include <algorithm>

#include "client/core/CustomDebug.h"
#include "client/core/GameObjectPool.h"
#include "client/core/GlobalData.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/gin13/PoolPointData.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/table/PoolKeys.h"
#include "client/table/TableSprites.h"
#include "client/table/WarpPlayer.h"
#include "client/table/game_view.h"
#include "client/ui/NumberShow.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/SingleAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Dims a watcher's head, or one whose state picture sits in the centre; white takes the tint off
// again.
constexpr engine::Color kGrey{0.4f, 0.4f, 0.4f, 1.f};

// Null when the head or the path is missing. The head classes keep such a null, and the helpers
// below skip it, so a template may lack a part.
template <class T>
T* Part(engine::GameObject* head, const char* path) {
    engine::GameObject* ob = head ? head->Find(path) : nullptr;
    if (!ob) return nullptr;
    if constexpr (std::is_same_v<T, engine::RectTransform>)
        return engine::RectTransform::Of(ob);
    else
        return ob->GetComponent<T>();
}

// Hides by size and leaves the object active, whereas Shown switches the object itself.
void Scale(engine::RectTransform* rt, float s) {
    if (rt) rt->localScale = glm::vec3(s);
}

void Shown(engine::Component* c, bool on) {
    if (c && c->gameObject()) c->gameObject()->SetActive(on);
}

bool GemType(int32_t type) { return type == Play_13Gem || type == Play_PoolGem; }

// The table kind by the current match reply.
int32_t MatchType() {
    // The answer is 0 while there is no match reply.
    const auto& match = GinEntryUtil::mMatchInfo();
    return match ? match->game_detail().game_type() : 0;
}

// The table kind by the lobby's chosen play method.
bool GemPlay() {
    return GameLobby::HasInstance() && GemType(static_cast<int32_t>(GameLobby::Instance().mCurChooseGameType));
}

std::shared_ptr<WarpPlayer> SeatOf(const common::PlayerInfo& info) {
    // Null when the controller is gone or does not know the id; FillMoney then treats the fill as
    // a first one.
    return Gin13Rummy::HasInstance() ? Gin13Rummy::Instance().GetPlayerById(info.roleid()) : nullptr;
}

// Shows the money at once on a seat's first fill after the view opened;
// otherwise only aims the rolling number at it.
void FillMoney(NumberShowAni* number, const common::PlayerInfo& info, bool gem) {
    std::shared_ptr<WarpPlayer> seat = SeatOf(info);
    const bool now = !seat || seat->mInitGold;
    if (number) {
        // A first fill of 5000 gold goes through InitFromNum and stands there at once. When a
        // later fill brings 4000, SetToNum only sets the target.
        if (gem && now)
            number->InitFromNum(GameLobby::ChangeNumTwo(info.gem()));
        else if (gem)
            number->SetToNum(GameLobby::ChangeNumTwo(info.gem()));
        else if (now)
            number->InitFromNum(info.gold());
        else
            number->SetToNum(info.gold());
    }
    // Cleared even when the head has no number, so the first-fill treatment is used up by one
    // call.
    if (seat) seat->mInitGold = false;
}

// Sets both the watching and the normal look, so a head that passes from a watcher to a player
// loses its mark and its tint.
void WatcherLook(engine::RectTransform* observer, engine::Image* head, bool watcher) {
    Scale(observer, watcher ? 1.f : 0.f);
    if (head) head->SetColor(watcher ? kGrey : engine::Color::White());
}

int32_t Point2Gold() {
    // 50 gold a point is the fallback until the round's begin notice has arrived.
    if (!Gin13Rummy::HasInstance()) return 50;
    const auto& begin = Gin13Rummy::Instance().mNotifyBeginData;
    return begin ? begin->point2gold() : 50;
}

// The name bar under a seated player's head: the name alone, since the coin
// row under it already shows the money; put away for an empty seat.
void FillNameBar(engine::RectTransform* bar, const common::PlayerInfo* info) {
    if (!bar) return;
    engine::GameObject* name = bar->gameObject()->Find("name");
    engine::Text* text = name ? name->GetComponent<engine::Text>() : nullptr;
    if (!info) {
        // The text is emptied as well as hidden, so no former player's name is left in the bar.
        Scale(bar, 0.f);
        if (text) text->SetText("");
        return;
    }
    Scale(bar, 1.f);
    if (text) text->SetText(info->headinfo().name());
}

NumberShowAni* NumberOf(engine::Text* text) {
    return text ? NumberShowAni::Get(text->gameObject()) : nullptr;
}

}  // namespace

// ---- seat heads ----

GameView13HeadInfo::GameView13HeadInfo(engine::GameObject* head) : GameViewHeadInfo(head) {
    ENGINE_SLOT_CTOR(GameView13HeadInfo, head);
    mStateRoot = Part<engine::RectTransform>(head, "state_root");
    mState = Part<engine::Image>(head, "state_root/state");
    mCoinRoot = Part<engine::RectTransform>(head, "coinControl/coinRoot");
    mCoinTex = Part<engine::Text>(head, "coinControl/coinRoot/coinNum");
    mIconType = Part<engine::Image>(head, "coinControl/coinRoot/coin");
    mObserver = Part<engine::RectTransform>(head, "observer");
}

NumberShowAni* GameView13HeadInfo::CoinNumber() const {
    ENGINE_SLOT(GameView13HeadInfo, CoinNumber);
    return NumberOf(mCoinTex);
}

// A player message without info counts as an empty seat: state and coin row shrink to nothing, the
// observer mark goes and the name is cleared. The old coin text stays, but it is hidden along with
// its row.
void GameView13HeadInfo::SetHead(const game::GamePlayer* player) {
    ENGINE_SLOT_OVERRIDE(GameView13HeadInfo, GameViewHeadInfo, SetHead, player);
    GameViewHeadInfo::SetHead(player);
    const common::PlayerInfo* info = player && player->has_info() ? &player->info() : nullptr;
    // This only follows whether the seat is taken; Gin13Head::SetState sets the same scale again
    // by whether there is a badge.
    Scale(mStateRoot, info ? 1.f : 0.f);
    Scale(mCoinRoot, info ? 1.f : 0.f);
    WatcherLook(mObserver, mHead(), info && info->iswatcher());
    FillNameBar(mBar(), info);
    if (!info) return;
    const int32_t type = MatchType();
    FillMoney(CoinNumber(), *info, GemType(type));
    if (mIconType) mIconType->SetSprite(TableSprites::Load(type == Play_13Gem ? kChipIcon : kCoinIcon));
}

// Position 2 puts the state picture on the middle of a greyed head; every other value puts it 70
// units higher on a white one. WatcherLook writes the same head colour, so whichever runs last
// decides it.
void GameView13HeadInfo::SetStatePosAndCol(int32_t pos) {
    ENGINE_SLOT(GameView13HeadInfo, SetStatePosAndCol, pos);
    const bool centre = pos == 2;
    if (mState) mState->rectTransform()->anchoredPosition = centre ? glm::vec2(0.f, 0.f) : glm::vec2(0.f, 70.f);
    if (engine::Image* head = mHead()) head->SetColor(centre ? kGrey : engine::Color::White());
}

GameViewPool13HeadInfo::GameViewPool13HeadInfo(engine::GameObject* head) : GameViewHeadInfo(head) {
    ENGINE_SLOT_CTOR(GameViewPool13HeadInfo, head);
    pointRoot = Part<engine::RectTransform>(head, "pointRoot");
    pointTxt = Part<engine::Text>(head, "pointRoot/pointNum");
    mState = Part<engine::Image>(head, "state");
    mLostPointTxt = Part<engine::Text>(head, "lostPoint");
}

// Unlike the other two heads this one shows no money, so it neither starts a number nor touches
// the seat's first-fill flag. The parts are switched by activity, not by scale.
void GameViewPool13HeadInfo::SetHead(const game::GamePlayer* player) {
    ENGINE_SLOT_OVERRIDE(GameViewPool13HeadInfo, GameViewHeadInfo, SetHead, player);
    GameViewHeadInfo::SetHead(player);
    const bool seated = player && player->has_info();
    const bool self = seated && RoleInfo::Instance().isSelfId(player->info().roleid());
    // A pool table plays for points: every bar carries the name alone.
    FillNameBar(mBar(), seated ? &player->info() : nullptr);
    Shown(pointRoot, seated);
    Shown(mState, seated);
    Shown(mLostPointTxt, seated);
    if (!seated || !pointRoot) return;
    if (self) {
        // The own points row gets a fixed height; x stays as the template has it and z becomes 0.
        glm::vec3 p = pointRoot->localPosition();
        pointRoot->SetLocalPosition({p.x, kSelfPointY, 0.f});
    }
}

GameViewPRIX13HeadInfo::GameViewPRIX13HeadInfo(engine::GameObject* head) : GameViewHeadInfo(head) {
    ENGINE_SLOT_CTOR(GameViewPRIX13HeadInfo, head);
    mStateRoot = Part<engine::RectTransform>(head, "state_root");
    mState = Part<engine::Image>(head, "state_root/state");
    mCoinRoot = Part<engine::RectTransform>(head, "coinControl/coinRoot");
    mCoinTex = Part<engine::Text>(head, "coinControl/coinRoot/coinNum");
    mObserver = Part<engine::RectTransform>(head, "observer");
}

NumberShowAni* GameViewPRIX13HeadInfo::CoinNumber() const {
    ENGINE_SLOT(GameViewPRIX13HeadInfo, CoinNumber);
    return NumberOf(mCoinTex);
}

// Fills like the points head, but leaves the state picture to GinPrixHead::SetState and sets no
// coin icon.
void GameViewPRIX13HeadInfo::SetHead(const game::GamePlayer* player) {
    ENGINE_SLOT_OVERRIDE(GameViewPRIX13HeadInfo, GameViewHeadInfo, SetHead, player);
    GameViewHeadInfo::SetHead(player);
    const common::PlayerInfo* info = player && player->has_info() ? &player->info() : nullptr;
    Scale(mCoinRoot, info ? 1.f : 0.f);
    WatcherLook(mObserver, mHead(), info && info->iswatcher());
    FillNameBar(mBar(), info);
    if (info) FillMoney(CoinNumber(), *info, GemType(MatchType()));
}

// ---- head controllers ----

IndexedSet<std::shared_ptr<WarpPlayer>>& Gin13HeadCommon::GetWarpPlayer() {
    // This is the controller's own set, not a copy, so changes made through it reach the whole
    // table.
    ENGINE_SLOT(Gin13HeadCommon, GetWarpPlayer);
    return Gin13Rummy::Instance().mWarpPlayers();
}

std::shared_ptr<WarpPlayer> Gin13HeadCommon::SelfPlayer() {
    ENGINE_SLOT(Gin13HeadCommon, SelfPlayer);
    return Gin13Rummy::Instance().mSelfPlayer();
}

// Returns null only when there are no heads or the slot itself is empty. A position outside the
// seats or the list is logged and answered with the first head, so a caller cannot tell from the
// result that the position was wrong.
std::shared_ptr<GameViewHeadInfo> Gin13HeadCommon::GetHeadInfoByPos(int32_t pos) {
    ENGINE_SLOT(Gin13HeadCommon, GetHeadInfoByPos, pos);
    if (mHeadInfos_.empty()) return nullptr;
    if (pos < 0 || pos >= kSeats || pos >= static_cast<int32_t>(mHeadInfos_.size())) {
        CustomDebug::LogError(fmt::format("GetHeadInfoByPos: no head at position {}", pos));
        return mHeadInfos_[0];
    }
    return mHeadInfos_[static_cast<size_t>(pos)];
}

// An unknown id also ends at the first head. A caller that must not touch another player's head
// has to check the player first, as ShowDropNumber does.
std::shared_ptr<GameViewHeadInfo> Gin13HeadCommon::GetHeadInfoById(const std::string& id) {
    ENGINE_SLOT(Gin13HeadCommon, GetHeadInfoById, id);
    std::shared_ptr<WarpPlayer> player = Gin13Rummy::Instance().GetPlayerById(id);
    if (!player || !player->mGamePlayer) {
        CustomDebug::LogError(fmt::format("GetHeadInfoById: no player {}", id));
        return mHeadInfos_.empty() ? nullptr : mHeadInfos_[0];
    }
    return GetHeadInfoByPos(player->mGamePlayer->pos());
}

void Gin13HeadCommon::FreshOtherInfo() {
    ENGINE_SLOT_OVERRIDE(Gin13HeadCommon, GinHeadBase, FreshOtherInfo);
    // GinPoolHead overrides this step, so on a pool table the same refresh also updates the
    // points.
    FreshHeadState();
}

void Gin13HeadCommon::FreshHeadState() {
    ENGINE_SLOT(Gin13HeadCommon, FreshHeadState);
    IndexedSet<std::shared_ptr<WarpPlayer>>& players = GetWarpPlayer();
    for (int k = 0; k < players.Count(); ++k)
        if (players[k]) SetState(*players[k]);
}

// Fills the badge pictures and tells the caller whether to show them. Watchers, players without a
// state and a controller without a view give false, and the pictures are then left untouched. The
// callers therefore hide the badge first and show it by this result.
bool Gin13HeadCommon::ShowBadge(const WarpPlayer& player, engine::Image* headImg, engine::Image* stateImg) {
    ENGINE_SLOT(Gin13HeadCommon, ShowBadge, player, headImg, stateImg);
    if (!player.mGamePlayer || player.mGamePlayer->info().iswatcher() || !mGameView_) return false;
    const HeadState::eState state = HeadState::GetPlayerState(player);
    if (state == HeadState::eState::eNone) return false;
    mHeadState.SetState(player.mGamePlayer->info().roleid(), state, headImg, stateImg);
    return true;
}

void Gin13Head::Init(game_view* view) {
    ENGINE_SLOT_OVERRIDE(Gin13Head, GinHeadBase, Init, view);
    GinHeadBase::Init(view);
    // The same three messages are listed again in Close; one added only here would stay registered
    // after the table has closed.
    for (eMsg ms : {eMsg::ePlayerDroped, eMsg::eRivalDeclaredShowChipDown, eMsg::eGameOverCallback})
        MsgMgr::Instance().Regist(ms, this);
}

void Gin13Head::Close() {
    ENGINE_SLOT_OVERRIDE(Gin13Head, GinHeadBase, Close);
    GinHeadBase::Close();
    for (eMsg ms : {eMsg::ePlayerDroped, eMsg::eRivalDeclaredShowChipDown, eMsg::eGameOverCallback})
        MsgMgr::Instance().UnRegist(ms, this);
    // Comes last, when no money message can reach the heads any more.
    ReleaseHead();
}

bool Gin13Head::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT_OVERRIDE(Gin13Head, GinHeadBase, HandleMsg, sender, ms, extra);
    switch (ms) {
        case eMsg::ePlayerDroped:
        case eMsg::eRivalDeclaredShowChipDown:
            // The message must carry the player id as a std::string. With any other content the
            // cast gives null and the message is ignored.
            if (const auto* id = std::any_cast<std::string>(&extra)) ShowDropNumber(*id);
            return false;
        case eMsg::eGameOverCallback: ShowWinNumberAni(); return false;
        default: return GinHeadBase::HandleMsg(sender, ms, extra);
    }
}

void Gin13Head::SetState(const WarpPlayer& player) {
    ENGINE_SLOT(Gin13Head, SetState, player);
    if (!player.mGamePlayer) return;
    const std::string& id = player.mGamePlayer->info().roleid();
    auto head = std::dynamic_pointer_cast<GameView13HeadInfo>(GetHeadInfoById(id));
    if (!head) {
        CustomDebug::LogError(fmt::format("Gin13Head.SetState: no points head for {}", id));
        return;
    }
    // The badge is off while its pictures change and comes back only if ShowBadge filled them.
    Scale(head->mStateRoot, 0.f);
    Scale(head->mStateRoot, ShowBadge(player, head->mHead(), head->mState) ? 1.f : 0.f);
}

// Takes a dropped or declared player's loss from the stored money and rolls the number down by it.
// The result is 0 when done, 1 without game data, 2 for an unknown player and 3 without a points
// head; in that last case the stored money has already been reduced. Every call subtracts again,
// so one loss must bring one message.
int32_t Gin13Head::ShowDropNumber(const std::string& id) {
    ENGINE_SLOT(Gin13Head, ShowDropNumber, id);
    if (!mGameData()) return 1;
    std::shared_ptr<WarpPlayer> player = Gin13Rummy::Instance().GetPlayerById(id);
    if (!player || !player->mGamePlayer) {
        CustomDebug::LogWarning(fmt::format("ShowDropNumber: no player {}", id));
        return 2;
    }
    // mMisc holds the lost points here: 20 points at 50 gold make 1000. A player with 600 gold
    // would come to -400 and is stored with 0.
    const int64_t loss = static_cast<int64_t>(player->mMisc) * Point2Gold();
    common::PlayerInfo* info = player->mGamePlayer->mutable_info();
    const bool gem = GemPlay();
    // Both money copies stop at 0, as the rolling number does.
    if (gem)
        info->set_gem(static_cast<int32_t>(std::max<int64_t>(0, info->gem() - loss)));
    else
        info->set_gold(static_cast<int32_t>(std::max<int64_t>(0, info->gold() - loss)));
    auto head = std::dynamic_pointer_cast<GameView13HeadInfo>(GetHeadInfoById(id));
    if (!head) {
        CustomDebug::LogWarning(fmt::format("ShowDropNumber: no points head for {}", id));
        return 3;
    }
    if (NumberShowAni* number = head->CoinNumber()) {
        // The number is given the change, not the new balance, hence the negative amount: -1000 in
        // the example above.
        if (gem)
            number->SetCurrentAddNum(Decimal() - GameLobby::ChangeNumTwo(loss));
        else
            number->SetCurrentAddNum(Decimal::FromInt(-loss));
        number->ShowAni(gem);
    }
    return 0;
}

// Gives the round's total to the winner. The stored money grows at once, while the number starts
// rolling only after kWinDelay: with 4000 gold and a win of 2500 the message holds 6500 and the
// number is told to add 2500. Returns 1 without a points head, otherwise 0.
int32_t Gin13Head::ShowWinNumberAni() {
    ENGINE_SLOT(Gin13Head, ShowWinNumberAni);
    const auto& over = Gin13Rummy::Instance().mGameOverData;
    const std::string winner = over ? over->winerid() : std::string();
    const int32_t total = over ? over->totalwin() : 0;
    auto head = std::dynamic_pointer_cast<GameView13HeadInfo>(GetHeadInfoById(winner));
    if (!head) {
        CustomDebug::LogWarning(fmt::format("ShowWinNumberAni: no points head for {}", winner));
        return 1;
    }
    const bool gem = GemPlay();
    std::shared_ptr<WarpPlayer> player = Gin13Rummy::Instance().GetPlayerById(winner);
    if (player && player->mGamePlayer) {
        common::PlayerInfo* info = player->mGamePlayer->mutable_info();
        if (gem)
            info->set_gem(info->gem() + total);
        else
            info->set_gold(info->gold() + total);
    }
    if (NumberShowAni* number = head->CoinNumber()) {
        if (gem)
            number->SetCurrentAddNum(GameLobby::ChangeNumTwo(total));
        else
            number->SetCurrentAddNum(total);
        number->ShowAni(kWinDelay, gem);
    }
    return 0;
}

// Returns the heads to their pool in a neutral state. Whatever a round may have changed is reset
// first, because the next user of a pooled head gets the same object: tint, name bar with its
// animation, timer, coin row and observer mark.
void Gin13Head::ReleaseHead() {
    ENGINE_SLOT(Gin13Head, ReleaseHead);
    for (const auto& base : mHeadInfos_) {
        auto head = std::dynamic_pointer_cast<GameView13HeadInfo>(base);
        // Empty slots and heads of another kind fail the cast and are passed over.
        if (!head) continue;
        engine::Image* img = head->mHead();
        if (img) img->SetColor(engine::Color::White());
        if (engine::RectTransform* bar = head->mBar()) {
            Scale(bar, 0.f);
            SingleAnimation::Get(bar->gameObject()).ClearAni(false);
        }
        head->DisableTime();
        // This resets the node above the coin root, not the root itself, whose scale SetHead sets
        // at each fill.
        if (head->mCoinRoot) Scale(head->mCoinRoot->parentRect(), 1.f);
        Scale(head->mObserver, 0.f);
        // The pooled object is the parent of the picture's object. It is released last, since
        // after that the head may belong to someone else.
        if (img && img->gameObject()->parent()) GameObjectPool<gin13HeadPool>::Release(img->gameObject()->parent());
    }
}

// Adds the points to the badge refresh, so both come from the same pass over the seated players.
void GinPoolHead::FreshHeadState() {
    ENGINE_SLOT_OVERRIDE(GinPoolHead, Gin13HeadCommon, FreshHeadState);
    IndexedSet<std::shared_ptr<WarpPlayer>>& players = GetWarpPlayer();
    for (int k = 0; k < players.Count(); ++k) {
        if (!players[k]) continue;
        SetState(*players[k]);
        SetLostPoint(*players[k]);
    }
}

void GinPoolHead::SetState(const WarpPlayer& player) {
    ENGINE_SLOT(GinPoolHead, SetState, player);
    if (!player.mGamePlayer) return;
    const std::string& id = player.mGamePlayer->info().roleid();
    auto head = std::dynamic_pointer_cast<GameViewPool13HeadInfo>(GetHeadInfoById(id));
    if (!head) {
        CustomDebug::LogError(fmt::format("GinPoolHead.SetState: no pool head for {}", id));
        return;
    }
    // Pool heads have no state root to scale, so the picture itself is switched off and on around
    // ShowBadge.
    Shown(head->mState, false);
    Shown(head->mState, ShowBadge(player, head->mHead(), head->mState));
}

// Writes two separate numbers: the player's mLostPoint and the pool total kept in PoolPointData
// under the id.
void GinPoolHead::SetLostPoint(const WarpPlayer& player) {
    ENGINE_SLOT(GinPoolHead, SetLostPoint, player);
    if (!player.mGamePlayer) return;
    const std::string& id = player.mGamePlayer->info().roleid();
    auto head = std::dynamic_pointer_cast<GameViewPool13HeadInfo>(GetHeadInfoById(id));
    if (!head) return;
    // A loss of 35 shows as 35, while 0 leaves the text empty.
    if (head->mLostPointTxt)
        head->mLostPointTxt->SetText(player.mLostPoint != 0 ? std::to_string(player.mLostPoint) : std::string());
    if (head->pointTxt) {
        auto points = GlobalData::GetData<PoolPointData>(eGlobalData::ePoolPoint);
        // Without pool data the total reads 0, behind the localized label.
        const int32_t total = points ? points->GetPoint(id) : 0;
        head->pointTxt->SetText(Localization::GetStr("GV_21") + std::to_string(total));
    }
}

void GinPrixHead::SetState(const WarpPlayer& player) {
    ENGINE_SLOT(GinPrixHead, SetState, player);
    if (!player.mGamePlayer) return;
    const std::string& id = player.mGamePlayer->info().roleid();
    auto head = std::dynamic_pointer_cast<GameViewPRIX13HeadInfo>(GetHeadInfoById(id));
    if (!head) {
        CustomDebug::LogError(fmt::format("GinPrixHead.SetState: no tournament head for {}", id));
        return;
    }
    // The badge's own object is switched, not the state root as on points tables, so the root's
    // scale has no part in it.
    Shown(head->mState, false);
    Shown(head->mState, ShowBadge(player, head->mHead(), head->mState));
}

}  // namespace poke
