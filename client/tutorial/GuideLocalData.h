#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/eMsg.h"
#include "client/core/Result.h"

namespace poke {

// When a step shows: at once, on the game's eRefreshTutorial, on the game's
// eTutorialTriggerFromLocal, or never (it only waits for the next trigger).
enum class guideTriggerType : int32_t { AutoTrigger = 0, MessageTrigger = 1, LocalTrigger = 2, ButtonTrigger = 3 };

// The step kinds; each value has its own class.
enum class guideType : int32_t {
    NoOperator = 0,
    ButtonClick = 1,
    PickCard_DiscardPile = 2,
    PickCard_NormalPile = 3,
    MoveCard = 4,
    GroupCards = 5,
    PokeCard = 6,
    PickCard_DiscardPile_Ry500 = 7,
    GroupCards_Ry500 = 8,
    GroupCards_MalayRy = 9,
};

// One step of a step file, member for member as the file writes it. The
// kind's own record stays JSON text in `itemData` until the step shows.
struct GuideLocalData {
    int32_t trigger_type = 0;
    int32_t guide_type = 0;
    bool isNeedSendMsg = false;
    std::string msgID;
    bool showPlayerName = false;
    std::string content_str;
    bool showBtn = false;
    std::string btn_str;
    std::string itemData;
    bool isShowGuide = false;
    bool isNeedMask = false;
    bool isCardHighLightObj = false;
    std::vector<std::string> highLightObjList;
    bool isPosGuideLeft = false;
    bool isGuideOffest = false;
    int32_t guideOffset_x = 0;
    int32_t guideOffset_y = 0;
    bool isNeedThrowMsg = false;
    std::string localMsgId;
};

// The kinds' records inside `itemData`.
struct GuideNormalClick {
    std::string btnAbsPath;
    bool isFinger = false;
    int32_t offest_x = 0;
    int32_t offest_y = 0;
};

struct GuideMoveCard {
    std::string cardId;
    std::string _desCardId;
    int32_t targetIndex = 0;
};

struct GuidePokeCard {
    std::string cardId;
};

struct GuideGroupCards {
    std::vector<std::string> cardsList;
};

struct GuidePokeCard_DisArea {
    std::string cardId;
    bool isFinger = false;
    int32_t offest_x = 0;
    int32_t offest_y = 0;
};

// Readers of the step file and its records. A member of the wrong type, or
// text that is not one JSON object, fails with the member's name; missing
// members keep their defaults.
class GuideLocalDataReader {
public:
    // The file's `guideLocalDatas`, in file order.
    static Result<std::vector<GuideLocalData>> ParseStepFile(std::string_view text);
    static Result<GuideNormalClick> ParseNormalClick(std::string_view text);
    static Result<GuideMoveCard> ParseMoveCard(std::string_view text);
    static Result<GuidePokeCard> ParsePokeCard(std::string_view text);
    static Result<GuideGroupCards> ParseGroupCards(std::string_view text);
    static Result<GuidePokeCard_DisArea> ParsePokeCardDisArea(std::string_view text);

    // Card text "Suit, rank, stack" (blanks anywhere ignored) to the card
    // value stack × 128 + suit × 16 + rank. Not three parts, a suit that is no
    // suit name, a rank outside 1..13 or a stack outside 0..3: not a card.
    static Result<int32_t> CardValue(std::string_view text);

    // The bus message a step posts when it ends, by its member name; none
    // for a name the client does not have.
    static std::optional<eMsg> MsgByName(std::string_view name);
};

}  // namespace poke
