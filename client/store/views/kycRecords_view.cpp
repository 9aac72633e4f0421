#include "client/store/views/kycRecords_view.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/net/GlobalGameUtil.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/store/views/kycDetailItem.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichText.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr const char* kReplyHandler = "ResponseRealRecords";
constexpr float kPlaneDistance = 9.f;
constexpr const char* kTypeNames[] = {"_All", "_Won", "_Lost", "_MoneyAdd", "_Withdrawal"};
constexpr const char* kRangeNames[] = {"_3Days", "_7Days", "_15Days"};

const engine::Color kRed{1.f, 0.f, 0.f, 1.f};
const engine::Color kBlack{0.f, 0.f, 0.f, 1.f};
const engine::Color kWhite{1.f, 1.f, 1.f, 1.f};

// The label of a type is key 02 + its value, of a range 11 + its value.
constexpr const char* kTypeLabels[] = {"REAL_WALLET_TRANSACTION_02", "REAL_WALLET_TRANSACTION_03",
                                       "REAL_WALLET_TRANSACTION_04", "REAL_WALLET_TRANSACTION_05",
                                       "REAL_WALLET_TRANSACTION_06"};
constexpr const char* kRangeLabels[] = {"REAL_WALLET_TRANSACTION_11", "REAL_WALLET_TRANSACTION_12",
                                        "REAL_WALLET_TRANSACTION_13"};

std::string TypeLabelKey(int type) {
    return type >= 0 && type < 5 ? kTypeLabels[type] : kTypeLabels[0];
}
std::string RangeLabelKey(int range) {
    return range >= 0 && range < 3 ? kRangeLabels[range] : kRangeLabels[0];
}

// The subtree of a template node by a path of child names.
const nlohmann::json* ChildByPath(const nlohmann::json& node, const std::string& path) {
    const nlohmann::json* at = &node;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const auto children = at->find("children");
        if (children == at->end() || !children->is_array()) return nullptr;
        const nlohmann::json* found = nullptr;
        for (const auto& child : *children) {
            const auto n = child.find("name");
            if (child.is_object() && n != child.end() && n->is_string() && *n == name) {
                found = &child;
                break;
            }
        }
        if (!found) return nullptr;
        at = found;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

void SetLabelColour(engine::Text* label, const engine::Color& colour) {
    if (label) label->SetColor(colour);
}

void SetChildLabel(engine::GameObject* button, const std::string& text) {
    if (!button) return;
    if (engine::GameObject* child = button->Find("Text"))
        if (auto* label = child->GetComponent<engine::Text>()) label->SetText(text);
}

}  // namespace

role::RealRecentTypeEnum kycRecords_view::ToReqType(int type) {
    ENGINE_SLOT_STATIC(kycRecords_view, ToReqType, type);
    switch (static_cast<eRecordType>(type)) {
        case eRecordType::_Won:
            return role::Won;
        case eRecordType::_Lost:
            return role::Lost;
        case eRecordType::_MoneyAdd:
            return role::MoneyAdded;
        case eRecordType::_Withdrawal:
            return role::Withdrawal;
        default:
            return role::All;
    }
}

kycRecords_view::eRecordType kycRecords_view::FromReqType(int reqType) {
    ENGINE_SLOT_STATIC(kycRecords_view, FromReqType, reqType);
    switch (reqType) {
        case role::Won:
            return eRecordType::_Won;
        case role::Lost:
            return eRecordType::_Lost;
        case role::MoneyAdded:
            return eRecordType::_MoneyAdd;
        case role::Withdrawal:
            return eRecordType::_Withdrawal;
        default:
            return eRecordType::_All;
    }
}

role::RealRecentTimeEnum kycRecords_view::ToReqTime(int range) {
    ENGINE_SLOT_STATIC(kycRecords_view, ToReqTime, range);
    switch (static_cast<eTimeRangeEnum>(range)) {
        case eTimeRangeEnum::_7Days:
            return role::_7Days;
        case eTimeRangeEnum::_15Days:
            return role::_15Days;
        default:
            return role::_3Days;
    }
}

kycRecords_view::eTimeRangeEnum kycRecords_view::FromReqTime(int reqTime) {
    ENGINE_SLOT_STATIC(kycRecords_view, FromReqTime, reqTime);
    if (reqTime == role::_7Days) return eTimeRangeEnum::_7Days;
    if (reqTime == role::_15Days) return eTimeRangeEnum::_15Days;
    return eTimeRangeEnum::_3Days;
}

std::string kycRecords_view::FilterKey(eRecordType type, eTimeRangeEnum range) {
    ENGINE_SLOT_STATIC(kycRecords_view, FilterKey, type, range);
    const int t = static_cast<int>(type), r = static_cast<int>(range);
    const std::string typeName = t >= 0 && t < 5 ? kTypeNames[t] : std::to_string(t);
    const std::string rangeName = r >= 0 && r < 3 ? kRangeNames[r] : std::to_string(r);
    return typeName + rangeName;
}

int kycRecords_view::ButtonNumber(const std::string& name) {
    ENGINE_SLOT_STATIC(kycRecords_view, ButtonNumber, name);
    if (name.size() <= 3) return -1;
    int value = -1;
    auto [ptr, ec] = std::from_chars(name.data() + 3, name.data() + name.size(), value);
    return ec == std::errc() && ptr == name.data() + name.size() ? value : -1;
}

void kycRecords_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(kycRecords_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    Back_tr = Node(root, "constNode/Back_tr");
    norState_tr = Node(root, "norState_tr");
    titleNode_tr = Node(root, "norState_tr/titleNode_tr");
    typeTab_tr = Node(root, "norState_tr/titleNode_tr/typeTab_tr");
    typelabel_txt = Find<engine::Text>(root, "norState_tr/titleNode_tr/typeTab_tr/typelabel_txt");
    timeTab_tr = Node(root, "norState_tr/titleNode_tr/timeTab_tr");
    timelabel_txt = Find<engine::Text>(root, "norState_tr/titleNode_tr/timeTab_tr/timelabel_txt");
    ScrollView_tr = Find<engine::ScrollRect>(root, "norState_tr/ScrollView_tr");
    Content_tr = Node(root, "norState_tr/ScrollView_tr/Viewport/Content_tr");
    kycDetailItem_tr = Node(root, kRowTemplatePath);
    selState_tr = Node(root, "selState_tr");
    mask_tr = Node(root, "selState_tr/mask_tr");
    typeSelPage_tr = Node(root, "selState_tr/typeSelPage_tr");
    timeSelPage_tr = Node(root, "selState_tr/timeSelPage_tr");
    curTimeDes_txt = Find<engine::Text>(root, "selState_tr/timeSelPage_tr/curTimeDes_txt");
    btnSut_tr = Node(root, "selState_tr/timeSelPage_tr/btnSut_tr");
    cache_tr = Node(root, "cache_tr");
    for (size_t i = 0; i < _timeBtnsMenu.size(); ++i)
        _timeBtnsMenu[i] = timeSelPage_tr ? timeSelPage_tr->Find("Menu/btn" + std::to_string(i)) : nullptr;
    for (size_t i = 0; i < _typeBtnsMenu.size(); ++i)
        _typeBtnsMenu[i] = typeSelPage_tr ? typeSelPage_tr->Find("btn" + std::to_string(i)) : nullptr;
    if (auto* canvas = RootCanvas()) canvas->planeDistance = kPlaneDistance;
    // Rows are copies of the template's row node, built from the view's own template.
    if (engine::TemplateLoader* loader = engine::Template::loader()) {
        if (auto json = loader->Load(engine::TemplateLoader::ViewKey(kName))) {
            if (const nlohmann::json* row = ChildByPath(*json, kRowTemplatePath)) {
                mRowJson = *row;
                (*mRowJson)["active"] = true;
            }
        }
    }
    if (!mRowJson) CustomDebug::LogError("kycRecords: no row template; the list stays empty");
}

void kycRecords_view::Register(bool on) {
    ENGINE_SLOT(kycRecords_view, Register, on);
    if (on == mRegistered) return;
    mRegistered = on;
    if (on) {
        engine::Handle<kycRecords_view> self(this);
        NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_REAL_RECENT_RESP,
                                        NetHandler(this, kReplyHandler,
                                                   [self](S2CMsgData d) {
                                                       if (kycRecords_view* v = self.Get()) v->ResponseRealRecords(d);
                                                   }),
                                        true);
        return;
    }
    if (!NetMgr::isRelaseIns())
        NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_REAL_RECENT_RESP, NetHandleKey{this, kReplyHandler});
}

void kycRecords_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(kycRecords_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    Register(true);
    if (!mWired) {
        mWired = true;
        engine::Handle<kycRecords_view> self(this);
        for (engine::GameObject* button : _typeBtnsMenu) {
            if (!button) continue;
            const int number = ButtonNumber(button->name());
            ButtonWarp::Get(button, kButtonSound)
                ->SetClickFunc([self, number](engine::PointerEventData&, engine::GameObject*) {
                    if (kycRecords_view* v = self.Get()) v->OnClickType(number);
                });
        }
        for (engine::GameObject* button : _timeBtnsMenu) {
            if (!button) continue;
            const int number = ButtonNumber(button->name());
            EventListener::OnClick(button, [self, number] {
                if (kycRecords_view* v = self.Get()) v->OnClickRange(number);
            });
        }
        ButtonWarp::BindClick(btnSut_tr, kButtonSound, this, &kycRecords_view::OnClickConfirmRange);
        if (Back_tr)
            ButtonWarp::Get(Back_tr, kButtonSound)
                ->SetClickFunc([](engine::PointerEventData&, engine::GameObject*) { UIManager::Instance().CloseView(kName); });
        EventListener::OnClick(typeTab_tr, [self] {
            if (kycRecords_view* v = self.Get(); v && v->_curPageEnum != ePageEnum::_typePage)
                v->SetPageDetail(ePageEnum::_typePage);
        });
        EventListener::OnClick(timeTab_tr, [self] {
            if (kycRecords_view* v = self.Get(); v && v->_curPageEnum != ePageEnum::_timePage)
                v->SetPageDetail(ePageEnum::_timePage);
        });
        EventListener::OnClick(mask_tr, [self] {
            if (kycRecords_view* v = self.Get(); v && v->_curPageEnum != ePageEnum::_normal)
                v->SetPageDetail(ePageEnum::_normal);
        });
    }
    for (size_t i = 0; i < _timeBtnsMenu.size(); ++i)
        SetChildLabel(_timeBtnsMenu[i], Localization::GetStr(RangeLabelKey(static_cast<int>(i))));
    for (size_t i = 0; i < _typeBtnsMenu.size(); ++i)
        SetChildLabel(_typeBtnsMenu[i], Localization::GetStr(TypeLabelKey(static_cast<int>(i))));
    SetTimeRange(_curTimeRangeEnum);
    FreshTabInfo(true);
    SetPageDetail(ePageEnum::_normal);
    _curPageInex = 1;
    AskRecordsInfo();
}

void kycRecords_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(kycRecords_view, poke::UIBase, OnHide);
    Register(false);
    UIBase::OnHide();
}

void kycRecords_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(kycRecords_view, poke::UIBase, OnRelease);
    Register(false);
    if (mLapse) engine::Tweens::Kill(mLapse);
    mLapse = 0;
    ParkAllRows();
    for (auto& spare : _kycItemsCache)
        if (kycDetailItem* row = spare.Get()) row->gameObject()->Destroy();
    _kycItemsCache.clear();
    _records.clear();
    UIBase::OnRelease();
}

void kycRecords_view::AskRecordsInfo() {
    ENGINE_SLOT(kycRecords_view, AskRecordsInfo);
    if (!_canAsk) return;
    _canAsk = false;
    role::RealRecentReq ask;
    ask.set_roleid(RoleInfo::Instance().mSelfId());
    ask.set_reqtype(ToReqType(static_cast<int>(_curRecordType)));
    ask.set_pagenum(_curPageInex);
    ask.set_reqtime(ToReqTime(static_cast<int>(_curTimeRangeEnum)));
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_REAL_RECENT_REQ, &ask);
    StartLapse();
}

void kycRecords_view::StartLapse() {
    ENGINE_SLOT(kycRecords_view, StartLapse);
    if (mLapse) engine::Tweens::Kill(mLapse);
    engine::Handle<kycRecords_view> self(this);
    mLapse = engine::Tweens::DelayedCall(
        kAskLapseSeconds,
        [self] {
            kycRecords_view* v = self.Get();
            if (!v) return;
            v->mLapse = 0;
            CustomDebug::LogWarning("kycRecords: the records request got no reply; asking is open again");
            v->_canAsk = true;
            v->SendOwed();
        },
        false, engine::Handle<engine::GameObject>(gameObject()));
}

void kycRecords_view::EndOutstanding() {
    ENGINE_SLOT(kycRecords_view, EndOutstanding);
    _canAsk = true;
    if (mLapse) engine::Tweens::Kill(mLapse);
    mLapse = 0;
}

void kycRecords_view::SendOwed() {
    ENGINE_SLOT(kycRecords_view, SendOwed);
    if (!mOwed || !_canAsk) return;
    mOwed = false;
    AskRecordsInfo();
}

void kycRecords_view::ResponseRealRecords(const S2CMsgData& data) {
    ENGINE_SLOT(kycRecords_view, ResponseRealRecords, data);
    EndOutstanding();
    if (data.errorCode == 6) {
        TipsMessage::Open(Localization::GetStr("REAL_WALLET_TRANSACTION_34"), kNoRecordsToastSeconds);
        SendOwed();
        return;
    }
    if (data.errorCode != 0) {
        GlobalGameUtil::ShowCommonError(data.errorCode);
        SendOwed();
        return;
    }
    auto decoded = MsgCodec::Decode<role::RealRecentData>(data.ms, data.ob.Span());
    if (!decoded) {
        CustomDebug::LogError("kycRecords: a records page could not be read; nothing changes");
        SendOwed();
        return;
    }
    const eRecordType type = FromReqType(decoded->reqtype());
    const eTimeRangeEnum range = FromReqTime(decoded->reqtime());
    const std::string key = FilterKey(type, range);
    recordData page;
    page._pageIndex = decoded->pagenum();
    page._records.assign(decoded->data().begin(), decoded->data().end());
    std::vector<recordData>& pages = _records[key];
    auto same = std::find_if(pages.begin(), pages.end(),
                             [&](const recordData& p) { return p._pageIndex == page._pageIndex; });
    if (same != pages.end())
        *same = std::move(page);
    else
        pages.push_back(std::move(page));
    // Only the filter in force moves the page on; a page number at the top of the range stays.
    const bool current = type == _curRecordType && range == _curTimeRangeEnum;
    if (current && decoded->countnum() > kFullPage - 1 && decoded->pagenum() < std::numeric_limits<int32_t>::max())
        _curPageInex = decoded->pagenum() + 1;
    FreshShowArea(0.f, false);
    FreshTabInfo(false);
    SendOwed();
}

std::vector<const role::RealRecentItem*> kycRecords_view::JoinedRows(eRecordType type, eTimeRangeEnum range) const {
    ENGINE_SLOT(kycRecords_view, JoinedRows, type, range);
    std::vector<const role::RealRecentItem*> rows;
    const auto found = _records.find(FilterKey(type, range));
    if (found == _records.end()) return rows;
    for (const recordData& page : found->second)
        for (const role::RealRecentItem& item : page._records) rows.push_back(&item);
    return rows;
}

float kycRecords_view::ScrollValue() const {
    ENGINE_SLOT(kycRecords_view, ScrollValue);
    if (!ScrollView_tr) return 0.5f;
    // As a scroll bar reads it: an overscroll counts as the end it passed.
    return std::clamp(ScrollView_tr->verticalNormalizedPosition(), 0.f, 1.f);
}

void kycRecords_view::OnRowDragEnd() {
    ENGINE_SLOT(kycRecords_view, OnRowDragEnd);
    FreshShowArea(ScrollValue(), true);
}

void kycRecords_view::FreshShowArea(float _value, bool autoRequestServer) {
    ENGINE_SLOT(kycRecords_view, FreshShowArea, _value, autoRequestServer);
    if (_value == 0.f) {
        int start = 0;
        if (!_kycItems.empty()) {
            kycDetailItem* last = _kycItems.back().Get();
            int index = 0;
            if (last && kycDetailItem::IndexOf(last->gameObject()->name(), index)) start = index + 1;
        }
        FreshArea(_curRecordType, _curTimeRangeEnum, true, start, autoRequestServer);
    } else if (_value == 1.f) {
        if (_kycItems.empty()) return;
        kycDetailItem* first = _kycItems.front().Get();
        int index = 0;
        if (!first || !kycDetailItem::IndexOf(first->gameObject()->name(), index)) return;
        FreshArea(_curRecordType, _curTimeRangeEnum, false, index - 1, autoRequestServer);
    }
}

void kycRecords_view::FreshArea(eRecordType _type, eTimeRangeEnum _timeType, bool _down, int _index,
                                bool autoRequestServer) {
    ENGINE_SLOT(kycRecords_view, FreshArea, _type, _timeType, _down, _index, autoRequestServer);
    const auto found = _records.find(FilterKey(_type, _timeType));
    if (found == _records.end() || found->second.empty()) return;
    const std::vector<const role::RealRecentItem*> rows = JoinedRows(_type, _timeType);
    const int count = static_cast<int>(rows.size());
    float offset = 0.f;
    if (_down) {
        const int follow = count - _index;
        const int n = follow > _preLoadNum ? _preLoadNum : follow;
        if (n <= 0 && autoRequestServer) AskRecordsInfo();
        for (int i = _index; i < _index + n && i < count; ++i) {
            kycDetailItem* row = GetDetailItem();
            if (!row) break;
            row->InitData(i, Content_tr, *rows[static_cast<size_t>(i)], this);
            row->gameObject()->SetSiblingIndex(static_cast<int>(Content_tr->childCount()) - 1);
            _kycItems.emplace_back(row);
            // A second ten below the first keeps the content where it is.
            if (_index != _preLoadNum) offset -= row->Height();
        }
    } else {
        const int n = _index >= _preLoadNum ? _preLoadNum : _index + 1;
        for (int k = 0, i = _index; k < n && i >= 0; ++k, --i) {
            if (i >= count) continue;
            kycDetailItem* row = GetDetailItem();
            if (!row) break;
            row->InitData(i, Content_tr, *rows[static_cast<size_t>(i)], this);
            row->gameObject()->SetSiblingIndex(0);
            _kycItems.insert(_kycItems.begin(), engine::Handle<kycDetailItem>(row));
            offset += row->Height();
        }
    }
    ClearOldItem(_down);
    FreshLayout();
    if (auto* content = Content_tr ? engine::RectTransform::Of(Content_tr) : nullptr)
        content->anchoredPosition.y += offset;
}

kycDetailItem* kycRecords_view::GetDetailItem() {
    ENGINE_SLOT(kycRecords_view, GetDetailItem);
    while (!_kycItemsCache.empty()) {
        engine::Handle<kycDetailItem> spare = _kycItemsCache.front();
        _kycItemsCache.erase(_kycItemsCache.begin());
        if (kycDetailItem* row = spare.Get()) return row;
    }
    if (!mRowJson || !Content_tr) return nullptr;
    engine::GameObject* copy = engine::Template::Instantiate(*mRowJson, Content_tr);
    if (!copy) return nullptr;
    ++mRowsMade;
    copy->SetActive(true);
    auto* row = copy->AddComponent<kycDetailItem>();
    row->Bind(this);
    return row;
}

void kycRecords_view::Park(kycDetailItem* row) {
    ENGINE_SLOT(kycRecords_view, Park, row);
    if (!row) return;
    if (cache_tr) row->gameObject()->SetParent(cache_tr);
    _kycItemsCache.emplace_back(row);
}

void kycRecords_view::ClearOldItem(bool down) {
    ENGINE_SLOT(kycRecords_view, ClearOldItem, down);
    if (_kycItems.size() <= kMaxRows) return;
    for (int k = 0; k < _preLoadNum && !_kycItems.empty(); ++k) {
        engine::Handle<kycDetailItem> row = down ? _kycItems.front() : _kycItems.back();
        if (down)
            _kycItems.erase(_kycItems.begin());
        else
            _kycItems.pop_back();
        Park(row.Get());
    }
}

void kycRecords_view::ParkAllRows() {
    ENGINE_SLOT(kycRecords_view, ParkAllRows);
    for (auto& row : _kycItems) Park(row.Get());
    _kycItems.clear();
    FreshLayout();
}

void kycRecords_view::FreshLayout() {
    ENGINE_SLOT(kycRecords_view, FreshLayout);
    float y = 0.f;
    for (auto& handle : _kycItems) {
        kycDetailItem* row = handle.Get();
        if (!row) continue;
        if (auto* rt = engine::RectTransform::Of(row->gameObject())) rt->anchoredPosition = {0.f, -y};
        y += row->Height();
    }
    if (auto* content = Content_tr ? engine::RectTransform::Of(Content_tr) : nullptr) content->sizeDelta.y = y;
}

void kycRecords_view::OnClickRow(kycDetailItem* tapped) {
    ENGINE_SLOT(kycRecords_view, OnClickRow, tapped);
    for (auto& handle : _kycItems) {
        kycDetailItem* row = handle.Get();
        if (!row) continue;
        row->SetDetailShow(row == tapped ? !row->detailShow() : false);
    }
    FreshLayout();
}

void kycRecords_view::FreshTabInfo(bool first) {
    ENGINE_SLOT(kycRecords_view, FreshTabInfo, first);
    if (typelabel_txt) typelabel_txt->SetText(Localization::GetStr(TypeLabelKey(static_cast<int>(_curRecordType))));
    if (timelabel_txt)
        timelabel_txt->SetText(Localization::GetStr(first ? std::string("REAL_WALLET_TRANSACTION_07")
                                                          : RangeLabelKey(static_cast<int>(_curTimeRangeEnum))));
}

void kycRecords_view::SetPageDetail(ePageEnum page) {
    ENGINE_SLOT(kycRecords_view, SetPageDetail, page);
    _curPageEnum = page;
    if (page == ePageEnum::_normal) {
        if (titleNode_tr && norState_tr) titleNode_tr->SetParent(norState_tr);
        if (selState_tr) selState_tr->SetActive(false);
        SetLabelColour(typelabel_txt, kBlack);
        SetLabelColour(timelabel_txt, kBlack);
        return;
    }
    const bool typePage = page == ePageEnum::_typePage;
    if (titleNode_tr && selState_tr) titleNode_tr->SetParent(selState_tr);
    if (selState_tr) selState_tr->SetActive(true);
    if (typeSelPage_tr) typeSelPage_tr->SetActive(typePage);
    if (timeSelPage_tr) timeSelPage_tr->SetActive(!typePage);
    SetLabelColour(typelabel_txt, typePage ? kRed : kBlack);
    SetLabelColour(timelabel_txt, typePage ? kBlack : kRed);
}

void kycRecords_view::SetTimeRange(eTimeRangeEnum range) {
    ENGINE_SLOT(kycRecords_view, SetTimeRange, range);
    const int r = static_cast<int>(range);
    if (curTimeDes_txt)
        curTimeDes_txt->SetText(Localization::GetStr("REAL_WALLET_TRANSACTION_10") +
                                Localization::GetStr(RangeLabelKey(r)));
    const engine::Color tint = engine::RichText::ParseColor(kRangeTint).value_or(kWhite);
    for (size_t i = 0; i < _timeBtnsMenu.size(); ++i)
        if (_timeBtnsMenu[i])
            if (auto* image = _timeBtnsMenu[i]->GetComponent<engine::Image>())
                image->SetColor(static_cast<int>(i) == r ? tint : kWhite);
    _innerTimeRangeEnum = range;
}

void kycRecords_view::OnClickType(int number) {
    ENGINE_SLOT(kycRecords_view, OnClickType, number);
    if (number < 0 || number >= static_cast<int>(_typeBtnsMenu.size())) return;
    if (number == static_cast<int>(_curRecordType)) {
        SetPageDetail(ePageEnum::_normal);
        return;
    }
    _curRecordType = static_cast<eRecordType>(number);
    FreshTabInfo(false);
    SetPageDetail(ePageEnum::_normal);
    ParkAllRows();
    _curPageInex = 1;
    // With a request out the new filter's first page is owed, sent when that request ends.
    if (!_canAsk) {
        mOwed = true;
        return;
    }
    AskRecordsInfo();
}

void kycRecords_view::OnClickRange(int number) {
    ENGINE_SLOT(kycRecords_view, OnClickRange, number);
    if (number < 0 || number > 2) return;
    if (number != static_cast<int>(_innerTimeRangeEnum)) SetTimeRange(static_cast<eTimeRangeEnum>(number));
}

void kycRecords_view::OnClickConfirmRange() {
    ENGINE_SLOT(kycRecords_view, OnClickConfirmRange);
    FreshTabInfo(false);
    SetPageDetail(ePageEnum::_normal);
    if (_innerTimeRangeEnum == _curTimeRangeEnum) return;
    _curTimeRangeEnum = _innerTimeRangeEnum;
    _curPageInex = 1;
    ParkAllRows();
    if (!_canAsk) {
        mOwed = true;
        return;
    }
    AskRecordsInfo();
}

}  // namespace poke
