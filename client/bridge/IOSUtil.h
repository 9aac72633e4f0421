#pragma once

#include <string>

#include "client/core/Singleton.h"

namespace poke {

// The iPhone's counterpart of the utility calls. This client runs on no
// iPhone and calls none of them: opening an app and copying do nothing, the
// clipboard reads empty. Released at logout. Main thread only.
class IOSUtil : public Singleton<IOSUtil> {
    friend class Singleton<IOSUtil>;

public:
    void OpenApp(const std::string& appUrl, const std::string& appId);
    void CopyToClipboard(const std::string& text);
    std::string GetTextFromClipboard();

private:
    IOSUtil() = default;
};

// The iPhone's country lookup; empty here, and uncalled. Released at logout.
class AppleUtil : public Singleton<AppleUtil> {
    friend class Singleton<AppleUtil>;

public:
    std::string IosGetCountry();

private:
    AppleUtil() = default;
};

}  // namespace poke
