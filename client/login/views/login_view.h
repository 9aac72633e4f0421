#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UITypes.h"

namespace engine {
class GameObject;
class HttpClient;
struct PointerEventData;
class Text;
}  // namespace engine

namespace poke {

// The languages the login screen can mark; the member name is at once the
// name of its item under the language node and the language's table name.
enum class LangueType : int { chn = 0, eng = 1, hin = 2, guj = 3, mar = 4, ban = 5, urd = 6 };

// The login screen: guest, Google, Facebook and Apple buttons, the language
// marks and the client's version text. Every button ends in the login
// manager (LoginViewActions); nothing here talks to a server.
class login_view : public UIBase {
public:
    static constexpr int kButtonSound = 2;
    static constexpr const char* kName = "login_view";

    static std::string LangueName(LangueType t);
    // The member named `name`, or none.
    static std::optional<LangueType> ParseLangue(const std::string& name);

    login_view();
    ~login_view() override;

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void SetChildSortingOrder(int rootOrder) override;
    void BackBefore() override;

    void Init();
    void InitData();
    // Empty: a patch may fill them.
    void InitSelNetManual();
    void InitFacebookAward();

    void OnClickGuest(engine::PointerEventData& data, engine::GameObject* clicked);
    void GoogleLoginCallBack(engine::PointerEventData& data, engine::GameObject* clicked);
    void FacebookLoginCallBack(engine::PointerEventData& data, engine::GameObject* clicked);
    void OnClickAppleCallBack(engine::PointerEventData& data, engine::GameObject* clicked);

    void OnClickExchangeLangue(engine::PointerEventData& data, engine::GameObject* clicked);
    void SetLangue(LangueType t);
    void UpdateLangueState(LangueType t);

    // "v1.<bigVer>.<version without its v's and dots>.<pack_ver>", the two
    // parts read from the built-in text resources.
    static std::string GetVersionDisplay(const std::string& version);
    // Reads the local version file and shows it; resumed once a frame.
    engine::Routine ReadVersionFile();
    // Reads the local version file's version into `version` (left empty, logged, when the file is missing
    // or damaged); the screens that show the version await it. `http` is made on first use.
    static engine::Routine ReadVersionNumber(std::unique_ptr<engine::HttpClient>& http,
                                             std::shared_ptr<std::optional<std::string>> version);

    LangueType mCurLangue = LangueType::chn;
    engine::Color orgColor{1.f, 1.f, 1.f, 1.f};
    engine::Color chooseColor{0.8392157f, 0.45490196f, 0.17254902f, 1.f};

    engine::GameObject* bgLayer_tr = nullptr;
    engine::GameObject* effectLayer_tr = nullptr;
    engine::GameObject* logicLayer_tr = nullptr;
    engine::GameObject* langueNodeBg_tr = nullptr;
    engine::GameObject* guestTips_tr = nullptr;
    engine::GameObject* btnGuest_tr = nullptr;
    engine::GameObject* btnGoogle_tr = nullptr;
    engine::GameObject* btnApple_tr = nullptr;
    engine::GameObject* btn_fcb_tr = nullptr;
    engine::GameObject* langueNode_tr = nullptr;
    engine::Text* version_txt = nullptr;

private:
    // Runs the version file's transfer; made on first use.
    std::unique_ptr<engine::HttpClient> mHttp;
};

}  // namespace poke
