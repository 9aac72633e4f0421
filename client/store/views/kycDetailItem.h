#pragma once

#include <cstdint>
#include <string>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "role.pb.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

class kycRecords_view;

// One row of the transaction history: a head line (title, signed amount, time) that a tap expands into
// its detail block. Named "kycDetailItem_" and its index in the filter's joined records.
class kycDetailItem : public engine::Component {
public:
    static constexpr const char* kNamePrefix = "kycDetailItem_";
    static constexpr float _orgHeight = 120.f;
    static constexpr float _allHeight = 435.f;
    static constexpr const char* kGainColour = "#18a239";
    static constexpr const char* kLossColour = "#c94545";

    // The localisation key of a record's title and reason; empty when it has none.
    static std::string GetTitleContentKey(int32_t _gameType, int32_t _type);
    // The money text of `thousandths` with the currency prefix, "+" in front unless the amount is negative.
    static std::string SignedMoney(int64_t thousandths);
    // The index in a row's name (the number after the last "_"), or none.
    static bool IndexOf(const std::string& name, int& index);

    // Finds the labels and wires the head; once, when the row is made.
    void Bind(kycRecords_view* view);
    void InitData(int _index, engine::GameObject* _root, const role::RealRecentItem& _info, kycRecords_view* _view);
    void SetDetailShow(bool show);
    bool detailShow() const {
        ENGINE_SLOT(kycDetailItem, detailShow);
        return _detailShow;
    }
    float Height() const {
        ENGINE_SLOT(kycDetailItem, Height);
        return _detailShow ? _allHeight : _orgHeight;
    }
    int Index() const {
        ENGINE_SLOT(kycDetailItem, Index);
        return mIndex;
    }
    int64_t LogId() const {
        ENGINE_SLOT(kycDetailItem, LogId);
        return mLogId;
    }

    engine::GameObject* _head = nullptr;
    engine::GameObject* _detail = nullptr;
    engine::Text* _titleLabel = nullptr;
    engine::Text* _contentLabel = nullptr;
    engine::Text* _dateLabel = nullptr;
    engine::Text* _idLabel = nullptr;
    engine::Text* _timeLabel = nullptr;
    engine::Text* _reasonLabel = nullptr;
    engine::Text* _toLabel = nullptr;
    engine::Text* _amountLabel = nullptr;
    engine::Text* _bonusLabel = nullptr;
    kycRecords_view* _mView = nullptr;
    bool _detailShow = false;

private:
    int mIndex = -1;
    int64_t mLogId = 0;
};

}  // namespace poke
