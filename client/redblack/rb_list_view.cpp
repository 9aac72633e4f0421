/*
 * Runs the pop-up that lists the other players. Creation binds the nodes, subscribes to
 * eRBPlayerListBack, starts the opening scale and hooks the close clicks. When the message
 * arrives, HandleMsg calls ShowInfos, which hands the table's player list to mModel_, clears the
 * old rows and starts a looping sequence. Each loop advances the model by one row interval, and
 * the model calls back into CreateOneItem for a row that is due. mTween and mModel_ belong to the
 * same build, so StopRows ends both, and OnRelease calls it before the base lets the component go.
 */
#include "client/redblack/rb_list_view.h"

#include <string>
#include <vector>

#include "client/content/assets/AvatorSetUtil.h"
#include "client/content/assets/TextureGC.h"
#include "client/core/MsgMgr.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/table/HeadPicture.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

using V = rb_list_view;
using WidgetPath = ViewParts::Widget<rb_list_view>;

// Paths start below the view's root object. The entries under Root_tr/item_tr bind to the template
// row, not to the copies in the list; CreateOneItem finds a copy's own children by name.
const std::vector<WidgetPath>& WidgetPaths() {
    static const std::vector<WidgetPath> paths = {
        {"back_tr", &V::back_tr},
        {"Root_tr", &V::Root_tr},
        {"Root_tr/close_tr", &V::close_tr},
        {"Root_tr/item_tr", &V::item_tr},
        {"Root_tr/item_tr/rank_txt", &V::rank_txt},
        {"Root_tr/item_tr/bet_txt", &V::bet_txt},
        {"Root_tr/item_tr/win_txt", &V::win_txt},
        {"Root_tr/item_tr/coin_txt", &V::coin_txt},
        {"Root_tr/item_tr/name_txt", &V::name_txt},
        {"Root_tr/item_tr/head_img", &V::head_img},
        {"Root_tr/scrollView/Viewport/SVContent_tr", &V::SVContent_tr},
    };
    return paths;
}

engine::GameObject* Ob(engine::RectTransform* rt) { return rt ? rt->gameObject() : nullptr; }

// A row without the child, or a child without a Text, is left as it is, so a changed template
// loses one value and the row still appears.
void SetText(engine::GameObject* row, const char* child, const std::string& value) {
    engine::GameObject* node = row->Find(child);
    if (auto* text = node ? node->GetComponent<engine::Text>() : nullptr) text->SetText(value);
}

// A mark is shown by its colour and its scale.
void ShowMark(engine::GameObject* row, const char* child) {
    engine::GameObject* node = row->Find(child);
    if (!node) return;
    if (auto* image = node->GetComponent<engine::Image>()) image->SetColor(engine::Color::White());
    if (auto* rect = engine::RectTransform::Of(node)) rect->localScale = glm::vec3(1.f);
}

}  // namespace

void rb_list_view::Register() {
    ENGINE_SLOT_STATIC(rb_list_view, Register);
    UIManager::RegisterView<rb_list_view>(kViewName);
}

ViewType rb_list_view::GetViewType() {
    ENGINE_SLOT_OVERRIDE(rb_list_view, poke::UIBase, GetViewType);
    return ViewType::Pop;
}

bool rb_list_view::IsFullScreenView() {
    ENGINE_SLOT_OVERRIDE(rb_list_view, poke::UIBase, IsFullScreenView);
    return false;
}

rb_list_view::~rb_list_view() {
    // Covers a component destroyed without OnRelease, which clears mSubscribed_ after its own
    // UnRegist. HasInstance is asked first so that a late destruction does not reach for a manager
    // that is gone.
    if (mSubscribed_ && MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eRBPlayerListBack, this);
}

void rb_list_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(rb_list_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    // Binding comes before PlayOpen and HookClicks: both read the bound fields and quietly do
    // nothing where one is null.
    FindParts();
    MsgMgr::Instance().Regist(eMsg::eRBPlayerListBack, this);
    mSubscribed_ = true;
    PlayOpen();
    HookClicks();
}

void rb_list_view::FindParts() {
    ENGINE_SLOT(rb_list_view, FindParts);
    ViewParts::Bind(*this, gameObject(), WidgetPaths());
}

void rb_list_view::PlayOpen() {
    ENGINE_SLOT(rb_list_view, PlayOpen);
    if (!Root_tr) return;
    engine::Handle<engine::RectTransform> panel(Root_tr);
    engine::Sequence seq = engine::Tweens::NewSequence();
    // The growth starts from whatever scale the panel has, since the getter reads localScale. It
    // begins at 0.1 s and ends at 0.6 s, and OutBack carries it a little past full size before it
    // settles at 1. The closures outlive this call, so they test a handle instead of keeping the
    // raw pointer.
    seq.Insert(kOpenDelay, engine::Tweens::To([panel] { return panel ? panel->localScale : glm::vec3(1.f); },
                                              [panel](glm::vec3 s) {
                                                  if (panel) panel->localScale = s;
                                              },
                                              glm::vec3(1.f), kOpenSeconds)
                               .SetEase(engine::Ease::OutBack));
    seq.SetLink(Root_tr->gameObject());
    SingleAnimation::Get(Root_tr->gameObject()).ShowAni(engine::Tween(seq.id()), false);
}

void rb_list_view::HookClicks() {
    ENGINE_SLOT(rb_list_view, HookClicks);
    engine::Handle<rb_list_view> self(this);
    // Both nodes share this closure. It resolves the handle at the click, so a click after the
    // view has gone does nothing.
    auto close = [self](engine::PointerEventData&, engine::GameObject*) {
        if (rb_list_view* view = self.Get()) view->CloseSelf();
    };
    if (engine::GameObject* back = Ob(back_tr)) ButtonWarp::Get(back, kClickSound)->SetClickFunc(close);
    if (engine::GameObject* button = Ob(close_tr)) ButtonWarp::Get(button, kClickSound)->SetClickFunc(close);
}

void rb_list_view::CloseSelf() {
    ENGINE_SLOT(rb_list_view, CloseSelf);
    UIManager::Instance().CloseView(kViewName, this);
}

void rb_list_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(rb_list_view, poke::UIBase, OnRelease);
    // Row building stops first, so no further row is copied into a list that is being released.
    StopRows();
    TextureGC::GC(kTextureUseSeconds);
    if (mSubscribed_) MsgMgr::Instance().UnRegist(eMsg::eRBPlayerListBack, this);
    mSubscribed_ = false;
    // Last: outside a frame the base destroys this component at once.
    UIBase::OnRelease();
}

// The message serves as a signal: ShowInfos reads the list from the table's data, so the handling
// below takes nothing from extra or sender.
bool rb_list_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(rb_list_view, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eRBPlayerListBack) ShowInfos();
    return true;
}

void rb_list_view::StopRows() {
    ENGINE_SLOT(rb_list_view, StopRows);
    // The model stops before the kill, so a callback run by the kill finds no build in progress.
    // With no sequence held, stopping the model is all that happens.
    mModel_.Stop();
    if (!mTween) return;
    // Taken out first: a kill may run callbacks that come back here.
    engine::Sequence running = *mTween;
    mTween.reset();
    running.Kill(false);
}

bool rb_list_view::Building() const {
    // The model is asked because mTween cannot tell: a sequence that has run out stays in it until
    // the next list or the release.
    ENGINE_SLOT(rb_list_view, Building);
    return mModel_.Running();
}

void rb_list_view::ShowInfos() {
    ENGINE_SLOT(rb_list_view, ShowInfos);
    const RedBlackFightData* table = RedBlackFightDataUtil::mData();
    // With no table, or when the model turns the list down, the rows already on screen stay.
    if (!table || !mModel_.Show(table->mPlayerList)) return;
    RemoveAllItems();
    if (mTween) {
        engine::Sequence running = *mTween;
        mTween.reset();
        running.Kill(false);
    }
    // One interval per row, each ending in the row it is due.
    engine::Handle<rb_list_view> self(this);
    engine::Sequence seq = engine::Tweens::NewSequence();
    // The interval comes before the callback, so the first row appears one interval after the list
    // arrives. At 0.03 s a row, four players give four loops, due at 0.03, 0.06, 0.09 and 0.12 s.
    seq.AppendInterval(RBPlayerListModel::kRowSeconds);
    seq.AppendCallback([self] {
        if (rb_list_view* view = self.Get())
            view->mModel_.Advance(RBPlayerListModel::kRowSeconds,
                                  [view](const RBListRow& row) { view->CreateOneItem(row); });
    });
    seq.SetLoops(static_cast<int>(table->mPlayerList.size()));
    seq.SetLink(gameObject());
    mTween = seq;
}

void rb_list_view::RemoveAllItems() {
    ENGINE_SLOT(rb_list_view, RemoveAllItems);
    engine::GameObject* content = Ob(SVContent_tr);
    if (!content) return;
    // The children are collected before any is detached, because detaching shifts the indices.
    // With three rows, detaching row 0 while counting would move row 1 to index 0, and the loop
    // would step over it.
    std::vector<engine::GameObject*> rows;
    for (size_t i = 0; i < content->childCount(); ++i) rows.push_back(content->GetChild(i));
    for (engine::GameObject* row : rows) {
        // Out of the list at once: the next rows count from the first.
        row->SetParent(nullptr);
        row->Destroy();
    }
}

void rb_list_view::CreateOneItem(const RBListRow& row) {
    ENGINE_SLOT(rb_list_view, CreateOneItem, row);
    engine::GameObject* content = Ob(SVContent_tr);
    engine::GameObject* source = Ob(item_tr);
    if (!content || !source) return;
    engine::GameObject* item = engine::ObjectCopy::Copy(*source, content);
    if (!item) return;
    // The copy is switched on here, so the template itself can stay inactive.
    item->SetActive(true);
    if (row.mostWin) ShowMark(item, "mostWin");
    if (row.mostCoin) ShowMark(item, "mostCoin");
    // A row with an empty rank keeps the text copied from the template.
    if (!row.rank.empty()) SetText(item, "rank_txt", row.rank);
    SetText(item, "bet_txt", row.bet);
    SetText(item, "win_txt", row.win);
    SetText(item, "coin_txt", row.coin);
    // A player's name is theirs to choose: shown as typed, never as markup.
    if (engine::GameObject* name = item->Find("name_txt"))
        if (auto* text = name->GetComponent<engine::Text>()) {
            text->SetSupportRichText(false);
            text->SetText(row.name);
        }
    if (engine::GameObject* head = item->Find("head_img"))
        if (IHeadImage* picture = HeadPicture::For(head))
            AvatorSetUtil::Instance().SetImage(picture, row.icon, row.avator, false);
}

}  // namespace poke
