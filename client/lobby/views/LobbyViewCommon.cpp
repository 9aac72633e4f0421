/*
 * Reads the player and the mail list from GameLobby and turns them into what lobby screens
 * display: head texts, red points, clock strings, plus helpers for fading and clicking nodes. The
 * class keeps no state of its own; the running tween, the widgets and the button wrapper belong to
 * the caller. The readers of texts, mails and red points first ask HasInstance, so with no lobby
 * they leave the screen as it is or report nothing. Head pictures go through the installed lobby
 * host.
 */
#include "client/lobby/views/LobbyViewCommon.h"

#include <cstdio>
#include <regex>

#include "client/content/assets/AvatorSetUtil.h"
#include "client/core/role/LevelFormula.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/LobbyHosts.h"
#include "client/lobby/views/LobbyViewHost.h"
#include "client/ui/NumberShow.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

// Each widget in `parts` is filled on its own, so a screen without a gem or name text simply
// leaves that pointer null. Level is not stored on the player: it is derived from the experience
// on each call. Without an installed host the picture stays as it was while the texts still
// change.
void LobbyViewCommon::ShowHeadInfo(const LobbyHeadParts& parts, GemForm gemForm) {
    ENGINE_SLOT_STATIC(LobbyViewCommon, ShowHeadInfo, parts, gemForm);
    if (!GameLobby::HasInstance()) return;
    common::PlayerInfo* player = GameLobby::Instance().Player();
    if (!player) return;
    if (parts.coin) parts.coin->SetText(NumberShow::GetShowNumber(int64_t{player->gold()}, true, false));
    if (parts.gem) {
        const Decimal gem = GameLobby::ChangeNumTwo(player->gem());
        parts.gem->SetText(gemForm == GemForm::Money ? NumberShow::GetShowNumber(gem, true, false, false)
                                                     : ThreeDecimals(gem.Thousandths()));
    }
    if (parts.level) parts.level->SetText(std::to_string(LevelFormula::Instance().TranslateExp2Lv(player->exp())));
    if (parts.name) parts.name->SetText(GameLobby::ShowpPlayerName(player->headinfo().name(), true));
    if (parts.head) {
        if (ILobbyViewHost* host = LobbyViewHosts::Host())
            host->SetHeadImage(parts.head, player->headinfo().icon(), player->headinfo().avator());
    }
}

std::string LobbyViewCommon::ThreeDecimals(int64_t thousandths) {
    ENGINE_SLOT_STATIC(LobbyViewCommon, ThreeDecimals, thousandths);
    // The sign is kept apart from the digits because integer division would lose it: -5 gives
    // magnitude 5, so 0 and "005", and the text becomes "-0.005".
    const bool negative = thousandths < 0;
    // Negating in unsigned arithmetic keeps the lowest int64 value defined, where a plain minus
    // would overflow.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(thousandths) : static_cast<uint64_t>(thousandths);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, "%03u", static_cast<unsigned>(magnitude % 1000));
    return (negative ? "-" : "") + std::to_string(magnitude / 1000) + "." + fraction;
}

int32_t LobbyViewCommon::GetMailRedPointNum() {
    ENGINE_SLOT_STATIC(LobbyViewCommon, GetMailRedPointNum);
    if (!GameLobby::HasInstance()) return 0;
    GameLobby& lobby = GameLobby::Instance();
    // The pattern matches the literal two characters "#*". It is static because compiling a regex
    // on each count would be costly.
    static const std::regex kSeparator("#\\*");
    int32_t count = 0;
    for (const role::CollcetMsg& mail : lobby.collectCoinsList) {
        const std::string& text = mail.annexs().fomattext();
        // Submatch -1 yields the pieces between separators: "1#*x#*42" becomes "1", "x" and "42".
        // A first piece other than "1" counts at once; with "1", the third piece is looked up
        // among the friends, and a text with fewer than three pieces does not count.
        std::vector<std::string> parts(std::sregex_token_iterator(text.begin(), text.end(), kSeparator, -1),
                                       std::sregex_token_iterator());
        if (parts.empty() || parts[0] != "1") {
            ++count;
            continue;
        }
        // A friend's gift counts only while the sender is still a friend.
        if (parts.size() > 2 && lobby.GetFriendItemData(parts[2])) ++count;
    }
    return count;
}

bool LobbyViewCommon::IsRedPoint_RankAdvanceReward() {
    ENGINE_SLOT_STATIC(LobbyViewCommon, IsRedPoint_RankAdvanceReward);
    return GameLobby::HasInstance() && GameLobby::Instance().GetRedPointShow(eRedPointEnum::eSeasonRewards);
}

void LobbyViewCommon::OpenOwnProfile() {
    ENGINE_SLOT_STATIC(LobbyViewCommon, OpenOwnProfile);
    common::PlayerInfo* player = GameLobby::Instance().Player();
    // The order matters: with no player the ask is never taken, so nothing has to be ended. Once
    // it is taken, a view that fails to open must report through AskEnded.
    if (!player || !RoleProfile::TakeAsk()) return;
    // Set before the view opens, so the profile data is already in place when the view starts.
    RoleProfile::selectPlayerData = RoleProfile::FromPlayerInfo(*player);
    if (!LobbyViewHosts::Open("roleinfo_view_v2")) RoleProfile::AskEnded("the profile view did not open");
}

std::string LobbyViewCommon::Clock(int64_t seconds) {
    ENGINE_SLOT_STATIC(LobbyViewCommon, Clock, seconds);
    if (seconds < 0) seconds = 0;
    char text[40];
    // Hours are not wrapped into days: 90061 seconds gives "25:01:01". Even the largest int64
    // needs 16 hour digits, which fits the buffer.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

engine::TweenBase LobbyViewCommon::Fade(engine::CanvasGroup* group, engine::TweenBase running, float alpha,
                                        double seconds) {
    ENGINE_SLOT_STATIC(LobbyViewCommon, Fade, group, running, alpha, seconds);
    // Killed before the null check, so the old tween stops even when there is no group to fade,
    // and two tweens never write the same alpha.
    running.Kill(false);
    if (!group) return {};
    // The tween may outlive the group, so both callbacks go through a handle and test it on each
    // use.
    engine::Handle<engine::CanvasGroup> ref(group);
    return engine::Tweens::To([ref] { return ref ? ref->alpha : 0.f; },
                              [ref](float a) {
                                  if (ref) ref->alpha = a;
                              },
                              alpha, seconds)
        .SetLink(group->gameObject());
}

std::shared_ptr<ButtonWarp> LobbyViewCommon::Bind(engine::GameObject* node, std::function<void()> click) {
    ENGINE_SLOT_STATIC(LobbyViewCommon, Bind, node, click);
    if (!node) return nullptr;
    std::shared_ptr<ButtonWarp> button = ButtonWarp::Get(node, kButtonSound);
    button->SetClickFunc([click = std::move(click)](engine::PointerEventData&, engine::GameObject*) {
        if (click) click();
    });
    return button;
}

engine::CanvasGroup* LobbyViewCommon::GroupOf(engine::GameObject* node) {
    ENGINE_SLOT_STATIC(LobbyViewCommon, GroupOf, node);
    if (!node) return nullptr;
    // Reuses a group already on the node, so repeated calls do not stack components.
    if (auto* group = node->GetComponent<engine::CanvasGroup>()) return group;
    return node->AddComponent<engine::CanvasGroup>();
}

}  // namespace poke
