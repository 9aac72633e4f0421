#pragma once

#include <any>

#include "client/core/eMsg.h"
#include "client/ui/ICustomAni.h"

namespace poke {

// A chain step that posts one bus message: when the chain begins it, or at
// its end when the chain ends it without having begun it, never twice.
class NotifyMsgAni : public ICustomAni {
public:
    NotifyMsgAni(eMsg ms, std::any ob, float time);

    float BeginAni(const std::any& ob) override;
    float GetAniTime() override;
    void EndAni() override;
    void SendMs();

    eMsg mMs;
    std::any mOb;
    float mTime;
    bool mIsSend = false;
};

}  // namespace poke
