#!/usr/bin/env python3
"""Writes the backyard levels (content/scenes/Ep003Level00[1-5].json) and their garden props.

Each level walks along the tops of garden things (a brick wall, the garden table, a bench)
four units above a mown lawn, with the house wall, its windows and the patio on the left and
the fence, hedge, flower beds, shed and paddling pool around. Edit the layouts here and run
the script again rather than editing the scene files:

    python3 scripts/backyard_levels.py
"""

import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LAWN_Y = -4.0
SKY = "#BFE3F5"


def box(name, pos, scale, color, ground=False, rot=None):
    obj = {"name": name, "position": list(pos), "scale": list(scale),
           "components": [{"type": "MeshRenderer", "mesh": "Cube", "material": {"color": color}}]}
    if rot:
        obj["rotation"] = list(rot)
    if ground:
        obj["components"].insert(0, {"type": "BoxCollider"})
        obj["tag"] = "Ground"
        obj["layer"] = "Ground"
    return obj


def mesh(name, kind, pos, scale, color, rot=None):
    obj = box(name, pos, scale, color, rot=rot)
    obj["components"][0]["mesh"] = kind
    return obj


def group(name, pos, children):
    return {"name": name, "position": list(pos), "children": children}


def view(vid, pos, rot, duration=1.0):
    return {"name": "IntroView_" + vid, "id": vid, "position": list(pos), "rotation": list(rot),
            "components": [{"type": "Camera", "enabled": False, "fieldOfView": 55},
                           {"type": "CameraEvent", "m_camera": "@" + vid, "m_duration": duration,
                            "m_speed": 30}]}


def manager(kind, extra=(), **fields):
    """A scene-wide object of one component that lives only as long as the level."""
    return {"name": kind, "components": [{"type": kind, "m_dontDestroyOnLoad": False, **fields}, *extra]}


def level_head(fog, sun, views):
    """The objects every walking level needs, the introduction ending behind the start."""
    sequence = ["@" + v["id"] for v in views]
    views = views + [view("introStart", (0, 4.5, -6.5), (28, 0, 0))]
    sequence.append("@introStart")
    objects = [
        manager("GameManager"),
        manager("LevelData", TimeScale=1.0, RotationSpeedMinimum=230, StartCameraEventSequence="@intro",
                StartCameraSpeed=0.8),
        manager("UserInput"),
        manager("MissionManager", m_missionStarPrefab="templates/progress/MissionStar"),
        {"template": "templates/ui/LevelUI"},
        manager("ShareToServices", extra=[{"type": "CaptureScreenshot"}]),
        {"template": "templates/audio/AudioSystem"},
        {"template": "templates/characters/CharacterLibrary"},
        manager("CameraManager"),
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 4.5, -6.5], "rotation": [28, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 55, "clearFlags": "SolidColor",
                         "backgroundColor": fog},
                        {"type": "IngameCamera"}, {"type": "AudioListener"}]},
        {"name": "Sun", "rotation": [48, -35, 0],
         "components": [{"type": "Light", "color": sun, "intensity": 0.95}]},
        {"name": "IntroSequence", "id": "intro",
         "components": [{"type": "CameraEventSequence", "m_skippable": True, "m_letterbox": True,
                         "m_sequence": sequence, "m_endCameraSetup": "@introEnd"}]},
    ]
    objects += views
    objects.append({"name": "IntroEndSetup", "id": "introEnd",
                    "components": [{"type": "CameraSetup_Default"}]})
    objects.append({"name": "Player", "position": [0, 0, 0], "components": [
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "PlayerCharacter", "m_rotationSpeedAddPerQuickTap": 30, "m_maxRotationSpeed": 360,
         "m_bumpCurve": {"keys": [[0, 0], [0.6, 0.85], [1, 1]], "tangents": "smooth"}}]})
    return objects


# ---------------------------------------------------------------- walkways

def brick_wall(name, x0, x1, z0, z1):
    """A garden wall whose coping stones are the walkway."""
    cx, cz, sx, sz = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    parts = [box(name, (cx, -0.25, cz), (sx, 0.5, sz), "#C9C1B3", ground=True),
             box(name + "Bricks", (cx, -2.25, cz), (sx - 0.3, 3.5, sz - 0.3), "#B0573C")]
    long_x = sx > sz
    length = sx if long_x else sz
    for i in range(int(length // 1.2)):
        offset = -length / 2 + 0.6 + i * 1.2
        for row, y in enumerate((-1.2, -2.4, -3.4)):
            shift = 0.3 if row % 2 else 0.0
            if long_x:
                parts.append(box(f"{name}Mortar{i}_{row}", (cx + offset + shift, y, z0 + 0.14),
                                 (0.06, 0.5, 0.02), "#D8CFC2"))
            else:
                parts.append(box(f"{name}Mortar{i}_{row}", (x1 - 0.14, y, cz + offset + shift),
                                 (0.02, 0.5, 0.06), "#D8CFC2"))
    for row, y in enumerate((-0.9, -1.5, -2.1, -2.7, -3.3)):
        if long_x:
            parts.append(box(f"{name}Course{row}", (cx, y, z0 + 0.14), (sx - 0.3, 0.05, 0.02), "#D8CFC2"))
        else:
            parts.append(box(f"{name}Course{row}", (x1 - 0.14, y, cz), (0.02, 0.05, sz - 0.3), "#D8CFC2"))
    return parts


def garden_table(name, z0, z1, width):
    """The slatted wooden garden table; the walk runs along its top."""
    cz, sz = (z0 + z1) / 2, z1 - z0
    parts = [box(name, (0, -0.2, cz), (width, 0.4, sz), "#B27B4A", ground=True)]
    slats = int(width / 0.5)
    for i in range(1, slats):
        parts.append(box(f"{name}Slat{i}", (-width / 2 + i * width / slats, 0.003, cz),
                         (0.04, 0.01, sz - 0.1), "#8C5A31"))
    for lx in (-width / 2 + 0.3, width / 2 - 0.3):
        for lz in (z0 + 0.5, z1 - 0.5):
            parts.append(box(f"{name}Leg{len(parts)}", (lx, -2.2, lz), (0.3, 3.6, 0.3), "#8C5A31"))
    parts.append(box(name + "Rail", (0, -1.0, cz), (width - 0.8, 0.15, 0.15), "#8C5A31"))
    return parts


def bench(name, x0, x1, z0, z1):
    """A painted wooden bench: seat to walk on, legs and a back rest."""
    cx, cz, sx, sz = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    parts = [box(name, (cx, -0.2, cz), (sx, 0.4, sz), "#3E7FA8", ground=True)]
    long_x = sx > sz
    length = sx if long_x else sz
    for i in range(int(length // 4) + 1):
        t = -length / 2 + 0.4 + i * (length - 0.8) / max(1, int(length // 4))
        pos = (cx + t, -2.2, cz) if long_x else (cx, -2.2, cz + t)
        parts.append(box(f"{name}Leg{i}", pos, (0.35, 3.6, sz - 0.4) if long_x else (sx - 0.4, 3.6, 0.35),
                         "#2F6284"))
    return parts


# ---------------------------------------------------------------- the garden

def lawn(z_far, fence_x):
    width = fence_x + 40
    parts = [box("Lawn", (fence_x / 2 - 2, LAWN_Y - 0.1, z_far / 2), (width, 0.2, z_far + 50), "#6FA84A")]
    for i in range(-7, int(fence_x / 3) + 1, 2):
        parts.append(box(f"MowStripe{i}", (i * 3.0, LAWN_Y + 0.005, z_far / 2), (3.0, 0.01, z_far + 50),
                         "#7DB956"))
    return parts


def house(z_far):
    """The house wall on the left, white render with windows, a door and the patio in front."""
    parts = [box("HouseWall", (-8.0, 4.0, z_far / 2), (0.4, 16.0, z_far + 50), "#EFE4CF"),
             box("HousePlinth", (-7.75, LAWN_Y + 0.5, z_far / 2), (0.2, 1.0, z_far + 50), "#9C9388"),
             box("Gutter", (-7.6, 11.9, z_far / 2), (0.4, 0.3, z_far + 50), "#5A5A5A")]
    for i, z in enumerate(range(-6, int(z_far) + 10, 14)):
        kids = [box("Frame", (0, 0, 0), (0.12, 3.0, 2.6), "#FFFFFF"),
                box("Glass", (0.05, 0, 0), (0.04, 2.6, 2.2), "#8FBFD9"),
                box("Bar", (0.09, 0, 0), (0.04, 2.6, 0.1), "#FFFFFF"),
                box("Sill", (0.25, -1.6, 0), (0.5, 0.15, 2.9), "#D8D2C6"),
                box("ShutterL", (0.05, 0, -1.65), (0.08, 3.0, 0.6), "#4C7A5B"),
                box("ShutterR", (0.05, 0, 1.65), (0.08, 3.0, 0.6), "#4C7A5B")]
        parts.append(group(f"Window{i}", (-7.75, 4.5, z), kids))
    parts.append(group("BackDoor", (-7.75, LAWN_Y, z_far * 0.5 + 7), [
        box("Door", (0, 2.5, 0), (0.12, 5.0, 2.4), "#7A4E2E"),
        box("Knob", (0.12, 2.4, 0.9), (0.12, 0.15, 0.15), "#D9B44A"),
        box("Step", (0.6, 0.15, 0), (1.2, 0.3, 3.0), "#A9A196")]))
    for ix in range(3):
        for iz in range(-4, int(z_far / 2.5) + 4):
            shade = "#B9B2A6" if (ix + iz) % 2 else "#ABA397"
            parts.append(box(f"PatioSlab{ix}_{iz}", (-6.6 + ix * 1.25, LAWN_Y + 0.02, iz * 2.5),
                             (1.2, 0.04, 2.4), shade))
    return parts


def fence(x, z_far):
    """Wooden fence on the right and across the far end, a hedge in front of it."""
    parts = [box("FenceRail", (x, LAWN_Y + 3.5, z_far / 2), (0.15, 0.2, z_far + 50), "#A9804F"),
             box("FenceFar", (x / 2 - 4, LAWN_Y + 2.0, z_far + 24), (x + 8, 4.0, 0.2), "#B88D5A"),
             box("HedgeFar", (x / 2 - 4, LAWN_Y + 1.2, z_far + 22.8), (x + 6, 2.4, 1.6), "#3F7A3A")]
    for i, z in enumerate(range(-24, int(z_far) + 24, 1)):
        parts.append(box(f"FenceBoard{i}", (x, LAWN_Y + 2.0, z + 0.5), (0.1, 4.0, 0.9),
                         "#B88D5A" if i % 2 else "#AF8452"))
    parts.append(box("Hedge", (x - 1.0, LAWN_Y + 1.3, z_far / 2 + 6), (1.8, 2.6, z_far * 0.6), "#3F7A3A"))
    return parts


def flower_bed(name, pos, length, colors):
    x, z = pos
    kids = [box("Soil", (0, 0.15, 0), (1.6, 0.3, length), "#6B4A2F"),
            box("Edge", (0.85, 0.2, 0), (0.1, 0.4, length + 0.2), "#C9C1B3")]
    for i in range(int(length / 0.8)):
        c = colors[i % len(colors)]
        off = -length / 2 + 0.4 + i * 0.8
        kids.append(box(f"Stem{i}", (0.3 * (i % 2) - 0.15, 0.55, off), (0.05, 0.6, 0.05), "#3C7A33"))
        kids.append(mesh(f"Flower{i}", "Sphere", (0.3 * (i % 2) - 0.15, 0.9, off), (0.35, 0.35, 0.35), c))
    return group(name, (x, LAWN_Y, z), kids)


def shed(pos):
    x, z = pos
    return group("Shed", (x, LAWN_Y, z), [
        box("Walls", (0, 2.5, 0), (6, 5, 5), "#8A6A48"),
        box("RoofL", (0, 5.6, -1.4), (6.6, 0.25, 3.4), "#5B4636", rot=(-28, 0, 0)),
        box("RoofR", (0, 5.6, 1.4), (6.6, 0.25, 3.4), "#5B4636", rot=(28, 0, 0)),
        box("Door", (-3.02, 2.0, 0), (0.1, 4.0, 1.8), "#6E5238"),
        box("Window", (-3.02, 3.0, 1.6), (0.1, 1.0, 1.0), "#8FBFD9")])


def paddling_pool(pos, radius=3.0):
    x, z = pos
    return group("PaddlingPool", (x, LAWN_Y, z), [
        mesh("Ring", "Cylinder", (0, 0.35, 0), (radius * 2, 0.35, radius * 2), "#E85D75"),
        mesh("Water", "Cylinder", (0, 0.45, 0), (radius * 2 - 0.5, 0.3, radius * 2 - 0.5), "#5EC4E8"),
        mesh("Ball", "Sphere", (0.8, 0.95, 0.5), (0.7, 0.7, 0.7), "#F5D33B")])


def barbecue(pos):
    x, z = pos
    return group("Barbecue", (x, LAWN_Y, z), [
        mesh("Kettle", "Sphere", (0, 2.6, 0), (1.6, 1.2, 1.6), "#2B2B2B"),
        mesh("Lid", "Sphere", (0, 3.0, 0), (1.5, 0.9, 1.5), "#343434"),
        box("Handle", (0, 3.5, 0), (0.5, 0.1, 0.1), "#7A4E2E"),
        box("LegA", (0.5, 1.1, 0.5), (0.1, 2.2, 0.1), "#555555"),
        box("LegB", (-0.5, 1.1, 0.5), (0.1, 2.2, 0.1), "#555555"),
        box("LegC", (0, 1.1, -0.6), (0.1, 2.2, 0.1), "#555555")])


def tree(name, pos, size=1.0):
    x, z = pos
    return group(name, (x, LAWN_Y, z), [
        mesh("Trunk", "Cylinder", (0, 3.0 * size, 0), (0.8 * size, 3.0 * size, 0.8 * size), "#6B4A2F"),
        mesh("Crown", "Sphere", (0, 7.0 * size, 0), (5.0 * size, 4.5 * size, 5.0 * size), "#4E8C3F"),
        mesh("CrownTop", "Sphere", (0.8, 8.6 * size, 0.5), (3.2 * size, 3.0 * size, 3.2 * size), "#5A9A48")])


def garden(z_far, fence_x=22.0, pool=(9.0, 10.0), pool_radius=3.0, kettle_barbecue=True):
    """The garden around a route that ends near z_far, fenced at fence_x on the right."""
    objects = lawn(z_far, fence_x) + house(z_far) + fence(fence_x, z_far)
    objects += [flower_bed("FlowerBedA", (-4.0, 4.0), 10, ["#E8475A", "#F5D33B", "#F29BC1"]),
                flower_bed("FlowerBedB", (-4.0, z_far - 8), 12, ["#9B6FD9", "#FFFFFF", "#E8475A"]),
                flower_bed("FlowerBedC", (fence_x - 2.5, 18.0), 14, ["#F5A623", "#F5D33B"]),
                shed((fence_x - 6.0, z_far + 12)), paddling_pool(pool, pool_radius)]
    if kettle_barbecue:
        objects.append(barbecue((-4.5, z_far * 0.5 + 14)))
    objects += [tree("AppleTree", (fence_x - 8.0, z_far * 0.55 + 8)), tree("SmallTree", (-3.0, z_far + 14), 0.8)]
    return objects


# ---------------------------------------------------------------- pick-ups and props

def sugar(i, x, z):
    return {"template": "templates/collectibles/SugarCube", "name": f"SugarCube ({i})", "position": [x, 0, z]}


def bottle(i, x, z):
    """A wine bottle on a landing: the dash that lands on it breaks it."""
    return {"template": "templates/props/WineBottleBreakable", "name": f"WineBottleBreakable ({i})",
            "position": [x, 0.45, z], "components": [{"type": "BoxCollider", "size": [1.4, 1.2, 1.0]}]}


def goal(x, z, rot=None):
    obj = {"template": "templates/goal/GoalCage", "name": "GoalCage", "position": [x, 0, z]}
    if rot:
        obj["rotation"] = list(rot)
    return obj


def path(points):
    return {"name": "AutopilotPath", "components": [{"type": "AutopilotPath", "m_waypoints": points}]}


def write(name, fog, ambient, objects):
    scene = {"settings": {"render": {"fog": True, "fogColor": fog, "fogStartDistance": 30,
                                     "fogEndDistance": 90, "ambientLight": ambient}},
             "objects": objects + [{"template": "templates/debug/DebugAids"}]}
    with open(os.path.join(ROOT, "content", "scenes", name + ".json"), "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write("\n")


# ---------------------------------------------------------------- garden props (templates)

def write_template(folder, name, obj):
    with open(os.path.join(ROOT, "content", "templates", folder, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"object": obj}, f, indent=2, ensure_ascii=False)
        f.write("\n")


def dropped_flower_pot_template():
    """A potted plant the toy drone lets fall: deadly until its first landing, then a prop."""
    write_template("hazards", "DroppedFlowerPot", {
        "id": "pot", "name": "DroppedFlowerPot",
        "components": [{"type": "Rigidbody", "mass": 1.5, "collisionDetectionMode": "Continuous"},
                       {"type": "BoxCollider", "center": [0, 0.3, 0], "size": [0.7, 0.6, 0.7]},
                       {"type": "AudioSource", "clip": "sounds/CoffeeMugHit01", "playOnAwake": False,
                        "spatialBlend": 1, "maxDistance": 30},
                       {"type": "Projectile", "m_disableDeathObjectOnCollision": "@potdeadly",
                        "m_destroyAfterSeconds": 8,
                        "m_customEvents": [{"target": "@pot", "component": "AudioSource", "op": "Play"}]}],
        "children": [mesh("Pot", "Cylinder", (0, 0.25, 0), (0.6, 0.25, 0.6), "#C4673E"),
                     mesh("Rim", "Cylinder", (0, 0.52, 0), (0.72, 0.05, 0.72), "#B35A33"),
                     mesh("Soil", "Cylinder", (0, 0.55, 0), (0.56, 0.02, 0.56), "#5A3C24"),
                     mesh("Leaves", "Sphere", (0, 0.85, 0), (0.7, 0.55, 0.7), "#4E8C3F"),
                     mesh("Bloom", "Sphere", (0.12, 1.05, 0.1), (0.25, 0.25, 0.25), "#E8475A"),
                     {"id": "potdeadly", "name": "Deadly",
                      "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 0.35, 0],
                                      "size": [0.85, 0.7, 0.85]},
                                     {"type": "DeathObject", "m_causeOfDeath": "Squished"}]}]})


def gas_grill_template():
    """A gas grill on a cart, standing on the lawn; its side shelf (towards -z) is as high as
    the garden furniture, four units up, and carries the red ignition button. Stepping onto the
    button lights the burners (flames, glowing grate, burning sound) and reports the lit grill."""
    flame = {"type": "ParticleSystem", "playOnAwake": True, "looping": True, "duration": 0.5,
             "startLifetime": 0.5, "startSpeed": 1.6, "startSize": 0.3, "startColor": "#FF8A1F",
             "gravityModifier": -0.2, "simulationSpace": "World", "emission": {"rateOverTime": 70, "bursts": []},
             "shape": {"type": "Box", "size": [1.8, 1.0, 0.05]}}
    write_template("props", "GasGrill", {
        "name": "GasGrill",
        "children": [
            box("Cart", (0, 1.5, 0), (2.4, 2.6, 1.6), "#3A3F47"),
            box("CartDoorL", (-0.55, 1.5, -0.81), (1.0, 2.2, 0.03), "#4A5058"),
            box("CartDoorR", (0.55, 1.5, -0.81), (1.0, 2.2, 0.03), "#4A5058"),
            box("DoorHandle", (0, 2.4, -0.86), (1.6, 0.08, 0.08), "#C9CED6"),
            mesh("WheelL", "Cylinder", (-1.0, 0.2, 0.5), (0.4, 0.06, 0.4), "#222222", rot=(0, 0, 90)),
            mesh("WheelR", "Cylinder", (1.0, 0.2, 0.5), (0.4, 0.06, 0.4), "#222222", rot=(0, 0, 90)),
            box("Firebox", (0, 3.2, 0), (2.6, 0.8, 1.8), "#2B2B2B"),
            box("Grate", (0, 3.62, 0), (2.3, 0.04, 1.5), "#5A5A5A"),
            box("Hood", (0, 4.3, 1.05), (2.6, 1.4, 0.25), "#B0303A", rot=(-15, 0, 0)),
            box("HoodHandle", (0, 4.9, 1.0), (1.6, 0.1, 0.1), "#C9CED6"),
            box("Thermometer", (0, 4.4, 0.9), (0.25, 0.25, 0.05), "#FFFFFF"),
            box("Chimney", (0.9, 5.2, 1.2), (0.2, 0.6, 0.2), "#2B2B2B"),
            box("KnobPanel", (0, 2.95, -0.92), (2.4, 0.35, 0.05), "#C9CED6"),
            *[mesh(f"Knob{i}", "Cylinder", (-0.75 + i * 0.5, 2.95, -0.98), (0.16, 0.04, 0.16), "#111111",
                   rot=(90, 0, 0)) for i in range(4)],
            box("GasBottle", (-0.6, 0.9, 0.2), (0.6, 1.4, 0.6), "#2F6FB3"),
            {"name": "SideShelf", "tag": "Ground", "layer": "Ground", "position": [0, 3.8, -1.6],
             "scale": [2.0, 0.4, 1.4],
             "components": [{"type": "BoxCollider"},
                            {"type": "MeshRenderer", "mesh": "Cube", "material": {"color": "#8C5A31"}}]},
            box("ShelfLegA", (-0.9, 1.8, -2.2), (0.12, 3.6, 0.12), "#3A3F47"),
            box("ShelfLegB", (0.9, 1.8, -2.2), (0.12, 3.6, 0.12), "#3A3F47"),
            {"name": "IgnitionButton", "id": "ignition", "layer": "Props", "position": [0, 4.0, -1.6],
             "components": [
                 {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.5, -0.45], "size": [1.8, 1.2, 2.2]},
                 {"type": "ReportMission", "m_missionType": "Custom", "m_missionSubType": "Custom_GrillTurnOn",
                  "m_count": 1},
                 {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False, "m_rewindOnRevive": False,
                  "m_eventAudio": {"Clip": "sounds/FireIgnite01", "Volume": 1},
                  "m_showObjects": ["@grillflames", "@grillembers"],
                  "m_hideObjects": ["@grillbuttonup"],
                  "m_customEvents": [[{"target": "@ignition", "component": "ReportMission",
                                       "op": "ReportProgress"}]]}],
             "children": [mesh("ButtonBase", "Cylinder", (0, 0.02, 0), (0.7, 0.02, 0.7), "#C9CED6"),
                          {"name": "ButtonUp", "id": "grillbuttonup", "position": [0, 0.09, 0],
                           "scale": [0.5, 0.06, 0.5],
                           "components": [{"type": "MeshRenderer", "mesh": "Cylinder",
                                           "material": {"color": "#D83A2E"}}]},
                          mesh("ButtonDown", "Cylinder", (0, 0.04, 0), (0.5, 0.02, 0.5), "#8E2119")]},
            {"name": "Embers", "id": "grillembers", "active": False, "position": [0, 3.65, 0],
             "scale": [2.2, 0.03, 1.4],
             "components": [{"type": "MeshRenderer", "mesh": "Cube", "material": {"color": "#FF5A1F"}}]},
            {"name": "Flames", "id": "grillflames", "active": False, "position": [0, 3.7, 0], "rotation": [-90, 0, 0],
             "components": [flame,
                            {"type": "AudioSource", "clip": "sounds/FireBurning", "loop": True, "playOnAwake": True,
                             "spatialBlend": 1, "maxDistance": 30}]}]})


def animation_pedal(name, pid, subtype, animated, audio, children, hide=()):
    """A pedal 2.4 units before a template's hinge: stepping onto it plays `animated`'s clip
    once, hides `hide` and reports the custom mission `subtype`."""
    event = {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False, "m_rewindOnRevive": False,
             "m_playAnimations": [animated], "m_eventAudio": {"Clip": audio, "Volume": 1}}
    if hide:
        event["m_hideObjects"] = list(hide)
    event["m_customEvents"] = [[{"target": "@" + pid, "component": "ReportMission", "op": "ReportProgress"}]]
    return {"name": name, "id": pid, "layer": "Props", "position": [-2.4, 0, 0],
            "components": [
                {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.5, 0], "size": [1.0, 1.4, 3.0]},
                {"type": "ReportMission", "m_missionType": "Custom", "m_missionSubType": subtype, "m_count": 1},
                event],
            "children": children}


def garden_catapult_template(arm_length=7.0):
    """A wooden toy catapult standing in a gap between two garden things, its throwing arm
    raised. The origin is the arm's hinge at the near edge, at the height of the walk, four
    units above the lawn; the arm points along +x. Stepping onto the red winch pedal before the
    hinge (local x < 0) winds the arm down until it lies across the gap as a bridge, and
    reports the armed catapult."""
    half = arm_length / 2
    frame = []
    for side, z in (("L", -1.05), ("R", 1.05)):
        frame += [box(f"Post{side}", (0.25, -2.0, z), (0.3, 4.2, 0.3), "#8C5A31"),
                  box(f"Skid{side}", (1.2, -3.9, z), (3.4, 0.2, 0.3), "#7A4E2E"),
                  box(f"Strut{side}", (1.3, -2.2, z), (0.2, 3.8, 0.2), "#7A4E2E", rot=(0, 0, 30))]
    frame += [box("CrossBeam", (0.25, -0.35, 0), (0.3, 0.3, 2.4), "#7A4E2E"),
              box("BaseBeam", (1.2, -3.7, 0), (0.3, 0.3, 2.4), "#7A4E2E"),
              box("BandL", (0.6, -1.6, -0.7), (0.08, 2.6, 0.08), "#D83A2E", rot=(0, 0, -20)),
              box("BandR", (0.6, -1.6, 0.7), (0.08, 2.6, 0.08), "#D83A2E", rot=(0, 0, -20))]
    arm = {"name": "Arm", "id": "catapultarm", "tag": "Ground", "layer": "Ground", "rotation": [0, 0, 80],
           "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                          {"type": "Animation", "clip": "clips/level/CatapultArmLower", "playAutomatically": False}],
           "children": [
               {"name": "ArmPlank", "tag": "Ground", "layer": "Ground", "position": [half, -0.08, 0],
                "scale": [arm_length, 0.16, 1.8],
                "components": [{"type": "BoxCollider"},
                               {"type": "MeshRenderer", "mesh": "Cube", "material": {"color": "#C99A5B"}}]},
               box("ArmGrainA", (half, 0.001, -0.45), (arm_length - 0.4, 0.01, 0.06), "#A97A42"),
               box("ArmGrainB", (half, 0.001, 0.45), (arm_length - 0.4, 0.01, 0.06), "#A97A42"),
               box("HingePin", (0.1, -0.1, 0), (0.2, 0.2, 2.3), "#5A5A5A"),
               mesh("Basket", "Cylinder", (arm_length - 0.9, -0.45, 0), (1.2, 0.25, 1.2), "#6B4A2F"),
               mesh("BasketRim", "Cylinder", (arm_length - 0.9, -0.22, 0), (1.3, 0.04, 1.3), "#8C5A31")]}
    pedal = animation_pedal("WinchPedal", "winchpedal", "Custom_ArmCatapult", "@catapultarm",
                            "sounds/RubberbandStretch01",
                            [box("Plate", (0, 0.02, 0), (0.6, 0.04, 1.4), "#D83A2E"),
                             box("Stripe", (0, 0.045, 0), (0.14, 0.01, 1.2), "#FFE14D"),
                             box("Rope", (1.2, 0.03, 0), (1.8, 0.03, 0.05), "#E8D9B0")])
    write_template("props", "GardenCatapult", {"name": "GardenCatapult", "children": frame + [arm, pedal]})


# ---------------------------------------------------------------- the levels

def level1_objects():
    """Along the garden wall, over the table and onto the bench: two dashes, each breaking a bottle."""
    objects = level_head(SKY, "#FFF1D6", [view("introGoal", (3.0, 5.5, 41), (30, -25, 0)),
                                          view("introMiddle", (5.5, 6.5, 18), (35, -40, 0))])
    objects += brick_wall("GardenWall", -1.5, 1.5, -6.0, 12.0)
    objects += garden_table("GardenTable", 14.5, 26.0, 3.2)
    objects += bench("Bench", -1.4, 1.4, 28.5, 48.0)
    objects += [box("WallPlantPot", (-1.0, 0.35, 6.5), (0.6, 0.7, 0.6), "#C4673E"),
                mesh("WallPlant", "Sphere", (-1.0, 0.95, 6.5), (0.8, 0.7, 0.8), "#4E8C3F"),
                box("TableCloth", (0.0, 0.01, 20.25), (2.4, 0.01, 1.4), "#E8475A"),
                box("BenchCushion", (0.9, 0.06, 40.0), (0.5, 0.12, 1.4), "#F5D33B")]
    objects += garden(48.0)
    cubes = [(0, 2.0), (0, 5.0), (0, 8.5), (0, 11.0), (0, 17.5), (0, 20.5), (0, 23.5),
             (0, 31.5), (0, 35.0), (0, 38.5), (0, 41.5)]
    objects += [sugar(i + 1, x, z) for i, (x, z) in enumerate(cubes)]
    objects += [bottle(1, 0, 15.6), bottle(2, 0, 29.6)]
    objects.append(goal(0, 45.0))
    return objects


def level1():
    write("Ep003Level001", SKY, "#707078", level1_objects())


def chequer(name, z, half_width, rows):
    """A chequered line of tiles across a walkway at z, `rows` tiles deep."""
    tiles, count = [], int(round(half_width * 2 / 0.3))
    for i in range(count):
        for row in range(rows):
            color = "#FFFFFF" if (i + row) % 2 == 0 else "#222222"
            tiles.append(box(f"{name}{i}_{row}", (-half_width + 0.15 + i * 0.3, 0.005, z + row * 0.3),
                             (0.3, 0.01, 0.3), color))
    return tiles


def challenge_start(half_width):
    """The walk challenge's timer and its chequered start line across the way at z = 0.6: the
    line's trigger shows the timer."""
    return [{"template": "templates/ui/WalkChallengeHUD", "name": "WalkChallengeHUD", "id": "challengeHud"},
            {"name": "StartLine", "position": [0, 0.5, 0.6], "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [half_width * 2, 1.5, 0.6]},
                {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False,
                 "m_customEvents": [[{"target": "@challengeHud", "component": "WalkChallengeHUD", "op": "SetActive"}]]}]},
            *chequer("StartTile", 0.6, half_width, 1)]


def walk_challenge():
    """The first backyard level against the clock: the start line shows the timer, a finish
    strip with a banner stands on the bench before the cage. No missions, so no stars."""
    objects = level1_objects() + challenge_start(1.5)
    objects += chequer("FinishTile", 42.6, 1.35, 2)
    objects += [box("FinishPostL", (-1.25, 1.2, 42.75), (0.1, 2.4, 0.1), "#C44536"),
                box("FinishPostR", (1.25, 1.2, 42.75), (0.1, 2.4, 0.1), "#C44536"),
                box("FinishBanner", (0, 2.5, 42.75), (2.6, 0.4, 0.06), "#F2BB05")]
    write("ChallengeEp003Level001", SKY, "#707078", objects)


def paper_roll(i, x, z):
    return {"template": "templates/props/PaperRoll", "name": f"PaperRoll ({i})", "position": [x, 0.45, z]}


def garden_tv(pos):
    """An old television on a crate beside the patio wall; the remote switches its screen on."""
    x, z = pos
    return group("GardenTv", (x, LAWN_Y, z), [
        box("Crate", (0, 2.0, 0), (2.2, 4.0, 2.6), "#A9804F"),
        box("Cabinet", (0, 5.3, 0), (1.6, 2.6, 3.4), "#4A3A2E"),
        box("ScreenOff", (-0.82, 5.3, 0), (0.04, 2.0, 2.7), "#1C2326", ),
        {"name": "ScreenOn", "id": "tvScreenOn", "active": False, "position": [-0.84, 5.3, 0],
         "scale": [0.04, 2.0, 2.7],
         "components": [{"type": "MeshRenderer", "mesh": "Cube", "material": {"color": "#7FE0F5"}}]},
        box("Antenna", (0, 7.0, 0.5), (0.05, 1.2, 0.05), "#8A8A90", rot=(25, 0, 0))])


def camera_turn(name, pos, size, yaw):
    """A trigger at a corner that turns the camera to look along the next stretch."""
    rid, sid, qid = name[0].lower() + name[1:] + "Yaw", name[0].lower() + name[1:] + "Setup", \
        name[0].lower() + name[1:] + "Sequence"
    return [{"name": name + "Yaw", "id": rid, "rotation": [0, yaw, 0]},
            {"name": name + "Setup", "id": sid,
             "components": [{"type": "CameraSetup_NewYRotation", "m_takeRotationFrom": "@" + rid}]},
            {"name": name + "Sequence", "id": qid,
             "components": [{"type": "CameraEventSequence", "m_skippable": False, "m_letterbox": False,
                             "m_sequence": [], "m_endCameraSetup": "@" + sid}]},
            {"name": name + "Trigger", "position": list(pos),
             "components": [{"type": "BoxCollider", "isTrigger": True, "size": list(size)},
                            {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False,
                             "m_cameraSequence": "@" + qid}]}]


def level2():
    """A turn along the wall, kicking paper rolls, the remote, a dash over the paddling pool."""
    objects = level_head(SKY, "#FFF4E0", [view("introGoal", (30.0, 5.5, 10.0), (30, 40, 0)),
                                          view("introMiddle", (6.0, 6.5, 6.0), (35, -20, 0))])
    objects += brick_wall("GardenWall", -1.5, 1.5, -6.0, 18.0)
    objects += brick_wall("PatioWall", 1.5, 16.0, 15.0, 18.0)
    objects += bench("Bench", 18.5, 40.0, 15.1, 17.9)
    objects += [box("WallPlantPot", (-1.0, 0.35, 12.0), (0.6, 0.7, 0.6), "#C4673E"),
                mesh("WallPlant", "Sphere", (-1.0, 0.95, 12.0), (0.8, 0.7, 0.8), "#4E8C3F"),
                box("BenchCushion", (30.0, 0.06, 17.3), (1.4, 0.12, 0.5), "#E8475A")]
    objects += garden(18.0, fence_x=48.0, pool=(17.25, 18.5), pool_radius=2.6)
    objects.append(garden_tv((21.8, 20.4)))
    objects += [paper_roll(1, 0.0, 5.0), paper_roll(2, 0.0, 10.5), paper_roll(3, 6.0, 16.5),
                paper_roll(4, 24.0, 16.5), paper_roll(5, 29.0, 16.5)]
    objects.append({"template": "templates/props/TvRemote", "name": "TvRemote", "id": "tvRemote",
                    "position": [10.5, 0, 16.5], "rotation": [0, 90, 0],
                    "components": [{"type": "TriggerEvent", "m_showObjects": ["@tvScreenOn"],
                                    "m_customEvents": [[{"target": "@tvRemote", "component": "ReportMission",
                                                         "op": "ReportProgress"}]]}]})
    objects += camera_turn("CornerCamera", (0, 0.5, 15.5), (3.0, 1.5, 2.0), 90)
    objects += [sugar(1, 0, 2.5), sugar(2, 4.0, 16.5), sugar(3, 21.5, 16.5), sugar(4, 32.5, 16.5)]
    objects.append(goal(36.0, 16.5, (0, 90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 16.5], [8.0, 0, 16.5], [15.0, 0, 16.5], [36.0, 0, 16.5]]))
    write("Ep003Level002", SKY, "#707078", objects)


def without_ids(obj):
    """A copy of a template's object tree with its ids removed, so it does not clash with it."""
    copy = {k: v for k, v in obj.items() if k not in ("id", "children")}
    if "children" in obj:
        copy["children"] = [without_ids(child) for child in obj["children"]]
    return copy


def sleeping_chaser(key, title, template, points):
    """A chaser asleep at the first point of its spline `points` (its look-alike without the
    chasing parts), woken by a trigger the figure stands in from the start, so it runs from the
    first tap. `key` prefixes the ids, `title` the names."""
    with open(os.path.join(ROOT, "content", "templates", "enemies", template + ".json"), encoding="utf-8") as f:
        model = next(c for c in json.load(f)["object"]["children"] if c.get("name") == "Model")
    start, rid = list(points[0]), "@" + key + "Resting"
    return [{"name": title + "Path", "id": key + "Path", "components": [{"type": "Spline", "points": points}]},
            {"template": "templates/enemies/" + template, "name": template, "id": key + "Chaser",
             "active": False, "position": start,
             "components": [{"type": "SplineFollower", "spline": "@" + key + "Path"}]},
            {"name": title + "Resting", "id": key + "Resting", "position": start,
             "components": [{"type": "ChaserCustomEvent", "chaserGeneric": "@" + key + "Chaser"}],
             "children": [without_ids(model)]},
            {"name": title + "WakeTrigger", "position": [0, 0.5, 0], "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [3.0, 1.5, 2.0]},
                {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False, "m_rewindOnRevive": False,
                 "m_customEvents": [[{"target": rid, "component": "ChaserCustomEvent", "op": "PlayAudio"},
                                     {"target": rid, "component": "ChaserCustomEvent",
                                      "op": "InitializeChaser"}]]}]}]


def level3():
    """The lawn mower wakes behind the start, chases over the first gap and ends in the pool."""
    objects = level_head(SKY, "#FFE8C8", [view("introGoal", (3.0, 5.5, 41), (30, -25, 0)),
                                          view("introMiddle", (5.5, 6.5, 18), (35, -40, 0)),
                                          view("introMower", (3.8, 3.2, -9.5), (24, -32, 0), 1.3)])
    objects += brick_wall("GardenWall", -1.5, 1.5, -6.0, 12.0)
    objects += bench("Bench", -0.9, 0.9, 14.5, 26.0)
    objects += garden_table("GardenTable", 28.5, 48.0, 3.2)
    objects += [box("TableCloth", (0.0, 0.01, 38.0), (2.4, 0.01, 1.4), "#3E7FA8"),
                box("GrassBox", (-1.0, 0.3, 4.0), (0.7, 0.6, 0.9), "#5C8F3A")]
    objects += garden(48.0, pool=(0.0, 27.25), pool_radius=2.2)
    objects += sleeping_chaser("mower", "Mower", "LawnMowerChaser", [
        [0, 0, -3.5], [0, 0, 6.0], [0, 0, 11.6], [0, 0.9, 13.25], [0, 0, 14.9], [0, 0, 20.0], [0, 0, 26.45]])
    objects += [bottle(1, 0, 15.6), bottle(2, 0, 29.6)]
    objects += [sugar(1, 0, 4.0), sugar(2, 0, 9.0), sugar(3, 0, 20.0), sugar(4, 0, 34.0), sugar(5, 0, 40.0)]
    objects.append(goal(0, 45.0))
    write("Ep003Level003", SKY, "#707078", objects)


def plant_pot(name, pos, size=1.0, bloom="#F5D33B"):
    """A terracotta pot with a shrub, standing on a walkway."""
    x, y, z = pos
    return group(name, (x, y, z), [
        mesh("Pot", "Cylinder", (0, 0.35 * size, 0), (0.7 * size, 0.35 * size, 0.7 * size), "#C4673E"),
        mesh("Shrub", "Sphere", (0, 1.0 * size, 0), (0.95 * size, 0.85 * size, 0.95 * size), "#4E8C3F"),
        mesh("Bloom", "Sphere", (0.2 * size, 1.3 * size, -0.2 * size), (0.3 * size, 0.3 * size, 0.3 * size), bloom)])


DRONE_Y = 4.0  # the toy drone's hover height over the walk, where its drops start


def toy_drone_fly_off_clip():
    """The toy drone rising out of the way: at its hover height it hangs where the camera
    following the figure passes once the figure has left the drone's stretch."""
    with open(os.path.join(ROOT, "content", "clips", "hazards", "ToyDroneFlyOff.json"), "w", encoding="utf-8") as f:
        json.dump({"name": "ToyDroneFlyOff", "length": 1.2, "wrapMode": "Once", "curves": [
            {"property": "localPosition.y", "keys": [[0, DRONE_Y], [0.3, DRONE_Y + 0.4], [1.2, DRONE_Y + 7.0]],
             "tangents": "smooth"}]}, f, indent=1)
        f.write("\n")


def toy_drone(z0, z1):
    """The toy drone: woken at the start, it hovers over the figure on the first wall between
    z0 and z1 and lets a flower pot fall every 4 s (a figure that stands still is squished).
    Once the figure is past z1 the drone flies up out of the camera's way (its drops then fall
    from high behind the figure); a revive brings it back down."""
    return [{"name": "DroneArea", "id": "droneArea", "position": [0, 0.5, (z0 + z1) / 2],
             "components": [{"type": "BoxCollider", "isTrigger": True, "size": [3.0, 1.0, z1 - z0]}]},
            {"template": "templates/hazards/Dropper", "name": "ToyDrone", "id": "toyDrone",
             "position": [0, DRONE_Y, 1.0],
             "components": [{"type": "DeadlyObjectDrop", "m_droppableObject": "templates/hazards/DroppedFlowerPot",
                             "m_collider": "@droneArea"},
                            {"type": "Animation", "clip": "clips/hazards/ToyDroneFlyOff",
                             "playAutomatically": False}]},
            {"name": "DroneWakeTrigger", "position": [0, 0.5, 0], "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [3.0, 1.5, 2.0]},
                {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False, "m_rewindOnRevive": False,
                 "m_customEvents": [[{"target": "@toyDrone", "component": "DeadlyObjectDrop",
                                      "op": "Activate"}]]}]},
            {"name": "DroneFlyOffTrigger", "position": [0, 1.0, z1 + 2.0], "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [3.0, 3.0, 2.0]},
                {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False, "m_allowMultipleRuns": True,
                 "m_playAnimations": ["@toyDrone"]}]}]


def level4():
    """The barbecue corner: a toy drone drops flower pots on the first stretch, a lollipop hides
    behind a pot at the corner, the grill's ignition button lies on a shelf beside the bench."""
    objects = level_head(SKY, "#FFE6C0", [view("introGoal", (22.0, 8.0, 6.0), (26, 30, 0), 1.3),
                                          view("introDrone", (-5.5, 2.2, -2.5), (2, 61, 0), 1.3)])
    objects += brick_wall("GardenWall", -1.5, 1.5, -6.0, 22.0)
    objects += brick_wall("PatioWall", 1.5, 16.0, 19.0, 22.0)
    objects += bench("Bench", 18.5, 38.0, 19.1, 21.9)
    objects += [plant_pot("CornerPot", (-1.0, 0, 19.7), 0.9, "#E8475A"),
                plant_pot("WallPot", (-1.0, 0, 9.0), 0.7),
                box("BenchCushion", (33.0, 0.06, 21.3), (1.4, 0.12, 0.5), "#F5D33B")]
    objects += garden(22.0, fence_x=50.0, pool=(8.0, 30.0), pool_radius=2.6, kettle_barbecue=False)
    objects.append({"template": "templates/props/GasGrill", "name": "GasGrill", "position": [28.0, LAWN_Y, 24.3]})
    objects += toy_drone(0.0, 19.0)
    objects.append({"template": "templates/collectibles/Lollipop", "name": "Lollipop", "position": [-0.4, 0, 21.0]})
    objects += camera_turn("CornerCamera", (0, 0.5, 19.5), (3.0, 1.5, 2.0), 90)
    objects += [sugar(1, 0, 4.0), sugar(2, 0, 12.0), sugar(3, 6.0, 20.5), sugar(4, 22.0, 20.5)]
    objects.append(goal(35.0, 20.5, (0, 90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 20.5], [8.0, 0, 20.5], [26.0, 0, 20.5], [28.0, 0, 21.4],
                         [30.0, 0, 20.5], [35.0, 0, 20.5]]))
    write("Ep003Level004", SKY, "#707078", objects)


def soda(i, x, z):
    return {"template": "templates/props/SodaCan", "name": f"SodaCan ({i})", "position": [x, 0.25, z]}


def hydrant(name, pos, yaw, first_delay):
    """A fire hydrant with eyes on a wall's edge, its jets sweeping across the walk in rhythm."""
    return {"template": "templates/hazards/FireHydrant", "name": name, "position": list(pos),
            "rotation": [0, yaw, 0],
            "components": [{"type": "FireHydrantHenchman", "m_delayBeforeFirstAttack": first_delay}]}


def level5():
    """The end of the garden: hydrants spray across the walls, a dash onto a bench, the toy
    catapult's arm wound down over the paddling pool, soda cans to kick on the way."""
    objects = level_head(SKY, "#FFDDB0", [view("introGoal", (28.0, 8.0, 10.0), (28, 20, 0), 1.3),
                                          view("introCatapult", (14.0, 4.0, 14.0), (11, 47, 0), 1.3),
                                          view("introHydrant", (3.5, 2.0, 8.0), (10, -40, 0), 1.3)])
    objects += brick_wall("GardenWall", -1.5, 1.5, -6.0, 24.0)
    objects += brick_wall("BackWall", 1.5, 12.0, 21.0, 24.0)
    objects += bench("Bench", 14.5, 22.0, 21.1, 23.9)
    objects += brick_wall("FarWall", 29.0, 42.0, 21.0, 24.0)
    objects += [plant_pot("CornerPot", (-1.0, 0, 23.2), 0.8, "#9B6FD9"),
                plant_pot("FarPot", (41.0, 0, 23.2), 0.8)]
    objects += garden(24.0, fence_x=50.0, pool=(25.5, 22.5), pool_radius=2.8)
    objects.append({"template": "templates/props/GardenCatapult", "name": "GardenCatapult",
                    "position": [22.0, 0, 22.5]})
    objects += toy_drone(-1.0, 8.0)
    objects.append(hydrant("FireHydrant (1)", (-1.15, 0, 12.0), 180, 1.0))
    objects.append(hydrant("FireHydrant (2)", (7.0, 0, 23.65), -90, 4.8))
    objects += camera_turn("CornerCamera", (0, 0.5, 21.5), (3.0, 1.5, 2.0), 90)
    objects += [soda(1, 0.3, 5.0), soda(2, -0.4, 9.0), soda(3, 0.3, 17.0), soda(4, 4.5, 22.8),
                soda(5, 17.0, 22.3), soda(6, 33.0, 22.7)]
    objects += [sugar(1, 0, 3.0), sugar(2, 0, 15.0), sugar(3, 10.0, 22.5), sugar(4, 25.5, 22.5),
                sugar(5, 31.0, 22.5)]
    objects.append(goal(37.0, 22.5, (0, 90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 22.5], [8.0, 0, 22.5], [37.0, 0, 22.5]]))
    write("Ep003Level005", SKY, "#707078", objects)


def main():
    level1()
    level2()
    level3()
    dropped_flower_pot_template()
    toy_drone_fly_off_clip()
    gas_grill_template()
    level4()
    garden_catapult_template()
    level5()
    walk_challenge()


if __name__ == "__main__":
    main()
