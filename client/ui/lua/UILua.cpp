/*
 * Lets Lua scripts implement views: each UILua component owns one Lua view object and forwards its
 * lifecycle, frame updates and messages to it. All of them share one Lua state and one manager
 * object, booted when the first view is created. OnCreate loads the script object by view name,
 * OnShow and OnHide register and unregister the messages it asks for, and OnRelease tells it to
 * finish and unloads it by the same name. Hooks do nothing while there is no valid Lua object.
 */
#include "client/ui/lua/UILua.h"

#include <array>
#include <vector>

#include "client/content/lua/LuaAssets.h"
#include "client/content/lua/LuaProtocWriter.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/luabind/SceneValues_lua.h"
#include "engine/scene/GameObject.h"

namespace poke {

std::unique_ptr<engine::LuaState> UILua::sLuaEnv;

namespace {

engine::LuaLibraryOpeners& Openers() {
    static engine::LuaLibraryOpeners openers;
    return openers;
}

}  // namespace
// Defined after sLuaEnv on purpose of order: statics of one source file are destroyed in reverse,
// so this reference goes before the state it points into.
engine::LuaRef UILua::sIluaManage;

void UILua::Register() {
    ENGINE_SLOT_STATIC(UILua, Register);
    UIManager::RegisterView<UILua>("UILua");
}

std::optional<std::string> UILua::LoadModule(std::string_view m) {
    ENGINE_SLOT_STATIC(UILua, LoadModule, m);
    CustomDebug::Log("load lua file : " + std::string(m));
    const std::string name(m);
    // All four are read before the choice, as the content bundles expect.
    const std::array<std::optional<std::string>, 4> texts = {
        LuaAssets::ReadText("Assets/client_res/lua_txt/lua_script/module/" + name + ".lua.txt"),
        LuaAssets::ReadText("Assets/client_res/lua_txt/lua_script/ui/" + name + ".lua.txt"),
        LuaAssets::ReadText("Assets/client_res/lua_txt/lua_script/lib/" + name + ".lua.txt"),
        LuaAssets::ReadText("Assets/client_res/lua_table/" + name + "/" + name + ".txt"),
    };
    // The first text found wins, so a name present under both module and ui resolves to module.
    // With none found, nullopt is returned.
    for (const auto& text : texts)
        if (text) return text;
    return std::nullopt;
}

bool UILua::BootEnv() {
    ENGINE_SLOT_STATIC(UILua, BootEnv);
    // The boot is tried once. After a failure sLuaEnv stays set, so later calls just report
    // whether the manager is valid.
    if (sLuaEnv) return sIluaManage.IsValid();
    sLuaEnv = std::make_unique<engine::LuaState>();
    if (!sLuaEnv->IsOpen()) {
        CustomDebug::LogError("failed to create the view lua environment: out of memory");
        return false;
    }
    // The loader and the libraries must be in place before the next chunk, because its require
    // goes through LoadModule and the scripts may use the libraries at once.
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

// Before the boot an opener is just stored, and BootEnv runs it through OpenAll.
void UILua::AddLibraryOpener(LibraryOpener opener) {
    ENGINE_SLOT_STATIC(UILua, AddLibraryOpener, opener);
    // Late: the boot has run without it, later views still get it.
    if (Openers().Add(opener) && sLuaEnv && sLuaEnv->IsOpen()) opener(*sLuaEnv);
}

void UILua::ResetForTests() {
    // The reference is dropped before the state it belongs to is closed.
    sIluaManage = engine::LuaRef();
    sLuaEnv.reset();
}

void UILua::OnCreate() {
    ENGINE_SLOT_OVERRIDE(UILua, poke::UIBase, OnCreate);
    std::string name = ViewName();
    if (name.empty() && gameObject()) name = gameObject()->name();
    // Stored so that the release later unloads under the name used for loading, even when it came
    // from the game object.
    SetViewName(name);
    (void)LuaProtocWriter::Instance().ProtocInit();
    if (BootEnv()) {
        auto view = sIluaManage.CallMethod<engine::LuaRef>("LoadLuaFile", name);
        if (view) iluaView = std::move(*view);
    }
    UIBase::OnCreate();
    if (iluaView.IsValid()) {
        (void)iluaView.CallMethod("OnCreate_Lua", engine::SceneArg<engine::GameObject>{gameObject()},
                                  engine::SceneArg<UILua>{this});
    } else {
        CustomDebug::LogError("failed to create lua view " + name + ": no lua view object");
    }
    // Set last, so Update cannot reach Lua before OnCreate_Lua has been called.
    isLuaInit = true;
}

engine::LuaRef UILua::ArgsTable(const ViewArgs& objs) const {
    ENGINE_SLOT(UILua, ArgsTable, objs);
    if (!sLuaEnv) return {};
    engine::LuaRef table = sLuaEnv->NewTable();
    int i = 1;
    // The casts match exact types, with no conversion: an unsigned int, for one, matches no branch
    // and stays nil.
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
        // The index advances for unsupported values too. Arguments "a", an unsupported object and
        // 3 give [1] = "a", [3] = 3.
        ++i;
    }
    // With gaps in the table Lua's length operator is unreliable, so the count is passed as n, 3
    // in that example.
    table.Set("n", static_cast<int>(objs.size()));
    return table;
}

void UILua::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(UILua, poke::UIBase, OnShow, objs);
    // The base gets an empty list; the real arguments go to the Lua object.
    UIBase::OnShow({});
    if (!iluaView.IsValid()) return;
    (void)iluaView.CallMethod("OnShow_Lua", ArgsTable(objs));
    RegistMsg();
}

void UILua::OnHide() {
    ENGINE_SLOT_OVERRIDE(UILua, poke::UIBase, OnHide);
    UIBase::OnHide();
    if (!iluaView.IsValid()) return;
    (void)iluaView.CallMethod("OnHide_Lua");
    UnRegistMsg();
}

void UILua::OnRelease() {
    ENGINE_SLOT_OVERRIDE(UILua, poke::UIBase, OnRelease);
    // Outside a frame the base release destroys this component at once, so
    // what the Lua side still needs is taken out first.
    isLuaInit = false;
    // Moving the reference out empties the member, so a hook called during the base release finds
    // no Lua object.
    engine::LuaRef view = std::move(iluaView);
    const std::string name = ViewName();
    UIBase::OnRelease();
    if (view.IsValid()) (void)view.CallMethod("OnDestroy_Lua");
    // Static and given a local copy of the name, so it touches no member of a component that may
    // be gone.
    UnloadLuaView(name);
}

void UILua::CloseView() {
    ENGINE_SLOT(UILua, CloseView);
    iluaView = engine::LuaRef();
    UnloadLuaView(ViewName());
}

void UILua::UnloadLuaView(const std::string& name) {
    ENGINE_SLOT_STATIC(UILua, UnloadLuaView, name);
    CustomDebug::LogWarning("卸载lua文件" + name);
    if (sIluaManage.IsValid()) (void)sIluaManage.CallMethod("UnLoadLuaFile", name);
}

void UILua::BackBefore() {
    ENGINE_SLOT_OVERRIDE(UILua, poke::UIBase, BackBefore);
    // By the class name: the manager finds a pop or notice Lua view by its
    // instance and leaves a normal one, which it knows only by its view name.
    UIManager::Instance().CloseView("UILua", this);
}

ViewType UILua::GetViewType() {
    ENGINE_SLOT_OVERRIDE(UILua, poke::UIBase, GetViewType);
    if (!iluaView.IsValid()) return ViewType::Normal;
    auto type = iluaView.CallMethod<int>("GetViewType_Lua");
    if (!type) return ViewType::Normal;
    // The number comes from a script, so it is compared with the known layers before the cast;
    // anything else is logged and becomes Normal.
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
    ENGINE_SLOT(UILua, RegistMsg);
    if (!iluaView.IsValid()) return;
    auto ids = iluaView.CallMethod<std::optional<std::vector<int>>>("SetMsg_Lua");
    // The outer optional is empty when the call fails, the inner one when the script returns nil;
    // both mean no messages.
    if (!ids || !*ids) return;
    for (int id : **ids) MsgMgr::Instance().Regist(static_cast<eMsg>(id), this);
}

void UILua::UnRegistMsg() {
    ENGINE_SLOT(UILua, UnRegistMsg);
    if (!iluaView.IsValid()) return;
    // The script is asked again instead of the ids being remembered, so SetMsg_Lua must return the
    // same list as at registration or some ids stay registered.
    auto ids = iluaView.CallMethod<std::optional<std::vector<int>>>("SetMsg_Lua");
    if (!ids || !*ids) return;
    for (int id : **ids) MsgMgr::Instance().UnRegist(static_cast<eMsg>(id), this);
}

bool UILua::HandleMsg(int32_t sender, eMsg ms, const std::any& p2_ /*extra*/) {
    ENGINE_SLOT(UILua, HandleMsg, sender, ms, p2_);
    if (!iluaView.IsValid()) return false;
    auto consumed = iluaView.CallMethod<bool>("HandleMsg_Lua", sender, static_cast<int>(ms));
    // A failed call counts as not consumed.
    return consumed && *consumed;
}

void UILua::Update() {
    ENGINE_SLOT_OVERRIDE(UILua, engine::Component, Update);
    if (isLuaInit && iluaView.IsValid()) (void)iluaView.CallMethod("Update_Lua");
}

}  // namespace poke
