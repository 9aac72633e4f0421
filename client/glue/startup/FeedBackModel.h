#pragma once

#include "client/core/Singleton.h"

namespace poke {

// The feedback counter; made at start-up, holds nothing yet.
class FeedBackModel : public Singleton<FeedBackModel> {
    friend class Singleton<FeedBackModel>;

private:
    FeedBackModel() = default;
};

}  // namespace poke
