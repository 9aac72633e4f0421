#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Result.h"

namespace poke::test {

// How the loopback service answers, given at its start as a small JSON object
// (every member optional; an unknown member is an error, so a mistyped script
// fails instead of being ignored):
//
//   {"login": {"status": 200, "close": false, "delayMs": 0, "appCode": 0,
//              "states": 0, "messages": "", "reTryTime": 0, "token": "..."},
//    "lobby": {"loginError": 0, "delayMs": 0, "silentHeartbeats": false,
//              "roleId": "10001", "gold": 5000, "gem": 0, "extractableGem": 0, "nonExtractableGem": 0,
//              "annexs": {"shoping": false, "phone": "", "mail": "", "accountNum": "", "holderName": "",
//                         "IFSCCode": ""}},
//    "tokenWindowMs": 30000,
//    "round": {...}, "faults": {...}}
//
// "round" makes the game server play one 13-card round (cards in the card
// notation of the tests, "4H", "TS", "X1"; groups split by "|"):
//
//   {"gameId": 99001, "point2Gold": 10, "jokerRank": 5, "pileNum": 60,
//    "rivals": [{"id": "20001", "name": "Ravi", "gold": 9000}],
//    "deal": "13 cards", "upCard": "8C", "picks": "the own closed-pile picks, in order",
//    "rivalMoves": [{"pick": "open" or a card from the closed pile, "discard": "9D"}],
//    "winGold": 800,
//    "settles": [{"id": "20001", "gold": -800, "misc": 80, "groups": "2C 3C 4C|9H"}]}
//
// A settle row loses its points ("misc") times "point2Gold" and "winGold" is
// what the rivals lose together: either may be left out, and a given figure
// that disagrees refuses the script.
//
// The enter is answered with the own seat (the role id of "lobby") and the
// rivals, the announcement, the deal and the own turn; after each own discard
// the rivals take their next moves, in order, and the own turn comes back; a
// declare is answered as won, the rivals declare and the settlement follows;
// the service adds the winnings to the player's gold and, as the service does
// after a settlement, pushes the new balance on the lobby connection (money
// update). The next enter and role login carry that balance.
// An enter while the round runs is a reconnect: answered with the replay of
// every frame of the round so far.
//
// "gin" makes the game server play a scripted two-seat 10-card gin game
// instead (a script has "round" or "gin", not both):
//
//   {"gameId": 99101, "point2Gold": 10, "knockGin": false, "score": 100, "jackpot": 0,
//    "rival": {"id": "20001", "name": "Ravi", "gold": 9000},
//    "rounds": [{"deal": "10 cards", "upCard": "8C", "pileNum": 31, "picks": "...",
//                "rivalMoves": [{"pick": "open", "discard": "9D"}],
//                "settle": {"ownMelds": "AC 2C 3C|7H 7S 7D", "ownDead": "KD", "opMelds": "...",
//                           "opDead": "...", "layOffs": [{"card": "4C", "group": 0, "dir": 1}],
//                           "ownWin": true, "gin": false, "ownPoints": 0, "opPoints": 23}}],
//    "gameOver": {"game": 1000, "jackpot": 500}, "nextRoundMs": 8000,
//    "running": false}
//
// The gin match (12414) is answered with this server and the match's detail
// (its stake, "point2Gold" unless the request names one, is a level of the
// client's stake table: 1 shows as 100).
// The enter is answered with the own seat and the rival, the announcement, the
// first round's deal and the own turn; the rival moves after each own discard
// as in the 13-card round. A declare (knock or gin) is answered with the
// declare reply, the round settlement (the winner's total grows by the loser's
// points minus the winner's, and 25 more for a gin) and the show time; then,
// after "nextRoundMs" of real time, the next round (prepare-next-round,
// announcement, deal, own turn), or after the last scripted round the game
// over, with the player's gold moved by the game's figures and pushed on the
// lobby connection. The ready request (16447) after a game over starts the
// game again from its first round. An enter while the game runs is a
// reconnect, answered with the replay of the running round; an enter between
// two rounds is seated and the pending round deals. While the game runs each
// role login reply carries its match ("gin_match"), so the client re-enters.
// "running": true starts the service with the first round dealt, as if the
// player had left the table mid-game: the role login re-enters it and the
// enter is answered with the replay.
//
// "rummy500" makes the game server play a scripted Rummy 500 table beside
// the others, picked by the enter's gameId (the match request of the Rummy
// 500 play methods, 4 and 6 for the two-player match, names it):
//
//   {"gameId": 99201, "point2Gold": 10, "twoPlayer": false, "turnTime": 20,
//    "rivals": [{"id": "20001", "name": "Ravi", "gold": 9000}],   // 3, or 1 for the match
//    "rounds": [{"deal": "13 cards", "upCard": "8C", "pileNum": 30, "stock": "the own stock draws",
//                "rivalMoves": [{"pick": "stock" or "pile", "take": "the pile card taken down to",
//                                "meld": {"index": 18, "cards": "JC JD JH"}, "discard": "9D",
//                                "timeout": false}],
//                "ai": {"after": 1, "hand": "cards", "needUp": false, "id": 7},
//                "endAfter": 3,
//                "settles": [{"id": "20001", "gold": -40, "resultType": 2, "win": "cards", "winScore": 0,
//                             "lost": "cards", "lostScore": 25, "final": 60}]}],
//    "scores": [{"name": "Ravi", "list": [25, 10]}],
//    "bigSettle": [{"id": "10001", "gold": 400, "name": "Guest"}],
//    "nextRoundMs": 8000, "running": false}
//
// The enter is answered with the seats (own seat 0), the announcement, the
// deal (the first pile card is "upCard") and the own turn. An own stock draw
// takes the next "stock" card; a pile take names a pile card and takes it
// and every card above it (the named card last); a meld on slot 18, or on a
// slot past the last meld, opens the next free slot, another slot extends its
// meld; each reply names the whole slot. After each own discard, the robot
// request of "ai" when its "after" is that discard's number, then each rival
// in seat order takes its next move (a "timeout" move discards by force),
// then the own turn again. The "endAfter"-th own discard ends the round with
// the "settles" rows (the own row first when given), and the lobby connection
// hears the balance the own row left; after "nextRoundMs" the
// next round deals, and after the last one the two-player match sends
// "bigSettle". The score list request is answered with "scores". "running"
// starts with the first round dealt: the role login names the table and the
// enter is answered with the replay.
//
// "malay" makes the game server play a scripted Malay rummy table beside the
// others, picked by the enter's gameId: the plain match reply's id for the
// Malay play methods (0x5000 plus 9, three seats, or 10, four seats). The
// rivals take the seats after the own one ("ownSeat"), the first two at three
// seats. Cards in the card notation; "X1=4D" is a printed joker standing for 4D.
//
//   {"point2Gold": 10, "turnTime": 20, "ownSeat": 0,
//    "rivals": [{"id": "20001", "name": "Ravi", "gold": 9000}],   // 2 or 3
//    "rounds": [{"deal": "20 cards",
//                "answers": [{"accept": true, "cards": "the confirmed group when it differs", "boom": 0}],
//                "rivalMoves": [{"stick": {"index": -1, "cards": "5C 6C 7C", "front": false, "boom": 0},
//                                "fold": false, "out": false, "chat": "text", "emoji": 0, "trustee": -1}],
//                "ownTrusteeAfter": 0, "endAfter": 2, "boom": 1,
//                "settles": [{"id": "20001", "cards": "KD", "jokerNum": 0, "gold": -40, "score": 10,
//                             "winFlag": 3, "percentage": 0, "rank": 2, "point": 10}]}],
//    "nextRoundMs": 8000, "running": false, "closeAtStick": 0}
//
// The enter is answered with the seats, the announcement, the deal and the
// own turn. Each own stick takes the next "answers" row (none: accepted as
// sent): an accepted one lays the cards (index of a free slot: a new group;
// a laid slot: in front when leftOrRight, else behind), or the row's "cards"
// as the whole group, and is answered with the whole group; a refused one, or
// cards the hand lacks, is answered as refused and the own turn goes on.
// After an accepted stick every rival still in the round takes its turn and
// next move (a rival stick with index -1 opens the next free slot; the move's
// chat, emoji and trusteeship go out after it), then the own turn comes back;
// after the "endAfter"-th accepted stick, or an own fold, the rivals play on
// while moves remain and the settlement follows ("boom" and the rows; the own
// row's gold moves the player's gold, pushed on the lobby connection). After
// "nextRoundMs" the next round: the next-round notice, the deal and the own
// turn, on the same connection. "ownTrusteeAfter" N puts the own seat into
// trusteeship after the N-th own stick's answer; a trusteeship change asked
// for is answered as asked. A table chat or emoji goes back to the table. An
// enter while the table runs is a reconnect answered with the replay of every
// frame since the first deal. "running" starts with the first round dealt at
// four seats: the role login names the table. "closeAtStick" N cuts the
// connection mid-frame in the answer to the N-th own stick of the service's run.
//
// "teenPatti" makes the game server play a scripted Teen Patti table beside
// the others, picked by the enter's gameId (the match reply's 0x5000 plus the
// play method: 0 for gold, 13 for gems; a switched table's id after a switch):
//
//   {"gem": false, "ownSeat": 2, "ownGender": 1, "boot": 100, "turnTime": 15,
//    "rivals": [{"id": "20001", "name": "Ravi", "gold": 9000, "gender": 0, "seat": 0}],   // 1 to 4
//    "switchRivals": [...],     // the seats of the table a switch leads to
//    "hands": [{"dealer": 0, "cards": ["AS KS QS", "", "2C 3D 9H", ...], "types": [5, 0, 0, 0, 0],
//               "acts": [{"act": "blind", "multiple": 1, "see": false, "accept": true, "askerWins": true}],
//               "ownSideShows": [{"accept": true, "askerWins": false}],
//               "winner": 2, "forceAfter": 0}],
//    "dealMs": 0, "nextHandMs": 3000, "watcher": false, "cutAtBet": 0}
//
// Seats are the server's (0 to 4; the own one "ownSeat"); "cards" and "types"
// give each seat's three cards and hand type by server seat ("" for an empty
// seat). The enter is answered with the seats, then the hand: the begin
// notice, the boot ("boot" from every seat) and, "dealMs" later, the turns
// from the seat after the dealer. On a rival's turn it plays the next of
// "acts" (past them it packs): "blind" and "chaal" bet at "multiple" ("chaal"
// and the side show see first, "see" sees before any act), "pack", "sideShow"
// with the player before it in the turn ("accept" when that is a rival; the
// own player is asked and answers), "show" (a side show while more than two
// play). Bets follow the stake rule: the stake is kept as a blind bet, a blind
// player pays stake x multiple, a seen one twice that, and the stake becomes
// stake x multiple. The own see is answered with the own cards; the own side
// shows take "ownSideShows" in order; "askerWins" names a side show's winner,
// "winner" a show's (and a forced end's) by seat; the last player left wins
// alone. "forceAfter" ends the hand by force after that many bets. The pot
// goes to the winner (money change), the lobby hears the own balance, and
// after "nextHandMs" the next hand deals (prepare-next-round first). An enter
// while a hand runs gets the seats and the replay of the hand so far. A switch
// is answered with the "switchRivals" seats and a new gameId; the next hand
// deals there. "watcher" seats the own player as a watcher of a hand begun
// before the enter (replayed to it, then played out by the rivals); the next
// hand deals it in. "cutAtBet" cuts the N-th own bet's answer mid-frame and
// closes the connection.
//
// "texas" makes the game server play a scripted five-seat hold'em table
// beside the others, picked by the enter's gameId (the plain match reply's
// 0x5000 plus the play method 8; a switched table's id after a switch):
//
//   {"point2Gold": 100, "turnTime": 15, "ownSeat": 0, "autoBuy": false, "minBetChip": 100,
//    "rivals": [{"id": "20001", "name": "Ravi", "gold": 9000, "seat": 1}],   // 1 to 4
//    "switchRivals": [...],     // the seats of the table a switch leads to
//    "hands": [{"dealer": 3, "cards": ["AS KS", "2C 7D", "", "9H 9D", ""], "desk": "QS JS TS 4D 2H",
//               "streets": [[{"id": "20003", "bet": 100}, {"own": true}, {"id": "20001", "bet": 0}],
//                           [{"own": true}, {"id": "20001", "fold": true}, {"trustee": true}]],
//               "pots": [{"gold": 0, "settles": [{"id": "10001", "win": true, "score": "0x90d0c0b0a0",
//                                                 "best": "AS KS QS JS TS"}]}]}],
//    "nextHandMs": 3000, "trusteeMs": 3000, "running": false, "cutAtMove": 0}
//
// Seats are the server's (0 to 4; the own one "ownSeat"); "cards" gives each
// seat's two hole cards by server seat ("" for an empty seat), "desk" the five
// desk cards. The enter is answered with the seats and the auto buy-in state
// ("autoBuy", "minBetChip"), then the hand: the announcement and the deal
// with the own hole cards; the blinds (half of "point2Gold" and all of it)
// are taken from the two seats after the dealer, as the client books them.
// Each street's steps play in order: a rival's step is its turn and its bet
// (0 a check) or its fold; an own step is the own turn, and the service waits
// for the own raise (any amount the seat holds) or fold; a "trustee" step puts
// the own seat into trusteeship or out of it. While the own seat is in
// trusteeship the service plays its turn "trusteeMs" after it (what it owes),
// unless the player moves first; ending trusteeship is answered as asked.
// After a street the next desk cards (three, one, one); after the last street,
// or when one player is left, the pots: each pot's "gold" (0: what is left of
// the hand's bets) split among its winning rows (the odd chips to the first),
// each row with its hole cards, its "best" five and its "score" (a number, or
// hex text); a folded seat's row loses, and a pot left without a winner (or
// no pots at all) goes to the first player still in. Then the own gold change, the lobby hears the balance,
// and after "nextHandMs" the next hand (prepare-next-round first). A switch is
// answered with the "switchRivals" seats and a new gameId, and the next hand
// deals there at once. Chat and emoji go back to the table, the auto
// buy-in toggle is answered with the state asked for. An enter while a hand
// runs gets the seats and the replay of the hand so far. While the player
// sits at the table (from the first deal to a quit) each role login names it
// (its match); "running" starts with the first hand dealt, so the guest's
// role login re-enters it. "cutAtMove" N cuts the answer to the N-th own move
// of the service's run mid-frame and closes the connection.
//
// "redBlack" makes the game server run a scripted red/black betting table
// beside the others, picked by the enter's gameId (0x5000 plus the play
// method 7, as the match reply of the table's tile names it):
//
//   {"rich": [{"id": "30001", "name": "Raja", "gold": 90000}],      // up to 3: head slots 0 to 2
//    "winners": [{"id": "30004", "name": "Lata", "gold": 40000}],   // up to 3: head slots 3 to 5
//    "others": [{"id": "30009", "name": "Dev", "gold": 800, "bet": 300, "wins": 2}],  // the players list
//    "chips": [100, 500, 1000, 5000, 10000], "betSeconds": 5, "blueWinRate": 45,
//    "showMs": 500, "secondMs": 1000, "settleMs": 15000, "paced": true,
//    "rounds": [{"seconds": [[{"slot": 0, "area": "blue", "chip": 1, "count": 2}]],
//                "blue": "AS KS QS", "blueType": 4, "red": "2C 3D 9H", "redType": 0,
//                "redWins": false, "luckWins": false, "goldChange": [0, 0, 0, 0, 0, 0, 0, 0]}],
//    "enterError": 0, "resume": false}
//
// The enter is answered with the enter reply and the round's show (the head
// lists, the chips, the blue rate, "betSeconds" as the betting time); then
// status 9 with the end of betting, one totals message a second for
// "betSeconds" seconds, the settle, and after "settleMs" status 5 and the next
// round's show on the same connection (the table goes round the script's
// rounds). "paced": false sends each of those steps, the first show too,
// only when a test asks (RedBlackStep). A second's rows add chips to a listed head (slot 0 to 5) or
// to the table alone (slot 7); each totals message carries the seven heads in
// slot order (an empty slot without an id), each as ten counts under the side
// of its first blue or red chip of the round ("betflag" 2 while it has none),
// the own entry last, and the table's counts per area. Each own bet (one chip)
// received while betting is open is counted on the own entry and its gold
// taken from the player's; the settle's own change (slot 6) is what the own
// bets bring back: twice the chips on the winning side, and twice the luck
// chips when "luckWins". It is added to the player's gold and the balance is
// pushed on the lobby connection. The players-list request is answered with
// the first top winner, the first richest and "others". Chat and emoji go
// back to the table; the quit leaves it. "enterError" refuses every enter
// with that code; "resume" starts with the table running, so the guest's role
// login names it (as every role login does while the player sits there).
//
// "shop" tunes the lobby's money rows, which answer with or without it
// (gems in thousandths of the currency unit, prices in whole gems):
//
//   {"exchange": [{"gem": 10, "gold": 100000}],            // the gem-to-gold rows, index 1, 2, ...
//    "deposit": {"url": "https://pay.loopback.invalid/deposit", "errCode": "0000", "creditMs": 500},
//    "kycChangeCode": 0,
//    "payOut": {"retCode": 0, "errMsg": "", "min": 1, "max": 0},
//    "records": [{"origin": 111, "amount": 12340, "time": "2026-01-02 10:00", "logId": 1,
//                 "whereabouts": 1, "bonus": 0, "reqType": 98, "daysAgo": 0}],
//    "recordErrorAt": [3],
//    "emojis": [{"id": 1, "gem": 10}], "ownedEmojis": [2],
//    "roomOffers": [{"id": 1, "gem": 20, "seconds": 86400}], "roomResult": 0, "roomMsg": "",
//    "storeModeAfter": 12289, "storeModeTimes": 1}
//
// The service keeps the balances it changes (gold, gem and its two parts,
// the KYC details, the room time, the owned emojis): later answers and role
// logins carry them. Spending gems takes the deposits first, then the
// winnings. A buy request (12384) gets a fresh token (12385); a purchase
// report (12376) is credited once against it (12377, `orderID` the record's
// order id), then 12347 with the gold and the money update 12594, or 12349
// with the gems. An exchange (12447) of row `index` answers its gold (12544)
// and the money update, or gold 0 when the gems are short or no such row.
// Add cash (12610, whole units) answers "deposit" (12611); "0000" credits the
// amount in thousandths "creditMs" later as 12377 ("diamond_1", "diamond").
// The KYC details (12614) are stored unless "kycChangeCode" refuses them
// (12615). A withdrawal (12612) is checked against the winnings (4), "min"
// (6) and "max" (7), then answered (12613) and the lowered balance follows
// as 12345. The history (12616) answers page `pageNum` of the records of
// the asked type (All: every one) and range (0 days: every one), 20 a page
// in list order; a page that holds none, and the "recordErrorAt"-th
// requests, get frame error 6. Emoji purchases (12387 one, 12388 every one
// not owned) answer 12389 and the owned list 12391 (the money update after a
// price paid); a room-time offer (12392) answers 12393 with the new end time
// in seconds. The "storeModeTimes"-th request of id "storeModeAfter" (12289:
// the role login) is followed by the store mode push 12624, and so is every
// later role login. A request that does not read, or that names another role,
// is refused: logged and answered with frame error 1.
//
// "social" makes the lobby answer the friends, chat, mail, profile,
// settings, help and rating screens (without it those requests go
// unanswered, as before):
//
//   {"exp": 0, "area": 0,                  // the role login's experience (the chat's level) and packed area
//    "friends": [{"id": "20001", "name": "Ravi", "icon": 1, "gold": 9000, "exp": 30, "online": true,
//                 "isSend": false, "from": 0, "account": ""}],
//    "top": [...], "todaySeconds": 3600,   // the top 25 and today's list (same rows), the reset time
//    "blacklist": [{"id": "20009", "name": "Dev"}],
//    "requests": [{"id": "20007", "name": "Lata"}],  // friend requests pushed after the role login
//    "profiles": [{"id": "20001", "name": "Ravi", "icon": 1, "gold": 9000, "gems": 0, "win": 3, "lost": 1,
//                  "higWin": 500, "exp": 30, "area": 0, "roomTime": 0, "seasonLev": 4, "score": 20}],
//    "mails": [{"id": 1, "text": "the mail's fomatText"}],
//    "season": {"level": 3, "score": 30, "seasonId": 2, "time": "...", "boxReward": 9, "myRank": 5,
//               "gold": 1000, "ranks": [{"name": "Ravi", "icon": 1, "level": 4}]},
//    "code": "LOOP42", "codeResult": 1, "giftResult": 0, "pushResult": true,
//    "collectGold": 0, "collectGem": 0,
//    "maintain": {"hash": "", "content": "text"}}
//
// After the role login (whose reply carries "exp", "area", the blacklist's
// ids and the own season) the lobby pushes the friend list (12314), the
// friend requests (12308) and the mails (12354). The top lists, the friend
// ranking (the friends), the blacklist's rows (12582) and the profiles
// (12318: a listed profile, else a friend's or a top row's, else a bare
// record; the own id gives the player's record) answer their requests. A
// gift answers "giftResult" (0 marks the friend as sent); asking for
// friendship answers 1, ending it 0 and drops the friend; accepting a request
// answers the new friend (12312), refusing it answers 12342. Blocking and
// unblocking answer 12581 and change the list the next requests read. A chat
// line comes back on the lobby as 12423 with the player's name and the
// line's colour; the "@GM" grant 12395. Collecting a mail answers whether it
// was still there (then it is gone); collecting all answers the two amounts
// while any mail is left and removes them all. The area (a bare varint)
// comes back as 12575 and is kept for the own profile; the head (bare text)
// is taken with 12593. The season top list (12560) is answered with the top
// list (12561) and the asked role's season data (12577: the own season and
// boxes, or a profile's level); a box (12564) that is ready (state 1 of its
// three bits in "boxReward") is opened with "gold", else refused. The
// invitation code answers "code", a code entered "codeResult", the push
// switch and the push-friends choice "pushResult"; a bug report and a
// rating are taken with their empty answers. "maintain" serves the
// maintenance notice as the content server's "servermaintain.txt" under
// /resources/cdn_publish/release/ on the login server's port.
//
// "activity" makes the lobby play the activities and rewards around it:
//
//   {"exp": 25,                              // the role login's experience (25: level 3)
//    "annex": {"sevenDay": 3, "sendType": true, "onlineReward": 0, "todayBoard": 0, "backroptNum": 0,
//              "reward": 0, "seanson": {"seasonLev": 9, "score": 1450, "seasonId": 2, "timeDescript": ""},
//              "speed": {"speed": 0, "task": [1, 1, 1, 1, 1, 1], "roulette": "3,13"}},
//    "open": [{"type": 1, "time": 86400}],   // 12365
//    "luckySpin": {"outerDiskId": 50, "outerDiskHitPos": 3, "innerDiskId": 60, "innerDiskHitPos": 2,
//                  "rewardNum": 6000, "rewardType": 0},             // 12596, and the claim's answer
//    "prix": {"gameType": 100, "state": 0, "endSec": 3600, "isSigned": false},   // 12553
//    "ads": {"items": [{"rewardType": 0, "rewardNum": 1000, "isGained": false, "surplusTime": 0}],
//            "gainFinsh": false, "resetSurplusTime": 3600},         // 12379
//    "offer": {"index": 1, "opened": 1, "endTime": 3600},          // 12545
//    "broke": {"gold": 40, "reward": 2000, "success": true},
//    "roulette": {"gold": 3000, "success": true},
//    "groupGold": 5000,
//    "levelUp": {"level": 4, "after": 12416}}
//
// The role login's reply carries "exp" and the annex fields given; after it
// the lobby pushes, in this order and each when given, the open activities
// (12365), the server-given lucky spin (12596), the tournament's state
// (12553), the advert rewards (12379) and the special offer (12545). The
// spin's claim (12597) pays "rewardNum" (gold, or gems when "rewardType" is
// not 0). A round's quit (16404) brings the money update 12594 with the gold
// of "broke" once the game connection has closed (the client judges the
// subsidy only in the lobby); the subsidy (12439) pays "reward" and answers
// 12440. The wheel's collect (12369) pays "roulette" and answers 12370; the
// group join (12442) pays "groupGold" and answers it (12443). Each paying
// answer is preceded by the money update with the new balance. "levelUp"
// pushes LevelUp 12359 with "level" right after the answer to the request
// "after" (12416, the advert's watch click, unless named). A request that
// does not read is refused.
//
// The round's "season" adds the season report (CMD_S2C_GAME_SEASON_INFO)
// after the settlement: {"last": {"index": 9, "score": 1450}, "now": {"index":
// 10, "score": 1850}, "gold": 0}.
//
// "faults" (each off unless given):
//   {"lobbySilentAfterBeats": N, "lobbySilentBeats": 3,  // N beats answered, then that many not
//    "gameCloseAtDiscard": N,   // the N-th own discard's reply is cut mid-frame and the connection closed
//    "splitFrames": N}          // every frame both servers send goes out in pieces of N bytes
struct LoopbackScript {
    struct Login {
        int status = 200;    // another status answers with it and no body
        bool close = false;  // close the connection without answering
        int delayMs = 0;     // real time before answering
        int appCode = 0;     // the "AppCode" header
        int states = 0;      // a refusal when not 0 (4: maintenance)
        std::string messages;
        int reTryTime = 0;
        std::string token = "loopback-login-token";  // handed out, wanted back in the role login and the enter
        std::string account;  // when given, a login for another account is refused
    } login;
    // The player's KYC details as the role login carries them ("" not given).
    struct Annex {
        bool shoping = false;
        std::string phone, mail, accountNum, holderName, IFSCCode;
    };
    struct Lobby {
        int loginError = 0;  // the role login reply's error code
        int delayMs = 0;     // real time before the role login reply
        bool silentHeartbeats = false;
        std::string roleId = "10001";
        int gold = 5000;
        int gem = 0;                // thousandths of the currency unit, as the two parts below
        int extractableGem = 0;     // the winnings, withdrawable
        int nonExtractableGem = 0;  // the deposits
        Annex annexs;
    } lobby;
    // The shop's rows (LoopbackPurchase.cpp, LoopbackShop.cpp); see above.
    struct ExchangeRow {
        int gem = 0;   // whole gems paid
        int gold = 0;  // gold given
    };
    struct Deposit {
        std::string url = "https://pay.loopback.invalid/deposit";
        std::string errCode = "0000";
        int creditMs = 500;  // real time from the answer to the credit; below 0 never
    };
    struct PayOut {
        int retCode = 0;  // not 0: every withdrawal is answered with it
        std::string errMsg;
        int min = 1;  // thousandths; a withdrawal below it is answered 6
        int max = 0;  // above it 7; 0 no limit
    };
    struct Record {
        int origin = 0;
        int amount = 0;
        std::string time;
        int64_t logId = 0;
        int whereabouts = 1;
        int bonus = 0;
        int reqType = 0;  // the record's type, as the filter names it
        int daysAgo = 0;  // the range filter keeps records younger than its days
    };
    struct Emoji {
        int id = 0;
        int gem = 0;  // whole gems
    };
    struct RoomOffer {
        int id = 0;
        int gem = 0;  // whole gems
        int seconds = 86400;
    };
    struct Shop {
        std::vector<ExchangeRow> exchange;
        Deposit deposit;
        int kycChangeCode = 0;
        PayOut payOut;
        std::vector<Record> records;
        std::vector<int> recordErrorAt;  // the N-th history requests answered with frame error 6
        std::vector<Emoji> emojis;
        std::vector<int> ownedEmojis;
        std::vector<RoomOffer> roomOffers;
        int roomResult = 0;  // not 0: every room-time purchase is refused with it and roomMsg
        std::string roomMsg;
        uint16_t storeModeAfter = 0;  // 0: never in store mode
        int storeModeTimes = 1;
    } shop;
    struct Rival {
        std::string id;
        std::string name;
        int gold = 10000;
    };
    struct Move {
        std::string pick = "open";  // "open", or the card taken from the closed pile
        std::string discard;
    };
    struct Settle {
        std::string id;
        int gold = 0;
        int misc = 0;
        std::string groups;
    };
    struct Round {
        bool given = false;
        int64_t gameId = 99001;
        int point2Gold = 10;
        int jokerRank = 5;
        int pileNum = 60;
        std::vector<Rival> rivals;
        std::string deal;
        std::string upCard;
        std::string picks;
        std::vector<Move> rivalMoves;
        int winGold = 0;
        std::vector<Settle> settles;
        // The season report after the settlement (CMD_S2C_GAME_SEASON_INFO), when given.
        bool seasonGiven = false;
        int seasonLastIndex = 0, seasonLastScore = 0, seasonNowIndex = 0, seasonNowScore = 0, seasonGold = 0;
    } round;
    struct LayOff {
        std::string card;
        int group = 0;  // the receiving meld's place in the declaring side's melds
        int dir = 0;
    };
    struct GinSettle {
        std::string ownMelds, ownDead, opMelds, opDead;  // groups split by "|"
        std::vector<LayOff> layOffs;
        bool ownWin = true;
        bool gin = false;
        int ownPoints = 0;
        int opPoints = 0;
    };
    struct GinRound {
        std::string deal;
        std::string upCard;
        int pileNum = 31;
        std::string picks;
        std::vector<Move> rivalMoves;
        GinSettle settle;
    };
    struct Gin {
        bool given = false;
        int64_t gameId = 99101;
        int point2Gold = 10;
        bool knockGin = false;
        int score = 100;
        int jackpot = 0;  // the table's jackpot, shown in the match's detail
        Rival rival{"20001", "Ravi", 10000};
        std::vector<GinRound> rounds;
        int gameGold = 0;     // what the game's winner takes, or the loser loses
        int jackpotGold = 0;  // what the winner takes from the jackpot besides
        int nextRoundMs = 8000;
        bool running = false;  // the game runs from the service's start (see above)
    } gin;
    struct R500Meld {
        int index = 18;
        std::string cards;
    };
    struct R500Move {
        std::string pick = "stock";  // "stock" or "pile"
        std::string take;             // the pile card a take goes down to (the top when empty)
        bool melds = false;
        R500Meld meld;
        std::string discard;
        bool timeout = false;
    };
    struct R500Settle {
        std::string id;
        int gold = 0;
        int resultType = 0;
        std::string win, lost;
        int winScore = 0, lostScore = 0, final = 0;
    };
    struct R500Round {
        std::string deal;
        std::string upCard;
        int pileNum = 30;
        std::string stock;
        std::vector<R500Move> rivalMoves;
        int aiAfter = 0;  // 0: no robot request
        std::string aiHand;
        bool aiNeedUp = false;
        int aiId = 1;
        int endAfter = 0;  // 0: the round never ends
        std::vector<R500Settle> settles;
    };
    struct R500Score {
        std::string name;
        std::vector<int> list;
    };
    struct R500Big {
        std::string id;
        int gold = 0;
        std::string name;
    };
    struct Rummy500 {
        bool given = false;
        int64_t gameId = 99201;
        int point2Gold = 10;
        bool twoPlayer = false;
        int turnTime = 20;
        std::vector<Rival> rivals;
        std::vector<R500Round> rounds;
        std::vector<R500Score> scores;
        std::vector<R500Big> bigSettle;
        int nextRoundMs = 8000;
        bool running = false;
    } rummy500;
    struct MalayStick {
        int index = -1;  // -1: the next free slot
        std::string cards;
        bool front = false;
        int boom = 0;
    };
    struct MalayMove {
        bool sticks = false;
        MalayStick stick;
        bool fold = false;
        bool out = false;
        std::string chat;
        int emoji = 0;
        int trustee = -1;  // -1: no change, else the rival's new trusteeship state
    };
    struct MalayAnswer {
        bool accept = true;
        std::string cards;  // the confirmed whole group, when it is not the one asked for
        int boom = 0;
    };
    struct MalaySettle {
        std::string id;
        std::string cards;
        int jokerNum = 0, gold = 0, score = 0, winFlag = 0, percentage = 0, rank = 0, point = 0;
    };
    struct MalayRound {
        std::string deal;
        std::vector<MalayAnswer> answers;
        std::vector<MalayMove> rivalMoves;
        int ownTrusteeAfter = 0;
        int endAfter = 0;  // 0: only a fold ends the round
        int boom = 0;
        std::vector<MalaySettle> settles;
    };
    struct Malay {
        bool given = false;
        int point2Gold = 10;
        int turnTime = 20;
        int ownSeat = 0;
        std::vector<Rival> rivals;
        std::vector<MalayRound> rounds;
        int nextRoundMs = 8000;
        bool running = false;
        int closeAtStick = 0;
    } malay;
    // The scripted Teen Patti table (LoopbackTeenPatti.cpp).
    struct TpSeat {
        std::string id;
        std::string name;
        int gold = 10000;
        int gender = 0;
        int seat = 0;
    };
    struct TpAct {
        std::string act = "blind";  // "blind", "chaal", "pack", "sideShow" or "show"
        int multiple = 1;
        bool see = false;
        bool accept = true;     // a side show asked of a rival
        bool askerWins = true;  // the side show's winner
    };
    struct TpSideShow {
        bool accept = true;
        bool askerWins = true;
    };
    struct TpHand {
        int dealer = -1;  // a server seat; -1: the first seated one
        std::vector<std::string> cards = std::vector<std::string>(5);
        std::vector<int> types = std::vector<int>(5, 0);
        std::vector<TpAct> acts;
        std::vector<TpSideShow> ownSideShows;
        int winner = -1;     // the server seat a show or forced end gives the pot
        int forceAfter = 0;  // 0: never forced
    };
    struct TeenPatti {
        bool given = false;
        bool gem = false;
        int ownSeat = 2;
        int ownGender = 0;
        int boot = 100;
        int turnTime = 15;
        std::vector<TpSeat> rivals;
        std::vector<TpSeat> switchRivals;
        std::vector<TpHand> hands;
        int dealMs = 0;
        int nextHandMs = 3000;
        bool watcher = false;
        int cutAtBet = 0;
    } teenPatti;
    // The scripted hold'em table (LoopbackTexas.cpp).
    struct TxSeat {
        std::string id;
        std::string name;
        int gold = 10000;
        int seat = 0;
    };
    struct TxStep {
        std::string id;      // a rival's step
        int bet = 0;
        bool fold = false;
        bool own = false;    // the own turn
        int trustee = -1;    // -1: no trusteeship step, else the own seat's new state
    };
    struct TxSettle {
        std::string id;
        bool win = false;
        uint64_t score = 0;
        std::string best;
    };
    struct TxPot {
        int gold = 0;  // 0: what is left of the hand's bets
        std::vector<TxSettle> settles;
    };
    struct TxHand {
        int dealer = -1;  // a server seat; -1: the first seated one
        std::vector<std::string> cards = std::vector<std::string>(5);
        std::string desk;
        std::vector<std::vector<TxStep>> streets;
        std::vector<TxPot> pots;
    };
    struct Texas {
        bool given = false;
        int point2Gold = 100;
        int turnTime = 15;
        int ownSeat = 0;
        bool autoBuy = false;
        int minBetChip = 0;  // 0: "point2Gold"
        std::vector<TxSeat> rivals;
        std::vector<TxSeat> switchRivals;
        std::vector<TxHand> hands;
        int nextHandMs = 3000;
        int trusteeMs = 3000;
        bool running = false;
        int cutAtMove = 0;
    } texas;
    // The scripted red/black table (LoopbackRedBlack.cpp).
    struct RbPlayer {
        std::string id;
        std::string name;
        int gold = 10000;
        int bet = 0;   // the players list's recent bets
        int wins = 0;  // and recent wins
    };
    struct RbBet {
        int slot = 0;  // 0 to 5 a listed head, 7 the table alone
        int area = 0;  // 0 blue, 1 red, 2 luck
        int chip = 0;
        int count = 1;
    };
    struct RbRound {
        std::vector<std::vector<RbBet>> seconds;
        std::string blue, red;
        int blueType = 0, redType = 0;
        bool redWins = false;
        bool luckWins = false;
        std::vector<int> goldChange = std::vector<int>(8, 0);  // slot 6 is the own bets' return
    };
    struct RedBlack {
        bool given = false;
        std::vector<RbPlayer> rich, winners, others;
        std::vector<int> chips{100, 500, 1000, 5000, 10000};
        int betSeconds = 5;
        int blueWinRate = 45;
        int showMs = 500;
        int secondMs = 1000;
        int settleMs = 15000;
        bool paced = true;
        std::vector<RbRound> rounds;
        int enterError = 0;
        bool resume = false;
    } redBlack;
    // The friends, chat, mail, profile and settings screens' answers (LoopbackSocial.cpp).
    struct SocialPlayer {
        std::string id;
        std::string name;
        int icon = 1;
        int64_t gold = 0;
        int exp = 0;
        bool online = true;
        bool isSend = false;
        int from = 0;
        std::string account;
    };
    struct SocialProfile {
        std::string id;
        std::string name;
        int icon = 1;
        int64_t gold = 0;
        int gems = 0, win = 0, lost = 0, higWin = 0, exp = 0, area = 0, roomTime = 0, seasonLev = 0, score = 0;
    };
    struct SocialMail {
        int64_t id = 0;
        std::string text;
    };
    struct SocialRank {
        std::string name;
        int icon = 1;
        int level = 0;
    };
    struct SocialSeason {
        int level = 0;
        int score = 0;
        int seasonId = 1;
        std::string time;
        int boxReward = 0;  // three bits a box: 1 ready, 2 opened
        int myRank = 0;
        int gold = 1000;
        std::vector<SocialRank> ranks;
    };
    struct Social {
        bool given = false;
        int exp = 0;
        int area = 0;
        std::vector<SocialPlayer> friends, top, blacklist, requests;
        int todaySeconds = 3600;
        std::vector<SocialProfile> profiles;
        std::vector<SocialMail> mails;
        SocialSeason season;
        std::string code = "LOOP42";
        int codeResult = 1;
        int giftResult = 0;
        bool pushResult = true;
        int collectGold = 0;
        int collectGem = 0;
        bool maintainGiven = false;
        std::string maintainHash, maintainContent;
    } social;
    // The lobby's activities and rewards (LoopbackActivity.cpp); see above.
    struct ActivityOpen {
        int type = 0;
        int time = 0;  // seconds left
    };
    struct ActivityAdItem {
        int rewardType = 0;
        int rewardNum = 0;
        bool isGained = false;
        int surplusTime = 0;
    };
    struct Activity {
        bool given = false;
        int exp = -1;  // -1: the role login's own
        // The role login's annex; each field set only when given.
        bool sevenDayGiven = false, sendTypeGiven = false, onlineRewardGiven = false, todayBoardGiven = false,
             backroptNumGiven = false, rewardGiven = false, seansonGiven = false, speedGiven = false;
        int sevenDay = 0;
        bool sendType = false;
        int onlineReward = 0, todayBoard = 0, backroptNum = 0, reward = 0;
        int seasonLev = 0, seasonScore = 0, seasonId = 1;
        std::string seasonTime;
        int speed = 0;
        std::vector<int> speedTask;
        std::string speedRoulette;
        // The pushes after the role login, each when given.
        bool openGiven = false;
        std::vector<ActivityOpen> open;  // 12365
        bool luckySpinGiven = false;      // 12596, and the claim's answer
        int outerDiskId = 0, outerDiskHitPos = 0, innerDiskId = 0, innerDiskHitPos = 0;
        int spinRewardNum = 0, spinRewardType = 0;  // 0 gold, else gems
        bool prixGiven = false;  // 12553
        int prixGameType = 100, prixState = 0, prixIsSigned = -1;  // -1: unset
        int64_t prixEndSec = 0;
        bool adsGiven = false;  // 12379
        std::vector<ActivityAdItem> adItems;
        bool adsFinished = false;
        int adsResetSeconds = 0;
        bool offerGiven = false;  // 12545
        int offerIndex = 0, offerOpened = 1;
        int64_t offerEndTime = 0;
        // The money update after the round's quit (0: none), and the subsidy's answer.
        int brokeGold = 0;
        int brokeReward = 2000;
        bool brokeSuccess = true;
        int rouletteGold = 0;      // what the wheel's collect pays
        bool rouletteSuccess = true;
        int groupGold = 0;         // what the group join pays; -1 answers -1
        int levelUp = 0;           // the level a LevelUp push names (0: none)
        uint16_t levelUpAfter = 12416;  // the request whose answer it follows
    };
    Activity activity;
    struct Faults {
        int lobbySilentAfterBeats = -1;
        int lobbySilentBeats = 3;
        int gameCloseAtDiscard = 0;
        int splitFrames = 0;
    } faults;
    // How far a device-verify time may lie from the service's clock: wide enough for a client under the
    // sanitizers on a loaded machine, which can take seconds from making its token to sending it; a token in
    // seconds, or from another clock, still lies far outside.
    int tokenWindowMs = 30000;
    // The refusal code of a role login whose token or time key is wrong.
    static constexpr int kRefusedRoleLogin = 1;

    static engine::Result<LoopbackScript> FromJson(const std::string& text);
    static engine::Result<LoopbackScript> FromFile(const std::string& path);
};

}  // namespace poke::test
