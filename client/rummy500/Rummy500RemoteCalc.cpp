/*
 * Answers robot meld requests in two steps. A bus message starts a search over the robot's cards,
 * and the search's callback later builds the reply from the shared result lists and sends it to
 * the server. The runner belongs to one system instance, while the result lists and the selection
 * scratch are static and shared by the whole process. Ending the game or destroying the system
 * stops the search before the lists are released.
 */
#include "client/rummy500/Rummy500RemoteCalc.h"

#include "client/cards/GinPokeData.h"
#include "client/cards/HintHandCard.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/net/protocol/NetMsg.h"
#include "client/rummy500/Rummy500Data.h"
#include "engine/scene/GameObject.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

Rummy500RemoteCalc::Rummy500RemoteCalc() {
    ENGINE_SLOT_CTOR(Rummy500RemoteCalc);
    mCal_ = HintCardFrameCal::GetCalc();
    mCal_->InitCalc(std::make_unique<HintHandCard>());
}

Rummy500RemoteCalc::~Rummy500RemoteCalc() {
    if (MsgMgr::HasInstance()) UnRegistMsg();
    // The runner's answer would reach this system after it is gone.
    DropRunner();
}

// Made on first use and reused for each answer, which starts by calling Init on it with the new
// combination. Being shared, it can serve only one answer at a time.
RummySeleData& Rummy500RemoteCalc::AiSelect() {
    ENGINE_SLOT_STATIC(Rummy500RemoteCalc, AiSelect);
    // The robot's own scratch, apart from the player's selection.
    static std::unique_ptr<RummySeleData> select = RummySeleData::InnerGeter::GetData();
    return *select;
}

const std::shared_ptr<CardLists>& Rummy500RemoteCalc::HintRes() {
    ENGINE_SLOT_STATIC(Rummy500RemoteCalc, HintRes);
    // Lives to the process's end: its lists go back to the list pool, which
    // static destruction may already have taken down.
    static const auto* res = new std::shared_ptr<CardLists>([] {
        auto lists = std::make_shared<CardLists>();
        lists->reserve(20);
        return lists;
    }());
    return *res;
}

void Rummy500RemoteCalc::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500RemoteCalc, poke::SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    MsgMgr::Instance().Regist(eMsg::eRummy500RemoteAi, this);
}

void Rummy500RemoteCalc::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500RemoteCalc, poke::SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    MsgMgr::Instance().UnRegist(eMsg::eRummy500RemoteAi, this);
}

// The destructor repeats these steps. DropRunner allows for that by testing the handle before it
// touches the runner.
void Rummy500RemoteCalc::EndGame() {
    ENGINE_SLOT_OVERRIDE(Rummy500RemoteCalc, poke::SystemBase, EndGame);
    UnRegistMsg();
    DropRunner();
}

void Rummy500RemoteCalc::DropRunner() {
    ENGINE_SLOT(Rummy500RemoteCalc, DropRunner);
    if (HintCardFrameCal* runner = mCal_.Get()) {
        // The object may go only at the frame's end; a new algorithm drops
        // the running search without its answer.
        runner->InitCalc(std::make_unique<HintHandCard>());
        runner->gameObject()->Destroy();
    }
    mCal_.Reset();
    // Must follow the stop above: the search was handed these same lists as its result, so they
    // may be released only once it no longer runs.
    strategyUtil::ReleaseListListInnerList(HintRes().get());
}

bool Rummy500RemoteCalc::HandleMsgSub(int32_t p0_, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Rummy500RemoteCalc, HandleMsgSub, p0_, ms, extra);
    if (ms != eMsg::eRummy500RemoteAi) return false;
    if (const auto* request = std::any_cast<game::AiS2CStickCards>(&extra)) {
        CalcAi(*request);
    } else if (const auto* shared = std::any_cast<std::shared_ptr<game::AiS2CStickCards>>(&extra)) {
        // A null shared request is skipped silently; only a payload of another type is logged.
        if (*shared) CalcAi(**shared);
    } else {
        CustomDebug::LogError("failed to answer a robot meld request: the message carries no request");
    }
    return false;
}

// Collects the cards and hands them to the runner; the reply is sent later from Answer. If the
// runner or the table data is gone, the request is logged and gets no reply.
void Rummy500RemoteCalc::CalcAi(const game::AiS2CStickCards& request) {
    ENGINE_SLOT(Rummy500RemoteCalc, CalcAi, request);
    HintCardFrameCal* runner = mCal_.Get();
    const Rummy500Data* data = Rummy500DataUtil::mData();
    if (runner == nullptr || data == nullptr || !data->mTableGroupData) {
        CustomDebug::LogError("failed to answer a robot meld request: the table is gone");
        return;
    }
    // A copy, so the pile's cards can be added without changing the request. With 10 hand cards
    // and 3 in the pile, the search gets 13.
    std::vector<int32_t> skin(request.handcards().begin(), request.handcards().end());
    if (request.isneedupcard()) {
        // Plain values of a copy: the shown pile keeps its represented-card bits.
        for (int32_t v : data->mDisCardsData.mClientCards) skin.push_back(strategyUtil::RemoveExtensionData(v));
    }
#ifndef NDEBUG
    // Card names are logged in debug builds only; other builds log just the number of cards.
    CustomDebug::Log("robot meld request " + std::to_string(request.onlymessageid()) + ": " + GetCardInfo(skin));
#else
    CustomDebug::Log("robot meld request " + std::to_string(request.onlymessageid()) + ": " +
                     std::to_string(skin.size()) + " cards");
#endif
    // The request is only a reference and may be gone when the search ends, so the callback
    // carries the id by value. It also captures this, which is why DropRunner must stop the search
    // before the system goes.
    const int32_t id = request.onlymessageid();
    runner->Calc(skin, HintRes(), data->mTableGroupData->mLinks, 1, [this, id] { Answer(id); });
}

// Once a search has ended a reply goes out in any case. With no combination, no table or no slot
// that connects, it carries the id, index 0 and no cards.
void Rummy500RemoteCalc::Answer(int32_t onlyMessageID) {
    ENGINE_SLOT(Rummy500RemoteCalc, Answer, onlyMessageID);
    auto answer = std::make_shared<game::AiC2SStickCards>();
    answer->set_onlymessageid(onlyMessageID);
    answer->set_index(0);
    const Rummy500Data* data = Rummy500DataUtil::mData();
    const std::shared_ptr<CardLists>& res = HintRes();
    if (data != nullptr && data->mTableGroupData && !res->empty() && res->front()) {
        RummySeleData& sele = AiSelect();
        // Only the first combination is tried; if no slot takes it, the later ones are not looked
        // at.
        sele.Init(*res->front());
        LinkSlots& links = *data->mTableGroupData->mLinks;
        for (int32_t slot = 0; slot < static_cast<int32_t>(links.size()); ++slot) {
            IRummyLinked* node = links[static_cast<size_t>(slot)].get();
            // Slots are tried in rising order and empty ones skipped; the break at the end of the
            // loop body makes the first one that connects the final choice.
            if (node == nullptr || !node->Connect(sele)) continue;
            sele.SetGroupIdx(slot);
            node->Select(sele);
            int32_t choice = 0;
            // Finds the highest index whose joker list is not empty, going from the back. With
            // list sizes 2, 0, 1, 0 the choice is 2; if all are empty it stays 0.
            for (int32_t i = static_cast<int32_t>(sele.mChooseJoker.size()) - 1; i >= 0; --i) {
                if (!sele.mChooseJoker[static_cast<size_t>(i)].empty()) {
                    choice = i;
                    break;
                }
            }
            node->Confire(sele, choice);
            // Index and cards are read back from the selection only after the choice is confirmed,
            // so the reply reflects the confirmed state.
            answer->set_index(sele.mSelectGroup);
            for (int32_t v : sele.GetDatas()) answer->add_handcards(v);
            break;
        }
    }
    MsgMgr::Instance().SendMsg(0, eMsg::eGameNetMsgSend, NetMsg(eMsgId::CMD_C2S_GAME_PERSIANRUMMY_AI_STICK, answer));
}

std::string Rummy500RemoteCalc::GetCardInfo(const std::vector<int32_t>& handCards) {
    ENGINE_SLOT_STATIC(Rummy500RemoteCalc, GetCardInfo, handCards);
    std::string out;
    for (int32_t v : handCards) {
        // The space goes before each name but the first, so there is none at the end, and an empty
        // hand gives an empty string.
        if (!out.empty()) out += ' ';
        out += GinPokeData(v, -1).ToString();
    }
    return out;
}

}  // namespace poke
