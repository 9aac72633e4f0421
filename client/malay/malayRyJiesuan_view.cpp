/*
 * Turns a settlement message into up to four board rows and runs the card, badge and countdown
 * tweens over them. OnShow passes the message to InitData, which fills the rows through
 * SetSingleItemInfo, and each row ends in DoCardsAni; InitSurTime then starts the countdown. The
 * layout helpers share _cardWidth, set once per message, and _areaWidth, set anew for each row, so
 * both must be written before a position is asked for. Tweens are tagged with the view as their
 * target, which lets StopAnimations end them together before the pooled cards are given back or
 * the board closes.
 */
#include "client/malay/malayRyJiesuan_view.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/singleValue.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/malay/MalayRySettleViews.h"
#include "client/malay/MalayRyUi.h"
#include "client/malay/malayRy_view.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/RichText.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

using RtHandle = engine::Handle<engine::RectTransform>;

void SetActive(engine::GameObject* ob, bool on) {
    if (ob) ob->SetActive(on);
}

// Logs the path and the row's name when the node is missing and returns null, which the helpers
// around it accept, so one missing node costs one field and not the whole row.
engine::GameObject* Child(engine::GameObject* row, const std::string& path) {
    engine::GameObject* node = row ? row->Find(path) : nullptr;
    if (!node) CustomDebug::LogError("failed to find " + path + ": missing in " + (row ? row->name() : "none"));
    return node;
}

// Null means either that the node is missing, which Child has logged, or that it lacks a T, which
// is not logged.
template <class T>
T* Part(engine::GameObject* row, const std::string& path) {
    engine::GameObject* node = Child(row, path);
    return node ? node->GetComponent<T>() : nullptr;
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void malayRyJiesuan_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(malayRyJiesuan_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    btnPlayAgain_tr = ViewParts::Node(root, "constNode/btnPlayAgain_tr");
    btnExit_tr = ViewParts::Node(root, "constNode/btnExit_tr");
    surplusTime_tr = ViewParts::Node(root, "constNode/surplusTime_tr");
    surplusTimeValue_txt = ViewParts::Find<engine::Text>(root, "constNode/surplusTime_tr/surplusTimeValue_txt");
    RegistEvent();
}

// Besides the clicks, this fills _playerItems from the names SingleItem0_tr to SingleItem3_tr. It
// runs once from OnCreate, and InitData skips an entry that stayed null.
void malayRyJiesuan_view::RegistEvent() {
    ENGINE_SLOT(malayRyJiesuan_view, RegistEvent);
    engine::GameObject* root = gameObject();
    for (int32_t i = 0; i < kRows; ++i)
        _playerItems[static_cast<size_t>(i)] =
            ViewParts::Node(root, "contentNode/mask/SingleItem" + std::to_string(i) + "_tr");
    ButtonWarp::BindClick(btnExit_tr, kButtonSound, this, &malayRyJiesuan_view::OnClickExit);
    ButtonWarp::BindClick(btnPlayAgain_tr, kButtonSound, this, &malayRyJiesuan_view::OnClickPlayAgain);
}

void malayRyJiesuan_view::OnShow(const ViewArgs& args) {
    ENGINE_SLOT_OVERRIDE(malayRyJiesuan_view, poke::UIBase, OnShow, args);
    UIBase::OnShow(args);
    // Cleared at each showing; a flag left from the last closing would make OnClickPlayAgain
    // return at once.
    mClosed_ = false;
    UiSound::Play(kShowSound);
    MalayRyData* data = MalayRyDataUtil::mData();
    if (data && data->mUiData.mSettlementData) InitData(data->mUiData.mSettlementData->mSettleInfo);
    // Has to follow InitData, whose StopAnimations would kill a countdown that was already
    // running. It starts even when there was no settlement to show.
    InitSurTime();
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, eMalayRyUI::eRankInfoUpdate);
}

void malayRyJiesuan_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(malayRyJiesuan_view, poke::UIBase, OnRelease);
    // Pooled cards outlive the board: nothing may still move them.
    StopAnimations();
    MalayRyTableCardSingleGet::Instance().ReleaseAllCard();
    // The base goes last: it may free this view with its object.
    UIBase::OnRelease();
}

// KillAll finds the card and badge tweens by the target given through SetTarget(this). A new tween
// on this board needs the same tag, or it would keep running past this call.
void malayRyJiesuan_view::StopAnimations() {
    ENGINE_SLOT(malayRyJiesuan_view, StopAnimations);
    engine::Tweens::KillAll(this);
    mCountdown_.Kill();
}

void malayRyJiesuan_view::InitData(const std::optional<game::S2CGameSettle>& message) {
    ENGINE_SLOT(malayRyJiesuan_view, InitData, message);
    // Without a message nothing is touched: the rows, the cards and the running tweens stay as
    // they were.
    if (!message) return;
    // Must come before the cards are released, or a tween from the previous fill could still move
    // a card that is handed out again below.
    StopAnimations();
    // The width as drawn, not the card's own: at a scale of 0.45 a card 200 wide counts as 90.
    // Step and the two position helpers work with this value.
    _cardWidth = MalayRyHandCardsManager::Instance().mCardWidth * _initScale.x;
    // The table's cards leave it; the rows take the objects anew.
    MalayRyTableCardSingleGet::Instance().ReleaseAllCard();
    const int32_t count = message->players_size();
    const int32_t marked = GetMarkedRow(*message, MalayRySettleViews::IsInTutorial());
    // Players past the fourth are only logged; the first four are still shown.
    if (count > kRows)
        CustomDebug::LogError("failed to show " + std::to_string(count - kRows) +
                              " Malay settlement rows: the board has four");
    for (int32_t i = 0; i < kRows; ++i) {
        engine::GameObject* row = _playerItems[static_cast<size_t>(i)];
        if (!row) continue;
        // Rows without a player are hidden, so a board filled for four earlier leaves no old row
        // behind: with three players, row 3 goes.
        if (i >= count) {
            row->SetActive(false);
            continue;
        }
        row->SetActive(true);
        SetSingleItemInfo(row, message->players(i), message->boom(), i == marked);
    }
}

// Fills one row from one player's entry. The boom figure comes from the message as a whole, so it
// is the same in each row, while the other figures are the player's own.
void malayRyJiesuan_view::SetSingleItemInfo(engine::GameObject* row, const game::S2CPlayerSettleInfo& player,
                                            int32_t boom, bool isMost) {
    ENGINE_SLOT(malayRyJiesuan_view, SetSingleItemInfo, row, player, boom, isMost);
    // Ranks count from 0 and the sprite names from 1: rank 0 shows flag_1.asset.
    MalayRySettleViews::ShowSprite(Part<engine::Image>(row, "rank"),
                                   kRankSprite + std::to_string(player.rank() + 1) + ".asset", false);
    MalayRySettleViews::ShowPlayer(player.role(), Part<engine::Image>(row, "head/headImg"),
                                   Part<engine::Text>(row, "head/playerName"));
    const auto flag = player.winflag();
    const bool out = flag == game::S2CPlayerSettleInfo::Out;
    SetActive(Child(row, "head/out"), out);
    engine::GameObject* result = Child(row, "head/result");
    // The out mark and the result picture exclude each other, so a reused row has to set both
    // nodes each time.
    SetActive(result, !out);
    if (!out && result) {
        // Any flag other than Winner or Win falls to the lost picture here, as Out was dealt with
        // above.
        const char* sprite = flag == game::S2CPlayerSettleInfo::Winner ? kWinnerSprite
                             : flag == game::S2CPlayerSettleInfo::Win  ? kWinSprite
                                                                       : kLostSprite;
        MalayRySettleViews::ShowSprite(result->GetComponent<engine::Image>(), sprite, true);
    }
    SetText(Part<engine::Text>(row, "groupAreaNode/chip/label"), std::to_string(player.jokernum()));
    SetText(Part<engine::Text>(row, "groupAreaNode/boom/label"), std::to_string(boom));
    SetText(Part<engine::Text>(row, "groupAreaNode/singleScore/Image/label"), std::to_string(player.score()));
    // The label is written only when the node shows; below 1 the node is hidden and its old text
    // does not matter.
    const bool discount = player.percentage() >= 1;
    SetActive(Child(row, "jiesuanInfoNode/discount"), discount);
    if (discount)
        SetText(Part<engine::Text>(row, "jiesuanInfoNode/discount/label"), std::to_string(player.percentage()) + "%");
    if (auto* gold = Part<engine::Text>(row, "jiesuanInfoNode/settleSorce")) {
        gold->SetText(NumberShow::GetShowNumber(player.lostgold(), true, false));
        // Despite the field's name, a positive lostgold is coloured as a gain. Zero takes the loss
        // colour.
        gold->SetColor(GetColorBy16(player.lostgold() >= 1 ? kGainColor : kLossColor));
    }
    const MalayRyData* data = MalayRyDataUtil::mData();
    SetActive(Child(row, "selfFrame"), data && player.role() == data->mSelfId);
    DoCardsAni(Part<engine::RectTransform>(row, "groupAreaNode/cardsArea/totalSorce"),
               Part<engine::RectTransform>(row, "groupAreaNode/cardsArea/mask"), player.cards(), player.point(),
               isMost);
}

int32_t malayRyJiesuan_view::GetMarkedRow(const game::S2CGameSettle& message, bool inTutorial) {
    ENGINE_SLOT_STATIC(malayRyJiesuan_view, GetMarkedRow, message, inTutorial);
    if (!inTutorial) return -1;
    int32_t marked = -1;
    for (int32_t i = 0; i < message.players_size(); ++i)
        if (marked < 0 || message.players(i).cards_size() >= message.players(marked).cards_size()) marked = i;
    return marked;
}

// Distance between neighbouring cards. Up to ten cards use a fixed 40; more are spread so that the
// last one ends at the area's right edge. With an area of 490 and cards of 90, 21 cards give 400 /
// 20 = 20. The branch also keeps a count of 1 away from the division by count - 1.
float malayRyJiesuan_view::Step(int32_t count) const {
    ENGINE_SLOT(malayRyJiesuan_view, Step, count);
    return count > 10 ? (_areaWidth - _cardWidth) / static_cast<float>(count - 1) : 40.f;
}

// The x of a card's middle, with 0 at the middle of the area. For an area of 490 and cards of 90,
// index 0 gives 45 - 245 = -200, so the first card touches the left edge; index 10 of 11 gives 200
// and touches the right one.
float malayRyJiesuan_view::GetInitPosX(int32_t index, int32_t count) const {
    ENGINE_SLOT(malayRyJiesuan_view, GetInitPosX, index, count);
    return _cardWidth / 2.f - _areaWidth / 2.f + static_cast<float>(index) * Step(count);
}

// The middle of the whole run of cards, where the points badge goes. With the same widths, three
// cards span 90 + 2 * 40 = 170, so x is 85 - 245 = -160, which is also the middle card's place.
float malayRyJiesuan_view::GetPointInitPosX(int32_t count) const {
    ENGINE_SLOT(malayRyJiesuan_view, GetPointInitPosX, count);
    return (_cardWidth + static_cast<float>(count - 1) * Step(count)) / 2.f - _areaWidth / 2.f;
}

// Lays out one row's cards below their place, lets them rise one after another and then grows the
// badge. Without a card area it returns at once, so that row gets neither cards nor badge and
// sends no tutorial message.
void malayRyJiesuan_view::DoCardsAni(engine::RectTransform* pointNode, engine::RectTransform* cardArea,
                                     const google::protobuf::RepeatedField<int32_t>& cards, int32_t point,
                                     bool isMost) {
    ENGINE_SLOT(malayRyJiesuan_view, DoCardsAni, pointNode, cardArea, cards, point, isMost);
    if (!cardArea) return;
    const int32_t n = cards.size();
    // Keeps the margin free on both sides: a mask 500 wide leaves 490. It is set before the first
    // position call below, because the helpers read it.
    _areaWidth = cardArea->rect().width - 2.f * _offest;
    if (pointNode) {
        engine::GameObject* badge = pointNode->gameObject();
        engine::GameObject* label = badge->childCount() > 0 ? badge->GetChild(0) : nullptr;
        SetText(label ? label->GetComponent<engine::Text>() : nullptr, std::to_string(point));
        // The badge starts at scale 0, and the tween at the end brings it up.
        pointNode->localScale = glm::vec3(0.f);
        pointNode->SetLocalPosition({GetPointInitPosX(n), -40.f, 0.f});
    }
    for (int32_t i = 0; i < n; ++i) {
        engine::GameObject* ob = MalayRyTableCardSingleGet::Instance().GetSingleCard(cards.Get(i), nullptr);
        engine::RectTransform* card = ob ? engine::RectTransform::Of(ob) : nullptr;
        if (!card) {
            CustomDebug::LogError("failed to show card " + std::to_string(cards.Get(i)) + " on the board: no object");
            // A card without an object leaves a gap: places and delays follow the index, so the
            // cards after it do not move up.
            continue;
        }
        ob->SetActive(true);
        ob->SetParent(cardArea->gameObject());
        // Scale, rotation and position are all set again because a pooled object still has the
        // values of its last use. They follow SetParent, so they count relative to this row's
        // area.
        card->localScale = _initScale;
        card->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
        card->SetLocalPosition({GetInitPosX(i, n), _initPosY, 0.f});
        const RtHandle h(card);
        // Only y changes, from _initPosY to 0, while x and z are read back at each step. Delays
        // grow by 0.1 s per card: the third card waits 0.2 s, rises for 0.5 s and arrives at 0.7
        // s.
        engine::Tweens::To([h] { return h ? h->localPosition().y : 0.f; },
                           [h](float y) {
                               if (!h) return;
                               glm::vec3 p = h->localPosition();
                               p.y = y;
                               h->SetLocalPosition(p);
                           },
                           0.f, _singleFlyTime)
            .SetDelay(static_cast<double>(i) * _singleIntervalTime)
            .SetTarget(this);
    }
    // Without a badge the method ends here, and with it the tutorial message that the badge's
    // tween would send on completion.
    if (!pointNode) return;
    const RtHandle badge(pointNode);
    const bool trigger = isMost && MalayRySettleViews::IsInTutorial();
    // A row without cards (the winner's) has no points to show: its badge stays hidden.
    const glm::vec3 shown(n > 0 ? 1.f : 0.f);
    // The wait grows with the number of cards: after three cards the badge starts at 0.3 s and is
    // full at 0.5 s, while the last card is still rising.
    engine::Tweens::To([badge] { return badge ? badge->localScale : glm::vec3(1.f); },
                       [badge](glm::vec3 s) {
                           if (badge) badge->localScale = s;
                       },
                       shown, 0.2)
        .SetDelay(static_cast<double>(n) * _singleIntervalTime)
        .SetTarget(this)
        .OnComplete([trigger] {
            if (trigger) MsgMgr::Instance().SendMsg(0, eMsg::eTutorialTriggerFromLocal);
        });
}

engine::Color malayRyJiesuan_view::GetColorBy16(const std::string& text) {
    ENGINE_SLOT_STATIC(malayRyJiesuan_view, GetColorBy16, text);
    return engine::RichText::ParseColor(text).value_or(engine::Color::White());
}

// Restarts the countdown from the configured value. With a value of 10 the label gets 9 at once
// and 0 at the tenth tick nine seconds later, and the end callback runs at ten seconds. A larger
// value still ends after ten ticks: 15 stops at 5.
void malayRyJiesuan_view::InitSurTime() {
    ENGINE_SLOT(malayRyJiesuan_view, InitSurTime);
    mCountdown_.Kill();
    mSurTime = static_cast<float>(singleValue::GetInt(kTimeKey));
    engine::Handle<malayRyJiesuan_view> self(this);
    auto tick = [self] {
        malayRyJiesuan_view* view = self.Get();
        if (!view) return;
        view->mSurTime -= 1.f;
        SetText(view->surplusTimeValue_txt, fmt::format("{}", view->mSurTime));
    };
    // Ten steps whatever the configured value: the first at once, then one a
    // second; a second after the tenth the board goes on by itself.
    tick();
    mCountdown_ = engine::Tweens::NewSequence();
    // Starts at 1 because the direct call above was the first of the kSteps ticks.
    for (int32_t i = 1; i < kSteps; ++i) mCountdown_.AppendInterval(1.0).AppendCallback(tick);
    mCountdown_.AppendInterval(1.0).AppendCallback([self] {
        malayRyJiesuan_view* view = self.Get();
        // The tutorial is checked when the time is up, not at the start; in a tutorial the board
        // then stays until a button is pressed.
        if (view && !MalayRySettleViews::IsInTutorial()) view->OnClickPlayAgain();
    });
    mCountdown_.SetTarget(this);
    // Hands over the same sequence by its id, so the label does not get a second countdown.
    if (surplusTimeValue_txt) SingleAnimation::Get(surplusTimeValue_txt->gameObject()).ShowAni(engine::Tween(mCountdown_.id()), false);
}

// Only asks for the stage change; the board does not close itself here.
void malayRyJiesuan_view::OnClickExit() {
    ENGINE_SLOT(malayRyJiesuan_view, OnClickExit);
    MsgMgr::Instance().SendMsg(0, eMsg::ePlayStage, kBack2LobbyStage);
}

void malayRyJiesuan_view::OnClickPlayAgain() {
    ENGINE_SLOT(malayRyJiesuan_view, OnClickPlayAgain);
    // The countdown's end and a press in one moment go on once.
    if (mClosed_) return;
    mClosed_ = true;
    // Ends the countdown before the closing, so it cannot call this method again for the same
    // showing.
    StopAnimations();
    MalayRyData* data = MalayRyDataUtil::mData();
    // The table view takes itself out of mView when it is released, so the pointer can be null
    // while this board is still up.
    if (data && data->mView && data->mView->willBegin_tr) data->mView->willBegin_tr->gameObject()->SetActive(false);
    MsgMgr::Instance().SendMsg(0, eMsg::eRstHead);
    // The close may free this view: nothing of it is read after.
    UIManager::Instance().CloseView(kViewName, this);
}

}  // namespace poke
