#pragma once

namespace engine {
class LuaState;
}  // namespace engine

namespace poke {

// The content side offered to scripts: `AssetManager`, `SingleDownLoad` and
// `PrefabPreLoad`, each a library whose Instance() gives the live singleton.
//   local tex = AssetManager.Instance():LoadAsset(AssetManager.AssetType.Texture, key, "")
//   SingleDownLoad.Instance():DownLoad(url, function(req) print(req.text) end)
//   local card = PrefabPreLoad.Instance():GetPrefab("Assets/client_res/prefab/ui/card.prefab")
void OpenContentAssetsLua(engine::LuaState& state);

// The three parts, each opened by OpenContentAssetsLua.
void OpenAssetManagerLua(engine::LuaState& state);
void OpenSingleDownLoadLua(engine::LuaState& state);
void OpenPrefabPreLoadLua(engine::LuaState& state);

}  // namespace poke
