#pragma once

#include <memory>
#include <vector>

#include "client/teenpatti/TeenPattiFreshHooks.h"
#include "client/ui/IUIFre.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

class TeenPattiData;

// Chips flying from each queued bettor's seat to the pot.
class TeenPattiAddBetsFre : public IUIFre {
public:
    void Fresh() override;
    // Every running flight lands now (its end action runs).
    void ForceFresh() override;
    void Dispose() override;

    std::vector<TeenPattiEffectPtr> mEffects;
    // Those of earlier refreshes, still on their way.
    std::vector<TeenPattiEffectPtr> mRunningOn;
};

// The pot number on the desk: rolled to the pot, or written at once.
class TeenPattiDeskBetsFre : public IUIFre {
public:
    TeenPattiDeskBetsFre();
    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;

    // The gold desk's effect node; none on a gem table.
    engine::ObjectRef mEffect;

private:
    engine::Text* Label() const;
};

// The pot paid out to the winner; the heads show the new money after it.
class TeenPattiSettlementFre : public IUIFre {
public:
    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;

    TeenPattiEffectPtr _flyCoins;
};

}  // namespace poke
