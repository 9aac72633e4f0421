/*
 * Plays the settlement of one gin round as a chain of routines, each starting the next when it
 * ends. InitData builds the card items and copies the scores, then the hands are dealt one after
 * the other, lay-offs fly across, the point chips meet and the winner's head takes the points. A
 * gin adds its own effect; after that a finished game goes through the optional jackpot show to
 * the result view, while an unfinished one counts down to the next round. ReleaseData breaks the
 * chain at whatever point it has reached.
 */
#include "client/gin10/ginJiesuanView.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <tuple>

#include "client/content/assets/AvatorSetUtil.h"
#include "client/content/assets/IHeadImage.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin10/GinSettleHost.h"
#include "client/table/GinPokeMono.h"
#include "client/table/TableMotion.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/effects/goldFlyEffect.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

using RtHandle = engine::Handle<engine::RectTransform>;
// The scalar part comes first in this constructor, so these four values mean no turn.
constexpr glm::quat kIdentity{1.f, 0.f, 0.f, 0.f};

engine::RectTransform* Rect(engine::GameObject* ob) { return ob ? engine::RectTransform::Of(ob) : nullptr; }

// Both closures test the handle on every call, because a card can be destroyed while its tween
// still runs.
engine::Tween MoveLocal(const RtHandle& h, glm::vec3 to, double seconds) {
    return engine::Tweens::To([h] { return h ? h->localPosition() : glm::vec3(0.f); },
                              [h](glm::vec3 v) {
                                  if (h) h->SetLocalPosition(v);
                              },
                              to, seconds);
}

engine::Tween ScaleTo(const RtHandle& h, glm::vec3 to, double seconds) {
    return engine::Tweens::To([h] { return h ? h->localScale : glm::vec3(0.f); },
                              [h](glm::vec3 v) {
                                  if (h) h->localScale = v;
                              },
                              to, seconds);
}

// A scale toward `to` whose progress follows `curve` (a curve that may
// overshoot or come back).
engine::Tween ScaleByCurve(const RtHandle& h, float to, double seconds, std::function<float(float)> curve) {
    // The start scale is taken on the first step, not when the tween is built, and shared so that
    // copies of the closure see the same value. From 0.6 to 1.0, a curve value of 0.5 gives 0.8
    // and 1.2 gives 1.08. A curve that ends at 0 brings the card back to its start scale, not to
    // the target. The ease is linear so that the curve alone shapes the motion.
    auto from = std::make_shared<std::optional<glm::vec3>>();
    return engine::Tweens::Value(0.f, 1.f, seconds, [h, to, from, curve](float t) {
                if (!h) return;
                if (!*from) *from = h->localScale;
                h->localScale = **from + (glm::vec3(to) - **from) * curve(t);
            })
        .SetEase(engine::Ease::Linear);
}

// A turn to `to` from wherever the rotation is when the tween starts.
engine::Tween TurnLocal(const RtHandle& h, glm::quat to, double seconds) {
    // Shared for the same reason as in ScaleByCurve: the start rotation is caught on the first
    // step and must survive copies of the closure. Normalizing keeps rounding errors from building
    // up a quaternion that is no longer a pure rotation.
    auto from = std::make_shared<std::optional<glm::quat>>();
    return engine::Tweens::Value(0.f, 1.f, seconds, [h, to, from](float v) {
        if (!h) return;
        if (!*from) *from = h->localRotation;
        h->localRotation = glm::normalize(glm::slerp(**from, to, v));
    });
}

// Adds the group when the node has none, so a node can be faded whether or not the template gave
// it a CanvasGroup.
engine::CanvasGroup* GroupOf(engine::GameObject* ob) {
    if (!ob) return nullptr;
    auto* group = ob->GetComponent<engine::CanvasGroup>();
    return group ? group : ob->AddComponent<engine::CanvasGroup>();
}

engine::Tween FadeTo(engine::CanvasGroup* group, float to, double seconds) {
    engine::Handle<engine::CanvasGroup> held(group);
    return engine::Tweens::To([held] { return held ? held->alpha : 0.f; },
                              [held](float a) {
                                  if (held) held->alpha = a;
                              },
                              to, seconds);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Null when the node, the path or the component is missing; SetText accepts that and writes
// nothing.
engine::Text* ChildText(engine::GameObject* node, const std::string& path) {
    engine::GameObject* child = node ? node->Find(path) : nullptr;
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

void SetActive(engine::GameObject* node, bool on) {
    if (node) node->SetActive(on);
}

// Counts lay-off placeholders too, since they sit in the melds like the other cards.
int32_t CountCards(const std::vector<std::vector<JieSuanCardItem>>& melds) {
    int32_t n = 0;
    for (const auto& meld : melds) n += static_cast<int32_t>(meld.size());
    return n;
}

// An empty meld stays in the list as 0, so the positions here still match the group indexes that
// MeldCardX is called with.
std::vector<int32_t> Sizes(const std::vector<std::vector<JieSuanCardItem>>& melds) {
    std::vector<int32_t> sizes;
    sizes.reserve(melds.size());
    for (const auto& meld : melds) sizes.push_back(static_cast<int32_t>(meld.size()));
    return sizes;
}

float AreaWidth(engine::GameObject* area) {
    engine::RectTransform* rt = Rect(area);
    return rt ? rt->rect().width : 0.f;
}

}  // namespace

// ---------------------------------------------------------------- items

FixCardDataItem::FixCardDataItem(engine::RectTransform* orgIns, engine::GameObject* copyParent, int32_t groupIndex,
                                 int32_t dir, eJieSuanCardSource source)
    : mOrgIns(orgIns), mGroupIndex(groupIndex), mDir(dir), mCardSource(source) {
    ENGINE_SLOT_CTOR(FixCardDataItem);
    GinPokeMono* card = orgIns ? orgIns->gameObject()->GetComponent<GinPokeMono>() : nullptr;
    // An entry without a card keeps an empty mIns but still takes its place in the list, so the
    // indexes of the other lay-offs do not move.
    if (!card) return;
    // Kept hidden under the board, so a board released before its deal
    // reaches the placeholder leaves no stray card behind.
    GinPokeMono* copy = GinPokeMono::CreateCard(card->mData);
    engine::RectTransform* rt = copy ? copy->mRectTranseform() : nullptr;
    if (!rt) return;
    rt->gameObject()->SetParent(copyParent);
    // Scale 0 is how this board hides a card: the object stays active and ShowCard brings it back
    // by scale alone.
    rt->localScale = glm::vec3(0.f);
    rt->localRotation = kIdentity;
    mIns = RtHandle(rt);
}

JieSuanCardItem::JieSuanCardItem(engine::RectTransform* ins, std::shared_ptr<FixCardDataItem> fix)
    : mIns(ins), mFixCardData(std::move(fix)) {
    ENGINE_SLOT_CTOR_OVERLOAD(JieSuanCardItem, "(RectTransform*,FixCardDataItem)");
    // An item without a card is allowed: its handles stay empty and the setters below do nothing.
    if (!ins) return;
    if (GinPokeMono* card = ins->gameObject()->GetComponent<GinPokeMono>()) mMask = engine::Handle<engine::Image>(card->mTopColor());
}

void JieSuanCardItem::SetLocalPos(glm::vec2 position) {
    ENGINE_SLOT(JieSuanCardItem, SetLocalPos, position);
    if (mIns) mIns->SetLocalPosition({position.x, position.y, 0.f});
}

void JieSuanCardItem::SetLocalScale(glm::vec3 scale) {
    ENGINE_SLOT(JieSuanCardItem, SetLocalScale, scale);
    if (mIns) mIns->localScale = scale;
}

void JieSuanCardItem::SetLocalRotation(glm::quat rotation) {
    ENGINE_SLOT(JieSuanCardItem, SetLocalRotation, rotation);
    if (mIns) mIns->localRotation = rotation;
}

// Dims the card by switching on its top colour image. This is independent of HideCard and
// ShowCard, so a hidden card can be dimmed ahead of time.
void JieSuanCardItem::SetCardGrayEffect() {
    ENGINE_SLOT(JieSuanCardItem, SetCardGrayEffect);
    if (engine::Image* mask = mMask.Get()) {
        mask->gameObject()->SetActive(true);
        mask->SetColor(maskColor);
    }
}

void JieSuanCardItem::HideCard() {
    ENGINE_SLOT(JieSuanCardItem, HideCard);
    SetLocalScale(glm::vec3(0.f));
}

void JieSuanCardItem::ShowCard() {
    ENGINE_SLOT(JieSuanCardItem, ShowCard);
    SetLocalScale(glm::vec3(kShowScale));
}

// Makes a second card that takes over the parent, sibling index, position and scale of this one,
// so it starts its flight exactly on top of it. The rotation is reset rather than copied, and
// dimming is not carried over. Null when the item has no card or none could be created.
engine::RectTransform* JieSuanCardItem::CopyCardItem() const {
    ENGINE_SLOT(JieSuanCardItem, CopyCardItem);
    engine::RectTransform* org = mIns.Get();
    GinPokeMono* card = org ? org->gameObject()->GetComponent<GinPokeMono>() : nullptr;
    if (!card) return nullptr;
    GinPokeMono* copy = GinPokeMono::CreateCard(card->mData);
    engine::RectTransform* rt = copy ? copy->mRectTranseform() : nullptr;
    if (!rt) return nullptr;
    rt->gameObject()->SetParent(org->gameObject()->parent());
    rt->gameObject()->SetSiblingIndex(org->gameObject()->GetSiblingIndex());
    rt->SetLocalPosition(org->localPosition());
    rt->localScale = org->localScale;
    rt->localRotation = kIdentity;
    return rt;
}

// ---------------------------------------------------------------- layout

float ginJiesuanView::MeldRowWidth(const std::vector<int32_t>& meldSizes, float cardWidth) {
    ENGINE_SLOT_STATIC(ginJiesuanView, MeldRowWidth, meldSizes, cardWidth);
    // mCardDistance is the step from one card to the next, so a meld is one full card plus a step
    // for each further card. With a card width of 100, a step of 40 and a group distance of 20,
    // melds of 3 and 4 cards take 180 + 220 + 20 = 420. Empty melds add neither width nor a gap.
    float width = 0.f;
    int32_t melds = 0;
    for (int32_t n : meldSizes) {
        if (n <= 0) continue;
        width += cardWidth + mCardDistance * static_cast<float>(n - 1);
        ++melds;
    }
    return melds > 0 ? width + mGroupDistance * static_cast<float>(melds - 1) : 0.f;
}

float ginJiesuanView::MeldCardX(const std::vector<int32_t>& meldSizes, int32_t groupIndex, int32_t cardIndex,
                                float cardWidth) {
    ENGINE_SLOT_STATIC(ginJiesuanView, MeldCardX, meldSizes, groupIndex, cardIndex, cardWidth);
    // Gives the card's centre in a row centred on 0. With the same numbers as in MeldRowWidth,
    // card 2 of meld 1 has 200 before its meld, so 200 - 210 + 50 + 80 = 120. Empty melds must be
    // skipped here exactly as in MeldRowWidth, or the row would sit off centre.
    float x = 0.f;
    for (int32_t k = 0; k < groupIndex && k < static_cast<int32_t>(meldSizes.size()); ++k) {
        if (meldSizes[k] <= 0) continue;
        x += cardWidth + mGroupDistance + mCardDistance * static_cast<float>(meldSizes[k] - 1);
    }
    return x - MeldRowWidth(meldSizes, cardWidth) / 2.f + cardWidth / 2.f + mCardDistance * static_cast<float>(cardIndex);
}

// Keeps the normal step while the row fits and squeezes the step when it does not. Five cards of
// width 100 with a step of 40 need 260: an area of 300 gives {260, 40}, while an area of 220 gives
// a step of (220 - 100) / 4 = 30 and a width of 220.
ginJiesuanView::RowLayout ginJiesuanView::DeadwoodRow(int32_t count, float areaWidth, float cardWidth) {
    ENGINE_SLOT_STATIC(ginJiesuanView, DeadwoodRow, count, areaWidth, cardWidth);
    if (count <= 0) return {0.f, mCardDistance};
    const float natural = mCardDistance * static_cast<float>(count - 1) + cardWidth;
    if (areaWidth >= natural) return {natural, mCardDistance};
    // One card has no step to shrink: it fills the narrow area alone.
    if (count == 1) return {areaWidth, mCardDistance};
    // At least two cards remain at this point, so the divisor is never 0.
    return {areaWidth, (areaWidth - cardWidth) / static_cast<float>(count - 1)};
}

// Centre of a card in a row centred on 0. For the row {220, 30} of five cards of width 100, the
// first lands at -60 and the last at 60.
float ginJiesuanView::DeadwoodCardX(int32_t index, RowLayout row, float cardWidth) {
    ENGINE_SLOT_STATIC(ginJiesuanView, DeadwoodCardX, index, row, cardWidth);
    return static_cast<float>(index) * row.step + cardWidth / 2.f - row.width / 2.f;
}

// ---------------------------------------------------------------- start

ginJiesuanView* ginJiesuanView::Open(engine::GameObject* parent, const ginJiesuanData& data) {
    ENGINE_SLOT_STATIC(ginJiesuanView, Open, parent, data);
    engine::GameObject* go = engine::Template::Instantiate(kTemplate, parent);
    if (!go) {
        CustomDebug::LogError(std::string("failed to open the round settlement: no template ") + kTemplate);
        return nullptr;
    }
    auto* view = go->AddComponent<ginJiesuanView>();
    // The board starts playing before the caller gets the pointer, so the data must be complete
    // when Open is called.
    view->InitData(data);
    return view;
}

// Runs once; a second call on the same board returns without touching it. The order matters: the
// cards and scores must be in place before InitShow computes the head values, and the areas, card
// width and melds before the first deal starts.
void ginJiesuanView::InitData(const ginJiesuanData& data) {
    ENGINE_SLOT(ginJiesuanView, InitData, data);
    if (mStarted_) return;
    mStarted_ = true;
    // Listened to from the start, so that closing the game view can stop the board at any stage.
    // ReleaseData and OnDestroy both undo it.
    MsgMgr::Instance().Regist(eMsg::eGameViewClose, this);
    BindCom();
    InitJieSuanCardsData(data);
    InitLocalData(data);
    InitShow();
    // mIsJieSuan picks the hand that is dealt first: true starts with the own hand, false with the
    // opponent's.
    InitShowArea(mIsJieSuan);
}

void ginJiesuanView::BindCom() {
    ENGINE_SLOT(ginJiesuanView, BindCom);
    engine::GameObject* root = gameObject();
    mOpMeldAreaNode = ViewParts::Node(root, "contentNode/opGroupArea");
    mOpDeadwoodAreaNode = ViewParts::Node(root, "contentNode/opNotGroupArea");
    mSelfMeldAreaNode = ViewParts::Node(root, "contentNode/myGroupArea");
    mSelfDeadwoodAreaNode = ViewParts::Node(root, "contentNode/myNotGroupArea");
    mFixCardAreaNode = ViewParts::Node(root, "contentNode/tieCardArea");
    mOpChipPoint = ViewParts::Node(root, "chipPointNode/opJieSuanPoint");
    mOwnChipPoint = ViewParts::Node(root, "chipPointNode/myJieSuanPoint");
    mOwnGinEffect = ViewParts::Node(root, "ginEffectNode/ginWinNode");
    mOpGinEffect = ViewParts::Node(root, "ginEffectNode/ginLostNode");
    mNextRoundNode = ViewParts::Node(root, "nextRoundNode");
    mNextRoundSurTimeLabel = ViewParts::Find<engine::Text>(root, "nextRoundNode/title1/label");
    mJackpotNode = ViewParts::Node(root, "JackpotNode");
    mJackpotEffectNode = ViewParts::Node(root, "JackpotNode/jackpot");
    mJackpotValueLabel = ViewParts::Find<engine::Text>(root, "JackpotNode/jackpot/jackpotValue");
    mJackpotGoldsEffect = ViewParts::Node(root, "JackpotNode/effectEndNode/jackpotGoldsEffect");
    mBtnClose = ViewParts::Node(root, "btnClose");
    mBtnShare = ViewParts::Node(root, "btnShare");
    opHeadNode = ViewParts::Node(root, "playerInfoNode/opHeadNode");
    ownHeadNode = ViewParts::Node(root, "playerInfoNode/ownHeadNode");

    // The click callbacks hold a handle instead of the plain pointer, so a click that comes after
    // the view is gone finds nothing and does nothing.
    engine::Handle<ginJiesuanView> self(this);
    if (mBtnClose)
        EventListener::OnClick(mBtnClose, [self] {
            if (ginJiesuanView* view = self.Get()) view->OnClickClose();
        });
    if (mBtnShare)
        ButtonWarp::Get(mBtnShare, kButtonSound)->SetClickFunc([self](engine::PointerEventData&, engine::GameObject*) {
            if (ginJiesuanView* view = self.Get()) view->OnClickShare();
        });
}

// Turns the round data into card items in a fixed order: lay-offs first, then both hands, then a
// hidden placeholder in the receiving meld for each lay-off, and last a link from the giving
// deadwood card back to its lay-off. The item lists do not grow after this method, which lets
// later steps keep pointers and references into them.
void ginJiesuanView::InitJieSuanCardsData(const ginJiesuanData& data) {
    ENGINE_SLOT(ginJiesuanView, InitJieSuanCardsData, data);
    auto object = [](const GinPokeData& card) -> engine::RectTransform* {
        GinPokeMono* mono = GinPokeMono::GetSingleCard(card, nullptr);
        return mono ? mono->mRectTranseform() : nullptr;
    };
    // One source holds for the whole round: all lay-offs go from the same side to the other.
    const eJieSuanCardSource source = data.FixSource();
    std::vector<GinPokeData> seen;
    for (const ginJiesuanFixItemData& fix : data.fixGroupDataList) {
        // A card listed twice is laid off once, and the first entry decides its meld and end.
        if (std::find(seen.begin(), seen.end(), fix._data) != seen.end()) continue;
        seen.push_back(fix._data);
        mFixDataGroup.push_back(
            std::make_shared<FixCardDataItem>(object(fix._data), gameObject(), fix._groupIndex, fix._dir, source));
    }
    // Cards dealt from the data get no FixCardDataItem; only the placeholders added further down
    // carry one.
    auto melds = [&](const std::vector<std::vector<GinPokeData>>& groups) {
        std::vector<std::vector<JieSuanCardItem>> out;
        for (const auto& group : groups) {
            auto& meld = out.emplace_back();
            for (const GinPokeData& card : group) meld.emplace_back(object(card), nullptr);
        }
        return out;
    };
    auto row = [&](const std::vector<GinPokeData>& cards) {
        std::vector<JieSuanCardItem> out;
        for (const GinPokeData& card : cards) out.emplace_back(object(card), nullptr);
        return out;
    };
    mSelfMeldGroup = melds(data.ownMeldGroupsDataList);
    mSelfDeadwoodGroup = row(data.ownDeadwoodGroupDataList);
    mOpMeldGroup = melds(data.opMeldGroupsDataList);
    mOpDeadwoodGroup = row(data.opDeadwoodGroupDataList);

    for (size_t i = 0; i < mFixDataGroup.size(); ++i) {
        const std::shared_ptr<FixCardDataItem>& fix = mFixDataGroup[i];
        // A lay-off given by the opponent goes into an own meld, and the other way round. The
        // giving side is chosen by the opposite branch in the loop that follows.
        const bool toOwn = fix->mCardSource == eJieSuanCardSource::Opponent;
        auto& receiving = toOwn ? mSelfMeldGroup : mOpMeldGroup;
        // A meld index outside the list is logged and skipped. The entry stays in mFixDataGroup so
        // that indexes hold, but with no placeholder InitFixCardsAniData later drops it.
        if (fix->mGroupIndex < 0 || fix->mGroupIndex >= static_cast<int32_t>(receiving.size())) {
            CustomDebug::LogError("failed to place a lay-off: meld " + std::to_string(fix->mGroupIndex) +
                                  " is not in a list of " + std::to_string(receiving.size()));
            continue;
        }
        auto& meld = receiving[static_cast<size_t>(fix->mGroupIndex)];
        JieSuanCardItem placeholder(fix->mIns.Get(), fix);
        // Direction 0 adds at the front of the meld, anything else at the end, in list order.
        // Laying 4 and then 3 in front of 5, 6, 7 gives 3, 4, 5, 6, 7; the reverse order would
        // give 4, 3, 5, 6, 7.
        if (fix->mDir != 0)
            meld.push_back(std::move(placeholder));
        else
            meld.insert(meld.begin(), std::move(placeholder));
    }
    for (size_t i = 0; i < mFixDataGroup.size(); ++i) {
        const std::shared_ptr<FixCardDataItem>& fix = mFixDataGroup[i];
        auto& giving = fix->mCardSource == eJieSuanCardSource::Opponent ? mOpDeadwoodGroup : mSelfDeadwoodGroup;
        for (JieSuanCardItem& item : giving)
            if (item.mIns && item.mIns == fix->mOrgIns) {
                item.SetFixCardIndex(static_cast<int32_t>(i));
                break;
            }
    }
}

void ginJiesuanView::InitLocalData(const ginJiesuanData& data) {
    ENGINE_SLOT(ginJiesuanView, InitLocalData, data);
    mIsJieSuan = data.isOwnJiesuan;
    mIsWin = data.isOwnWin;
    mIsGin = data.isGin;
    mIsRoundEnd = data.isGameOver;
    mOwnPointValue = data.ownRoundPoint;
    mOpPointValue = data.opRoundPoint;
    mOwnTotalPointValue = data.ownTotalPoint;
    mOpTotalPointValue = data.opTotalPoint;
    const GinJiesuanResultData* result = GinSettleHost::Get().GameResult();
    // The game result may not have come yet, in which case 0 holds the place until InitJackpotData
    // reads it again.
    mTotalChipValue = result ? result->jackpot : 0;
    // The dealt cards are shown at mCardScaleShowRate, so the layout needs the hand card width
    // scaled by the same rate.
    mCardWidth = GinSettleHost::Get().HandCardWidth() * mCardScaleShowRate;
}

// The winner's score with this round already counted in, gin bonus included; earlier stages
// subtract what has not been shown yet.
int32_t ginJiesuanView::WinnerTotal() const {
    ENGINE_SLOT(ginJiesuanView, WinnerTotal);
    return mIsWin ? mOwnTotalPointValue : mOpTotalPointValue;
}

// Writes the score beside one head: the own one for true, the opponent's for false. A head without
// the label is skipped.
void ginJiesuanView::SetHeadValue(bool own, int32_t value) {
    ENGINE_SLOT(ginJiesuanView, SetHeadValue, own, value);
    SetText(ChildText(own ? ownHeadNode : opHeadNode, "gin_sbar/value"), std::to_string(value));
}

void ginJiesuanView::InitShow() {
    ENGINE_SLOT(ginJiesuanView, InitShow);
    auto setImage = [](engine::GameObject* head, const common::PlayerHeadInfo& info) {
        engine::GameObject* node = head ? head->Find("mask/headImage") : nullptr;
        if (auto* picture = node ? node->GetComponent<IHeadImage>() : nullptr)
            AvatorSetUtil::Instance().SetImage(picture, info.icon(), info.avator(), false);
    };
    // Names are the players' own choice: shown as typed, never as markup.
    auto setName = [](engine::GameObject* head, const std::string& name) {
        engine::GameObject* node = head ? head->Find("name") : nullptr;
        if (auto* text = node ? node->GetComponent<engine::Text>() : nullptr) {
            text->SetSupportRichText(false);
            text->SetText(name);
        }
    };
    // Without login data the own head keeps what the template shows, and the same goes for an
    // opponent the host does not know.
    if (const auto& login = RoleInfo::Instance().mLoginRsp) {
        setImage(ownHeadNode, login->playeinfo().headinfo());
        setName(ownHeadNode, login->playeinfo().headinfo().name());
    }
    if (std::optional<common::PlayerInfo> op = GinSettleHost::Get().Opponent(); op && op->has_headinfo()) {
        setImage(opHeadNode, op->headinfo());
        setName(opHeadNode, op->headinfo().name());
    }

    const int32_t winRound = mIsWin ? mOwnPointValue : mOpPointValue;
    const int32_t loseRound = mIsWin ? mOpPointValue : mOwnPointValue;
    const int32_t loserTotal = mIsWin ? mOpTotalPointValue : mOwnTotalPointValue;
    // Works back from the final total to the score before this round. With 5 points against 30 and
    // a total of 60 without gin, it starts at 5 + 60 - 30 = 35, and the chip then brings 25. With
    // gin the bonus comes off as well, since it is added in a later step. The floor of 0 keeps a
    // negative start off the board.
    const int32_t before = std::max(0, winRound + WinnerTotal() - loseRound - (mIsGin ? kGinBonus : 0));
    SetHeadValue(mIsWin, before);
    // The loser gains nothing in this round, so the final total is shown from the beginning.
    SetHeadValue(!mIsWin, loserTotal);

    SetActive(mBtnShare, GinSettleHost::Get().IsFacebookLogin());
    // The last round always reaches its hand-over: a new game from here
    // would close the waiting result with every other view.
    SetActive(mBtnClose, !mIsRoundEnd);
}

// ---------------------------------------------------------------- deal

void ginJiesuanView::DealCard(JieSuanCardItem& item, engine::GameObject* area, bool opponent, glm::vec2 target) {
    ENGINE_SLOT(ginJiesuanView, DealCard, item, area, opponent, target);
    engine::RectTransform* rt = item.mIns.Get();
    if (!rt) return;
    // Keeping the world position lets an own card leave from where it lies now; a plain change of
    // parent could make it jump.
    if (area) TableMotion::SetParentKeepWorld(rt->gameObject(), area);
    // The opponent's cards have no visible hand to leave from, so each starts at one fixed point
    // at full size.
    if (opponent) {
        rt->SetLocalPosition(kOpCardStart);
        rt->localScale = glm::vec3(1.f);
        rt->localRotation = kIdentity;
    }
    UiSound::Play(kDealSound);
    const RtHandle h(rt);
    engine::Sequence seq = engine::Tweens::NewSequence();
    // Move, scale and turn all start at 0 and last mSingleCardAniTime, the time the dealing
    // routines wait, so one card lands as the next one leaves.
    seq.Insert(0, MoveLocal(h, {target.x, target.y, 0.f}, mSingleCardAniTime));
    seq.Insert(0, ScaleTo(h, glm::vec3(mCardScaleShowRate), mSingleCardAniTime));
    seq.Insert(0, TurnLocal(h, kIdentity, mSingleCardAniTime));
    seq.SetLink(rt->gameObject());
    SingleAnimation::Get(rt->gameObject()).ShowAni(engine::Tween(seq.id()), false);
}

void ginJiesuanView::InitShowArea(bool isSelf) {
    ENGINE_SLOT(ginJiesuanView, InitShowArea, isSelf);
    engine::Routines::Start(*this, ShowAreaAni(isSelf));
}

engine::Routine ginJiesuanView::ShowAreaAni(bool isSelf) {
    ENGINE_SLOT_ROUTINE(ginJiesuanView, ShowAreaAni, isSelf);
    // A reference into the member list stays good across the waits, because the lists are not
    // resized once dealing has begun.
    auto& melds = isSelf ? mSelfMeldGroup : mOpMeldGroup;
    engine::GameObject* area = isSelf ? mSelfMeldAreaNode : mOpMeldAreaNode;
    if (CountCards(melds) > 0) {
        // A missing area is only logged. The cards are still dealt, under the parent they already
        // have.
        if (!area) CustomDebug::LogError(std::string("isSelf :") + (isSelf ? "True" : "False"));
        // Measured with the placeholders included, so the dealt cards leave gaps where the
        // lay-offs will land.
        const std::vector<int32_t> sizes = Sizes(melds);
        for (size_t i = 0; i < melds.size(); ++i)
            for (size_t j = 0; j < melds[i].size(); ++j) {
                JieSuanCardItem& item = melds[i][j];
                const glm::vec2 target{
                    MeldCardX(sizes, static_cast<int32_t>(i), static_cast<int32_t>(j), mCardWidth), 0.f};
                // A placeholder takes its slot at once, without a flight or a wait. It ends up
                // placed, dimmed and at scale 0, ready for FixCardAni to show it when the flying
                // card arrives.
                if (item.IsFixCard()) {
                    if (engine::RectTransform* rt = item.mIns.Get())
                        if (area) TableMotion::SetParentKeepWorld(rt->gameObject(), area);
                    item.SetLocalPos(target);
                    item.ShowCard();
                    item.SetLocalRotation(kIdentity);
                    item.SetCardGrayEffect();
                    item.HideCard();
                    continue;
                }
                DealCard(item, area, !isSelf, target);
                co_await engine::WaitSeconds(mSingleCardAniTime);
            }
    }
    // Reached for a hand without melds too, so the chain goes on to the deadwood.
    InitDeadwoodArea(isSelf);
}

void ginJiesuanView::InitDeadwoodArea(bool isSelf) {
    ENGINE_SLOT(ginJiesuanView, InitDeadwoodArea, isSelf);
    engine::Routines::Start(*this, DeadwoodAni(isSelf));
}

engine::Routine ginJiesuanView::DeadwoodAni(bool isSelf) {
    ENGINE_SLOT_ROUTINE(ginJiesuanView, DeadwoodAni, isSelf);
    auto& list = isSelf ? mSelfDeadwoodGroup : mOpDeadwoodGroup;
    engine::GameObject* area = isSelf ? mSelfDeadwoodAreaNode : mOpDeadwoodAreaNode;
    // Worked out once for the whole row, so the step stays the same while the cards come in.
    const RowLayout row = DeadwoodRow(static_cast<int32_t>(list.size()), AreaWidth(area), mCardWidth);
    for (size_t k = 0; k < list.size(); ++k) {
        DealCard(list[k], area, !isSelf, {DeadwoodCardX(static_cast<int32_t>(k), row, mCardWidth), 0.f});
        co_await engine::WaitSeconds(mSingleCardAniTime);
    }
    (isSelf ? mSelfAniFin : mOpAniFin) = true;
    // The first hand to finish finds the other flag still false and starts the other hand; the
    // second finds both true and goes on to the lay-offs. With mIsJieSuan true the order is own
    // melds, own deadwood, opponent's melds, opponent's deadwood.
    if (mSelfAniFin && mOpAniFin)
        InitFixCardsAniData();
    else
        InitShowArea(!isSelf);
}

// ---------------------------------------------------------------- lay-offs

std::function<float(float)> ginJiesuanView::Curve(size_t index) const {
    // Reads a curve kept on the template by index: 0 shapes the lay-off scale, 1 the own chip's
    // arc and 2 the opponent's. The returned function holds its own copy of the curve, so it does
    // not depend on the holder staying alive.
    ENGINE_SLOT(ginJiesuanView, Curve, index);
    auto* holder = gameObject()->GetComponent<AnimationCurveRepositor>();
    if (holder && index < holder->mCurves.size())
        return [curve = holder->mCurves[index]](float t) { return curve.Evaluate(t); };
    CustomDebug::LogError("failed to read settlement curve " + std::to_string(index) + ": the template has none");
    // The fallback keeps the show going: index 0 becomes a straight run to the target scale, and
    // the arcs become flat, so the chips fly without a bulge.
    if (index == 0) return [](float t) { return t; };
    return [](float) { return 0.f; };
}

// Pairs each lay-off with the deadwood card it leaves from and the placeholder it flies to, then
// hands the pairs to FixCardAni. Without a single complete pair the board goes straight to the
// chips.
void ginJiesuanView::InitFixCardsAniData() {
    ENGINE_SLOT(ginJiesuanView, InitFixCardsAniData);
    std::vector<fixCardAniDataItem> flights;
    for (size_t i = 0; i < mFixDataGroup.size(); ++i) {
        const std::shared_ptr<FixCardDataItem>& fix = mFixDataGroup[i];
        const bool toOwn = fix->mCardSource == eJieSuanCardSource::Opponent;
        fixCardAniDataItem flight;
        for (JieSuanCardItem& item : toOwn ? mOpDeadwoodGroup : mSelfDeadwoodGroup)
            if (item.GetFixCardIndex() == static_cast<int32_t>(i)) {
                // A pointer into the hand list is enough, as no item is added or removed from here
                // on.
                flight.mBeginItem = &item;
                break;
            }
        for (auto& meld : toOwn ? mSelfMeldGroup : mOpMeldGroup)
            for (JieSuanCardItem& item : meld)
                if (!flight.mMidItem && item.IsCommonData(fix.get())) flight.mMidItem = &item;
        flight.mMidParent = toOwn ? mSelfMeldAreaNode : mOpMeldAreaNode;
        // The number set in InitJieSuanCardsData is missing when the card was not found among the
        // giver's deadwood.
        if (!flight.mBeginItem) CustomDebug::LogError("beginItem is null");
        if (!flight.mMidItem) CustomDebug::LogError("midItem is null");
        // A lay-off that does not fit the hands has nothing to fly.
        if (flight.mBeginItem && flight.mMidItem) flights.push_back(flight);
    }
    if (flights.empty()) {
        InitChipPointData(mIsWin);
        return;
    }
    engine::Routines::Start(*this, FixCardAni(std::move(flights)));
}

// The list is taken by value so that the routine owns it across its waits; the caller's vector is
// gone by then.
engine::Routine ginJiesuanView::FixCardAni(std::vector<fixCardAniDataItem> list) {
    ENGINE_SLOT_ROUTINE(ginJiesuanView, FixCardAni, list);
    const std::function<float(float)> curve = Curve(0);
    // Sized by the number of flights, so the cards end up centred in the tie area even when some
    // lay-offs were dropped.
    const RowLayout row = DeadwoodRow(static_cast<int32_t>(list.size()), AreaWidth(mFixCardAreaNode), mCardWidth);
    for (size_t i = 0; i < list.size(); ++i) {
        JieSuanCardItem* begin = list[i].mBeginItem;
        JieSuanCardItem* mid = list[i].mMidItem;
        // Copied before the original is dimmed, so a bright card flies off while a dimmed one
        // stays in the deadwood row.
        engine::RectTransform* flying = begin->CopyCardItem();
        begin->SetCardGrayEffect();
        if (flying) {
            const RtHandle h(flying);
            mFlown_.push_back(h);
            engine::RectTransform* place = mid->mIns.Get();
            // Moved into the meld area first, because the target is the placeholder's local
            // position and both must be measured in the same parent.
            if (list[i].mMidParent) TableMotion::SetParentKeepWorld(flying->gameObject(), list[i].mMidParent);
            if (place) flying->gameObject()->SetSiblingIndex(place->gameObject()->GetSiblingIndex());
            UiSound::Play(kFlySound);
            // Without a placeholder object the card stays where it is and only its scale changes.
            const glm::vec3 to = place ? place->localPosition() : flying->localPosition();
            engine::Sequence seq = engine::Tweens::NewSequence();
            seq.Insert(0, MoveLocal(h, to, mFlyFirstTime));
            seq.Insert(0, ScaleByCurve(h, kFixScale, mFlyFirstTime, curve));
            seq.SetLink(flying->gameObject());
            SingleAnimation::Get(flying->gameObject()).ShowAni(engine::Tween(seq.id()), false);
        }
        // Waited for even when no copy could be made, so the rest keeps its pace.
        co_await engine::WaitSeconds(mFlyFirstTime);
        // Landed: the placeholder shows, dimmed, where the card came in.
        mid->ShowCard();
        mid->SetCardGrayEffect();
        // A non-null copy means its handle was added in this pass, so back() is this very card.
        // The card is reached through the handle from here on, because it may have been destroyed
        // during the wait.
        if (flying && mFlown_.back()) {
            const RtHandle h = mFlown_.back();
            if (mFixCardAreaNode) TableMotion::SetParentKeepWorld(h->gameObject(), mFixCardAreaNode);
            UiSound::Play(kRowSound);
            engine::Sequence seq = engine::Tweens::NewSequence();
            // The second leg ends in the tie area, at this flight's own place in the row.
            seq.Insert(0, MoveLocal(h, {DeadwoodCardX(static_cast<int32_t>(i), row, mCardWidth), 0.f, 0.f},
                                    mFlySecondTime));
            seq.Insert(0, ScaleByCurve(h, kFixScale, mFlySecondTime, curve));
            seq.SetLink(h->gameObject());
            SingleAnimation::Get(h->gameObject()).ShowAni(engine::Tween(seq.id()), false);
        }
        co_await engine::WaitSeconds(mFlySecondTime);
    }
    // The chips start only after the last card has reached the row.
    InitChipPointData(mIsWin);
}

// In flight order. A card destroyed since leaves a null entry, so the positions of the others stay
// the same.
std::vector<engine::RectTransform*> ginJiesuanView::FlownCards() const {
    ENGINE_SLOT(ginJiesuanView, FlownCards);
    std::vector<engine::RectTransform*> out;
    for (const RtHandle& h : mFlown_) out.push_back(h.Get());
    return out;
}

// ---------------------------------------------------------------- chips

void ginJiesuanView::InitChipPointData(bool isWin) {
    ENGINE_SLOT(ginJiesuanView, InitChipPointData, isWin);
    // A released board starts no new stage, even if this is called directly.
    if (mReleased_) return;
    engine::Routines::Start(*this, ChipPointAni(isWin));
}

engine::Routine ginJiesuanView::ChipPointAni(bool isWin) {
    ENGINE_SLOT_ROUTINE(ginJiesuanView, ChipPointAni, isWin);
    // Both curves are read before the first wait, so the arc needs nothing from the template later
    // on.
    const std::function<float(float)> ownCurve = Curve(1);
    const std::function<float(float)> opCurve = Curve(2);
    const RtHandle own(Rect(mOwnChipPoint));
    const RtHandle op(Rect(mOpChipPoint));
    for (const auto& [chip, start, points] :
         {std::tuple{own, mOwnPointOrgPos, mOwnPointValue}, std::tuple{op, mOpPointOrgPos, mOpPointValue}}) {
        if (!chip) continue;
        // Both chips are put back at their start, at scale 0, before being switched on, so they
        // grow in rather than appear at full size.
        chip->SetLocalPosition(start);
        chip->localScale = glm::vec3(0.f);
        SetText(ChildText(chip->gameObject(), "label"), std::to_string(points));
        chip->gameObject()->SetActive(true);
    }
    // a. Both appear, sliding left.
    for (const auto& [chip, start] : {std::pair{own, mOwnPointOrgPos}, std::pair{op, mOpPointOrgPos}}) {
        if (!chip) continue;
        engine::Sequence seq = engine::Tweens::NewSequence();
        seq.Insert(0, MoveLocal(chip, start - glm::vec3(mInitOffest, 0.f, 0.f), pointFirAniTime));
        seq.Insert(0, ScaleTo(chip, glm::vec3(1.f, 1.f, 0.f), pointFirAniTime));
        seq.SetLink(chip->gameObject());
        SingleAnimation::Get(chip->gameObject()).ShowAni(engine::Tween(seq.id()), false);
    }
    // The extra 0.1 second lets both numbers stand still before they move together.
    co_await engine::WaitSeconds(pointFirAniTime + 0.1f);
    // b. They meet.
    for (const RtHandle& chip : {own, op})
        if (chip) SingleAnimation::Get(chip->gameObject()).ShowAni(MoveLocal(chip, mMergePointPos, pointSecAniTime), false);
    co_await engine::WaitSeconds(pointSecAniTime);
    // c. The winner's chip flies on an arc to the winner's head.
    const RtHandle flying = isWin ? own : op;
    // Only the winner's chip survives the meeting; it then carries the difference alone.
    SetActive(own ? own->gameObject() : nullptr, isWin);
    SetActive(op ? op->gameObject() : nullptr, !isWin);
    // The loser's round points less the winner's: 5 against 30 makes the flying chip read 25. This
    // is the same difference that InitShow took off the starting score.
    const int32_t gain = isWin ? mOpPointValue - mOwnPointValue : mOwnPointValue - mOpPointValue;
    if (flying) {
        SetText(ChildText(flying->gameObject(), "label"), std::to_string(gain));
        const glm::vec3 target = isWin ? mOwnPointTargetPos : mOpPointTargetPos;
        const std::function<float(float)> arc = isWin ? ownCurve : opCurve;
        const float mergeX = mMergePointPos.x;
        engine::Sequence seq = engine::Tweens::NewSequence();
        // The flight is two tweens on one chip. This one writes only x, and the one for y reads
        // that x back to find how far along the arc the chip is, so neither overwrites the other's
        // axis.
        seq.Insert(0, engine::Tweens::To([flying] { return flying ? flying->localPosition().x : 0.f; },
                                         [flying](float x) {
                                             if (!flying) return;
                                             glm::vec3 p = flying->localPosition();
                                             p.x = x;
                                             flying->SetLocalPosition(p);
                                         },
                                         target.x, pointThrAniTime)
                          .SetEase(engine::Ease::InQuad));
        seq.Insert(0, engine::Tweens::Value(flying->localPosition().y, target.y, pointThrAniTime,
                                            [flying, arc, mergeX, target](float y) {
                                                if (!flying) return;
                                                glm::vec3 p = flying->localPosition();
                                                const float span = target.x - mergeX;
                                                // Progress by distance from the meeting point: from
                                                // 0 to a target of 200, an x of 50 gives 0.25. With
                                                // no sideways distance it counts as arrived, which
                                                // avoids dividing by 0.
                                                const float t = span != 0.f ? (p.x - mergeX) / span : 1.f;
                                                // The bulge is added on top of the straight path, so
                                                // a curve value of 0 leaves the chip on its straight
                                                // height.
                                                p.y = y + arc(t) * pointFlyOffest;
                                                flying->SetLocalPosition(p);
                                            })
                          .SetEase(engine::Ease::InQuad));
        seq.SetLink(flying->gameObject());
        SingleAnimation::Get(flying->gameObject()).ShowAni(engine::Tween(seq.id()), false);
    }
    co_await engine::WaitSeconds(pointThrAniTime);
    // d. The winner's head takes the round.
    for (engine::GameObject* head : {opHeadNode, ownHeadNode}) {
        // Hat and lost sign are cleared on both heads, whoever won.
        if (!head) continue;
        SetActive(head->Find("winnerHat"), false);
        SetActive(head->Find("sign_lost"), false);
    }
    // Adds the chip's points but holds the gin bonus back; GinEffectAni shows the full total once
    // its effect has landed.
    SetHeadValue(isWin, WinnerTotal() - (mIsGin ? kGinBonus : 0));
    SetActive(flying ? flying->gameObject() : nullptr, false);
    InitGinEffectData();
}

// ---------------------------------------------------------------- gin, jackpot

void ginJiesuanView::InitGinEffectData() {
    ENGINE_SLOT(ginJiesuanView, InitGinEffectData);
    // A gin always gets its effect first, and GinEffectAni then makes the same choice between the
    // end of the game and the next round.
    if (mIsGin)
        engine::Routines::Start(*this, GinEffectAni(mIsWin, mIsJieSuan));
    else if (mIsRoundEnd)
        JiesuanEffectEnd();
    else
        InitSurplusTimeData();
}

engine::Routine ginJiesuanView::GinEffectAni(bool isWin, bool isJieSuan) {
    ENGINE_SLOT_ROUTINE(ginJiesuanView, GinEffectAni, isWin, isJieSuan);
    // True when both flags agree, so also when the opponent both declared and won. The node fields
    // therefore do not follow the winning side here: mOwnGinEffect plays for a winning declarer on
    // either side, mOpGinEffect for a losing one.
    const bool winnerDeclared = isWin == isJieSuan;
    engine::GameObject* effect = winnerDeclared ? mOwnGinEffect : mOpGinEffect;
    if (!winnerDeclared) UiSound::Play(kGinLostSound);
    SetActive(mOwnGinEffect, effect == mOwnGinEffect);
    SetActive(mOpGinEffect, effect == mOpGinEffect);
    if (const RtHandle h{Rect(effect)}) {
        // The effect flies to the winner's head, whichever of the two nodes is playing.
        const glm::vec3 target = isWin ? mOwnPointTargetPos : mOpPointTargetPos;
        engine::Sequence seq = engine::Tweens::NewSequence();
        seq.Insert(0, ScaleTo(h, glm::vec3(2.f), 0.1875).SetEase(engine::Ease::InQuad));
        // The effect grows until 0.1875, holds until 0.3375, then moves and shrinks for 0.75. That
        // ends at 1.0875, the time waited below; changing one of these means changing the others.
        seq.Insert(0.3375, MoveLocal(h, {target.x, target.y, h->localPosition().z}, 0.75));
        seq.Insert(0.3375, ScaleTo(h, glm::vec3(0.f), 0.75).SetEase(engine::Ease::InQuad));
        seq.SetLink(h->gameObject());
        SingleAnimation::Get(h->gameObject()).ShowAni(engine::Tween(seq.id()), false);
    }
    co_await engine::WaitSeconds(1.0875);
    SetHeadValue(isWin, WinnerTotal());
    if (mIsRoundEnd)
        JiesuanEffectEnd();
    else
        InitSurplusTimeData();
}

void ginJiesuanView::JiesuanEffectEnd() {
    ENGINE_SLOT(ginJiesuanView, JiesuanEffectEnd);
    // A loser who ends the game with a total below 1 brings the jackpot show; otherwise it is
    // skipped and the result follows at once.
    const bool loserOut = mIsWin ? mOpTotalPointValue < 1 : mOwnTotalPointValue < 1;
    if (loserOut)
        InitJackpotData(mIsWin);
    else
        InitJieSuanResult();
}

int32_t ginJiesuanView::CanvasOrder() const {
    ENGINE_SLOT(ginJiesuanView, CanvasOrder);
    // The search starts at the board itself and goes up, so the nearest canvas decides. Without
    // one the order is 0.
    for (engine::GameObject* ob = gameObject(); ob; ob = ob->parent())
        if (auto* canvas = ob->GetComponent<engine::Canvas>()) return canvas->sortingOrder;
    return 0;
}

void ginJiesuanView::InitJackpotData(bool ownWin) {
    ENGINE_SLOT(ginJiesuanView, InitJackpotData, ownWin);
    // The game over comes while the board plays: read the amount again now.
    const GinJiesuanResultData* result = GinSettleHost::Get().GameResult();
    mTotalChipValue = result ? result->jackpot : 0;
    SetActive(mJackpotNode, true);
    // Start state for JackpotAni, which shrinks the panel from triple size while fading it in.
    if (engine::RectTransform* panel = Rect(mJackpotEffectNode)) panel->localScale = {3.f, 3.f, 0.f};
    if (engine::CanvasGroup* group = GroupOf(mJackpotEffectNode)) group->alpha = 0.f;
    // A win counts up from 0 and a loss counts down from the full amount, so the first text must
    // match the direction.
    SetText(mJackpotValueLabel, ownWin ? "0" : NumberShow::GetShowNumber(mTotalChipValue, true, false));
    engine::Routines::Start(*this, JackpotAni(ownWin));
}

engine::Routine ginJiesuanView::JackpotAni(bool ownWin) {
    ENGINE_SLOT_ROUTINE(ginJiesuanView, JackpotAni, ownWin);
    const RtHandle panel(Rect(mJackpotEffectNode));
    engine::CanvasGroup* group = GroupOf(mJackpotEffectNode);
    if (panel) {
        engine::Sequence seq = engine::Tweens::NewSequence();
        if (group) seq.Insert(0, FadeTo(group, 1.f, 0.3));
        seq.Insert(0, ScaleTo(panel, glm::vec3(1.f), 0.5));
        seq.SetLink(panel->gameObject());
        SingleAnimation::Get(panel->gameObject()).ShowAni(engine::Tween(seq.id()), false);
    }
    // The pop-in takes 0.5 second; the rest lets the panel stand before the counting starts.
    co_await engine::WaitSeconds(0.7);

    const int32_t amount = mTotalChipValue;
    engine::Handle<engine::Text> label(mJackpotValueLabel);
    // Maps progress to a whole amount: 1234 at 0.5 shows 617. Rounding down keeps the number from
    // running ahead of the count.
    auto count = [label, amount](float v) {
        if (engine::Text* t = label.Get())
            t->SetText(NumberShow::GetShowNumber(static_cast<int64_t>(std::floor(amount * v)), true, false));
    };
    if (ownWin) {
        UiSound::Play(kJackpotWinSound);
        SetActive(mJackpotGoldsEffect, true);
        // The particles get an order 10 above the board's canvas, and the same order is passed
        // again when they are stopped.
        GinSettleHost::Get().PlayParticles(mJackpotGoldsEffect, true, CanvasOrder() + 10);
        engine::Tweens::Value(0.f, 1.f, 2.0, count).SetLink(gameObject());
    } else {
        UiSound::Play(kJackpotLoseSound);
        // The coins are optional: if the effect cannot be opened, the number still counts down.
        if (goldFlyEffect* coins = goldFlyEffect::OpenGoldFlyEffect())
            coins->InitData(glm::vec3(0.f), mOpPointTargetPos, mJackpotNode ? mJackpotNode->Find("goldParent") : nullptr,
                            0.5f, nullptr);
        engine::Tweens::Value(1.f, 0.f, 2.0, count).SetLink(gameObject());
    }
    // The count takes 2 seconds, so the final number stands for half a second before the panel
    // goes.
    co_await engine::WaitSeconds(2.5);

    if (mJackpotGoldsEffect) {
        // Only a win started the particles, so only a win stops them, but the node is switched off
        // either way.
        if (ownWin) GinSettleHost::Get().PlayParticles(mJackpotGoldsEffect, false, CanvasOrder() + 10);
        mJackpotGoldsEffect->SetActive(false);
    }
    if (panel) {
        engine::Sequence seq = engine::Tweens::NewSequence();
        if (group) seq.Insert(0, FadeTo(group, 0.f, 0.5));
        seq.Insert(0, ScaleTo(panel, glm::vec3(0.f), 0.5));
        seq.SetLink(panel->gameObject());
        SingleAnimation::Get(panel->gameObject()).ShowAni(engine::Tween(seq.id()), false);
    }
    // Matches the fade out, so the node is not switched off while still visible.
    co_await engine::WaitSeconds(0.5);
    SetActive(mJackpotNode, false);
    InitJieSuanResult();
}

// ---------------------------------------------------------------- hand-over, next round

void ginJiesuanView::InitJieSuanResult() {
    ENGINE_SLOT(ginJiesuanView, InitJieSuanResult);
    if (GinSettleHost::Get().IsInTutorial()) {
        // Registered before the trigger is sent, so an answer that comes during the send is not
        // missed. The answer reaches HandleMsg, which then continues with RefreshTutorialState.
        MsgMgr::Instance().Regist(eMsg::eTutorialTriggerToLocal, this);
        MsgMgr::Instance().SendMsg(0, eMsg::eTutorialTriggerFromLocal);
        return;
    }
    RefreshTutorialState();
}

// Hands the finished game over to the result view, directly or after the tutorial has answered.
void ginJiesuanView::RefreshTutorialState() {
    ENGINE_SLOT(ginJiesuanView, RefreshTutorialState);
    ReleaseData();
    // Remembered first: a result view that opens after this shows at once.
    GinSettleHost::Get().NoteResultViewPosted();
    MsgMgr::Instance().SendMsg(0, eMsg::eShowGinJiesuanResultView);
}

void ginJiesuanView::InitSurplusTimeData() {
    ENGINE_SLOT(ginJiesuanView, InitSurplusTimeData);
    SetActive(mNextRoundNode, true);
    if (engine::CanvasGroup* group = GroupOf(mNextRoundNode)) {
        // Starts invisible and fades in over half a second, the time NextRoundSurplusAni waits
        // before its first tick.
        group->alpha = 0.f;
        SingleAnimation::Get(mNextRoundNode).ShowAni(FadeTo(group, 1.f, 0.5).SetLink(mNextRoundNode), false);
    }
    SetText(mNextRoundSurTimeLabel, std::to_string(mSinRoundSurTime));
    engine::Routines::Start(*this, NextRoundSurplusAni());
}

engine::Routine ginJiesuanView::NextRoundSurplusAni() {
    ENGINE_SLOT_ROUTINE(ginJiesuanView, NextRoundSurplusAni);
    co_await engine::WaitSeconds(0.5);
    // Shared, because the tick is copied into the sequence and all copies must count the same
    // number down.
    auto count = std::make_shared<int32_t>(mSinRoundSurTime);
    engine::Handle<engine::Text> label(mNextRoundSurTimeLabel);
    auto tick = [count, label] {
        *count -= 1;
        if (engine::Text* t = label.Get()) t->SetText(std::to_string(*count));
    };
    tick();
    // The first tick has already run, so one fewer remains. With mSinRoundSurTime at 5 the label
    // goes from 5 to 4 at once, then 3, 2, 1, 0 a second apart, and the 0 stands for the last
    // second of the wait. A time of 1 needs no repeats at all.
    if (mSinRoundSurTime > 1) {
        engine::Sequence seq = engine::Tweens::NewSequence();
        seq.AppendInterval(1.0).AppendCallback(tick).SetLoops(mSinRoundSurTime - 1, engine::LoopType::Restart);
        seq.SetLink(gameObject());
    }
    co_await engine::WaitSeconds(mSinRoundSurTime);
    // ReleaseData stops this view's routines, this one included, so the remaining steps must
    // follow without another wait.
    ReleaseData();
    // The host enters the new game before its listeners are told that it has begun.
    GinSettleHost::Get().EnterNewGame();
    CustomDebug::LogWarning("ginJiesuanEffect invoke enter new game");
    MsgMgr::Instance().SendMsg(0, eMsg::eGin10GameBegin);
}

// ---------------------------------------------------------------- release, buttons

void ginJiesuanView::ReleaseData() {
    ENGINE_SLOT(ginJiesuanView, ReleaseData);
    // The view close, the hand-over and the countdown can each get here, so only the first call
    // does the work.
    if (mReleased_) return;
    mReleased_ = true;
    GinSettleHost::Get().ForgetRoundSettlement();
    engine::Routines::StopAll(*this);
    // Checked first because the manager may already be gone when the board is torn down.
    if (MsgMgr::HasInstance()) {
        MsgMgr::Instance().UnRegist(eMsg::eTutorialTriggerToLocal, this);
        MsgMgr::Instance().UnRegist(eMsg::eGameViewClose, this);
    }
}

bool ginJiesuanView::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(ginJiesuanView, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eGameViewClose) ReleaseData();
    // A tutorial answer that comes after the release is ignored; otherwise a closed board would
    // still call up the result view.
    if (ms == eMsg::eTutorialTriggerToLocal && !mReleased_) RefreshTutorialState();
    return false;
}

// Covers a board destroyed before ReleaseData ran. After a normal release it unregisters a second
// time, so UnRegist has to accept a listener that is no longer there.
void ginJiesuanView::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(ginJiesuanView, engine::Component, OnDestroy);
    if (MsgMgr::HasInstance()) {
        MsgMgr::Instance().UnRegist(eMsg::eTutorialTriggerToLocal, this);
        MsgMgr::Instance().UnRegist(eMsg::eGameViewClose, this);
    }
}

// Skips the rest of the show with the same host call and message that end the countdown. It does
// not release the board itself; that happens when eGameViewClose arrives.
void ginJiesuanView::OnClickClose() {
    ENGINE_SLOT(ginJiesuanView, OnClickClose);
    CustomDebug::LogWarning("ginJiesuanView onclickclose invoke enter new game");
    UiSound::Play(kCloseSound);
    GinSettleHost::Get().EnterNewGame();
    MsgMgr::Instance().SendMsg(0, eMsg::eGin10GameBegin);
}

// InitShow makes the button for this visible only when the host reports a Facebook login.
void ginJiesuanView::OnClickShare() {
    ENGINE_SLOT(ginJiesuanView, OnClickShare);
    GinSettleHost::Get().ShareLink(Localization::GetStr("LINK_FACEBOOK"), "", Localization::GetStr("SHARE_FACEBOOK"),
                                   Localization::GetStr("LINK_FACEBOOK"));
}

}  // namespace poke
