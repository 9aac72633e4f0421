/*
 * Shows a table of round scores that is filled when the server's answer arrives, not when the view
 * opens. InitData collects the row and header widgets and posts the request; HandleMsg copies the
 * answer into ReDate, and RefPoint redraws from that copy. The leader is worked out before the
 * rows are written, because each row compares its name with it. Closing can come from the button,
 * the mask or a timer, and all three meet in Close, which acts once per opening.
 */
#include "client/rummy500/rummy500Detail_view.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/net/GlobalGameUtil.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/ViewType.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichText.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Ends in a slash because InitData appends the child names directly.
constexpr const char* kRank = "ViewNode_tr/all/ranking/c_rank_tr/";

// Gives null for a missing item, node or component, and callers skip such a cell, so a layout
// without one of them still shows the rest.
engine::Text* TextAt(engine::GameObject* item, const std::string& path) {
    engine::GameObject* node = item ? item->Find(path) : nullptr;
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

void Active(engine::Text* text, bool on) {
    if (text) text->gameObject()->SetActive(on);
}

// The int64_t start value makes the whole sum run in 64 bits; a plain 0 would add in int.
int64_t Total(const game::PerPlayerScore& player) {
    return std::accumulate(player.scorelist().begin(), player.scorelist().end(), int64_t{0});
}

}  // namespace

void rummy500Detail_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(rummy500Detail_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    bgmask_tr = ViewParts::Node(root, "bgmask_tr");
    ViewNode_tr = ViewParts::Node(root, "ViewNode_tr");
    c_rank_tr = ViewParts::Node(root, "ViewNode_tr/all/ranking/c_rank_tr");
    title_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/title_txt");
    icon_close_tr = ViewParts::Node(root, "ViewNode_tr/icon_close_tr");
    // Bound once: a cached view shows again with the same handlers.
    ViewParts::OnClick(icon_close_tr, [this] { Close(); });
    ViewParts::OnClick(bgmask_tr, [this] { Close(); });
}

void rummy500Detail_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(rummy500Detail_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    isCli = ViewParts::Arg<bool>(objs, 0);
    isOpenRummy500Detail = true;
    // A cached view still holds true from its last Close; without this reset, Close would return
    // at once and the view couldn't be closed again.
    mClosing_ = false;
    InitData();
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    // A failed opening animation is only logged; the view stays open and still registers for the
    // answer.
    if (!opened) CustomDebug::LogError(opened.error().message);
    MsgMgr::Instance().Regist(eMsg::eR500ReapDetail, this);
}

void rummy500Detail_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(rummy500Detail_view, poke::UIBase, OnHide);
    UIBase::OnHide();
    if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eR500ReapDetail, this);
}

void rummy500Detail_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(rummy500Detail_view, poke::UIBase, OnRelease);
    // The timer's callback holds a raw this pointer, so it has to be stopped before the view goes
    // away.
    StopAutoClose();
    // Repeats the step in OnHide to cover a release that no hide came before.
    if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eR500ReapDetail, this);
    UIBase::OnRelease();
}

ViewType rummy500Detail_view::GetViewType() {
    ENGINE_SLOT_OVERRIDE(rummy500Detail_view, poke::UIBase, GetViewType);
    return ViewType::Pop;
}

bool rummy500Detail_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(rummy500Detail_view, HandleMsg, sender, ms, extra);
    if (ms != eMsg::eR500ReapDetail) return false;
    // The list may come by value or as a pointer to const; a null pointer falls through to the
    // error branch. It is copied because the sender's list need not outlive the delivery.
    if (const auto* list = std::any_cast<game::Rummy500ScoreList>(&extra))
        ReDate = *list;
    else if (const auto* held = std::any_cast<const game::Rummy500ScoreList*>(&extra); held && *held)
        ReDate = **held;
    else {
        CustomDebug::LogError("failed to read the score list: the message holds no score list");
        return false;
    }
    CustomDebug::LogWarning("R5比赛信息:" + GlobalGameUtil::GetJsonStr(ReDate));
    RefPoint();
    return false;
}

void rummy500Detail_view::InitData() {
    ENGINE_SLOT(rummy500Detail_view, InitData);
    playerItem.clear();
    TextItem.clear();
    // The leader is forgotten only here, at each opening, and not between answers.
    mHasLeader_ = false;
    maxpoint = 0;
    maxPointName.clear();
    engine::GameObject* root = gameObject();
    const std::string rank = kRank;
    // Widget names count from 1 while the vector counts from 0, so rank_item1_tr is playerItem[0].
    // Missing nodes are kept as null to hold the positions.
    for (int i = 1; i <= kRows; ++i) playerItem.push_back(ViewParts::Node(root, rank + "rank_item" + std::to_string(i) + "_tr"));
    for (int k = 1; k <= kRounds; ++k)
        TextItem.push_back(ViewParts::Find<engine::Text>(root, rank + "rankingInfo/round" + std::to_string(k) + "_txt"));
    MsgMgr::Instance().SendMsg(0, eMsg::eR500SendDetail);
    // Stops a timer left from an earlier opening, which could otherwise close this one too early.
    StopAutoClose();
    if (isCli) {
        mAutoClose_ = engine::Tweens::NewSequence();
        mAutoClose_.InsertCallback(2.0, [this] { Close(); });
        mAutoClose_.SetLink(gameObject());
        mHasAutoClose_ = true;
    }
}

void rummy500Detail_view::StopAutoClose() {
    ENGINE_SLOT(rummy500Detail_view, StopAutoClose);
    if (mHasAutoClose_ && mAutoClose_.IsActive()) mAutoClose_.Kill();
    mHasAutoClose_ = false;
}

void rummy500Detail_view::RefPoint() {
    ENGINE_SLOT(rummy500Detail_view, RefPoint);
    const int players = ReDate.perplayerscoreitems_size();
    // Players past the fourth get a log line instead of a row, but CountAllPoint still includes
    // them when it looks for the leader.
    if (players > kRows)
        for (int i = kRows; i < players; ++i)
            CustomDebug::LogWarning("failed to show a score row: the view holds four, row " + std::to_string(i + 1) +
                                    " of " + std::to_string(players) + " left out");
    SetPlayerNumAndRound();
    CountAllPoint();
    const int shown = std::min<int>(players, static_cast<int>(playerItem.size()));
    for (int i = 0; i < shown; ++i) SetItemById(i, playerItem[static_cast<size_t>(i)]);
}

void rummy500Detail_view::SetPlayerNumAndRound() {
    ENGINE_SLOT(rummy500Detail_view, SetPlayerNumAndRound);
    const int players = ReDate.perplayerscoreitems_size();
    for (size_t i = 0; i < playerItem.size(); ++i)
        if (playerItem[i]) playerItem[i]->SetActive(static_cast<int>(i) < players);
    // The first player's list sets the number of rounds for all headers; with no players it is 0
    // and every header is hidden.
    const int rounds = players > 0 ? ReDate.perplayerscoreitems(0).scorelist_size() : 0;
    const std::string word = Localization::GetStr("MES_GAME_18");
    for (size_t i = 0; i < TextItem.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        engine::Text* header = TextItem[i];
        if (!header) continue;
        if (rounds < k) {
            Active(header, false);
            continue;
        }
        Active(header, true);
        // Numbers run down from the latest round: with 7 rounds the five headers read 7, 6, 5, 4,
        // 3; with 3 rounds they read 3, 2, 1 and the last two are hidden.
        header->SetText(word + " " + std::to_string(rounds - k + 1));
    }
}

void rummy500Detail_view::CountAllPoint() {
    ENGINE_SLOT(rummy500Detail_view, CountAllPoint);
    // A tie keeps the earlier leader; the leader stays across the answers of one opening.
    for (const auto& player : ReDate.perplayerscoreitems()) {
        const int64_t total = Total(player);
        // The flag lets the first player lead even with a negative total, which the starting
        // maxpoint of 0 would shut out. Totals of -20 and -5 make the first player leader, then
        // the second.
        if (!mHasLeader_ || total > maxpoint) {
            mHasLeader_ = true;
            maxpoint = total;
            maxPointName = player.playername();
        }
    }
}

void rummy500Detail_view::SetItemById(int32_t index, engine::GameObject* item) {
    ENGINE_SLOT(rummy500Detail_view, SetItemById, index, item);
    if (!item || index < 0 || index >= ReDate.perplayerscoreitems_size()) return;
    const game::PerPlayerScore& player = ReDate.perplayerscoreitems(index);
    const int n = player.scorelist_size();
    for (int k = 1; k <= kRounds; ++k) {
        engine::Text* cell = TextAt(item, "point" + std::to_string(k));
        if (!cell) continue;
        Active(cell, n >= k);
        // Scores are stored oldest first, so the index counts back from the end: with 7 scores,
        // point1 shows index 6 and point5 index 2. The n >= k test keeps the index from going
        // negative when there are fewer than five rounds.
        if (n >= k) cell->SetText(std::to_string(player.scorelist(n - k)));
    }
    const int64_t total = Total(player);
    // The name is the player's own text: escaped, so it never reads as mark-up.
    const std::string name = engine::RichText::Escape(CalcPlayerName(player.playername()));
    engine::Text* nameCell = TextAt(item, "name");
    engine::Text* totalCell = TextAt(item, "total");
    const std::string open = std::string("<color=") + kLeaderColor + ">";
    // Compares the full name, not the shortened one, since two long names can look the same once
    // cut.
    const bool leader = mHasLeader_ && player.playername() == maxPointName;
    if (nameCell) nameCell->SetText(leader ? open + name + "</color>" : name);
    if (totalCell) totalCell->SetText(leader ? open + std::to_string(total) + "</color>" : std::to_string(total));
    // Without a login reply no row can be matched to the own player, so none is tinted.
    const auto& login = RoleInfo::Instance().mLoginRsp;
    if (login && player.playername() == login->playeinfo().headinfo().name())
        if (auto* image = item->GetComponent<engine::Image>()) image->SetColor(GetColorBy16(kOwnRowColor));
}

void rummy500Detail_view::Close() {
    ENGINE_SLOT(rummy500Detail_view, Close);
    // A second click, or the timer firing during the closing animation, ends here, so the sound
    // and the animation don't start twice.
    if (mClosing_) return;
    mClosing_ = true;
    StopAutoClose();
    UiSound::Play(kCloseSound);
    isOpenRummy500Detail = false;
    // The view may be gone by the time the animation ends; the handle then gives null and the
    // callback does nothing, where a captured this would dangle.
    engine::Handle<rummy500Detail_view> self(this);
    auto done = [self] {
        if (rummy500Detail_view* view = self.Get()) UIManager::Instance().CloseView(kName, view);
    };
    auto closing = PopUIAnimation::Instance().CloseAnimation(gameObject(), done);
    // If the animation can't start, the view is closed directly, so it doesn't stay open with
    // mClosing_ set.
    if (!closing) done();
}

std::string rummy500Detail_view::CalcPlayerName(const std::string& name) {
    ENGINE_SLOT_STATIC(rummy500Detail_view, CalcPlayerName, name);
    // A name of 12 units stays whole; one of 13 becomes at most 10 units plus three dots, so no
    // result is longer than 13.
    if (engine::Utf8::Utf16Length(name) < 13) return name;
    return engine::Utf8::TruncateUtf16(name, 10) + "...";
}

engine::Color rummy500Detail_view::GetColorBy16(const std::string& text) {
    ENGINE_SLOT_STATIC(rummy500Detail_view, GetColorBy16, text);
    return engine::RichText::ParseColor(text).value_or(engine::Color::White());
}

}  // namespace poke
