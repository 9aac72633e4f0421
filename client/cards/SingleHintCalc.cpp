/*
 * Filters card lists by their id, using a map that outlives the call.
 */
#include "client/cards/SingleHintCalc.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

void SingleHintCalc::CalcSingle(CardLists& res, CardLists& outer) {
    ENGINE_SLOT(SingleHintCalc, CalcSingle, res, outer);
    int32_t kept = 0;
    for (auto& list : res) {
        if (!list) {
            continue;
        }
        uint64_t id = strategyUtil::GetListId(list.get());
        // Repeats within res are caught too, because each kept id is entered at once.
        if (mSingleDic_.count(id) != 0) {
            list.reset();
            continue;
        }
        mSingleDic_.emplace(id, kept++);
        outer.push_back(std::move(list));
    }
    res.clear();
}

}  // namespace poke
