/*
 * Turns the tutorial's JSON text into typed records, and the short texts found in them into a card
 * number or a bus message. ParseStepFile checks its text through ParseObject and hands each list
 * entry to ReadStep. The record readers go through ReadRecord, which makes the same check and then
 * runs a small fill function that names the keys. Both ways end in ReadAll, where M ties a key to
 * the field it fills. Failures travel back as Result errors, so a half-filled record is dropped
 * and never returned.
 */
#include "client/tutorial/GuideLocalData.h"

#include <array>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "client/content/StrictJson.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

using Json = nlohmann::json;

// The UTF-8 byte order mark. The literal holds no zero byte, so the view is the full three bytes
// long, and ParseObject cuts off exactly that length.
constexpr std::string_view kBom = "\xEF\xBB\xBF";
// A step file is a short list of steps; anything larger is not one.
constexpr size_t kMaxFileBytes = 1u << 20;

// Common entry for the step file and the records, so both get the size limit, the mark handling
// and the demand for an object at the top. A caller that gets a value back can look up keys in it
// without testing its type again.
Result<Json> ParseObject(std::string_view text) {
    // Measured before parsing, so an oversized text costs no parse. The limit itself still passes:
    // 1048576 bytes are accepted and 1048577 are not, with a leading byte order mark counted in.
    if (text.size() > kMaxFileBytes) return TextError{"the text is larger than 1 MiB"};
    // substr shortens its length to what is there, so a text shorter than the mark, even an empty
    // one, simply compares unequal and goes on to the parser.
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    Json root;
    QuietJsonParser<Json> sax(root);
    // Both signs of failure count: a false return and a message left in the handler. The handler's
    // own message wins, and the general one fills in when it left none.
    if (!Json::sax_parse(text, &sax) || !sax.error.empty()) {
        return TextError{sax.error.empty() ? std::string("the text is not JSON") : sax.error};
    }
    // A list, a number or a bare string is valid JSON too, but has no members to read, so it stops
    // here.
    if (!root.is_object()) return TextError{"the text is not a JSON object"};
    return root;
}

// Reads every member in turn; the first failure ends it.
template <class... M>
Result<void> ReadAll(const Json& o, M&&... members) {
    // The fold assigns each result to r and tests it, and && stops at the first failure, so r ends
    // up holding that error, or the last success. Members before the failing one have already been
    // written to their fields, which is why callers return the error and drop the record.
    Result<void> r;
    (void)((static_cast<bool>(r = ReadJsonMember(o, members.first, members.second))) && ...);
    return r;
}

// Pairs a key with a reference to the field, not a copy, so ReadAll writes straight into the
// record. The pair must not outlive that record; here it lives only for the one ReadAll call.
template <class T>
std::pair<const char*, T&> M(const char* key, T& slot) {
    return {key, slot};
}

// Reads one entry of the list. The fields start from the defaults of GuideLocalData, and d is
// returned only if every member was read without an error.
Result<GuideLocalData> ReadStep(const Json& o) {
    GuideLocalData d;
    // The strings are the keys looked up in the file, so renaming a struct field must leave its
    // key alone, odd spellings such as "isGuideOffest" included. The order here also decides which
    // error is reported when several members are bad. trigger_type and guide_type are kept as
    // plain integers, and itemData as text for the record readers below.
    auto r = ReadAll(o, M("trigger_type", d.trigger_type), M("guide_type", d.guide_type),
                     M("isNeedSendMsg", d.isNeedSendMsg), M("msgID", d.msgID), M("showPlayerName", d.showPlayerName),
                     M("content_str", d.content_str), M("showBtn", d.showBtn), M("btn_str", d.btn_str),
                     M("itemData", d.itemData), M("isShowGuide", d.isShowGuide), M("isNeedMask", d.isNeedMask),
                     M("isCardHighLightObj", d.isCardHighLightObj), M("highLightObjList", d.highLightObjList),
                     M("isPosGuideLeft", d.isPosGuideLeft), M("isGuideOffest", d.isGuideOffest),
                     M("guideOffset_x", d.guideOffset_x), M("guideOffset_y", d.guideOffset_y),
                     M("isNeedThrowMsg", d.isNeedThrowMsg), M("localMsgId", d.localMsgId));
    if (!r) return r.error();
    return d;
}

// The frame shared by the record readers: parse, start from a default T, let fill copy the
// members, and return the record only on success. T has to be named by the caller, while F is
// deduced from the lambda. The parsed root stays alive until fill is done, so fill may read from
// it by reference.
template <class T, class F>
Result<T> ReadRecord(std::string_view text, F fill) {
    auto root = ParseObject(text);
    if (!root) return root.error();
    T out;
    auto r = fill(*root, out);
    if (!r) return r.error();
    return out;
}

// A whole decimal integer, nothing else.
std::optional<int32_t> Decimal(std::string_view s) {
    // from_chars takes no leading blanks and no plus sign, but does take a minus and leading
    // zeros: "07" gives 7 and "-1" gives -1. Callers therefore check the range themselves.
    int32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // A number too large for int32_t sets ec. Text with a tail, such as "7x", parses as 7 but
    // leaves end before the x, and the last test rejects it.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Every bus message by its member name, for the steps that post one by name.
const auto& GuideMsgNames() {
    // The array size must equal the number of entries. Too small a size does not compile, but too
    // large a one adds entries with an empty name, which MsgByName would match for an empty text.
    // The array is static, so the returned reference stays valid. A new message can be found by
    // name only once it is added here.
    static constexpr std::array<std::pair<std::string_view, eMsg>, 214> kNames = {{
        {"eNone", eMsg::eNone},
        {"eCustomReady", eMsg::eCustomReady},
        {"eReceCard", eMsg::eReceCard},
        {"eShowCard", eMsg::eShowCard},
        {"eFirstCard", eMsg::eFirstCard},
        {"eTurnSelf", eMsg::eTurnSelf},
        {"eTurnOther", eMsg::eTurnOther},
        {"eGetCard", eMsg::eGetCard},
        {"ePlayCard", eMsg::ePlayCard},
        {"eChangeCard", eMsg::eChangeCard},
        {"eShowGen", eMsg::eShowGen},
        {"eShowKike", eMsg::eShowKike},
        {"eHideGenAKike", eMsg::eHideGenAKike},
        {"e777Click", eMsg::e777Click},
        {"e123Click", eMsg::e123Click},
        {"eAutoClick", eMsg::eAutoClick},
        {"eForcePlayCard", eMsg::eForcePlayCard},
        {"eGen", eMsg::eGen},
        {"eKike", eMsg::eKike},
        {"eJieSuan", eMsg::eJieSuan},
        {"eRemoveCard", eMsg::eRemoveCard},
        {"eNotifyGameBegin", eMsg::eNotifyGameBegin},
        {"eNew", eMsg::eNew},
        {"eFreshPlayer", eMsg::eFreshPlayer},
        {"ePlayerInto", eMsg::ePlayerInto},
        {"eGin10GameBegin", eMsg::eGin10GameBegin},
        {"eGameViewClose", eMsg::eGameViewClose},
        {"eInitCards", eMsg::eInitCards},
        {"eFreshTurn", eMsg::eFreshTurn},
        {"eRstHead", eMsg::eRstHead},
        {"eRivalDisCard", eMsg::eRivalDisCard},
        {"eRivalPickCard", eMsg::eRivalPickCard},
        {"eDiscardCard", eMsg::eDiscardCard},
        {"eDiscardAni", eMsg::eDiscardAni},
        {"ePickCardClick", eMsg::ePickCardClick},
        {"ePickCard", eMsg::ePickCard},
        {"eThrowCardClick", eMsg::eThrowCardClick},
        {"eForceDiscard", eMsg::eForceDiscard},
        {"eDeclaringTime", eMsg::eDeclaringTime},
        {"eGameDeclarCallBack", eMsg::eGameDeclarCallBack},
        {"eFreshCards", eMsg::eFreshCards},
        {"eDiscardCardFreshEnd", eMsg::eDiscardCardFreshEnd},
        {"eShowGinKnock", eMsg::eShowGinKnock},
        {"eClickExitGame", eMsg::eClickExitGame},
        {"eRivalDeclared", eMsg::eRivalDeclared},
        {"eRivalDeclaredShowChipDown", eMsg::eRivalDeclaredShowChipDown},
        {"eCardExchange", eMsg::eCardExchange},
        {"eFreshGroupResult", eMsg::eFreshGroupResult},
        {"eFreshAllDropCard", eMsg::eFreshAllDropCard},
        {"ePlayerDroped", eMsg::ePlayerDroped},
        {"eDrop", eMsg::eDrop},
        {"ePlayCardStage", eMsg::ePlayCardStage},
        {"eUpdateCardSequence", eMsg::eUpdateCardSequence},
        {"eThrowCardEffect", eMsg::eThrowCardEffect},
        {"eFreshGameChat", eMsg::eFreshGameChat},
        {"eShowGameChatPop", eMsg::eShowGameChatPop},
        {"eGameChatInput", eMsg::eGameChatInput},
        {"eClearGameChat", eMsg::eClearGameChat},
        {"eGameEmoji", eMsg::eGameEmoji},
        {"eObserver", eMsg::eObserver},
        {"eGameOverCallback", eMsg::eGameOverCallback},
        {"ePlayerLevelGame", eMsg::ePlayerLevelGame},
        {"eRefOlRewardBtnState", eMsg::eRefOlRewardBtnState},
        {"eEnterGameStageEnd", eMsg::eEnterGameStageEnd},
        {"eSplitViewEnd", eMsg::eSplitViewEnd},
        {"eGameViewCreate", eMsg::eGameViewCreate},
        {"eRefreshHeadInfo", eMsg::eRefreshHeadInfo},
        {"eBucklePoolGold", eMsg::eBucklePoolGold},
        {"eBuyGoldSuc", eMsg::eBuyGoldSuc},
        {"eRefreshFriendListWhenDelete", eMsg::eRefreshFriendListWhenDelete},
        {"eRefreshFriendListWhenAdd", eMsg::eRefreshFriendListWhenAdd},
        {"eRefreshBlackListWhenAdd", eMsg::eRefreshBlackListWhenAdd},
        {"eRefreshLobbyFriendFunctionRedPoint", eMsg::eRefreshLobbyFriendFunctionRedPoint},
        {"eRefreshOnlineAndOutLine", eMsg::eRefreshOnlineAndOutLine},
        {"eReceiveFriendChatMsg", eMsg::eReceiveFriendChatMsg},
        {"eRefreshLobbyMailFunctionRedPoint", eMsg::eRefreshLobbyMailFunctionRedPoint},
        {"eRefreshMailCollectCoins", eMsg::eRefreshMailCollectCoins},
        {"eRefreshLobbyActivity", eMsg::eRefreshLobbyActivity},
        {"eRefreshTutorial", eMsg::eRefreshTutorial},
        {"eGetGameViewIns", eMsg::eGetGameViewIns},
        {"eGetTutorialViwIns", eMsg::eGetTutorialViwIns},
        {"eUpdateRewardsFromAds", eMsg::eUpdateRewardsFromAds},
        {"eUpdateLobbyRewardsFromAds", eMsg::eUpdateLobbyRewardsFromAds},
        {"eRefreshTutorialArrowWhenGroupCards", eMsg::eRefreshTutorialArrowWhenGroupCards},
        {"eTutorialTriggerFromLocal", eMsg::eTutorialTriggerFromLocal},
        {"eTutorialTriggerToLocal", eMsg::eTutorialTriggerToLocal},
        {"eGetBuyedEmojiInfo", eMsg::eGetBuyedEmojiInfo},
        {"eShowGinJiesuanResultView", eMsg::eShowGinJiesuanResultView},
        {"eOnUpgrade", eMsg::eOnUpgrade},
        {"eGoToLobbyItem", eMsg::eGoToLobbyItem},
        {"eRefDailyPrixInfo", eMsg::eRefDailyPrixInfo},
        {"eRefTrusteeshipState", eMsg::eRefTrusteeshipState},
        {"eRefGameChipsData", eMsg::eRefGameChipsData},
        {"eAndroidBack", eMsg::eAndroidBack},
        {"eUpdateResAndLoadRes", eMsg::eUpdateResAndLoadRes},
        {"eEnterLobby", eMsg::eEnterLobby},
        {"eReCallPlayNow", eMsg::eReCallPlayNow},
        {"eHttpSendTimeOut", eMsg::eHttpSendTimeOut},
        {"eLoginHideClose", eMsg::eLoginHideClose},
        {"eGoogleLogin", eMsg::eGoogleLogin},
        {"eLoginOut", eMsg::eLoginOut},
        {"eEnterLobbyFail", eMsg::eEnterLobbyFail},
        {"eFreshStore", eMsg::eFreshStore},
        {"eFaceBookFriends", eMsg::eFaceBookFriends},
        {"eLoginSuc", eMsg::eLoginSuc},
        {"eRefreshGameViewDialTaskState", eMsg::eRefreshGameViewDialTaskState},
        {"eCalcedGin13Groups", eMsg::eCalcedGin13Groups},
        {"eCalcedGin10Groups", eMsg::eCalcedGin10Groups},
        {"eHideObjective", eMsg::eHideObjective},
        {"eTurnTimeWarn", eMsg::eTurnTimeWarn},
        {"eJiesuanViewOpen", eMsg::eJiesuanViewOpen},
        {"eStartGame", eMsg::eStartGame},
        {"eEndGame", eMsg::eEndGame},
        {"eUIBacking", eMsg::eUIBacking},
        {"eLobbyReconnect", eMsg::eLobbyReconnect},
        {"eRebuildGameBegin", eMsg::eRebuildGameBegin},
        {"eRebuildGameEnd", eMsg::eRebuildGameEnd},
        {"eRadioTableMsg", eMsg::eRadioTableMsg},
        {"eRefreshLobbyChat", eMsg::eRefreshLobbyChat},
        {"eRefreshTableChat", eMsg::eRefreshTableChat},
        {"eRefreshLobbyChatTips", eMsg::eRefreshLobbyChatTips},
        {"eRefreshLobbyItemBetInfo", eMsg::eRefreshLobbyItemBetInfo},
        {"eLobbyCreate", eMsg::eLobbyCreate},
        {"eNetQuality", eMsg::eNetQuality},
        {"eChargeSuc", eMsg::eChargeSuc},
        {"ePlayStage", eMsg::ePlayStage},
        {"eHeadCreateDown", eMsg::eHeadCreateDown},
        {"eHeadFreshDown", eMsg::eHeadFreshDown},
        {"eGameOver", eMsg::eGameOver},
        {"eQuitGame", eMsg::eQuitGame},
        {"eTP1DiscardPack", eMsg::eTP1DiscardPack},
        {"eTP2DiscardPack", eMsg::eTP2DiscardPack},
        {"eTP1SeeCard", eMsg::eTP1SeeCard},
        {"eTP2SeeCard", eMsg::eTP2SeeCard},
        {"eTP1MakeBet", eMsg::eTP1MakeBet},
        {"eTP2MakeBet", eMsg::eTP2MakeBet},
        {"eTP1ThanCard", eMsg::eTP1ThanCard},
        {"eTP2ThanCard", eMsg::eTP2ThanCard},
        {"eTPSetYouThanCard", eMsg::eTPSetYouThanCard},
        {"eTPAffirmThanCard", eMsg::eTPAffirmThanCard},
        {"eTPClickThanCardAffirm", eMsg::eTPClickThanCardAffirm},
        {"eTPRefOpBtnState", eMsg::eTPRefOpBtnState},
        {"eFreshUI", eMsg::eFreshUI},
        {"eForceFreshUI", eMsg::eForceFreshUI},
        {"eTPThanCardClick", eMsg::eTPThanCardClick},
        {"eTPOpBet", eMsg::eTPOpBet},
        {"eTPSingleGameEnd", eMsg::eTPSingleGameEnd},
        {"eFreshHeadTime", eMsg::eFreshHeadTime},
        {"eFreshHeadResult", eMsg::eFreshHeadResult},
        {"eFreshHeadThanDecisions", eMsg::eFreshHeadThanDecisions},
        {"eFreshHeadThanThink", eMsg::eFreshHeadThanThink},
        {"eClearOldData", eMsg::eClearOldData},
        {"eSwitchTable", eMsg::eSwitchTable},
        {"eGameBegin", eMsg::eGameBegin},
        {"eGameEnter", eMsg::eGameEnter},
        {"eGameChat", eMsg::eGameChat},
        {"eFreshHandCardsTip", eMsg::eFreshHandCardsTip},
        {"eR500CloseDiscardPileView", eMsg::eR500CloseDiscardPileView},
        {"eR500OpenDiscardPileView", eMsg::eR500OpenDiscardPileView},
        {"eAddDeskGroup", eMsg::eAddDeskGroup},
        {"eClearDeskGroups", eMsg::eClearDeskGroups},
        {"eGameNetMsgSend", eMsg::eGameNetMsgSend},
        {"eHintBtnActive", eMsg::eHintBtnActive},
        {"eHintCalcBegin", eMsg::eHintCalcBegin},
        {"eHintCalcEnd", eMsg::eHintCalcEnd},
        {"eR500GainDiscardReset", eMsg::eR500GainDiscardReset},
        {"eR500GainDiscardSel", eMsg::eR500GainDiscardSel},
        {"eHandCardsTipsCalc", eMsg::eHandCardsTipsCalc},
        {"eDiscardTip", eMsg::eDiscardTip},
        {"eTableHintBlink", eMsg::eTableHintBlink},
        {"eNotifySelectGroup", eMsg::eNotifySelectGroup},
        {"eCheckJokerFixCard", eMsg::eCheckJokerFixCard},
        {"eNoticeJokerResult", eMsg::eNoticeJokerResult},
        {"eTableShowFresh", eMsg::eTableShowFresh},
        {"eR500MakeDiscard", eMsg::eR500MakeDiscard},
        {"eR500SendDiscard", eMsg::eR500SendDiscard},
        {"eOpenJokerSelectUi", eMsg::eOpenJokerSelectUi},
        {"eCloseJokerSelectUi", eMsg::eCloseJokerSelectUi},
        {"eDisCardsAdd", eMsg::eDisCardsAdd},
        {"eSelfPickCard", eMsg::eSelfPickCard},
        {"eRY500SingleGameEnd", eMsg::eRY500SingleGameEnd},
        {"eRebuildDelay", eMsg::eRebuildDelay},
        {"eR500RefGold", eMsg::eR500RefGold},
        {"eNextNewGame", eMsg::eNextNewGame},
        {"eR500SendDetail", eMsg::eR500SendDetail},
        {"eR500ReapDetail", eMsg::eR500ReapDetail},
        {"eR500jiesuan", eMsg::eR500jiesuan},
        {"eRy500SortBtnShow", eMsg::eRy500SortBtnShow},
        {"eThrowHintCalcBegin", eMsg::eThrowHintCalcBegin},
        {"eThrowHintCalcEnd", eMsg::eThrowHintCalcEnd},
        {"eThrowHintSelect", eMsg::eThrowHintSelect},
        {"eRummy500DealingCardsFinish", eMsg::eRummy500DealingCardsFinish},
        {"eRy500HandCardTipFrmDisArea", eMsg::eRy500HandCardTipFrmDisArea},
        {"eRy500HandCardTipFrmDisAreaNetMsg", eMsg::eRy500HandCardTipFrmDisAreaNetMsg},
        {"eRummy500RemoteAi", eMsg::eRummy500RemoteAi},
        {"eLobbyViewShow", eMsg::eLobbyViewShow},
        {"eRBFreshGolds", eMsg::eRBFreshGolds},
        {"eRBShowGolds", eMsg::eRBShowGolds},
        {"eRBBeginAniDown", eMsg::eRBBeginAniDown},
        {"eRBSettlement", eMsg::eRBSettlement},
        {"eRBConnectShow", eMsg::eRBConnectShow},
        {"eRBShowWinGolds", eMsg::eRBShowWinGolds},
        {"eRBEachBet", eMsg::eRBEachBet},
        {"eRBPlayerListBack", eMsg::eRBPlayerListBack},
        {"eAdLoadDown", eMsg::eAdLoadDown},
        {"eResponseAudit", eMsg::eResponseAudit},
        {"eLobbyChatIconShow", eMsg::eLobbyChatIconShow},
        {"eFreshRedPoint", eMsg::eFreshRedPoint},
        {"eDealingEnd", eMsg::eDealingEnd},
        {"eFreshTipWhenHasSelCard", eMsg::eFreshTipWhenHasSelCard},
        {"eFreshStoreWhenRechargeGold", eMsg::eFreshStoreWhenRechargeGold},
        {"eFreshStoreWhenRechargeGem", eMsg::eFreshStoreWhenRechargeGem},
        {"eMalayRyHandCardsAndBtnsDisable", eMsg::eMalayRyHandCardsAndBtnsDisable},
        {"eCloseAllUI", eMsg::eCloseAllUI},
    }};
    return kNames;
}

}  // namespace

// Succeeds for the whole file or not at all: one bad step fails the call, and the steps read
// before it are dropped. An empty list is no error and gives an empty vector.
Result<std::vector<GuideLocalData>> GuideLocalDataReader::ParseStepFile(std::string_view text) {
    ENGINE_SLOT_STATIC(GuideLocalDataReader, ParseStepFile, text);
    auto root = ParseObject(text);
    if (!root) return root.error();
    // The iterator points into root, so root has to stay alive until the loop is done.
    auto it = root->find("guideLocalDatas");
    // A missing key and a value of another type share this message. The end test must come first,
    // because an end iterator may not be dereferenced.
    if (it == root->end() || !it->is_array()) return TextError{"guideLocalDatas is not a list"};
    std::vector<GuideLocalData> steps;
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& e = (*it)[i];
        // Steps are numbered from 1 in the messages, so the entry at index 0 is reported as "step
        // 1".
        if (!e.is_object()) return TextError{"step " + std::to_string(i + 1) + " is not an object"};
        auto step = ReadStep(e);
        // Puts the step number in front of the member's own error, since the same keys occur in
        // every step and the member alone would not tell which one is meant.
        if (!step) return TextError{"step " + std::to_string(i + 1) + ": " + step.error().message};
        steps.push_back(std::move(*step));
    }
    return steps;
}

// The lambda only lists the keys; size limit, parsing and error return come from ReadRecord. The
// offset keys are spelled "offest_x" and "offest_y", and the texts must use that spelling to be
// read.
Result<GuideNormalClick> GuideLocalDataReader::ParseNormalClick(std::string_view text) {
    ENGINE_SLOT_STATIC(GuideLocalDataReader, ParseNormalClick, text);
    return ReadRecord<GuideNormalClick>(text, [](const Json& o, GuideNormalClick& d) {
        return ReadAll(o, M("btnAbsPath", d.btnAbsPath), M("isFinger", d.isFinger), M("offest_x", d.offest_x),
                       M("offest_y", d.offest_y));
    });
}

// Both card ids stay text here. They are not run through CardValue, so success says nothing about
// whether they name real cards.
Result<GuideMoveCard> GuideLocalDataReader::ParseMoveCard(std::string_view text) {
    ENGINE_SLOT_STATIC(GuideLocalDataReader, ParseMoveCard, text);
    return ReadRecord<GuideMoveCard>(text, [](const Json& o, GuideMoveCard& d) {
        return ReadAll(o, M("cardId", d.cardId), M("_desCardId", d._desCardId), M("targetIndex", d.targetIndex));
    });
}

// The record has a single key, but the text must still be a JSON object around it; a bare card
// text is refused by ParseObject.
Result<GuidePokeCard> GuideLocalDataReader::ParsePokeCard(std::string_view text) {
    ENGINE_SLOT_STATIC(GuideLocalDataReader, ParsePokeCard, text);
    return ReadRecord<GuidePokeCard>(text,
                                     [](const Json& o, GuidePokeCard& d) { return ReadAll(o, M("cardId", d.cardId)); });
}

// Fills a list of card texts, again without checking each one as a card or asking for a minimum
// number of them.
Result<GuideGroupCards> GuideLocalDataReader::ParseGroupCards(std::string_view text) {
    ENGINE_SLOT_STATIC(GuideLocalDataReader, ParseGroupCards, text);
    return ReadRecord<GuideGroupCards>(
        text, [](const Json& o, GuideGroupCards& d) { return ReadAll(o, M("cardsList", d.cardsList)); });
}

// Has the same shape as the normal click record, except that a card id stands where that one has a
// button path.
Result<GuidePokeCard_DisArea> GuideLocalDataReader::ParsePokeCardDisArea(std::string_view text) {
    ENGINE_SLOT_STATIC(GuideLocalDataReader, ParsePokeCardDisArea, text);
    return ReadRecord<GuidePokeCard_DisArea>(text, [](const Json& o, GuidePokeCard_DisArea& d) {
        return ReadAll(o, M("cardId", d.cardId), M("isFinger", d.isFinger), M("offest_x", d.offest_x),
                       M("offest_y", d.offest_y));
    });
}

// Works in three stages: drop the blanks, split at the commas, then check each part before the
// number is put together. For example, "Spade, 12, 1" becomes the parts "Spade", "12" and "1",
// which are suit 3, rank 12 and stack 1, so the result is 1 * 128 + 3 * 16 + 12 = 188.
Result<int32_t> GuideLocalDataReader::CardValue(std::string_view text) {
    ENGINE_SLOT_STATIC(GuideLocalDataReader, CardValue, text);
    std::string plain;
    // Blanks go before the split because Decimal and the suit comparison accept none. This also
    // joins a broken word, so "Clu b" reads as "Club".
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') plain.push_back(c);
    }
    std::array<std::string_view, 3> parts;
    size_t count = 0;
    // rest and the parts are views into plain, so plain must not change from here on.
    std::string_view rest = plain;
    while (true) {
        const size_t comma = rest.find(',');
        // Parts past the third are counted but not stored, which keeps the index inside the array
        // and still lets the count test see that there were too many. Without a comma left, substr
        // takes all of the rest.
        if (count < parts.size()) parts[count] = rest.substr(0, comma);
        ++count;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    // An empty text counts as one empty part and fails here. "Club,3," does have three parts, the
    // last one empty, and fails later in Decimal. The message means "configuration error".
    if (count != 3) return TextError{"配置错误"};
    // The position in this list is the suit number used in the card value, from 0 for Joker to 4
    // for Heart, so reordering it changes the values. The comparison is exact, including upper and
    // lower case.
    static constexpr std::array<std::string_view, 5> kSuits = {"Joker", "Club", "Diamond", "Spade", "Heart"};
    int32_t suit = -1;
    for (size_t i = 0; i < kSuits.size(); ++i) {
        if (parts[0] == kSuits[i]) suit = static_cast<int32_t>(i);
    }
    if (suit < 0) return TextError{"\"" + std::string(parts[0]) + "\" is no suit"};
    const auto rank = Decimal(parts[1]);
    // The empty optional is tested first, so it is never dereferenced. The range applies to every
    // suit, so a Joker needs a rank from 1 to 13 as well.
    if (!rank || *rank < 1 || *rank > 13) return TextError{"\"" + std::string(parts[1]) + "\" is no rank"};
    const auto stack = Decimal(parts[2]);
    if (!stack || *stack < 0 || *stack > 3) return TextError{"\"" + std::string(parts[2]) + "\" is no deck copy"};
    // The ranges checked above keep the three fields apart: a rank stays below 16, and suit and
    // rank together reach at most 4 * 16 + 13 = 77, below 128. Results run from 1 to 461, so 0 is
    // never a card.
    return *stack * 128 + suit * 16 + *rank;
}

// Looks through the table from the front for an exact, case-sensitive match. The name "eNone" is
// in the table too, so it returns eMsg::eNone, which is not the same as the empty result for an
// unknown name.
std::optional<eMsg> GuideLocalDataReader::MsgByName(std::string_view name) {
    ENGINE_SLOT_STATIC(GuideLocalDataReader, MsgByName, name);
    for (const auto& [n, id] : GuideMsgNames()) {
        if (n == name) return id;
    }
    return std::nullopt;
}

}  // namespace poke
