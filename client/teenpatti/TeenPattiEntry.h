#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/lobby/GameEntryBase.h"
#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/template/Template.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

// The makers of the table's systems that live in their own modules; each
// module installs its maker. A slot without a maker makes nothing, and the
// table then runs without that system.
struct TeenPattiSystemMakers {
    using Maker = std::function<std::unique_ptr<ISystem>()>;

    Maker buttons;    // the table buttons
    Maker showPop;    // chat bubbles
    Maker emoji;      // emoji over the heads
    Maker panel;      // the action panel
    Maker uiFresh;    // the refresh router
    Maker extension;  // the turn warning
    Maker observer;   // the watcher tip

    static void Set(TeenPattiSystemMakers makers);
    static const TeenPattiSystemMakers& Get();
};

// A bus subscriber of another layer kept in the round's system list: it
// subscribes and ends itself; this only owns it for the round.
class TeenPattiHeldSystem : public ISystem {
public:
    explicit TeenPattiHeldSystem(std::unique_ptr<IMsg> held) : mHeld(std::move(held)) {
        ENGINE_SLOT_CTOR(TeenPattiHeldSystem, held);
    }
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    IMsg* Held() const {
        ENGINE_SLOT(TeenPattiHeldSystem, Held);
        return mHeld.get();
    }

private:
    std::unique_ptr<IMsg> mHeld;
};

// The entries of a Teen Patti table round, gold and gem. Each builds the
// round's data under key 10 and the round's systems in the order their bus
// handlers must run, then asks for stage 0. Main thread.
class TeenPattiEntryBase : public enter::GameEntryBase {
public:
    static constexpr int32_t kTableMusic = 62;
    static constexpr float kMusicFade = 2.f;
    static constexpr float kWifiX = -40.f;
    static constexpr float kWifiY = -150.f;

    // The round's table and systems; none (the table has its own view).
    std::shared_ptr<IGameViewCreator> GetCreator() override;
    // None: the stage machine is one of the table's systems.
    std::shared_ptr<IGameStageMgr> GetState() override;
    // The table's music over a fade; always 0.
    int32_t Enter() override;

    bool IsGem() const {
        ENGINE_SLOT(TeenPattiEntryBase, IsGem);
        return mIsGem;
    }

protected:
    explicit TeenPattiEntryBase(bool gem) : mIsGem(gem) { ENGINE_SLOT_CTOR(TeenPattiEntryBase, gem); }

private:
    bool mIsGem;
};

class TeenPattiEntry : public TeenPattiEntryBase {
public:
    TeenPattiEntry() : TeenPattiEntryBase(false) { ENGINE_SLOT_CTOR(TeenPattiEntry); }
};

class TeenPattiGemEntry : public TeenPattiEntryBase {
public:
    TeenPattiGemEntry() : TeenPattiEntryBase(true) { ENGINE_SLOT_CTOR(TeenPattiGemEntry); }
};

// Head layouts made from a template: one copy per parent.
class TeenPattiGameViewCreator {
public:
    TeenPattiGameViewCreator() { ENGINE_SLOT_CTOR(TeenPattiGameViewCreator); }

    // One copy of the template at `oriPath` under each parent, anchored at
    // the parent's anchor; none for a missing parent or template (logged).
    static std::vector<engine::GameObject*> CreateHeadObjects(const std::vector<engine::RectTransform*>& rts,
                                                              const std::string& oriPath);

    // One head record per parent, in order: what `creator` makes of that
    // parent's copy (none where no copy was made).
    template <class Info>
    static std::vector<std::shared_ptr<Info>> CreateHeadTool(
        const std::vector<engine::RectTransform*>& rts, const std::string& oriPath,
        const std::function<std::shared_ptr<Info>(engine::GameObject*)>& creator) {
        std::vector<engine::GameObject*> heads = CreateHeadObjects(rts, oriPath);
        std::vector<std::shared_ptr<Info>> infos(heads.size());
        for (size_t i = 0; i < heads.size(); ++i)
            if (heads[i] && creator) infos[i] = creator(heads[i]);
        return infos;
    }
};

}  // namespace poke
