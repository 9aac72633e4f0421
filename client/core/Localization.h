/*
 * Offers static calls that forward to the one instance, whose Ins methods work on a single bound
 * table and a single widget list. A table source must be set before a language change can succeed.
 * Until one has, lookups return an empty string, though widgets can already register.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/core/ILocalizeText.h"
#include "client/core/Singleton.h"
#include "client/core/localization_interface.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Turns text keys into the current language's texts and keeps the registered
// text widgets in step with the language. Survives logout. Main thread only.
class Localization : public Singleton<Localization> {
    friend class Singleton<Localization>;

public:
    // The language name replaces {0}: "en" gives lua_table/language_en/localization, which serves
    // as the Lua module name and as the middle of the asset path.
    static constexpr const char* local_path = "lua_table/language_{0}/localization";

    static std::string GetStr(const std::string& key) {
        ENGINE_SLOT_STATIC(Localization, GetStr, key);
        return Instance().GetStringIns(key);
    }
    static bool ChangeLanguage(const std::string& name);
    static void SetTxt(ILocalizeText* t, const std::string& key) {
        ENGINE_SLOT_STATIC(Localization, SetTxt, t, key);
        Instance().SetTxtIns(t, key);
    }
    static void RemoveTxt(ILocalizeText* t) {
        ENGINE_SLOT_STATIC(Localization, RemoveTxt, t);
        Instance().RemoveTxtIns(t);
    }

    std::string GetStringIns(const std::string& key);
    bool ChangeLanguageIns(const std::string& name);
    void SetTxtIns(ILocalizeText* t, const std::string& key);
    void RemoveTxtIns(ILocalizeText* t);
    void SetAllText();

    // Wiring: where tables come from, where the choice is stored.
    void SetTableSource(std::shared_ptr<ILanguageTableSource> source) {
        ENGINE_SLOT(Localization, SetTableSource, source);
        mSource = std::move(source);
    }
    void SetHost(std::shared_ptr<ILocalizationHost> host) {
        ENGINE_SLOT(Localization, SetHost, host);
        mHost = std::move(host);
    }

    bool HasLanguage() const {
        ENGINE_SLOT(Localization, HasLanguage);
        return mLua_ != nullptr;
    }
    size_t RegisteredCount();

    // The chunk that drops and reloads a language module.
    static std::string ReloadChunk(const std::string& modulePath);

    // Clears nothing, which is how the table, the widgets and the wiring outlast a release.
    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(Localization, poke::Singleton<poke::Localization>, ReleaseIns);
    }

private:
    Localization() = default;
    struct TextEntry {
        // Compared as an address only; calls to the widget go through alive.
        const ILocalizeText* key;
        std::weak_ptr<ILocalizeText*> alive;
        std::string textKey;
    };
    // Must run before addresses in mTxtDic_ are compared.
    void Purge();

    std::vector<TextEntry> mTxtDic_;
    // Null until a language change succeeds, then replaced as a whole.
    std::shared_ptr<localization_interface> mLua_;
    std::shared_ptr<ILanguageTableSource> mSource;
    // May stay null: ChangeLanguage puts in a default host when it needs one.
    std::shared_ptr<ILocalizationHost> mHost;
};

}  // namespace poke
