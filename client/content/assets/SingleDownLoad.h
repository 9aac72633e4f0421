#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/core/MonoSingleton.h"
#include "engine/http/HttpClient.h"
#include "engine/routine/Routine.h"

namespace poke {

// Downloads files by address for scripts ("file://" addresses and bare paths
// read the packaged or persistent folders). Released at logout.
class SingleDownLoad : public MonoSingleton<SingleDownLoad> {
public:
    enum class eState { eDownloading = 0, eSuc = 1, eError = 2 };
    using DownAction = std::function<void(const engine::HttpResult&)>;
    // Held by identity, so one callback can be registered once and removed.
    using DownCallBack = std::shared_ptr<std::function<void()>>;

    void DownLoad(const std::string& path, DownAction downAc);
    void RegistDownCallBack(const std::string& path, const DownCallBack& down);
    void UnregistDownCallBack(const std::string& path, const DownCallBack& down);
    engine::Routine DoDownLoad(std::string path);

    size_t CallBackCount(const std::string& path) const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unordered_map<std::string, DownAction> mDownAction_;
    std::unordered_map<std::string, eState> mDownState_;
    std::unordered_map<std::string, std::vector<DownCallBack>> mDownCallBack_;
    std::unique_ptr<engine::HttpClient> mHttp;
};

}  // namespace poke
