#!/usr/bin/env python3
"""The money road as a player takes it, in one cardroom process against the loopback service.

  check_store.py CARDROOM LOOPBACK KEY_DIR WORK_DIR

A stored Google sign-in (the sign-in stand-in scripted, so purchases are allowed) reaches the lobby with the
billing stand-in selling the store's products. The lobby's buy button turns the screen to portrait and opens the
wallet: add cash 2000 opens the payment page, and the deposit's credit (road_store.json: 2000 in thousandths,
some time later) shows the wallet's credited panel and the raised amounts; the KYC form is typed and sent; a
withdrawal of "150.5"; the history's first two pages by drags; the wallet's back button turns the screen back.
The second history page is followed by the store mode push, after which the lobby's buy button opens the store:
a gold, a gem and an exchange purchase, each to its pop-up, the stand-in holding nothing unconsumed afterwards.
Every shop request the service received is checked field by field, and the client's log folder, settings store
and console must hold none of the secrets of the road (the login token, the purchase tokens and records, the
payment address, the KYC details). Exits 0 when the road holds, else prints what did not and exits 1.
"""
import json
import os
import shutil
import sqlite3
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_road as road  # noqa: E402  (the service, client and record helpers)
import check_login_road as login_road  # noqa: E402  (the device-verify token)

ROOT = road.ROOT
LIMIT = 240

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "road_store.json")) as f:
    SCRIPT = json.load(f)
TOKEN = SCRIPT["login"]["token"]
ACCOUNT = "g-store-1"
DEPOSIT_URL = SCRIPT["shop"]["deposit"]["url"]
# What the KYC form is typed with: account number, holder name, IFSC code, phone, e-mail.
KYC = {"accountNum": "50100234567891", "holderName": "Asha Verma", "IFSCCode": "HDFC0001234",
       "phone": "9876501234", "Mail": "asha.verma@mail.invalid"}
PRICES = "gold_1=₹80.00,gold_2=₹400.00,gold_3=₹800.00,gold_4=₹1,600.00,gold_5=₹4,000.00," \
         "diamond_1=₹100.00,diamond_2=₹200.00,diamond_3=₹500.00,diamond_4=₹1,000.00,special_offer=₹80.00"


def shot(shots, name):
    return f"screenshot {shots}/{name}.png"


LOBBY = "lobby_view_real2"
BUY = f"{ROOT}/{LOBBY}/AlphaEvent_tr/buychip_tr"
WALLET = f"{ROOT}/wallet_view"
ADD = f"{ROOT}/moneyshow_view"
KYC_FORM = f"{ROOT}/kyc_view"
KYC_INPUTS = {"accountNum": "bankInfo/Image (4)/inputEBAN_tr", "holderName": "bankInfo/Image (5)/inputBAHN_tr",
              "IFSCCode": "bankInfo/Image (6)/inputEBIC_tr", "phone": "phone/Image (3)/inputPhone_tr",
              "Mail": "email/Image (4)/inputEmail_tr"}
WITHDRAW = f"{ROOT}/withdraw_view"
RECORDS = f"{ROOT}/kycRecords_view"
STORE = f"{ROOT}/store_view"


def wallet_steps(shots):
    """The wallet in portrait, from the lobby's buy button back to the lobby."""
    steps = [f"wait view {LOBBY} within 900", "wait frames 60", shot(shots, "lobby"),
             f"press {BUY}", "wait view wallet_view within 300", "wait frames 30",
             f'check text "{WALLET}/topbg/selfBallance_txt" "₹1,234.56"', shot(shots, "wallet"),
             # Add cash: the 2000 slot, the button, the payment page.
             f"press {WALLET}/topbg/AddCash_tr", "wait view moneyshow_view within 120", "wait frames 20",
             f"press {ADD}/item2_tr", "wait frames 5", shot(shots, "addcash"), f"press {ADD}/addCash_tr",
             "wait view doky_view within 300", "wait frames 10", shot(shots, "payment"),
             # The deposit's credit comes some time later; the payment page is left with its back button.
             f"press {ROOT}/doky_view/Back_tr", "wait closed doky_view within 60",
             # The credit raises the balance (the deposited part comes with the next refresh).
             f'check text "{WALLET}/recharged/recharged_tr/box/title" "Deposit successful" within 300',
             f'check text "{WALLET}/topbg/selfBallance_txt" "₹3,234.56"', "wait frames 10", shot(shots, "credited"),
             f"press {WALLET}/recharged/recharged_tr/complete_tr", "wait frames 10",
             # The KYC form, typed and sent.
             f"press {WALLET}/KYC_tr", "wait view kyc_view within 120", "wait frames 20"]
    steps += [f'type "{KYC_FORM}/{path}" "{KYC[name]}"' for name, path in KYC_INPUTS.items()]
    steps += [shot(shots, "kyc"), f"press {KYC_FORM}/submit_tr", "wait frames 60", shot(shots, "kyc-sent"),
              f"press {KYC_FORM}/Back_tr", "wait closed kyc_view within 60",
              # The withdrawal, the details now complete.
              f"press {WALLET}/WithDraw_tr", "wait view withdraw_view within 120", "wait frames 20",
              f'type "{WITHDRAW}/inputAmount_tr" "150.5"', "wait frames 5", shot(shots, "withdraw"),
              f"press {WITHDRAW}/submit_tr",
              # The answer shows the result panel; the refresh right behind it refills the amounts with the
              # lowered winnings and leaves the panel, whose button closes it.
              f'check text "{WITHDRAW}/Text (1)/haveMoney_txt" "₹849.50" within 120',
              f'check text "{WITHDRAW}/warning/warning_tr/content/title_txt" "Success"', shot(shots, "withdrawn"),
              f"press {WITHDRAW}/warning/warning_tr/content/complete_tr", "wait frames 5",
              f"press {WITHDRAW}/Back_tr", "wait closed withdraw_view within 60",
              f'check text "{WALLET}/winning_txt" "₹849.50"',
              # The history: the first page, then a drag to its end asks for the second.
              f"press {WALLET}/RecentTransactions_tr", "wait view kycRecords_view within 120", "wait frames 30",
              shot(shots, "records")]
    rows = f"{RECORDS}/norState_tr/ScrollView_tr/Viewport/Content_tr"
    # The first ten rows fill the screen; a drag past the last shows the next ten of the first page, and a
    # drag past those asks for the second page.
    steps += [f"drag {rows}/kycDetailItem_7 onto {rows}/kycDetailItem_0", "wait frames 60",
              f"drag {rows}/kycDetailItem_11 onto {rows}/kycDetailItem_3", "wait frames 60",
              f"drag {rows}/kycDetailItem_18 onto {rows}/kycDetailItem_10", "wait frames 60"]
    # The second page's rows follow the first's: its last record is the script's last.
    steps += [f'check text "{rows}/kycDetailItem_24/headNode/content" "-₹150.74" within 120', "wait frames 20",
              shot(shots, "records-end"), f"press {RECORDS}/constNode/Back_tr", "wait closed kycRecords_view within 60",
              # The wallet's back button turns the screen back.
              f"press {WALLET}/Back_tr", "wait closed wallet_view within 300", f"wait view {LOBBY} within 60",
              "wait frames 30", shot(shots, "lobby-back")]
    return steps


def store_steps(shots):
    """In store mode the lobby's buy button opens the store."""
    gold_row = (f"{STORE}/buyGoldsNode_tr/bar_darkbrown2/Scroll View/buyGoldsViewport_tr/"
                "buyGoldsContent_tr/storeBuyGoldsItem[0]")
    gem_row = f"{STORE}/buyGemsNode_tr/bar_darkbrown2/Scroll View/gemViewport_tr/buyGemsContent_tr/storeBuyGemsItem[0]"
    exchange_row = (f"{STORE}/buyGemToGoldNode_tr/bar_darkbrown2/Scroll View/gemToGoldViewport_tr/"
                    "buyGemToGoldContent_tr/BuyGemToGoldItem[0]")
    award = f"{ROOT}/award_view"

    def bought(press, amount, name):
        """A purchase to its pop-up, which shows what it brought, and the pop-up closed."""
        return [press, "wait view award_view within 300", f'check text "{award}/btnOk_tr/collectCoin_txt" "{amount}" within 30',
                "wait frames 20", shot(shots, name), f"press {award}/btnOk_tr", "wait closed award_view within 120"]

    steps = [f"press {BUY}", "wait view store_view within 300", "wait frames 30", shot(shots, "store")]
    steps += bought(f'press "{gold_row}/contentNode/btnPurchase_tr"', "100,000", "award-gold")
    steps += [f"press {STORE}/normalNode_tr/tabBuyGems_tr", "wait frames 30", shot(shots, "store-gems")]
    steps += bought(f'press "{gem_row}/contentNode/btnPay"', "1,000", "award-gems")
    steps += [f"press {STORE}/normalNode_tr/tabGemToGold_tr", "wait frames 30", shot(shots, "store-exchange")]
    steps += bought(f'press "{exchange_row}/btnBuy"', "100,000", "award-exchange")
    # The gem purchase's 1,000 thousandths in, the exchange's 10 gems out; the two purchases' gold in.
    steps += [f'check text "{STORE}/selectNode_tr/tabGemToGold_tr/gemtogold_txt" "You have 3,075.06" within 60',
              f"press {STORE}/normalNode_tr/tabBuyGolds_tr", "wait frames 30",
              f'check text "{STORE}/selectNode_tr/tabBuyGolds_tr/coins_txt" "You have 250,000" within 60',
              shot(shots, "store-end"), f"press {STORE}/btnClose_tr", "wait closed store_view within 120",
              "wait frames 10"]
    return steps


def drive(shots):
    steps = wallet_steps(shots) + store_steps(shots) + ["quit 0"]
    return "\n".join(steps) + "\n"


def read_value(line, name):
    """The value of `name=` in a record line: a JSON text (which may hold blanks) or a bare word."""
    key = " " + name + "="
    at = line.find(key)
    if at < 0:
        return None
    rest = line[at + len(key):]
    if rest.startswith('"'):
        value, _ = json.JSONDecoder().raw_decode(rest)
        return value
    return rest.split(" ", 1)[0]


def check_requests(expect, record):
    """Every shop request of the road, field by field; returns the secrets the purchases carried."""
    frames = road.frames
    buys = [read_value(line, "produceId") for line in frames(record, "lobby", 12384)]
    expect(buys == ["gold_1", "diamond_1"], f"one buy request for the gold and one for the gem row: {buys}")
    secrets = []
    reports = frames(record, "lobby", 12376)
    expect(len(reports) == 2, f"one purchase report a purchase: {len(reports)}")
    for n, (line, product) in enumerate(zip(reports, buys), 1):
        token, result = read_value(line, "token"), read_value(line, "resultJson")
        purchase = json.loads(result) if isinstance(result, str) else {}
        # The buy request's answer hands out the n-th token of the run, which the purchase carries.
        expect(token and purchase.get("purchaseToken") == token and purchase.get("productId") == product
               and purchase.get("obfuscatedAccountId") == f"loopback-buy-{n}",
               f"the report of {product} carries the stand-in's purchase token and its record with the buy token: "
               + line)
        secrets += [token, result]
    exchanges = [read_value(line, "index") for line in frames(record, "lobby", 12447)]
    expect(exchanges == ["1"], f"one exchange of the first row: {exchanges}")
    cash = frames(record, "lobby", 12610)
    expect([(read_value(c, "role"), read_value(c, "amount"), read_value(c, "extInfo")) for c in cash]
           == [(SCRIPT["lobby"]["roleId"], "2000", "unset")], f"one add-cash request of 2000 for the role: {cash}")
    details = frames(record, "lobby", 12614)
    expect(len(details) == 1 and all(read_value(details[0], k) == v for k, v in KYC.items()),
           f"the KYC details as typed: {details}")
    payouts = frames(record, "lobby", 12612)
    expect([(read_value(p, "payAmount"), read_value(p, "phoneNumber"), read_value(p, "email")) for p in payouts]
           == [("150500", KYC["phone"], KYC["Mail"])], f"one withdrawal of 150500 thousandths: {payouts}")
    pages = [(read_value(line, "roleId"), read_value(line, "reqType"), read_value(line, "pageNum"),
              read_value(line, "reqTime")) for line in frames(record, "lobby", 12616)]
    want = [(SCRIPT["lobby"]["roleId"], "0", str(n), "3") for n in (1, 2)]
    expect(pages == want, f"the history's first two pages, every type over three days: {pages}")
    return secrets


def check_secrets(expect, data, output, secrets):
    """None of the road's secrets in the client's log folder, its settings store or its console."""
    places = {"the console": output.encode()}
    log_dir = os.path.join(data, "cardroom", "Log")
    for name in sorted(os.listdir(log_dir)) if os.path.isdir(log_dir) else []:
        with open(os.path.join(log_dir, name), "rb") as f:
            places[f"the log {name}"] = f.read()
    store = os.path.join(data, "cardroom", "settings.db")
    with open(store, "rb") as f:
        places["the settings store's file"] = f.read()
    db = sqlite3.connect(store)
    try:
        places["the settings store"] = "\n".join(f"{k}={v}" for k, v in
                                                  db.execute("SELECT key, value FROM settings")).encode()
    finally:
        db.close()
    found = [f"{secret!r} in {where}" for secret in secrets for where, text in places.items()
             if secret and secret.encode() in text]
    expect(not found, "secrets left in the clear: " + "; ".join(found))


PORTRAIT = ["wallet", "addcash", "payment", "credited", "kyc", "kyc-sent", "withdraw", "withdrawn", "records",
            "records-end"]
LANDSCAPE = ["lobby", "lobby-back", "store", "award-gold", "store-gems", "award-gems", "store-exchange",
             "award-exchange", "store-end"]


def main():
    started = time.monotonic()
    cardroom, loopback, key_dir, work = sys.argv[1:5]
    stretch = road.load_factor()
    shutil.rmtree(work, ignore_errors=True)
    shots = os.path.join(work, "shots")
    os.makedirs(shots)
    data = os.path.join(work, "data")
    with open(os.path.join(key_dir, "login_public.xml")) as f:
        public_xml = f.read().strip()
    # A first short run makes the settings store; then the stored sign-in is Google's.
    rc, output = road.run_client(cardroom, data, "wait frames 5\nquit 0\n", work, {}, 60)
    road.expect(rc == 0, f"the first start exited with {rc}", [], output)
    road.store_setting(data, "LASTLOGIN", "eGoogle")
    script = json.loads(json.dumps(SCRIPT))
    script["login"]["account"] = ACCOUNT
    # The service's record (which holds every secret of the road) stays in the work folder, beside the
    # client's data folder, not in it.
    script_path = os.path.join(work, "script.json")
    with open(script_path, "w") as f:
        json.dump(script, f)
    service, login_port, record_path = road.start_service(loopback, key_dir, script_path, work)
    settings = {"net.environment": "4", "net.loginHost.4": "127.0.0.1", "net.loginPort": str(login_port),
                "login.deviceVerifyKey": public_xml, "device.google": "account", "device.google.account": ACCOUNT,
                "device.google.token": login_road.device_verify_token(key_dir, work), "device.google.name": "Asha",
                "device.billing": "available", "device.billing.prices": PRICES}
    try:
        # Only a hang guard: the pace is judged at the end, by the load over the whole run.
        left = 3 * LIMIT * stretch - (time.monotonic() - started)
        rc, output = road.run_client(cardroom, data, drive(shots), work, settings, max(1, left))
        time.sleep(0.1)  # the recorder's next pass
    finally:
        road.stop_service(service)
    record = road.read_lines(record_path)

    def expect(condition, what):
        road.expect(condition, what, record, output)

    expect(rc == 0, f"cardroom exited with {rc}")
    expect([line for line in record if line.startswith("login ")] == [f"login account={ACCOUNT}"],
           "one Google login with the scripted account")
    role = road.frames(record, "lobby", 12289)
    expect(len(role) == 1 and road.field(role[0], "token") == TOKEN, "one role login, with the login token")
    expect(not [line for line in record if line.startswith("refused")], "the service refused")
    secrets = check_requests(expect, record)
    # Each credited purchase's order is consumed: nothing is left with the stand-in.
    consumed = [line for line in output.splitlines() if line.endswith("send consume")]
    logs = os.path.join(data, "cardroom", "Log")
    for name in sorted(os.listdir(logs)) if os.path.isdir(logs) else []:
        consumed += [line for line in road.read_lines(os.path.join(logs, name)) if line.endswith("send consume")]
    expect(len(consumed) == 2, f"the two purchases' orders consumed: {consumed}")
    faults = road.drawing_faults(data)
    expect(not faults, "the renderer logged drawing faults:\n    " + "\n    ".join(faults))
    for names, size in ((PORTRAIT, (720, 1280)), (LANDSCAPE, (1280, 720))):
        for name in names:
            path = os.path.join(shots, name + ".png")
            expect(os.path.exists(path) and road.png_size(path) == size, f"no {size[0]}x{size[1]} {path}")
    check_secrets(expect, data, output, secrets + [TOKEN, DEPOSIT_URL] + list(KYC.values()))
    print(road.pace_line("store road", time.monotonic() - started, LIMIT))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except road.Failed as failure:
        print("store road: " + str(failure), file=sys.stderr)
        sys.exit(1)
