#pragma once

#include <memory>

#include "client/core/Singleton.h"
#include "client/table/RoundInfo.h"

namespace poke {

// Keeps the round record at hand; survives logout with it.
class GlobalDataUtil : public Singleton<GlobalDataUtil> {
    friend class Singleton<GlobalDataUtil>;

public:
    // The record of key 0, made by the registry on first request.
    std::shared_ptr<RoundInfo> mRoundInfo();
    void ReleaseIns() override;

private:
    GlobalDataUtil() = default;
    std::shared_ptr<RoundInfo> mRoundInfo_;
};

}  // namespace poke
