// One head of the Rummy 500 table: its parts, the avatar through the one
// head-image path, counts, score, dealer and winner marks and the turn ring.
#include "client/rummy500/Rummy500HeadUi.h"

#include <string>
#include <type_traits>
#include <utility>

#include "client/content/assets/HeadImgLoad.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/rummy500_view.h"
#include "client/table/HeadPicture.h"
#include "client/ui/NumberShow.h"
#include "engine/assets/Asset.h"
#include "engine/assets/PngCodec.h"
#include "engine/render/PixelTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Finds a child by path and gives its component, or null when the head, the child or the component
// is missing. A RectTransform is fetched through its own Of call, the other types through
// GetComponent.
template <class T>
T* Part(engine::GameObject* head, const char* path) {
    engine::GameObject* ob = head ? head->Find(path) : nullptr;
    if (!ob) return nullptr;
    if constexpr (std::is_same_v<T, engine::RectTransform>)
        return engine::RectTransform::Of(ob);
    else
        return ob->GetComponent<T>();
}

// Accepts a null part, so callers need not check which children a head prefab has.
void Shown(engine::Component* part, bool on) {
    if (part && part->gameObject()) part->gameObject()->SetActive(on);
}

}  // namespace

// ---- head parts ----

Rummy500HeadShow::Rummy500HeadShow(engine::GameObject* head) {
    // Each part may end up null, and the refreshers below allow for that. The paths must match the
    // child names under the head object.
    ENGINE_SLOT_CTOR(Rummy500HeadShow, head);
    mHead = Part<engine::Image>(head, "headImg");
    mTimeImg = Part<engine::Image>(head, "timeImg");
    mBanker = Part<engine::Image>(head, "bar");
    mPoint = Part<engine::Text>(head, "lobby_chatbg/point");
    mNumber = Part<engine::Text>(head, "lobby_chatbg/number");
    mWin = Part<engine::RectTransform>(head, "state");
    mInfo = Part<engine::RectTransform>(head, "lobby_chatbg");
    mWather = Part<engine::Image>(head, "watcher");
    mDec = Part<engine::Image>(head, "dec");
}

// Called for any change to a player, so it must stay cheap when the picture is the same. The own
// head, a watcher and another player then take separate branches for count and score.
void Rummy500HeadShow::FreshHead(const std::shared_ptr<RY500PlayerData>& info) {
    ENGINE_SLOT(Rummy500HeadShow, FreshHead, info);
    IHeadImage* picture = mHead ? HeadPicture::For(mHead->gameObject()) : nullptr;
    if (!info) {
        // Forgetting the picture makes the next player load again, even if the same one sits down
        // a second time.
        mShownPicture.reset();
        HeadImgLoad::FreshHead({picture, true, "", 0});
        Shown(mInfo, false);
        Shown(mWather, false);
        Shown(mDec, false);
        return;
    }
    const common::PlayerInfo& player = info->mPlayer.info();
    // Every count or score change refreshes the head: the picture is set
    // again only when it is another one, since setting it loads and decodes it.
    const std::shared_ptr<engine::SpriteAsset> shown = picture ? picture->HeadSprite() : nullptr;
    // The remembered avatar and icon are not enough: the sprite must still be present and loaded,
    // otherwise an unloaded picture would never come back. With no picture component the result is
    // false.
    const bool same = mShownPicture && mShownPicture->image == picture && shown && !shown->IsUnloaded() &&
                      mShownPicture->avatar == player.headinfo().avator() &&
                      mShownPicture->icon == player.headinfo().icon();
    if (!same) {
        HeadImgLoad::FreshHead({picture, false, player.headinfo().avator(), player.headinfo().icon()});
        mShownPicture = ShownPicture{picture, player.headinfo().avator(), player.headinfo().icon()};
    }
    Rummy500Data* data = Rummy500DataUtil::mData();
    const bool self = data && player.roleid() == data->mSelfId;
    const bool watcher = player.iswatcher();
    if (self) {
        // Here -1 means no score yet. The 0 is written into the shared record, so later readers of
        // the record see 0 too.
        if (info->mScore == -1) info->mScore = 0;
        // The own gold and points stand beside the own head, on the table view.
        if (rummy500_view* view = data->mView) {
            if (view->gold_txt) view->gold_txt->SetText(NumberShow::GetShowNumber(player.gold(), true, false));
            if (view->meldPoint_txt) view->meldPoint_txt->SetText(std::to_string(info->mScore));
        }
    } else if (watcher) {
        Shown(mInfo, false);
        // The texts are set to 0 although their panel is hidden, so no old numbers remain if it is
        // shown later.
        FreshCards(0);
        FreshPoint(0);
    } else {
        Shown(mInfo, true);
        FreshCards(info->mHandCardsNum);
        FreshPoint(info->mScore);
    }
    Shown(mWather, watcher);
    // HasInstance comes first, so the lobby is asked only when it exists.
    const bool host = GameLobby::HasInstance() &&
                      GameLobby::Instance().mPrivateGameState == ePrivateGameState::PrivateMaster;
    // Shown to the master of a private game, on the heads of other players, and only until the
    // game begins.
    Shown(mDec, host && !self && data && !data->IsBeginGame);
}

void Rummy500HeadShow::FreshCards(int32_t count) {
    ENGINE_SLOT(Rummy500HeadShow, FreshCards, count);
    if (!mNumber) return;
    // The dealt count comes from the player registry; without table data the head shows 0.
    if (count == -1) {
        Rummy500Data* data = Rummy500DataUtil::mData();
        count = data ? data->mPlayers.GetInitHandCardsNum() : 0;
    }
    mNumber->SetText(std::to_string(count));
}

void Rummy500HeadShow::FreshPoint(int32_t point) {
    ENGINE_SLOT(Rummy500HeadShow, FreshPoint, point);
    if (!mPoint) return;
    // Negative values are shown as 0, so a score still at -1 reads 0. The colour is part of the
    // text, so it must be written again with every change.
    mPoint->SetText("<color=#ffc03a>" + std::to_string(point < 0 ? 0 : point) + "</color>");
}

void Rummy500HeadShow::FreshBanker(bool _isBanker) {
    ENGINE_SLOT(Rummy500HeadShow, FreshBanker, _isBanker);
    // Hides by scaling to zero, so the object stays active, unlike the parts switched through
    // Shown.
    if (mBanker) mBanker->rectTransform()->localScale = glm::vec3(_isBanker ? 1.f : 0.f);
}

void Rummy500HeadShow::FreshWinner(bool _win) {
    ENGINE_SLOT(Rummy500HeadShow, FreshWinner, _win);
    Shown(mWin, _win);
}

void Rummy500HeadShow::FreshTime(float time, bool ownTurn) {
    ENGINE_SLOT(Rummy500HeadShow, FreshTime, time, ownTurn);
    // Made on first use and then kept, so a seat that never has its ring refreshed holds no timer.
    if (!mTimeShow) mTimeShow = std::make_unique<HeadTimeShow>();
    mTimeShow->SetData(HeadTimeShow::data(mTimeImg, time), ownTurn);
}

void Rummy500HeadShow::FreshTimeDispose() {
    ENGINE_SLOT(Rummy500HeadShow, FreshTimeDispose);
    // The timer object itself is kept after Dispose, and the next FreshTime feeds the same one
    // again.
    if (mTimeShow) mTimeShow->Dispose();
}

// ---- head of a slot ----

Rummy500HeadUi::Rummy500HeadUi(engine::GameObject* ob, int32_t index)
    : mUiId_(index), mUiOb_(ob), mHead(ob) {
    ENGINE_SLOT_CTOR(Rummy500HeadUi, ob, index);
    // The name becomes the slot number, such as "2" for slot 2. The parts are found by paths below
    // this object, so renaming it does not affect them.
    if (ob) ob->SetName(std::to_string(index));
}

int32_t Rummy500HeadUi::UiId() const {
    ENGINE_SLOT(Rummy500HeadUi, UiId);
    return mUiId_;
}

engine::ObjectRef Rummy500HeadUi::UiOb() const {
    ENGINE_SLOT(Rummy500HeadUi, UiOb);
    return mUiOb_;
}

}  // namespace poke
