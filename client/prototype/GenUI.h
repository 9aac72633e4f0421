/*
 * Declares the entity that runs the table's controls: click handlers for the buttons, a message
 * handler, and the routines that lay out the settlement. A settlement passes through here as
 * JieSuanData, whose packed entries become card records, then connected and unconnected groups,
 * then rows. The static helpers work on lists given by the caller and return through reference
 * parameters, so they need no GenUI object. The id of the running settlement is kept in mRoutine,
 * which is how other code can ask whether the display is still busy.
 */
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "client/cards/PokeData.h"
#include "client/cards/PokeInnerData.h"
#include "client/core/GameCenter.h"
#include "client/prototype/ProtoTypes.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

class Player;

using InnerList = std::vector<std::unique_ptr<PokeInnerData>>;

// One seat's part of the settlement display.
struct LayPoke {
    engine::Handle<engine::GameObject> meldParent;
    engine::Handle<engine::GameObject> deadWoodParent;
    engine::Handle<engine::GameObject> mOriPos;  // none: the cards fly from where they are
    // Borrowed, not owned: the InnerList has to stay alive for as long as a row is being laid from
    // it.
    InnerList* mInner = nullptr;
    // Bare pointers to records that a PokeList owns. Releasing that list hands the records back to
    // the pool, so these vectors must be dropped first.
    std::vector<PokeData*> mConnectPoke;
    std::vector<PokeData*> mNoConnectPoke;
};

// The offline table's controls (UI): the buttons, whose turn it is, the gin
// and knock offers, the claim, and the settlement display that lays both
// hands out in rows of melds and deadwood.
class GenUI : public GameEntity {
public:
    static constexpr float kCardWidth = 100.f;
    static constexpr float kInterOff = 6.f;
    static constexpr float kMinStep = 10.f;
    static constexpr float kMaxStep = 76.f;
    static constexpr float kMeldRow = 610.f;
    static constexpr float kDeadRow = 440.f;
    static constexpr double kFlight = 0.5;
    static constexpr double kPause = 0.4;
    static constexpr float kSlideY = -362.f;
    static constexpr double kSlide = 0.6;

    explicit GenUI(int32_t id);
    ~GenUI() override;

    void GenClick();
    void KikeClick();
    void GetCardClick();
    void PlayCardClick();
    void SameSortClick();
    void ConnectSortClick();
    void AutoSortClick();

    std::shared_ptr<Player> player() const;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    void SendServerJieSuan(eWinType type);
    void DoJieSuan(const JieSuanData& data);
    void Dispose() override;

    static void GetAllPokeData(const std::vector<int32_t>& marked, PokeList& all);
    static void GetConnectAndNoConnectPokeData(const PokeList& allL, std::vector<PokeData*>& connectL,
                                               std::vector<PokeData*>& noConnectL);
    static void GetInnerData(const PokeList& data, InnerList& info);
    // Gives two results: the x to start from as the return value, and the spacing through interX.
    static float GetOriX(float totalL, float width, int32_t t, int32_t n, float interOff, float min, float max,
                         float& interX);
    static glm::vec3 GetMeldOri(const InnerList& info, float interOff, float min, float max, float& interX);
    static glm::vec3 GetDeadWoodOri(size_t count, float interOff, float min, float max, float& interX);

    engine::Handle<engine::GameObject> m777, m123, mAuto, mGen, mKike, mGetCard, mPlayCard;
    engine::Handle<engine::Text> mTurnTex;
    engine::Handle<engine::GameObject> mHook, mPoke, mJieSuan, mSelfOri, mOtherOri, mRoot, mPokeDown, mStackOb,
        mPokeRoot, mSelfDead, mOtherDead, mOtherPokePoint;

    // Asks the routine system about the stored id instead of keeping a flag, so there is nothing
    // to reset when the routine ends.
    bool SettlementRunning() const {
        ENGINE_SLOT(GenUI, SettlementRunning);
         return engine::Routines::IsRunning(mRoutine); }

private:
    // Shares ownership of the data, because the routine goes on after the caller's own reference
    // may be gone.
    engine::Routine ShowJieSuan_cor(std::shared_ptr<JieSuanData> data);
    // Takes the seat by reference, so the LayPoke must outlive the routine.
    engine::Routine LayRow(LayPoke& lay);
    // The record is passed by value, so the flight keeps its own copy even if the list's record is
    // released meanwhile.
    engine::Routine Fly(PokeData record, engine::GameObject* parent, engine::GameObject* from, float x);
    void SetShown(engine::GameObject* ob, bool shown);
    engine::RoutineId mRoutine = 0;
    engine::Tween mSlide;
};

}  // namespace poke
