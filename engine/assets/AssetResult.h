#pragma once

#include <string>

#include "engine/platform/Result.h"

namespace engine {

// Why an asset, bundle or file operation produced nothing.
struct AssetError {
    std::string message;
};

template <class T>
using AssetResult = Result<T, AssetError>;

}  // namespace engine
