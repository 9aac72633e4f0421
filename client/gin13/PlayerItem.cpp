/*
 * Fills one settlement row from a game::PlayerSettle and lays the player's hand out as a strip of
 * cards. SetPlayerData stores the row and the joker, then FreshInfo writes the texts and badges
 * and starts GroupMoveCor, which places the cards on later frames. The currency comes from the
 * current match, while the title and the figures follow the game type passed in. Look gives the
 * sizes for the strip, so a derived row changes the layout by overriding it alone. Awake must run
 * first, as it finds the nodes.
 */
#include "client/gin13/PlayerItem.h"

#include <algorithm>

#include "client/content/assets/AvatorSetUtil.h"
#include "client/content/assets/IHeadImage.h"
#include "client/core/Localization.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin13/PoolPointData.h"
#include "client/lobby/GameLobby.h"
#include "client/table/WarpPlayer.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/table/GinPokeMono.h"
#include "client/table/TableSprites.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/ViewParts.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr engine::Color kLossRed{1.f, 0.f, 0.f, 1.f};
constexpr engine::Color kGainGreen{0.f, 1.f, 0.f, 1.f};

void SetSprite(engine::Image* image, const std::string& path, bool nativeSize) {
    if (!image) return;
    image->SetSprite(TableSprites::Load(path));
    if (nativeSize && image->sprite()) image->SetNativeSize();
}

void SetActive(engine::GameObject* node, bool on) {
    if (node) node->SetActive(on);
}
engine::GameObject* ObjectOf(engine::Text* text) { return text ? text->gameObject() : nullptr; }

}  // namespace

void PlayerItem::Awake() {
    ENGINE_SLOT_OVERRIDE(PlayerItem, engine::Component, Awake);
    engine::GameObject* root = gameObject();
    red_img = ViewParts::Find<engine::Image>(root, "red_img");
    green_img = ViewParts::Find<engine::Image>(root, "green_img");
    head_img = ViewParts::Node(root, "head/mask/head_img");
    name_txt = ViewParts::Find<engine::Text>(root, "head/name_txt");
    res_img = ViewParts::Find<engine::Image>(root, "head/res_img");
    getCoinNum_txt = ViewParts::Find<engine::Text>(root, "head/getCoinNum_txt");
    pointback_img = ViewParts::Find<engine::Image>(root, "info/pointback_img");
    pointTitle_txt = ViewParts::Find<engine::Text>(root, "info/pointTitle_txt");
    coinNum_txt = ViewParts::Find<engine::Text>(root, "info/coinNum_txt");
    pointNum_txt = ViewParts::Find<engine::Text>(root, "info/pointNum_txt");
    all_pointNum_txt = ViewParts::Find<engine::Text>(root, "info/all_pointNum_txt");
    innerScroll_tr = ViewParts::Node(root, "innerScroll_tr");
    Content_tr = engine::RectTransform::Of(ViewParts::Node(root, "innerScroll_tr/Viewport/Content_tr"));
    outer_img = ViewParts::Node(root, "innerScroll_tr/Viewport/Content_tr/outer_img");
}

bool PlayerItem::IsGemTable() {
    ENGINE_SLOT_STATIC(PlayerItem, IsGemTable);
    const auto& match = GinEntryUtil::mMatchInfo();
    if (!match) return false;
    const int32_t type = match->game_detail().game_type();
    return type == Play_13Gem || type == Play_PoolGem;
}

std::string PlayerItem::MoneyText(int64_t amount) {
    ENGINE_SLOT_STATIC(PlayerItem, MoneyText, amount);
    if (IsGemTable()) return NumberShow::GetShowNumber(GameLobby::ChangeNumTwo(amount), true, false, false);
    return NumberShow::GetShowNumber(amount, true, false);
}

void PlayerItem::SetPlayerData(const game::PlayerSettle& data, bool needAni, int32_t joker, PlayMethodType gameType) {
    ENGINE_SLOT(PlayerItem, SetPlayerData, data, needAni, joker, gameType);
    mPlayer_ = data;
    mJoker_ = joker;
    FreshInfo(needAni, gameType);
    // The icon is a child of the total's text, so it can be looked up only when that text was
    // found; SetSprite ignores a null icon.
    iconType = getCoinNum_txt ? ViewParts::Find<engine::Image>(getCoinNum_txt->gameObject(), "coin") : nullptr;
    SetSprite(iconType, IsGemTable() ? kChipSprite : kCoinSprite, false);
}

void PlayerItem::FreshInfo(bool needAni, PlayMethodType gameType) {
    ENGINE_SLOT(PlayerItem, FreshInfo, needAni, gameType);
    const game::PlayerSettle& row = mPlayer_;
    if (name_txt) name_txt->SetText(row.headinfo().name());
    if (head_img)
        if (auto* picture = head_img->GetComponent<IHeadImage>())
            AvatorSetUtil::Instance().SetImage(picture, row.headinfo().icon(), row.headinfo().avator(), false);
    if (getCoinNum_txt) getCoinNum_txt->SetText(MoneyText(row.totalmoney()));
    SetSprite(res_img, GetResSprite(row), true);

    const bool won = row.winstate() == 0;
    // Exactly one of coinNum_txt and all_pointNum_txt is left on. The background takes its sprite
    // from the red_img or green_img node instead of loading one by path.
    auto figures = [&](const std::string& titleKey, bool showCoins, bool red) {
        if (pointTitle_txt) pointTitle_txt->SetText(Localization::GetStr(titleKey));
        SetActive(ObjectOf(coinNum_txt), showCoins);
        SetActive(ObjectOf(all_pointNum_txt), !showCoins);
        engine::Image* source = red ? red_img : green_img;
        if (pointback_img && source) pointback_img->SetSprite(source->sprite());
    };
    switch (gameType) {
        case Play_13:
        case Play_13Gem: figures(won ? "JS_UI_04" : "JS_UI_05", true, row.gold() < 0); break;
        case Play_Pool:
        case Play_PoolGem:
            // A pool row's gold is the points the deal cost: more is worse.
            figures("JS_UI_06", false, row.gold() > 0);
            // An id with no stored points shows 0, because GetPoint adds it with that value.
            if (all_pointNum_txt)
                all_pointNum_txt->SetText(NumberShow::GetShowNumber(PoolPointData::Shared()->GetPoint(row.id()), true, false));
            break;
        case Play_13PRIX: figures(won ? "JS_UI_18" : "JS_UI_19", true, row.gold() < 0); break;
        default: break;
    }

    GinPokeGroups groups(row.groups(), mJoker_, row.actionstate() == static_cast<int32_t>(ePlayerActionState::eLeaveTable));
    // An interval of 0 tells GroupMoveCor to place the whole hand without motion. With needAni the
    // cards are dealt 0.07 s apart, so the last of thirteen starts after about 0.84 s.
    if (innerScroll_tr) SingleAnimation::Get(innerScroll_tr).ShowAni(GroupMoveCor(std::move(groups), needAni ? kCardInterval : 0.f), false);

    if (pointNum_txt) pointNum_txt->SetText(std::to_string(row.misc()));
    // This is written for pool rows too, though figures has hidden the text there. Zero gold
    // counts as a gain and shows green.
    if (coinNum_txt) {
        coinNum_txt->SetText(MoneyText(row.gold()));
        coinNum_txt->SetColor(row.gold() < 0 ? kLossRed : kGainGreen);
    }
    if (getCoinNum_txt) getCoinNum_txt->SetText(MoneyText(row.totalmoney()));
    SetSprite(gameObject()->GetComponent<engine::Image>(), GetBackSprite(), false);
}

std::string PlayerItem::GetResSprite(const game::PlayerSettle& player) {
    ENGINE_SLOT(PlayerItem, GetResSprite, player);
    // The drop is tested first, so a dropped player shows that badge whatever winstate says.
    if (player.actionstate() == static_cast<int32_t>(ePlayerActionState::eDroped)) return kDropSprite;
    return player.winstate() != 0 ? kLostSprite : kWinnerSprite;
}

std::string PlayerItem::GetBackSprite() {
    ENGINE_SLOT(PlayerItem, GetBackSprite);
    if (mPlayer_.winstate() == 0) return kGreenBack;
    return RoleInfo::Instance().isSelfId(mPlayer_.id()) ? kRedBack : kGreyBack;
}

// The defaults of StripLook: 54 by 78 cards, which is 90 by 130 at scale 0.6. The scale and the
// sizes have to change together, or the cards no longer fit their slots.
PlayerItem::StripLook PlayerItem::Look() const {
    ENGINE_SLOT(PlayerItem, Look);
    return {};
}

PlayerItem::StripLook PrixPlayerItem::Look() const {
    ENGINE_SLOT_OVERRIDE(PrixPlayerItem, poke::PlayerItem, Look);
    // Margin, card step and group gap keep their defaults, so the wider cards overlap more: a
    // group of three takes 15 + 90 + 2 * 32 = 169 units.
    StripLook look;
    look.size.mCardWidth = 90.f;
    look.size.mCardHeight = 130.f;
    look.lineY = -79.5f;
    look.scale = 1.f;
    look.flyTime = 0.5f;
    return look;
}

// Groups of three or more cards keep their order; the cards of smaller ones are pooled. Groups of
// 4, 2, 3 and 1 cards come out as 4, 3 and a last group of 3.
std::vector<GinPokeGroup> PlayerItem::DealWithDeadwoodGroup(std::span<const GinPokeGroup> _orgGroups) {
    ENGINE_SLOT(PlayerItem, DealWithDeadwoodGroup, _orgGroups);
    std::vector<GinPokeGroup> shown;
    GinPokeList loose;
    for (const GinPokeGroup& group : _orgGroups) {
        if (group.mPokeNum() > 2) {
            shown.push_back(group);
            continue;
        }
        loose.insert(loose.end(), group.Pokes().begin(), group.Pokes().end());
    }
    // The leftovers always close the list, as one group, even when empty.
    shown.emplace_back(std::span<const GinPokeData>(loose.data(), loose.size()));
    return shown;
}

// Cards overlap, so each one after the first adds only the step between cards. With the default
// sizes three cards take 15 + 54 + 2 * 32 = 133 units, the same distance by which GroupMoveCor
// advances x.
float PlayerItem::GroupSize(const GinPokeGroup& group, const sizeConfig& config) {
    ENGINE_SLOT_STATIC(PlayerItem, GroupSize, group, config);
    return config.mGroupInter + config.mCardWidth + config.mCardInter * static_cast<float>(group.mPokeNum() - 1);
}

void PlayerItem::SetItemScrollContentSize(const std::vector<GinPokeGroup>& groups, const sizeConfig& config) {
    ENGINE_SLOT(PlayerItem, SetItemScrollContentSize, groups, config);
    if (!Content_tr) return;
    float width = 2.f * config.mMarginOffset;
    for (const GinPokeGroup& group : groups) width += GroupSize(group, config);
    Content_tr->sizeDelta.x = width;
    Content_tr->anchoredPosition = {0.f, 0.f};
}

// The factor leaves out the look's own scale, which lets both row kinds share it. A card 180 wide
// gives 90 / 180 = 0.5, and a look of 0.6 then draws it 54 wide, equal to the default mCardWidth.
float PlayerItem::MeasureCardScale(float width) {
    ENGINE_SLOT_STATIC(PlayerItem, MeasureCardScale, width);
    // A card object not laid out yet has no width; dividing by it would give
    // an endless scale that every later row would keep.
    return kCardDesignWidth / (width > 0.f ? width : GinPokeMono::CARDWIDTH);
}

GinPokeMono* PlayerItem::GetOneCard(GinPokeData data) {
    ENGINE_SLOT(PlayerItem, GetOneCard, data);
    // data is a copy, so the joker is set for this card without touching the group, and it has to
    // be set before the card is created from it.
    data.mJoker = mJoker_;
    GinPokeMono* card = GinPokeMono::CreateCard(data);
    if (!card) return nullptr;
    engine::RectTransform* rt = card->mRectTranseform();
    if (rt) {
        // Anchoring to the top left makes anchoredPosition count from that corner of the content,
        // which is why x grows from the margin and lineY is negative.
        rt->anchorMin = {0.f, 1.f};
        rt->anchorMax = {0.f, 1.f};
    }
    if (Content_tr) card->gameObject()->SetParent(Content_tr->gameObject());
    card->SetScaleRotateOri();
    return card;
}

glm::vec2 PlayerItem::LerpEx(glm::vec2 a, glm::vec2 b, float t) {
    ENGINE_SLOT_STATIC(PlayerItem, LerpEx, a, b, t);
    return a + (b - a) * t;
}

engine::Routine PlayerItem::CardMoveCor(engine::RectTransform* card, glm::vec3 dest, float flyTime) {
    ENGINE_SLOT_ROUTINE(PlayerItem, CardMoveCor, card, dest, flyTime);
    const glm::vec2 from = card->anchoredPosition;
    const glm::vec2 to{dest.x, dest.y};
    float elapsed = 0.f;
    // A flyTime of 0 skips the loop, so nothing is divided by zero and the card lands on dest at
    // once.
    while (elapsed < flyTime) {
        elapsed += static_cast<float>(engine::Time::deltaTime());
        card->anchoredPosition = LerpEx(from, to, std::min(1.f, elapsed / flyTime));
        co_await engine::NextFrame();
    }
    card->anchoredPosition = to;
}

void PlayerItem::SetGroupOuterColor(const GinPokeGroup& ginPokeGroup, const sizeConfig& config, float card_pos) {
    ENGINE_SLOT(PlayerItem, SetGroupOuterColor, ginPokeGroup, config, card_pos);
    if (!outer_img || !Content_tr) return;
    engine::GameObject* outline = engine::ObjectCopy::Copy(*outer_img, Content_tr->gameObject());
    outline->SetSiblingIndex(0);
    auto* rt = engine::RectTransform::Of(outline);
    // The outline is inset by 2.5 on each side of the group's slot. A slot from 10 to 143 gives w
    // = 128 and a centre at 10 + 2.5 + 64 = 76.5, so with a centred pivot it spans 12.5 to 140.5.
    const float w = GroupSize(ginPokeGroup, config) - 5.f;
    if (rt) {
        rt->localScale = glm::vec3(1.f);
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
        rt->sizeDelta = {w, config.mCardHeight + 10.f};
        rt->SetLocalPosition({card_pos + 2.5f + w / 2.f, Look().lineY, 0.f});
    }
    if (auto* image = outline->GetComponent<engine::Image>()) {
        const GinPokeColor c = ginPokeGroup.GetCircleColor();
        image->SetColor({c.r, c.g, c.b, c.a});
    }
}

// groups is taken by value so that the coroutine's frame owns it across the waits. Each card runs
// its own CardMoveCor, so flights overlap while this loop goes on dealing.
engine::Routine PlayerItem::GroupMoveCor(GinPokeGroups groups, float inter) {
    ENGINE_SLOT_ROUTINE(PlayerItem, GroupMoveCor, groups, inter);
    const StripLook look = Look();
    const sizeConfig& config = look.size;
    const std::vector<GinPokeGroup> shown = DealWithDeadwoodGroup(groups.GetSortGroups());
    SetItemScrollContentSize(shown, config);
    co_await engine::NextFrame();

    float x = config.mMarginOffset;
    for (const GinPokeGroup& group : shown) {
        if (group.mPokeNum() == 0) continue;
        const float start = x;
        // x is the centre of a card. From a start of 10, three default cards land on 44.5, 76.5
        // and 108.5; the step after the last one leaves x at 140.5, and the correction after the
        // loop brings it to 143, where the next group starts.
        x += config.mCardWidth / 2.f + config.mGroupInter / 2.f;
        for (const GinPokeData& data : group.Pokes()) {
            if (GinPokeMono* card = GetOneCard(data)) {
                engine::RectTransform* rt = card->mRectTranseform();
                const glm::vec3 target{x, look.lineY, 0.f};
                if (sCardScale < 0.f) sCardScale = MeasureCardScale(rt ? rt->rect().width : 0.f);
                if (rt) {
                    rt->localScale = glm::vec3(sCardScale * look.scale);
                    // The card starts 200 below its place and rises to it; with no flight time
                    // CardMoveCor puts it there directly.
                    rt->anchoredPosition = {target.x, target.y - 200.f};
                    SingleAnimation::Get(card->gameObject())
                        .ShowAni(CardMoveCor(rt, target, inter > 0.f ? look.flyTime : 0.f), false);
                }
            }
            // The step is taken even when no card was made, which leaves a gap and keeps the later
            // cards in their places.
            x += config.mCardInter;
            if (inter > 0.f) co_await engine::WaitSeconds(inter);
        }
        SetGroupOuterColor(group, config, start);
        x += config.mCardWidth / 2.f - config.mCardInter + config.mGroupInter / 2.f;
    }
}

}  // namespace poke
