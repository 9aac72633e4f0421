/*
 * Fills one chat row with a name and a text, sizes it to the text and asks for the sender's
 * profile when the name is tapped. InitData binds and fills the labels and calls FitLine;
 * LateUpdate fits again once the name's font metrics change. The rows share one static gate, which
 * holds back further profile requests until it is opened or enough time has passed.
 */
#include "client/social/views/globalChatItem.h"

#include "client/lobby/GameLobby.h"
#include "client/social/FilterHelper.h"
#include "client/social/views/globalChat_view.h"
#include "client/table/GameChatUtil.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/FontMetrics.h"
#include "engine/ui/widgets/RichText.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"

namespace poke {

// Lengths are in UTF-16 units, so a character outside the basic plane, such as most emoji, counts
// as two. Names up to kNameWhole stay whole; longer ones keep kNameKeep units plus three dots.
std::string globalChatItem::CalcPlayerName(const std::string& name) {
    ENGINE_SLOT_STATIC(globalChatItem, CalcPlayerName, name);
    if (engine::Utf8::Utf16Length(name) <= kNameWhole) return name;
    return engine::Utf8::TruncateUtf16(name, kNameKeep) + "...";
}

void globalChatItem::OpenSendGate() {
    ENGINE_SLOT_STATIC(globalChatItem, OpenSendGate);
    canBeSend = true;
}

// Reopens the gate by itself kAskLapseSeconds after the last request, so an answer that fails to
// come cannot block the names for good. Unscaled time keeps the wait independent of the time
// scale.
bool globalChatItem::GateOpen() {
    ENGINE_SLOT_STATIC(globalChatItem, GateOpen);
    if (!canBeSend && engine::Time::unscaledTime() - sAskedAt >= kAskLapseSeconds) canBeSend = true;
    return canBeSend;
}

void globalChatItem::InitData(const globalChatDataItem& record, engine::GameObject* content, engine::Color textColor,
                              bool tableLine) {
    ENGINE_SLOT(globalChatItem, InitData, record, content, textColor, tableLine);
    engine::GameObject* row = gameObject();
    if (!row) return;
    engine::GameObject* name = row->Find("name");
    engine::GameObject* text = row->Find("content");
    engine::GameObject* downLine = name ? name->Find("downLine") : nullptr;
    mNameLabel = name ? name->GetComponent<engine::Text>() : nullptr;
    mContentLabel = text ? text->GetComponent<engine::Text>() : nullptr;
    mDownLineLabel = downLine ? downLine->GetComponent<engine::Text>() : nullptr;
    // Puts the row last: counted after SetParent, five children give index 4.
    if (content) {
        row->SetParent(content);
        row->SetSiblingIndex(static_cast<int>(content->childCount()) - 1);
    }
    if (auto* rt = engine::RectTransform::Of(row)) {
        rt->localScale = {1.f, 1.f, 1.f};
        rt->SetLocalPosition({0.f, 0.f, 0.f});
        rt->localRotation = {1.f, 0.f, 0.f, 0.f};
    }
    row->SetActive(true);
    // InitData may run again on the same row; the flag keeps the click from being bound twice.
    if (downLine && !mBound) {
        mBound = true;
        engine::Handle<globalChatItem> self(this);
        EventListener::OnClick(downLine, [self] {
            if (globalChatItem* item = self.Get()) item->OnClickName();
        });
    }
    // A drag that starts on a name scrolls the list (the zone: two levels above the content).
    engine::GameObject* zone = content && content->parent() ? content->parent()->parent() : nullptr;
    if (downLine && zone) GameChatUtil::ForwardDrags(downLine, zone->GetComponent<engine::ScrollRect>());
    role_id = record.id;

    if (mNameLabel) {
        mNameLabel->SetColor(mNameLabelColor);
        // Escaped so that markup typed into a name shows as text. The added blank separates name
        // and message, and FitLine counts it.
        mNameLabel->SetText(engine::RichText::Escape(CalcPlayerName(record.name)) + " ");
    }
    if (mDownLineLabel) mDownLineLabel->SetColor(mNameLabelColor);
    if (mContentLabel) {
        mContentLabel->SetColor(textColor);
        // The filter runs before the escaping, so it sees the text as it was written.
        mContentLabel->SetText(tableLine ? engine::RichText::Escape(FilterHelper::Instance().Filter(record.content))
                                         : record.content);
    }
    FitLine();
}

// Lays name and message side by side. If the name takes 80 and the blank 5, the message starts 85
// right of the name and is 85 plus _offest narrower than itemWidth.
void globalChatItem::FitLine() {
    ENGINE_SLOT(globalChatItem, FitLine);
    mMeasuredWith = mNameLabel ? &mNameLabel->metrics() : nullptr;
    engine::GameObject* row = gameObject();
    auto* nameRt = mNameLabel ? engine::RectTransform::Of(mNameLabel->gameObject()) : nullptr;
    float w = 0.f;
    if (nameRt) {
        // A text's width leaves its trailing blank out; the blank after the name counts here.
        w = mNameLabel->preferredWidth() + mNameLabel->metrics().Advance(U' ', mNameLabel->fontSize(), false);
        nameRt->sizeDelta.x = w;  // the tap area is the name
    }
    auto* rt = mContentLabel ? engine::RectTransform::Of(mContentLabel->gameObject()) : nullptr;
    if (!rt) return;
    if (nameRt) rt->anchoredPosition.x = nameRt->anchoredPosition.x + w;
    // The width is set before the height is read, so a height that depends on wrapping is taken at
    // the new width.
    rt->sizeDelta.x = itemWidth - w - _offest;
    rt->sizeDelta.y = mContentLabel->preferredHeight() + 2.f * _offest;
    // The row is as tall as its text, so the list lays it out whole.
    if (auto* rowRt = row ? engine::RectTransform::Of(row) : nullptr) rowRt->sizeDelta.y = rt->sizeDelta.y;
}

void globalChatItem::LateUpdate() {
    ENGINE_SLOT_OVERRIDE(globalChatItem, engine::Component, LateUpdate);
    // A new row is measured before its first draw gives its texts the font's
    // own metrics; measured again then, its list is laid out anew.
    if (!mNameLabel || &mNameLabel->metrics() == mMeasuredWith) return;
    engine::GameObject* content = gameObject() ? gameObject()->parent() : nullptr;
    // Read before the refit, which can change the row's height and with it the scroll position.
    const bool atBottom = content && !globalChat_view::IsDraging(content);
    FitLine();
    auto* contentRt = content ? engine::RectTransform::Of(content) : nullptr;
    if (!contentRt) return;
    // The layout is rebuilt first, so that the scroll below goes to the bottom of the new heights.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*contentRt);
    engine::GameObject* zone = content->parent() ? content->parent()->parent() : nullptr;
    if (auto* scroll = zone ? zone->GetComponent<engine::ScrollRect>() : nullptr; scroll && atBottom)
        scroll->SetVerticalNormalizedPosition(0.f);
}

void globalChatItem::OnClickName() {
    ENGINE_SLOT(globalChatItem, OnClickName);
    if (!GateOpen()) return;
    // Closed before sending, so a second tap on this or another row is dropped while the request
    // is under way.
    canBeSend = false;
    sAskedAt = engine::Time::unscaledTime();
    role::GetRoleInfo ask;
    ask.set_role(role_id);
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_GET_ROLE_INFO, &ask);
}

}  // namespace poke
