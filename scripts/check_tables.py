#!/usr/bin/env python3
"""Consistency check of the five static data tables in assets/Data.

Run from anywhere: python3 scripts/check_tables.py [DATA_DIR]
Exits with 1 and lists every problem found, or prints a short summary and exits with 0.
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "assets", "Data")

# Codes the shell asks for by name.
SHELL_CODES = ["UI_Stage3", "UI_LoadingTip", "UI_NoCoin", "UI_StageLock", "UI_HintTip",
               "UI_HintTip2", "UI_CoinReward", "UI_SignTitle"]

# What the stage scripts rely on: TapItems entry k holds this item id (None: the script
# picks the entry up but never tests its id), DefaultItems, the out endings the script can
# take, and whether it ends in its own clear.
# scene: (tap items, default items, outs, clear)
SCRIPTS = {
    1: ([], "", {1, 2}, True), 2: ([44], "", {1, 2}, True), 3: ([47, 46], "", {1}, True),
    4: ([1, 43], "", {1, 2}, True), 5: ([45], "", {1}, True), 6: ([48, 3], "", {1, 2}, True),
    7: ([1, 50, 51, None], "", {1, 2}, True), 8: ([97, 52, 53], "", {1, 2, 3}, True),
    9: ([54, 96], "", {1, 2, 3}, True), 10: ([57, 56, 95], "", {1, 2}, True),
    11: ([42], "", {1, 2}, True), 12: ([58, 59, 12], "", {1, 2}, True),
    13: ([1, 62, 60, 61], "", {1}, True), 14: ([63, 64], "36", {1, 2}, True),
    15: ([65], "", {1, 2}, True), 16: ([6], "", {1, 2, 3}, True), 17: ([66], "", {1, 2}, True),
    18: ([69, 67, 68], "", {1}, True), 19: ([36, 70, 71, 72], "", {1, 2}, True),
    20: ([32, 73, 93], "", {1, 2}, True), 21: ([74, 75], "", {1, 2}, True),
    22: ([78, 7, 76, 77], "", {1, 2, 3}, True), 23: ([80, 97, 79], "", {1, 2}, True),
    24: ([81], "", {1, 2}, True), 25: ([82, 83, 84], "", {1, 2}, True),
    26: ([85, 86, 87], "", {1, 2}, True), 27: ([88], "", {1}, True),
    28: ([89, 90], "", {1, 2}, True), 29: ([91], "", {1}, True),
    30: ([], "", {1, 2}, False), 31: ([92], "", set(), False), 32: ([], "", set(), True),
    33: ([20], "", {1}, True), 34: ([1, 2], "", {1, 2}, True),
    35: ([3, None, 40], "", {1, 2}, True), 36: ([None, None], "", {1, 2}, True),
    37: ([None, 18, 19], "", {1, 2}, True), 38: ([], "", {1, 2}, True),
    39: ([None], "", {1}, True), 40: ([None, 8], "", {1, 2}, True), 41: ([], "", {1}, True),
    42: ([], "", {1}, True), 43: ([9], "", {1, 2}, True), 44: ([10], "", {1, 2}, True),
    45: ([11, 12, 13], "", {1}, True), 46: ([14], "", {1, 2}, True),
    47: ([22, 15, 16], "", {1, 2}, True), 48: ([23, 24, 25], "", {1}, True),
    49: ([26], "", {1}, True), 50: ([27, 28, 98], "", {1}, True),
    51: ([29, 30], "", {1, 2}, True), 52: ([31], "", {1}, True),
    53: ([34, 33, 32], "", {1, 2}, True), 54: ([None], "36", {1, 2, 3}, True),
    55: ([], "", set(), False), 56: ([], "", set(), False), 57: ([37], "", {1}, False),
    58: ([], "37", {1}, False), 59: ([38], "", set(), False),
}
# Scene 36 takes items 5 and 39, one from each pick-up, in either order.
PAIRS = {36: {5, 39}}
# Walk-through length each tutorial script needs (shorter lists just stop early).
TUTORIAL_STEPS = {1: 2, 2: 5, 3: 4, 4: 2, 32: 2, 33: 3, 34: 2}
# The chained runs: their scenes share one stage id, the first scene is the one routed to,
# and scenes 30 and 31 end in the ending that records stage 84.
CHAINS = [[55, 56, 57, 58, 59], [30, 31]]
CHAINED = {s for c in CHAINS for s in c}

STAGE_FIELDS = ["SceneID", "StageID", "IsEndStage", "StageIcon", "Hint", "Answer",
                "ClearSprite", "ClearSound", "OutSprite1", "OutSound1", "OutSprite2",
                "OutSound2", "OutSprite3", "OutSound3", "DefaultItems", "TapItems", "Tutorials"]
FIELDS = {
    "Item": {"ID": int, "Icon": str, "Name": str},
    "Language_cn": {"ID": int, "Code": str, "Msg": str},
    "Sign": {"ID": int, "RewardType": str, "RewardID": str, "RewardValue": int},
    "Stage": {f: (int if f in ("SceneID", "StageID") or "Sound" in f else
                  bool if f == "IsEndStage" else str) for f in STAGE_FIELDS},
    "Tutorial": {"ID": int, "NextStep": int, "LogPos": str, "LogScale": str, "LogMsg": str,
                 "ArrowPos": str, "ArrowScale": str, "ArrowEndPos": str},
}
VEC = re.compile(r"^-?\d+(\.\d+)?,-?\d+(\.\d+)?,-?\d+(\.\d+)?$")

problems = []


def bad(msg):
    problems.append(msg)


def load(name):
    path = os.path.join(DATA, name + ".json")
    with open(path, "rb") as f:
        raw = f.read()
    if raw.startswith(b"\xef\xbb\xbf"):
        bad(f"{name}: starts with a byte-order mark")
    text = raw.decode("utf-8")
    # The loader wraps the text itself; the file must be a bare array.
    rows = json.loads('{ "Array": ' + text + "}")["Array"]
    if not isinstance(rows, list):
        bad(f"{name}: not a JSON array")
        return []
    for i, r in enumerate(rows):
        want = FIELDS[name]
        if list(r.keys()) != list(want.keys()):
            bad(f"{name}[{i}]: members {list(r.keys())}, expected {list(want.keys())}")
        for k, t in want.items():
            if k in r and not (type(r[k]) is t):
                bad(f"{name}[{i}].{k}: {r[k]!r} is not {t.__name__}")
    return rows


def ids(text):
    return [] if text == "" else text.split(",")


def route(scene):
    if 1 <= scene <= 59:
        return f"Stage{scene}"
    if 60 <= scene <= 89:
        return f"Prefabs/Stages/Stage{scene:02d}"
    if scene == 99:
        return "Prefabs/Stages/Tutorial"
    return None


def main():
    items = load("Item")
    lang = load("Language_cn")
    sign = load("Sign")
    stage = load("Stage")
    tut = load("Tutorial")

    item_by = {}
    for r in items:
        if r["ID"] in item_by:
            bad(f"Item {r['ID']}: duplicate row")
        item_by.setdefault(r["ID"], r)
        if not r["Icon"]:
            bad(f"Item {r['ID']}: no Icon address")
    codes, row_ids = {}, set()
    for r in lang:
        if r["ID"] in row_ids:
            bad(f"Language row number {r['ID']}: used twice")
        row_ids.add(r["ID"])
        if r["Code"] in codes:
            bad(f"Language {r['Code']}: duplicate code")
        codes.setdefault(r["Code"], r["Msg"])
        if "\n" in r["Msg"] or "\r" in r["Msg"]:
            bad(f"Language {r['Code']}: a real line break; write backslash-n")
        if not r["Msg"]:
            bad(f"Language {r['Code']}: empty text")
    used_codes = set(SHELL_CODES)

    # Sign-in days.
    if sorted(r["ID"] for r in sign) != list(range(1, 8)):
        bad("Sign: days must be 1 to 7, once each")
    for r in sign:
        if r["RewardValue"] <= 0:
            bad(f"Sign day {r['ID']}: reward {r['RewardValue']}")

    # Stage rows.
    scene_rows = {}
    first_by_stage = {}
    for r in stage:
        sc, sid = r["SceneID"], r["StageID"]
        if sc in scene_rows:
            bad(f"Stage scene {sc}: second row (lookups take the first)")
        scene_rows.setdefault(sc, r)
        first_by_stage.setdefault(sid, r)
        if route(sc) is None:
            bad(f"Stage scene {sc}: no scene or template of that id")
        used_codes.update([r["Hint"], r["Answer"]])
        for k in ("StageIcon",):
            if not r[k]:
                bad(f"Stage scene {sc}: no {k}")
        for entry in ids(r["TapItems"]) + [e for e in ids(r["DefaultItems"]) if e != ""]:
            if not entry.lstrip("-").isdigit():
                bad(f"Stage scene {sc}: item entry {entry!r} is not a number")
            elif int(entry) not in item_by:
                bad(f"Stage scene {sc}: item {entry} has no Item row")
        for t in ids(r["Tutorials"]):
            if not t.isdigit():
                bad(f"Stage scene {sc}: tutorial entry {t!r} is not a number")

    for sid in range(1, 85):
        r = first_by_stage.get(sid)
        if r is None:
            bad(f"stage id {sid}: no Stage row")
            continue
        sc = r["SceneID"]
        if sid <= 30 and not 60 <= sc <= 89:
            bad(f"stage id {sid}: routes to scene {sc}, expected a room template 60 to 89")
        if sid > 30 and not 1 <= sc <= 59:
            bad(f"stage id {sid}: routes to scene {sc}, expected a scene 1 to 59")
    for sid in first_by_stage:
        if not 1 <= sid <= 84:
            bad(f"stage id {sid}: outside 1 to 84")
    routed = {first_by_stage[s]["SceneID"] for s in first_by_stage}
    for sc in list(range(1, 60)) + list(range(60, 90)):
        if sc not in scene_rows:
            bad(f"scene {sc}: no Stage row")
    for sc in range(60, 90):
        if sc not in routed:
            bad(f"room template {sc}: no stage id routes to it")
    for sc in range(1, 60):
        if sc not in CHAINED or sc == 30 or sc == 55:
            if sc not in routed:
                bad(f"scene {sc}: no stage id routes to it")

    # The chained runs.
    for chain in CHAINS:
        sids = {scene_rows[s]["StageID"] for s in chain if s in scene_rows}
        if len(sids) != 1:
            bad(f"chain {chain}: stage ids {sorted(sids)}, expected one")
            continue
        sid = sids.pop()
        if first_by_stage[sid]["SceneID"] != chain[0]:
            bad(f"chain {chain}: stage id {sid} routes to scene "
                f"{first_by_stage[sid]['SceneID']}, expected {chain[0]}")
        for s in chain:
            if not scene_rows[s]["IsEndStage"]:
                bad(f"chain scene {s}: IsEndStage should be true")
            if scene_rows[s]["ClearSprite"]:
                bad(f"chain scene {s}: has a clear picture but never clears")
    if scene_rows.get(30, {}).get("StageID") != 84:
        bad("scenes 30 and 31 end in the ending that records stage 84; their row must carry 84")
    ending = scene_rows.get(55, {}).get("StageID")
    if ending is not None and ending + 1 > 84:
        bad(f"the ending after scene 59 records stage {ending} and goes on with {ending + 1}")
    for sc, r in scene_rows.items():
        if sc not in CHAINED and r["IsEndStage"]:
            bad(f"scene {sc}: IsEndStage is true outside the chained runs")

    # What each stage script needs from its row.
    for sc, (tap, default, outs, clears) in SCRIPTS.items():
        r = scene_rows.get(sc)
        if r is None:
            continue
        got = ids(r["TapItems"])
        if len(got) != len(tap):
            bad(f"scene {sc}: TapItems {r['TapItems']!r} has {len(got)} entries, the script "
                f"picks up {len(tap)}")
        for k, (want, have) in enumerate(zip(tap, got)):
            if want is not None and str(want) != have:
                bad(f"scene {sc}: TapItems entry {k} is {have}, the script needs {want}")
        if sc in PAIRS and {int(x) for x in got} != PAIRS[sc]:
            bad(f"scene {sc}: TapItems must hold {sorted(PAIRS[sc])}")
        if r["DefaultItems"] != default:
            bad(f"scene {sc}: DefaultItems {r['DefaultItems']!r}, expected {default!r}")
        for n in (1, 2, 3):
            sprite, sound = r[f"OutSprite{n}"], r[f"OutSound{n}"]
            if n in outs and not sprite:
                bad(f"scene {sc}: takes out {n} but has no OutSprite{n}")
            if n not in outs and (sprite or sound):
                bad(f"scene {sc}: never takes out {n} but OutSprite{n}/OutSound{n} are set")
        if clears and not r["ClearSprite"]:
            bad(f"scene {sc}: clears but has no ClearSprite")
        steps = ids(r["Tutorials"])
        if sc in TUTORIAL_STEPS and len(steps) < TUTORIAL_STEPS[sc]:
            bad(f"scene {sc}: {len(steps)} tutorial steps, the script shows {TUTORIAL_STEPS[sc]}")
        if sc not in TUTORIAL_STEPS and steps:
            bad(f"scene {sc}: lists tutorials but its script has none")
    for sc in range(60, 90):
        r = scene_rows.get(sc)
        if r and (r["TapItems"] or r["DefaultItems"] or r["Tutorials"]):
            bad(f"room template {sc}: item and tutorial lists belong to scene stages only")

    # Tutorials.
    tut_by = {}
    for r in tut:
        if r["ID"] in tut_by:
            bad(f"Tutorial {r['ID']}: duplicate row")
        tut_by.setdefault(r["ID"], r)
        used_codes.add(r["LogMsg"])
        for k in ("LogPos", "LogScale", "ArrowPos", "ArrowScale"):
            if not VEC.match(r[k]):
                bad(f"Tutorial {r['ID']}.{k}: {r[k]!r} is not three numbers x,y,z")
        if r["ArrowEndPos"] and not VEC.match(r["ArrowEndPos"]):
            bad(f"Tutorial {r['ID']}.ArrowEndPos: {r['ArrowEndPos']!r} is not three numbers")
    for sc, r in scene_rows.items():
        steps = [int(t) for t in ids(r["Tutorials"]) if t.isdigit()]
        for a, b in zip(steps, steps[1:]):
            if a in tut_by and tut_by[a]["NextStep"] != b:
                bad(f"scene {sc}: step {a} names {tut_by[a]['NextStep']} as next, the list {b}")
        for t in steps:
            if t not in tut_by:
                bad(f"scene {sc}: tutorial {t} has no Tutorial row")
                continue
            seen, cur = set(), t
            while cur != 0:
                if cur in seen or cur not in tut_by:
                    bad(f"scene {sc}: the chain from step {t} does not end (at {cur})")
                    break
                seen.add(cur)
                cur = tut_by[cur]["NextStep"]
        if steps and steps[-1] in tut_by and tut_by[steps[-1]]["NextStep"] != 0:
            bad(f"scene {sc}: last step {steps[-1]} should have NextStep 0")

    for c in sorted(used_codes):
        if c not in codes:
            bad(f"message code {c!r} has no Language row")
        elif "\\n" in codes[c]:
            # Only scene labels turn backslash-n into a line break; the HUD shows these as is.
            bad(f"Language {c}: backslash-n in a text the HUD shows as it is")
    for c, m in codes.items():
        for fmt in re.findall(r"\{[^}]*\}", m):
            if fmt != "{0}":
                bad(f"Language {c}: format item {fmt} (only {{0}} is filled)")
    for c in ("UI_Stage3", "UI_CoinReward", "UI_SignTitle"):
        if c in codes and "{0}" not in codes[c]:
            bad(f"Language {c}: a format with {{0}} is expected")

    if problems:
        print("\n".join(problems))
        print(f"{len(problems)} problem(s)")
        return 1
    print(f"ok: {len(items)} items, {len(lang)} texts, {len(sign)} sign-in days, "
          f"{len(stage)} stage rows, {len(tut)} tutorial steps; the ending after scene 59 "
          f"records stage {ending} and goes on with stage {ending + 1}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
