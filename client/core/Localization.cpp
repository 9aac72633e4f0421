/*
 * Swaps the bound language table and pushes its texts to the registered widgets. A change builds
 * the module path from the language name, runs the reload chunk through the table source, binds
 * the result and refreshes the widgets; the outcome then goes to the host, as a stored name or a
 * tip. Entries hold widgets weakly, and expired ones are purged before the list is searched,
 * copied or counted.
 */
#include "client/core/Localization.h"

#include <algorithm>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Settings.h"

namespace poke {

namespace {

// Used until the app installs its host (store the choice, log the failure).
class DefaultHost : public ILocalizationHost {
public:
    void StoreLanguage(const std::string& name) override { engine::Settings::SetString("LANGUAGE", name); }
    void ShowTips(const std::string& text, float) override { CustomDebug::LogWarning(text); }
};

}  // namespace

std::string Localization::ReloadChunk(const std::string& modulePath) {
    ENGINE_SLOT_STATIC(Localization, ReloadChunk, modulePath);
    // Lua's require returns the cached module while package.loaded has it, so the entry is cleared
    // first. For "a/b" the chunk is package.loaded['a/b'] = nil;require 'a/b'.
    return CompositeFormat("package.loaded['{0}'] = nil;require '{1}'", {modulePath, modulePath});
}

bool Localization::ChangeLanguage(const std::string& name) {
    ENGINE_SLOT_STATIC(Localization, ChangeLanguage, name);
    Localization& self = Instance();
    // The name is stored only after the switch has worked, so a failed change leaves the stored
    // choice alone.
    if (self.ChangeLanguageIns(name)) {
        if (!self.mHost) self.mHost = std::make_shared<DefaultHost>();
        self.mHost->StoreLanguage(name);
        return true;
    }
    if (!self.mHost) self.mHost = std::make_shared<DefaultHost>();
    self.mHost->ShowTips(self.GetStringIns("LGAGE_WARM0"), 5.0f);
    return false;
}

bool Localization::ChangeLanguageIns(const std::string& name) {
    ENGINE_SLOT(Localization, ChangeLanguageIns, name);
    if (!mSource) return false;
    const std::string modulePath = CompositeFormat(local_path, {name});
    // For "en" this asks for Assets/client_res/lua_table/language_en/localization.txt, before any
    // Lua runs.
    if (!mSource->HasAsset("Assets/client_res/" + modulePath + ".txt")) return false;
    std::shared_ptr<localization_interface> table = mSource->RunAndBind(ReloadChunk(modulePath));
    if (!table) return false;  // the previous table stays bound
    // Bound before the refresh, because SetAllText reads its texts through mLua_.
    mLua_ = std::move(table);
    SetAllText();
    return true;
}

std::string Localization::GetStringIns(const std::string& key) {
    ENGINE_SLOT(Localization, GetStringIns, key);
    if (!mLua_) return {};
    return mLua_->GetStr(key, "val");
}

void Localization::Purge() {
    ENGINE_SLOT(Localization, Purge);
    std::erase_if(mTxtDic_, [](const TextEntry& e) { return e.alive.expired(); });
}

void Localization::SetTxtIns(ILocalizeText* t, const std::string& key) {
    ENGINE_SLOT(Localization, SetTxtIns, t, key);
    if (!t) return;
    Purge();
    // Matching by address is sound only after the purge: a new widget at a dead one's address
    // would otherwise take over an expired entry and miss later refreshes.
    auto it = std::find_if(mTxtDic_.begin(), mTxtDic_.end(), [t](const TextEntry& e) { return e.key == t; });
    if (it != mTxtDic_.end()) {
        it->textKey = key;
    } else {
        mTxtDic_.push_back({t, t->TextHandle(), key});
    }
    // Without a table the widget is only registered; the first successful language change sets its
    // text.
    if (mLua_) t->SetLocalizedText(GetStringIns(key));
}

void Localization::RemoveTxtIns(ILocalizeText* t) {
    ENGINE_SLOT(Localization, RemoveTxtIns, t);
    if (!t) return;
    Purge();
    std::erase_if(mTxtDic_, [t](const TextEntry& e) { return e.key == t; });
}

void Localization::SetAllText() {
    ENGINE_SLOT(Localization, SetAllText);
    Purge();
    // Copied: a widget may register or go away while its text is set.
    std::vector<TextEntry> entries = mTxtDic_;
    for (const TextEntry& e : entries) {
        std::shared_ptr<ILocalizeText*> alive = e.alive.lock();
        if (alive) (*alive)->SetLocalizedText(GetStringIns(e.textKey));
    }
}

size_t Localization::RegisteredCount() {
    ENGINE_SLOT(Localization, RegisteredCount);
    Purge();
    return mTxtDic_.size();
}

}  // namespace poke
