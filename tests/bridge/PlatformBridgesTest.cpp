/*
 * Tests the bridges between the game and the device: screen turning, adverts, push token, iPhone
 * helpers and the receiver of platform answers. Orientation tests set the simulated screen by hand
 * and step frames, because a waiting switch completes only when the screen has the wanted shape.
 * Receiver tests post platform messages and look for them on the message bus, where a Listener
 * records what arrives. Several tests release the singletons as a logout does, to tell the
 * services that stay from those that are made anew. Settings, clipboard and bus subscriptions are
 * shared state, which the tests that change them put back.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "client/bridge/AdMobMgr.h"
#include "client/bridge/Android2TarvoMessage.h"
#include "client/bridge/FirebaseMessage.h"
#include "client/bridge/IOSUtil.h"
#include "client/bridge/KochavaMgr.h"
#include "client/bridge/ScreenOriUtil.h"
#include "client/core/IMsg.h"
#include "client/core/MsgMgr.h"
#include "client/ui/MsgHideView.h"
#include "engine/device/DeviceBridge.h"
#include "engine/device/DeviceScreen.h"
#include "engine/device/PlatformMessages.h"
#include "engine/platform/Settings.h"
#include "tests/support/log/LogCapture.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

using engine::DeviceScreen;
using engine::ScreenOrientation;
using Ori = ScreenOriUtil::eOri;

// Records each bus message of one id with its sender and text payload.
struct Listener : IMsg {
    struct Got {
        int32_t sender;
        std::string text;
    };
    std::vector<Got> got;
    bool HandleMsg(int32_t sender, eMsg, const std::any& extra) override {
        // The pointer form of any_cast gives null on another type instead of throwing, so a
        // message without text is recorded with a marker.
        const std::string* text = std::any_cast<std::string>(&extra);
        got.push_back({sender, text ? *text : "<not text>"});
        // Never consumes, so listening does not change who else receives the message.
        return false;
    }
};

struct Orientation : test::UiScene {
    void SetUp() override {
        UiScene::SetUp();
        // The wait mask stands under the scene root with the UI camera.
        world.CreateObject("SceneConfig");
        world.FindObject("UGUI")->SetParent(world.FindObject("SceneConfig"));
        // Made up front, so that it exists before the test that sends the close-all message.
        ScreenOriUtil::Instance();
    }
    void TearDown() override {
        ScreenOriUtil::DoFinalAction();
        UiScene::TearDown();
    }
    // The sides rotation may reach, in the order portrait, upside down, left, right.
    static std::vector<bool> Sides() {
        // Reads the four permissions in one fixed order, so a whole state can be compared with a
        // single vector.
        std::vector<bool> out;
        for (auto side : {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                          ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight})
            out.push_back(DeviceScreen::AutorotateTo(side));
        return out;
    }
};

TEST_F(Orientation, EachSwitchSetsItsSidesAndAnAlreadyAllowedOneChangesNothing) {
    struct Case {
        const char* what;
        std::vector<bool> before;  // portrait, upside down, left, right
        Ori to;
        ScreenOrientation orientation;
        std::vector<bool> after;
    };
    // In the last two cases one portrait and one landscape side are allowed, so a switch either
    // way finds its side open and must leave both the sides and the orientation alone. In the
    // first two the wanted sides are closed, so all four flags flip.
    const Case cases[] = {
        {"to portrait", {false, false, true, true}, Ori::ePort, ScreenOrientation::Portrait,
         {true, true, false, false}},
        {"to landscape ends on rotation", {true, true, false, false}, Ori::eHori, ScreenOrientation::AutoRotation,
         {false, false, true, true}},
        // Already allowed: the orientation set beforehand stays.
        {"portrait already allowed", {true, false, true, false}, Ori::ePort, ScreenOrientation::LandscapeRight,
         {true, false, true, false}},
        {"landscape already allowed", {true, false, true, false}, Ori::eHori, ScreenOrientation::LandscapeRight,
         {true, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Serves as a marker: a switch that takes effect ends on Portrait or AutoRotation, so
        // finding LandscapeRight afterwards proves that nothing was set.
        DeviceScreen::SetOrientation(ScreenOrientation::LandscapeRight);
        const ScreenOrientation sides[] = {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                                           ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight};
        for (int i = 0; i < 4; ++i) DeviceScreen::SetAutorotateTo(sides[i], c.before[i]);
        ScreenOriUtil::ChangeOri(c.to);
        EXPECT_EQ(DeviceScreen::Orientation(), c.orientation);
        EXPECT_EQ(Sides(), c.after);
    }
}

TEST_F(Orientation, AWaitingSwitchRunsItsActionOnceTheScreenHasTurnedAndHidesTheMask) {
    // Portrait rotation already allowed: no setting changes, yet the switch
    // still waits for the screen and then runs its action.
    DeviceScreen::SetAutorotateTo(ScreenOrientation::Portrait, true);
    int ran = 0;
    ScreenOriUtil::OriChangeDownDoAc(Ori::ePort, [&] { ++ran; });
    EXPECT_TRUE(MsgHideView::AnyWants()) << "the mask is up while the screen turns";
    Frame();
    EXPECT_EQ(ran, 0) << "a 1280 x 720 screen is not portrait";
    // Taller than wide now, which is the shape the waiting switch looks for.
    DeviceScreen::SetSizeForTests(720, 1280);
    Run(0.2);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(MsgHideView::AnyWants());
    EXPECT_FALSE(ScreenOriUtil::Waiting());
    // More time passes on a screen that still fits, so a check left running would count a second
    // time.
    Run(0.5);
    EXPECT_EQ(ran, 1) << "the check stops with its action";
}

TEST_F(Orientation, ASquareScreenNeverCompletesASwitchUntilAnotherCancelsIt) {
    DeviceScreen::SetTurnPollsForTests(-1);
    // Width equals height, so the screen is neither portrait nor landscape and the wait cannot end
    // by itself.
    DeviceScreen::SetSizeForTests(1000, 1000);
    int first = 0, second = 0;
    ScreenOriUtil::OriChangeDownDoAc(Ori::ePort, [&] { ++first; });
    Run(1.0);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(ScreenOriUtil::Waiting());
    EXPECT_TRUE(MsgHideView::AnyWants());

    // A second waiting switch replaces the first, whose action never runs.
    ScreenOriUtil::OriChangeDownDoAc(Ori::eHori, [&] { ++second; });
    // This shape completes the landscape switch that replaced the portrait one.
    DeviceScreen::SetSizeForTests(1280, 720);
    Run(0.2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The mask was asked for by both switches, yet the one completion takes it down; a request
    // left over from the replaced switch would show here.
    EXPECT_FALSE(MsgHideView::AnyWants());
}

TEST_F(Orientation, ClosingAllViewsCancelsAWaitingSwitchAndTurnsToLandscapeAtOnce) {
    DeviceScreen::SetTurnPollsForTests(-1);
    Listener later;
    // Subscribed in addition to the orientation helper, so its count shows whether the message
    // goes on past that helper.
    MsgMgr::Instance().Regist(eMsg::eCloseAllUI, &later);
    int ran = 0;
    ScreenOriUtil::OriChangeDownDoAc(Ori::ePort, [&] { ++ran; });
    // The setting changes at the call; only the action waits for the screen.
    ASSERT_EQ(DeviceScreen::Orientation(), ScreenOrientation::Portrait);
    MsgMgr::Instance().SendMsg(0, eMsg::eCloseAllUI);
    // No frame has run since the message, so the turn back happens inside SendMsg.
    EXPECT_EQ(DeviceScreen::Orientation(), ScreenOrientation::AutoRotation);
    EXPECT_EQ(Sides(), (std::vector<bool>{false, false, true, true}));
    EXPECT_FALSE(ScreenOriUtil::Waiting());
    EXPECT_FALSE(MsgHideView::AnyWants());
    EXPECT_EQ(later.got.size(), 1u) << "the message is not consumed";
    // This is the shape the cancelled switch was waiting for, so its action would run now if the
    // wait were still alive.
    DeviceScreen::SetSizeForTests(720, 1280);
    Run(0.5);
    EXPECT_EQ(ran, 0);
    // The listener lives on the stack and has to leave the bus before the test returns.
    MsgMgr::Instance().UnRegist(eMsg::eCloseAllUI, &later);
}

struct Services : test::UiScene {};

TEST_F(Services, NoAdvertIsEverReadyOrPlayed) {
    AdMobMgr& ads = AdMobMgr::Instance();
    EXPECT_FALSE(ads.isLoaded());
    EXPECT_EQ(ads.mAdLoadState(), AdMobMgr::eAdLoadState::eNone);
    bool watched = false;
    // The callback is what would reward the player, so it must not run when no advert was shown.
    ads.PlayAdmob([&] { watched = true; });
    Run(1.0);
    EXPECT_FALSE(watched);
    test::LogCapture log;
    ads.OnAdCompleted();
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "ad completed ......"));
    // Closing moves the state on to played even though nothing was loaded, and isLoaded must not
    // mistake that for a ready advert.
    ads.OnAdClosed();
    EXPECT_EQ(ads.mAdLoadState(), AdMobMgr::eAdLoadState::ePlayed);
    EXPECT_FALSE(ads.isLoaded()) << "a played advert is not a loaded one";
}

TEST_F(Services, ThePushTokenIsKeptInTheStoredSettingsAndNeverSent) {
    // The key lives in the stored settings, so a value from an earlier run has to go before "none
    // saved" can be checked.
    engine::Settings::DeleteKey(FirebaseMessage::FIREBASETOKEN);
    FirebaseMessage& push = FirebaseMessage::Instance();
    EXPECT_EQ(push.GetSavedToken(), "") << "a fresh installation has none";
    test::LogCapture log;
    push.SetFirebaseToken("tok-1");
    push.SetFirebaseToken("tok-2");
    EXPECT_EQ(push.GetSavedToken(), "tok-2");
    EXPECT_EQ(engine::Settings::GetString(FirebaseMessage::FIREBASETOKEN), "tok-2");
    EXPECT_EQ(log.Count("Set firebase token!"), 2);
    // Both tokens begin with "tok-", so one search per line shows that neither was written to the
    // log.
    for (const std::string& line : log.Texts()) EXPECT_EQ(line.find("tok-"), std::string::npos) << line;
    // Nothing subscribes the handler, so a lobby login leaves it unable to send.
    MsgMgr::Instance().SendMsg(0, eMsg::eLoginSuc);
    EXPECT_FALSE(push.mCanSend());
    // Called directly, the handler does set the flag, which shows that the flag stayed down above
    // because the bus message did not reach it. It returns false, so it does not consume the
    // login.
    EXPECT_FALSE(push.HandleMsg(0, eMsg::eLoginSuc, {}));
    EXPECT_TRUE(push.mCanSend());
    engine::Settings::DeleteKey(FirebaseMessage::FIREBASETOKEN);
}

TEST_F(Services, TheServicesSurviveLogout) {
    AdMobMgr* ads = &AdMobMgr::Instance();
    KochavaMgr* attribution = &KochavaMgr::Instance();
    FirebaseMessage* push = &FirebaseMessage::Instance();
    ScreenOriUtil* orientation = &ScreenOriUtil::Instance();
    // The addresses taken above must be the same afterwards: these services keep their instance
    // where other singletons are dropped.
    SingleBase::ReleaseAll();
    EXPECT_EQ(&AdMobMgr::Instance(), ads);
    EXPECT_EQ(&KochavaMgr::Instance(), attribution);
    EXPECT_EQ(&FirebaseMessage::Instance(), push);
    EXPECT_EQ(&ScreenOriUtil::Instance(), orientation);
    // Still subscribed after the release: closing all views turns to landscape.
    ScreenOriUtil::ChangeOri(Ori::ePort);
    // Portrait was set just before, so the AutoRotation found next can only come from this
    // message.
    MsgMgr::Instance().SendMsg(0, eMsg::eCloseAllUI);
    EXPECT_EQ(DeviceScreen::Orientation(), ScreenOrientation::AutoRotation);
}

TEST_F(Services, TheIPhoneBridgesNeverReachTheDeviceAndGoAtLogout) {
    // A known text on the device clipboard shows whether the copy below reaches it.
    engine::DeviceBridge::CopyText("kept");
    IOSUtil::Instance().CopyToClipboard("replaced");
    IOSUtil::Instance().OpenApp("whatsapp://", "310633997");
    EXPECT_EQ(engine::DeviceBridge::PasteText(), "kept");
    EXPECT_EQ(IOSUtil::Instance().GetTextFromClipboard(), "") << "the device's clipboard is not read";
    EXPECT_EQ(AppleUtil::Instance().IosGetCountry(), "");
    // Generations are compared instead of addresses, because a new object may be given the memory
    // of the old one.
    const uint64_t ios = IOSUtil::InstanceGeneration(), apple = AppleUtil::InstanceGeneration();
    SingleBase::ReleaseAll();
    EXPECT_FALSE(IOSUtil::HasInstance());
    EXPECT_FALSE(AppleUtil::HasInstance());
    // Asking for the instance makes a new one, which carries another generation number.
    EXPECT_NE(IOSUtil::Instance().InstanceGeneration(), ios);
    EXPECT_NE(AppleUtil::Instance().InstanceGeneration(), apple);
    engine::DeviceBridge::CopyText("");
}

struct Receiver : test::UiScene {
    Listener google;
    void SetUp() override {
        UiScene::SetUp();
        MsgMgr::Instance().Regist(eMsg::eGoogleLogin, &google);
    }
    void TearDown() override {
        // Asks first, because Instance() would make a new bus just to unsubscribe from it if a
        // test had released the old one.
        if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eGoogleLogin, &google);
        UiScene::TearDown();
    }
};

TEST_F(Receiver, APlatformAnswerToGoogleLoginBecomesTheBusMessageWithItsText) {
    Android2TarvoMessage& receiver = Android2TarvoMessage::Instance();
    EXPECT_EQ(receiver.gameObject()->name(), "poke.Android2TarvoMessage") << "the name the plug-ins answer to";
    engine::PlatformMessages::Post("GoogleLogin", "Mina X-X-X https://a/p.png X-X-X 42 X-X-X tok");
    // Posting only queues the answer; the frame below delivers it.
    EXPECT_TRUE(google.got.empty()) << "answers arrive on a later frame";
    Frame();
    ASSERT_EQ(google.got.size(), 1u);
    EXPECT_EQ(google.got[0].sender, 0);
    // The text passes through whole, separators included; splitting it is left to the subscriber.
    EXPECT_EQ(google.got[0].text, "Mina X-X-X https://a/p.png X-X-X 42 X-X-X tok");
}

TEST_F(Receiver, AnAnswerToAnUnknownMethodIsDroppedAndLoggedByNameOnly) {
    Android2TarvoMessage::Instance();
    test::LogCapture log;
    engine::PlatformMessages::Post("FacebookLogin", "secret-token-9");
    Frame();
    EXPECT_TRUE(google.got.empty());
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "FacebookLogin"));
    // The method name may be logged but the payload may not, since an answer can carry a login
    // token.
    for (const std::string& line : log.Texts()) EXPECT_EQ(line.find("secret-token-9"), std::string::npos) << line;
}

TEST_F(Receiver, AGoogleAnswerWithNoSubscriberIsDroppedAndTheReceiverSurvivesLogout) {
    MsgMgr::Instance().UnRegist(eMsg::eGoogleLogin, &google);
    Android2TarvoMessage* receiver = &Android2TarvoMessage::Instance();
    // Called directly and without a subscriber: the answer is neither kept nor delivered later, as
    // the last check counts a single message.
    receiver->GoogleLogin("anything");
    EXPECT_TRUE(google.got.empty());
    MonoSingletonBase::ReleaseAll();
    // Gives a destruction put off to a later frame the chance to happen before the address is
    // compared.
    Frame();
    EXPECT_EQ(&Android2TarvoMessage::Instance(), receiver);
    MsgMgr::Instance().Regist(eMsg::eGoogleLogin, &google);
    engine::PlatformMessages::Post("GoogleLogin", "after logout");
    Frame();
    ASSERT_EQ(google.got.size(), 1u) << "still the platform's receiver after a logout";
    EXPECT_EQ(google.got[0].text, "after logout");
}

}  // namespace
}  // namespace poke
