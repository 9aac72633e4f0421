#include "client/gin13/Gin13GuidModel.h"

#include <typeinfo>
#include <utility>

#include "client/core/IMsg.h"
#include "client/gin13/Gin13Rummy.h"

namespace poke {

namespace {

std::function<Gin13GuidModel::Nodes()>& Maker() {
    static std::function<Gin13GuidModel::Nodes()> maker;
    return maker;
}

}  // namespace

void Gin13GuidModel::SetNodeMaker(std::function<Nodes()> maker) {
    ENGINE_SLOT_STATIC(Gin13GuidModel, SetNodeMaker, maker);
    Maker() = std::move(maker);
}

void Gin13GuidModel::Init(game_view* view) {
    ENGINE_SLOT(Gin13GuidModel, Init, view);
    const auto& inTutorial = Gin13Rummy::GetHooks().isInTutorial;
    if (inTutorial && inTutorial()) return;
    mNodes = Maker() ? Maker()() : Nodes{};
    // The lookup matches the exact run-time type, so a derived hint never stands in for its base.
    mHelper = std::make_unique<GuidHelper>(view, [this](std::type_index type) -> IGuidNode* {
        if (!mNodes) return nullptr;
        for (const auto& node : *mNodes)
            if (node && std::type_index(typeid(*node)) == type) return node.get();
        return nullptr;
    });
    for (const auto& node : *mNodes)
        if (node) node->Init(*mHelper);
}

void Gin13GuidModel::EndHints() {
    ENGINE_SLOT(Gin13GuidModel, EndHints);
    if (!mNodes) return;
    // The hints follow the table through its messages and end on the declare's
    // answer; each is told directly, not through the bus, so nothing else hears it.
    for (const auto& node : *mNodes)
        if (auto* listener = dynamic_cast<IMsg*>(node.get())) listener->HandleMsg(0, eMsg::eGameDeclarCallBack, {});
}

void Gin13GuidModel::Close() {
    ENGINE_SLOT(Gin13GuidModel, Close);
    if (!mNodes) return;
    for (const auto& node : *mNodes)
        if (node) node->Close();
}

}  // namespace poke
