/*
 * Gives Lua scripts access to AssetManager. The bound methods check the script's arguments, choose
 * the matching C++ overload and wrap the loaded asset in ScriptAsset, whose LuaStack
 * specialization pushes it as its concrete class or as nil. OpenContentAssetsLua is the entry
 * point and also opens the two sibling libraries. Classes are declared once per process, while the
 * library tables are filled for each state that is opened.
 */
#include <memory>
#include <optional>
#include <string>

#include "client/content/assets/AssetManager.h"
#include "client/content/assets/AssetsLua.h"
#include "engine/assets/Asset.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaKeepAlive.h"
#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaResult.h"
#include "engine/lua/LuaState.h"
#include "engine/luabind/EngineClasses.h"
#include "engine/scene/Object.h"

namespace poke {
namespace {

// A loaded asset handed to a script: shown as its own class and kept alive
// as long as the script holds it (a built-in load has no other owner).
struct ScriptAsset {
    // Null after a failed load, which reaches the script as nil.
    std::shared_ptr<engine::Asset> asset;
};

}  // namespace
}  // namespace poke

namespace engine {
// Has to stand in namespace engine and before the bindings below, because a specialization must be
// declared before the first use that would instantiate the general template.
template <>
struct LuaStack<poke::ScriptAsset> {
    static constexpr const char* kName = "asset";
    // Tries one concrete class. On a mismatch it leaves the stack untouched and returns false, so
    // the next class can be tried; on a match exactly one value is added.
    template <class T>
    static bool PushAs(lua_State* L, const std::shared_ptr<Asset>& a) {
        auto typed = std::dynamic_pointer_cast<T>(a);
        if (!typed) return false;
        LuaPush(L, typed);
        // Index -1 means the value just pushed, so nothing may be pushed between these two calls.
        LuaKeepAlive(L, -1, typed);
        return true;
    }
    static void Push(lua_State* L, const poke::ScriptAsset& v) {
        const auto& a = v.asset;
        // An asset can be unloaded while its pointer is still held; the script then gets nil
        // instead of an object without content.
        if (!a || a->IsUnloaded()) {
            lua_pushnil(L);
            return;
        }
        // The chain stops at the first class that fits. If one of these classes derived from
        // another, the derived one would have to come first.
        if (PushAs<SpriteAsset>(L, a) || PushAs<Texture>(L, a) || PushAs<TextAsset>(L, a) ||
            PushAs<JsonAsset>(L, a) || PushAs<SoundClip>(L, a))
            return;
        // An asset of some other class also becomes nil, so every path pushes exactly one value.
        lua_pushnil(L);
    }
};
}  // namespace engine

namespace poke {
namespace {

using engine::LuaRef;
using engine::LuaResult;

// Upper bounds for the casts below. They must match the enums, whose values are taken to run from
// 0 without gaps, and the tables filled in OpenAssetManagerLua.
constexpr int kAssetTypeCount = 7;
constexpr int kResSourceCount = 4;

// The type argument: an AssetManager.AssetType value.
LuaResult<engine::AssetType> TypeArg(int type) {
    // Checked before the cast, so 6 passes while -1 and 7 give an error that names the number.
    if (type < 0 || type >= kAssetTypeCount) return engine::LuaError{"no asset type " + std::to_string(type), {}};
    return static_cast<engine::AssetType>(type);
}

// The last argument of the load forms: a bundle name (text or nil) or an
// AssetManager.ResSource value.
struct SourceArg {
    // When set, the ResSource overload is called and bundleName is ignored.
    std::optional<ResSource> source;
    std::string bundleName;
};
LuaResult<SourceArg> ReadSource(const std::optional<LuaRef>& arg) {
    SourceArg out;
    // A missing argument and nil mean the same: no source and an empty bundle name.
    if (!arg || !arg->IsValid()) return out;
    // Numbers are tested before text because Lua converts numbers to strings, so a source value
    // such as 3 could otherwise be taken for a bundle called "3".
    if (arg->Type() == LUA_TNUMBER) {
        auto v = arg->As<int>();
        if (!v || *v < 0 || *v >= kResSourceCount) return engine::LuaError{"no asset source", {}};
        out.source = static_cast<ResSource>(*v);
        return out;
    }
    if (auto text = arg->As<std::string>()) {
        out.bundleName = *text;
        return out;
    }
    return engine::LuaError{"a bundle name or an asset source expected", {}};
}

void DeclareAssets() {
    engine::RegisterEngineClasses();
    // The properties text and bytes return the same string; a Lua string can hold arbitrary bytes.
    engine::LuaClass<engine::TextAsset>("engine.TextAsset")
        .Property("name", [](engine::TextAsset& t) { return t.Name(); })
        .Property("text", [](engine::TextAsset& t) { return t.Text(); })
        .Property("bytes", [](engine::TextAsset& t) { return t.Text(); });
    engine::LuaClass<engine::JsonAsset>("engine.JsonAsset")
        .Property("name", [](engine::JsonAsset& t) { return t.Name(); })
        .Property("text", [](engine::JsonAsset& t) { return t.Text(); });
    engine::LuaClass<engine::SoundClip>("engine.SoundClip")
        .Property("name", [](engine::SoundClip& c) { return c.Name(); });

    // Both load methods check their arguments before calling the manager, so a bad argument starts
    // no load and comes back as an error.
    engine::LuaClass<AssetManager>("poke.AssetManager")
        .Method("LoadAsset",
                [](AssetManager& m, int type, std::string name,
                   std::optional<LuaRef> last) -> LuaResult<ScriptAsset> {
                    auto t = TypeArg(type);
                    if (!t) return t.error();
                    auto from = ReadSource(last);
                    if (!from) return from.error();
                    // This overload loads nothing, so a script that passes a source to the
                    // synchronous form gets nil.
                    if (from->source) return ScriptAsset{m.LoadAsset(*t, name, *from->source)};
                    return ScriptAsset{m.LoadAsset(*t, name, from->bundleName)};
                })
        .Method("LoadAssetAsync",
                [](AssetManager& m, int type, std::string name, LuaRef callBack,
                   std::optional<LuaRef> last) -> LuaResult<void> {
                    auto t = TypeArg(type);
                    if (!t) return t.error();
                    auto from = ReadSource(last);
                    if (!from) return from.error();
                    if (callBack.IsValid() && !callBack.IsFunction())
                        return engine::LuaError{"LoadAssetAsync: a function or nil expected", {}};
                    // Stays empty when the script passes nil for the callback.
                    ResLoadAsyncCallBack done;
                    if (callBack.IsFunction()) {
                        // std::function needs a copyable target, so the reference is held through
                        // a shared pointer. All copies share the one script function, which stays
                        // referenced until the last copy is gone.
                        auto fn = std::make_shared<LuaRef>(std::move(callBack));
                        done = [fn](std::shared_ptr<engine::Asset> asset) {
                            (void)fn->CallAt<void>("AssetManager.LoadAssetAsync", ScriptAsset{std::move(asset)});
                        };
                    }
                    // With a source only Net starts a load; for the others the callback is not
                    // called. A bundle name goes through unchanged and matters only in bundle
                    // builds.
                    if (from->source)
                        m.LoadAssetAsync(*t, name, std::move(done), *from->source);
                    else
                        m.LoadAssetAsync(*t, name, std::move(done), from->bundleName);
                    return {};
                });
}

}  // namespace

void OpenAssetManagerLua(engine::LuaState& state) {
    // The static initializer runs DeclareAssets on the first call only; later states skip it and
    // just get their tables.
    static const bool declared = (DeclareAssets(), true);
    (void)declared;
    LuaRef lib = state.Library("AssetManager");
    state.SetFunction(lib, "Instance", [] {
        // Looked up on each call, so a script that asks again after a logout gets the current
        // manager. The handle carries no owner; the instance id and IsAlive go with the pointer so
        // that its life can be checked.
        AssetManager& m = AssetManager::Instance();
        return engine::LuaBound<AssetManager>{&m, {}, m.InstanceId(), &engine::Object::IsAlive};
    });
    // Scripts pass these numbers back to TypeArg, which casts them to the enum. A new asset type
    // needs an entry here and a higher kAssetTypeCount.
    LuaRef types = state.NewTable();
    types.Set("Text", static_cast<int>(engine::AssetType::Text));
    types.Set("Bytes", static_cast<int>(engine::AssetType::Bytes));
    types.Set("Texture", static_cast<int>(engine::AssetType::Texture));
    types.Set("Sprite", static_cast<int>(engine::AssetType::Sprite));
    types.Set("SoundClip", static_cast<int>(engine::AssetType::SoundClip));
    types.Set("Template", static_cast<int>(engine::AssetType::Template));
    types.Set("Material", static_cast<int>(engine::AssetType::Material));
    lib.Set("AssetType", types);
    // The same pairing holds for ReadSource and kResSourceCount.
    LuaRef sources = state.NewTable();
    sources.Set("EditorLocal", static_cast<int>(ResSource::EditorLocal));
    sources.Set("MobileLocal", static_cast<int>(ResSource::MobileLocal));
    sources.Set("AssetBundle", static_cast<int>(ResSource::AssetBundle));
    sources.Set("Net", static_cast<int>(ResSource::Net));
    lib.Set("ResSource", sources);
}

void OpenContentAssetsLua(engine::LuaState& state) {
    // A state that is not open is left alone, and none of the three libraries is added.
    if (!state.IsOpen()) return;
    OpenAssetManagerLua(state);
    OpenSingleDownLoadLua(state);
    OpenPrefabPreLoadLua(state);
}

}  // namespace poke
