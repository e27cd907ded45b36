#!/usr/bin/env python3
"""Writes the racing parts of the level interface: the racing HUD, the pre-race popup with its
countdown, the steering areas and the racing score panel as templates in content/templates/ui,
and puts them into the shared level interface (templates/ui/LevelUI.json), replacing what an
earlier run put there. Run it from the repository root after changing the layout."""
import json
import os

from menu_scene import BROWN, CREAM, GOLD, GREEN, GREY, WHITE, button, calls, fill, label, node, rect, text, write

TEMPLATES = os.path.join("content", "templates", "ui")
LEVEL_UI = os.path.join(TEMPLATES, "LevelUI.json")
PANEL = "#3A2416CC"
ORANGE_TEXT = "#FFD966"


def panel(name, oid, size, pos, anchor, children, pivot=None):
    return node(name, [rect(size, pos, anchor, pivot=pivot or anchor), {"type": "Image", "color": PANEL,
                                                                         "raycastTarget": False}],
                children, oid=oid)


def caption(value, size, color, size_rect, pos, oid=None, name="Label"):
    return node(name, [rect(size_rect, pos), text(value, size, color)], oid=oid)


def racing_hud():
    # Left to right beside the pause button (top left, 104 wide at x 28): laps, time, rank.
    laps = panel("Laps", "laps", (170, 120), (148, -20), (0, 1), [
        caption("圈数", 28, ORANGE_TEXT, (160, 40), (0, 30)),
        caption("1/3", 54, WHITE, (160, 70), (0, -18), oid="lapText", name="Value")])
    timer = panel("Timer", "timer", (214, 120), (330, -20), (0, 1), [
        caption("时间", 28, ORANGE_TEXT, (200, 40), (0, 30)),
        caption("0:00.00", 48, WHITE, (210, 70), (0, -18), oid="timerText", name="Value")])
    rank = panel("Rank", "rank", (150, 120), (-20, -20), (1, 1), [
        caption("名次", 28, ORANGE_TEXT, (140, 40), (0, 30)),
        caption("1st", 58, GOLD, (140, 70), (0, -18), oid="rankText", name="Value")])
    points = panel("Points", "points", (170, 80), (148, -150), (0, 1), [
        caption("得分", 24, ORANGE_TEXT, (56, 70), (-54, 0)),
        caption("0", 38, WHITE, (112, 70), (26, 0), oid="pointsText", name="Value")])
    for group in (laps, points):
        group["components"].append({"type": "Animation", "playAutomatically": False, "clip": "clips/ui/ButtonUp",
                                    "clips": ["clips/ui/ButtonUp"]})
    regular = node("Regular", [fill()], [laps, timer, rank, points], oid="regular")
    content = node("Content", [fill()], [regular], oid="content", active=False)
    return node("RacingHUD", [fill(), {"type": "RacingHUD", "m_content": "@content", "m_contentRegular": "@regular",
                                       "m_pointsText": "@pointsText", "m_rankTexts": ["@rankText"],
                                       "m_timerTexts": ["@timerText"], "m_lapTexts": ["@lapText"],
                                       "m_contentPoints": "@points", "m_contentTimer": "@timer",
                                       "m_contentLaps": "@laps", "m_contentRank": "@rank",
                                       "m_pointsAnimator": "@points", "m_lapsAnimator": "@laps"}],
                [content], oid="hud")


def steering_area(name, oid, side, glyph, direction):
    return node(name, [rect((0, 0), (0, 0), (side * 0.5, 0), (side * 0.5 + 0.5, 0.72)),
                       {"type": "Image", "color": "#FFFFFF00"}, {"type": "ImageInput", "m_direction": direction}], [
        node("Arrow", [rect((150, 150), (0, 130), (0.5, 0)), {"type": "Image", "color": "#00000040", "raycastTarget": False}],
             [caption(glyph, 90, "#FFFFFFCC", (150, 150), (0, 0))])], oid=oid)


def racing_input():
    return node("RacingInput", [fill()], [
        steering_area("SteerLeft", "left", 0, "◀", "Left"),
        steering_area("SteerRight", "right", 1, "▶", "Right")], oid="input")


def racing_prewarm():
    best = node("Best", [rect((520, 200), (0, 0))], [
        caption("最佳时间", 34, "#8A6A4A", (240, 60), (-130, 50)),
        caption("-", 48, BROWN, (240, 70), (-130, -20), oid="bestTime", name="BestTime"),
        caption("最高分", 34, "#8A6A4A", (240, 60), (130, 50)),
        caption("-", 48, BROWN, (240, 70), (130, -20), oid="bestScore", name="BestScore")])
    leaderboard = node("Leaderboard", [rect((300, 84), (0, -120)), {"type": "Image", "color": GREY, "raycastTarget": False}],
                       [label("排行榜", 36)], oid="leaderboard", active=False)
    normal = node("Panel", [rect((600, 560), (0, 120)), {"type": "Image", "color": CREAM, "raycastTarget": False}], [
        node("Header", [rect((0, 110), (0, 0), (0, 1), (1, 1), (0.5, 1)),
                        {"type": "Image", "color": "#8C6BD9", "raycastTarget": False}],
             [label("准备比赛", 52)]),
        caption("三圈定胜负，撞倒障碍物得分!", 30, "#8A6A4A", (560, 50), (0, 135), name="Goal"),
        best, leaderboard,
        caption("点击屏幕开始", 44, GREEN, (560, 70), (0, -220), name="TapToStart")], oid="normal")
    content = node("Content", [fill()], [
        node("Shade", [fill(), {"type": "Image", "color": "#00000066", "raycastTarget": False}]), normal],
        oid="content")
    # Above the steering areas' own arrows at the bottom of the screen.
    tutorial = node("Tutorial", [rect((700, 300), (0, 190), (0.5, 0), pivot=(0.5, 0))], [
        caption("按住左侧向左转", 34, WHITE, (340, 60), (-175, 80), oid="tutorialLeft", name="LeftText"),
        caption("按住右侧向右转", 34, WHITE, (340, 60), (175, 80), oid="tutorialRight", name="RightText"),
        caption("◀", 110, WHITE, (160, 160), (-175, -20), oid="arrowLeft", name="ArrowLeft"),
        caption("▶", 110, WHITE, (160, 160), (175, -20), oid="arrowRight", name="ArrowRight")],
        oid="tutorial", active=False)
    tutorial["components"].append({"type": "ColorFadeEffect", "m_texts": ["@tutorialLeft", "@tutorialRight"],
                                   "m_startColor": WHITE, "m_endColor": "#FFFFFF00", "m_fadeTime": 1.5,
                                   "m_disableObjectsAfter": True})
    arrows = {"type": "ColorFadeEffect", "m_texts": ["@arrowLeft", "@arrowRight"], "m_startColor": WHITE,
              "m_endColor": "#FFFFFF00", "m_fadeTime": 2.5, "m_disableObjectsAfter": True}
    countdown = node("Countdown", [fill()], [
        node("Count", [rect((600, 300), (0, 220)), text("3", 240, GOLD)], oid="count")], oid="countdown", active=False)
    return node("RacingPrewarm", [fill(), {"type": "Canvas", "sortingOrder": 40, "matchWidthOrHeight": 0.5},
                                  {"type": "Animation", "playAutomatically": False}, arrows,
                                  {"type": "RacingPrewarm", "m_content": "@content", "m_animator": "@prewarm",
                                   "m_appearAnimation": "clips/ui/PopupAppear",
                                   "m_disappearAnimation": "clips/ui/PopupDisappear", "m_contentNormal": "@normal",
                                   "m_buttonLeaderboard": "@leaderboard", "m_bestTimeText": "@bestTime",
                                   "m_bestScoreText": "@bestScore", "m_countdownContent": "@countdown",
                                   "m_countdown": "@count", "m_tutorialContent": "@tutorial",
                                   "m_tutorialFade": "@tutorial", "m_arrowsFade": "@prewarm"}],
                [tutorial, content, countdown], oid="prewarm")


def score_row(name, caption_text, oid, y, value="+0", color=BROWN):
    return node(name, [rect((520, 70), (0, y))], [
        node("Caption", [rect((260, 70), (-130, 0)), text(caption_text, 36, "#8A6A4A", "MiddleLeft")]),
        node("Value", [rect((260, 70), (130, 0)), text(value, 40, color, "MiddleRight")], oid=oid)])


def racing_score_panel():
    buttons = node("Buttons", [rect((520, 120), (0, -300))], [
        button("continue", "ContinueButton", (360, 110), (0, 0), GREEN, [label("继续", 48)], [], border="#3E8A2C")],
        oid="buttons", active=False)
    card = node("Card", [rect((620, 860), (0, 0)), {"type": "Image", "color": CREAM, "raycastTarget": False}], [
        node("Header", [rect((0, 120), (0, 0), (0, 1), (1, 1), (0.5, 1)),
                        {"type": "Image", "color": "#8C6BD9", "raycastTarget": False}], [label("比赛结束", 56)]),
        node("Stats", [rect((520, 90), (0, 260))], [
            caption("时间", 30, "#8A6A4A", (250, 40), (-130, 26)),
            caption("0:00.00", 44, BROWN, (250, 50), (-130, -18), oid="time", name="Time"),
            caption("名次", 30, "#8A6A4A", (250, 40), (130, 26)),
            caption("1", 44, BROWN, (250, 50), (130, -18), oid="rankValue", name="Rank")]),
        score_row("TimePoints", "时间得分", "timePoints", 150),
        score_row("RankPoints", "名次得分", "rankPoints", 80),
        score_row("ObjectPoints", "撞击得分", "objectPoints", 10),
        node("Line", [rect((520, 4), (0, -40)), {"type": "Image", "color": "#E5D6B8", "raycastTarget": False}]),
        score_row("Total", "总分", "total", -100, "0", "#E86A5A"),
        node("Highscore", [rect((560, 70), (0, -190)), text("", 40, "#E8A11A")], oid="highscore"),
        buttons])
    return node("RacingScore", [fill(), {"type": "GameOverRacingPage", "m_buttons": "@buttons", "m_timeText": "@time",
                                         "m_rankText": "@rankValue", "m_timePointsText": "@timePoints",
                                         "m_rankPointsText": "@rankPoints", "m_physicsPointsText": "@objectPoints",
                                         "m_totalPointsText": "@total", "m_highscoreText": "@highscore"}],
                [card], oid="score")


def instance(template, name, oid, active=None):
    o = {"template": "templates/ui/" + template, "name": name, "id": oid}
    if active is not None:
        o["active"] = active
    return o


def without(children, names):
    return [c for c in children if c.get("name") not in names]


def child(parent, name):
    return next(c for c in parent["children"] if c.get("name") == name)


def component(obj, kind):
    return next(c for c in obj["components"] if c["type"] == kind)


def patch_level_ui():
    with open(LEVEL_UI, encoding="utf-8") as source:
        document = json.load(source)
    root = document["object"]
    racing = {"RacingHUD", "RacingInput", "RacingPrewarm", "RacingScore"}
    hud = child(root, "HUD")
    hud["children"] = [instance("RacingInput", "RacingInput", "racingInput", False)] + without(hud["children"], racing)
    hud["children"].insert(len(hud["children"]) - 2, instance("RacingHUD", "RacingHUD", "racingHUD"))
    root["children"] = without(root["children"], racing)
    root["children"].insert(root["children"].index(child(root, "GameOverPage")),
                            instance("RacingPrewarm", "RacingPrewarm", "racingPrewarm"))
    page = child(root, "GameOverPage")
    content = page["children"][0]
    score = instance("RacingScore", "RacingScore", "racingScore", False)
    # The template cannot name the page it sits in: the level interface binds its button.
    score["overrides"] = [{"path": "Card/Buttons/ContinueButton", "components": [
        {"type": "Button", "onClick": calls(("@gameOverPage", "GameOverPage", "OpenRacingEnd", None))}]}]
    content["children"] = without(content["children"], racing) + [score]
    component(page, "GameOverPage").update({"m_racingContent": "@racingScore", "m_racingPage": "@racingScore"})
    manager = component(child(root, "IngameUIManager"), "IngameUIManager")
    manager.update({"RacingHUD": "@racingHUD", "RacingPrewarm": "@racingPrewarm", "m_racingInput": "@racingInput"})
    with open(LEVEL_UI, "w", encoding="utf-8") as out:
        out.write(json.dumps(document, indent=1, ensure_ascii=False) + "\n")
    print("wrote", LEVEL_UI)


if __name__ == "__main__":
    write(os.path.join(TEMPLATES, "RacingHUD.json"), {"object": racing_hud()})
    write(os.path.join(TEMPLATES, "RacingInput.json"), {"object": racing_input()})
    write(os.path.join(TEMPLATES, "RacingPrewarm.json"), {"object": racing_prewarm()})
    write(os.path.join(TEMPLATES, "RacingScore.json"), {"object": racing_score_panel()})
    patch_level_ui()
