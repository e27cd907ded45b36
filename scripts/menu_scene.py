#!/usr/bin/env python3
"""Writes content/scenes/MainMenu.json: the menu scene's pager with the main page and the twelve
story episode pages, the currency bar, the page arrows, the 3D background stage, the character
selection page and the popups. Run it from the repository root after changing the layout."""
import json
import os

EPISODES = ["KitchenI", "KitchenII", "KitchenBoss", "BackyardI", "BackyardII", "BackyardBoss",
            "GymI", "GymII", "GymBoss", "DrivewayI", "DrivewayII", "DrivewayBoss"]
# Header colour of each setting (kitchen, backyard, gym, driveway).
SETTING_COLORS = ["#F2994A", "#6FBF4A", "#6FA8DC", "#B07CC6"]

CREAM, BROWN, ORANGE, GREEN, RED, BLUE, GOLD, GREY = (
    "#FFF8E7", "#5A3A1A", "#F2B134", "#5DB043", "#E86A5A", "#4FA3D1", "#FFC83D", "#B8B0A6")
WHITE = "#FFFFFF"
PURPLE = "#8C6BD9"
RACING_EPISODES = ["RacingKitchen", "RacingYard", "RacingGym"]


def rect(size=(100, 100), pos=(0, 0), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    r = {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
         "pivot": list(pivot), "sizeDelta": list(size)}
    if tuple(pos) != (0, 0):
        r["anchoredPosition"] = list(pos)
    return r


def fill():
    return rect((0, 0), (0, 0), (0, 0), (1, 1))


def image(color, raycast=True):
    c = {"type": "Image", "color": color}
    if not raycast:
        c["raycastTarget"] = False
    return c


def text(value, size, color=WHITE, align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color,
            "raycastTarget": False}


def node(name, components, children=None, oid=None, active=None):
    n = {"name": name, "components": components}
    if oid:
        n["id"] = oid
    if children:
        n["children"] = children
    if active is not None:
        n["active"] = active
    return n


def label(value, size, color=WHITE, size_rect=(0, 0), pos=(0, 0), name="Label", oid=None):
    r = fill() if size_rect == (0, 0) else rect(size_rect, pos)
    return node(name, [r, text(value, size, color)], oid=oid)


def shaded_label(value, size, color, shadow, size_rect, pos, oid=None, name="Label"):
    """A text with a darker copy under it, offset down: a bold caption on a busy background."""
    return node(name, [rect(size_rect, pos)], [
        node("Shadow", [rect((0, 0), (3, -4), (0, 0), (1, 1)), text(value, size, shadow)]),
        node("Text", [fill(), text(value, size, color)], oid=oid)])


def calls(*entries):
    return [{"target": t, "component": c, "op": o, **({"arg": a} if a is not None else {})}
            for t, c, o, a in entries]


def button(oid, name, size, pos, color, children, on_click, amin=(0.5, 0.5), extra=None, active=None,
           border=None):
    comps = [rect(size, pos, amin), image(color), {"type": "Button", "onClick": on_click},
             {"type": "Animation", "playAutomatically": False},
             {"type": "ButtonAnimation", "m_animator": "@" + oid, "m_downClip": "clips/ui/ButtonDown",
              "m_upClip": "clips/ui/ButtonUp"},
             {"type": "ButtonClickAudio"}]
    comps += extra or []
    kids = []
    if border:
        # A darker lower edge gives flat buttons some depth.
        kids.append(node("Edge", [rect((0, 10), (0, 0), (0, 0), (1, 0), (0.5, 0)), image(border, False)]))
    return node(name, comps, kids + children, oid=oid, active=active)


def star_text(value, size, color, oid=None, name="Star", size_rect=(60, 60), pos=(0, 0)):
    return node(name, [rect(size_rect, pos), text(value, size, color)], oid=oid)


def sugar_icon(pos, size=44, name="SugarIcon"):
    """A sugar cube: a white square with a pale blue side and a highlight."""
    return node(name, [rect((size, size), pos), image("#DDEBF5", False)], [
        node("Face", [rect((size - 10, size - 10), (-3, 3)), image(WHITE, False)]),
        node("Shine", [rect((size // 4, size // 4), (-size // 5, size // 5)), image("#F4FBFF", False)])])


def padlock(pos, scale=1.0, name="Padlock"):
    s = scale
    return node(name, [rect((int(70 * s), int(90 * s)), pos)], [
        node("ShackleL", [rect((int(12 * s), int(34 * s)), (int(-20 * s), int(22 * s))), image("#6B6B6B", False)]),
        node("ShackleR", [rect((int(12 * s), int(34 * s)), (int(20 * s), int(22 * s))), image("#6B6B6B", False)]),
        node("ShackleTop", [rect((int(52 * s), int(12 * s)), (0, int(39 * s))), image("#6B6B6B", False)]),
        node("Body", [rect((int(70 * s), int(54 * s)), (0, int(-12 * s))), image("#F2C14E", False)]),
        node("Hole", [rect((int(12 * s), int(20 * s)), (0, int(-12 * s))), image("#7A5A14", False)])])


# ---------------------------------------------------------------- level buttons and pages

def level_button_template(size=160):
    stars = []
    for s in range(3):
        sid = f"s{s}"
        stars.append(node(f"Star{s + 1}", [rect((56, 56), ((s - 1) * 56, -size // 2 - 26 - (8 if s == 1 else 0))),
                                           {"type": "LevelButtonStar", "m_active": f"@{sid}on",
                                            "m_deactive": f"@{sid}off"}], [
            node("Earned", [fill(), text("★", 50, GOLD)], oid=f"{sid}on", active=False),
            node("Empty", [fill(), text("★", 50, "#00000055")], oid=f"{sid}off")], oid=sid))
    number = node("Number", [fill(), text("1", int(size * 0.42), WHITE)], oid="number")
    unlocked = node("Unlocked", [fill()], [
        node("Shine", [rect((0, 30), (0, -8), (0, 1), (1, 1), (0.5, 1)), image("#FFFFFF40", False)])], oid="open")
    locked = node("Locked", [fill()], [
        node("Shade", [fill(), image("#B8B0A6", False)]), padlock((size // 4 + 6, -size // 4 - 6), 0.6)], oid="lock",
        active=False)
    comps = [rect((size, size)), image(ORANGE),
             {"type": "Button", "onClick": calls(("@button", "LevelButton", "Open", None))},
             {"type": "Animation", "playAutomatically": False},
             {"type": "ButtonAnimation", "m_animator": "@button", "m_downClip": "clips/ui/ButtonDown",
              "m_upClip": "clips/ui/ButtonUp"},
             {"type": "ButtonClickAudio"},
             {"type": "LevelButton", "m_lvlNumberTexts": "@number", "m_levelButtonStars": ["@s0", "@s1", "@s2"],
              "m_contentLocked": "@lock", "m_contentUnlocked": "@open",
              "m_unlockAnimator": "@button", "m_unlockClip": "clips/ui/LevelUnlock"}]
    edge = node("Edge", [rect((0, 14), (0, 0), (0, 0), (1, 0), (0.5, 0)), image("#C97F1A", False)])
    return node("LevelButton", comps, [edge, unlocked, locked, number] + stars, oid="button")


def mission_row_template():
    return node("MissionRow", [rect((600, 120)), image("#FFFFFFCC", False),
                               {"type": "MissionUIItem", "m_descText": ["@text"], "m_descCount": ["@count"],
                                "m_contentAchieved": "@done", "m_contentNotAchieved": "@todo"}], [
        node("StarBox", [rect((90, 90), (-245, 0))], [
            node("Done", [fill(), text("★", 80, GOLD)], oid="done", active=False),
            node("Todo", [fill(), text("★", 80, "#00000030")], oid="todo")]),
        node("Text", [rect((380, 100), (10, 0)), text("", 32, BROWN, "MiddleLeft")], oid="text"),
        node("Count", [rect((90, 100), (245, 0)), text("", 34, "#8A6A4A")], oid="count")], oid="row")


def instance(path, name, pos=None, scale=None, oid=None, components=None, overrides=None):
    o = {"template": path, "name": name}
    if oid:
        o["id"] = oid
    if pos is not None:
        o["position"] = list(pos) + [0]
    if scale is not None:
        o["scale"] = list(scale)
    if components:
        o["components"] = components
    if overrides:
        o["overrides"] = overrides
    return o


def episode_page_template(boss):
    if boss:
        buttons = [instance("templates/ui/LevelButton", "LevelButton1", (0, 60), (1.4, 1.4, 1))]
    else:
        spots = [(-160, 235), (160, 235), (0, 0), (-160, -235), (160, -235)]
        buttons = [instance("templates/ui/LevelButton", f"LevelButton{i + 1}", spots[i]) for i in range(5)]
    header = node("Header", [rect((640, 170), (0, -210), (0.5, 1)), {"type": "Animation", "playAutomatically": False,
                                                                      "clips": ["clips/ui/EpisodeIdle01"]}], [
        node("Plate", [fill(), image(SETTING_COLORS[0], False)]),
        node("PlateEdge", [rect((0, 12), (0, 0), (0, 0), (1, 0), (0.5, 1)), image("#00000030", False)]),
        label("首领关" if boss else "第 1 章", 30, "#FFFFFFDD", (600, 50), (0, 48), "Chapter"),
        shaded_label("", 56, WHITE, "#00000055", (620, 90), (0, -14), oid="title", name="Title")], oid="header")
    level_view = node("LevelView", [rect((660, 760), (0, -60))], [
        node("Panel", [fill(), image("#FFF8E7E6", False)]),
        node("PanelEdge", [rect((0, 14), (0, 0), (0, 0), (1, 0), (0.5, 1)), image("#E5D6B8", False)]),
        node("Levels", [fill()], buttons, oid="levels")], oid="levelView")
    preview = node("Preview", [rect((660, 760), (0, -60))], [
        node("Panel", [fill(), image(CREAM)]),
        node("PanelEdge", [rect((0, 14), (0, 0), (0, 0), (1, 0), (0.5, 1)), image("#E5D6B8", False)]),
        node("Heading", [rect((620, 80), (0, 320)), text("", 44, BROWN)], oid="heading"),
        node("Missions", [rect((640, 460), (0, 70))],
             [instance("templates/ui/MissionRow", f"Mission{i + 1}", (0, 150 - i * 140)) for i in range(3)],
             oid="missions"),
        button("play", "PlayButton", (360, 120), (0, -250), GREEN, [label("开始", 52)],
               calls(("@page", "EpisodePage", "Play", None)), border="#3E8A2C"),
        button("back", "BackButton", (160, 70), (-210, -365), GREY, [label("返回", 34)],
               calls(("@page", "EpisodePage", "ClosePrewarm", None)))], oid="preview", active=False)
    unlockable = node("Unlockable", [rect((620, 600), (0, -60))], [
        node("Panel", [fill(), image(CREAM)]),
        padlock((0, 200), 1.4),
        label("需要更多星星", 44, BROWN, (580, 70), (0, 90)),
        node("Stars", [rect((580, 80), (0, 10))], [
            node("Star", [rect((70, 70), (-150, 0)), text("★", 64, GOLD)]),
            node("Have", [rect((140, 80), (-50, 0)), text("0", 52, BROWN, "MiddleRight")], oid="have"),
            node("Slash", [rect((40, 80), (40, 0)), text("/", 52, BROWN)]),
            node("Need", [rect((140, 80), (120, 0)), text("0", 52, BROWN, "MiddleLeft")], oid="need")]),
        label("或者现在解锁", 32, "#8A6A4A", (580, 50), (0, -70)),
        button("unlock", "UnlockButton", (360, 120), (0, -180), ORANGE, [
            sugar_icon((-100, 0), 54),
            node("Price", [rect((200, 100), (40, 0)), text("0", 50, WHITE)], oid="price")],
            calls(("@page", "EpisodePage", "UnlockViaSC", None)), border="#C97F1A")],
        oid="unlockable", active=False)
    locked = node("Locked", [rect((620, 420), (0, -110))], [
        node("Panel", [fill(), image("#FFF8E7DD")]),
        padlock((0, 90), 1.6),
        label("先解锁前一章", 44, BROWN, (580, 70), (0, -60)),
        label("收集星星解锁更多关卡", 30, "#8A6A4A", (580, 50), (0, -130))], oid="locked", active=False)
    views = node("Views", [fill(), {"type": "Animation", "playAutomatically": False,
                                    "clip": "clips/ui/PageSwitch", "clips": ["clips/ui/PageSwitch"]}],
                 [level_view, preview, unlockable, locked], oid="views")
    page = {"type": "EpisodePage", "m_levelsParent": "@levels",
            "m_missionsParent": "@missions", "m_levelContent": "@levelView",
            "m_prewarmContent": "@preview", "m_unlockableContent": "@unlockable",
            "m_lockedContent": "@locked", "m_idleAnimator": "@header",
            "m_pageSwitchAnimator": "@views", "m_episodeTopics": ["@title"],
            "m_prewarmTopic": "@heading", "m_currentStarsText": "@have",
            "m_requiredStarsText": "@need", "m_priceText": "@price"}
    return node("EpisodePage", [rect(), page], [header, views], oid="page")


def episode_page(p, episode):
    boss = episode.endswith("Boss")
    overrides = [{"path": "Header/Plate", "components": [{"type": "Image", "color": SETTING_COLORS[p // 3]}]}]
    if not boss:
        overrides.append({"path": "Header/Chapter", "components": [{"type": "Text", "text": f"第 {p + 1} 章"}]})
    return instance("templates/ui/BossEpisodePage" if boss else "templates/ui/EpisodePage", f"EpisodePage_{episode}",
                    oid=f"ep{p}", components=[{"type": "EpisodePage", "m_episode": episode}], overrides=overrides)


def main_page():
    bottom = node("BottomButtons", [rect((720, 200), (0, 0), (0.5, 0), pivot=(0.5, 0)),
                                    {"type": "Animation", "playAutomatically": False}], [
        button("charactersButton", "CharactersButton", (190, 150), (-200, 100), BLUE, [
            node("Icon", [rect((60, 60), (0, 22))], [
                node("Head", [rect((34, 34), (0, 14)), image(CREAM, False)]),
                node("Body", [rect((56, 26), (0, -18)), image(CREAM, False)])]),
            label("角色", 34, WHITE, (180, 50), (0, -42))],
            calls(("@menu", "MainMenu", "OpenCharacterSelection", None)), border="#3B7FA6"),
        button("settingsButton", "SettingsButton", (190, 150), (200, 100), GREY, [
            node("Icon", [rect((60, 60), (0, 22))], [
                node("Bar1", [rect((56, 10), (0, 18)), image(WHITE, False)]),
                node("Knob1", [rect((16, 20), (-12, 18)), image(BROWN, False)]),
                node("Bar2", [rect((56, 10), (0, 0)), image(WHITE, False)]),
                node("Knob2", [rect((16, 20), (14, 0)), image(BROWN, False)]),
                node("Bar3", [rect((56, 10), (0, -18)), image(WHITE, False)]),
                node("Knob3", [rect((16, 20), (-4, -18)), image(BROWN, False)])]),
            label("设置", 34, WHITE, (180, 50), (0, -42))],
            [{"target": "@settingsButton", "component": "PopupOpenButton", "op": "OpenPopup"}],
            extra=[{"type": "PopupOpenButton", "m_popup": "@settings"}], border="#8C857C"),
        spinner_open_button()], oid="bottom")
    return node("MainPage", [rect(), {"type": "MainPage", "m_bottomButtonsAnimator": "@bottom",
                                      "m_animBottomButtonsAppear": "clips/ui/BottomButtonsAppear",
                                      "m_animBottomButtonsDisappear": "clips/ui/BottomButtonsDisappear",
                                      "m_buttonRacing": "@racingButton"}], [
        node("TitleBox", [rect((680, 300), (0, -330), (0.5, 1)), {"type": "Animation", "clip": "clips/ui/TitleBob"}], [
            shaded_label("踉跄大冒险", 110, "#FFE066", "#7A3E12", (680, 160), (0, 40), name="Title"),
            node("Ribbon", [rect((460, 64), (0, -80)), image("#E86A5A", False)], [
                label("一步一晃，走到终点!", 32, WHITE)])]),
        button("playButton", "PlayButton", (420, 150), (0, -120), GREEN, [label("开始游戏", 60)],
               calls(("@pager", "LevelSelection", "OpenEpisodes", None)), border="#3E8A2C"),
        more_games_button(),
        promo_square(),
        bottom], oid="mainPage")


def top_bar():
    return node("TopBar", [rect((720, 110), (0, 0), (0.5, 1), pivot=(0.5, 1)),
                           {"type": "Animation", "playAutomatically": False},
                           {"type": "MainMenuCurrencyHUD", "m_animator": "@hud",
                            "m_appearClip": "clips/ui/TopBarAppear", "m_disappearclip": "clips/ui/TopBarDisappear"}], [
        node("Sugar", [rect((250, 76), (150, -55), (0, 1)), image("#00000055", False),
                       {"type": "ResourceIndicator", "m_text": "@scAmount"}], [
            sugar_icon((-85, 0), 52),
            node("Amount", [rect((160, 70), (30, 0)), text("200", 42, WHITE)], oid="scAmount")]),
        node("Stars", [rect((250, 76), (-150, -55), (1, 1)), image("#00000055", False),
                       {"type": "StarsIndicator", "m_currentStarsText": "@starsHave", "m_maxStarsText": "@starsMax"}], [
            node("Star", [rect((60, 60), (-90, 0)), text("★", 56, GOLD)]),
            node("Have", [rect((80, 70), (-22, 0)), text("0", 40, WHITE, "MiddleRight")], oid="starsHave"),
            node("Slash", [rect((24, 70), (30, 0)), text("/", 32, "#FFFFFFBB")]),
            node("Max", [rect((90, 70), (87, 0)), text("132", 32, "#FFFFFFBB", "MiddleLeft")], oid="starsMax")])],
        oid="hud")


def arrow(oid, name, side, glyph, op):
    x = 50 if side == 0 else -50
    return button(oid, name, (84, 150), (x, -40), "#00000055", [label(glyph, 64)],
                  calls(("@pager", "LevelSelection", op, None)), amin=(side, 0.5), active=False)


def menu_canvas():
    pages = [main_page()] + [episode_page(i, ep) for i, ep in enumerate(EPISODES)]
    pager = node("LevelPager", [fill(), image("#00000000"), {"type": "RectMask"},
                                {"type": "ScrollRect", "content": "@pagerContent", "horizontal": True,
                                 "vertical": False},
                                {"type": "HorizontalPager"},
                                {"type": "LevelSelection", "m_arrowLeft": "@arrowLeft", "m_arrowRight": "@arrowRight"}],
                 [node("PagerContent", [fill()], pages, oid="pagerContent")], oid="pager")
    # The racing button stays on screen over the episode pages (the pager shows it off the main page).
    racing = button("racingButton", "RacingButton", (320, 104), (0, 110), PURPLE, [label("赛车模式", 42)],
                    calls(("@racingMenu", "RacingMenu", "Open", None)), amin=(0.5, 0), active=False, border="#6A4DB0")
    return node("MenuCanvas", [{"type": "RectTransform"}, {"type": "Canvas", "matchWidthOrHeight": 1}], oid="menuCanvas", children=[
        pager, top_bar(), racing,
        arrow("arrowLeft", "ArrowLeft", 0, "〈", "PreviousPage"),
        arrow("arrowRight", "ArrowRight", 1, "〉", "NextPage")])


def blocker():
    return node("InputBlocker", [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 90}], [
        node("Blocker", [fill(), image("#00000000")])], oid="blocker", active=False)


# ---------------------------------------------------------------- racing menu

def racing_page(p, episode):
    pid = f"race{p}"
    header = node("Header", [rect((640, 170), (0, -235), (0.5, 1)), {"type": "Animation", "playAutomatically": False,
                                                                      "clips": ["clips/ui/EpisodeIdle01"]}], [
        node("Plate", [fill(), image(SETTING_COLORS[p], False)]),
        node("PlateEdge", [rect((0, 12), (0, 0), (0, 0), (1, 0), (0.5, 1)), image("#00000030", False)]),
        label(f"赛车 {p + 1}", 30, "#FFFFFFDD", (600, 50), (0, 48), "Chapter"),
        shaded_label("", 56, WHITE, "#00000055", (620, 90), (0, -14), oid=f"{pid}Title", name="Title")],
        oid=f"{pid}Header")
    # A race has no missions: its button shows no stars.
    level_button = instance("templates/ui/LevelButton", "LevelButton", (0, 90), (1.5, 1.5, 1), oid=f"{pid}Button",
                            components=[{"type": "Button", "onClick": calls((f"@{pid}", "RacingEpisodePage", "Play", None))}],
                            overrides=[{"path": f"Star{s + 1}", "active": False} for s in range(3)])
    open_look = node("Open", [rect((660, 640), (0, -120))], [
        node("Panel", [fill(), image("#FFF8E7E6", False)]),
        node("PanelEdge", [rect((0, 14), (0, 0), (0, 0), (1, 0), (0.5, 1)), image("#E5D6B8", False)]),
        label("三圈比赛", 40, BROWN, (600, 60), (0, 250), "Heading"),
        level_button,
        label("撞倒障碍物可以得分", 32, "#8A6A4A", (600, 50), (0, -90), "Hint"),
        button(f"{pid}Play", "PlayButton", (360, 120), (0, -220), GREEN, [label("开始比赛", 52)],
               calls((f"@{pid}", "RacingEpisodePage", "Play", None)), border="#3E8A2C")], oid=f"{pid}Open")
    buyable = node("Unlockable", [rect((620, 600), (0, -110))], [
        node("Panel", [fill(), image(CREAM)]),
        padlock((0, 200), 1.4),
        label("需要更多星星", 44, BROWN, (580, 70), (0, 90)),
        node("Stars", [rect((580, 80), (0, 10))], [
            node("Star", [rect((70, 70), (-150, 0)), text("★", 64, GOLD)]),
            node("Have", [rect((140, 80), (-50, 0)), text("0", 52, BROWN, "MiddleRight")], oid=f"{pid}Have"),
            node("Slash", [rect((40, 80), (40, 0)), text("/", 52, BROWN)]),
            node("Need", [rect((140, 80), (120, 0)), text("0", 52, BROWN, "MiddleLeft")], oid=f"{pid}Need")]),
        label("或者现在解锁", 32, "#8A6A4A", (580, 50), (0, -70)),
        button(f"{pid}Unlock", "UnlockButton", (360, 120), (0, -180), ORANGE, [
            sugar_icon((-100, 0), 54),
            node("Price", [rect((200, 100), (40, 0)), text("0", 50, WHITE)], oid=f"{pid}Price")],
            calls((f"@{pid}", "RacingEpisodePage", "UnlockViaSC", None)), border="#C97F1A")],
        oid=f"{pid}Buyable", active=False)
    locked = node("Locked", [rect((620, 420), (0, -110))], [
        node("Panel", [fill(), image("#FFF8E7DD")]),
        padlock((0, 90), 1.6),
        label("先解锁前一个赛道", 44, BROWN, (580, 70), (0, -60)),
        label("收集星星解锁更多赛道", 30, "#8A6A4A", (580, 50), (0, -130))], oid=f"{pid}Locked", active=False)
    page = {"type": "RacingEpisodePage", "m_episode": episode, "m_levelContent": f"@{pid}Open",
            "m_unlockableContent": f"@{pid}Buyable", "m_lockedContent": f"@{pid}Locked",
            "m_idleAnimator": f"@{pid}Header", "m_episodeTopics": [f"@{pid}Title"], "m_lvlBtn": f"@{pid}Button",
            "m_currentStarsText": f"@{pid}Have", "m_requiredStarsText": f"@{pid}Need", "m_priceText": f"@{pid}Price"}
    return node(f"RacingPage_{episode}", [rect(), page], [header, open_look, buyable, locked], oid=pid)


def racing_menu():
    pages = [racing_page(i, ep) for i, ep in enumerate(RACING_EPISODES)]
    pager = node("RacingPager", [fill(), image("#00000000"), {"type": "RectMask"},
                                 {"type": "ScrollRect", "content": "@racingPages", "horizontal": True, "vertical": False},
                                 {"type": "HorizontalPager"}],
                 [node("Pages", [fill()], pages, oid="racingPages")], oid="racingPager")
    arrows = [button("racingLeft", "ArrowLeft", (84, 150), (50, -40), "#00000055", [label("〈", 64)],
                     calls(("@racingMenu", "RacingMenu", "PreviousPage", None)), amin=(0, 0.5), active=False),
              button("racingRight", "ArrowRight", (84, 150), (-50, -40), "#00000055", [label("〉", 64)],
                     calls(("@racingMenu", "RacingMenu", "NextPage", None)), amin=(1, 0.5), active=False)]
    bar = node("TitleBar", [rect((720, 120), (0, 0), (0.5, 1), pivot=(0.5, 1)), image("#00000044", False)], [
        label("赛车模式", 46, WHITE, (280, 100), (-40, -5))])
    sugar = node("Sugar", [rect((230, 70), (-135, -60), (1, 1)), image("#00000055", False),
                           {"type": "ResourceIndicator", "m_text": "@racingScAmount"}], [
        sugar_icon((-75, 0), 48),
        node("Amount", [rect((150, 64), (30, 0)), text("200", 40, WHITE)], oid="racingScAmount")])
    back = button("racingBack", "BackButton", (150, 80), (95, -60), RED, [label("返回", 36)],
                  calls(("@racingMenu", "RacingMenu", "Close", None)), amin=(0, 1), extra=[{"type": "BackButton"}])
    canvas = node("RacingCanvas", [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 20,
                                                                "matchWidthOrHeight": 1}],
                  [pager, bar, sugar, back] + arrows, oid="racingCanvas")
    content = node("Content", [], [canvas], oid="racingContent", active=False)
    return {"id": "racingMenu", "name": "RacingMenu", "position": [-200, 2.4, -7.5], "rotation": [10, 0, 0],
            "components": [{"type": "Camera", "fieldOfView": 50, "clearFlags": "SolidColor",
                            "backgroundColor": "#C9B8F0"},
                           {"type": "RacingMenu", "m_camera": "@racingMenu", "m_content": "@racingContent",
                            "m_arrowLeft": "@racingLeft", "m_arrowRight": "@racingRight"}],
            "children": [content]}


# ---------------------------------------------------------------- character selection

def character_page():
    action = node("ActionButton", [rect((380, 130), (0, 190), (0.5, 0)), image("#00000000"),
                                   {"type": "Button", "onClick": calls(("@action", "CharacterSelectionActionButton", "OnPress", None))},
                                   {"type": "Animation", "playAutomatically": False},
                                   {"type": "CharacterSelectionActionButton", "m_useContent": "@use",
                                    "m_buyAdContent": "@video", "m_buySCContent": "@buy",
                                    "m_videoReadyContent": "@videoReady", "m_videoNotReadyContent": "@videoNotReady",
                                    "m_animator": "@action", "m_appearAnim": "clips/ui/ActionAppear",
                                    "m_disappearAnim": "clips/ui/ActionDisappear", "m_SCPriceText": "@price"}], [
        node("Use", [fill(), image(GREEN, False)], [label("使用", 54)], oid="use"),
        node("Video", [fill(), image(BLUE, False)], [
            node("Ready", [fill()], [label("观看视频解锁", 40)], oid="videoReady"),
            node("NotReady", [fill(), image("#9AA7B0", False)], [label("视频暂不可用", 40, "#F0F0F0")],
                 oid="videoNotReady", active=False)], oid="video", active=False),
        node("Buy", [fill(), image(ORANGE, False)], [
            sugar_icon((-90, 0), 56),
            node("Price", [rect((200, 110), (40, 0)), text("200", 54, WHITE)], oid="price")], oid="buy", active=False)],
        oid="action")
    canvas = node("CharacterCanvas", [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 20,
                                                                   "matchWidthOrHeight": 1}], [
        node("Pager", [fill(), image("#00000000"),
                       {"type": "ScrollRect", "content": "@screens", "horizontal": True, "vertical": False},
                       {"type": "HorizontalPager"},
                       {"type": "CharacterDisplayList", "m_contentParent": "@figureRow",
                        "m_displayPrefab": "templates/ui/CharacterDisplay", "m_spacing": 4}],
             [node("Screens", [fill()], oid="screens")], oid="charPager"),
        node("TitleBar", [rect((720, 120), (0, 0), (0.5, 1), pivot=(0.5, 1)), image("#00000044", False)], [
            label("选择角色", 48, WHITE, (400, 100), (0, -5))]),
        node("Sugar", [rect((230, 70), (-135, -60), (1, 1)), image("#00000055", False),
                       {"type": "ResourceIndicator", "m_text": "@charScAmount"}], [
            sugar_icon((-75, 0), 48),
            node("Amount", [rect((150, 64), (30, 0)), text("200", 40, WHITE)], oid="charScAmount")]),
        node("NamePlate", [rect((520, 110), (0, -230), (0.5, 1)), image("#00000055", False)], [
            node("Name", [fill(), text("", 64, "#FFE066")], oid="charName")]),
        button("charBack", "BackButton", (150, 80), (95, -60), RED, [label("返回", 36)],
               calls(("@characterPage", "CharacterSelectionPage", "Close", None)), amin=(0, 1),
               extra=[{"type": "BackButton"}]),
        button("charLeft", "ArrowLeft", (90, 160), (60, 0), "#00000055", [label("〈", 70)],
               calls(("@characterPage", "CharacterSelectionPage", "PreviousScreen", None)), amin=(0, 0.5)),
        button("charRight", "ArrowRight", (90, 160), (-60, 0), "#00000055", [label("〉", 70)],
               calls(("@characterPage", "CharacterSelectionPage", "NextPage", None)), amin=(1, 0.5)),
        action])
    content = node("Content", [], [canvas], oid="charContent", active=False)
    return {"id": "characterPage", "name": "CharacterSelection", "position": [200, 1.9, -8.5], "rotation": [6, 0, 0],
            "components": [{"type": "Camera", "fieldOfView": 34, "clearFlags": "SolidColor",
                            "backgroundColor": "#8FC9E8"},
                           {"type": "CharacterSelectionPage", "m_content": "@charContent", "m_actionButton": "@action",
                            "m_displayList": "@charPager", "m_nameText": ["@charName"], "m_snapRect": "@charPager",
                            "m_arrowLeft": "@charLeft", "m_arrowRight": "@charRight"}],
            "children": [content]}


def character_studio():
    """The figures stand far from the menu's stage; only the character page's camera looks at them."""
    return {"name": "CharacterStudio", "position": [200, 0, 0], "children": [
        {"id": "figureRow", "name": "FigureRow"},
        {"name": "Floor", "position": [0, -0.05, 2], "scale": [30, 0.1, 14],
         "components": [{"type": "MeshRenderer", "mesh": "Cube", "material": {"color": "#F5D9A8"}}]},
        {"name": "Wall", "position": [0, 4, 6], "scale": [30, 9, 0.2],
         "components": [{"type": "MeshRenderer", "mesh": "Cube", "material": {"color": "#8FC9E8"}}]},
        {"name": "Spot", "position": [0, 0.01, 0], "scale": [2.2, 0.04, 2.2],
         "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "material": {"color": "#FFFFFF"}}]}]}


# ---------------------------------------------------------------- 3D background

def mesh(name, mesh_name, pos, scale, color, rot=None):
    o = {"name": name, "position": pos, "scale": scale,
         "components": [{"type": "MeshRenderer", "mesh": mesh_name, "material": {"color": color}}]}
    if rot:
        o["rotation"] = rot
    return o


def stage():
    props = [mesh("Floor", "Cube", [9, -0.05, 3], [44, 0.1, 16], "#E9C995"),
             mesh("BackWall", "Cube", [9, 4, 9], [44, 8, 0.2], "#F6E7C8"),
             mesh("Counter", "Cube", [9, 0.9, 7.5], [44, 1.8, 2], "#C7794A"),
             mesh("CounterTop", "Cube", [9, 1.85, 7.5], [44.2, 0.12, 2.2], "#F3F0EA")]
    # Cabinet doors along the counter, every two units.
    for i in range(22):
        props.append(mesh(f"Door{i}", "Cube", [-11.5 + i * 2, 0.9, 6.45], [1.8, 1.5, 0.05], "#D98B57"))
    scatter = [("Crate", "Cube", [-2.6, 0.45, 2.5], [0.9, 0.9, 0.9], "#F2A33A", [0, 25, 0]),
               ("SugarCube", "Cube", [2.4, 0.3, 1.2], [0.6, 0.6, 0.6], "#FFFFFF", [0, 40, 0]),
               ("Ball", "Sphere", [3.2, 0.5, 3.5], [1, 1, 1], "#E86A5A", None),
               ("Can", "Cylinder", [5.5, 0.5, 2.5], [0.5, 0.5, 0.5], "#4FA3D1", None),
               ("Bottle", "Cylinder", [7.4, 0.8, 4.5], [0.4, 0.8, 0.4], "#5DB043", None),
               ("Cup", "Cylinder", [9.6, 0.35, 1.8], [0.6, 0.35, 0.6], "#FFFFFF", None),
               ("Box", "Cube", [11.8, 0.6, 3.2], [1.2, 1.2, 1.2], "#B07CC6", [0, -20, 0]),
               ("Roll", "Cylinder", [14, 0.4, 2], [0.6, 0.4, 0.6], "#FFF8E7", [90, 0, 30]),
               ("Melon", "Sphere", [16.2, 0.6, 3.8], [1.2, 1.1, 1.2], "#6FBF4A", None),
               ("Crate2", "Cube", [18.5, 0.5, 2.6], [1, 1, 1], "#F2C14E", [0, 10, 0]),
               ("Kettle", "Sphere", [4.5, 2.3, 7.3], [0.9, 0.8, 0.9], "#E86A5A", None),
               ("Jar", "Cylinder", [12.5, 2.3, 7.5], [0.5, 0.5, 0.5], "#F2B134", None),
               ("Toaster", "Cube", [17, 2.2, 7.4], [1.2, 0.6, 0.8], "#B8B0A6", None)]
    for name, m, pos, scale, color, rot in scatter:
        props.append(mesh(name, m, pos, scale, color, rot))
    figures = [{"name": "FigureChef", "position": [6.4, 0, 2.2], "rotation": [0, 200, 0],
                "components": [{"type": "MenuFigureSpot", "m_character": "templates/characters/Chef"}]},
               {"name": "FigureRobot", "position": [12.8, 0, 1.6], "rotation": [0, 160, 0],
                "components": [{"type": "MenuFigureSpot", "m_character": "templates/characters/Robot"}]},
               {"name": "FigurePirate", "position": [17.6, 0, 1.4], "rotation": [0, 190, 0],
                "components": [{"type": "MenuFigureSpot", "m_character": "templates/characters/Pirate"}]},
               {"id": "stageSpot", "name": "ChosenCharacter", "position": [1.7, 0, 0.2], "rotation": [0, 205, 0],
                "components": [{"type": "CharacterSelectionButton", "m_characterNode": "@stageSpot", "m_scale": 1}]}]
    return {"name": "MenuStage", "children": props + figures}


def popup(oid, name, kind, panel_size, children, extra_fields=None):
    fields = {"type": kind, "m_content": f"@{oid}Content", "m_animator": f"@{oid}",
              "m_appearAnimation": "clips/ui/PopupAppear", "m_disappearAnimation": "clips/ui/PopupDisappear"}
    fields.update(extra_fields or {})
    return node(name, [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 50, "matchWidthOrHeight": 1},
                       {"type": "Animation", "playAutomatically": False}, fields], [
        node("Content", [fill()], [
            node("Shade", [fill(), image("#00000099")]),
            node("Panel", [rect(panel_size), image(CREAM)], [
                node("PanelEdge", [rect((0, 14), (0, 0), (0, 0), (1, 0), (0.5, 1)), image("#E5D6B8", False)])] + children)],
             oid=f"{oid}Content")], oid=oid)


def toggle(oid, name, caption, kind, y):
    return node(name, [rect((520, 100), (0, y))], [
        label(caption, 40, BROWN, (240, 90), (-130, 0), "Caption"),
        button(oid, "Toggle", (200, 84), (140, 0), "#00000000", [
            node("On", [fill(), image(GREEN, False)], [label("开", 40)], oid=f"{oid}On"),
            node("Off", [fill(), image(GREY, False)], [label("关", 40)], oid=f"{oid}Off", active=False)], [],
            extra=[{"type": "ButtonToggleAudioMute", "m_type": kind, "m_contentEnabled": f"@{oid}On",
                    "m_contentDisabled": f"@{oid}Off"}])])


def settings_popup():
    close = [{"target": "@settingsClose", "component": "PopupCloseButton", "op": "Close"}]
    buttons = node("Buttons", [fill()], [
        label("设置", 52, BROWN, (500, 80), (0, 360), "Title"),
        toggle("sfxToggle", "Sound", "音效", "SFX", 240),
        toggle("musicToggle", "Music", "音乐", "Music", 120),
        button("signIn", "SignInButton", (440, 96), (0, 0), BLUE, [label("登录游戏服务", 38)],
               calls(("@menu", "MainMenu", "SignInGooglePlay", None)), border="#3B7FA6"),
        button("signOut", "SignOutButton", (440, 96), (0, 0), GREY, [label("退出登录", 38)],
               calls(("@menu", "MainMenu", "SignOutGooglePlay", None)), active=False),
        button("privacy", "PrivacyButton", (440, 84), (0, -260), "#00000000", [label("隐私政策", 34, BLUE)],
               calls(("@settings", "SettingsPopup", "PrivacyPolicyButton", None))),
        button("settingsClose", "CloseButton", (260, 96), (0, -365), RED, [label("关闭", 40)], close,
               extra=[{"type": "PopupCloseButton"}, {"type": "BackButton"}], border="#B84C3E")] + social_buttons(),
        oid="settingsButtons")
    return popup("settings", "SettingsPopup", "SettingsPopup", (600, 880), [buttons],
                 {"signInGoogleButton": "@signIn", "signOutGoogleButton": "@signOut",
                  "m_buttonsContent": "@settingsButtons", "m_privacyPolicyUrl": "https://www.example.com/tromble/privacy"})


def rate_popup():
    return popup("rate", "RateThisAppPage", "RateThisAppPage", (600, 520), [
        label("喜欢踉跄大冒险吗?", 46, BROWN, (560, 80), (0, 170), "Title"),
        node("Stars", [rect((400, 90), (0, 70)), text("★★★★★", 76, GOLD)]),
        label("给我们评个分，帮助更多玩家找到这个游戏!", 32, "#8A6A4A", (520, 100), (0, -40), "Message"),
        button("rateYes", "RateButton", (220, 96), (-125, -170), GREEN, [label("去评分", 40)],
               calls(("@rate", "RateThisAppPage", "Close", None)), border="#3E8A2C"),
        button("rateLater", "LaterButton", (220, 96), (125, -170), GREY, [label("以后再说", 40)],
               calls(("@rate", "RateThisAppPage", "Close", None)), extra=[{"type": "BackButton"}])])


# ---------------------------------------------------------------- reward spinner

SPINNER_AT = [-200, 0, 0]  # the wheel's own corner of the world, filmed by the spinner page's camera
SLOT_COLORS = [("#E86A5A", "#FFF8E7"), ("#F2B134", "#5A3A1A")]


def spinner_open_button():
    return button("spinnerButton", "SpinnerButton", (190, 150), (0, 100), "#D96BA0", [
        node("Icon", [rect((64, 64), (0, 22))], [
            node("Rim", [rect((64, 64)), image("#FFF3C4", False)]),
            node("Hub", [rect((40, 40)), image("#E86A5A", False)]),
            node("Tip", [rect((14, 20), (0, 36)), image(BROWN, False)])]),
        label("转盘", 34, WHITE, (180, 50), (0, -42)),
        node("FreeSpinDot", [rect((40, 40), (-22, -22), (1, 1)), image(RED, False)], [label("!", 30)],
             oid="freeSpinDot", active=False)],
        calls(("@spinnerButton", "SpinnerOpenButton", "OpenSpinnerPage", None)),
        extra=[{"type": "SpinnerOpenButton", "m_freeSpinNotification": "@freeSpinDot"}], border="#A84F7C")


def spinner_slot(ring, k, radius, size, colors, text_size):
    """Slot k (1 to 8) of a ring: turned so that the ring's angle (k - 1) x 45 brings it under the pointer."""
    plate, ink = colors
    sid = f"{ring}Slot{k}"
    return {"id": sid, "name": f"Slot{k}", "rotation": [0, 0, -(k - 1) * 45],
            "components": [{"type": "SpinnerSlot", "m_text": f"@{sid}Label"}], "children": [
                mesh("Plate", "Cube", [0, radius, -0.06], [size[0], size[1], 0.08], plate),
                {"id": f"{sid}Label", "name": "Label", "position": [0, radius, -0.12],
                 "components": [{"type": "TextMesh", "text": "", "characterSize": text_size, "color": ink}]}]}


def dim_plates(name, oid, radius, size, z, active=False):
    """Dark plates over every slot but the one under the pointer: the ring's 'hole' dim."""
    plates = [{"name": f"Plate{k}", "rotation": [0, 0, -(k - 1) * 45], "children": [
        mesh("Shade", "Cube", [0, radius, 0], [size[0], size[1], 0.02], "#000000AA")]} for k in range(2, 9)]
    return {"id": oid, "name": name, "position": [0, 0, z], "active": active, "children": plates}


def spinner_ring(ring, kind, after, z, disc, radius, slot_size, text_size, force, hole_z):
    slots = [spinner_slot(ring, k, radius, slot_size, SLOT_COLORS[(k - 1) % 2], text_size) for k in range(1, 9)]
    if kind == "Top":
        slots[0]["children"][0]["components"][0]["material"]["color"] = "#5DB043"
    children = [mesh("Disc", "Cylinder", [0, 0, 0.05], [disc, 0.04, disc], "#7A3E12", [90, 0, 0]),
                mesh("Hub", "Cylinder", [0, 0, -0.02], [disc * 0.3, 0.04, disc * 0.3], "#FFE066", [90, 0, 0])] + slots + [
        {"id": f"{ring}DimFull", "name": "DimFull", "position": [0, 0, -0.2], "active": False,
         "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "material": {"color": "#00000099"}}],
         "rotation": [90, 0, 0], "scale": [disc + 0.05, 0.02, disc + 0.05]}]
    body = {"id": ring, "name": f"{kind}Ring", "position": [0, 0, z], "components": [
        {"type": "Rigidbody", "mass": 1, "useGravity": False, "angularDrag": 1.1,
         "constraints": ["FreezePosition", "FreezeRotationX", "FreezeRotationY"]},
        {"type": "SphereCollider", "radius": 0.5},
        {"type": "SpinnerRing", "m_type": kind, "m_afterState": after, "m_forceMinMax": force, "m_idleForce": 0.6,
         "m_slots": [f"@{ring}Slot{k}" for k in range(1, 9)], "m_dimFull": f"@{ring}DimFull",
         "m_dimHole": f"@{ring}DimHole"}], "children": children}
    return [body, dim_plates(f"{kind}RingHole", f"{ring}DimHole", radius, slot_size, hole_z)]


def frame(name, oid, radius, size, z, kind, active=False):
    w, h = size
    bars = [mesh("Top", "Cube", [0, radius + h / 2, z], [w + 0.12, 0.08, 0.04], GOLD),
            mesh("Bottom", "Cube", [0, radius - h / 2, z], [w + 0.12, 0.08, 0.04], GOLD),
            mesh("Left", "Cube", [-w / 2, radius, z], [0.08, h + 0.12, 0.04], GOLD),
            mesh("Right", "Cube", [w / 2, radius, z], [0.08, h + 0.12, 0.04], GOLD)]
    return {"id": oid, "name": name, "active": active, "components": [{"type": "SpinnerHighlighter", "m_type": kind}],
            "children": bars}


def spinner_stage():
    top = spinner_ring("topRing", "Top", "AfterSpin", 0, 3.5, 1.2, (0.95, 0.8), 0.42, [1.6, 3.2], -0.2)
    bottom = spinner_ring("bottomRing", "Bottom", "AfterBonusSpin", 1.5, 6.6, 2.55, (1.3, 0.9), 0.5, [2.2, 4.0], 1.3)
    highlighters = [frame("HighlightPrize", "hlPrize", 1.2, (0.95, 0.8), -0.25, "Prize"),
                    frame("HighlightMultiplier", "hlMultiplier", 2.55, (1.3, 0.9), 1.25, "Multiplier"),
                    {"id": "hlFull", "name": "HighlightFull", "active": False,
                     "components": [{"type": "SpinnerHighlighter", "m_type": "Full"}], "children": [
                         frame("Prize", None, 1.2, (0.95, 0.8), -0.25, "Full", True),
                         frame("Multiplier", None, 2.55, (1.3, 0.9), 1.25, "Full", True)]}]
    for f in highlighters[2]["children"]:
        f.pop("id")
        f["components"] = []
    arrow = {"id": "arrow", "name": "Pointer", "position": [0, 3.25, -0.3],
             "components": [{"type": "Animation", "playAutomatically": False,
                             "clips": ["clips/spinner/PointerBounce"], "clip": "clips/spinner/PointerBounce"}],
             "children": [mesh("Tip", "Cube", [0, 0, 0], [0.42, 0.42, 0.1], RED, [0, 0, 45]),
                          mesh("Stem", "Cube", [0, 0.3, 0], [0.22, 0.5, 0.1], RED)]}
    effects = {"name": "Effects", "components": [
        {"type": "SpinnerEffects", "m_flashMeshRenderer": "@flash", "m_flashFadeTime": 0.6,
         "m_flashGradient": {"colorKeys": [[0, 1, 1, 0.85], [1, 1, 1, 1]], "alphaKeys": [[0, 0.75], [1, 0]]},
         "m_coinParticle": "@coins"}], "children": [
        {"id": "flash", "name": "Flash", "position": [0, 0, -0.5], "rotation": [90, 0, 0], "scale": [6.8, 0.02, 6.8],
         "active": False, "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "material": {"color": "#FFFFFF00"}}]},
        {"id": "coins", "name": "Coins", "position": [0, 2.6, -0.8], "components": [
            {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.6, "startLifetime": 1.2,
             "startSpeed": 3.5, "startSize": 0.28, "startColor": "#FFE066", "gravityModifier": 0.6,
             "simulationSpace": "World", "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 24}]},
             "shape": {"type": "Sphere", "radius": 0.3}}]}]}
    backdrop = [mesh("Backdrop", "Cube", [0, 0, 3], [30, 30, 0.2], "#F6C667"),
                mesh("Stand", "Cube", [0, -4.2, 2], [1.2, 3, 0.4], "#7A3E12")]
    return {"id": "wheel", "name": "SpinnerWheel", "position": SPINNER_AT, "active": False, "components": [
        {"type": "Spinner", "m_topRing": "@topRing", "m_bottomRing": "@bottomRing", "m_arrow": "@arrow",
         "m_highlighters": ["@hlPrize", "@hlMultiplier", "@hlFull"]},
        {"type": "SpinnerAudio"}], "children": backdrop + top + bottom + highlighters + [arrow, effects]}


def spinner_timer():
    parts = []
    for i, (oid, unit) in enumerate([("timerHours", "时"), ("timerMinutes", "分"), ("timerSeconds", "秒")]):
        x = -150 + i * 130
        parts.append(node(oid.capitalize(), [rect((80, 70), (x, -20)), text("0", 46, WHITE, "MiddleRight")], oid=oid))
        parts.append(node(unit, [rect((46, 70), (x + 58, -20)), text(unit, 32, "#FFE8B0")]))
    return node("Timer", [rect((460, 150), (0, 250), (0.5, 0)), image("#00000066", False)],
                [label("下次免费转动", 32, "#FFE8B0", (440, 50), (0, 40), "Caption")] + parts, oid="spinnerTimer")


def spinner_page():
    collect = button("collect", "CollectButton", (300, 120), (170, 110), GREEN, [
        label("领取", 44, WHITE, (130, 100), (-70, 0)),
        sugar_icon((20, 0), 44),
        node("Amount", [rect((110, 100), (95, 0)), text("0", 44, WHITE, "MiddleLeft")], oid="collectAmount")],
        calls(("@collect", "SpinnerButtonCollect", "Collect", None)),
        amin=(0.5, 0), extra=[{"type": "SpinnerButtonCollect", "m_prize": "@collectAmount"}], active=False,
        border="#3E8A2C")
    bonus = button("bonusSpin", "BonusSpinButton", (300, 120), (-170, 110), BLUE, [
        label("看视频", 34, WHITE, (280, 50), (0, 22)), label("再转倍数!", 30, "#E6F4FF", (280, 44), (0, -24))],
        calls(("@spinnerPage", "SpinnerPage", "ActivateSpinThroughVideo", None)), amin=(0.5, 0), active=False,
        border="#3B7FA6")
    close = button("spinnerClose", "CloseButton", (150, 80), (95, -60), RED, [label("关闭", 36)],
                   calls(("@spinnerPage", "SpinnerPage", "Close", None)), amin=(0, 1), active=False,
                   extra=[{"type": "BackButton"}], border="#B84C3E")
    hint = node("SwipeHint", [rect((520, 150), (0, 420), (0.5, 0))], [
        node("Hand", [rect((140, 90), (0, 30))], [node("Arrow", [fill(), text("→", 90, WHITE)])], oid="swipeHand"),
        shaded_label("滑动转盘!", 40, WHITE, "#00000088", (500, 60), (0, -40), name="Caption")],
        oid="swipeHint", active=False)
    failed = node("AdFailed", [fill()], [
        node("Shade", [fill(), image("#00000099")]),
        node("Panel", [rect((560, 360)), image(CREAM)], [
            label("视频暂时无法播放", 42, BROWN, (520, 70), (0, 90)),
            label("请稍后再试", 32, "#8A6A4A", (520, 50), (0, 20)),
            button("adFailedOk", "OkButton", (240, 96), (0, -100), GREEN, [label("确定", 40)],
                   calls(("@spinnerPage", "SpinnerPage", "CloseAdResult", None)), border="#3E8A2C")])],
        oid="adFailed", active=False)
    title = node("Title", [rect((420, 110), (0, -150), (0.5, 1))], [
        shaded_label("幸运转盘", 68, "#FFE066", "#7A3E12", (420, 100), (0, 0))])
    sugar = node("Sugar", [rect((230, 70), (-135, -60), (1, 1)), image("#00000055", False),
                           {"type": "ResourceIndicator", "m_text": "@spinnerScAmount"}], [
        sugar_icon((-75, 0), 48),
        node("Amount", [rect((150, 64), (30, 0)), text("200", 40, WHITE)], oid="spinnerScAmount")])
    panel = node("Content", [fill()], [title, sugar, close, spinner_timer(), hint, bonus, collect, failed])
    canvas = node("SpinnerCanvas", [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 30,
                                                                  "matchWidthOrHeight": 1},
                                    {"type": "Animation", "playAutomatically": False,
                                     "clips": ["clips/ui/PopupAppear", "clips/ui/PopupDisappear"]}],
                  [panel], oid="spinnerContent", active=False)
    position = [SPINNER_AT[0], SPINNER_AT[1] + 0.9, SPINNER_AT[2] - 14.5]
    return {"id": "spinnerPage", "name": "SpinnerPage", "position": position, "components": [
        {"type": "Camera", "fieldOfView": 40, "clearFlags": "SolidColor", "backgroundColor": "#F6C667"},
        {"type": "SpinnerPage", "m_spinner": "@wheel", "m_content": "@spinnerContent", "m_animator": "@spinnerContent",
         "m_appearClip": "PopupAppear", "m_disappearClip": "PopupDisappear", "m_buttonBonusSpin": "@bonusSpin",
         "m_buttonCollect": "@collect", "m_buttonClose": "@spinnerClose", "m_swipeTutorial": "@swipeHint",
         "m_swipeFinger": "@swipeHand", "m_adFailedPopup": "@adFailed"},
        {"type": "SpinnerTimer", "m_content": "@spinnerTimer", "m_hours": "@timerHours",
         "m_minutes": "@timerMinutes", "m_seconds": "@timerSeconds"}], "children": [canvas]}


# ---------------------------------------------------------------- game services pages

ACHIEVEMENTS = [("WitnessWiener", "目击者", "亲眼看到热狗的秘密"),
                ("ItsATrap", "这是陷阱!", "发现一个隐藏的陷阱"),
                ("Toasty", "烤焦了", "被烧焦一次"),
                ("ImFine", "我没事", "从边缘掉下去一次"),
                ("Ouch", "哎哟", "被东西砸中一次"),
                ("Splat", "啪叽", "被压扁一次"),
                ("WhatIsThat", "那是什么?", "找到一个奇怪的东西"),
                ("KickIt", "踢飞它", "把一个道具踢飞")]
LEADERBOARDS = [("KitchenScore", "厨房拉力赛"), ("BackyardScore", "后院赛车"), ("GymScore", "健身房冲刺")]


def achievement_row(i, member, title, description):
    oid = f"ach{i}"
    return node(member, [rect((600, 94), (0, 370 - i * 100)), image("#FFFFFFCC", False),
                         {"type": "AchievementRow", "m_id": member, "m_unlockedContent": f"@{oid}On",
                          "m_lockedContent": f"@{oid}Off"}], [
        node("Unlocked", [rect((84, 84), (-250, 0)), image(GOLD, False)], [label("★", 60, WHITE)],
             oid=f"{oid}On", active=False),
        node("Locked", [rect((84, 84), (-250, 0)), image("#D8D0C4", False)], [padlock((0, 0), 0.6)], oid=f"{oid}Off"),
        label(title, 36, BROWN, (460, 50), (40, 20), "Title"),
        label(description, 26, "#8A6A4A", (460, 40), (40, -24), "Description")])


def leaderboard_row(i, member, title):
    oid = f"board{i}"
    return node(member, [rect((600, 150), (0, 200 - i * 170)), image("#FFFFFFCC", False),
                         {"type": "LeaderboardRow", "m_board": member, "m_score": f"@{oid}Score",
                          "m_highlight": f"@{oid}Glow"}], [
        node("Glow", [rect((612, 162)), image("#FFC83D88", False)], oid=f"{oid}Glow", active=False),
        node("Trophy", [rect((90, 90), (-240, 0)), text("🏆" if False else "★", 70, GOLD)]),
        label(title, 38, BROWN, (420, 56), (50, 30), "Title"),
        label("最高分", 26, "#8A6A4A", (160, 44), (-60, -34), "Caption"),
        node("Score", [rect((260, 50), (130, -34)), text("暂无成绩", 34, "#3E8A2C", "MiddleLeft")], oid=f"{oid}Score")])


def services_page(oid, name, screen, title, rows, panel=(640, 1060)):
    close = button(f"{oid}Close", "CloseButton", (260, 96), (0, -panel[1] // 2 + 70), RED, [label("关闭", 40)],
                   [{"target": f"@{oid}", "component": "Popup", "op": "Close"}], extra=[{"type": "BackButton"}],
                   border="#B84C3E")
    return popup(oid, name, "GameServicesPage", panel,
                 [label(title, 52, BROWN, (560, 80), (0, panel[1] // 2 - 60), "Title")] + rows + [close],
                 {"m_screen": screen})


def game_services_pages():
    return [services_page("achievementsPage", "AchievementsPage", "Achievements", "成就",
                          [achievement_row(i, *a) for i, a in enumerate(ACHIEVEMENTS)]),
            services_page("leaderboardPage", "LeaderboardPage", "Leaderboards", "排行榜",
                          [leaderboard_row(i, *b) for i, b in enumerate(LEADERBOARDS)], (640, 800))]


def social_buttons():
    return [button("achievementsButton", "AchievementsButton", (210, 90), (-115, -165), GOLD, [label("成就", 36, BROWN)],
                   [], extra=[{"type": "SocialButton", "m_type": "Achievements"}], border="#C99A1E"),
            button("leaderboardButton", "LeaderboardButton", (210, 90), (115, -165), GOLD, [label("排行榜", 36, BROWN)],
                   [], extra=[{"type": "SocialButton", "m_type": "Leaderboards"}], border="#C99A1E")]


# ---------------------------------------------------------------- cross-promotion

def promo_link_button_template():
    return node("LinkButton", [rect((176, 64)), image(BLUE),
                               {"type": "Button", "onClick": calls(("@link", "CrossPromotionButton", "OnClick", None))},
                               {"type": "ButtonClickAudio"},
                               {"type": "CrossPromotionButton", "m_text": "@linkLabel"}],
                [node("Label", [fill(), text("", 28, WHITE)], oid="linkLabel")], oid="link")


def promo_item_template():
    return node("PromoItem", [rect((620, 230), (0, 0), (0.5, 1), pivot=(0.5, 1)), image("#FFFFFFCC", False),
                              {"type": "CrossPromotionItem", "m_imagePlaceHolder": "@picture", "m_title": "@title",
                               "m_description": "@desc", "m_buttonPrefab": "templates/crosspromotion/LinkButton",
                               "m_buttonContainer": "@buttons"}], [
        node("Picture", [rect((190, 190), (-200, 0)), image("#D8D0C4", False)], oid="picture"),
        node("Title", [rect((390, 56), (100, 72)), text("", 38, BROWN, "MiddleLeft")], oid="title"),
        node("Description", [rect((390, 80), (100, 10)), text("", 26, "#8A6A4A", "UpperLeft")], oid="desc"),
        node("Buttons", [rect((390, 70), (100, -70))], oid="buttons")], oid="item")


def promo_page():
    online = node("Online", [fill()], [node("List", [rect((620, 800), (0, 380), pivot=(0.5, 1))], oid="promoList")],
                  oid="promoOnline", active=False)
    offline = node("Offline", [fill()], [
        label("暂时无法连接", 44, BROWN, (560, 70), (0, 60)),
        label("请检查网络后再试", 30, "#8A6A4A", (560, 50), (0, -10))], oid="promoOffline", active=False)
    close = button("promoClose", "CloseButton", (260, 96), (0, -470), RED, [label("关闭", 40)],
                   [{"target": "@promoPage", "component": "Popup", "op": "Close"}], extra=[{"type": "BackButton"}],
                   border="#B84C3E")
    return popup("promoPage", "CrossPromotionPage", "CrossPromotionPage", (660, 1080),
                 [label("更多好玩的游戏", 50, BROWN, (600, 80), (0, 460), "Title"), online, offline, close],
                 {"m_itemPrefab": "templates/crosspromotion/PromoItem", "m_itemParent": "@promoList",
                  "m_onlineContent": "@promoOnline", "m_offlineContent": "@promoOffline"})


def more_games_button():
    return button("moreGames", "MoreGamesButton", (180, 60), (105, -160), "#00000055", [label("更多游戏", 30)],
                  [{"target": "@promoPage", "component": "Popup", "op": "Open"}], amin=(0, 1))


def promo_square():
    square = node("Square", [fill()], [
        node("Frame", [fill(), image(WHITE, False)]),
        node("Picture", [rect((150, 150), (0, 12)), image("#D8D0C4", False)], oid="squarePicture"),
        node("Caption", [rect((170, 36), (0, -78)), image(RED, False)], [label("推荐游戏", 24)])],
        oid="promoSquare", active=False)
    return node("PromoSquare", [rect((170, 200), (-100, 130), (1, 0.5)), image("#00000000"), {"type": "Button"},
                                {"type": "CrossPromotionDisplay", "m_content": "@promoSquare",
                                 "m_image": "@squarePicture"}], [square], oid="promoSquareButton")


def brisko_panel():
    """The partner reward panel: hidden until content opens it with an amount."""
    panel = node("Panel", [rect((560, 420)), image(CREAM), {"type": "Animation", "playAutomatically": False}], [
        label("合作伙伴奖励", 46, BROWN, (520, 70), (0, 140), "Title"),
        sugar_icon((-60, 30), 70),
        node("Amount", [rect((200, 90), (60, 30)), text("0", 60, ORANGE, "MiddleLeft")], oid="briskoAmount"),
        button("briskoCollect", "CollectButton", (260, 96), (0, -120), GREEN, [label("领取", 42)],
               calls(("@brisko", "BriskoRewardUI", "Collect", None)), border="#3E8A2C")], oid="briskoPanel")
    content = node("Content", [fill()], [node("Shade", [fill(), image("#00000099")]), panel], oid="briskoContent",
                   active=False)
    return node("BriskoReward", [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 60, "matchWidthOrHeight": 1},
                                 {"type": "BriskoRewardUI", "m_sugarAmountText": "@briskoAmount",
                                  "m_content": "@briskoContent", "m_animator": "@briskoPanel",
                                  "m_appearClip": "clips/ui/ButtonUp", "m_disappearClip": "clips/ui/ButtonDown"}],
                [content], oid="brisko")


def scene():
    objects = [
        {"template": "templates/audio/AudioSystem"},
        {"template": "templates/characters/CharacterLibrary"},
        {"id": "bgCamera", "name": "SceneCamera", "tag": "MainCamera", "position": [0, 2.4, -7.5], "rotation": [10, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 50, "clearFlags": "SolidColor",
                         "backgroundColor": "#F6E7C8"}]},
        {"name": "Sun", "rotation": [50, -30, 0], "components": [{"type": "Light", "intensity": 0.95}]},
        stage(),
        {"id": "menu", "name": "MainMenu", "components": [
            {"type": "MainMenu", "MainPage": "@mainPage", "LevelSelection": "@pager", "CurrencyHUD": "@hud",
             "RateThisAppPage": "@rate", "settingsPopup": "@settings", "quitPopup": "@quit",
             "rectTransformExtras": ["@quit/content", "@settingsContent", "@rateContent", "@racingCanvas",
                                     "@spinnerContent", "@achievementsPageContent", "@leaderboardPageContent",
                                     "@promoPageContent"],
             "m_inputDisabler": "@blocker", "m_sceneCamera": "@bgCamera", "m_menuContent": "@menuCanvas", "m_cameraPosMultiplier": 1.5,
             "m_endZPosition": -6.2, "m_bgCameraSpeed": 0.06},
            {"type": "PopupManager"}]},
        menu_canvas(),
        character_page(),
        character_studio(),
        racing_menu(),
        blocker(),
        {"id": "quit", "template": "templates/ui/QuitPopup"},
        settings_popup(),
        rate_popup(),
        spinner_stage(),
        spinner_page(),
        *game_services_pages(),
        promo_page(),
        brisko_panel(),
        {"template": "templates/debug/DebugAids"},
    ]
    return {"objects": objects}


def character_display_template():
    return {"id": "display", "name": "CharacterDisplay",
            "components": [{"type": "CharacterDisplay", "m_characterNode": "@node"}],
            "children": [{"id": "node", "name": "Node", "rotation": [0, 180, 0]}]}


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def dump_object(o, depth):
    """An object description with one line per component and its children below it."""
    pad = "  " * depth
    head = [f"{compact(k)}: {compact(v)}" for k, v in o.items() if k not in ("components", "children")]
    parts = [", ".join(head)] if head else []
    if "components" in o:
        comps = (",\n" + pad + "   ").join(compact(c) for c in o["components"])
        parts.append('"components": [\n' + pad + "   " + comps + "]" if o["components"] else '"components": []')
    if "children" in o:
        kids = (",\n").join(dump_object(c, depth + 1) for c in o["children"])
        parts.append('"children": [\n' + kids + "]" if o["children"] else '"children": []')
    return pad + "{" + (",\n" + pad + " ").join(parts) + "}"


def write(path, document):
    if "object" in document:
        body = '{"object":\n' + dump_object(document["object"], 1) + "}"
    else:
        body = '{"objects": [\n' + ",\n".join(dump_object(o, 1) for o in document["objects"]) + "]}"
    json.loads(body)
    with open(path, "w", encoding="utf-8") as out:
        out.write(body + "\n")
    print("wrote", path)


if __name__ == "__main__":
    templates = os.path.join("content", "templates", "ui")
    write(os.path.join(templates, "LevelButton.json"), {"object": level_button_template()})
    write(os.path.join(templates, "MissionRow.json"), {"object": mission_row_template()})
    write(os.path.join(templates, "EpisodePage.json"), {"object": episode_page_template(False)})
    write(os.path.join(templates, "BossEpisodePage.json"), {"object": episode_page_template(True)})
    write(os.path.join(templates, "CharacterDisplay.json"), {"object": character_display_template()})
    promotion = os.path.join("content", "templates", "crosspromotion")
    os.makedirs(promotion, exist_ok=True)
    write(os.path.join(promotion, "PromoItem.json"), {"object": promo_item_template()})
    write(os.path.join(promotion, "LinkButton.json"), {"object": promo_link_button_template()})
    write(os.path.join("content", "scenes", "MainMenu.json"), scene())
