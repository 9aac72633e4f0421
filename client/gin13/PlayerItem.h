#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "client/cards/GinPokeData.h"
#include "client/cards/GinPokeGroup.h"
#include "client/cards/GinPokeGroups.h"
#include "client/core/role/PlayMethodType.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "game.pb.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

class GinPokeMono;

// One row of a settlement board: head, name, result badge, money, the deal's
// figures and the declared hand laid out in its groups, each outlined in its
// meld's colour. The board adds it to each clone of its row template and
// fills it once.
class PlayerItem : public UIBase {
public:
    // The card strip's layout, in the strip's units.
    struct sizeConfig {
        float mMarginOffset = 10.f;
        float mCardWidth = 90.f * 0.6f;
        float mCardInter = 32.f;
        float mGroupInter = 15.f;
        float mCardHeight = 130.f * 0.6f;
    };
    // How a row kind lays its strip out: sizes, the cards' height line, their
    // scale against the measured factor, and the flight time when animated.
    struct StripLook {
        sizeConfig size;
        float lineY = -68.f;
        float scale = 0.6f;
        float flyTime = 0.4f;
    };

    static constexpr const char* kChipSprite = "Assets/client_res/ui_atlas/common/icon_chip.asset";
    static constexpr const char* kCoinSprite = "Assets/client_res/ui_atlas/cards/coin_small.asset";
    static constexpr const char* kDropSprite = "Assets/client_res/ui_atlas/cards/sign_drop.asset";
    static constexpr const char* kLostSprite = "Assets/client_res/ui_atlas/cards/sign_lost.asset";
    static constexpr const char* kWinnerSprite = "Assets/client_res/ui_atlas/cards/sign_winner.asset";
    static constexpr const char* kGreenBack = "Assets/client_res/ui_atlas/jiesuan/js_green.asset";
    static constexpr const char* kRedBack = "Assets/client_res/ui_atlas/jiesuan/js_red.asset";
    static constexpr const char* kGreyBack = "Assets/client_res/ui_atlas/jiesuan/js_grey.asset";
    static constexpr float kCardInterval = 0.07f;
    // The card strip's unscaled card width the factor maps to.
    static constexpr float kCardDesignWidth = 90.f;

    void Awake() override;

    void SetPlayerData(const game::PlayerSettle& data, bool needAni, int32_t joker, PlayMethodType gameType);
    void FreshInfo(bool needAni, PlayMethodType gameType);
    std::string GetResSprite(const game::PlayerSettle& player);
    std::string GetBackSprite();

    virtual StripLook Look() const;
    engine::Routine GroupMoveCor(GinPokeGroups groups, float inter);
    void SetGroupOuterColor(const GinPokeGroup& ginPokeGroup, const sizeConfig& config, float card_pos);
    std::vector<GinPokeGroup> DealWithDeadwoodGroup(std::span<const GinPokeGroup> _orgGroups);
    void SetItemScrollContentSize(const std::vector<GinPokeGroup>& groups, const sizeConfig& config);
    static float GroupSize(const GinPokeGroup& group, const sizeConfig& config);
    GinPokeMono* GetOneCard(GinPokeData data);
    engine::Routine CardMoveCor(engine::RectTransform* card, glm::vec3 dest, float flyTime);
    static glm::vec2 LerpEx(glm::vec2 a, glm::vec2 b, float t);

    // The card scale factor, measured once per process from the first card
    // laid out (-1 until then).
    static float mCardScale() {
        ENGINE_SLOT_STATIC(PlayerItem, mCardScale);
        return sCardScale;
    }
    static void ResetCardScaleForTests() { sCardScale = -1.f; }
    // The factor for a card object `width` units wide: 90 over it, or over
    // the card's design width when the object has no width yet.
    static float MeasureCardScale(float width);

    const game::PlayerSettle& mPlayer() const {
        ENGINE_SLOT(PlayerItem, mPlayer);
        return mPlayer_;
    }
    int32_t mJoker() const {
        ENGINE_SLOT(PlayerItem, mJoker);
        return mJoker_;
    }

    engine::Image* red_img = nullptr;
    engine::Image* green_img = nullptr;
    engine::GameObject* head_img = nullptr;
    engine::Text* name_txt = nullptr;
    engine::Image* res_img = nullptr;
    engine::Text* getCoinNum_txt = nullptr;
    engine::Image* pointback_img = nullptr;
    engine::Text* pointTitle_txt = nullptr;
    engine::Text* coinNum_txt = nullptr;
    engine::Text* pointNum_txt = nullptr;
    engine::Text* all_pointNum_txt = nullptr;
    engine::GameObject* innerScroll_tr = nullptr;
    engine::RectTransform* Content_tr = nullptr;
    engine::GameObject* outer_img = nullptr;
    engine::Image* iconType = nullptr;

private:
    // The amount as the table's currency shows it: decimals of the gem unit
    // on gem tables, abbreviated whole gold elsewhere.
    static std::string MoneyText(int64_t amount);
    static bool IsGemTable();

    static inline float sCardScale = -1.f;
    game::PlayerSettle mPlayer_;
    int32_t mJoker_ = -1;
};

// The tournament board's row: the same row with full-size cards.
class PrixPlayerItem : public PlayerItem {
public:
    StripLook Look() const override;
};

}  // namespace poke
