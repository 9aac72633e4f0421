/*
 * Holds developer tools: overlay buttons that log card values, a parser that groups a hand typed
 * as text, and a small test pop-up. DevOverlayUser registers a drawing step while its component is
 * enabled, and that step calls the subclass's OnDevGui, where a button press runs the tool.
 * NewGroupTest works in a fixed order: ParsePoke fills mCards and sets the default joker, the
 * grouping returns index ranges into mCards, and ShowGroups turns them into text. The pop-up is
 * separate and goes through UIManager and PopUIAnimation.
 */
#include "client/prototype/DevScreens.h"

#include <regex>
#include <sstream>

#include "client/cards/GinPokeData.h"
#include "client/cards/GinPokeUtil.h"
#include "client/cards/NGroup.h"
#include "client/cards/strategyUtil.h"
#include "client/core/CustomDebug.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/devoverlay/DevOverlay.h"
#include "engine/scene/GameObject.h"

namespace poke {

namespace {

constexpr int kClickSound = 2;

// Reads the default joker, so the text depends on the last one set; ParsePoke sets it before
// printing a hand.
std::string CardText(int32_t value) { return GinPokeData(value, GinPokeData::GetDefalutJokerV()).ToString(); }

}  // namespace

void DevOverlayUser::OnEnable() {
    ENGINE_SLOT_OVERRIDE(DevOverlayUser, engine::Component, OnEnable);
    // A non-zero mStep means the step is registered, so a repeated enable does not add a second
    // one.
    if (mStep) return;
    // The step captures this and must be removed before the component goes away, which is the job
    // of OnDisable.
    mStep = engine::DevOverlay::Instance().AddStep([this](engine::DevOverlay& overlay) { OnDevGui(overlay); });
}

void DevOverlayUser::OnDisable() {
    ENGINE_SLOT_OVERRIDE(DevOverlayUser, engine::Component, OnDisable);
    if (mStep && engine::DevOverlay::Exists()) engine::DevOverlay::Instance().RemoveStep(mStep);
    // Cleared even when the overlay no longer exists, so that a later OnEnable registers again.
    mStep = 0;
}

// --- GenerateCardOrgData ---

void GenerateCardOrgData::OnDevGui(engine::DevOverlay& overlay) {
    ENGINE_SLOT(GenerateCardOrgData, OnDevGui, overlay);
    if (overlay.Button({0.f, 0.f, 100.f, 100.f}, "Generate")) OutLog();
    if (overlay.Button({0.f, 100.f, 100.f, 100.f}, "RevertCards")) RevertCard();
}

std::string GenerateCardOrgData::ValuesText(const std::vector<Card>& cards) {
    ENGINE_SLOT_STATIC(GenerateCardOrgData, ValuesText, cards);
    std::string out;
    for (const Card& c : cards)
        out += std::to_string(GinPokeUtil::StackSuitRank2Value(c._stack, static_cast<int32_t>(c._suit), c._rank)) +
               " ,";
    return out;
}

void GenerateCardOrgData::OutLog() {
    ENGINE_SLOT(GenerateCardOrgData, OutLog);
    // The values go out at error level although nothing has failed.
    CustomDebug::LogError("handCards :" + ValuesText(_handCards));
    CustomDebug::LogError("stickCards :" + ValuesText(_strickCards));
}

void GenerateCardOrgData::RevertCard() {
    ENGINE_SLOT(GenerateCardOrgData, RevertCard);
    CustomDebug::LogError("_suit :" + std::to_string(strategyUtil::GetRealSuit(_codeCard)));
    CustomDebug::LogError("_rank :" + std::to_string(strategyUtil::GetRealRank(_codeCard)));
}

// --- NewGroupTest ---

const std::map<std::string, int32_t>& NewGroupTest::mRankDic() {
    ENGINE_SLOT_STATIC(NewGroupTest, mRankDic);
    static const std::map<std::string, int32_t> ranks = {
        {"A", 1}, {"2", 2}, {"3", 3}, {"4", 4},   {"5", 5},   {"6", 6},   {"7", 7},
        {"8", 8}, {"9", 9}, {"10", 10}, {"J", 11}, {"Q", 12}, {"K", 13}};
    return ranks;
}

void NewGroupTest::OnDevGui(engine::DevOverlay& overlay) {
    ENGINE_SLOT(NewGroupTest, OnDevGui, overlay);
    if (overlay.Button({0.f, 0.f, 100.f, 50.f}, "")) Group();
}

std::vector<NGroupData> NewGroupTest::Group() {
    ENGINE_SLOT(NewGroupTest, Group);
    std::vector<NGroupData> result;
    if (!ParsePoke()) return result;
    result.reserve(5);
    NGroup::Instance().NewSrategyWithSplit(mCards, result);
    // Each result holds only indexes, so it must be printed against the same mCards that was
    // grouped.
    for (const NGroupData& span : result) CustomDebug::Log(ShowGroups(mCards, span));
    return result;
}

bool NewGroupTest::ParsePoke() {
    ENGINE_SLOT(NewGroupTest, ParsePoke);
    mCards.clear();
    static const std::regex joker("joker:([2-9|J|Q|K|A]|10)");
    // Each card needs its trailing blank to match: "cards:1:A 1:2" without a last blank yields
    // only the ace. Group 1 is the whole list; group 2 would be just the last card.
    static const std::regex cards("cards:(([0-4]:([2-9|J|Q|K|A]|10) ){1,14})");
    std::smatch m;
    if (!std::regex_search(mPokeStr, m, joker)) {
        CustomDebug::Log("no joker......");
        return false;
    }
    // Copied out because m is used again for the cards below.
    const std::string jokerText = m[1].str();
    CustomDebug::Log("joker:   " + jokerText);
    auto rank = mRankDic().find(jokerText);
    // Inside the brackets of the pattern, | is an ordinary character, so "joker:|" matches too;
    // this lookup turns it away.
    if (rank == mRankDic().end()) {
        CustomDebug::LogWarning("joker rank " + jokerText + " is not a rank");
        return false;
    }
    mJoker = rank->second;
    // Must come before the hand is printed below, since CardText reads it back. The setting stays
    // in force after this method returns.
    GinPokeData::SetDefalutJokerV(mJoker);
    if (std::regex_search(mPokeStr, m, cards)) {
        std::istringstream pieces(m[1].str());
        std::string piece;
        while (pieces >> piece && mCards.size() < kMaxCards) {
            const size_t colon = piece.find(':');
            if (colon == std::string::npos || piece.find(':', colon + 1) != std::string::npos) continue;
            // The pattern lets through only the digits 0 to 4 here. "3:Q" becomes suit 3, rank 12.
            const int32_t suit = piece[0] - '0';
            auto r = mRankDic().find(piece.substr(colon + 1));
            if (r == mRankDic().end()) {
                CustomDebug::LogWarning("card " + piece + " has no rank; the hand stops before it");
                // The cards read so far are kept, and the method still succeeds.
                break;
            }
            mCards.push_back(GinPokeUtil::SuitRank2Value(suit, r->second));
        }
    } else {
        CustomDebug::Log("no cards......");
    }
    std::string shown = "poke:    ";
    for (int32_t v : mCards) shown += CardText(v) + " ";
    CustomDebug::Log(shown);
    // A valid joker is enough for success; without a card clause, Group goes on with an empty
    // hand.
    return true;
}

std::string NewGroupTest::ShowGroups(const std::vector<int32_t>& cards, const NGroupData& group) {
    ENGINE_SLOT_STATIC(NewGroupTest, ShowGroups, cards, group);
    std::string out = std::to_string(group.mSeqType) + ":" + GetName(group.mSeqType) + ":  ";
    // rIdx is included: lIdx 2 and rIdx 4 print three cards. Indexes outside the hand are passed
    // over.
    for (int32_t i = group.lIdx; i <= group.rIdx; ++i)
        if (i >= 0 && i < static_cast<int32_t>(cards.size())) out += CardText(cards[static_cast<size_t>(i)]) + " ";
    return out;
}

std::string NewGroupTest::GetName(int32_t mSeqType) {
    ENGINE_SLOT_STATIC(NewGroupTest, GetName, mSeqType);
    // The first match wins, so a type that isPure accepts is named "Pure" even if isRun would
    // accept it too.
    if (eNGroupType::isPure(mSeqType)) return "Pure";
    if (eNGroupType::isRun(mSeqType)) return "Run";
    if (eNGroupType::isSet(mSeqType)) return "Set";
    return "None";
}

// --- test_view ---

void test_view::Register() {
    ENGINE_SLOT_STATIC(test_view, Register);
    // OnClickBtn closes the view under this same name, so the two uses must agree.
    UIManager::RegisterView<test_view>(kName);
}

void test_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(test_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    mask_tr = ViewParts::Node(gameObject(), "mask_tr");
    ViewNode_tr = ViewParts::Node(gameObject(), "ViewNode_tr");
    btn_tr = ViewParts::Node(gameObject(), "ViewNode_tr/bg/btn_tr");
}

void test_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(test_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    // Without the button node the pop-up still opens, only with no click handler.
    if (btn_tr)
        if (auto button = ButtonWarp::Get(btn_tr, kClickSound))
            button->SetClickFunc([this](engine::PointerEventData&, engine::GameObject*) { OnClickBtn(); });
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    // A failed animation is logged and otherwise ignored.
    if (!opened) CustomDebug::LogError(opened.error().message);
}

ViewType test_view::GetViewType() {
    ENGINE_SLOT_OVERRIDE(test_view, poke::UIBase, GetViewType);
    return ViewType::Pop;
}

void test_view::OnClickBtn() {
    ENGINE_SLOT(test_view, OnClickBtn);
    // A pop-up is closed as itself; the name alone finds only the normal views.
    engine::Handle<test_view> self(this);
    // The callback holds a handle, not this, because the view may be gone when the animation ends;
    // it then does nothing.
    auto closed = PopUIAnimation::Instance().CloseAnimation(gameObject(), [self] {
        if (test_view* view = self.Get()) UIManager::Instance().CloseView(kName, view);
    });
    if (!closed) CustomDebug::LogError(closed.error().message);
}

}  // namespace poke
