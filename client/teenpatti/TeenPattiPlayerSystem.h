#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/table/SystemBase.h"
#include "client/teenpatti/TeenPattiInterfaces.h"
#include "client/teenpatti/TeenPattiTypes.h"

namespace poke {

// The heads system, first of the table's systems: makes the five heads when
// the view exists and routes every head refresh of the bus to its head
// refresher. The base makers give the table's own head parts (the five heads
// of the head template and their refreshers); a derived system may supply
// others.
class TeenPattiPlayerSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr const char* kHeadTemplate = "Assets/client_res/prefab/ui/teenpatti_head.prefab";

    ~TeenPattiPlayerSystem() override;

    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    virtual std::shared_ptr<ITeenPattiHeadUi> CreateHeadObs();
    virtual std::unique_ptr<ITeenPattiHeadCal> CreateCalcPos();
    virtual std::unique_ptr<ITeenPattiHeadFresh> CreateFresh();
    virtual std::unique_ptr<ITeenPattiHeadFresh> CreateTimeFresh();
    virtual std::unique_ptr<ITeenPattiHeadFresh> CreateResuitFresh();
    virtual std::unique_ptr<ITeenPattiHeadFresh> CreateThanCardDecisionsFresh();
    virtual std::unique_ptr<ITeenPattiHeadFresh> CreateThanCardThinkFresh();
    // The five heads in seat order.
    virtual std::vector<std::shared_ptr<ITeenPattiHeadUi>> CreateHeadUi();

    void CreateHead();
    void FreshHead();
    void FreshHeadTime();
    void ResetThanThinkHead();
    void FreshTimeNoTimer();
    void FreshHeadResult(ResuitFreshType type);
    void FreshHeadDecisions(ResuitFreshType type);
    void FreshHeadThink();
    void ResetPlayerHead(const std::string& roleId);

    // A result or answer extra, boxed as the enumeration or as an int; none
    // (logged) for anything else.
    static std::optional<ResuitFreshType> ReadResuitType(const std::any& extra);

protected:
    TeenPattiPlayerSystem();

private:
    void Recalc();
    // The head of the role's seat; none when the role or its head is missing.
    ITeenPattiHeadUi* HeadOfRole(const std::string& roleId) const;

    std::array<eMsg, 8> mMs;
    bool mSubscribed_ = false;
    std::unique_ptr<ITeenPattiHeadCal> mCalcHead;
    std::unique_ptr<ITeenPattiHeadFresh> mHeadFresh;
    std::unique_ptr<ITeenPattiHeadFresh> mHeadTimeFresh;
    std::unique_ptr<ITeenPattiHeadFresh> mHeadResultFresh;
    std::unique_ptr<ITeenPattiHeadFresh> mHeadThanCardDecisionsFresh;
    std::unique_ptr<ITeenPattiHeadFresh> mHeadThanCardThinkFresh;
};

}  // namespace poke
