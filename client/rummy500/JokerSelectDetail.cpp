/*
 * Settles which placement a meld with jokers takes, then sends the meld to the server. InitData
 * counts the non-empty lists: with fewer than two the answer is given at once and the panel stays
 * hidden, otherwise each filled list gets a row and the rows become clickable. Rows are packed
 * without gaps, so a map leads from the row shown back to the list's index. Both the automatic
 * answer and a click end in NoticeChooseIndex, which stores the index, notifies the table and
 * sends the cards.
 */
#include "client/rummy500/JokerSelectDetail.h"

#include <memory>
#include <string>

#include "client/cards/RummySeleData.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/net/protocol/NetMsg.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/table/CardSingleGet.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game.pb.h"

namespace poke {

namespace {

constexpr int kClickSound = 2;

// A missing node is logged and gives an empty handle, which the users of the parts skip, so the
// rest of the panel keeps working.
engine::Handle<engine::RectTransform> Part(engine::GameObject* root, const std::string& path) {
    engine::GameObject* ob = root->Find(path);
    if (ob == nullptr) {
        CustomDebug::LogError("failed to bind the joker panel: no " + path);
        return {};
    }
    return engine::Handle<engine::RectTransform>(engine::RectTransform::Of(ob));
}

void Show(const engine::Handle<engine::RectTransform>& part, bool on) {
    if (engine::RectTransform* rt = part.Get()) rt->gameObject()->SetActive(on);
}

}  // namespace

JokerSelectDetail* JokerSelectDetail::Get(engine::GameObject* object) {
    ENGINE_SLOT_STATIC(JokerSelectDetail, Get, object);
    if (object == nullptr) return nullptr;
    if (auto* panel = object->GetComponent<JokerSelectDetail>()) return panel;
    auto* panel = object->AddComponent<JokerSelectDetail>();
    // Binding happens only when the component is added, so later calls for the same object return
    // the panel already bound. A component added by other means would have empty parts.
    panel->BindCom();
    return panel;
}

void JokerSelectDetail::BindCom() {
    ENGINE_SLOT(JokerSelectDetail, BindCom);
    engine::GameObject* root = gameObject();
    // Node names are counted from 0: card 1 of row 2 is looked up as "jokerChoseBg/chose_2/card1".
    for (size_t p = 0; p < _Jokers.size(); ++p)
        _Jokers[p] = Part(root, "jokerChoseBg/jokerNode/card" + std::to_string(p));
    for (size_t r = 0; r < _UiRoots.size(); ++r) {
        const std::string row = "jokerChoseBg/chose_" + std::to_string(r);
        _UiRoots[r] = Part(root, row);
        for (size_t p = 0; p < _UiCards[r].size(); ++p) _UiCards[r][p] = Part(root, row + "/card" + std::to_string(p));
    }
}

void JokerSelectDetail::InitData(const ChooseLists& lists) {
    ENGINE_SLOT(JokerSelectDetail, InitData, lists);
    // On false the choice has already been reported inside this call, so only hiding is left to
    // do.
    if (!IsShowAndDataOper(lists)) {
        gameObject()->SetActive(false);
        return;
    }
    SetData(lists);
    Register();
    gameObject()->SetActive(true);
}

void JokerSelectDetail::Dispose() {
    ENGINE_SLOT(JokerSelectDetail, Dispose);
    gameObject()->SetActive(false);
    UnRegister();
}

// More than a test: with fewer than two filled lists it also commits the choice. If only list 1 of
// three is filled, count is 1 and index 1 is sent; if lists 0 and 2 are filled, it returns true
// and sends nothing.
bool JokerSelectDetail::IsShowAndDataOper(const ChooseLists& lists) {
    ENGINE_SLOT(JokerSelectDetail, IsShowAndDataOper, lists);
    int32_t count = 0;
    int32_t last = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(lists.size()); ++i) {
        if (lists[static_cast<size_t>(i)].empty()) continue;
        ++count;
        last = i;
    }
    if (count >= 2) return true;
    // None: no placement to choose (-1); one: that list.
    NoticeChooseIndex(last);
    return false;
}

void JokerSelectDetail::SetData(const ChooseLists& lists) {
    ENGINE_SLOT(JokerSelectDetail, SetData, lists);
    // The length of the first filled list sets how many joker places show and caps the cards shown
    // in each row.
    size_t k = 0;
    for (const auto& list : lists) {
        if (!list.empty()) {
            k = list.size();
            break;
        }
    }
    // Rebuilt on each call so that no row from an earlier choice survives. With lists 0 and 2
    // filled, row 0 maps to 0 and row 1 to 2, so a click on the second row reports 2.
    _Ui2RealIndexs.clear();
    int32_t row = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(lists.size()); ++i) {
        if (!lists[static_cast<size_t>(i)].empty()) _Ui2RealIndexs[row++] = i;
    }
    for (size_t r = 0; r < _UiRoots.size(); ++r) {
        auto it = _Ui2RealIndexs.find(static_cast<int32_t>(r));
        const bool used = it != _Ui2RealIndexs.end();
        Show(_UiRoots[r], used);
        if (!used) continue;
        const std::vector<int32_t>& list = lists[static_cast<size_t>(it->second)];
        for (size_t p = 0; p < _UiCards[r].size(); ++p) {
            // A later list may be shorter than the first: its missing card stays hidden.
            const bool shown = p < k && p < list.size();
            Show(_UiCards[r][p], shown);
            if (shown) {
                if (engine::RectTransform* place = _UiCards[r][p].Get())
                    InitProviderCard(place->gameObject(), "Card", list[p]);
            }
        }
    }
    for (size_t p = 0; p < _Jokers.size(); ++p) Show(_Jokers[p], p < k);
}

void JokerSelectDetail::Register() {
    ENGINE_SLOT(JokerSelectDetail, Register);
    // The click function keeps handles instead of pointers, so a click that arrives after the
    // panel or row is destroyed does nothing.
    engine::Handle<JokerSelectDetail> self(this);
    for (const auto& root : _UiRoots) {
        engine::RectTransform* rt = root.Get();
        if (rt == nullptr) continue;
        engine::Handle<engine::GameObject> row(rt->gameObject());
        ButtonWarp::Get(rt->gameObject(), kClickSound)
            ->SetClickFunc([self, row](engine::PointerEventData&, engine::GameObject*) {
                JokerSelectDetail* panel = self.Get();
                engine::GameObject* ob = row.Get();
                if (panel != nullptr && ob != nullptr) panel->OnRowClick(ob);
            });
    }
}

void JokerSelectDetail::UnRegister() {
    ENGINE_SLOT(JokerSelectDetail, UnRegister);
    for (const auto& root : _UiRoots) {
        if (engine::RectTransform* rt = root.Get()) ButtonWarp::Get(rt->gameObject(), kClickSound)->SetClickFunc(nullptr);
    }
}

void JokerSelectDetail::OnRowClick(engine::GameObject* row) {
    ENGINE_SLOT(JokerSelectDetail, OnRowClick, row);
    const std::string& name = row->name();
    // The row number is the last character of the object's name: "chose_1" gives 1. This holds for
    // one digit only, so rows must keep names ending in 0 to 9. An empty name gives -1, which is
    // never a key in the map.
    const int32_t shown = name.empty() ? -1 : name.back() - '0';
    auto it = _Ui2RealIndexs.find(shown);
    if (it == _Ui2RealIndexs.end()) {
        CustomDebug::LogError("failed to choose a joker placement: row " + name + " holds none");
        return;
    }
    NoticeChooseIndex(it->second);
    // The panel is not hidden here; that is left to the handling of this message.
    MsgMgr::Instance().SendMsg(0, eMsg::eCloseJokerSelectUi);
}

void JokerSelectDetail::NoticeChooseIndex(int32_t index) {
    ENGINE_SLOT(JokerSelectDetail, NoticeChooseIndex, index);
    RummySeleData& sele = RummySeleData::Instance();
    const Rummy500Data* data = Rummy500DataUtil::mData();
    // Applies only when the selection targets the new-meld slot; adding to an existing meld goes
    // through on a full table. Returning here leaves the stored joker index unchanged and sends
    // nothing.
    if (sele.mSelectGroup == TableGroupData::kNewGroupSlot && data != nullptr && data->mTableGroupData &&
        data->mTableGroupData->IsFull()) {
        // The server would answer with slot 18, the new-meld node itself.
        CustomDebug::LogError("failed to lay a new meld: the table holds 18 melds");
        return;
    }
    // Must be stored before the notice goes out, since the placement is confirmed while that
    // message is being handled.
    sele.SetJokersIdx(index);
    // The table confirms the placement and lays the meld before this returns.
    MsgMgr::Instance().SendMsg(0, eMsg::eNoticeJokerResult);
    // Slot and cards are read after the notice has been handled, so the request carries the
    // selection as the handlers left it.
    auto stick = std::make_shared<game::StickCardPersianRummyC2S>();
    stick->set_index(sele.mSelectGroup);
    for (int32_t v : sele.GetDatas()) stick->add_pickcards(v);
    MsgMgr::Instance().SendMsg(0, eMsg::eGameNetMsgSend, NetMsg(eMsgId::CMD_C2S_GAME_PERSIANRUMMY_STICK, stick));
    CustomDebug::Log(CompositeFormatArgs("meld sent to slot {0}, joker choice {1}", sele.mSelectGroup, index));
}

}  // namespace poke
