#pragma once

#include <cstddef>
#include <string>

#include "client/core/SingleActionCalls.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace poke {

// The details a withdrawal needs: account number, holder's name, IFSC code, phone and (optional) e-mail.
// Each field is checked when its editing ends and all again on submit; the server's acceptance writes
// them into the player's record. Main thread.
class kyc_view : public UIBase {
public:
    static constexpr const char* kName = "kyc_view";
    static constexpr const char* hideId = "kycInfo";
    // The outside IFSC lookup page; no built-in address, and it must be https.
    static constexpr const char* kIfscSetting = "shop.ifscLookupUrl";
    static constexpr int kButtonSound = 2;
    static constexpr int kWarnGroup = 0;
    // The longest address the e-mail check looks at; longer is refused before the pattern runs (the
    // library's matcher recurses per character).
    static constexpr size_t kMaxMailLength = 254;

    enum class Field { Phone, Mail, EBAN, BAHN, EBIC };

    static bool CheckEBAN(const std::string& text);
    static bool CheckBAHN(const std::string& text);
    static bool CheckEBIC(const std::string& text);
    static bool CheckPhone(const std::string& text);
    static bool CheckMail(const std::string& text);

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnRelease() override;

    // Fills the inputs from the stored details and clears mIsChange.
    void InitInfo();
    void OnEndEdit(Field field, const std::string& text);
    void OnPhoneChanged(const std::string& text);
    void SubConfirmBtnOnClick();
    void SendMailOrPhone();
    void ChangePhoneOrMailCallBack(const S2CMsgData& data);
    void OnClickBack();
    void OnClickIfscHelp();

    engine::InputField* mPhoneInput_ = nullptr;
    engine::InputField* mEmailInput_ = nullptr;
    engine::InputField* mEBANInput_ = nullptr;
    engine::InputField* mBAHNInput_ = nullptr;
    engine::InputField* mEBICInput_ = nullptr;
    engine::Text* phoneWarn_txt = nullptr;
    engine::Text* EBANWarn_txt = nullptr;
    engine::Text* BAHNWarn_txt = nullptr;
    engine::Text* EBICWarn_txt = nullptr;
    engine::Text* mailWarn_txt = nullptr;
    engine::GameObject* Back_tr = nullptr;
    engine::GameObject* IFSC_help_tr = nullptr;
    engine::GameObject* submit_tr = nullptr;
    engine::GameObject* tips_tr = nullptr;
    engine::GameObject* tipsBack_tr = nullptr;
    engine::GameObject* cancel_tr = nullptr;
    engine::GameObject* notsave_tr = nullptr;

    SingleActionCalls mAction_;
    std::string mPhone, mMail, mEBAN, mBAHN, mEBIC;
    bool mIsChange = false;

private:
    void Warn(engine::Text* widget, const std::string& key, int slot);
    bool mRegistered = false;
};

}  // namespace poke
