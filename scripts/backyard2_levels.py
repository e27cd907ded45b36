#!/usr/bin/env python3
"""Writes the second backyard episode (content/scenes/Ep004Level00N.json) and the garden
enemies and props it needs.

The levels walk along the tops of garden things four units above the lawn, as the first
backyard episode does (its script provides the walls, benches, tables, the house, the fence
and the flower beds), but in other corners of the garden: the tennis lawn, the pond, the shed
with its tool wall. Edit the layouts here and run the script again rather than editing the
scene files:

    python3 scripts/backyard2_levels.py
"""

import json
import os
import sys

sys.dont_write_bytecode = True  # importing the backyard script leaves no cache in scripts/
from backyard_levels import (LAWN_Y, ROOT, SKY, animation_pedal, bench, bottle, box, brick_wall, camera_turn, garden, garden_table, goal,
                             group, level_head, mesh, path, plant_pot, sleeping_chaser, sugar, toy_drone, view, write,
                             write_template)
from ball_machine import ball_spawner, ball_template, machine_face, wake_trigger

BALL_YELLOW = "#D9EC3C"
COURT_GREEN = "#4E9A58"
COURT_LINE = "#F4F4EE"


# ---------------------------------------------------------------- the tennis machine

def tennis_ball_template():
    """A tennis ball shot flat from the machine: it flies straight until it first hits something
    and is deadly only until then; afterwards it drops and rolls like any ball."""
    ball_template("TennisBall", None, "deadly", (0.06, 0.2, 0.26), (0.66, 6, 0.45), (0.25, 0.3),
                  [mesh("Ball", "Sphere", (0, 0, 0), (0.4, 0.4, 0.4), BALL_YELLOW),
                   mesh("Seam", "Sphere", (0, 0, 0), (0.41, 0.04, 0.41), "#F4F4EE")])


def tennis_machine_template():
    """A ball machine with eyes on a tall stand, its top as high as the garden walk. Its barrel
    points along +z and shoots a tennis ball every 2 s once woken (`ProjectileSpawner.Initialize`);
    switching it off is the content's: `Stop` the spawner, hide `lampOn`, show `lampOff` and call
    the machine's own `ReportMission` (the defeat)."""
    legs = [box(f"Leg{i}", (x, -2.0, z), (0.14, 4.0, 0.14), "#3A3F47")
            for i, (x, z) in enumerate(((-0.6, -0.6), (0.6, -0.6), (-0.6, 0.6), (0.6, 0.6)))]
    hopper_balls = [mesh(f"HopperBall{i}", "Sphere", (-0.3 + (i % 3) * 0.3, 1.55 + (i // 3) * 0.12, -0.25 + (i // 3) * 0.2),
                         (0.26, 0.26, 0.26), BALL_YELLOW) for i in range(6)]
    write_template("enemies", "TennisMachine", {
        "name": "TennisMachine", "id": "machine",
        "components": [{"type": "BoxCollider", "center": [0, 0.5, 0], "size": [1.4, 1.0, 1.4]},
                       ball_spawner("templates/hazards/TennisBall", "muzzle", 2.0),
                       {"type": "ReportMission", "m_missionType": "Defeat", "m_missionSubType": "Defeat_TennisMachine",
                        "m_count": 1}],
        "children": legs + hopper_balls + [
            box("Platform", (0, -0.05, 0), (1.6, 0.1, 1.6), "#3A3F47"),
            box("Body", (0, 0.55, 0), (1.3, 1.0, 1.3), "#2F7D4E"),
            box("BodyStripe", (0, 0.85, 0.66), (1.3, 0.12, 0.02), COURT_LINE),
            box("Hopper", (0, 1.35, -0.1), (1.1, 0.4, 0.9), "#2B2B2B", rot=(-10, 0, 0)),
            mesh("Barrel", "Cylinder", (0, 0.7, 0.85), (0.42, 0.25, 0.42), "#222222", rot=(90, 0, 0)),
            mesh("BarrelRim", "Cylinder", (0, 0.7, 1.08), (0.48, 0.03, 0.48), "#C9CED6", rot=(90, 0, 0)),
            {"name": "Muzzle", "id": "muzzle", "position": [0, 0.72, 1.3]},
            *machine_face(((0.38, 0.95, 0.66), (0.26, 0.26, 0.08)), ((0.36, 0.93, 0.7), (0.12, 0.12, 0.04)),
                          ((0.38, 1.13, 0.68), (0.3, 0.05, 0.02))),
            {"name": "LampOn", "id": "lampOn", "position": [0.5, 1.12, 0.45], "scale": [0.18, 0.18, 0.18],
             "components": [{"type": "MeshRenderer", "mesh": "Sphere", "material": {"color": "#FF3B2E"}}]},
            {"name": "LampOff", "id": "lampOff", "active": False, "position": [0.5, 1.12, 0.45],
             "scale": [0.18, 0.18, 0.18],
             "components": [{"type": "MeshRenderer", "mesh": "Sphere", "material": {"color": "#4A2522"}}]},
            {"name": "Hum", "components": [{"type": "AudioSource", "clip": "sounds/Treadmill01", "loop": True,
                                             "playOnAwake": True, "volume": 0.35, "spatialBlend": 1,
                                             "maxDistance": 18}], "id": "hum"}]})


def machine(name, mid, pos, yaw):
    return {"template": "templates/enemies/TennisMachine", "name": name, "id": mid, "position": list(pos),
            "rotation": [0, yaw, 0]}


def switch_off_machines(machine_ids):
    """The content's switch-off of tennis machines: no more balls, the lamp and hum go out."""
    events = []
    for mid in machine_ids:
        events += [{"target": "@" + mid, "component": "ProjectileSpawner", "op": "Stop"},
                   {"target": f"@{mid}/hum", "component": "GameObject", "op": "SetActive", "arg": False},
                   {"target": f"@{mid}/lampOn", "component": "GameObject", "op": "SetActive", "arg": False},
                   {"target": f"@{mid}/lampOff", "component": "GameObject", "op": "SetActive", "arg": True}]
    return events + [{"target": "@" + machine_ids[0], "component": "ReportMission", "op": "ReportProgress"}]


def cable_reel(pos, machine_ids, cable_to):
    """An orange extension-cable reel on a walk whose near edge is 1.5 units towards -z, a red
    switch on top; stepping onto it switches the machines off. Its cable runs over that edge
    down to the lawn and on to `cable_to`."""
    x, z = pos
    cx, cz = cable_to
    events = switch_off_machines(machine_ids)
    return [{"name": "CableReel", "id": "cableReel", "position": [x, 0, z], "children": [
                mesh("Drum", "Cylinder", (0, 0.35, 0), (0.8, 0.3, 0.8), "#F07F1E"),
                mesh("DrumCap", "Cylinder", (0, 0.66, 0), (0.84, 0.02, 0.84), "#2B2B2B"),
                mesh("Socket", "Cylinder", (0, 0.7, 0), (0.3, 0.04, 0.3), "#EDEDE6"),
                {"name": "SwitchOn", "id": "reelSwitchOn", "position": [0, 0.74, 0], "scale": [0.22, 0.06, 0.22],
                 "components": [{"type": "MeshRenderer", "mesh": "Cube", "material": {"color": "#D83A2E"}}]},
                {"name": "SwitchOff", "id": "reelSwitchOff", "active": False, "position": [0, 0.73, 0],
                 "scale": [0.22, 0.03, 0.22],
                 "components": [{"type": "MeshRenderer", "mesh": "Cube", "material": {"color": "#5A5A5A"}}]}]},
            box("ReelCableTop", (x, 0.02, z - 0.95), (0.06, 0.04, 1.1), "#F07F1E"),
            box("ReelCableDrop", (x, -2.0, z - 1.53), (0.06, 4.0, 0.06), "#F07F1E"),
            box("ReelCable", ((x + cx) / 2, LAWN_Y + 0.03, (z - 1.53 + cz) / 2),
                (abs(cx - x) + 0.06, 0.04, abs(z - 1.53 - cz) + 0.06), "#F07F1E"),
            {"name": "ReelTrigger", "position": [x, 0.5, z], "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [1.6, 1.5, 3.0]},
                {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False, "m_rewindOnRevive": False,
                 "m_eventAudio": {"Clip": "sounds/TriggerButtonBeep", "Volume": 1},
                 "m_hideObjects": ["@reelSwitchOn"], "m_showObjects": ["@reelSwitchOff"],
                 "m_customEvents": [events]}]}]


# ---------------------------------------------------------------- the tennis lawn

def tennis_court(x0, x1, z0, z1, net_z):
    """A grass court on the lawn: a darker green surface, white lines, the net across."""
    cx, cz, sx, sz = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    y = LAWN_Y + 0.02
    parts = [box("Court", (cx, y, cz), (sx, 0.02, sz), COURT_GREEN)]
    for i, lx in enumerate((x0 + 0.6, x1 - 0.6, x0 + 2.2, x1 - 2.2)):
        parts.append(box(f"CourtSideLine{i}", (lx, y + 0.015, cz), (0.12, 0.01, sz - 1.2), COURT_LINE))
    for i, lz in enumerate((z0 + 0.6, z1 - 0.6, net_z - (net_z - z0) * 0.55, net_z + (z1 - net_z) * 0.55)):
        parts.append(box(f"CourtBaseLine{i}", (cx, y + 0.015, lz), (sx - 1.2 if i < 2 else sx - 4.4, 0.01, 0.12),
                         COURT_LINE))
    parts.append(box("CourtCentreLine", (cx, y + 0.015, net_z), (0.12, 0.01, (z1 - z0) * 0.5), COURT_LINE))
    parts += [box("NetPostL", (x0 + 0.3, LAWN_Y + 0.55, net_z), (0.12, 1.1, 0.12), "#2B2B2B"),
              box("NetPostR", (x1 - 0.3, LAWN_Y + 0.55, net_z), (0.12, 1.1, 0.12), "#2B2B2B"),
              box("Net", (cx, LAWN_Y + 0.5, net_z), (sx - 0.6, 0.9, 0.03), "#30343A"),
              box("NetTape", (cx, LAWN_Y + 1.0, net_z), (sx - 0.6, 0.08, 0.05), COURT_LINE)]
    return parts


def loose_balls(points):
    return [mesh(f"LooseBall{i}", "Sphere", (x, LAWN_Y + 0.16, z), (0.28, 0.28, 0.28), BALL_YELLOW)
            for i, (x, z) in enumerate(points)]


def ball_basket(name, pos):
    """A wire basket of tennis balls standing on a walkway."""
    x, y, z = pos
    balls = [mesh(f"Ball{i}", "Sphere", (-0.2 + (i % 3) * 0.2, 0.62, -0.15 + (i // 3) * 0.3), (0.24, 0.24, 0.24),
                  BALL_YELLOW) for i in range(6)]
    return group(name, (x, y, z), [box("Wire", (0, 0.35, 0), (0.75, 0.6, 0.75), "#9CA3AA"),
                                   box("WireInside", (0, 0.36, 0), (0.68, 0.58, 0.68), "#2B2B2B"),
                                   box("Handle", (0, 0.85, 0), (0.05, 0.4, 0.7), "#9CA3AA")] + balls)


def racket(name, pos, yaw):
    x, y, z = pos
    return {"name": name, "position": [x, y, z], "rotation": [0, yaw, 0], "children": [
        mesh("Head", "Cylinder", (0, 0.03, 0.55), (0.6, 0.02, 0.75), "#D83A2E"),
        mesh("Strings", "Cylinder", (0, 0.045, 0.55), (0.5, 0.01, 0.65), "#EDEDE6"),
        box("Grip", (0, 0.03, -0.1), (0.08, 0.05, 0.65), "#2B2B2B")]}


def level1():
    """The tennis lawn: two ball machines shoot across the walk, the cable reel switches them off."""
    objects = level_head(SKY, "#FFF0D0", [view("introGoal", (30.0, 6.5, 14.0), (26, 30, 0), 1.3),
                                          view("introMachine", (-2.5, 2.2, 3.5), (6, 52, 0), 1.4)])
    objects += brick_wall("GardenWall", -1.5, 1.5, -6.0, 14.0)
    objects += garden_table("GardenTable", 17.0, 31.0, 3.2)
    objects += brick_wall("CourtWall", 1.6, 31.0, 28.0, 31.0)
    objects += [box("TableCloth", (0.0, 0.01, 22.0), (2.4, 0.01, 1.4), "#F4F4EE"),
                box("WallLine", (0.0, 0.005, 8.0), (3.0, 0.01, 0.12), COURT_LINE),
                box("CourtWallLine", (14.0, 0.005, 29.5), (0.12, 0.01, 3.0), COURT_LINE),
                ball_basket("CornerBasket", (-0.9, 0, 30.3)),
                racket("Racket", (8.0, LAWN_Y, 4.0), 20),
                plant_pot("WallPot", (-1.0, 0, 11.5), 0.7)]
    objects += garden(31.0, fence_x=40.0, pool=(-3.5, 40.0), pool_radius=2.0)
    objects += tennis_court(4.5, 24.5, -4.0, 26.5, 11.0)
    objects += loose_balls([(6.0, 2.0), (9.5, 14.0), (12.0, 6.5), (20.0, 20.0), (17.5, 3.0), (2.8, 20.5)])
    objects += [machine("TennisMachine (1)", "machineA", (3.3, 0, 8.0), -90),
                machine("TennisMachine (2)", "machineB", (14.0, 0, 26.6), 0)]
    objects.append(wake_trigger("MachineWakeTrigger", (0, 0.5, 0), (3.0, 1.5, 2.0), ["machineA"]))
    objects.append(wake_trigger("CornerWakeTrigger", (0, 0.5, 26.0), (3.2, 1.5, 1.0), ["machineB"]))
    objects += cable_reel((23.0, 29.5), ["machineA", "machineB"], (23.0, 26.6))
    objects += [box("MachineCable", (13.15, LAWN_Y + 0.03, 26.6), (19.7, 0.04, 0.06), "#F07F1E"),
                box("MachineCableA", (3.3, LAWN_Y + 0.03, 17.3), (0.06, 0.04, 18.6), "#F07F1E")]
    objects.append({"template": "templates/collectibles/Lollipop", "name": "Lollipop", "position": [-0.3, 0, 29.2]})
    objects += camera_turn("CornerCamera", (0, 0.5, 28.5), (3.2, 1.5, 2.0), 90)
    objects += [sugar(1, 0, 4.0), sugar(2, 0, 11.0), sugar(3, 0, 20.0), sugar(4, 6.0, 29.5), sugar(5, 18.0, 29.5)]
    objects.append(goal(27.5, 29.5, (0, 90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 29.5], [8.0, 0, 29.5], [27.5, 0, 29.5]]))
    write("Ep004Level001", SKY, "#707078", objects)


# ---------------------------------------------------------------- the pond

def write_clip(name, clip):
    with open(os.path.join(ROOT, "content", "clips", "level", name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"name": name, **clip}, f, indent=1)
        f.write("\n")


def drawbridge_template(length=8.4):
    """A wooden footbridge over the pond, raised on its hinge. The origin is the hinge at the
    near edge at the height of the walk; the span points along +x. Stepping onto the crank
    before the hinge (local x < 0) lets the span down across the pond, and reports it."""
    write_clip("DrawbridgeLower", {"length": 2.0, "wrapMode": "Once", "curves": [
        {"property": "localEulerAngles.z", "keys": [[0, 78], [1.6, -3], [1.8, 1.5], [2.0, 0]],
         "tangents": "smooth"}]})
    half = length / 2
    planks = [box(f"Board{i}", (0.3 + i * 0.6, 0.002, 0), (0.5, 0.01, 1.9), "#A97A42" if i % 2 else "#B98A52")
              for i in range(int(length / 0.6))]
    span = {"name": "Span", "id": "bridgespan", "tag": "Ground", "layer": "Ground", "rotation": [0, 0, 78],
            "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                           {"type": "Animation", "clip": "clips/level/DrawbridgeLower", "playAutomatically": False}],
            "children": [{"name": "Deck", "tag": "Ground", "layer": "Ground", "position": [half, -0.08, 0],
                          "scale": [length, 0.16, 2.0],
                          "components": [{"type": "BoxCollider"},
                                         {"type": "MeshRenderer", "mesh": "Cube", "material": {"color": "#C99A5B"}}]},
                         *planks,
                         box("RailL", (half, 0.55, -0.95), (length, 0.06, 0.06), "#7A4E2E"),
                         box("RailR", (half, 0.55, 0.95), (length, 0.06, 0.06), "#7A4E2E"),
                         *[box(f"Baluster{i}{s}", (0.4 + i * (length - 0.8) / 4, 0.28, z), (0.06, 0.55, 0.06),
                               "#7A4E2E") for i in range(5) for s, z in (("L", -0.95), ("R", 0.95))],
                         box("HingeBar", (0.05, -0.1, 0), (0.16, 0.16, 2.3), "#5A5A5A")]}
    frame = [box("PostL", (-0.15, 0.6, -1.25), (0.25, 2.6, 0.25), "#7A4E2E"),
             box("PostR", (-0.15, 0.6, 1.25), (0.25, 2.6, 0.25), "#7A4E2E"),
             box("Lintel", (-0.15, 1.95, 0), (0.3, 0.25, 2.8), "#7A4E2E"),
             box("RopeL", (length * 0.45, 1.0, -1.05), (length * 0.95, 0.04, 0.04), "#E8D9B0", rot=(0, 0, 13)),
             box("RopeR", (length * 0.45, 1.0, 1.05), (length * 0.95, 0.04, 0.04), "#E8D9B0", rot=(0, 0, 13))]
    crank = animation_pedal("Crank", "bridgecrank", "Custom_LowerBridge", "@bridgespan", "sounds/Lift01",
                            [box("Plate", (0, 0.02, 0), (0.7, 0.04, 1.6), "#2F6284"),
                             box("Stripe", (0, 0.045, 0), (0.14, 0.01, 1.4), "#FFE14D"),
                             mesh("Wheel", "Cylinder", (0, 0.45, 1.1), (0.7, 0.05, 0.7), "#D83A2E", rot=(90, 0, 0)),
                             box("WheelPost", (0, 0.2, 1.1), (0.12, 0.4, 0.12), "#5A5A5A")],
                            hide=["@ropeRaised"])
    rope = {"name": "RopeRaised", "id": "ropeRaised", "position": [-1.2, 0.9, 1.1],
            "children": [box("Rope", (0, 0, 0), (2.4, 0.04, 0.04), "#E8D9B0", rot=(0, 0, 35))]}
    write_template("props", "PondDrawbridge", {"name": "PondDrawbridge", "children": frame + [span, crank, rope]})


def gas_grill_lit_template():
    """The gas grill of the first garden, already burning: stepping onto its button turns it off
    (flames and glow out, the gas valve's sound) and reports the grill turned off."""
    with open(os.path.join(ROOT, "content", "templates", "props", "GasGrill.json"), encoding="utf-8") as f:
        grill = json.load(f)["object"]
    grill["name"] = "GasGrillLit"
    for child in grill["children"]:
        if child.get("id") in ("grillflames", "grillembers"):
            child["active"] = True
        if child.get("id") == "ignition":
            for component in child["components"]:
                if component["type"] == "ReportMission":
                    component["m_missionSubType"] = "Custom_GrillTurnOff"
                if component["type"] == "TriggerEvent":
                    component["m_eventAudio"] = {"Clip": "sounds/ValveClose01", "Volume": 1}
                    component["m_hideObjects"] = ["@grillflames", "@grillembers", "@grillbuttonup"]
                    component.pop("m_showObjects", None)
    write_template("props", "GasGrillLit", grill)


def pond(pos, radius):
    """A garden pond in the lawn: a stone rim, dark water, lily pads, reeds and a stepping stone."""
    x, z = pos
    kids = [mesh("Rim", "Cylinder", (0, 0.1, 0), (radius * 2 + 0.8, 0.1, radius * 2 + 0.8), "#A39C90"),
            mesh("Water", "Cylinder", (0, 0.16, 0), (radius * 2, 0.08, radius * 2), "#3B7F9C"),
            mesh("Deep", "Cylinder", (0, 0.17, 0), (radius * 1.2, 0.08, radius * 1.2), "#2F6A85")]
    for i, (px, pz, s) in enumerate(((-2.0, 1.5, 1.0), (1.8, -2.2, 0.8), (2.5, 1.0, 0.7), (-1.2, -2.8, 0.9),
                                     (-3.0, -0.5, 0.6))):
        kids.append(mesh(f"LilyPad{i}", "Cylinder", (px, 0.22, pz), (s, 0.01, s), "#5FA04A"))
    kids += [mesh("LilyFlower", "Sphere", (-2.0, 0.32, 1.5), (0.3, 0.2, 0.3), "#F29BC1"),
             mesh("Frog", "Sphere", (1.8, 0.35, -2.2), (0.35, 0.25, 0.3), "#6DAE4F")]
    for i in range(9):
        rx, rz = (radius + 0.2) * (0.6 + 0.05 * (i % 3)), -radius * 0.8 + i * radius * 0.2
        kids.append(box(f"Reed{i}", (rx, 0.9, rz), (0.06, 1.8 - 0.1 * (i % 4), 0.06), "#4E7A33"))
    return group("Pond", (x, LAWN_Y, z), kids)


def level2():
    """The pond: a toy drone on the first wall, a dash onto the bench, the crank that lets the
    footbridge down over the pond, the turn and the burning grill to turn off."""
    objects = level_head(SKY, "#FFEBC8", [view("introGoal", (30.0, 7.5, 36.0), (24, -60, 0), 1.3),
                                          view("introBridge", (7.5, 3.0, 20.0), (12, -60, 0), 1.5)])
    objects += brick_wall("GardenWall", -1.5, 1.5, -6.0, 12.0)
    objects += bench("Bench", -1.4, 1.4, 14.5, 24.0)
    objects += brick_wall("PondWall", -1.5, 1.5, 32.3, 44.0)
    objects += bench("LongBench", 1.5, 30.0, 41.1, 43.9)
    objects += [plant_pot("WallPot", (-1.0, 0, 8.0), 0.7),
                plant_pot("CornerPot", (-1.0, 0, 43.2), 0.8, "#E8475A"),
                box("BenchCushion", (22.0, 0.06, 43.3), (1.4, 0.12, 0.5), "#F5D33B")]
    objects += garden(44.0, fence_x=40.0, pool=(30.0, 20.0), pool_radius=2.4, kettle_barbecue=False)
    objects.append(pond((0.0, 28.2), 5.0))
    objects.append({"template": "templates/props/PondDrawbridge", "name": "PondDrawbridge",
                    "position": [0, 0, 24.0], "rotation": [0, -90, 0]})
    objects.append({"template": "templates/props/GasGrillLit", "name": "GasGrillLit",
                    "position": [13.0, LAWN_Y, 46.3]})
    objects += toy_drone(0.0, 12.0)
    objects += camera_turn("CornerCamera", (0, 0.5, 41.5), (3.0, 1.5, 2.0), 90)
    objects += [sugar(1, 0, 4.0), sugar(2, 0, 18.0), sugar(3, 0, 36.0), sugar(4, 7.0, 42.5), sugar(5, 20.0, 42.5)]
    objects.append(goal(26.5, 42.5, (0, 90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 42.5], [8.0, 0, 42.5], [11.0, 0, 42.5], [13.0, 0, 43.4],
                         [15.0, 0, 42.5], [26.5, 0, 42.5]]))
    write("Ep004Level002", SKY, "#707078", objects)


# ---------------------------------------------------------------- the shed

def tool_wall(x, z0, z1):
    """The shed's side wall facing the walk (towards -x), a pegboard of tools hung on it."""
    cz, sz = (z0 + z1) / 2, z1 - z0
    parts = [box("ShedSideWall", (x + 3.0, LAWN_Y + 4.0, cz), (6.0, 8.0, sz), "#8A6A48"),
             box("ShedRoof", (x + 3.0, LAWN_Y + 8.3, cz), (7.0, 0.3, sz + 1.0), "#5B4636"),
             box("Pegboard", (x - 0.04, 1.6, cz), (0.06, 2.6, sz - 2.0), "#C9A878")]
    for i in range(int((sz - 2.0) / 0.5)):
        for j in range(5):
            parts.append(box(f"PegHole{i}_{j}", (x - 0.08, 0.6 + j * 0.5, z0 + 1.25 + i * 0.5), (0.01, 0.05, 0.05),
                             "#8C6E48"))
    tools = [("Rake", 2.0, "#7A4E2E", "#5A5A5A"), ("Spade", 5.0, "#7A4E2E", "#9CA3AA"),
             ("Saw", 8.0, "#2B2B2B", "#C9CED6"), ("Hoe", 11.0, "#7A4E2E", "#5A5A5A"),
             ("Shears", 14.0, "#D83A2E", "#C9CED6")]
    for name, dz, handle, head in tools:
        z = z0 + dz
        if z > z1 - 1.0:
            break
        parts += [box(name + "Handle", (x - 0.12, 1.5, z), (0.08, 2.0, 0.08), handle),
                  box(name + "Head", (x - 0.12, 2.6 if name != "Spade" else 0.4, z), (0.06, 0.3, 0.6), head)]
    parts += [box("ShedWindow", (x - 0.04, 3.6, z0 + 3.5), (0.05, 1.2, 1.6), "#8FBFD9"),
              box("ShedWindowFrame", (x - 0.03, 3.6, z0 + 3.5), (0.04, 1.35, 1.75), "#FFFFFF")]
    return parts


def workbench(name, z0, z1):
    """The potting bench along the tool wall: the garden table's top on sturdier legs, a vice."""
    parts = garden_table(name, z0, z1, 3.0)
    parts += [box(name + "Vice", (1.25, 0.2, z0 + 2.0), (0.4, 0.4, 0.5), "#2F6284"),
              box(name + "Shelf", (0, -2.8, (z0 + z1) / 2), (2.6, 0.1, z1 - z0 - 1.0), "#8C5A31")]
    for i, dz in enumerate((1.5, 4.5, 7.5)):
        parts.append(plant_pot(f"SeedPot{i}", (0.4 * (-1) ** i, -2.75, z0 + dz), 0.5))
    return parts


def log_pile(name, pos):
    """A pile of sawn logs on the lawn under a gap: the chainsaw ends here."""
    x, z = pos
    logs = []
    for i, (lx, ly, lz) in enumerate(((-0.6, 0.4, 0), (0.6, 0.4, 0), (0, 1.1, 0), (-0.6, 0.4, 1.4), (0.6, 0.4, 1.4),
                                      (0, 1.1, 1.4))):
        logs.append(mesh(f"Log{i}", "Cylinder", (lx, ly, lz - 0.7), (0.75, 0.6, 0.75), "#8C5A31", rot=(90, 0, 0)))
        logs.append(mesh(f"LogEnd{i}", "Cylinder", (lx, ly, lz - 1.31), (0.6, 0.02, 0.6), "#D9B98A", rot=(90, 0, 0)))
    return group(name, (x, LAWN_Y, z), logs + [box("ChoppingBlock", (1.8, 0.5, 0), (1.0, 1.0, 1.0), "#A97A42")])


def watering_can(name, pos):
    x, y, z = pos
    return group(name, (x, y, z), [mesh("Can", "Cylinder", (0, 0.35, 0), (0.6, 0.35, 0.6), "#3E9A5A"),
                                   box("Spout", (0.45, 0.5, 0), (0.6, 0.08, 0.08), "#3E9A5A", rot=(0, 0, 35)),
                                   box("Grip", (-0.1, 0.8, 0), (0.5, 0.06, 0.06), "#2E7A48")])


def finish_right_turn(scene, objects, corner_z, goal_x, lollipop, cubes):
    """Ends and writes a level that runs along +z and turns right at `corner_z` towards the cage
    at `goal_x`: the lollipop, the camera turn, the sugar cubes, the cage and the path."""
    objects.append({"template": "templates/collectibles/Lollipop", "name": "Lollipop",
                    "position": [lollipop[0], 0, lollipop[1]]})
    objects += camera_turn("CornerCamera", (0, 0.5, corner_z - 1.0), (3.0, 1.5, 2.0), 90)
    objects += [sugar(i + 1, x, z) for i, (x, z) in enumerate(cubes)]
    objects.append(goal(goal_x, corner_z, (0, 90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, corner_z], [8.0, 0, corner_z], [goal_x, 0, corner_z]]))
    write(scene, SKY, "#707078", objects)


def level3():
    """The shed and its tool wall: the chainsaw wakes behind the start, hops the first gap after
    the figure, follows it round the corner and falls onto the log pile at the second gap."""
    objects = level_head(SKY, "#FFE2B8", [view("introGoal", (31.0, 7.0, 14.0), (26, -20, 0), 1.3),
                                          view("introSaw", (-3.2, 2.4, -8.5), (14, 40, 0), 1.4)])
    objects += workbench("Workbench", -6.0, 12.0)
    objects += brick_wall("ShedWall", -1.5, 1.5, 14.5, 26.0)
    objects += brick_wall("LogWall", 1.5, 14.0, 23.0, 26.0)
    objects += bench("Bench", 16.5, 34.0, 23.1, 25.9)
    objects += tool_wall(3.2, -6.0, 19.0)
    objects += [watering_can("WateringCan", (20.6, 0, 25.45)), plant_pot("CornerPot", (-1.0, 0, 25.2), 0.8, "#F29BC1"),
                box("SackOfSoil", (-1.0, 0.3, 18.0), (0.7, 0.6, 0.9), "#6B4A2F"),
                box("BenchCushion", (28.0, 0.06, 25.3), (1.4, 0.12, 0.5), "#E8475A")]
    objects += garden(26.0, fence_x=42.0, pool=(26.0, 10.0), pool_radius=2.4)
    objects.append(log_pile("LogPile", (15.25, 24.5)))
    objects += sleeping_chaser("saw", "Saw", "MotorSawChaser", [
        [0, 0, -3.5], [0, 0, 6.0], [0, 0, 11.6], [0, 0.9, 13.25], [0, 0, 14.9], [0, 0, 20.0], [0, 0, 23.5],
        [1.0, 0, 24.5], [8.0, 0, 24.5], [14.45, 0, 24.5]])
    objects.append({"template": "templates/props/Football", "name": "Football", "position": [0.3, 0.3, 19.0]})
    finish_right_turn("Ep004Level003", objects, 24.5, 30.5, (20.0, 24.9),
                      [(0, 4.0), (0, 9.0), (0, 16.5), (7.0, 24.5), (25.0, 24.5)])


# ---------------------------------------------------------------- the vegetable patch

def leaf_blower_chaser_template():
    """The leaf blower with eyes: the chainsaw's running and crashing parts with a blower's
    body, nozzle and a burst of leaves. Pulling its plug (`CollectItem`, once) cuts it out."""
    with open(os.path.join(ROOT, "content", "templates", "enemies", "MotorSawChaser.json"), encoding="utf-8") as f:
        blower = json.load(f)["object"]
    blower["name"], blower["id"] = "LeafBlowerChaser", "blower"
    chaser = next(c for c in blower["components"] if c["type"] == "ChaserGeneric")
    chaser.update({"m_missionDefeatType": "Defeat_LeafBlower", "collectableItemMaxAmount": 1,
                   "chaserDeathCollider": "@blowerDeadly", "chaserAnimation": "@blower",
                   "ObjectsTohideOnExplosion": ["@blowerModel"], "explosionParticles": ["@blowerBlast"]})
    model = {"name": "Model", "id": "blowerModel", "children": [
        box("Body", (0, 0.5, -0.3), (0.8, 0.7, 0.9), "#F2C230"),
        box("Motor", (0, 0.55, -0.85), (0.6, 0.55, 0.3), "#2B2B2B"),
        box("Handle", (0, 1.0, -0.35), (0.12, 0.12, 0.7), "#2B2B2B"),
        mesh("Tube", "Cylinder", (0, 0.35, 0.6), (0.34, 0.7, 0.34), "#F2C230", rot=(90, 0, 0)),
        mesh("Nozzle", "Cylinder", (0, 0.35, 1.3), (0.24, 0.06, 0.24), "#2B2B2B", rot=(90, 0, 0)),
        mesh("EyeL", "Sphere", (-0.2, 0.7, 0.16), (0.2, 0.2, 0.1), "#FFFFFF"),
        mesh("EyeR", "Sphere", (0.2, 0.7, 0.16), (0.2, 0.2, 0.1), "#FFFFFF"),
        mesh("PupilL", "Sphere", (-0.19, 0.68, 0.21), (0.09, 0.09, 0.05), "#111111"),
        mesh("PupilR", "Sphere", (0.19, 0.68, 0.21), (0.09, 0.09, 0.05), "#111111"),
        box("Brows", (0, 0.84, 0.17), (0.5, 0.04, 0.02), "#111111"),
        {"name": "Gust", "position": [0, 0.35, 1.4],
         "components": [{"type": "ParticleSystem", "playOnAwake": True, "looping": True, "duration": 0.5,
                         "startLifetime": 0.5, "startSpeed": 6, "startSize": 0.18, "startColor": "#C98A3A",
                         "gravityModifier": 0.2, "simulationSpace": "World", "emission": {"rateOverTime": 30,
                                                                                          "bursts": []},
                         "shape": {"type": "Cone", "angle": 18, "radius": 0.1}}]}]}
    deadly = {"name": "Deadly", "id": "blowerDeadly", "position": [0, 0.4, 0.2],
              "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.9, 0.8, 2.4]},
                             {"type": "DeathObject", "m_causeOfDeath": "Hit",
                              "m_cameraShakeValues": {"Power": 0.3, "Time": 0.5}}]}
    blast = {"name": "Blast", "id": "blowerBlast", "position": [0, 0.6, 0],
             "components": [{"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.3,
                             "startLifetime": 1.2, "startSpeed": 5, "startSize": 0.35, "startColor": "#C98A3A",
                             "gravityModifier": 0.3, "simulationSpace": "World",
                             "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 50}]},
                             "shape": {"type": "Sphere", "radius": 0.4}}]}
    blower["children"] = [model, deadly, blast]
    write_template("enemies", "LeafBlowerChaser", blower)


def plank_path(name, x0, x1, z0, z1):
    """A boardwalk on posts between the vegetable beds; its boards are the walkway."""
    cx, cz, sx, sz = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    long_x = sx > sz
    parts = [box(name, (cx, -0.15, cz), (sx, 0.3, sz), "#B98A52", ground=True)]
    length = sx if long_x else sz
    for i in range(int(length / 0.6)):
        t = -length / 2 + 0.3 + i * 0.6
        pos, size = ((cx + t, 0.003, cz), (0.04, 0.01, sz - 0.1)) if long_x else ((cx, 0.003, cz + t), (sx - 0.1, 0.01, 0.04))
        parts.append(box(f"{name}Gap{i}", pos, size, "#8C5A31"))
    for i in range(int(length // 3) + 1):
        t = -length / 2 + 0.3 + i * (length - 0.6) / max(1, int(length // 3))
        for side in (-1, 1):
            pos = (cx + t, -2.2, cz + side * (sz / 2 - 0.25)) if long_x else (cx + side * (sx / 2 - 0.25), -2.2, cz + t)
            parts.append(box(f"{name}Post{i}_{side}", pos, (0.25, 3.7, 0.25), "#7A4E2E"))
    return parts


def vegetable_bed(name, pos, size, crop):
    """A timber-edged bed of soil on the lawn with rows of one crop."""
    x, z = pos
    sx, sz = size
    kids = [box("Soil", (0, 0.2, 0), (sx, 0.4, sz), "#5A3C24"),
            box("EdgeA", (0, 0.25, -sz / 2), (sx + 0.2, 0.5, 0.12), "#8C5A31"),
            box("EdgeB", (0, 0.25, sz / 2), (sx + 0.2, 0.5, 0.12), "#8C5A31"),
            box("EdgeC", (-sx / 2, 0.25, 0), (0.12, 0.5, sz), "#8C5A31"),
            box("EdgeD", (sx / 2, 0.25, 0), (0.12, 0.5, sz), "#8C5A31")]
    for i in range(int(sx / 1.0)):
        for j in range(int(sz / 1.2)):
            px, pz = -sx / 2 + 0.5 + i * 1.0, -sz / 2 + 0.6 + j * 1.2
            if crop == "cabbage":
                kids.append(mesh(f"Cabbage{i}_{j}", "Sphere", (px, 0.65, pz), (0.7, 0.55, 0.7), "#8CC26B"))
            elif crop == "carrot":
                kids += [box(f"CarrotTop{i}_{j}", (px, 0.65, pz), (0.12, 0.5, 0.12), "#4E9A3A"),
                         mesh(f"Carrot{i}_{j}", "Cylinder", (px, 0.42, pz), (0.16, 0.05, 0.16), "#F07F1E")]
            else:
                kids += [box(f"Cane{i}_{j}", (px, 1.3, pz), (0.05, 2.2, 0.05), "#C9A878"),
                         mesh(f"Leaves{i}_{j}", "Sphere", (px, 1.2, pz), (0.6, 1.2, 0.6), "#3F7A3A"),
                         mesh(f"Tomato{i}_{j}", "Sphere", (px + 0.22, 1.0, pz - 0.2), (0.22, 0.22, 0.22), "#D83A2E")]
    return group(name, (x, LAWN_Y, z), kids)


def scarecrow(pos):
    x, z = pos
    return group("Scarecrow", (x, LAWN_Y, z), [
        box("Pole", (0, 2.5, 0), (0.15, 5.0, 0.15), "#7A4E2E"),
        box("Arms", (0, 3.8, 0), (2.6, 0.12, 0.12), "#7A4E2E"),
        box("Shirt", (0, 3.4, 0), (1.0, 1.4, 0.4), "#3E7FA8"),
        mesh("Head", "Sphere", (0, 4.6, 0), (0.7, 0.75, 0.7), "#E8D9B0"),
        mesh("Hat", "Cylinder", (0, 5.05, 0), (1.2, 0.05, 1.2), "#C9A040"),
        mesh("HatTop", "Cylinder", (0, 5.3, 0), (0.6, 0.25, 0.6), "#C9A040")])


def garden_socket(pos, chaser_id):
    """A garden power socket on a post beside the walk, the blower's plug in it; stepping past
    it pulls the plug and cuts the blower out."""
    x, z = pos
    return [{"name": "SocketPost", "position": [x, 0, z + 1.25], "children": [
                box("Post", (0, 0.45, 0), (0.2, 0.9, 0.2), "#5A5A5A"),
                box("Socket", (0, 0.85, -0.12), (0.3, 0.3, 0.06), "#EDEDE6")]},
            {"name": "PlugIn", "id": "plugIn", "position": [x, 0.85, z + 1.06],
             "children": [box("Plug", (0, 0, 0), (0.16, 0.16, 0.14), "#2B2B2B"),
                          box("Cord", (0, -0.42, -0.1), (0.05, 0.85, 0.05), "#F07F1E")]},
            {"name": "PlugOut", "id": "plugOut", "active": False, "position": [x, 0.06, z + 0.2],
             "children": [box("Plug", (0, 0, 0), (0.16, 0.12, 0.16), "#2B2B2B"),
                          box("Prongs", (0, 0, -0.12), (0.1, 0.03, 0.08), "#D9C07A")]},
            {"name": "PlugTrigger", "position": [x, 0.5, z], "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [1.0, 1.5, 3.0]},
                {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False, "m_rewindOnRevive": False,
                 "m_eventAudio": {"Clip": "sounds/TriggerButtonBeep", "Volume": 1},
                 "m_hideObjects": ["@plugIn"], "m_showObjects": ["@plugOut"],
                 "m_customEvents": [[{"target": "@" + chaser_id, "component": "ChaserGeneric",
                                      "op": "CollectItem"}]]}]}]


def level4():
    """The vegetable patch: the leaf blower wakes behind the start and chases over the first
    gap and round the corner until the figure pulls its plug; a dash breaks a wine bottle."""
    objects = level_head(SKY, "#FFEFCF", [view("introGoal", (30.0, 7.0, 15.0), (26, -25, 0), 1.3),
                                          view("introBlower", (-3.2, 2.4, -8.5), (14, 35, 0), 1.4)])
    objects += plank_path("Boardwalk", -1.5, 1.5, -6.0, 13.0)
    objects += brick_wall("PatchWall", -1.5, 1.5, 15.5, 27.0)
    objects += brick_wall("BackWall", 1.5, 12.0, 24.0, 27.0)
    objects += bench("Bench", 14.5, 32.0, 24.1, 26.9)
    objects += garden(27.0, fence_x=42.0, pool=(34.0, 8.0), pool_radius=2.2, kettle_barbecue=False)
    objects += [vegetable_bed("CabbageBed", (5.0, 4.0), (4.0, 10.0), "cabbage"),
                vegetable_bed("CarrotBed", (5.0, 16.0), (4.0, 8.0), "carrot"),
                vegetable_bed("TomatoBed", (-4.5, 14.0), (2.5, 8.0), "tomato"),
                vegetable_bed("CabbageBed2", (10.5, 20.0), (3.0, 6.0), "cabbage"),
                scarecrow((10.0, 9.0)),
                box("CabbageCrate", (-0.9, 0.3, 26.5), (0.8, 0.6, 0.8), "#A97A42"),
                mesh("CrateCabbage", "Sphere", (-0.9, 0.75, 26.5), (0.6, 0.45, 0.6), "#8CC26B"),
                box("Trowel", (0.9, 0.02, 20.0), (0.15, 0.03, 0.5), "#9CA3AA")]
    objects += sleeping_chaser("blower", "Blower", "LeafBlowerChaser", [
        [0, 0, -3.5], [0, 0, 6.0], [0, 0, 12.6], [0, 0.9, 14.25], [0, 0, 15.9], [0, 0, 21.0], [0, 0, 24.5],
        [1.0, 0, 25.5], [8.0, 0, 25.5], [12.45, 0, 25.5]])
    objects += garden_socket((7.0, 25.5), "blowerChaser")
    objects.append(bottle(1, 0, 16.6))
    finish_right_turn("Ep004Level004", objects, 25.5, 28.5, (0.0, 25.5),
                      [(0, 4.0), (0, 9.0), (0, 21.0), (5.0, 25.5), (22.0, 25.5)])


# ---------------------------------------------------------------- the front gate

def garden_sprinkler_template():
    """The lawn sprinkler on a stone pedestal, its jet level and its sweep slow (placed 2.4 units
    above the walk, the jet clears the walk and passes through a gap in a hedge only while it
    points at the gap: once every 6 s).
    A garden tap switches it off: `Stop` and the sprinkler's own `ReportMission`."""
    with open(os.path.join(ROOT, "content", "templates", "hazards", "Sprinkler.json"), encoding="utf-8") as f:
        sprinkler = json.load(f)["object"]
    write_clip("GardenSprinklerSweep", {"length": 12.0, "wrapMode": "Loop", "curves": [
        {"property": "localEulerAngles.y", "keys": [[0, -60], [6.0, 60], [12.0, -60]], "tangents": "smooth"}]})
    sweep = sprinkler["children"][1]
    sweep["components"][0].update({"clip": "clips/level/GardenSprinklerSweep",
                                   "clips": ["clips/level/GardenSprinklerSweep"]})
    sweep["children"][0]["children"][0]["rotation"] = [0, 0, 0]
    root = {"name": "GardenSprinkler", "id": "gardenSprinkler",
            "components": [{"type": "ReportMission", "m_missionType": "Defeat", "m_missionSubType": "Defeat_Sprinkler",
                            "m_count": 1}],
            "children": [mesh("Pedestal", "Cylinder", (0, -3.0, 0), (0.7, 3.0, 0.7), "#C9C1B3"),
                         mesh("PedestalTop", "Cylinder", (0, 0.0, 0), (1.2, 0.1, 1.2), "#B8B0A2"),
                         mesh("Bowl", "Cylinder", (0, 1.0, 0), (1.4, 0.15, 1.4), "#C9C1B3"),
                         mesh("BowlStem", "Cylinder", (0, 0.5, 0), (0.4, 0.5, 0.4), "#C9C1B3"),
                         dict(sprinkler, position=[0, 1.15, 0])]}
    write_template("hazards", "GardenSprinkler", root)


def hedge(name, x0, x1, z0, z1, top=1.5):
    """A clipped hedge on the lawn whose top stands above the walk; it stops the sprinkler's jet."""
    h = top - LAWN_Y
    return {"name": name, "position": [(x0 + x1) / 2, LAWN_Y + h / 2, (z0 + z1) / 2], "scale": [x1 - x0, h, z1 - z0],
            "components": [{"type": "BoxCollider"},
                           {"type": "MeshRenderer", "mesh": "Cube", "material": {"color": "#3F7A3A"}}]}


def garden_tap(pos, sprinkler_id, hose_to):
    """A garden tap on a post beside the walk with the hose to the sprinkler; stepping past it
    turns the water off."""
    x, z = pos
    hx, hz = hose_to
    return [group("GardenTap", (x + 1.3, 0, z), [box("Post", (0, 0.5, 0), (0.25, 1.0, 0.25), "#8C5A31"),
                                                  box("Pipe", (-0.2, 0.8, 0), (0.2, 0.1, 0.1), "#C9A040"),
                                                  mesh("Handle", "Cylinder", (-0.25, 0.95, 0), (0.3, 0.04, 0.3),
                                                       "#D83A2E")]),
            box("Hose", ((x + 1.3 + hx) / 2, LAWN_Y + 0.04, (z + hz) / 2),
                (abs(hx - x - 1.3) + 0.08, 0.06, abs(hz - z) + 0.08), "#4E9A3A"),
            {"name": "TapTrigger", "position": [x, 0.5, z], "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [3.0, 1.5, 1.0]},
                {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False, "m_rewindOnRevive": False,
                 "m_eventAudio": {"Clip": "sounds/ValveClose01", "Volume": 1},
                 "m_customEvents": [[{"target": f"@{sprinkler_id}/sprinkler", "component": "Sprinkler", "op": "Stop"},
                                     {"target": "@" + sprinkler_id, "component": "ReportMission",
                                      "op": "ReportProgress"}]]}]}]


def level5():
    """The front gate: the sprinkler sweeps through a gap in the hedge across the walk, the tap
    turns it off, the key round the corner opens the garden gate before the cage."""
    objects = level_head(SKY, "#FFE9C4", [view("introGoal", (20.0, 6.0, 12.0), (24, -40, 0), 1.3),
                                          view("introSprinkler", (-3.0, 3.0, 6.0), (14, 60, 0), 1.5)])
    objects += brick_wall("GardenWall", -1.5, 1.5, -6.0, 22.0)
    objects += brick_wall("FrontWall", 1.5, 20.0, 19.0, 22.0)
    objects += garden(22.0, fence_x=40.0, pool=(30.0, 6.0), pool_radius=2.2)
    gap_z = 12.0
    objects += [hedge("HedgeNear", 2.2, 3.4, -6.0, gap_z - 2.5), hedge("HedgeFar", 2.2, 3.4, gap_z + 2.5, 18.4),
                {"template": "templates/hazards/GardenSprinkler", "name": "GardenSprinkler", "id": "sprinkler1",
                 "position": [7.0, 0.85, gap_z], "rotation": [0, -90, 0]}]
    objects += garden_tap((0, 17.0), "sprinkler1", (7.0, gap_z))
    objects.append({"template": "templates/collectibles/Key", "name": "Key", "id": "key", "position": [7.0, 0, 20.5]})
    objects.append({"template": "templates/props/GardenGate", "name": "GardenGate", "id": "gate",
                    "position": [12.0, 0, 20.5], "rotation": [0, 90, 0]})
    objects.append({"name": "KeyTrigger", "position": [7.0, 0.9, 20.5], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [1.2, 1.5, 3.0]},
        {"type": "ReportMission", "m_missionType": "Custom", "m_missionSubType": "Custom_OpenGate", "m_count": 1},
        {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False, "m_rewindOnRevive": False,
         "m_hideObjects": ["@gate/blocker"], "m_delayBeforeHideShowObjects": 0.5, "m_playAnimations": ["@gate"],
         "m_delayBeforePlayStopAnimations": 0.5,
         "m_customEvents": [[{"target": "@gate", "component": "AudioSource", "op": "Play"},
                             {"target": "@keyTriggerReport", "component": "ReportMission", "op": "ReportProgress"}]],
         "m_delayBeforeCustomEvents": 0.5}], "id": "keyTriggerReport"})
    objects += camera_turn("CornerCamera", (0, 0.5, 19.5), (3.0, 1.5, 2.0), 90)
    objects += [sugar(1, 0, 4.0), sugar(2, 4.0, 20.5), sugar(3, 15.0, 20.5)]
    objects.append(goal(16.5, 20.5, (0, 90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 20.5], [8.0, 0, 20.5], [16.5, 0, 20.5]]))
    write("Ep004Level005", SKY, "#707078", objects)


def main():
    tennis_ball_template()
    tennis_machine_template()
    level1()
    drawbridge_template()
    gas_grill_lit_template()
    level2()
    level3()
    leaf_blower_chaser_template()
    level4()
    garden_sprinkler_template()
    level5()


if __name__ == "__main__":
    main()
