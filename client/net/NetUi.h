#pragma once

#include <functional>
#include <memory>
#include <string>

namespace poke {

// The wait mask as the network code sees it (the view layer provides it).
// Callable from any thread.
class IWaitMask {
public:
    virtual ~IWaitMask() = default;
    virtual void SetShow(const std::string& id, const std::string& info, bool show) = 0;
};

// Toasts and the common message box. Main thread.
class INetTips {
public:
    virtual ~INetTips() = default;
    virtual void OpenTips(const std::string& content, float time) = 0;
    // A box with the confirm button only and no actions.
    virtual void OpenMessageBox(const std::string& title, const std::string& content, const std::string& confirm) = 0;
};

// Where the network code finds the view services it needs; none installed
// means the call does nothing. The app wires the real ones in at start-up.
class NetUi {
public:
    using TextResolver = std::function<std::string(const std::string& key)>;

    static void SetWaitMask(std::shared_ptr<IWaitMask> mask);
    static void SetTips(std::shared_ptr<INetTips> tips);
    // Localised text of a key; by default the localisation lookup.
    static void SetTextResolver(TextResolver resolver);
    static void ResetForTests();

    static void ShowMask(const std::string& id, const std::string& info, bool show);
    static std::shared_ptr<INetTips> Tips();
    static std::string Text(const std::string& key);
};

}  // namespace poke
