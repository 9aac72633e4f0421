#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/lobby/GameLobby.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
struct Sprite;
}  // namespace engine

namespace poke {

class MalayRyPlayerData;

// One seat's head on the table view: picture, seat colour, cards left, the
// state marks and the turn ring. Bound to its slot (relative seat) once.
class MalayRyHeadUiItem : public engine::Component {
public:
    // (picture, icon, avatar address): the shared head-image download.
    using PictureHook = std::function<void(engine::Image*, int32_t, const std::string&)>;
    static constexpr const char* kNoUserSprite = "Assets/client_res/ui_atlas/cards/copy00_btn_nouser.asset";
    static constexpr int32_t kClickSound = 2;
    static constexpr int32_t kWarnSound = 16;
    static constexpr float kWarnAt = 0.8f;

    static void SetPictureHook(PictureHook hook);
    // The node's head, added and bound to `index` when it has none.
    static MalayRyHeadUiItem* Get(engine::GameObject* ob, int32_t index);

    void BindCom(int32_t index);
    // Puts the seat's player in: picture, seat colour, count and the click.
    void InitData();
    // State marks and cards left; the player is put in first when the seat
    // got one (or another one) since.
    void Fresh();
    void ResetState(bool init);
    void FreshCD();
    void HeadClickAction();
    // None for an empty seat.
    std::optional<RoleDisplayInfo> CreateInfoData() const;
    void HeadClickHandle(const std::optional<RoleDisplayInfo>& info);
    void DestroyEffect();
    void OnDestroy() override;

    // Parts, found by path under the head's node (none when missing).
    engine::Image* _headImg = nullptr;
    engine::Image* _posImg = nullptr;
    engine::Image* _timeImg = nullptr;
    engine::Image* _surCardsBgImg = nullptr;
    engine::RectTransform* _infoNode = nullptr;
    engine::RectTransform* _foldTran = nullptr;
    engine::RectTransform* _outTran = nullptr;
    engine::RectTransform* _grayTran = nullptr;
    engine::RectTransform* _bankerTran = nullptr;
    engine::RectTransform* _robotTran = nullptr;
    engine::Text* _surpLab = nullptr;
    // The running turn ring, 0 for none.
    uint64_t mCDTween = 0;
    double _intervalTime = 0.5;
    int32_t mPos = -1;
    bool _isInit = false;

private:
    std::shared_ptr<MalayRyPlayerData> Seat() const;

    // The player the head was last put in for.
    std::string mInitRole_;
    double mLastClick_ = 0.0;
    static inline PictureHook sPicture_;
    static inline std::shared_ptr<engine::Sprite> mNoUserSp_;
};

// The heads of the table, one per relative seat in seat order.
class MalayRyHeadUi {
public:
    // Binds the heads under the given head parent (none: the open table view's).
    void InitHeadUi(engine::GameObject* headParent = nullptr);
    void FreshPerformance();
    void ResetPerformance();
    void FreshTurnTime();
    // None outside the seats.
    MalayRyHeadUiItem* GetHeadByPos(int32_t pos) const;
    size_t Count() const {
        ENGINE_SLOT(MalayRyHeadUi, Count);
        return _headUis.size();
    }

private:
    std::vector<engine::Handle<MalayRyHeadUiItem>> _headUis;
};

}  // namespace poke
