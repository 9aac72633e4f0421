/*
 * Fills the gin seat heads and maps seats and player ids to them. posHead picks the own and the
 * rival head out of the view's list and gives them their chip spot, card spot and turn test. The
 * lookups need that pair to be in place. An id is resolved to a player by the controller, and the
 * player's seat then decides the head.
 */
#include "client/gin10/Gin10Head.h"

#include "client/core/CustomDebug.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/table/Gin3DPosModel.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/WarpPlayer.h"
#include "client/table/game_view.h"
#include "client/ui/NumberShow.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

GameView10HeadInfo::GameView10HeadInfo(engine::GameObject* head) : GameViewHeadInfo(head) {
    ENGINE_SLOT_CTOR(GameView10HeadInfo, head);
}

void GameView10HeadInfo::SetHead(const game::GamePlayer* player) {
    ENGINE_SLOT_OVERRIDE(GameView10HeadInfo, GameViewHeadInfo, SetHead, player);
    GameViewHeadInfo::SetHead(player);
    engine::RectTransform* bar = mBar();
    if (!bar) return;
    const bool seated = player && player->has_info();
    // Scaling to 0 hides the bar while its object stays active; the code below still runs for an
    // empty seat and clears the old name.
    bar->localScale = glm::vec3(seated ? 1.f : 0.f);
    engine::GameObject* name = bar->gameObject()->Find("name");
    if (auto* text = name ? name->GetComponent<engine::Text>() : nullptr) {
        // Another player's name is theirs to choose: never read as markup.
        text->SetSupportRichText(false);
        text->SetText(seated ? player->info().headinfo().name() : std::string());
    }
    // The rival's money beside its name; the own shows in the table's coin text.
    engine::GameObject* row = mHead() ? mHead()->gameObject()->parent() : nullptr;
    // The coin row is looked for under the head's parent, beside the head and not inside it; a
    // layout without the row ends here.
    row = row ? row->Find("coinRow") : nullptr;
    if (!row) return;
    // False for an empty seat as well as for the own one, so both hide the row and clear its
    // number.
    const bool rival = seated && !RoleInfo::Instance().isSelfId(player->info().roleid());
    row->SetActive(rival);
    engine::GameObject* num = row->Find("coinNum");
    if (auto* text = num ? num->GetComponent<engine::Text>() : nullptr)
        text->SetText(rival ? NumberShow::GetShowNumber(player->info().gold(), true, false) : std::string());
}

void Gin10Head::posHead() {
    ENGINE_SLOT_OVERRIDE(Gin10Head, GinHeadBase, posHead);
    m3dPos_ = mGameView_ ? mGameView_->m3DPoses : nullptr;
    std::shared_ptr<WarpPlayer> self = SelfPlayer();
    if (!self || !self->mGamePlayer || !mGameView_) return;
    // The return above leaves an earlier pair untouched. From here the pair is rebuilt, so a
    // repeated call does not pile up entries.
    mHeadInfos_.clear();
    // The own head has to come first, because GetHeadInfoByPos picks by entry number.
    for (int ui : {kOwnUiHead, kRivalUiHead}) {
        const auto at = static_cast<size_t>(ui);
        std::shared_ptr<GameViewHeadInfo> head = at < mGameView_->mHeadInfo.size() ? mGameView_->mHeadInfo[at] : nullptr;
        if (head) {
            glm::vec3 chip{0.f};
            std::shared_ptr<Scene3dPosWarpItem> card;
            if (m3dPos_) {
                if (const auto& c = m3dPos_->MChipPoses_()[at]) chip = c->pos;
                card = m3dPos_->MCardPoses_()[at];
            }
            // One turn predicate for both heads: the ring runs on whichever turn it is.
            head->InitChipAndCardPos(chip, card, [] { return Gin10Rummy::HasInstance() && Gin10Rummy::Instance().mIsMyTurn(); });
        }
        // A missing head is stored as null and not skipped; otherwise the rival's head would slide
        // into entry 0 and pass for the own one.
        mHeadInfos_.push_back(head);
    }
}

std::shared_ptr<GameViewHeadInfo> Gin10Head::GetHeadInfoByPos(int32_t pos) {
    ENGINE_SLOT(Gin10Head, GetHeadInfoByPos, pos);
    if (mHeadInfos_.size() < 2) return nullptr;
    std::shared_ptr<WarpPlayer> self = SelfPlayer();
    // With the own player at pos 2, asking for 2 gives entry 0 and asking for 0 gives entry 1.
    // While the own player is unknown, every position gives entry 1.
    const bool own = self && self->mGamePlayer && self->mGamePlayer->pos() == pos;
    return mHeadInfos_[own ? 0 : 1];
}

// An id the controller cannot resolve is logged and gives null; with no controller the answer is
// null without a log line.
std::shared_ptr<GameViewHeadInfo> Gin10Head::GetHeadInfoById(const std::string& id) {
    ENGINE_SLOT(Gin10Head, GetHeadInfoById, id);
    if (!Gin10Rummy::HasInstance()) return nullptr;
    std::shared_ptr<WarpPlayer> player = Gin10Rummy::Instance().GetPlayerById(id);
    if (!player || !player->mGamePlayer) {
        CustomDebug::LogError("此局中没有对应的角色:" + id);
        return nullptr;
    }
    return GetHeadInfoByPos(player->mGamePlayer->pos());
}

std::shared_ptr<WarpPlayer> Gin10Head::SelfPlayer() {
    ENGINE_SLOT(Gin10Head, SelfPlayer);
    return Gin10Rummy::HasInstance() ? Gin10Rummy::Instance().mSelfPlayer() : nullptr;
}

// Refers to the controller's set itself, not a copy, so a change made through it changes the
// controller's players.
IndexedSet<std::shared_ptr<WarpPlayer>>& Gin10Head::GetWarpPlayer() {
    ENGINE_SLOT(Gin10Head, GetWarpPlayer);
    return Gin10Rummy::Instance().mWarpPlayers();
}

}  // namespace poke
