#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "client/core/IMsg.h"
#include "client/rummy500/Rummy500FreshHooks.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UITypes.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
struct Sprite;
}  // namespace engine

namespace poke {

// One table meld slot ("meld" + its number under the view's melds_tr): lays
// its meld's cards out in its frame, blinks the cards a meld just gained,
// shows the tip when the selection can be laid here and, tapped while
// tipped, chooses itself as the selection's target. Main thread.
class Rummy500CardsGroup : public engine::Component, public IMsg, public IRummy500MeldSlot {
public:
    static constexpr const char* kNorFinger = "Assets/client_res/ui_atlas/teenpatti/copy01_hand1.asset";
    static constexpr const char* kHighFinger = "Assets/client_res/ui_atlas/teenpatti/copy01_hand2.asset";

    // What the slot reads of the hand and the tutorial. Missing hooks read as:
    // cards spread evenly at half a card, placed at once, the hand card width
    // 105, the selection as the selection scratch holds it, no tutorial.
    struct Hooks {
        // x of card `index` of `count` in a frame `frameWidth` wide.
        std::function<float(int32_t index, int32_t count, float frameWidth, float cardWidth)> interval;
        // A timed world move; `arrived` runs once the card is there.
        std::function<void(engine::GameObject* card, glm::vec3 pos, glm::vec3 scale, glm::quat rot, float duration,
                           std::function<void()> arrived)>
            move;
        std::function<float()> cardWidth;
        // The selected hand cards by their original values.
        std::function<std::vector<int32_t>()> selectedCards;
        std::function<bool()> isInTutorial;
        std::function<void()> triggerTutorial;
    };
    static void SetHooks(Hooks hooks);

    // The slot component of `object`, added and initialised when it has none.
    static Rummy500CardsGroup* Get(engine::GameObject* object);

    ~Rummy500CardsGroup() override;

    void InitData();
    void InitMetrix() override;
    // Shows a meld; none clears the slot.
    void FreshGroup(const std::vector<int32_t>* cards, glm::vec3 meldScale);
    void UpdateRangeScale(glm::vec3 meldScale);
    // The refreshers' uniform scale.
    void FreshGroup(const std::vector<int32_t>* cards, float scale) override {
        ENGINE_SLOT_OVERLOAD(Rummy500CardsGroup, FreshGroup, "(vector<int32_t>ptr,float)", cards, scale);
         FreshGroup(cards, glm::vec3(scale)); }
    void UpdateRangeScale(float scale) override {
        ENGINE_SLOT_OVERLOAD(Rummy500CardsGroup, UpdateRangeScale, "(float)", scale);
         UpdateRangeScale(glm::vec3(scale)); }
    void StartHighLight(float time) override;
    void StopHighLight() override;
    void RstColor() override;
    void Dispose() override;
    bool mEmpty() const override {
        ENGINE_SLOT(Rummy500CardsGroup, mEmpty);
        return mEmpty_;
    }
    void ReBuildCardsGroup();
    void OnClick();
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    void OnDestroy() override;

    // The slot number of its name (the number after the last "d"); -1 without one.
    int32_t SlotNumber() const;
    bool IsTip() const {
        ENGINE_SLOT(Rummy500CardsGroup, IsTip);
        return _isTip;
    }

    engine::Image* mMeldIMG = nullptr;
    engine::Image* mHighFrame = nullptr;
    engine::Image* mFinger = nullptr;
    std::vector<int32_t> mCards;
    engine::Handle<engine::RectTransform> _groupRoot;
    engine::Handle<engine::RectTransform> _AreaRoot;
    glm::vec3 mCurMeldScale{0.f};
    glm::vec3 _groupCardScale{0.4f};
    bool mEmpty_ = true;
    float _normalRate = 0.97f;
    float _outRate = 0.72f;
    glm::mat4 _normalMatrix{1.f};
    glm::mat4 _outRangeMatrix{1.f};
    std::optional<engine::Sequence> _tipTween;
    std::optional<engine::Sequence> _colorTween;
    bool _isTip = false;
    std::map<int32_t, engine::ObjectRef> _refCards;
    std::shared_ptr<engine::Sprite> _norFinger;
    std::shared_ptr<engine::Sprite> _highFinger;
    engine::Color _initCardColor{1.f, 1.f, 1.f, 1.f};
    engine::Color _tipCardColor{0.4f, 0.8666667f, 0.45882353f, 1.f};

private:
    void HighTipWork(bool on);
    void OnArrive(int32_t index, std::vector<int32_t> added);
    void TintCards(const std::vector<int32_t>& cards, engine::Color color);
    // True when a tap here would lay a new meld while slots 0 to 17 are full.
    bool NewMeldRefused() const;

    bool mSubscribed_ = false;
    // The frame width and card width of the last layout.
    float mFrameWidth_ = 0.f;
    float mCardWidth_ = 0.f;
    static inline Hooks sHooks;
};

}  // namespace poke
