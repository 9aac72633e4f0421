#include "client/tutorial/tutorialManager.h"

#include "client/tutorial/tutorialItem.h"

namespace poke {

namespace {

tutorialManager::Hooks& TheHooks() {
    static tutorialManager::Hooks hooks;
    return hooks;
}

}  // namespace

void tutorialManager::SetHooks(Hooks hooks) {
    ENGINE_SLOT_STATIC(tutorialManager, SetHooks, hooks);
    TheHooks() = std::move(hooks);
}

const tutorialManager::Hooks& tutorialManager::GetHooks() {
    ENGINE_SLOT_STATIC(tutorialManager, GetHooks);
    return TheHooks();
}

std::string tutorialManager::StepFileOf(int32_t type) {
    ENGINE_SLOT_STATIC(tutorialManager, StepFileOf, type);
    (void)type;
    return {};
}

std::string tutorialManager::ServerNameOf(int32_t type) {
    ENGINE_SLOT_STATIC(tutorialManager, ServerNameOf, type);
    (void)type;
    return {};
}

tutorialManager::~tutorialManager() = default;

void tutorialManager::MarkTutorialBegin() {
    ENGINE_SLOT(tutorialManager, MarkTutorialBegin);
    mIsTutorial = true;
}

void tutorialManager::InitData() {
    ENGINE_SLOT(tutorialManager, InitData);
}

void tutorialManager::TriggerTutorial() {
    ENGINE_SLOT(tutorialManager, TriggerTutorial);
}

void tutorialManager::ReleaseInsData() {
    ENGINE_SLOT(tutorialManager, ReleaseInsData);
    mIsTutorial = false;
    mTutorialType = kNoTutorial;
}

bool tutorialManager::IsLastTutorialItem(const GuideLocalData& record) const {
    ENGINE_SLOT(tutorialManager, IsLastTutorialItem, record);
    return !guideLocalDataItemList_.empty() && guideLocalDataItemList_.back().get() == &record;
}

void tutorialManager::SetRespondEventTarget(const std::vector<engine::GameObject*>& targets, guideEventType kind) {
    ENGINE_SLOT(tutorialManager, SetRespondEventTarget, targets, kind);
}

Result<GinPokeData> tutorialManager::ParseCardString(std::string_view text) {
    ENGINE_SLOT_STATIC(tutorialManager, ParseCardString, text);
    auto value = GetCardValue(text);
    if (!value) return value.error();
    return GinPokeData(*value, -1);
}

Result<int32_t> tutorialManager::GetCardValue(std::string_view text) {
    ENGINE_SLOT_STATIC(tutorialManager, GetCardValue, text);
    return GuideLocalDataReader::CardValue(text);
}

engine::GameObject* tutorialManager::FindObject(const std::string& path) const {
    ENGINE_SLOT(tutorialManager, FindObject, path);
    return nullptr;
}

engine::RectTransform* tutorialManager::FindCard(std::string_view cardText, guideType kind) const {
    ENGINE_SLOT(tutorialManager, FindCard, cardText, kind);
    return nullptr;
}

bool tutorialManager::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(tutorialManager, HandleMsg, sender, ms, extra);
    return false;
}

void tutorialManager::UseStepsForTests(std::vector<GuideLocalData> steps) {
    std::vector<std::shared_ptr<const GuideLocalData>> list;
    for (auto& s : steps) list.push_back(std::make_shared<const GuideLocalData>(std::move(s)));
    mStepsForTests = std::move(list);
}

}  // namespace poke
