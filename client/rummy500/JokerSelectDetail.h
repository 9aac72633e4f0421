#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace poke {

// The joker panel on the table view's jokerChose_tr: when the selection's
// printed jokers admit more than one placement on the tapped slot, the
// player picks a row; otherwise the one placement (or none) is taken at
// once. The choice is confirmed on the table, then the meld goes out.
class JokerSelectDetail : public engine::Component {
public:
    using ChooseLists = std::array<std::vector<int32_t>, 3>;

    // The panel of a scene object, added and bound on first use.
    static JokerSelectDetail* Get(engine::GameObject* object);

    void InitData(const ChooseLists& lists);
    void Dispose();
    // Confirms the placement on the table, then sends the meld.
    void NoticeChooseIndex(int32_t index);

    std::array<engine::Handle<engine::RectTransform>, 2> _Jokers;
    std::array<engine::Handle<engine::RectTransform>, 3> _UiRoots;
    std::array<std::array<engine::Handle<engine::RectTransform>, 2>, 3> _UiCards;
    std::map<int32_t, int32_t> _Ui2RealIndexs;

private:
    void BindCom();
    // True when the player must choose; otherwise the choice is reported.
    bool IsShowAndDataOper(const ChooseLists& lists);
    void SetData(const ChooseLists& lists);
    void Register();
    void UnRegister();
    void OnRowClick(engine::GameObject* row);
};

}  // namespace poke
