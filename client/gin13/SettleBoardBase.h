#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"
#include "game.pb.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

class PlayerItem;

// What the points, pool and tournament settlement boards share: the win or
// lose look, the title, the rows sorted with the winner and the own seat
// first, laid out one a frame and then filled, and the back-key chain. The
// boards differ in their row kind, their title and what their buttons do.
class SettleBoardBase : public UIBase, public IMsg {
public:
    // The open argument: what to show and how.
    struct JieSuanData {
        bool mShowTitle = false;     // the new-round title, the leave button and the countdown
        bool mNeedAni = false;       // the rows' cards fly in
        bool mCloseDestory = false;  // leaving closes the board first
        game::Over mOverData;
    };
    struct itemInfo {
        game::PlayerSettle mData;
        engine::Handle<PlayerItem> mPlayerItem;
    };
    struct sizeConfig {
        float mItemHeight = 174.f;
        float mOffset = 10.f;
        float mItemInter = 5.f;
    };
    static constexpr int kButtonSound = 2;

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnRelease() override;

    virtual void SetJieSuanMode() = 0;
    virtual void SetPara(const JieSuanData& data);
    void ShowData();
    void ObserverShow();
    bool IsSelfWin() const;
    virtual void ShowNewRoundTitle() = 0;
    engine::Routine ShowItemsCor();
    void CreatePlayers();
    void SortPlayer();
    engine::GameObject* GetItem();
    virtual void RegistEvent() = 0;

    // The sort weight of a settle row: winner 64, own row 32, left the table -10.
    static int32_t SortWeight(const game::PlayerSettle& settle, const std::string& selfId);

    const JieSuanData& mControlData() const {
        ENGINE_SLOT(SettleBoardBase, mControlData);
        return mControlData_;
    }
    const std::vector<itemInfo>& mPlayers() const {
        ENGINE_SLOT(SettleBoardBase, mPlayers);
        return mPlayers_;
    }
    // The rows are laid out, filled and the buttons wired.
    bool RowsReady() const {
        ENGINE_SLOT(SettleBoardBase, RowsReady);
        return mRowsReady_;
    }

    engine::GameObject* winback_tr = nullptr;
    engine::GameObject* lostback_tr = nullptr;
    engine::GameObject* winout_tr = nullptr;
    engine::GameObject* lostout_tr = nullptr;
    engine::GameObject* title1_tr = nullptr;
    engine::GameObject* nowRound_tr = nullptr;
    engine::Text* time_txt = nullptr;
    engine::Text* title2_txt = nullptr;
    engine::RectTransform* scrollContent_tr = nullptr;
    engine::GameObject* Item_tr = nullptr;
    engine::GameObject* share_tr = nullptr;
    engine::GameObject* levelParent_tr = nullptr;
    engine::GameObject* levelBtn_tr = nullptr;

protected:
    // The row component each clone of the row template gets.
    virtual PlayerItem* AddRowComponent(engine::GameObject* row) = 0;
    // Sends the empty quit on the game connection and leaves the game.
    static void SendQuitAndLeave();
    // Opens a view of another screen by name; a view the client lacks is logged.
    static void OpenByName(const std::string& name);
    // Wraps `node` as a button with the board's click sound.
    static void Bind(engine::GameObject* node, std::function<void()> click);

    JieSuanData mControlData_;
    std::vector<itemInfo> mPlayers_;
    bool mRowsReady_ = false;
};

}  // namespace poke
