/*
 * Finds the login screen's nodes, ties its buttons to the login manager, and keeps the draw order,
 * the language marks and the version text up to date. Creation resolves the nodes before anything
 * is bound to them. Each show then starts a routine that reads the version file frame by frame and
 * writes the label when it ends. A click on a login button is passed straight on, and no result
 * comes back here. A language change goes through the localization first, and the marks move only
 * if that succeeds.
 */
#include "client/login/views/login_view.h"

#include <array>
#include <cctype>
#include <utility>

#include "client/bridge/AndroidBackMessageBox.h"
#include "client/content/assets/AssetManager.h"
#include "client/content/assets/ResUtil.h"
#include "client/content/update/loading_view.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/login/views/LoginViewActions.h"
#include "client/ui/SystemConstData.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/assets/VersionFile.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Indexed by the values of LangueType, so the order must follow the enum: "hin" sits at index 2
// because hin is 2. LangueName and ParseLangue both depend on this.
constexpr std::array<const char*, 7> kLangueNames = {"chn", "eng", "hin", "guj", "mar", "ban", "urd"};

// A built-in text resource without the line end an editor leaves.
std::string BuiltinText(const char* name) {
    // A missing resource counts as empty text, so the caller still gets a string, only with
    // nothing in that place.
    auto text = AssetManager::BuiltinRes().LoadText(name);
    std::string out = text ? *text : std::string();
    // The cast to unsigned char is needed because isspace is undefined for negative char values,
    // which bytes above 127 can be.
    size_t begin = 0;
    while (begin < out.size() && std::isspace(static_cast<unsigned char>(out[begin]))) ++begin;
    // The end stops at begin, so a text of blanks only gives an empty string and the length below
    // can't wrap around.
    size_t end = out.size();
    while (end > begin && std::isspace(static_cast<unsigned char>(out[end - 1]))) --end;
    return out.substr(begin, end - begin);
}

engine::Canvas* CanvasOf(engine::GameObject* node) { return node ? node->GetComponent<engine::Canvas>() : nullptr; }

}  // namespace

std::string login_view::LangueName(LangueType t) {
    ENGINE_SLOT_STATIC(login_view, LangueName, t);
    // A negative value becomes a huge size_t, so the one upper check below covers both sides of
    // the range. Anything outside gives an empty name.
    const auto i = static_cast<size_t>(t);
    return i < kLangueNames.size() ? kLangueNames[i] : std::string();
}

std::optional<LangueType> login_view::ParseLangue(const std::string& name) {
    ENGINE_SLOT_STATIC(login_view, ParseLangue, name);
    // The match is exact and case-sensitive, and the index found is the enum value: "guj" at index
    // 3 gives LangueType::guj.
    for (size_t i = 0; i < kLangueNames.size(); ++i)
        if (name == kLangueNames[i]) return static_cast<LangueType>(i);
    return std::nullopt;
}

// The constructor and destructor are defined here because mHttp is a unique_ptr to HttpClient,
// which the header only declares. Destroying it needs the full type.
login_view::login_view() = default;

login_view::~login_view() = default;

void login_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(login_view, poke::UIBase, OnCreate);
    // Must come first: the binding below reads the node pointers that Init fills, and a null one
    // would be passed over without a click handler.
    Init();
    UIBase::OnCreate();
    loading_view::DestroyScreen();
    // Binds one button to one member handler and skips a button the layout lacks. The click lambda
    // holds a plain `this`, so it is valid only as long as the view lives.
    auto bind = [this](engine::GameObject* node, void (login_view::*handler)(engine::PointerEventData&,
                                                                             engine::GameObject*)) {
        if (!node) return;
        ButtonWarp::Get(node, kButtonSound)->onClick([this, handler](engine::PointerEventData& d, engine::GameObject* ob) {
            (this->*handler)(d, ob);
        });
    };
    bind(btn_fcb_tr, &login_view::FacebookLoginCallBack);
    bind(btnGoogle_tr, &login_view::GoogleLoginCallBack);
    bind(btnGuest_tr, &login_view::OnClickGuest);
    bind(btnApple_tr, &login_view::OnClickAppleCallBack);
    InitSelNetManual();
}

void login_view::Init() {
    ENGINE_SLOT(login_view, Init);
    // The paths must match the node names in the layout. Where this code uses one of these
    // pointers, it tests for null first, so a missing node costs its own feature and not the whole
    // screen.
    auto* root = gameObject();
    bgLayer_tr = ViewParts::Node(root, "bgLayer_tr");
    effectLayer_tr = ViewParts::Node(root, "effectLayer_tr");
    logicLayer_tr = ViewParts::Node(root, "logicLayer_tr");
    langueNodeBg_tr = ViewParts::Node(root, "logicLayer_tr/ConstNode/langueNodeBg_tr");
    guestTips_tr = ViewParts::Node(root, "logicLayer_tr/ConstNode/mask/guestTips_tr");
    btnGuest_tr = ViewParts::Node(root, "logicLayer_tr/btnGuest_tr");
    btnGoogle_tr = ViewParts::Node(root, "logicLayer_tr/btnsNode/btnGoogle_tr");
    btnApple_tr = ViewParts::Node(root, "logicLayer_tr/btnsNode/btnApple_tr");
    btn_fcb_tr = ViewParts::Node(root, "logicLayer_tr/btnsNode/btn_fcb_tr");
    langueNode_tr = ViewParts::Node(root, "logicLayer_tr/langueNode_tr");
    version_txt = ViewParts::Find<engine::Text>(root, "logicLayer_tr/version_txt");
}

void login_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(login_view, poke::UIBase, OnShow, objs);
    // The base gets an empty argument list; objs is not passed on.
    UIBase::OnShow({});
    InitData();
}

void login_view::InitData() {
    ENGINE_SLOT(login_view, InitData);
    // Hidden again at each show, although OnCreate has already bound its click.
    if (btnApple_tr) btnApple_tr->SetActive(false);
    InitFacebookAward();
    // The version is read anew at each show. While the object is inactive in the scene no routine
    // is started, and the label keeps the text it had.
    if (gameObject() && gameObject()->activeInHierarchy()) engine::Routines::Start(*this, ReadVersionFile());
}

void login_view::InitSelNetManual() { ENGINE_SLOT(login_view, InitSelNetManual); }

void login_view::InitFacebookAward() { ENGINE_SLOT(login_view, InitFacebookAward); }

void login_view::SetChildSortingOrder(int rootOrder) {
    ENGINE_SLOT_OVERRIDE(login_view, poke::UIBase, SetChildSortingOrder, rootOrder);
    // With a rootOrder of 10 the background gets 11, the effects 12 and the buttons 13. Changing
    // one offset means checking the other two.
    UIBase::SetChildSortingOrder(rootOrder);
    engine::Canvas* bg = CanvasOf(bgLayer_tr);
    engine::Canvas* logic = CanvasOf(logicLayer_tr);
    // Without both canvases nothing is reordered, the effects included.
    if (!bg || !logic) return;
    bg->overrideSorting = true;
    bg->sortingOrder = rootOrder + 1;
    logic->overrideSorting = true;
    logic->sortingOrder = rootOrder + 3;
    if (!effectLayer_tr) return;
    // Effects draw between the background and the buttons.
    for (engine::GameObject* effect : effectLayer_tr->children()) {
        // The layer is set on every effect, even one without a canvas of its own; only the sorting
        // order needs the canvas.
        engine::Layers::SetLayerRecursively(effect, SystemConstData::UILayer());
        if (engine::Canvas* own = CanvasOf(effect)) {
            own->overrideSorting = true;
            own->sortingOrder = rootOrder + 2;
        }
    }
}

void login_view::BackBefore() {
    ENGINE_SLOT_OVERRIDE(login_view, poke::UIBase, BackBefore);
    // No UI camera, no box: the back key then does nothing here.
    if (AndroidBackMessageBox* box = AndroidBackMessageBox::Instance()) box->SetQuitData();
}

void login_view::OnClickGuest(engine::PointerEventData& data, engine::GameObject* clicked) {
    ENGINE_SLOT(login_view, OnClickGuest, data, clicked);
    // The four login handlers differ only in the login kind they pass. Each sends the same eHideMs
    // and returns without waiting for an outcome.
    LoginViewActions::Login(LoginViewActions::eGuist, LoginViewActions::eHideMs);
}

void login_view::GoogleLoginCallBack(engine::PointerEventData& data, engine::GameObject* clicked) {
    ENGINE_SLOT(login_view, GoogleLoginCallBack, data, clicked);
    LoginViewActions::Login(LoginViewActions::eGoogle, LoginViewActions::eHideMs);
}

void login_view::FacebookLoginCallBack(engine::PointerEventData& data, engine::GameObject* clicked) {
    ENGINE_SLOT(login_view, FacebookLoginCallBack, data, clicked);
    LoginViewActions::Login(LoginViewActions::eFaceBook, LoginViewActions::eHideMs);
}

void login_view::OnClickAppleCallBack(engine::PointerEventData& data, engine::GameObject* clicked) {
    ENGINE_SLOT(login_view, OnClickAppleCallBack, data, clicked);
    LoginViewActions::Login(LoginViewActions::eApple, LoginViewActions::eHideMs);
}

void login_view::OnClickExchangeLangue(engine::PointerEventData& data, engine::GameObject* clicked) {
    ENGINE_SLOT(login_view, OnClickExchangeLangue, data, clicked);
    if (!clicked) return;
    // An object named after no language changes nothing.
    if (auto t = ParseLangue(clicked->name())) SetLangue(*t);
}

void login_view::SetLangue(LangueType t) {
    ENGINE_SLOT(login_view, SetLangue, t);
    if (t == mCurLangue) return;
    // The marks and mCurLangue change only after the localization has accepted the language, so a
    // refused change leaves the old one marked.
    if (Localization::ChangeLanguage(LangueName(t))) UpdateLangueState(t);
}

void login_view::UpdateLangueState(LangueType t) {
    ENGINE_SLOT(login_view, UpdateLangueState, t);
    // Sets the highlight line and the text colour of one language item. A missing node or item is
    // skipped.
    auto mark = [this](LangueType which, bool chosen) {
        engine::GameObject* item = langueNode_tr ? langueNode_tr->Find(LangueName(which)) : nullptr;
        if (!item) return;
        if (engine::GameObject* line = item->Find("line_bright")) line->SetActive(chosen);
        for (engine::Text* text : item->GetComponentsInChildren<engine::Text>(true))
            text->SetColor(chosen ? chooseColor : orgColor);
    };
    // The old mark is cleared before the new one is set. In this order a call with the current
    // language still ends with it marked, and mCurLangue has to keep the old value until both
    // calls are done.
    mark(mCurLangue, false);
    mark(t, true);
    mCurLangue = t;
}

std::string login_view::GetVersionDisplay(const std::string& version) {
    ENGINE_SLOT_STATIC(login_view, GetVersionDisplay, version);
    std::string digits;
    for (char c : version)
        if (c != 'v' && c != '.') digits.push_back(c);
    return CompositeFormat("v1.{0}.{1}.{2}", {BuiltinText(ResUtil::bigVerFileReadPath), digits,
                                              BuiltinText(ResUtil::packVerFileReadPaht)});
}

engine::Routine login_view::ReadVersionNumber(std::unique_ptr<engine::HttpClient>& http,
                                              std::shared_ptr<std::optional<std::string>> version) {
    ENGINE_SLOT_ROUTINE_STATIC(login_view, ReadVersionNumber, http, version);
    // `http` is a reference to the caller's pointer, so that pointer must outlive the routine,
    // which uses it again after each suspension.
    if (!http) http = std::make_unique<engine::HttpClient>();
    // Shared with the callback, so a result that arrives after the routine is gone still has
    // somewhere valid to go. The optional stays empty until the transfer ends, in success or
    // failure.
    auto reply = std::make_shared<std::optional<engine::HttpResult>>();
    auto request = engine::HttpRequest::Get(ResUtil::versionFileReadPath());
    request.maxBodyBytes = engine::VersionFile::kMaxTextSize;
    http->Send(std::move(request), [reply](engine::HttpResult result) { *reply = std::move(result); });
    // Each pass gives up one frame and then polls the client, so the wait doesn't block the game.
    // A reply already there after Send skips the loop.
    while (!*reply) {
        co_await engine::NextFrame{};
        http->Poll();
    }
    const engine::HttpResult& result = **reply;
    if (!result.Succeeded()) {
        CustomDebug::LogError("本地版本文件错误或者不存在");
        co_return;
    }
    auto parsed = engine::VersionFile::Parse(result.body);
    if (!parsed) {
        // A damaged file is no version to show either.
        CustomDebug::LogError("本地版本文件错误或者不存在: " + parsed.error().message);
        co_return;
    }
    *version = parsed->mVersionNum;
}

engine::Routine login_view::ReadVersionFile() {
    ENGINE_SLOT_ROUTINE(login_view, ReadVersionFile);
    // Shared ownership keeps the slot alive for both routines across the suspensions.
    auto version = std::make_shared<std::optional<std::string>>();
    co_await ReadVersionNumber(mHttp, version);
    // The label is left as it was when the read failed or the layout has no version text.
    if (*version && version_txt) version_txt->SetText(GetVersionDisplay(**version));
}

}  // namespace poke
