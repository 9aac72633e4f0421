#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

// A button label that counts down the seconds until the button may be used
// again, greying the button meanwhile.
class BtnShowCountDown : public engine::Component {
public:
    bool isInit = false;
    std::function<float()> mGetTime;
    float mNeedTime = 0.f;
    std::string mCountDownStr;
    std::string mNormalStr;
    engine::Handle<engine::Text> mText;
    engine::ObjectRef mGrayTrans;
    bool mIsGray = false;

    void Init(std::function<float()> get, engine::GameObject* grayTrans, float needTime, std::string countDownStr,
              std::string normalStr);
    void SetGray(bool gray);

    void OnEnable() override;
    void OnDisable() override;

private:
    float TimeLeft() const;
    void Tick();
    void Stop();
    uint64_t mTween = 0;
};

}  // namespace poke
