/*
 * Fills a pop-up with one mail's title, text and attachment rows. OnCreate looks up the nodes,
 * then OnShow copies the mail out of its first argument into mCurItemData, which InitTxtInfo and
 * InitAwardInfo both read. The attachment rows are built from a node of the view's own template
 * JSON, found with ChildOf. Closing passes through OnClickClose, which plays the closing animation
 * before UIManager is asked to close the view.
 */
#include "client/social/views/mailDetail_view.h"

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "client/core/CustomDebug.h"
#include "client/social/views/MailText.h"
#include "client/table/TableSprites.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

void Show(engine::GameObject* node, bool on) {
    if (node) node->SetActive(on);
}

// The node at `path` ("a/b/c") of a template tree, or null.
const nlohmann::json* ChildOf(const nlohmann::json& root, std::string_view path) {
    const nlohmann::json* node = &root;
    while (!path.empty()) {
        const size_t cut = path.find('/');
        const std::string_view name = path.substr(0, cut);
        path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
        const nlohmann::json* next = nullptr;
        // On a node that is not a JSON object find() gives end(), so a leaf simply has no match.
        // Among children of the same name the first one wins.
        if (auto it = node->find("children"); it != node->end() && it->is_array())
            for (const nlohmann::json& child : *it)
                if (child.is_object() && child.value("name", "") == name) {
                    next = &child;
                    break;
                }
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

}  // namespace

void mailDetail_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(mailDetail_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    const std::string bar = "ViewNode_tr/bar_common_bg1/";
    bgmask_tr = Node(root, "bgmask_tr");
    ViewNode_tr = Node(root, "ViewNode_tr");
    title_txt = Find<engine::Text>(root, bar + "title_txt");
    icon_close_tr = Node(root, bar + "icon_close_tr");
    // The same path serves twice: here for the live node, and in InitAwardInfo for the row's
    // description in the template JSON.
    re_item_tr = Node(root, kRowPath);
    sv_tr = Find<engine::RectTransform>(root, bar + "content/sv_tr");
    content_txt = Find<engine::Text>(root, bar + "content/sv_tr/Viewport/Content/content_txt");
    award_tr = Node(root, bar + "content/award_tr");
    rewardContent_tr = Node(root, bar + "content/award_tr/rewardContent_tr");
}

void mailDetail_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(mailDetail_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    if (!opened) CustomDebug::LogError(opened.error().message);
    if (!objs.empty())
        if (const auto* mail = std::any_cast<role::CollcetMsg>(&objs[0])) {
            mCurItemData = *mail;
            InitTxtInfo();
            InitAwardInfo();
        }
    engine::Handle<mailDetail_view> self(this);
    // The mask and the close icon share one handler. It holds a handle and not this, so a click
    // that comes after the view is gone does nothing.
    for (engine::GameObject* node : {bgmask_tr, icon_close_tr})
        if (node)
            EventListener::OnClick(node, [self] {
                if (mailDetail_view* view = self.Get()) view->OnClickClose();
            });
}

void mailDetail_view::InitTxtInfo() {
    ENGINE_SLOT(mailDetail_view, InitTxtInfo);
    if (!mCurItemData) return;
    const MailReading reading = MailText::Read(*mCurItemData, MailText::Reader::Details);
    if (title_txt && reading.title) title_txt->SetText(*reading.title);
    if (content_txt && reading.text) content_txt->SetText(*reading.text);
    // InitAwardInfo runs after this and sets award_tr again from the rows it made.
    if (reading.hideAwards) Show(award_tr, false);
}

void mailDetail_view::InitAwardInfo() {
    ENGINE_SLOT(mailDetail_view, InitAwardInfo);
    if (!mCurItemData) return;
    const std::vector<MailAttachment> attachments =
        MailText::Attachments(MailText::Fields(mCurItemData->annexs().fomattext()));
    std::optional<nlohmann::json> row;
    if (!attachments.empty())
        if (engine::TemplateLoader* loader = engine::Template::loader())
            if (auto json = loader->Load(engine::TemplateLoader::ViewKey(kName)))
                if (const nlohmann::json* found = ChildOf(*json, kRowPath)) {
                    // The node is copied because found points into the loaded tree, which json
                    // holds only within this statement. The copy can also be marked active without
                    // changing that tree.
                    row = *found;
                    (*row)["active"] = true;
                }
    if (!attachments.empty() && !row) CustomDebug::LogError("mailDetail_view: no attachment row template");
    for (const MailAttachment& a : attachments) {
        // With no row template or no container nothing is built, so awardRows stays empty and the
        // area below is hidden.
        if (!row || !rewardContent_tr) break;
        engine::GameObject* copy = engine::Template::Instantiate(*row, rewardContent_tr);
        if (!copy) continue;
        if (auto* rt = engine::RectTransform::Of(copy)) rt->localScale = {1.f, 1.f, 1.f};
        copy->SetActive(true);
        if (engine::GameObject* icon = copy->Find("icon"))
            if (auto* image = icon->GetComponent<engine::Image>())
                image->SetSprite(TableSprites::Load(a.kind == "0" ? MailText::kCoinIcon : MailText::kGemIcon));
        if (engine::GameObject* num = copy->Find("num"))
            if (auto* text = num->GetComponent<engine::Text>()) text->SetText(a.shown);
        awardRows.push_back(copy);
    }
    Show(award_tr, !awardRows.empty());
    // This adds to the present height, so a second call on the same view would grow the list area
    // by another 170.
    if (!awardRows.empty() && sv_tr) sv_tr->sizeDelta.y += kAwardsExtraHeight;
}

void mailDetail_view::OnClickClose() {
    ENGINE_SLOT(mailDetail_view, OnClickClose);
    // The first click latches mClosing, so further clicks during the closing animation neither
    // replay the sound nor start a second close.
    if (mClosing) return;
    mClosing = true;
    UiSound::Play(kCloseSound);
    engine::Handle<mailDetail_view> self(this);
    PopUIAnimation::Instance().CloseAnimatedOrNow(gameObject(), [self] {
        if (mailDetail_view* view = self.Get()) UIManager::Instance().CloseView(kName, view);
    });
}

}  // namespace poke
