#include "client/ui/lua/UILua.h"

#include <array>
#include <vector>

#include "client/content/lua/LuaAssets.h"
#include "client/content/lua/LuaProtocWriter.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"

namespace poke {

std::unique_ptr<engine::LuaState> UILua::sLuaEnv;

namespace {

engine::LuaLibraryOpeners& Openers() {
    static engine::LuaLibraryOpeners openers;
    return openers;
}

}  // namespace
engine::LuaRef UILua::sIluaManage;

void UILua::Register() {
    ENGINE_PATCH("UILua.Register", ([]() -> decltype(auto) { return poke::UILua::Register(); }));
    UIManager::RegisterView<UILua>("UILua");
}

std::optional<std::string> UILua::LoadModule(std::string_view m) {
    ENGINE_PATCH(
        "UILua.LoadModule",
        ([](std::string_view a0_) -> decltype(auto) { return poke::UILua::LoadModule(std::move(a0_)); }), m);
    CustomDebug::Log("load lua file : " + std::string(m));
    const std::string name(m);
    // All four are read before the choice, as the content bundles expect.
    const std::array<std::optional<std::string>, 4> texts = {
        LuaAssets::ReadText("Assets/client_res/lua_txt/lua_script/module/" + name + ".lua.txt"),
        LuaAssets::ReadText("Assets/client_res/lua_txt/lua_script/ui/" + name + ".lua.txt"),
        LuaAssets::ReadText("Assets/client_res/lua_txt/lua_script/lib/" + name + ".lua.txt"),
        LuaAssets::ReadText("Assets/client_res/lua_table/" + name + "/" + name + ".txt"),
    };
    for (const auto& text : texts)
        if (text) return text;
    return std::nullopt;
}

bool UILua::BootEnv() {
    ENGINE_PATCH("UILua.BootEnv", ([]() -> decltype(auto) { return poke::UILua::BootEnv(); }));
    if (sLuaEnv) return sIluaManage.IsValid();
    sLuaEnv = std::make_unique<engine::LuaState>();
    if (!sLuaEnv->IsOpen()) {
        CustomDebug::LogError("failed to create the view lua environment: out of memory");
        return false;
    }
    sLuaEnv->SetModuleLoader(&UILua::LoadModule);
    Openers().OpenAll(*sLuaEnv);
    auto booted = sLuaEnv->DoString("require 'main'", "chunk");
    sIluaManage = sLuaEnv->Global("luaManager");
    if (!booted || !sIluaManage.IsValid()) {
        CustomDebug::LogError("failed to boot the view lua environment: no global luaManager");
        return false;
    }
    return true;
}

void UILua::AddLibraryOpener(LibraryOpener opener) {
    ENGINE_PATCH("UILua.AddLibraryOpener",
                 ([](LibraryOpener a0_) -> decltype(auto) { return poke::UILua::AddLibraryOpener(a0_); }), opener);
    // Late: the boot has run without it, later views still get it.
    if (Openers().Add(opener) && sLuaEnv && sLuaEnv->IsOpen()) opener(*sLuaEnv);
}

void UILua::ResetForTests() {
    ENGINE_PATCH("UILua.ResetForTests", ([]() -> decltype(auto) { return poke::UILua::ResetForTests(); }));
    sIluaManage = engine::LuaRef();
    sLuaEnv.reset();
}

void UILua::OnCreate() {
    ENGINE_PATCH_OVERRIDE(
        "UILua.OnCreate", ([](poke::UILua& s_) -> decltype(auto) { return s_.poke::UILua::OnCreate(); }),
        ([](poke::UILua& s_) -> decltype(auto) { return s_.poke::UIBase::OnCreate(); }), *this);
    std::string name = ViewName();
    if (name.empty() && gameObject()) name = gameObject()->name();
    SetViewName(name);
    (void)LuaProtocWriter::Instance().ProtocInit();
    if (BootEnv()) {
        auto view = sIluaManage.CallMethod<engine::LuaRef>("LoadLuaFile", name);
        if (view) iluaView = std::move(*view);
    }
    UIBase::OnCreate();
    if (iluaView.IsValid()) {
        const std::string objName = gameObject() ? gameObject()->name() : name;
        (void)iluaView.CallMethod("OnCreate_Lua", objName, name);
    } else {
        CustomDebug::LogError("failed to create lua view " + name + ": no lua view object");
    }
    isLuaInit = true;
}

engine::LuaRef UILua::ArgsTable(const ViewArgs& objs) const {
    ENGINE_PATCH("UILua.ArgsTable", ([](const poke::UILua& s_, const poke::ViewArgs& a0_) -> decltype(auto) {
                     return s_.poke::UILua::ArgsTable(a0_);
                 }),
                 *this, objs);
    if (!sLuaEnv) return {};
    engine::LuaRef table = sLuaEnv->NewTable();
    int i = 1;
    for (const auto& obj : objs) {
        // Values Lua cannot hold stay nil in their place.
        if (const auto* s = std::any_cast<std::string>(&obj))
            table.Set(i, *s);
        else if (const auto* c = std::any_cast<const char*>(&obj))
            table.Set(i, std::string(*c));
        else if (const auto* n = std::any_cast<int>(&obj))
            table.Set(i, *n);
        else if (const auto* l = std::any_cast<int64_t>(&obj))
            table.Set(i, *l);
        else if (const auto* d = std::any_cast<double>(&obj))
            table.Set(i, *d);
        else if (const auto* f = std::any_cast<float>(&obj))
            table.Set(i, static_cast<double>(*f));
        else if (const auto* b = std::any_cast<bool>(&obj))
            table.Set(i, *b);
        ++i;
    }
    table.Set("n", static_cast<int>(objs.size()));
    return table;
}

void UILua::OnShow(const ViewArgs& objs) {
    ENGINE_PATCH_OVERRIDE("UILua.OnShow", ([](poke::UILua& s_, const poke::ViewArgs& a0_) -> decltype(auto) {
                              return s_.poke::UILua::OnShow(a0_);
                          }),
                          ([](poke::UILua& s_, const poke::ViewArgs& a0_) -> decltype(auto) {
                              return s_.poke::UIBase::OnShow(a0_);
                          }),
                          *this, objs);
    UIBase::OnShow({});
    if (!iluaView.IsValid()) return;
    (void)iluaView.CallMethod("OnShow_Lua", ArgsTable(objs));
    RegistMsg();
}

void UILua::OnHide() {
    ENGINE_PATCH_OVERRIDE(
        "UILua.OnHide", ([](poke::UILua& s_) -> decltype(auto) { return s_.poke::UILua::OnHide(); }),
        ([](poke::UILua& s_) -> decltype(auto) { return s_.poke::UIBase::OnHide(); }), *this);
    UIBase::OnHide();
    if (!iluaView.IsValid()) return;
    (void)iluaView.CallMethod("OnHide_Lua");
    UnRegistMsg();
}

void UILua::OnRelease() {
    ENGINE_PATCH_OVERRIDE(
        "UILua.OnRelease", ([](poke::UILua& s_) -> decltype(auto) { return s_.poke::UILua::OnRelease(); }),
        ([](poke::UILua& s_) -> decltype(auto) { return s_.poke::UIBase::OnRelease(); }), *this);
    // Outside a frame the base release destroys this component at once, so
    // what the Lua side still needs is taken out first.
    isLuaInit = false;
    engine::LuaRef view = std::move(iluaView);
    const std::string name = ViewName();
    UIBase::OnRelease();
    if (view.IsValid()) (void)view.CallMethod("OnDestroy_Lua");
    UnloadLuaView(name);
}

void UILua::CloseView() {
    ENGINE_PATCH("UILua.CloseView",
                 ([](poke::UILua& s_) -> decltype(auto) { return s_.poke::UILua::CloseView(); }), *this);
    iluaView = engine::LuaRef();
    UnloadLuaView(ViewName());
}

void UILua::UnloadLuaView(const std::string& name) {
    ENGINE_PATCH("UILua.UnloadLuaView",
                 ([](const std::string& a0_) -> decltype(auto) { return poke::UILua::UnloadLuaView(a0_); }),
                 name);
    CustomDebug::LogWarning("卸载lua文件" + name);
    if (sIluaManage.IsValid()) (void)sIluaManage.CallMethod("UnLoadLuaFile", name);
}

void UILua::BackBefore() {
    ENGINE_PATCH_OVERRIDE(
        "UILua.BackBefore", ([](poke::UILua& s_) -> decltype(auto) { return s_.poke::UILua::BackBefore(); }),
        ([](poke::UILua& s_) -> decltype(auto) { return s_.poke::UIBase::BackBefore(); }), *this);
    // By the class name: the manager finds a pop or notice Lua view by its
    // instance and leaves a normal one, which it knows only by its view name.
    UIManager::Instance().CloseView("UILua", this);
}

ViewType UILua::GetViewType() {
    ENGINE_PATCH_OVERRIDE("UILua.GetViewType",
                          ([](poke::UILua& s_) -> decltype(auto) { return s_.poke::UILua::GetViewType(); }),
                          ([](poke::UILua& s_) -> decltype(auto) { return s_.poke::UIBase::GetViewType(); }),
                          *this);
    if (!iluaView.IsValid()) return ViewType::Normal;
    auto type = iluaView.CallMethod<int>("GetViewType_Lua");
    if (!type) return ViewType::Normal;
    switch (*type) {
        case static_cast<int>(ViewType::Normal):
        case static_cast<int>(ViewType::Pop):
        case static_cast<int>(ViewType::Notice):
        case static_cast<int>(ViewType::Top):
            return static_cast<ViewType>(*type);
        default:
            CustomDebug::LogError("failed to read the layer of lua view " + ViewName() + ": " +
                                  std::to_string(*type) + " is no view type");
            return ViewType::Normal;
    }
}

void UILua::RegistMsg() {
    ENGINE_PATCH("UILua.RegistMsg",
                 ([](poke::UILua& s_) -> decltype(auto) { return s_.poke::UILua::RegistMsg(); }), *this);
    if (!iluaView.IsValid()) return;
    auto ids = iluaView.CallMethod<std::optional<std::vector<int>>>("SetMsg_Lua");
    if (!ids || !*ids) return;
    for (int id : **ids) MsgMgr::Instance().Regist(static_cast<eMsg>(id), this);
}

void UILua::UnRegistMsg() {
    ENGINE_PATCH("UILua.UnRegistMsg",
                 ([](poke::UILua& s_) -> decltype(auto) { return s_.poke::UILua::UnRegistMsg(); }), *this);
    if (!iluaView.IsValid()) return;
    auto ids = iluaView.CallMethod<std::optional<std::vector<int>>>("SetMsg_Lua");
    if (!ids || !*ids) return;
    for (int id : **ids) MsgMgr::Instance().UnRegist(static_cast<eMsg>(id), this);
}

bool UILua::HandleMsg(int32_t sender, eMsg ms, const std::any& p2_ /*extra*/) {
    ENGINE_PATCH("UILua.HandleMsg",
                 ([](poke::UILua& s_, int32_t a0_, poke::eMsg a1_, const std::any& a2_) -> decltype(auto) {
                     return s_.poke::UILua::HandleMsg(a0_, a1_, a2_);
                 }),
                 *this, sender, ms, p2_);
    if (!iluaView.IsValid()) return false;
    auto consumed = iluaView.CallMethod<bool>("HandleMsg_Lua", sender, static_cast<int>(ms));
    return consumed && *consumed;
}

void UILua::Update() {
    ENGINE_PATCH_OVERRIDE(
        "UILua.Update", ([](poke::UILua& s_) -> decltype(auto) { return s_.poke::UILua::Update(); }),
        ([](poke::UILua& s_) -> decltype(auto) { return s_.engine::Component::Update(); }), *this);
    if (isLuaInit && iluaView.IsValid()) (void)iluaView.CallMethod("Update_Lua");
}

}  // namespace poke
