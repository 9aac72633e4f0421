/*
 * Fills one player's row on the Rummy 500 settlement board and plays its cards in. InitData drives
 * everything: it binds the row's parts once, stops the tweens of an earlier fill, sets background,
 * head and scores, then lays out the melded and the lost cards and places their two groups. The
 * card step is worked out first, because both the card positions and the group widths depend on
 * it. Each group with cards ends in a timed sequence that grows its score badge and reports to
 * GroupDone. When no group is left to wait for, CheckFinished calls the owner's callback with the
 * row index, once per fill.
 */
#include "client/rummy500/ry500jiesuanItem.h"

#include <algorithm>
#include <string>

#include "client/content/assets/AvatorSetUtil.h"
#include "client/content/assets/IHeadImage.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/role/RoleInfo.h"
#include "client/rummy500/Rummy500BoardViews.h"
#include "client/table/TableCardSingleGet.h"
#include "client/table/TableSprites.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr const char* kRowFolder = "Assets/client_res/ui_atlas/teenpatti/";
// The badge keys in SetHead bring their own "teenpatti/" part, so they end up in the same folder
// as kRowFolder. Joining such a key to kRowFolder would double that part.
constexpr const char* kAtlas = "Assets/client_res/ui_atlas/";
constexpr engine::Color kWinColor{86.f / 255.f, 245.f / 255.f, 97.f / 255.f, 1.f};
constexpr engine::Color kLostColor{252.f / 255.f, 65.f / 255.f, 77.f / 255.f, 1.f};

using RtHandle = engine::Handle<engine::RectTransform>;

// A missing node and a node without the component both log the path and give null. Callers test
// the result, so a gap in the template costs one part of the row and not the whole row.
template <class T>
T* Part(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    T* part = node ? node->GetComponent<T>() : nullptr;
    if (!part) CustomDebug::LogError("failed to find " + path + ": missing in the board row");
    return part;
}

engine::GameObject* Node(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    if (!node) CustomDebug::LogError("failed to find " + path + ": missing in the board row");
    return node;
}

// A null colour keeps the colour the template gave the text.
void SetText(engine::GameObject* root, const std::string& path, const std::string& text, const engine::Color* color) {
    if (auto* t = Part<engine::Text>(root, path)) {
        t->SetText(text);
        if (color) t->SetColor(*color);
    }
}

void SetActive(engine::GameObject* root, const std::string& path, bool on) {
    if (engine::GameObject* node = Node(root, path)) node->SetActive(on);
}

// A failed load is logged and the empty result is set all the same, so the image does not keep the
// sprite of an earlier fill.
void SetSprite(engine::Image* image, const std::string& key) {
    if (!image) return;
    auto sprite = TableSprites::Load(key);
    if (!sprite) CustomDebug::LogError("failed to load " + key + ": no such sprite");
    image->SetSprite(sprite);
}

engine::RectTransform* Rect(engine::GameObject* ob) { return ob ? engine::RectTransform::Of(ob) : nullptr; }

// The tween reads and writes through a handle and tests it at every step, because the badge may be
// gone before the tween ends; it then reads zero and writes nothing.
engine::Tween ScaleTo(const RtHandle& h, glm::vec3 to, double seconds) {
    return engine::Tweens::To([h] { return h ? h->localScale : glm::vec3(0.f); },
                              [h](glm::vec3 v) {
                                  if (h) h->localScale = v;
                              },
                              to, seconds);
}

}  // namespace

// Rows need no component in the template: the first call adds it and later calls return the same
// one, which keeps its bound parts. A null row gives null.
ry500jiesuanItem* ry500jiesuanItem::Get(engine::GameObject* row) {
    ENGINE_SLOT_STATIC(ry500jiesuanItem, Get, row);
    if (!row) return nullptr;
    if (auto* item = row->GetComponent<ry500jiesuanItem>()) return item;
    return row->AddComponent<ry500jiesuanItem>();
}

// Finds one card step for both groups, so that together they fill the row. The free width is the
// area less the score column, the outer margins and the padding on both sides of each group, plus
// the gap between groups when both have cards. With 600 free, cards 80 wide and six cards in each
// group, the step is (600 - 160) / 10 = 44; each group is then 5 * 44 + 80 = 300 wide, and the two
// make 600. _maxInterval caps the step, so a few cards are not spread too far.
ry500jiesuanItem::Spacing ry500jiesuanItem::CalcRealData(int32_t w, int32_t l, float areaWidth, float scoreWidth,
                                                         float cardWidth) {
    ENGINE_SLOT_STATIC(ry500jiesuanItem, CalcRealData, w, l, areaWidth, scoreWidth, cardWidth);
    Spacing s;
    const bool both = w > 0 && l > 0;
    const float free = both ? areaWidth - scoreWidth - 2 * _groupRangeOffest - _groupInterval - 4 * _groupOffest
                            : areaWidth - scoreWidth - 2 * _groupRangeOffest - 2 * _groupOffest;
    // Two cards or fewer have no gap to share the width over: the widest step.
    s.step = w + l <= 2 ? _maxInterval
                        : std::min(_maxInterval, (free - 2 * cardWidth) / static_cast<float>(w + l - 2));
    // An empty group's content keeps its default and its background still gets the padding;
    // InitGroupTransform does not use that width, as it places only groups with cards.
    if (w > 0) s.winContent = static_cast<float>(w - 1) * s.step + cardWidth;
    if (l > 0) s.lostContent = static_cast<float>(l - 1) * s.step + cardWidth;
    s.winBg = s.winContent + 2 * _groupOffest;
    s.lostBg = s.lostContent + 2 * _groupOffest;
    return s;
}

// The flag is set before the lookups, so a missing part is searched for and logged once and not at
// every fill. The pointers are kept from then on, so the row's parts must not be replaced while
// the component lives.
void ry500jiesuanItem::Bind() {
    ENGINE_SLOT(ry500jiesuanItem, Bind);
    if (mBound_) return;
    mBound_ = true;
    engine::GameObject* root = gameObject();
    itemBg = Part<engine::Image>(root, "itemBg");
    itemLine = Part<engine::Image>(root, "itemLine");
    headImg = Node(root, "head/headImg");
    result = Part<engine::Image>(root, "head/result");
    playerName = Part<engine::Text>(root, "head/playerName");
    groupAreaNode = Rect(Node(root, "groupAreaNode"));
    winNode = Rect(Node(root, "groupAreaNode/winNode"));
    lostNode = Rect(Node(root, "groupAreaNode/lostNode"));
    winGold = Part<engine::Text>(root, "jiesuanInfoNode/winGold");
}

// Can be called again on the same row. The callback may run before this returns, when the row has
// no cards, so the caller must be ready for it by then.
void ry500jiesuanItem::InitData(const game::PersianRummySettleItem& item, int32_t index,
                                std::function<void(int32_t)> callback, bool twoPlayer) {
    ENGINE_SLOT(ry500jiesuanItem, InitData, item, index, callback, twoPlayer);
    Bind();
    // The old tweens go before the flags are reset: a wait left from the last fill could otherwise
    // mark a group of the new one as finished.
    Dispose();
    gameObject()->SetActive(true);
    mIndex = index;
    mflyAniEnd = std::move(callback);
    mReported_ = false;
    _winAniEnd = _lostAniEnd = false;
    // The same factor scales each card in LayGroup, so this width matches what is drawn. It must
    // be set before InitCardsContent, which bases the spacing on it.
    _cardWidth = kHandCardWidth * _orgFactor;
    SetBackground(item);
    SetHead(item, twoPlayer);
    InitTotalResult(item, twoPlayer);
    InitCardsContent(item);
    InitGroupTransform(item.wincards_size(), item.lostcards_size());
    // A row without cards has nothing to wait for.
    if (item.wincards_size() == 0 && item.lostcards_size() == 0) CheckFinished();
}

// The player's own row is yellow whatever the result; the others are coloured by win, loss or
// draw. For another player's unknown result the error is logged and both images stay as they are.
void ry500jiesuanItem::SetBackground(const game::PersianRummySettleItem& item) {
    ENGINE_SLOT(ry500jiesuanItem, SetBackground, item);
    const char* bg = nullptr;
    const char* line = nullptr;
    if (RoleInfo::Instance().isSelfId(item.role())) {
        bg = "r5_yellow";
        line = "r5_yellowl";
    } else {
        switch (static_cast<eRY500Result>(item.resulttype())) {
            case eRY500Result::eWin: bg = "r5_green", line = "r5_greenline"; break;
            case eRY500Result::eLost: bg = "r5_red", line = "r5_redl"; break;
            case eRY500Result::eDraw: bg = "r5_gray", line = "r5_grayl"; break;
            default: break;
        }
    }
    if (!bg) {
        CustomDebug::LogError("data is error !!!");
        return;
    }
    SetSprite(itemBg, std::string(kRowFolder) + bg + ".asset");
    SetSprite(itemLine, std::string(kRowFolder) + line + ".asset");
}

// Leaving the game changes only the badge of a loss, from lost to drop; a win or a draw ignores
// the flag. An unknown result has no badge and hides the image, and a two-player board hides it in
// every case.
void ry500jiesuanItem::SetHead(const game::PersianRummySettleItem& item, bool twoPlayer) {
    ENGINE_SLOT(ry500jiesuanItem, SetHead, item, twoPlayer);
    const char* badge = nullptr;
    switch (static_cast<eRY500Result>(item.resulttype())) {
        case eRY500Result::eWin: badge = "teenpatti/copy00_sign_winner"; break;
        case eRY500Result::eLost: badge = item.isescape() ? "teenpatti/copy00_sign_drop" : "teenpatti/copy00_sign_lost"; break;
        case eRY500Result::eDraw: badge = "teenpatti/sign_draw"; break;
        default: break;
    }
    if (result) {
        if (badge) {
            SetSprite(result, std::string(kAtlas) + badge + ".asset");
            // The badges come as separate sprites, so the image takes the size of the new one in
            // place of the last one's.
            result->SetNativeSize();
        }
        result->gameObject()->SetActive(!twoPlayer && badge);
    }
    // Another player's name is theirs to choose: shown as typed, never as mark-up.
    if (playerName) {
        playerName->SetSupportRichText(false);
        playerName->SetText(item.name());
    }
    if (headImg) {
        IHeadImage* picture = Rummy500BoardViews::HeadImage(headImg);
        if (picture) AvatorSetUtil::Instance().SetImage(picture, item.icon(), item.avator(), false);
    }
}

// The title has two texts only, so a draw shares JS_UI_05 with a loss, while the figures' colour
// tells all three results apart: a draw is white.
void ry500jiesuanItem::InitTotalResult(const game::PersianRummySettleItem& item, bool twoPlayer) {
    ENGINE_SLOT(ry500jiesuanItem, InitTotalResult, item, twoPlayer);
    engine::GameObject* root = gameObject();
    const auto type = static_cast<eRY500Result>(item.resulttype());
    if (winGold) winGold->SetText(Localization::GetStr(type == eRY500Result::eWin ? "JS_UI_04" : "JS_UI_05"));
    const engine::Color color = type == eRY500Result::eWin    ? kWinColor
                                : type == eRY500Result::eLost ? kLostColor
                                                              : engine::Color::White();
    // Adds the two scores that the group badges show separately: 60 and -15 would give 45.
    SetText(root, "jiesuanInfoNode/singleScore/Image/label", std::to_string(item.winscore() + item.lostscore()), nullptr);
    SetText(root, "jiesuanInfoNode/wholeScore/label", NumberShow::GetShowNumber(item.finalscore(), true, false), &color);
    SetText(root, "jiesuanInfoNode/winGold/label", NumberShow::GetShowNumber(item.winlostgold(), true, false), &color);
    SetText(root, "jiesuanInfoNode/allScore/label", std::to_string(item.finalscore()), &kWinColor);
    // A two-player board shows the final score alone, in place of the separate total and gold
    // columns. The allScore figure is in the win colour for either result.
    if (twoPlayer) {
        SetActive(root, "jiesuanInfoNode/wholeScore", false);
        SetActive(root, "jiesuanInfoNode/winGold", false);
        SetActive(root, "jiesuanInfoNode/allScore", true);
    }
}

void ry500jiesuanItem::InitCardsContent(const game::PersianRummySettleItem& item) {
    ENGINE_SLOT(ry500jiesuanItem, InitCardsContent, item);
    // The counts are stored before the groups are laid, since CheckFinished uses them to tell an
    // empty group from one still playing.
    mWinCount_ = item.wincards_size();
    mLostCount_ = item.lostcards_size();
    // A missing area or score column counts as width 0 here, so the spacing is still computed.
    const float area = groupAreaNode ? groupAreaNode->sizeDelta.x : 0.f;
    engine::GameObject* single = gameObject()->Find("jiesuanInfoNode/singleScore");
    const float score = single && Rect(single) ? Rect(single)->sizeDelta.x : 0.f;
    mSpacing = CalcRealData(mWinCount_, mLostCount_, area, score, _cardWidth);
    LayGroup(winNode, item.wincards(), mSpacing.winContent, item.winscore(), true);
    LayGroup(lostNode, item.lostcards(), mSpacing.lostContent, item.lostscore(), false);
}

// Puts the cards under the group's mask, lets them rise one after the other and then shows the
// score badge. mSpacing must already be set, as the step is read from it and only the content
// width is passed in.
void ry500jiesuanItem::LayGroup(engine::RectTransform* group, const google::protobuf::RepeatedField<int32_t>& cards,
                                float contentWidth, int32_t score, bool melded) {
    ENGINE_SLOT(ry500jiesuanItem, LayGroup, group, cards, contentWidth, score, melded);
    if (!group) return;
    engine::GameObject* node = group->gameObject();
    engine::GameObject* badge = Node(node, "totalSorce");
    if (badge) {
        // The badge starts hidden and at scale zero, ready for the growth that follows the last
        // card.
        if (auto* rt = Rect(badge)) rt->localScale = glm::vec3(0.f);
        SetText(node, "totalSorce/score", std::to_string(score), nullptr);
        badge->SetActive(false);
    }
    engine::GameObject* mask = Node(node, "mask");
    const int n = cards.size();
    for (int k = 0; k < n; ++k) {
        engine::GameObject* card = TableCardSingleGet::Instance().GetSingleCard(cards.Get(k), nullptr);
        engine::RectTransform* rt = Rect(card);
        // A card that cannot be made is logged and skipped, but its place stays empty: positions
        // and delays come from k, so the others do not move up.
        if (!rt) {
            CustomDebug::LogError("failed to show a board card: the card source gave no object for " +
                                  std::to_string(cards.Get(k)));
            continue;
        }
        card->SetParent(mask);
        card->SetActive(true);
        // Centres the run on the group's middle. With cards 80 wide, a step of 44 and a content
        // width of 300, six cards stand at -110, -66 and so on up to 110, and their outer edges
        // reach -150 and 150.
        const float x = _cardWidth / 2 - contentWidth / 2 + static_cast<float>(k) * mSpacing.step;
        rt->SetLocalPosition({x, _orgY, 0.f});
        rt->localScale = glm::vec3(_orgFactor);
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
        // The order of the list is also the drawing order, so each card overlaps the one to its
        // left.
        card->SetSiblingIndex(k);
        const RtHandle h(rt);
        // Only y is animated, from _orgY to 0; x and z are read afresh at each step, so the rise
        // never moves a card sideways.
        auto rise = engine::Tweens::To([h] { return h ? h->localPosition().y : 0.f; },
                                       [h](float y) {
                                           if (h) {
                                               glm::vec3 p = h->localPosition();
                                               h->SetLocalPosition({p.x, y, p.z});
                                           }
                                       },
                                       0.f, _singleTime);
        // Each card starts half a _singleTime after the one before, so neighbours overlap in time.
        rise.SetDelay(static_cast<double>(k) * _singleTime / 2).SetLink(card);
        _delayTweens.push_back(rise);
    }
    // An empty group starts no wait and never reports; CheckFinished goes by its count of zero.
    if (n == 0) return;
    engine::Handle<ry500jiesuanItem> self(this);
    engine::Handle<engine::GameObject> held(badge);
    engine::Sequence wait = engine::Tweens::NewSequence();
    // The last card starts at (n - 1) halves of _singleTime and rises for a whole one, so this
    // wait ends half a _singleTime after it lands. With four cards the last lands at 2.5 and the
    // badge appears at 3 times _singleTime.
    wait.AppendInterval(_singleTime + static_cast<double>(n) * _singleTime / 2);
    wait.AppendCallback([self, held, melded] {
        engine::GameObject* b = held.Get();
        // With the badge gone there is nothing to grow, but the group must still report, or the
        // row would never call its owner back.
        if (!b) {
            if (ry500jiesuanItem* row = self.Get()) row->GroupDone(melded);
            return;
        }
        b->SetActive(true);
        const RtHandle brt(engine::RectTransform::Of(b));
        auto grow = ScaleTo(brt, glm::vec3(1.f), 0.3);
        // The row is reached through a handle, since it may be gone by the time the badge has
        // grown.
        grow.OnComplete([self, melded] {
            if (ry500jiesuanItem* row = self.Get()) row->GroupDone(melded);
        });
        SingleAnimation::Get(b).ShowAni(grow, false);
    });
    wait.SetLink(gameObject());
    _delayTweens.push_back(wait);
}

// Runs after InitCardsContent, which sets the widths used here. Positions are measured from the
// middle of the area: with an area of 1000 and a margin of 10 the left edge is at -490, so a
// winning background 300 wide is centred at -340.
void ry500jiesuanItem::InitGroupTransform(int32_t w, int32_t l) {
    ENGINE_SLOT(ry500jiesuanItem, InitGroupTransform, w, l);
    const float area = groupAreaNode ? groupAreaNode->sizeDelta.x : 0.f;
    const float left = _groupRangeOffest - area / 2;
    auto place = [](engine::RectTransform* group, float width, float x) {
        if (!group) return;
        group->sizeDelta.x = width;
        glm::vec3 p = group->localPosition();
        group->SetLocalPosition({x, p.y, p.z});
        group->gameObject()->SetActive(true);
        if (engine::GameObject* bg = group->gameObject()->Find("bg"))
            if (auto* rt = engine::RectTransform::Of(bg)) rt->sizeDelta.x = width;
        if (engine::GameObject* badge = group->gameObject()->Find("totalSorce"))
            if (auto* rt = engine::RectTransform::Of(badge)) {
                glm::vec3 b = rt->localPosition();
                rt->SetLocalPosition({0.f, b.y, b.z});
            }
    };
    // Both groups are hidden first, and only one with cards is shown again, so a refilled row does
    // not keep a group it no longer has.
    if (winNode) winNode->gameObject()->SetActive(false);
    if (lostNode) lostNode->gameObject()->SetActive(false);
    if (w > 0) place(winNode, mSpacing.winBg, left + mSpacing.winBg / 2);
    if (l > 0) {
        // Without melded cards the lost group moves to the left edge in place of leaving a hole;
        // otherwise it starts one gap after the winning background.
        const float start = w > 0 ? left + mSpacing.winBg + _groupInterval : left;
        place(lostNode, mSpacing.lostBg, start + mSpacing.lostBg / 2);
    }
}

void ry500jiesuanItem::GroupDone(bool melded) {
    ENGINE_SLOT(ry500jiesuanItem, GroupDone, melded);
    (melded ? _winAniEnd : _lostAniEnd) = true;
    CheckFinished();
}

// A group counts as finished when it has no cards or its badge has grown. A row with five melded
// and no lost cards therefore waits for _winAniEnd alone, and one with both waits for whichever
// ends last.
void ry500jiesuanItem::CheckFinished() {
    ENGINE_SLOT(ry500jiesuanItem, CheckFinished);
    if (mReported_) return;
    const bool done = (mWinCount_ == 0 && (mLostCount_ == 0 || _lostAniEnd)) ||
                      (_winAniEnd && (mLostCount_ == 0 || _lostAniEnd));
    if (!done) return;
    // Set before the callback, so a callback that leads back here does not report the same fill
    // twice.
    mReported_ = true;
    if (mflyAniEnd) mflyAniEnd(mIndex);
}

// Inactive tweens are passed over and the list is emptied, so calling it twice does no harm. The
// flags are not touched and no callback is made for a row stopped midway.
void ry500jiesuanItem::Dispose() {
    ENGINE_SLOT(ry500jiesuanItem, Dispose);
    for (const auto& tween : _delayTweens)
        if (tween.IsActive()) tween.Kill();
    _delayTweens.clear();
}

void ry500jiesuanItem::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(ry500jiesuanItem, engine::Component, OnDestroy);
    Dispose();
}

}  // namespace poke
