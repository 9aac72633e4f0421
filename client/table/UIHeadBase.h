#pragma once

#include <cstdint>
#include <string>

#include "client/core/CustomDebug.h"

namespace engine {
class Text;
}  // namespace engine

namespace poke {

class IHeadImage;

// Whatever a head's owner hands its widgets; each widget reads from it the
// data interface it needs.
class IHeadInfo {
public:
    virtual ~IHeadInfo() = default;
};

// A widget of a player head, refreshed by its owner; it knows nothing of the game.
class IUIHeadBase {
public:
    virtual ~IUIHeadBase() = default;
    // None: nothing. A record without the widget's data: logged, nothing.
    virtual void Fresh(IHeadInfo* info) = 0;
};

class IRoleId : public virtual IHeadInfo {
public:
    virtual std::string mID() = 0;
    virtual void mID(const std::string& id) = 0;
};

class IHeadGoldData : public virtual IRoleId {
public:
    virtual engine::Text* mGoldText() = 0;
    virtual int32_t mGold() = 0;
};

class IHeadImgData : public virtual IHeadInfo {
public:
    virtual IHeadImage* mImg() = 0;
    virtual bool mEmpty() = 0;
    virtual int32_t mIcon() = 0;
    virtual std::string mAvator() = 0;
};

// The refresh argument as the data a widget needs: none stays none; a record
// of another kind is logged and counts as none.
template <typename T>
T* HeadDataOf(IHeadInfo* info) {
    if (!info) return nullptr;
    T* data = dynamic_cast<T*>(info);
    if (!data) CustomDebug::LogError("cast type error");
    return data;
}

}  // namespace poke
