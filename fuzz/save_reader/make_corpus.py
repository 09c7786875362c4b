#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Writes the seed save files: progress records wrapped in the save table, scrambled with the
# device key the fuzz target uses.
import json, os

KEY = b"5f0c9e2a71b84d3e9a6c0b1d2e3f4a5b"
NEW = {"firstOpen": True, "doubleJump": False, "rated": False, "isInitNubis": False, "coin": 0, "life": 3,
       "spirit": 0, "currentLevel": 1, "vibrate": True, "sound": True, "music": True, "dateTimeDaily": 0,
       "dayDaily": 0, "dateTimeSpin": 0, "adsGiftCount": 0, "skinSellect": 0, "weaponSellect": 0, "trySkin": -1,
       "tryWeapon": -1, "listSkinUnlock": [], "listIdCardGifts": [], "listSpiritUnlock": [], "listSpiritCount": []}

def compact(o):
    return json.dumps(o, separators=(",", ":"), ensure_ascii=False)

def save(name, keys, values):
    text = compact({"_keys": keys, "_values": values}).encode("utf-8")
    data = bytes(b ^ KEY[i % len(KEY)] for i, b in enumerate(text))
    with open(os.path.join(os.path.dirname(__file__), "corpus", name), "wb") as f:
        f.write(data)

played = dict(NEW, firstOpen=False, coin=1250, life=5, currentLevel=17, skinSellect=3, spirit=1, trySkin=4,
              dateTimeDaily=20261224, dayDaily=2, listSkinUnlock=[{"ID": 0}, {"ID": 3}],
              listSpiritUnlock=[{"ID": 0}, {"ID": 1}], listSpiritCount=[{"id": 2, "count": 3}],
              listIdCardGifts=[{"id": 1, "count": 1}])
save("new_record", ["GameDataSave"], [compact(NEW)])
save("played_record", ["GameDataSave"], [compact(played)])
save("finished_record", ["GameDataSave"], [compact(dict(played, currentLevel=61, coin=-20))])
save("two_holders_short_values", ["GameDataSave", "Other"], [compact(played)])
save("partial_record", ["GameDataSave"], ['{"coin":7,"listSkinUnlock":[{"ID":"x"},{"ID":2}],"extra":null}'])
