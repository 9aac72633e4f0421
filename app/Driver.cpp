#include "app/Driver.h"

#include "app/ShownMarker.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include "client/cards/GinPokeUtil.h"
#include "client/core/GlobalData.h"
#include "client/core/MsgMgr.h"
#include "client/core/TimerNew.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/malay/MalayRyCardController.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/malay/MalayRummyCalcator.h"
#include "client/malay/MalayRyPointTiper.h"
#include "client/malay/MalayRySupposeMachine.h"
#include "client/malay/MalayRyTableGroupController.h"
#include "client/malay/malayRy_view.h"
#include "client/net/NetMgr.h"
#include "client/rummy500/CardController.h"
#include "client/rummy500/CardsControlManager.h"
#include "client/rummy500/DiscardPileSingleGet.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500Hint.h"
#include "client/rummy500/RummyThrowCardData.h"
#include "client/rummy500/TableGroupData.h"
#include "client/rummy500/rummy500_view.h"
#include "client/table/CardSingleGet.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/core/role/RoleInfo.h"
#include "client/redblack/RedBlackFightBtnListenerSystem.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasHandTable.h"
#include "client/teenpatti/TeenPattiViewNodes.h"
#include "client/content/AudioMgr.h"
#include "engine/time/Time.h"
#include "client/store/GoogleIAP.h"
#include "client/table/GinPokeCache.h"
#include "client/table/PoolInit.h"
#include "client/table/SceneUIInfoMgr.h"
#include "client/table/GinPokeMonoUtil.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/GinPokeMono.h"
#include "client/ui/UIBase.h"
#include "client/ui/UIManager.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/routine/DelayedCall.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

using Kind = Driver::Kind;

constexpr int kShotWidth = 1280;
constexpr int kShotHeight = 720;
// A drag moves in this many steps, so drag handlers see it begin and go on.
constexpr int kDragMoves = 8;
// A held card is lifted this far (screen pixels) off where it was taken.
constexpr float kHoldLift = 140.f;

// Words of a line; "double quotes" keep blanks, \" and \\ inside them.
engine::Result<std::vector<std::string>> Words(const std::string& line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size()) c = line[i++];
                word += c;
            }
            if (!closed) return engine::TextError{"a quote is not closed"};
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        }
        out.push_back(std::move(word));
    }
    return out;
}

std::optional<long> Count(const std::string& text) {
    long n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < 0) return std::nullopt;
    return n;
}

std::string Quoted(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& s : items) out += (out.empty() ? "\"" : ", \"") + s + "\"";
    return out.empty() ? "(none)" : out;
}

// "hand/KC": the own hand's card of that value (rank A 2..9 T J Q K, suit
// C D S H; X1, X2 the printed jokers; each trailing ' one more deck copy).
std::optional<int32_t> HandCard(std::string_view text) {
    int32_t stack = 0;
    while (!text.empty() && text.back() == '\'') {
        ++stack;
        text.remove_suffix(1);
    }
    if (text.size() != 2) return std::nullopt;
    if (text[0] == 'X' && (text[1] == '1' || text[1] == '2'))
        return GinPokeUtil::StackSuitRank2Value(stack, 0, text[1] - '0');
    static constexpr std::string_view ranks = "A23456789TJQK";
    static constexpr std::string_view suits = "CDSH";
    const auto rank = ranks.find(text[0]);
    const auto suit = suits.find(text[1]);
    if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
    return GinPokeUtil::StackSuitRank2Value(stack, static_cast<int32_t>(suit) + 1, static_cast<int32_t>(rank) + 1);
}

constexpr std::string_view kHandPrefix = "hand/";
constexpr std::string_view kPilePrefix = "pile/";
// A Rummy 500 card may carry the card a joker stands for above its plain value.
constexpr int32_t kPlainCard = 511;

// The Rummy 500 table while it is entered; none elsewhere.
Rummy500Data* Rummy500Table() {
    Rummy500Data* table = Rummy500DataUtil::mData();
    return table && table->mIsInGame ? table : nullptr;
}

// The cards of the Rummy 500 fan, in its order.
std::vector<CardController*> Rummy500Fan() {
    std::vector<CardController*> out;
    if (!Rummy500Table() || !CardsControlManager::HasInstance()) return out;
    for (const auto& card : CardsControlManager::Instance().CardsList())
        if (CardController* c = card.Get()) out.push_back(c);
    return out;
}

// The Malay table while it is open; none elsewhere.
MalayRyData* MalayTable() {
    MalayRyData* table = MalayRyDataUtil::mData();
    return table && table->mIsInGame ? table : nullptr;
}

// The cards of the Malay hand row, in its order.
std::vector<MalayRyCardController*> MalayHand() {
    std::vector<MalayRyCardController*> out;
    if (!MalayTable() || !MalayRyHandCardsManager::HasInstance()) return out;
    for (const auto& card : MalayRyHandCardsManager::Instance().CardsList())
        if (MalayRyCardController* c = card.Get()) out.push_back(c);
    return out;
}

// The own Malay turn, with no own play awaiting the server's answer (its
// cards have left the shown hand but not the server's copy).
bool MalayOwnTurn() {
    const MalayRyData* table = MalayTable();
    if (!table || !table->mTurn.mIsMyTurn) return false;
    return table->mHandCard.mCards.size() == table->mHandCard.mClientCards.size();
}

constexpr std::string_view kMalayTipped = "malay/tipped";

// "malay/tipped": the frame of the first Malay slot the selection or the hint
// tips (the slot a touch plays on); none while none is tipped.
engine::GameObject* MalayTippedSlot() {
    const MalayRyData* table = MalayTable();
    if (!table || !table->mView || !table->mView->tableContent_tr) return nullptr;
    engine::GameObject* content = table->mView->tableContent_tr->gameObject();
    for (int slot = 0; slot < MalayRyTableData::kSlotCount; ++slot) {
        engine::GameObject* node = content->Find("tabItem_" + std::to_string(slot));
        MalayRyTableGroupController* group = node ? MalayRyTableGroupController::Get(node) : nullptr;
        if (group && group->IsTipped() && node->activeInHierarchy()) return node->Find("frame");
    }
    return nullptr;
}

// What the first Malay table makes for every later one: its data under key
// 14, the hand row, the card source (its bus subscriptions count in "bus"),
// the play checker, the play search and the point tipper.
long MalayKept() {
    const bool data = GlobalData::HasInstance() && GlobalData::Instance().GetData(static_cast<int32_t>(eGlobalData::eMalayRy));
    return (data ? 1 : 0) + (MalayRyHandCardsManager::HasInstance() ? 1 : 0) +
           (MalayRyTableCardSingleGet::HasInstance() ? 1 : 0) + (MalayRummyCalcator::HasInstance() ? 1 : 0) +
           (MalayRySupposeMachine::HasInstance() ? 1 : 0) + (MalayRyPointTiper::HasInstance() ? 1 : 0);
}

int32_t ShownValue(engine::GameObject* go) {
    for (engine::Component* c : go->components())
        if (auto* data = dynamic_cast<IGinPokeData*>(c)) return data->CardValue();
    return -1;
}

// "pile/KC": that card in the open pile window of a Rummy 500 table.
engine::GameObject* PileCard(std::string_view text) {
    const auto value = HandCard(text);
    rummy500_view* view = Rummy500Table() ? rummy500_view::mIns() : nullptr;
    if (!value || !view || !view->discardbg_tr) return nullptr;
    engine::GameObject* row = view->discardbg_tr->gameObject();
    if (!row->activeInHierarchy()) return nullptr;
    for (std::size_t i = 0; i < row->childCount(); ++i) {
        engine::GameObject* card = row->GetChild(i);
        if (card->activeInHierarchy() && (ShownValue(card) & kPlainCard) == (*value & kPlainCard)) return card;
    }
    return nullptr;
}

constexpr std::string_view kMeldPrefix = "meld/";

// "meld/3": the node of table meld slot 3; "meld/new": the one a new meld is
// offered on, the next free slot (the robot or a rival may have taken the
// one a script would guess).
engine::GameObject* MeldNode(std::string_view which) {
    Rummy500Data* table = Rummy500Table();
    rummy500_view* view = table ? rummy500_view::mIns() : nullptr;
    if (!view || !view->melds_tr) return nullptr;
    long slot = 0;
    if (which == "new") {
        slot = table->mTableGroupData ? table->mTableGroupData->mMaxIds + 1 : 0;
    } else if (auto n = Count(std::string(which))) {
        slot = *n;
    } else {
        return nullptr;
    }
    engine::GameObject* node = view->melds_tr->gameObject()->Find("meld" + std::to_string(slot));
    return node && node->activeInHierarchy() ? node : nullptr;
}

engine::GameObject* Active(const std::string& path) {
    if (path == kMalayTipped) return MalayTippedSlot();
    if (path.rfind(kPilePrefix, 0) == 0) return PileCard(std::string_view(path).substr(kPilePrefix.size()));
    if (path.rfind(kMeldPrefix, 0) == 0) return MeldNode(std::string_view(path).substr(kMeldPrefix.size()));
    if (path.rfind(kHandPrefix, 0) == 0) {
        const auto value = HandCard(std::string_view(path).substr(kHandPrefix.size()));
        if (value && MalayTable()) {
            for (MalayRyCardController* card : MalayHand())
                if ((card->cardValue() & kPlainCard) == (*value & kPlainCard) && card->gameObject()->activeInHierarchy())
                    return card->gameObject();
            return nullptr;
        }
        if (value && Rummy500Table()) {
            for (CardController* card : Rummy500Fan())
                if ((card->cardValue() & kPlainCard) == (*value & kPlainCard) && card->gameObject()->activeInHierarchy())
                    return card->gameObject();
            return nullptr;
        }
        if (!value || !CardOperatorManager::HasInstance()) return nullptr;
        for (GinPokeMono* card : CardOperatorManager::Instance().CardObjects())
            if (card && card->value == *value && card->gameObject()->activeInHierarchy()) return card->gameObject();
        return nullptr;
    }
    const std::size_t bracket = path.find('[');
    if (bracket == std::string::npos) {
        engine::GameObject* go = engine::World::Instance().FindObject(path);
        return go && go->activeInHierarchy() ? go : nullptr;
    }
    // "A/B/Row[2]/name_txt": from the object above the first numbered part,
    // each part names a child, the N-th active one of that name when numbered
    // (from 0), so rows made from one template can be told apart.
    const std::size_t slash = path.rfind('/', bracket);
    if (slash == std::string::npos) return nullptr;
    engine::GameObject* go = engine::World::Instance().FindObject(path.substr(0, slash));
    std::size_t at = slash + 1;
    while (go && at <= path.size()) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        std::string part = path.substr(at, end - at);
        long index = 0;
        if (const std::size_t open = part.find('['); open != std::string::npos) {
            if (part.back() != ']') return nullptr;
            const auto n = Count(part.substr(open + 1, part.size() - open - 2));
            if (!n) return nullptr;
            index = *n;
            part.resize(open);
        }
        engine::GameObject* next = nullptr;
        for (std::size_t i = 0; i < go->childCount() && !next; ++i) {
            engine::GameObject* child = go->GetChild(i);
            if (child->name() == part && child->activeInHierarchy() && index-- == 0) next = child;
        }
        go = next;
        at = end + 1;
    }
    return go;
}

// A point of an object's rectangle in screen pixels, as the event system
// sees it: (fx, fy) from its lower-left (0, 0) to its upper-right (1, 1).
std::optional<glm::vec2> ScreenPoint(engine::GameObject* go, float fx = 0.5f, float fy = 0.5f) {
    auto* rect = engine::RectTransform::Of(go);
    if (!rect) return std::nullopt;
    const engine::Camera* camera = nullptr;
    for (engine::GameObject* up = go; up; up = up->parent())
        if (auto* canvas = up->GetComponent<engine::Canvas>()) {
            engine::Canvas* root = canvas->rootCanvas();
            root->UpdateRootTransform();
            if (root->renderMode != engine::RenderMode::ScreenSpaceOverlay) camera = root->worldCamera.Get();
            break;
        }
    // Corners: lower-left, upper-left, upper-right, lower-right.
    const auto c = rect->GetWorldCorners();
    const glm::vec3 bottom = c[0] + (c[3] - c[0]) * fx;
    const glm::vec3 top = c[1] + (c[2] - c[1]) * fx;
    return engine::RectTransformUtility::WorldToScreenPoint(camera, bottom + (top - bottom) * fy);
}

// Whether the pointer at `at` lands on `go` (or inside it), front-most first.
bool TakesPointerAt(engine::EventSystem& events, engine::GameObject* go, glm::vec2 at) {
    engine::PointerEventData data;
    data.position = at;
    std::vector<engine::RaycastResult> hits;
    events.RaycastAll(data, hits);
    const engine::RaycastResult first = engine::EventSystem::FindFirstRaycast(hits);
    for (engine::GameObject* o = first.gameObject.Get(); o; o = o->parent())
        if (o == go) return true;
    return false;
}

// The front-most object the pointer at `at` lands on.
engine::GameObject* FrontAt(engine::EventSystem& events, glm::vec2 at) {
    engine::PointerEventData data;
    data.position = at;
    std::vector<engine::RaycastResult> hits;
    events.RaycastAll(data, hits);
    return engine::EventSystem::FindFirstRaycast(hits).gameObject.Get();
}

// Where a person would tap to reach `go`: its centre, else the first point of
// a grid over it that is not covered (a card of the fan shows only a strip).
std::optional<glm::vec2> ReachablePoint(engine::EventSystem& events, engine::GameObject* go) {
    if (auto centre = ScreenPoint(go); centre && TakesPointerAt(events, go, *centre)) return centre;
    constexpr int kGrid = 7;
    for (int y = kGrid - 1; y >= 0; --y)
        for (int x = 0; x < kGrid; ++x) {
            auto at = ScreenPoint(go, (x + 0.5f) / kGrid, (y + 0.5f) / kGrid);
            if (at && TakesPointerAt(events, go, *at)) return at;
        }
    return std::nullopt;
}


// Objects of `go`'s tree, `go` included.
long TreeSize(const engine::GameObject* go) {
    if (!go) return 0;
    long n = 1;
    for (std::size_t i = 0; i < go->childCount(); ++i) n += TreeSize(go->GetChild(i));
    return n;
}

// What the client holds that a table takes and must give back, one
// "name=count" a field: the bus's subscribers, the network handlers, the
// scene's objects, routines, delayed calls, timers, tweens running and the
// tween pool's nodes, the global data, the registered and parked card
// objects. Apart from them, what outlives a table on purpose: the entry's
// records in the global data, the objects parked in the scene-object pools,
// the table scene's chip and gold templates; and, not the table's at all, the
// store's reconnect timer (a tween and its node).
// Every enabled text with something to show, in tree order.
std::vector<const engine::Text*> ShownTexts() {
    std::vector<const engine::Text*> out;
    for (engine::GameObject* root : engine::World::Instance().roots())
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(false))
            if (text->enabled() && !text->text().empty()) out.push_back(text);
    return out;
}

std::string Counts() {
    long bus = 0;
    if (MsgMgr::HasInstance())
        for (int32_t id = 0; id < 1 << 14; ++id) bus += MsgMgr::Instance().SubscriberCount(static_cast<eMsg>(id));
    long handlers = 0;
    if (!NetMgr::isRelaseIns())
        for (int32_t id = 0; id < 1 << 16; ++id) handlers += static_cast<long>(NetMgr::Instance().HandlerCount(static_cast<eMsgId>(id)));
    const auto& tweens = engine::TweenManager::Instance();
    const long storeRetry = GoogleIAP::ReconnectWaiting() ? 1 : 0;
    const long pooled = PoolInit::HasInstance() ? std::max(0L, TreeSize(PoolInit::Instance().mOb()) - 1) : 0;
    long templates = 0;
    if (SceneUIInfoMgr::HasInstance())
        templates = TreeSize(SceneUIInfoMgr::Instance().mChipOb()) + TreeSize(SceneUIInfoMgr::Instance().mGoldOb());
    // A table entry's records stay in the global data until the next entry
    // replaces them; they are counted apart from the table's own.
    std::size_t kept = 0;
    if (GlobalData::HasInstance())
        // The Teen Patti data stays registered after the table, with its flags alone.
        for (eGlobalData key : {eGlobalData::eEnterGameInfo, eGlobalData::eEnterGameConfig, eGlobalData::eTeenPartty})
            kept += GlobalData::Instance().GetData(static_cast<int32_t>(key)) ? 1 : 0;
    // What the first Rummy 500 table makes for every later one: its data
    // under key 11, the meld search, the pile hints' data, the fan and the
    // pile window's card source (their bus subscriptions count in "bus").
    const bool r500Data = GlobalData::HasInstance() && GlobalData::Instance().GetData(static_cast<int32_t>(eGlobalData::eRummy500));
    const long r500Kept = (r500Data ? 1 : 0) + (Rummy500Hint::HasInstance() ? 1 : 0) +
                          (RummyThrowCardData::HasInstance() ? 1 : 0) + (CardsControlManager::HasInstance() ? 1 : 0) +
                          (DiscardPileSingleGet::HasInstance() ? 1 : 0);
    std::ostringstream out;
    const long objects = static_cast<long>(engine::World::Instance().ObjectCount()) - pooled - templates;
    out << "bus=" << bus << " handlers=" << handlers << " objects=" << objects
        << " routines=" << engine::Routines::Count() << " delayed=" << engine::DelayedCall::Count()
        << " timers=" << TimerNew::PendingCount() << " tweens=" << static_cast<long>(tweens.ActiveCount()) - storeRetry
        << " tweenNodes=" << static_cast<long>(tweens.PoolSize() - tweens.FreeCount()) - storeRetry
        << " globalData=" << (GlobalData::HasInstance() ? GlobalData::Instance().Count() - kept - (r500Data ? 1 : 0) : 0)
        << " globalDataKept=" << kept
        << " cards=" << (GinPokeMonoUtil::HasInstance() ? GinPokeMonoUtil::Instance().mCards.size() : 0)
        << " parkedCards=" << (GinPokeCache::HasInstance() ? GinPokeCache::Instance().Count() : 0)
        << " rummy500Kept=" << r500Kept << " pooledObjects=" << pooled << " sceneTemplates=" << templates << " storeRetry=" << storeRetry;
    out << " malayKept=" << MalayKept();
    return out.str();
}

}  // namespace

struct Driver::State {
    std::vector<Step> steps;
    std::size_t next = 0;
    long waited = 0;
    bool finished = false;
    int exitCode = 0;
    engine::Renderer* renderer = nullptr;
    engine::Engine::HookId hook = 0;
    int capture = -1;
    std::mutex logMutex;
    std::vector<std::string> log;  // every line since the start, from any thread
    std::size_t logSeen = 0;       // a log wait looks past the line the previous one matched
    std::optional<glm::vec2> held;  // where the pointer is while `hold` keeps it down

    void Finish(int code) {
        finished = true;
        exitCode = code;
        engine::Engine::Instance().RequestQuit();
    }

    void Fail(const Step& step, const std::string& waitedFor) {
        std::string texts;
        // A private text (a player's details) by its length alone.
        for (const engine::Text* text : ShownTexts()) texts += "\n    " + text->ForReport() + " at " + text->gameObject()->Path();
        std::fprintf(stderr,
                     "cardroom: drive: step %zu (line %d) failed: %s\n"
                     "  waited for: %s\n"
                     "  open views: %s\n"
                     "  visible texts:%s\n",
                     next + 1, step.line, step.text.c_str(), waitedFor.c_str(), Quoted(OpenViews()).c_str(),
                     texts.empty() ? " (none)" : texts.c_str());
        std::fflush(stderr);
        Finish(1);
    }

    // One frame of the current step: true when it is done.
    bool Try(const Step& step, std::string& waitedFor);
    void Frame();
};

bool Driver::State::Try(const Step& step, std::string& waitedFor) {
    switch (step.kind) {
    case Kind::WaitView: {
        waitedFor = "the view \"" + step.args[0] + "\" to be open";
        for (const auto& name : OpenViews())
            if (name == step.args[0]) return true;
        return false;
    }
    case Kind::WaitClosed: {
        waitedFor = "the view \"" + step.args[0] + "\" to close";
        for (const auto& name : OpenViews())
            if (name == step.args[0]) return false;
        return true;
    }
    case Kind::WaitLog: {
        waitedFor = "a log line containing \"" + step.args[0] + "\"";
        std::lock_guard lock(logMutex);
        for (std::size_t i = logSeen; i < log.size(); ++i)
            if (log[i].find(step.args[0]) != std::string::npos) {
                logSeen = i + 1;
                return true;
            }
        return false;
    }
    case Kind::WaitFrames:
        waitedFor = std::to_string(step.frames) + " frames";
        return waited >= step.frames;
    case Kind::WaitHand: {
        const std::size_t want = static_cast<std::size_t>(*Count(step.args[0]));
        const std::size_t held = MalayTable()                       ? MalayHand().size()
                                 : Rummy500Table()                  ? Rummy500Fan().size()
                                 : CardOperatorManager::HasInstance() ? CardOperatorManager::Instance().CardObjects().size()
                                                                      : 0;
        waitedFor = "the own hand to hold " + step.args[0] + " cards; it holds " + std::to_string(held);
        return held == want;
    }
    case Kind::WaitTurn:
        // The server's own turn with nothing picked yet: the closed pile takes a click.
        // Right after an own discard the turn is still the own one until the
        // server moves on, and its pick is made: that turn is over.
        waitedFor = "the own turn at a 13-card, gin, Rummy 500 or Teen Patti table, before its pick or bet, at a "
                    "Malay table, with no own play awaiting its answer, or at a hold'em table, its action bar up";
        if (MalayTable()) return MalayOwnTurn();
        if (const TexasData* table = TexasDataUtil::mData(); table && !table->mIsQuit) {
            // The own turn shows the action bar; a send hides it until the next own turn.
            engine::GameObject* fold = TexasHandTable::ViewNode("fold_tr");
            const engine::RectTransform* rt = fold ? engine::RectTransform::Of(fold) : nullptr;
            return table->mTurnId == RoleInfo::Instance().mSelfId() && rt && rt->localScale.x == 1.f &&
                   fold->activeInHierarchy();
        }
        if (const Rummy500Data* table = Rummy500Table()) return table->IsCanBePack();
        if (const TeenPattiData* table = TeenPattiDataUtil::mData(); table && table->mIsInGame) {
            // The own turn shows the bet strip; a table without its view has no turn to take.
            const engine::GameObject* strip = TeenPattiViewNodes::Find(TeenPattiViewNodes::kOperatorNode);
            return table->mTurn.mIsMyTurn && strip && strip->activeInHierarchy();
        }
        if (Gin13Rummy::HasInstance() && Gin13Rummy::Instance().isCanGetCard() &&
            !Gin13Rummy::Instance().isTurnPickCard())
            return true;
        return Gin10Rummy::mIsInGame && Gin10Rummy::HasInstance() && Gin10Rummy::Instance().mIsMyTurn() &&
               !Gin10Rummy::Instance().isTurnPickCard();
    case Kind::WaitBetting: {
        // The red/black touches are live, with a second of betting left.
        waitedFor = "betting at the red/black table: its chips and areas live, with a second of betting left";
        const RedBlackFightData* table = RedBlackFightDataUtil::mData();
        if (!table || !table->mIsInGame || table->mBetEndTime - engine::Time::UtcNowMs() < 1000) return false;
        return RedBlackFightBtnListenerSystem::TouchesLive();
    }
    case Kind::WaitMusic: {
        // A change of music fades the old one out and the new one in; the
        // fade is the music's, not the screen's.
        waitedFor = "the music's fade to end";
        engine::AudioSource* music = AudioMgr::isRelaseIns() ? nullptr : AudioMgr::Instance().BackGroundSound();
        return !music || !engine::Tweens::IsTweening(music->gameObject());
    }
    case Kind::ReportCounts:
        std::printf("cardroom: drive: counts %s\n", Counts().c_str());
        std::fflush(stdout);
        return true;
    case Kind::ReportMemory: {
        // Resident pages from the kernel's view of this process.
        long pages = 0, resident = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
            std::fclose(statm);
        }
        std::printf("cardroom: drive: memory rss_kb=%ld\n", resident * (sysconf(_SC_PAGESIZE) / 1024));
        std::fflush(stdout);
        return true;
    }
    case Kind::FixedClock: {
        // From here each frame is 1/30 s of engine time, run at once: long
        // scripts pass at the speed of their work. The UTC clock goes on from now.
        auto& clock = engine::Clock::Instance();
        const int64_t utc = clock.UtcNowMs();
        clock.SetManual(true);
        clock.SetManualUtcBaseMs(utc - static_cast<int64_t>(clock.Now() * 1000.0));
        return true;
    }
    case Kind::Mark:
        // For measuring from outside, on the clock the shown marks use.
        std::printf("cardroom: drive: mark %s at %.1f ms\n", step.args[0].c_str(), ShownMarker::MsSinceStart());
        std::fflush(stdout);
        return true;
    case Kind::CheckText: {
        waitedFor = "the text at \"" + step.args[0] + "\" to show \"" + step.args[1] + "\"";
        engine::GameObject* go = Active(step.args[0]);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        if (!text) {
            waitedFor += "; no active text widget there";
            return false;
        }
        if (text->text() == step.args[1]) return true;
        waitedFor += "; it shows \"" + text->text() + "\"";
        return false;
    }
    case Kind::Open: {
        // By name, as a game outside this client or a script opens one; a view that does not open fails at once.
        waitedFor = "the view \"" + step.args[0] + "\" to open";
        auto opened = UIManager::Instance().OpenView(step.args[0]);
        if (!opened) {
            Fail(step, waitedFor + "; " + opened.error().message);
            return false;
        }
        return true;
    }
    case Kind::Drop: {
        auto* events = engine::EventSystem::current();
        engine::GameObject* onto = Active(step.args[0]);
        waitedFor = "an active object at \"" + step.args[0] + "\" to drop onto";
        if (!held) {
            waitedFor += "; nothing is held";
            Fail(step, waitedFor);
            return false;
        }
        auto at = onto && events ? ScreenPoint(onto) : std::nullopt;
        if (!at) return false;
        for (int i = 1; i <= kDragMoves; ++i) events->InjectPointerMove(*held + (*at - *held) * (static_cast<float>(i) / kDragMoves));
        events->InjectPointerUp(*at);
        held.reset();
        return true;
    }
    case Kind::Press:
    case Kind::Hold:
    case Kind::Drag: {
        engine::GameObject* from = Active(step.args[0]);
        engine::GameObject* onto = step.kind == Kind::Drag ? Active(step.args[1]) : nullptr;
        auto* events = engine::EventSystem::current();
        waitedFor = "an active object at \"" + step.args[0] + "\"";
        if (step.kind == Kind::Drag) waitedFor += " and one at \"" + step.args[1] + "\"";
        if (!events) waitedFor += "; there is no event system";
        if (!from || (step.kind == Kind::Drag && !onto) || !events) return false;
        if (!ScreenPoint(from) || (onto && !ScreenPoint(onto))) {
            waitedFor += "; it has no rectangle on the screen";
            return false;
        }
        // As a person's tap: what the pointer cannot reach (covered, or on a
        // canvas without a raycaster) is not pressed.
        auto a = ReachablePoint(*events, from);
        if (!a) {
            waitedFor += "; the pointer reaches no part of it";
            if (engine::GameObject* cover = FrontAt(*events, *ScreenPoint(from)))
                waitedFor += " (" + cover->Path() + " is in front of its centre)";
            return false;
        }
        auto b = onto ? ScreenPoint(onto) : a;
        if (step.kind == Kind::Press) {
            events->InjectClick(*a);
            return true;
        }
        if (step.kind == Kind::Hold) {
            // Taken and lifted: the drag has begun and stays on until `drop`.
            events->InjectPointerDown(*a);
            const glm::vec2 up = *a + glm::vec2(0.f, kHoldLift);
            for (int i = 1; i <= kDragMoves; ++i) events->InjectPointerMove(*a + (up - *a) * (static_cast<float>(i) / kDragMoves));
            held = up;
            return true;
        }
        events->InjectPointerDown(*a);
        for (int i = 1; i <= kDragMoves; ++i)
            events->InjectPointerMove(*a + (*b - *a) * (static_cast<float>(i) / kDragMoves));
        events->InjectPointerUp(*b);
        return true;
    }
    case Kind::Type: {
        engine::GameObject* go = Active(step.args[0]);
        auto* field = go ? go->GetComponent<engine::InputField>() : nullptr;
        auto* events = engine::EventSystem::current();
        waitedFor = "an active input field at \"" + step.args[0] + "\"";
        if (!events) waitedFor += "; there is no event system";
        if (!field || !events) return false;
        if (!field->IsInteractable() || field->readOnly) {
            waitedFor += "; it takes no typing";
            return false;
        }
        // Selected and opened for editing as a tap on it does.
        events->SetSelectedGameObject(go);
        field->ActivateInputField();
        if (!field->isFocused() || events->currentSelectedGameObject() != go) {
            waitedFor += "; it did not start an edit";
            return false;
        }
        // A keyboard's keys, one character each, through the field's own
        // input, so its checks refuse what they refuse.
        for (const char32_t c : engine::Utf8::Decode(step.args[1])) {
            std::string key;
            engine::Utf8::Append(key, c);
            events->InjectTextInput(key);
        }
        // Ended as a tap elsewhere ends it: the selection leaves the field.
        events->SetSelectedGameObject(nullptr);
        return true;
    }
    case Kind::Screenshot: {
        // A headless run draws nothing between screenshots, so texts made since the last one take the font's
        // metrics only now; what their owners lay out by them (a chat row beside its name) is measured again in
        // the next frame's late update: that frame passes first.
        if (renderer->AdoptTexts() > 0 && waited == 0) {
            waitedFor = "the texts given the font's metrics to be laid out";
            return false;
        }
        // Portrait while the phone is turned to portrait.
        const glm::ivec2 shot = engine::UIScreen::InShape(kShotWidth, kShotHeight);
        if (renderer->RenderToPng(step.args[0], shot.x, shot.y)) {
            std::printf("cardroom: drive: wrote %s\n", step.args[0].c_str());
            return true;
        }
        waitedFor = "the screenshot to be written to " + step.args[0];
        Fail(step, waitedFor);
        return false;
    }
    case Kind::Quit:
        Finish(step.args.empty() ? 0 : static_cast<int>(*Count(step.args[0])));
        return true;
    }
    return false;
}

void Driver::State::Frame() {
    if (finished) return;
    if (next >= steps.size()) {
        Finish(0);
        return;
    }
    const Step& step = steps[next];
    std::string waitedFor;
    if (Try(step, waitedFor)) {
        ++next;
        waited = 0;
        return;
    }
    if (finished) return;
    if (step.kind != Kind::WaitFrames && ++waited > step.frames)
        Fail(step, waitedFor + " (" + std::to_string(step.frames) + " frames)");
    else if (step.kind == Kind::WaitFrames)
        ++waited;
}

engine::Result<std::vector<Driver::Step>> Driver::Parse(const std::string& text) {
    std::vector<Step> steps;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const auto fail = [&](const std::string& why) {
            return engine::TextError{"line " + std::to_string(lineNo) + ": " + why + ": " + raw};
        };
        auto words = Words(raw);
        if (!words) return fail(words.error().message);
        std::vector<std::string> w = std::move(*words);
        if (w.empty() || w[0].rfind('#', 0) == 0) continue;
        Step step;
        step.line = lineNo;
        step.text = raw.substr(raw.find_first_not_of(" \t"));
        step.frames = kDefaultWithin;
        // "within N" ends any waiting step.
        if (w.size() >= 3 && w[w.size() - 2] == "within") {
            auto n = Count(w.back());
            if (!n) return fail("\"within\" needs a number of frames");
            step.frames = *n;
            w.resize(w.size() - 2);
        }
        const std::string& verb = w[0];
        const auto want = [&](std::size_t n) { return w.size() == n; };
        if (verb == "wait" && w.size() >= 2 && w[1] == "view" && want(3)) {
            step.kind = Kind::WaitView;
            step.args = {w[2]};
        } else if (verb == "wait" && w.size() >= 2 && w[1] == "closed" && want(3)) {
            step.kind = Kind::WaitClosed;
            step.args = {w[2]};
        } else if (verb == "wait" && w.size() >= 2 && w[1] == "log" && want(3)) {
            step.kind = Kind::WaitLog;
            step.args = {w[2]};
        } else if (verb == "wait" && w.size() >= 2 && w[1] == "frames" && want(3)) {
            auto n = Count(w[2]);
            if (!n) return fail("\"wait frames\" needs a number");
            step.kind = Kind::WaitFrames;
            step.frames = *n;
        } else if (verb == "wait" && w.size() >= 2 && w[1] == "hand" && want(3)) {
            if (!Count(w[2])) return fail("\"wait hand\" needs a number of cards");
            step.kind = Kind::WaitHand;
            step.args = {w[2]};
        } else if (verb == "report" && want(2) && w[1] == "counts") {
            step.kind = Kind::ReportCounts;
        } else if (verb == "report" && want(2) && w[1] == "memory") {
            step.kind = Kind::ReportMemory;
        } else if (verb == "clock" && want(2) && w[1] == "fixed") {
            step.kind = Kind::FixedClock;
        } else if (verb == "wait" && w.size() >= 2 && w[1] == "music" && want(2)) {
            step.kind = Kind::WaitMusic;
        } else if (verb == "wait" && w.size() >= 2 && w[1] == "turn" && want(2)) {
            step.kind = Kind::WaitTurn;
        } else if (verb == "wait" && w.size() >= 2 && w[1] == "betting" && want(2)) {
            step.kind = Kind::WaitBetting;
        } else if (verb == "mark" && want(2)) {
            step.kind = Kind::Mark;
            step.args = {w[1]};
        } else if (verb == "open" && want(2)) {
            step.kind = Kind::Open;
            step.args = {w[1]};
        } else if (verb == "press" && want(2)) {
            step.kind = Kind::Press;
            step.args = {w[1]};
        } else if (verb == "hold" && want(2)) {
            step.kind = Kind::Hold;
            step.args = {w[1]};
        } else if (verb == "drop" && want(3) && w[1] == "onto") {
            step.kind = Kind::Drop;
            step.args = {w[2]};
        } else if (verb == "drag" && want(4) && w[2] == "onto") {
            step.kind = Kind::Drag;
            step.args = {w[1], w[3]};
        } else if (verb == "check" && w.size() >= 2 && w[1] == "text" && want(4)) {
            step.kind = Kind::CheckText;
            step.args = {w[2], w[3]};
        } else if (verb == "type" && want(3)) {
            step.kind = Kind::Type;
            step.args = {w[1], w[2]};
        } else if (verb == "screenshot" && want(2)) {
            step.kind = Kind::Screenshot;
            step.args = {w[1]};
        } else if (verb == "quit" && (want(1) || want(2))) {
            step.kind = Kind::Quit;
            if (want(2)) {
                auto n = Count(w[1]);
                if (!n || *n > 255) return fail("\"quit\" takes a status from 0 to 255");
                step.args = {w[1]};
            }
        } else {
            return fail("not a step");
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

engine::Result<std::unique_ptr<Driver>> Driver::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return engine::TextError{"cannot read the script " + path};
    std::ostringstream text;
    text << in.rdbuf();
    auto steps = Parse(text.str());
    if (!steps) return engine::TextError{path + ": " + steps.error().message};
    return std::make_unique<Driver>(std::move(*steps));
}

Driver::Driver(std::vector<Step> steps) : mState(std::make_unique<State>()) { mState->steps = std::move(steps); }

Driver::~Driver() {
    if (mState->capture >= 0) engine::Log::RemoveCapture(mState->capture);
    if (mState->hook) engine::Engine::Instance().RemoveHook(mState->hook);
}

void Driver::Start(engine::Renderer& renderer) {
    mState->renderer = &renderer;
    State* state = mState.get();
    mState->capture = engine::Log::AddCapture([state](const engine::LogEntry& e) {
        std::lock_guard lock(state->logMutex);
        state->log.push_back(e.message);
    });
    // After the views' refresh and before the drawing, so a screenshot shows
    // the frame as it will be drawn.
    mState->hook = engine::Engine::Instance().AddHook(engine::FramePhase::Views, [state] { state->Frame(); }, 1000);
}

int Driver::ExitCode() const { return mState->exitCode; }
bool Driver::Finished() const { return mState->finished; }

std::vector<std::string> Driver::OpenViews() {
    std::vector<std::string> out;
    for (engine::GameObject* root : engine::World::Instance().roots())
        for (UIBase* view : root->GetComponentsInChildren<UIBase>(false))
            if (view->enabled() && !view->ViewName().empty()) out.push_back(view->ViewName());
    return out;
}

std::vector<std::pair<std::string, std::string>> Driver::VisibleTexts() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const engine::Text* text : ShownTexts())
        out.emplace_back(text->gameObject()->Path(), text->isPrivate() ? text->ForReport() : text->text());
    return out;
}

std::optional<glm::vec2> Driver::ReachablePointOf(engine::GameObject* go) {
    auto* events = engine::EventSystem::current();
    if (!go || !events) return std::nullopt;
    return ReachablePoint(*events, go);
}

std::optional<glm::vec2> Driver::ScreenPointOf(engine::GameObject* go, float fx, float fy) {
    return go ? ScreenPoint(go, fx, fy) : std::nullopt;
}

}  // namespace poke
