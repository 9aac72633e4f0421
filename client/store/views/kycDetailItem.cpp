/*
 * Runs one row of the transaction history, from finding its labels to showing a record and
 * unfolding its detail block. Bind comes first: it stores the label pointers and wires the head's
 * pointer events, and InitData then writes a record into those labels. Taps and drag ends are
 * reported to the owning view, while drags are also passed to that view's scroll rect. The detail
 * flag decides both whether the detail block is visible and how tall the row is.
 */
#include "client/store/views/kycDetailItem.h"

#include <charconv>

#include "client/core/Localization.h"
#include "client/lobby/GameLobby.h"
#include "client/store/views/kycRecords_view.h"
#include "client/ui/NumberShow.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/RichText.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// A code that does not parse gives opaque white.
engine::Color Colour(const char* code) {
    return engine::RichText::ParseColor(code).value_or(engine::Color{1.f, 1.f, 1.f, 1.f});
}

// Tolerates a missing label, so a template without one of the nodes loses that text and nothing
// else.
void Set(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// Wins and losses are titled per game, other types by type alone: game 112 with Lost gives
// "REAL_WALLET_TRANSACTION_20", and Refund gives the same key for every game. A win or loss from a
// game not listed here has no key.
std::string kycDetailItem::GetTitleContentKey(int32_t _gameType, int32_t _type) {
    ENGINE_SLOT_STATIC(kycDetailItem, GetTitleContentKey, _gameType, _type);
    auto byGame = [_gameType](const char* k111, const char* k112, const char* k113) -> std::string {
        switch (_gameType) {
            case 111:
                return k111;
            case 112:
                return k112;
            case 113:
                return k113;
            default:
                return {};
        }
    };
    switch (_type) {
        case role::MoneyAdded:
            return "REAL_WALLET_TRANSACTION_05";
        case role::GMAdd:
        case role::MailReward:
        case role::InitMoney:
            return "REAL_WALLET_TRANSACTION_23";
        case role::Won:
            return byGame("REAL_WALLET_TRANSACTION_17", "REAL_WALLET_TRANSACTION_19", "REAL_WALLET_TRANSACTION_21");
        case role::Lost:
            return byGame("REAL_WALLET_TRANSACTION_18", "REAL_WALLET_TRANSACTION_20", "REAL_WALLET_TRANSACTION_22");
        case role::Withdrawal:
            return "REAL_WALLET_TRANSACTION_06";
        case role::Refund:
            return "REAL_WALLET_TRANSACTION_33";
        default:
            return {};
    }
}

std::string kycDetailItem::SignedMoney(int64_t thousandths) {
    ENGINE_SLOT_STATIC(kycDetailItem, SignedMoney, thousandths);
    std::string text = NumberShow::GetShowNumber(GameLobby::ChangeNumTwo(thousandths), false, false, true);
    // Text that already starts with a minus is returned as it is, so the sign is never doubled.
    if (!text.empty() && text[0] == '-') return text;
    // A loss under a hundredth cuts to zero; it keeps its minus rather than reading as a gain.
    return (thousandths < 0 ? "-" : "+") + text;
}

// Reads back the index that InitData puts in the name: "kycDetailItem_12" gives 12. On failure
// index keeps its old value.
bool kycDetailItem::IndexOf(const std::string& name, int& index) {
    ENGINE_SLOT_STATIC(kycDetailItem, IndexOf, name, index);
    const size_t cut = name.rfind('_');
    if (cut == std::string::npos) return false;
    const char* begin = name.data() + cut + 1;
    const char* end = name.data() + name.size();
    int value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The number must fill the whole tail, so "_12a", a bare trailing "_" and a value too large
    // for int are all refused.
    if (ec != std::errc() || ptr != end || begin == end) return false;
    index = value;
    return true;
}

void kycDetailItem::Bind(kycRecords_view* view) {
    ENGINE_SLOT(kycDetailItem, Bind, view);
    _mView = view;
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using T = engine::Text;
    _head = ViewParts::Node(root, "headNode");
    _detail = ViewParts::Node(root, "detailNode");
    _titleLabel = Find<T>(root, "headNode/title");
    _contentLabel = Find<T>(root, "headNode/content");
    _dateLabel = Find<T>(root, "headNode/time");
    _idLabel = Find<T>(root, "detailNode/idNode/content");
    _timeLabel = Find<T>(root, "detailNode/dateNode/content");
    _reasonLabel = Find<T>(root, "detailNode/reasonNode/content");
    _toLabel = Find<T>(root, "detailNode/toNode/content");
    _amountLabel = Find<T>(root, "detailNode/amountNode/content");
    _bonusLabel = Find<T>(root, "detailNode/bonusNode/content");
    // The server's time text shows as it stands.
    for (T* label : {_dateLabel, _timeLabel})
        if (label) label->SetSupportRichText(false);
    // Without a head there is nothing to tap or drag, but the labels found above still work.
    if (!_head) return;
    EventListener* relay = EventListener::get(_head);
    // The handlers hold a handle instead of this and resolve it on each event, so they do nothing
    // once it no longer yields a row.
    engine::Handle<kycDetailItem> self(this);
    // Looked up at event time through _mView, so a view set later by InitData is the one that
    // scrolls.
    auto scroll = [self]() -> engine::ScrollRect* {
        kycDetailItem* row = self.Get();
        return row && row->_mView ? row->_mView->ScrollView_tr : nullptr;
    };
    relay->onClick = [self](engine::PointerEventData&, engine::GameObject*) {
        if (kycDetailItem* row = self.Get(); row && row->_mView) row->_mView->OnClickRow(row);
    };
    // The head's relay receives the drag, so it is handed on for the list to scroll when the drag
    // starts on a row. Both opening calls are made here, in this order, because the relay is only
    // wired for the begin event.
    relay->onDragBegin = [scroll](engine::PointerEventData& data, engine::GameObject*) {
        if (engine::ScrollRect* s = scroll()) {
            s->OnInitializePotentialDrag(data);
            s->OnBeginDrag(data);
        }
    };
    relay->onDrag = [scroll](engine::PointerEventData& data, engine::GameObject*) {
        if (engine::ScrollRect* s = scroll()) s->OnDrag(data);
    };
    relay->onDragEnd = [self, scroll](engine::PointerEventData& data, engine::GameObject*) {
        // The view hears of the end before the scroll rect does. The second lookup resolves the
        // handle afresh, so it also holds if the view's call did away with the row.
        if (kycDetailItem* row = self.Get(); row && row->_mView) row->_mView->OnRowDragEnd();
        if (engine::ScrollRect* s = scroll()) s->OnEndDrag(data);
    };
}

// Fills the row from one record and can run again with another: each text is overwritten and the
// row is folded. The labels must already have been found by Bind.
void kycDetailItem::InitData(int _index, engine::GameObject* _root, const role::RealRecentItem& _info,
                             kycRecords_view* _view) {
    ENGINE_SLOT(kycDetailItem, InitData, _index, _root, _info, _view);
    _mView = _view;
    mIndex = _index;
    mLogId = _info.logid();
    engine::GameObject* row = gameObject();
    row->SetName(kNamePrefix + std::to_string(_index));
    if (_root) row->SetParent(_root);
    // These values are relative to the parent, so they are reset only after SetParent.
    if (auto* rt = engine::RectTransform::Of(row)) {
        rt->localScale = glm::vec3(1.f);
        rt->anchoredPosition = {0.f, 0.f};
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
    // Also sets the height to the folded 120, whatever the row showed before.
    SetDetailShow(false);
    const std::string title = [&] {
        const std::string key = GetTitleContentKey(_info.origin(), _info.reqtype());
        // A record without a key gets a blank title and reason, with no localisation lookup.
        return key.empty() ? std::string() : Localization::GetStr(key);
    }();
    Set(_titleLabel, title);
    Set(_reasonLabel, title);
    const std::string amount = SignedMoney(_info.amount());
    Set(_contentLabel, amount);
    Set(_amountLabel, amount);
    // The amount is in whole thousandths, so 1 is the smallest gain; zero and below take the loss
    // colour.
    if (_contentLabel) _contentLabel->SetColor(Colour(_info.amount() >= 1 ? kGainColour : kLossColour));
    Set(_dateLabel, _info.time());
    Set(_timeLabel, _info.time());
    Set(_idLabel, std::to_string(_info.logid()));
    switch (_info.whereabouts()) {
        case role::CashBalance:
            Set(_toLabel, Localization::GetStr("REAL_WALLET_TRANSACTION_31"));
            break;
        case role::CashWinnings:
            Set(_toLabel, Localization::GetStr("REAL_WALLET_TRANSACTION_32"));
            break;
        default:
            // Writes a blank so that a refilled row does not keep the previous record's
            // destination.
            Set(_toLabel, "");
            break;
    }
    Set(_bonusLabel, SignedMoney(_info.bonus()));
}

void kycDetailItem::SetDetailShow(bool show) {
    ENGINE_SLOT(kycDetailItem, SetDetailShow, show);
    // Must be set before Height() is read below, which picks 435 or 120 from this flag.
    _detailShow = show;
    if (_detail) _detail->SetActive(show);
    if (auto* rt = engine::RectTransform::Of(gameObject())) rt->sizeDelta.y = Height();
}

}  // namespace poke
