#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/cards/NGroupData.h"
#include "client/ui/UIBase.h"
#include "engine/scene/Component.h"

namespace engine {
class DevOverlay;
class GameObject;
}  // namespace engine

namespace poke {

enum class eSuitEnum : int32_t { Joker = 0, MeiHua = 1, Diamond = 2, Black = 3, Heart = 4 };

// A test card set in a scene.
struct Card {
    int32_t _stack = 0;  // deck copy 0..3
    eSuitEnum _suit = eSuitEnum::Joker;
    int32_t _rank = 1;  // 1 (ace) .. 13 (king)
};

// A test card of the hold'em odds test: suit index 0..3, rank index 0..12.
struct CardItem {
    int32_t _suit = 0;
    int32_t _rank = 0;
};

// A test deal: a joker rank and card values.
struct SaveDataX {
    int32_t joker = 0;
    std::vector<int32_t> mCard;
};

// Holds a test deal set in a scene; nothing reads it.
class TestInitCard : public engine::Component {
public:
    SaveDataX mCard;
};

// A developer component that adds its overlay step while it is enabled.
class DevOverlayUser : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnDevGui(engine::DevOverlay& overlay) = 0;

private:
    uint64_t mStep = 0;
};

// Prints the card values of two hands set in the scene, and decodes one value.
class GenerateCardOrgData : public DevOverlayUser {
public:
    std::vector<Card> _handCards;
    std::vector<Card> _strickCards;
    int32_t _codeCard = 0;

    void OnDevGui(engine::DevOverlay& overlay) override;
    void OutLog();
    void RevertCard();
    // "v ," for each card's value.
    static std::string ValuesText(const std::vector<Card>& cards);
};

// Parses a hand written as text and prints its automatic grouping.
//   "joker:7 cards:1:A 1:2 1:3 2:7 " (suit digit, a colon, a rank, a blank each)
class NewGroupTest : public DevOverlayUser {
public:
    static constexpr size_t kMaxCards = 14;
    std::string mPokeStr;
    std::vector<int32_t> mCards;
    int32_t mJoker = -1;
    static const std::map<std::string, int32_t>& mRankDic();

    void OnDevGui(engine::DevOverlay& overlay) override;
    // Parses, then groups and logs each group; the groups found.
    std::vector<NGroupData> Group();
    // False when the text has no joker clause (nothing parsed).
    bool ParsePoke();
    static std::string ShowGroups(const std::vector<int32_t>& cards, const NGroupData& group);
    static std::string GetName(int32_t mSeqType);
};

// An empty pop-up for trying views: a mask, a panel and one button that closes it.
class test_view : public UIBase {
public:
    static constexpr const char* kName = "test_view";
    static void Register();

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    ViewType GetViewType() override;
    void OnClickBtn();

    engine::GameObject* mask_tr = nullptr;
    engine::GameObject* ViewNode_tr = nullptr;
    engine::GameObject* btn_tr = nullptr;
};

}  // namespace poke
