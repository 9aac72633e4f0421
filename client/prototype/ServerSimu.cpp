/*
 * Runs an offline card round on timers: it shuffles a stock, deals two hands, turns up a card and
 * then alternates the two seats. eCustomReady starts a chain of delayed steps, GiveCard,
 * FirstCardShow and PlayerTurn, after which PlayerTurn and OtherTurn each arm the timer that calls
 * the other. A discard ends the turn early through SwitchTurn, while a turn that lapses is settled
 * by ForcePlay. mIsPlay, mUsePre and mCurrentPoke describe the running turn and are reset as the
 * next one begins; mLastPlay outlives it, as it is the card the next seat may pick up.
 */
#include "client/prototype/ServerSimu.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "client/content/lua/LuaAssets.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/TimerNew.h"
#include "engine/platform/Random.h"

namespace poke {

namespace {

ServerSimu::TextReader& Reader() {
    static ServerSimu::TextReader reader;
    return reader;
}

// The content's text assets, through the loader the configuration scripts read with.
std::optional<std::string> ContentText(const std::string& key) { return LuaAssets::ReadText(key); }

}  // namespace

// Parsing runs with exceptions turned off, so broken text comes back as a discarded value rather
// than a throw. One bad element rejects the whole record: [5, "x"] gives none, while an empty
// array is a valid record with no cards.
std::optional<SaveCardData> SaveCardData::Parse(const std::string& text) {
    ENGINE_SLOT_STATIC(SaveCardData, Parse, text);
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    auto it = json.find("mValue");
    if (it == json.end() || !it->is_array()) return std::nullopt;
    SaveCardData out;
    for (const auto& v : *it) {
        if (!v.is_number_integer()) return std::nullopt;
        out.mValue.push_back(v.get<int32_t>());
    }
    return out;
}

void ServerSimu::SetTextReader(TextReader reader) {
    ENGINE_SLOT_STATIC(ServerSimu, SetTextReader, reader);
    Reader() = std::move(reader);
}

ServerSimu::ServerSimu(int32_t id) : GameEntity(id), turnTimer(TimerNew::kNoTimer) {
    ENGINE_SLOT_CTOR(ServerSimu, id);
    std::vector<int32_t> ordered;
    ordered.reserve(52);
    for (int32_t suit = 1; suit <= 4; ++suit)
        for (int32_t rank = 1; rank <= 13; ++rank) ordered.push_back(PokeData::suitRank2Value(suit, rank));
    mPokes.reserve(52);
    // Picks without replacement: each pass moves one random card over, so all 52 appear exactly
    // once. The pick is used as an index, so it has to stay below the current size, which shrinks
    // from 52 to 1.
    while (!ordered.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(ordered.size()));
        mPokes.push_back(ordered[static_cast<size_t>(pick)]);
        ordered.erase(ordered.begin() + pick);
    }
}

ServerSimu::~ServerSimu() {
    *mAlive = false;
    for (uint64_t& t : mStepTimers) TimerNew::RemoveTimer(t);
    TimerNew::RemoveTimer(turnTimer);
}

void ServerSimu::Send(int32_t to, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(ServerSimu, Send, to, ms, extra);
    MsgMgr::Instance().SendMsg(SERVER, to, ms, extra);
}

void ServerSimu::After(float seconds, void (ServerSimu::*step)()) {
    ENGINE_SLOT(ServerSimu, After, seconds, step);
    std::weak_ptr<bool> alive = mAlive;
    // The timer's id exists only once AddTimer has returned, yet the callback needs it to strike
    // itself from mStepTimers, so both share it through this slot.
    auto slot = std::make_shared<uint64_t>(TimerNew::kNoTimer);
    *slot = TimerNew::AddTimer(seconds, [this, alive, slot, step] {
        // Tested before any member is touched, as the entity may be gone when the timer fires.
        if (alive.expired()) return;
        std::erase(mStepTimers, *slot);
        (this->*step)();
    });
    mStepTimers.push_back(*slot);
}

bool ServerSimu::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT_OVERRIDE(ServerSimu, GameEntity, HandleMsg, sender, ms, extra);
    switch (ms) {
        case eMsg::eCustomReady:
            After(kStepDelay, &ServerSimu::GiveCard);
            return true;
        case eMsg::eGetCard: {
            if (sender != mTurn) {
                CustomDebug::Log("it not your turn");
                return true;
            }
            const bool* fromPile = std::any_cast<bool>(&extra);
            if (!fromPile) return true;
            int32_t card = mLastPlay;
            if (!*fromPile) {
                std::optional<int32_t> drawn = getPoke();
                if (!drawn) {
                    CustomDebug::LogError("failed to draw a card: the stock is empty");
                    return true;
                }
                card = *drawn;
                // Kept so that a lapsed turn gives back the card the seat drew.
                mCurrentPoke = card;
            }
            mUsePre = *fromPile;
            Send(sender, eMsg::eGetCard, card);
            return true;
        }
        case eMsg::ePlayCard: {
            if (sender != mTurn) {
                CustomDebug::Log("it not your turn");
                return true;
            }
            const int32_t* card = std::any_cast<int32_t>(&extra);
            if (!card) return true;
            Send(sender, eMsg::ePlayCard, *card);
            // Both fields have to be set before SwitchTurn: without mIsPlay the next turn would
            // force a second discard for this seat, and mLastPlay is what the next seat gets from
            // the pile.
            mIsPlay = true;
            mLastPlay = *card;
            SwitchTurn();
            return true;
        }
        case eMsg::eGen:
        case eMsg::eKike:
            // A claim stops the turn clock, so the turn can no longer lapse while the controls
            // deal with it.
            TimerNew::RemoveTimer(turnTimer);
            Send(UI, ms, extra);
            return true;
        default:
            return false;
    }
}

std::optional<int32_t> ServerSimu::getPoke() {
    ENGINE_SLOT(ServerSimu, getPoke);
    CustomDebug::Log("get poke");
    if (mPokes.empty()) return std::nullopt;
    const int32_t top = mPokes.back();
    mPokes.pop_back();
    return top;
}

// Takes from the top, so the hand is in reverse stock order: a stock of 4, 9, 2 gives the hand 2,
// 9, 4 and ends empty.
void ServerSimu::GiveCardTo(std::vector<int32_t>& pk, std::vector<int32_t>& nosort) {
    ENGINE_SLOT_STATIC(ServerSimu, GiveCardTo, pk, nosort);
    nosort.clear();
    for (int32_t i = 0; i < kHandSize && !pk.empty(); ++i) {
        nosort.push_back(pk.back());
        pk.pop_back();
    }
}

// Saved cards come first, in their saved order, then the top of the stock fills the hand up. With
// three usable cards saved, seven are drawn; with no saved record, all ten. Saved cards past the
// tenth are ignored.
void ServerSimu::GiveStaticCardTo(std::vector<int32_t>& nosort) {
    ENGINE_SLOT(ServerSimu, GiveStaticCardTo, nosort);
    nosort.clear();
    const TextReader& reader = Reader();
    std::optional<std::string> text = reader ? reader(kDealFile) : ContentText(kDealFile);
    std::optional<SaveCardData> saved = text ? SaveCardData::Parse(*text) : std::nullopt;
    if (!saved) CustomDebug::LogError(std::string("no saved deal in ") + kDealFile + "; the own hand comes from the stock");
    if (saved) {
        for (int32_t v : saved->mValue) {
            if (static_cast<int32_t>(nosort.size()) == kHandSize) break;
            auto it = std::find(mPokes.begin(), mPokes.end(), v);
            // A card the stock does not hold (unknown, or listed twice) would be a second copy.
            if (it == mPokes.end()) {
                CustomDebug::LogWarning("saved deal: card " + std::to_string(v) + " is not in the stock; skipped");
                continue;
            }
            mPokes.erase(it);
            nosort.push_back(v);
        }
    }
    while (static_cast<int32_t>(nosort.size()) < kHandSize && !mPokes.empty()) {
        nosort.push_back(mPokes.back());
        mPokes.pop_back();
    }
}

void ServerSimu::GiveCard() {
    ENGINE_SLOT(ServerSimu, GiveCard);
    CustomDebug::Log("give card____server");
    // The own hand is dealt first because its saved cards may lie anywhere in the stock; dealt
    // second, it could find one of them already in the opponent's hand.
    std::vector<int32_t> own;
    own.reserve(12);
    GiveStaticCardTo(own);
    Send(SELFPLAYER, eMsg::eReceCard, own);
    std::vector<int32_t> other;
    other.reserve(12);
    GiveCardTo(mPokes, other);
    Send(OTHERPLAYER, eMsg::eReceCard, other);
    CustomDebug::Log("show card___server");
    Send(SELFPLAYER, eMsg::eShowCard, other);
    Send(OTHERPLAYER, eMsg::eShowCard, other);
    After(kStepDelay, &ServerSimu::FirstCardShow);
}

void ServerSimu::FirstCardShow() {
    ENGINE_SLOT(ServerSimu, FirstCardShow);
    CustomDebug::Log("first card show____server");
    std::optional<int32_t> first = getPoke();
    if (!first) {
        CustomDebug::LogError("failed to turn up the first card: the stock is empty");
        return;
    }
    Send(TABLE, eMsg::eFirstCard, *first);
    // The turned-up card counts as the last discard, so the first turn can already pick from the
    // pile.
    mLastPlay = *first;
    After(kStepDelay, &ServerSimu::PlayerTurn);
}

// Settles the turn of a seat that did not discard. It reads mUsePre and mCurrentPoke, so the turn
// methods call it before they reset them.
void ServerSimu::ForcePlay(int32_t seat) {
    ENGINE_SLOT(ServerSimu, ForcePlay, seat);
    CustomDebug::Log("force play card____server");
    // mLastPlay still holds the picked card, since a pick does not change it. If the seat took 8
    // and the stock's top is 3, the table gets 8 and then 3, the seat gets 8, and mLastPlay
    // becomes 3.
    if (mUsePre) {
        // The pile's top card goes back, and a stock card covers it.
        const int32_t back = mLastPlay;
        std::optional<int32_t> drawn = getPoke();
        if (seat == SELFPLAYER) Send(seat, eMsg::eForcePlayCard, back);
        Send(TABLE, eMsg::eForcePlayCard, back);
        if (drawn) {
            Send(TABLE, eMsg::eForcePlayCard, *drawn);
            mLastPlay = *drawn;
        } else {
            // The returned card stays the pile's top.
            CustomDebug::LogError("failed to cover the returned card: the stock is empty");
        }
        if (seat != SELFPLAYER) Send(seat, eMsg::eForcePlayCard, back);
        return;
    }
    int32_t card = mCurrentPoke;
    // -1 means the seat drew nothing from the stock this turn, so a stock card is discarded in its
    // place.
    if (card == -1) {
        std::optional<int32_t> drawn = getPoke();
        if (!drawn) {
            CustomDebug::LogError("failed to force a discard: the stock is empty");
            return;
        }
        card = *drawn;
    }
    Send(TABLE, eMsg::eForcePlayCard, card);
    Send(seat, eMsg::eForcePlayCard, card);
    mLastPlay = card;
}

void ServerSimu::PlayerTurn() {
    ENGINE_SLOT(ServerSimu, PlayerTurn);
    CustomDebug::Log("player turn____server");
    // Settles the opponent's turn, the one just ended. mIsPlay starts out true, so the first turn
    // after the deal forces nothing.
    if (!mIsPlay) ForcePlay(OTHERPLAYER);
    mUsePre = false;
    mCurrentPoke = -1;
    mIsPlay = false;
    Send(TABLE, eMsg::eTurnSelf);
    TimerNew::RemoveTimer(turnTimer);
    std::weak_ptr<bool> alive = mAlive;
    turnTimer = TimerNew::AddTimer(kOwnTurn, [this, alive] {
        if (alive.expired()) return;
        // The timer has fired, so its id is dropped before OtherTurn tries to remove it.
        turnTimer = TimerNew::kNoTimer;
        OtherTurn();
    });
    mTurn = SELFPLAYER;
}

void ServerSimu::OtherTurn() {
    ENGINE_SLOT(ServerSimu, OtherTurn);
    CustomDebug::Log("other turn_____server");
    if (!mIsPlay) ForcePlay(SELFPLAYER);
    mUsePre = false;
    mCurrentPoke = -1;
    mIsPlay = false;
    Send(TABLE, eMsg::eTurnOther);
    TimerNew::RemoveTimer(turnTimer);
    std::weak_ptr<bool> alive = mAlive;
    turnTimer = TimerNew::AddTimer(kOtherTurn, [this, alive] {
        if (alive.expired()) return;
        turnTimer = TimerNew::kNoTimer;
        PlayerTurn();
    });
    mTurn = OTHERPLAYER;
}

void ServerSimu::SwitchTurn() {
    ENGINE_SLOT(ServerSimu, SwitchTurn);
    TimerNew::RemoveTimer(turnTimer);
    if (mTurn == SELFPLAYER)
        OtherTurn();
    else
        PlayerTurn();
}

void ServerSimu::CancelSteps() {
    ENGINE_SLOT(ServerSimu, CancelSteps);
    for (uint64_t& t : mStepTimers) TimerNew::RemoveTimer(t);
    mStepTimers.clear();
}

// Puts the turn state back to its starting values and stops both kinds of timer. The constructor
// alone fills the stock, so a disposed table has no cards left to deal.
void ServerSimu::Dispose() {
    ENGINE_SLOT_OVERRIDE(ServerSimu, GameEntity, Dispose);
    mTurn = 0;
    mPokes.clear();
    TimerNew::RemoveTimer(turnTimer);
    CancelSteps();
    mIsPlay = true;
    mCurrentPoke = -1;
    mLastPlay = -1;
    mUsePre = false;
}

}  // namespace poke
