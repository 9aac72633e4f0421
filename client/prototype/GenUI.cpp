/*
 * Connects the buttons of the offline gin table to game messages and plays the settlement at the
 * end of a hand. Clicks become messages through MsgMgr, and HandleMsg reacts to those that come
 * back by changing the turn text, showing a claim button or starting the settlement. That runs as
 * one coroutine, ShowJieSuan_cor, which unpacks both hands, removes the winner's thrown card, lays
 * off cards, slides the table and then has LayRow fly the cards out one by one through Fly. The
 * coroutine uses this object's members, so both Dispose and the destructor stop it.
 */
#include "client/prototype/GenUI.h"

#include <algorithm>
#include <utility>

#include "client/cards/AutoPokeStrategy.h"
#include "client/cards/CalcResult.h"
#include "client/core/CoroutineUtil.h"
#include "client/core/MsgMgr.h"
#include "client/prototype/CardMono.h"
#include "client/prototype/Seats.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

using ObHandle = engine::Handle<engine::GameObject>;

// A path that finds nothing gives a null handle, and the code that uses these handles checks for
// that.
ObHandle Look(const char* path) { return ObHandle(ProtoFind(path)); }

// A click on the button runs `op` on the controls, while they exist.
void Bind(const ObHandle& button, void (GenUI::*op)()) {
    engine::GameObject* ob = button.Get();
    if (!ob) return;
    EventListener::get(ob)->onClick = [op](engine::PointerEventData&, engine::GameObject*) {
        // The entity is looked up at each click, so a handler that outlives its GenUI holds no
        // stale pointer.
        if (auto ui = GameCenter::Instance().GetEntity<GenUI>(GameEntity::UI)) ((*ui).*op)();
    };
}

void Unbind(const ObHandle& button) {
    if (engine::GameObject* ob = button.Get())
        if (auto* l = ob->GetComponent<EventListener>()) l->onClick = nullptr;
}

}  // namespace

GenUI::GenUI(int32_t id) : GameEntity(id) {
    ENGINE_SLOT_CTOR(GenUI, id);
    m777 = Look("Poke/Down/777");
    m123 = Look("Poke/Down/123");
    mAuto = Look("Poke/Down/Auto");
    mGen = Look("Hook/Gen");
    mKike = Look("Hook/Kike");
    mGetCard = Look("Hook/getCard");
    mPlayCard = Look("Hook/playCard");
    if (engine::GameObject* turn = ProtoFind("Hook/Turn")) mTurnTex = engine::Handle<engine::Text>(turn->GetComponentInChildren<engine::Text>(true));
    mHook = Look("UIRoot/Hook");
    mPoke = Look("UIRoot/Poke");
    mJieSuan = Look("UIRoot/JieSuan");
    mSelfOri = Look("UIRoot/JieSuan/SelfOri");
    mOtherOri = Look("UIRoot/JieSuan/OtherOri");
    mRoot = Look("UIRoot");
    mPokeDown = Look("UIRoot/Poke/Down");
    mStackOb = Look("UIRoot/Poke/stackPos");
    mPokeRoot = Look("UIRoot/Poke/root");
    mSelfDead = Look("UIRoot/JieSuan/SelfDead");
    mOtherDead = Look("UIRoot/JieSuan/OtherDead");
    mOtherPokePoint = Look("UIRoot/JieSuan/OtherPokePoint");
    Bind(mGen, &GenUI::GenClick);
    Bind(mKike, &GenUI::KikeClick);
    Bind(mGetCard, &GenUI::GetCardClick);
    Bind(mPlayCard, &GenUI::PlayCardClick);
    Bind(m777, &GenUI::SameSortClick);
    Bind(m123, &GenUI::ConnectSortClick);
    Bind(mAuto, &GenUI::AutoSortClick);
    // Both claim buttons stay hidden until eShowGen or eShowKike arrives.
    SetShown(mGen.Get(), false);
    SetShown(mKike.Get(), false);
}

GenUI::~GenUI() {
    // Dispose zeroes mRoutine, so a routine it has stopped is not stopped a second time here.
    if (mRoutine) engine::Routines::Stop(mRoutine);
}

void GenUI::SetShown(engine::GameObject* ob, bool shown) {
    ENGINE_SLOT(GenUI, SetShown, ob, shown);
    if (ob) ob->SetActive(shown);
}

std::shared_ptr<Player> GenUI::player() const {
    ENGINE_SLOT(GenUI, player);
    return GameCenter::Instance().GetEntity<Player>(SELFPLAYER);
}

void GenUI::GenClick() {
    ENGINE_SLOT(GenUI, GenClick);
    SendServerJieSuan(eWinType::eGen);
}

void GenUI::KikeClick() {
    ENGINE_SLOT(GenUI, KikeClick);
    SendServerJieSuan(eWinType::eKike);
}

void GenUI::GetCardClick() {
    ENGINE_SLOT(GenUI, GetCardClick);
    auto own = player();
    // Sent in the player's name, not the UI's, and dropped without notice when the player may not
    // draw.
    if (own && own->isCanGetCard()) MsgMgr::Instance().SendMsg(SELFPLAYER, SERVER, eMsg::eGetCard, false);
}

void GenUI::PlayCardClick() {
    ENGINE_SLOT(GenUI, PlayCardClick);
    auto own = player();
    // The play goes straight to the player's PosWarp; no message is sent from here.
    if (own && own->isCanPlayCard())
        if (PosWarp* pos = own->Pos()) pos->PlayCard();
}

void GenUI::SameSortClick() {
    ENGINE_SLOT(GenUI, SameSortClick);
    MsgMgr::Instance().SendMsg(UI, SELFPLAYER, eMsg::e777Click);
}

void GenUI::ConnectSortClick() {
    ENGINE_SLOT(GenUI, ConnectSortClick);
    MsgMgr::Instance().SendMsg(UI, SELFPLAYER, eMsg::e123Click);
}

void GenUI::AutoSortClick() {
    ENGINE_SLOT(GenUI, AutoSortClick);
    MsgMgr::Instance().SendMsg(UI, SELFPLAYER, eMsg::eAutoClick);
}

bool GenUI::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT_OVERRIDE(GenUI, GameEntity, HandleMsg, sender, ms, extra);
    switch (ms) {
        case eMsg::eTurnSelf:
            if (engine::Text* t = mTurnTex.Get()) t->SetText("YouTurn");
            break;
        case eMsg::eTurnOther:
            if (engine::Text* t = mTurnTex.Get()) t->SetText("");
            break;
        case eMsg::eShowGen:
            // The other button is hidden first, so the two claims are never offered together.
            SetShown(mKike.Get(), false);
            SetShown(mGen.Get(), true);
            break;
        case eMsg::eShowKike:
            SetShown(mGen.Get(), false);
            SetShown(mKike.Get(), true);
            break;
        case eMsg::eHideGenAKike:
            SetShown(mGen.Get(), false);
            SetShown(mKike.Get(), false);
            break;
        case eMsg::eGen:
        case eMsg::eKike:
            // The pointer form of any_cast gives null for another payload type, so such a message
            // is ignored instead of throwing.
            if (const auto* data = std::any_cast<JieSuanData>(&extra)) DoJieSuan(*data);
            break;
        default:
            break;
    }
    // False is returned for handled messages too, so the result does not tell a sender whether one
    // was acted on.
    return false;
}

void GenUI::SendServerJieSuan(eWinType type) {
    ENGINE_SLOT(GenUI, SendServerJieSuan, type);
    auto own = player();
    auto other = GameCenter::Instance().GetEntity<OtherPlayerL>(OTHERPLAYER);
    if (!own || !other) return;
    // The strategy runs over the rival's hand before CreatList reads it, so the list reflects the
    // hand as End leaves it. The player's own list comes from the sorted hand as it stands.
    AutoPokeStrategy auto10(10);
    auto10.Begin(other->mHandCard);
    auto10.Sort(true);
    auto10.End();
    JieSuanData data;
    data.mOtherList = JieSuanData::CreatList(other->mHandCard);
    data.mPlayerList = JieSuanData::CreatList(own->mPlayerHandSortPoke);
    data.mType = type;
    // The payload has to be a JieSuanData itself, because HandleMsg casts to exactly that type.
    MsgMgr::Instance().SendMsg(SELFPLAYER, SERVER, type == eWinType::eGen ? eMsg::eGen : eMsg::eKike, data);
}

void GenUI::DoJieSuan(const JieSuanData& data) {
    ENGINE_SLOT(GenUI, DoJieSuan, data);
    // One settlement at a time: a second claim passed back is not played over the first.
    if (SettlementRunning()) return;
    // The coroutine runs on after this call returns, while data is only a reference, so it gets a
    // shared copy.
    mRoutine = engine::Routines::Start(CoroutineUtil::Instance(), ShowJieSuan_cor(std::make_shared<JieSuanData>(data)));
}

void GenUI::GetAllPokeData(const std::vector<int32_t>& marked, PokeList& all) {
    ENGINE_SLOT_STATIC(GenUI, GetAllPokeData, marked, all);
    // Records from an earlier use are given back first, so a list can be filled again.
    PokeData::ReleaseAll(all);
    all.reserve(std::max<size_t>(10, marked.size()));
    for (int32_t entry : marked) {
        auto p = PokeData::Create();
        // One packed integer carries both the card value and its meld tag; tag 0 means the card is
        // in no meld.
        p->mValue = JieSuanData::ValueOf(entry);
        p->mTag = JieSuanData::TagOf(entry);
        all.push_back(std::move(p));
    }
}

void GenUI::GetConnectAndNoConnectPokeData(const PokeList& allL, std::vector<PokeData*>& connectL,
                                           std::vector<PokeData*>& noConnectL) {
    ENGINE_SLOT_STATIC(GenUI, GetConnectAndNoConnectPokeData, allL, connectL, noConnectL);
    connectL.clear();
    noConnectL.clear();
    connectL.reserve(12);
    noConnectL.reserve(12);
    // The outputs borrow pointers from allL. They stay valid only while its records are neither
    // released nor erased, so cards must be removed before this split.
    for (const auto& p : allL) (p->mTag != 0 ? connectL : noConnectL).push_back(p.get());
}

void GenUI::GetInnerData(const PokeList& data, InnerList& info) {
    ENGINE_SLOT_STATIC(GenUI, GetInnerData, data, info);
    info.clear();
    int32_t last = 0;
    for (const auto& p : data) {
        if (p->mTag == 0) continue;
        // A new meld starts when the tag changes, so a meld's cards must stand together. Tags
        // 1,1,1,2,2,2 give two melds and 1,1,2,1 gives three. Deadwood in between is skipped and
        // does not break a meld: 1,1,0,1 stays one.
        if (info.empty() || p->mTag != last) {
            info.push_back(std::make_unique<PokeInnerData>());
            info.back()->mTag = p->mTag;
            last = p->mTag;
        }
        info.back()->mPokes().push_back(p->mValue);
    }
}

float GenUI::GetOriX(float totalL, float width, int32_t t, int32_t n, float interOff, float min, float max,
                     float& interX) {
    ENGINE_SLOT_STATIC(GenUI, GetOriX, totalL, width, t, n, interOff, min, max, interX);
    const float nf = static_cast<float>(n), tf = static_cast<float>(t);
    // Number of steps in the row: two melds with four further cards between them have 5. A lone
    // card has 0, and an empty row has -1; neither may reach the division, and for an empty row
    // the callers place no cards.
    const float gaps = nf - 1.f + tf;
    // One card alone has no step to fit: it takes the widest.
    interX = gaps > 0.f ? std::clamp((totalL - nf * width - nf * interOff + interOff) / gaps, min, max) : max;
    // Left edge of a row centred on 0. The width is t steps inside melds, n full cards and n - 1
    // gaps of interX - interOff, matching how LayRow advances. With t 4, n 2, width 100, interOff
    // 20 and interX 40 it is 160 + 200 + 20 = 380, so the row starts at -190.
    return -(tf * interX + nf * width + (nf - 1.f) * (interX - interOff)) / 2.f;
}

glm::vec3 GenUI::GetMeldOri(const InnerList& info, float interOff, float min, float max, float& interX) {
    ENGINE_SLOT_STATIC(GenUI, GetMeldOri, info, interOff, min, max, interX);
    int32_t t = 0;
    // Counts the cards after the first of each meld: melds of 3 and 4 give t = 2 + 3 = 5 with n =
    // 2.
    for (const auto& meld : info) t += static_cast<int32_t>(meld->mPokes().size()) - 1;
    return {GetOriX(kMeldRow, kCardWidth, t, static_cast<int32_t>(info.size()), interOff, min, max, interX), 0.f,
            0.f};
}

glm::vec3 GenUI::GetDeadWoodOri(size_t count, float interOff, float min, float max, float& interX) {
    ENGINE_SLOT_STATIC(GenUI, GetDeadWoodOri, count, interOff, min, max, interX);
    // Deadwood is laid out as a single meld: 4 cards give t 3 and n 1, and with n 1 interOff drops
    // out of the sums.
    return {GetOriX(kDeadRow, kCardWidth, static_cast<int32_t>(count) - 1, 1, interOff, min, max, interX), 0.f, 0.f};
}

engine::Routine GenUI::Fly(PokeData record, engine::GameObject* parent, engine::GameObject* from, float x) {
    ENGINE_SLOT_ROUTINE(GenUI, Fly, record, parent, from, x);
    CardMono* card = CardMono::GetSingleCard(record.mValue);
    // Without a card object or a parent the routine ends at once, with no pause.
    if (card && parent) {
        engine::GameObject* ob = card->gameObject();
        ob->SetActive(true);
        // Read before the new parent and anchors are set, since those may change the position.
        const glm::vec3 start = card->rect() ? card->rect()->position() : glm::vec3(0.f);
        ob->SetParent(parent);
        card->SetCard(record);
        if (auto* rt = card->rect()) {
            // Pivot and anchors are centred so that the target below can be the card's middle: its
            // left edge x plus half its width.
            rt->pivot = {0.5f, 0.5f};
            rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
            rt->localScale = glm::vec3(1.f);
            // Where it was on the screen, or the start point given.
            const engine::RectTransform* fromRt = from ? engine::RectTransform::Of(from) : nullptr;
            rt->SetPosition(fromRt ? fromRt->position() : start);
            // The tween may outlast the transform, so its callbacks go through a handle and check
            // it at each call.
            engine::Handle<engine::RectTransform> h(rt);
            engine::Tweens::To([h] { return h ? h->localPosition() : glm::vec3(0.f); },
                               [h](glm::vec3 v) {
                                   if (h) h->SetLocalPosition(v);
                               },
                               glm::vec3(x + kCardWidth / 2.f, 0.f, 0.f), kFlight)
                .SetLink(ob);
        }
        // A card that has been laid out no longer reacts to clicks.
        EventListener::get(ob)->onClick = nullptr;
        // The time between two cards is kPause, whatever kFlight is, so flights may overlap.
        co_await engine::WaitSeconds{kPause};
    }
}

// lay is a reference held across suspensions; this works because ShowJieSuan_cor keeps it in its
// own frame and awaits the row.
engine::Routine GenUI::LayRow(LayPoke& lay) {
    ENGINE_SLOT_ROUTINE(GenUI, LayRow, lay);
    float interX = 0.f;
    float x = GetMeldOri(*lay.mInner, kInterOff, kMinStep, kMaxStep, interX).x;
    for (const auto& meld : *lay.mInner) {
        for (int32_t v : meld->mPokes()) {
            // The meld stores bare values, so the record is searched for by value to get the tag
            // that colours the card.
            auto it = std::find_if(lay.mConnectPoke.begin(), lay.mConnectPoke.end(),
                                   [v](const PokeData* p) { return p->mValue == v; });
            // A card laid off from the other hand is shown in that hand's row.
            if (it != lay.mConnectPoke.end()) co_await Fly(**it, lay.meldParent.Get(), lay.mOriPos.Get(), x);
            // Moves on even when the card was not placed, because GetMeldOri counted it too; its
            // slot stays empty.
            x += interX;
        }
        // The last card has already added one interX. With width 100, interOff 20 and interX 40,
        // cards at 0, 40 and 80 are followed by the next meld at 200, which leaves a gap of 20
        // after the edge at 180.
        x += kCardWidth - kInterOff;
    }
    float deadX = 0.f;
    x = GetDeadWoodOri(lay.mNoConnectPoke.size(), kInterOff, kMinStep, kMaxStep, deadX).x;
    for (const PokeData* p : lay.mNoConnectPoke) {
        co_await Fly(*p, lay.deadWoodParent.Get(), lay.mOriPos.Get(), x);
        x += deadX;
    }
}

engine::Routine GenUI::ShowJieSuan_cor(std::shared_ptr<JieSuanData> data) {
    ENGINE_SLOT_ROUTINE(GenUI, ShowJieSuan_cor, data);
    co_await engine::NextFrame{};
    PokeList own, other;
    GetAllPokeData(data->mPlayerList, own);
    GetAllPokeData(data->mOtherList, other);
    InnerList ownInner, otherInner;
    GetInnerData(own, ownInner);
    GetInnerData(other, otherInner);
    // The winning list still includes the card to be thrown, so more than 10 entries mark the
    // winner. If the player's own list has 10 or fewer, the rival is taken as the winner.
    const bool ownWins = data->mPlayerList.size() > 10;
    // References, so that removing the thrown card and laying off change the lists that are shown
    // later.
    PokeList& winner = ownWins ? own : other;
    InnerList& winnerInner = ownWins ? ownInner : otherInner;
    co_await engine::NextFrame{};

    int32_t thrown = 0;
    if (CalcResult::ThrowCard(winnerInner, winner, thrown, true) && thrown > 0) {
        auto it = std::find_if(winner.begin(), winner.end(), [thrown](const auto& p) { return p->mValue == thrown; });
        if (it != winner.end()) {
            // The record is moved out first, which leaves an empty pointer in the list for the
            // erase to remove. Both must happen before the split below borrows pointers.
            PokeData::Release(std::move(*it));
            winner.erase(it);
        }
        if (CardMono* card = CardMono::GetSingleCard(thrown)) card->gameObject()->SetActive(false);
        // Tells the player entity about the removal too, since own and other are only copies for
        // the display.
        MsgMgr::Instance().SendMsg(UI, SELFPLAYER, eMsg::eRemoveCard, thrown);
    }
    co_await engine::NextFrame{};

    LayPoke self{mSelfOri, mSelfDead, {}, &ownInner, {}, {}};
    LayPoke rival{mOtherOri, mOtherDead, mOtherPokePoint, &otherInner, {}, {}};
    // From here until both rows are laid, own and other must not change: the LayPoke lists point
    // into them.
    GetConnectAndNoConnectPokeData(own, self.mConnectPoke, self.mNoConnectPoke);
    GetConnectAndNoConnectPokeData(other, rival.mConnectPoke, rival.mNoConnectPoke);
    // Only an eKike claim offers the loser's unmelded cards to the winner's melds; after an eGen
    // claim the melds stay as they are.
    if (data->mType == eWinType::eKike) {
        LayPoke& loser = ownWins ? rival : self;
        CalcResult melds;
        // The melds are lent to a CalcResult and moved back into the same list, so the mInner
        // pointer taken above still leads to them.
        melds.mLis = std::move(winnerInner);
        AutoPokeStrategy::UnionNoConnectPoke(loser.mNoConnectPoke, melds);
        winnerInner = std::move(melds.mLis);
    }
    co_await engine::NextFrame{};

    SetShown(mHook.Get(), false);
    SetShown(mPokeDown.Get(), false);
    SetShown(mStackOb.Get(), false);
    SetShown(ProtoFind("UIRoot/JieSuan/titles"), true);
    co_await engine::NextFrame{};

    if (auto* root = mPokeRoot.Get() ? engine::RectTransform::Of(mPokeRoot.Get()) : nullptr) {
        engine::Handle<engine::RectTransform> h(root);
        // Only y moves; x and z are kept from the start position.
        const glm::vec3 start = root->localPosition();
        mSlide = engine::Tweens::To([h] { return h ? h->localPosition() : glm::vec3(0.f); },
                                    [h](glm::vec3 v) {
                                        if (h) h->SetLocalPosition(v);
                                    },
                                    glm::vec3(start.x, kSlideY, start.z), kSlide)
                     .SetEase(engine::Ease::OutBack)
                     .SetLink(root->gameObject());
    }
    co_await engine::WaitSeconds{kSlide};
    // The wait and the tween are timed separately, so the slide is forced to its end before cards
    // start to fly.
    mSlide.Complete();
    mSlide.Kill();
    co_await engine::NextFrame{};

    // The rival's row starts only after the player's last card has had its pause.
    co_await LayRow(self);
    co_await LayRow(rival);
    // Given back only now, because both rows read these records through borrowed pointers.
    PokeData::ReleaseAll(own);
    PokeData::ReleaseAll(other);
}

void GenUI::Dispose() {
    ENGINE_SLOT_OVERRIDE(GenUI, GameEntity, Dispose);
    // Stopped before the handles are cleared, so the settlement cannot go on with half of them
    // gone.
    if (mRoutine) engine::Routines::Stop(mRoutine);
    mRoutine = 0;
    // Once these are empty, later messages find no button or text to change and have no visible
    // effect there.
    for (ObHandle* h : {&m777, &m123, &mAuto, &mGen, &mKike, &mGetCard, &mPlayCard}) {
        Unbind(*h);
        *h = ObHandle();
    }
    mTurnTex = engine::Handle<engine::Text>();
}

}  // namespace poke
