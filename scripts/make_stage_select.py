#!/usr/bin/env python3
"""Writes the stage-select scene and its sprite manifest.

The book holds 84 stage cells and 7 sign-in days that differ only in their numbers, so the scene
file is generated rather than written by hand. Run it after changing the layout below:

    python3 scripts/make_stage_select.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENE = os.path.join(ROOT, "assets", "Scenes", "StageSelect.json")
MANIFEST = os.path.join(ROOT, "assets", "Sprites", "manifests", "select.json")
STAGES = os.path.join(ROOT, "assets", "Data", "Stage.json")

STAGE_COUNT = 84
PAGE_NUM = 6
MAX_PAGE = 15
SIGN_DAYS = 7
# Cell places on a page, left to right and top to bottom.
CELL_PLACES = [(-150, 290), (150, 290), (-150, 0), (150, 0), (-150, -290), (150, -290)]
CELL_SIZE = [280, 270]
# Sign-in days: four on the first row, three on the second.
DAY_PLACES = [(-228, 170), (-76, 170), (76, 170), (228, 170), (-152, -50), (0, -50), (152, -50)]
DAY_SIZE = [140, 190]

sprites = {}


def image(sprite, size, raycast=False, **extra):
    sprites[sprite] = size
    c = {"type": "Image", "sprite": sprite}
    if not raycast:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def text(value="", size=32, **extra):
    c = {"type": "Text", "text": value, "fontSize": size, "raycastTarget": False}
    c.update(extra)
    return c


def label(code, size=32):
    return [text("", size), {"type": "LanguageTranslator", "languageCode": code}]


def button(target, method):
    """A click calling the method on the object at target; None for the button's own object."""
    call = {"method": method} if target is None else {"target": target, "method": method}
    return {"type": "Button", "onClick": [call]}


def obj(name, pos=None, size=None, components=None, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    if pos is not None:
        o["pos"] = list(pos)
    if size is not None:
        o["size"] = list(size)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def stage_cell(stage_id):
    place = CELL_PLACES[(stage_id - 1) % PAGE_NUM]
    path = f"Canvas/Book/Page{(stage_id - 1) // PAGE_NUM + 1}/StageItem{stage_id}"
    return obj(
        f"StageItem{stage_id}", place, CELL_SIZE,
        [image("Select/Cell", CELL_SIZE, raycast=True),
         button(None, "OnClickThis"),
         {"type": "StageItem", "img_icon": path + "/Icon", "text_no": path + "/No",
          "obj_ok": path + "/Ok", "obj_mask": path + "/Mask", "obj_video": path + "/Video"}],
        [obj("Icon", (0, 10), (240, 190), [{"type": "Image", "raycastTarget": False}]),
         obj("Mask", (0, 0), CELL_SIZE, [image("Select/Lock", CELL_SIZE, color=[1, 1, 1, 0.8])]),
         obj("Video", (0, -10), (110, 110), [image("Select/Video", [110, 110])]),
         obj("Ok", (96, -90), (80, 80), [image("Select/Cleared", [80, 80])]),
         obj("No", (-96, 104), (80, 50), [text(str(stage_id), 36)])])


def rank_page():
    lp = "Canvas/Book/Page15/LastPage"
    return obj(f"Page{MAX_PAGE}", (0, 0), (640, 940), children=[
        obj("LastPage", (0, 0), (640, 940), active=False, children=[
            obj("RankTitle", (0, 360), (500, 80), label("UI_Rank", 48)),
            obj("Level", (0, 170), (560, 60), [text("", 40)]),
            obj("Rank", (0, 80), (560, 60), [text("", 40)]),
            obj("SyncBtn", (0, -60), (220, 90),
                [image("Select/SyncBtn", [220, 90], raycast=True), button("StageSelectManager", "TapSyncBtn")],
                [obj("Synced", (0, 0), (60, 60), [image("Select/Synced", [60, 60])]),
                 obj("Unsynced", (0, 0), (60, 60), [image("Select/Unsynced", [60, 60])])]),
            obj("RandomLevelBtn", (0, -260), (320, 120),
                [image("Select/RankPlayBtn", [320, 120], raycast=True),
                 button("StageSelectManager", "TapRandomLevel")],
                [obj("Label", (0, 0), (300, 100), label("UI_RankPlay", 40))]),
        ]),
    ])


def sign_day(day):
    path = f"Canvas/SignPanel/Window/SignDay{day}"
    return obj(
        f"SignDay{day}", DAY_PLACES[day - 1], DAY_SIZE,
        [{"type": "UISignItem", "obj_bgLight": path + "/BgLight", "obj_bgDark": path + "/BgDark",
          "text_title": path + "/Title", "img_rewardIcon": path + "/RewardIcon",
          "text_rewardValue": path + "/RewardValue", "obj_mask": path + "/Mask"}],
        [obj("BgLight", (0, 0), DAY_SIZE, [image("Select/SignDayLight", DAY_SIZE)]),
         obj("BgDark", (0, 0), DAY_SIZE, [image("Select/SignDayDark", DAY_SIZE)]),
         obj("Title", (0, 70), (130, 40), [text("", 28)]),
         obj("RewardIcon", (0, 5), (70, 70), [image("Select/SignCoin", [70, 70])]),
         obj("RewardValue", (0, -60), (130, 40), [text("", 26)]),
         obj("Mask", (0, 0), DAY_SIZE, [image("Select/SignDone", DAY_SIZE)])])


def sign_panel():
    w = "Canvas/SignPanel/Window"
    return obj(
        "SignPanel", (0, 0), (720, 1280),
        [image("Select/Dim", [720, 1280], raycast=True, color=[0, 0, 0, 0.6]),
         {"type": "UISign", "list_items": [f"{w}/SignDay{d}" for d in range(1, SIGN_DAYS + 1)],
          "btn_get": w + "/GetBtn", "btn_doubleGet": w + "/DoubleGetBtn", "img_doubleGet": w + "/DoubleGetBtn",
          "obj_tip": w + "/SignTip"}],
        [obj("Window", (0, 40), (660, 820), [image("Select/SignWindow", [660, 820], raycast=True)],
             [obj("SignTitle", (0, 340), (500, 80), label("UI_Sign", 48))] +
             [sign_day(d) for d in range(1, SIGN_DAYS + 1)] +
             [obj("GetBtn", (-150, -250), (260, 100),
                  [image("Select/SignGetBtn", [260, 100], raycast=True), button("Canvas/SignPanel", "TapGetRewardBtn")],
                  [obj("Label", (0, 0), (240, 80), label("UI_SignGet", 36))]),
              obj("DoubleGetBtn", (150, -250), (260, 100),
                  [image("Select/SignDoubleBtn", [260, 100], raycast=True),
                   button("Canvas/SignPanel", "TapGetDoubleRewardBtn")],
                  [obj("Label", (0, 0), (240, 80), label("UI_SignDouble", 32))]),
              obj("SignTip", (0, -250), (560, 100), label("UI_SignDone", 30)),
              obj("SignCloseBtn", (290, 370), (80, 80),
                  [image("Select/CloseBtn", [80, 80], raycast=True), button("Canvas/SignPanel", "TapCloseBtn")])])],
        active=False)


def setting_panel():
    return obj(
        "SettingPanel", (0, 0), (720, 1280),
        [image("Select/Dim", [720, 1280], raycast=True, color=[0, 0, 0, 0.6])],
        [obj("Window", (0, 0), (540, 480), [image("Select/SettingWindow", [540, 480], raycast=True)], [
            obj("SettingTitle", (0, 180), (400, 70), label("UI_Setting", 44)),
            obj("SoundLabel", (-110, 20), (200, 60), label("UI_Sound", 36)),
            obj("SoundBtn", (110, 20), (150, 80),
                [image("Select/SoundOn", [150, 80], raycast=True), button("StageSelectManager", "TapSoundBtn")]),
            obj("SettingCloseBtn", (0, -160), (220, 90),
                [image("Select/Button", [220, 90], raycast=True), button("StageSelectManager", "TapSetCancel")],
                [obj("Label", (0, 0), (200, 70), label("UI_Close", 34))]),
        ])],
        active=False)


def bar_button(name, x, sprite, method, active=True):
    return obj(name, (x, -575), (150, 110),
               [image(sprite, [150, 110], raycast=True), button("StageSelectManager", method)], active=active)


def scene():
    c = "Canvas"
    book = "Canvas/Book"
    pages = [obj(f"Page{p + 1}", (0, 0), (640, 940),
                 children=[stage_cell(s) for s in range(p * PAGE_NUM + 1, p * PAGE_NUM + PAGE_NUM + 1)])
             for p in range(MAX_PAGE - 1)] + [rank_page()]
    manager = {
        "type": "StageSelectManager",
        "btn_left": c + "/LeftBtn", "btn_right": c + "/RightBtn", "text_page": c + "/PageText",
        "panel_setting": c + "/SettingPanel", "panel_sign": c + "/SignPanel",
        "soundBtn": c + "/SettingPanel/Window/SoundBtn", "soundOn": "Select/SoundOn", "soundOff": "Select/SoundOff",
        "items_stage": [f"{book}/Page{(s - 1) // PAGE_NUM + 1}/StageItem{s}" for s in range(1, STAGE_COUNT + 1)],
        "bookController": book,
        "obj_lastPage": book + "/Page15/LastPage",
        "text_level": book + "/Page15/LastPage/Level", "text_rank": book + "/Page15/LastPage/Rank",
        "obj_sync1": book + "/Page15/LastPage/SyncBtn/Synced",
        "obj_sync2": book + "/Page15/LastPage/SyncBtn/Unsynced",
        "btn_rank": c + "/RankBtn", "opening": c + "/OpeningBtn", "findMemory": c + "/FindMemoryBtn",
    }
    sprites["Select/SoundOff"] = [150, 80]
    canvas = obj("Canvas", None, (720, 1280), [{"type": "Canvas", "referenceResolution": [720, 1280]}], [
        obj("Background", (0, 0), (720, 1280), [image("Select/Background", [720, 1280])]),
        obj("Header", (0, 585), (400, 80), label("UI_StageSelect", 48)),
        obj("Book", (0, 40), (660, 960),
            [image("Select/Book", [660, 960]),
             {"type": "Book", "pages": [f"{book}/Page{p}" for p in range(1, MAX_PAGE + 1)],
              "pageWidth": 720, "turnTime": 0.3,
              "onPageChanged": [{"target": "StageSelectManager", "method": "OnPageChanged"}],
              "onPageTurned": [{"target": "StageSelectManager", "method": "OnPageTurned"}]}],
            pages),
        obj("LeftBtn", (-325, 40), (70, 150),
            [image("Select/ArrowLeft", [70, 150], raycast=True), button("StageSelectManager", "TapLeftBtn")]),
        obj("RightBtn", (325, 40), (70, 150),
            [image("Select/ArrowRight", [70, 150], raycast=True), button("StageSelectManager", "TapRightBtn")]),
        obj("PageText", (0, -470), (200, 50), [text("", 36)]),
        bar_button("SignBtn", -255, "Select/SignBtn", "TapSignBtn"),
        bar_button("RankBtn", -85, "Select/RankBtn", "TapRankBtn"),
        bar_button("OpeningBtn", 85, "Select/OpeningBtn", "TapOpeningBtn"),
        bar_button("FindMemoryBtn", 85, "Select/FindMemoryBtn", "TapFindMemoryBtn", active=False),
        bar_button("SetBtn", 255, "Select/SetBtn", "TapSetBtn"),
        setting_panel(),
        sign_panel(),
    ])
    return {"objects": [
        obj("StageSelectManager", components=[manager]),
        canvas,
        obj("ToastHostTemplate", components=[{"type": "TemplateInstance", "templatePath": "Prefabs/UI/ToastHost"}]),
    ]}


def stage_icons():
    with open(STAGES, encoding="utf-8") as f:
        rows = json.load(f)
    icons = []
    for stage_id in range(1, STAGE_COUNT + 1):
        row = next((r for r in rows if r["StageID"] == stage_id), None)
        if row and row["StageIcon"] and row["StageIcon"] not in icons:
            icons.append(row["StageIcon"])
    return icons


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def write_object(o, depth, out):
    """One object per line with its components, its children indented below it."""
    pad = "  " * depth
    head = {k: v for k, v in o.items() if k != "children"}
    if "children" not in o:
        out.append(pad + compact(head))
        return
    out.append(pad + compact(head)[:-1] + ", \"children\": [")
    for i, child in enumerate(o["children"]):
        write_object(child, depth + 1, out)
        if i + 1 < len(o["children"]):
            out[-1] += ","
    out.append(pad + "]}")


def main():
    doc = scene()
    for icon in stage_icons():
        sprites[icon] = [240, 190]
    lines = ['{"objects": [']
    for i, root in enumerate(doc["objects"]):
        write_object(root, 1, lines)
        if i + 1 < len(doc["objects"]):
            lines[-1] += ","
    lines.append("]}")
    with open(SCENE, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    entries = [f"        {compact(name)}: {compact(size)}" for name, size in sorted(sprites.items())]
    with open(MANIFEST, "w", encoding="utf-8") as f:
        f.write('{\n    "sprites": {\n' + ",\n".join(entries) + "\n    }\n}\n")


if __name__ == "__main__":
    main()
