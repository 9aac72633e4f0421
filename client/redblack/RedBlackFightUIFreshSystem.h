#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "client/table/SystemBase.h"
#include "client/ui/FuncUiBase.h"
#include "client/ui/IUIFre.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

class red_black_view;

// Key 0: the win-rate bars, the chip labels and the desk numbers from the
// stored show. No state.
class RB_InitDataFresh : public IUIFre {
public:
    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;

    void SetData();
    // Blue's rate, kept to 0..100: the bars share 759 and the texts read r% and 100 - r%.
    static void SetWinRate(red_black_view& view, int32_t rate);
    static void SetChipNumbers(red_black_view& view);
    static void SetDeskNumbers(red_black_view& view);
};

// The table's refreshers by eRedBlackFightUI key, made together with the
// registry: key 0 here, key 1 (the chip selection) from the maker the
// buttons' owner installs; without one key 1 stays empty.
class RedBlackFightFuncUi : public FuncUiBase {
public:
    static constexpr int32_t kKeys = 2;
    using Maker = std::function<std::unique_ptr<IUIFre>()>;

    RedBlackFightFuncUi();

    static void SetSelectChipMaker(Maker maker);

private:
    // The refreshers, made as the registry is (its constructor's body).
    bool MakeRefreshers();
    bool mMade_ = MakeRefreshers();
};

// The table's refresh router: eFreshUI and eForceFreshUI run the refresher of
// their key, eClearOldData drops the registry so the next request builds a
// new one. Never consumes a message; eGameOver disposes every refresher.
class RedBlackFightUIFreshSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr std::array<eMsg, 3> eMsgs = {eMsg::eFreshUI, eMsg::eForceFreshUI, eMsg::eClearOldData};

    ~RedBlackFightUIFreshSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    // The registry, made on first use.
    RedBlackFightFuncUi& mModual();
    bool HasModule() const;

    // A refresh key, boxed as the enumeration or as an int; none (logged) otherwise.
    static std::optional<int32_t> ReadKey(const std::any& extra);

protected:
    RedBlackFightUIFreshSystem();

private:
    void DisposeInfo();
    std::unique_ptr<RedBlackFightFuncUi> _module;
    bool mSubscribed_ = false;
};

}  // namespace poke
