#!/usr/bin/env python3
"""Writes the second gym levels (content/scenes/Ep006Level00N.json) and the props they add.

They stand in further rooms of the same sports centre as scripts/gym_levels.py and reuse its
walkways (crash mats, vaulting boxes, benches, balance beams), its hall and its hazards. Edit
the layouts here and run the script again rather than editing the scene files:

    python3 scripts/gym2_levels.py
"""

from backyard_levels import animation_pedal, box, camera_turn, goal, group, level_head, mesh, path, sugar, write, write_template
from driveway_levels import lollipop, sleeping_chaser, write_chaser, write_json
from gym_levels import (FLOOR_Y, balance_beam, ball_cart, big_hall_walkways, dumbbell, dumbbell_drone, dumbbell_rack,
                        floor_mat, gym_ambience, gym_bench, gym_bottle, hall, launcher, look, mat_stack, mat_trolley,
                        plate_stack, vault_box, wake_launcher)

BAR_HEIGHT = 3.6
BAR_END = 1.4
RACK_DEPTH = 2.8
TROLLEY_PHASE = 2.0
LAST_TROLLEY_PHASE = 1.6


def plate(name, pos, size=0.9, color="#1F252D"):
    """A rubber weight plate standing on its edge, its hole along local x."""
    return {"name": name, "position": list(pos), "children": [
        mesh("Disc", "Cylinder", (0, 0, 0), (size, 0.06, size), color, rot=(0, 0, 90)),
        mesh("Rim", "Cylinder", (0, 0, 0), (size + 0.04, 0.04, size + 0.04), "#3A424C", rot=(0, 0, 90)),
        mesh("Hub", "Cylinder", (0, 0, 0), (0.16, 0.07, 0.16), "#A7AEB6", rot=(0, 0, 90))]}


def add_weight_clip():
    """The loose plate lifts off its stand, swings over and slides onto the bar's free end."""
    stand = (BAR_END + 1.0, FLOOR_Y + 0.5, RACK_DEPTH - 0.9)
    on_bar = (BAR_END - 0.15, FLOOR_Y + BAR_HEIGHT, RACK_DEPTH)
    write_json("clips/level/BarbellAddPlate", {
        "name": "BarbellAddPlate", "length": 0.9, "wrapMode": "Once",
        "curves": [{"property": "localPosition.x",
                    "keys": [[0, stand[0]], [0.35, stand[0]], [0.6, on_bar[0] + 0.5], [0.9, on_bar[0]]],
                    "tangents": "smooth"},
                   {"property": "localPosition.y",
                    "keys": [[0, stand[1]], [0.35, on_bar[1] + 0.6], [0.6, on_bar[1]], [0.9, on_bar[1]]],
                    "tangents": "smooth"},
                   {"property": "localPosition.z",
                    "keys": [[0, stand[2]], [0.35, stand[2] + 0.4], [0.6, on_bar[2]], [0.9, on_bar[2]]],
                    "tangents": "smooth"}]})
    return stand


def barbell_template():
    """A barbell on a squat rack standing on the floor beside a walkway, one end loaded, the other
    bare, a loose plate waiting on a little stand. The origin is a red pad on the walkway at
    walking height; the rack stands RACK_DEPTH along +z. Stepping onto the pad lifts the plate
    onto the bare end with a clank and reports the added weight."""
    stand_pos = add_weight_clip()
    bar_y = FLOOR_Y + BAR_HEIGHT
    rack = [box(f"Upright{s}", (s * (BAR_END - 0.35), FLOOR_Y + 2.1, RACK_DEPTH + 0.25), (0.14, 4.2, 0.14), "#2C3E50")
            for s in (-1, 1)]
    rack += [box(f"Hook{s}", (s * (BAR_END - 0.35), bar_y - 0.1, RACK_DEPTH + 0.1), (0.14, 0.1, 0.35), "#C0392B")
             for s in (-1, 1)]
    rack += [box("RackFoot", (0, FLOOR_Y + 0.05, RACK_DEPTH + 0.25), (2.4, 0.1, 1.2), "#1C2833"),
             mesh("Bar", "Cylinder", (0, bar_y, RACK_DEPTH), (0.07, BAR_END + 0.2, 0.07), "#A7AEB6", rot=(0, 0, 90)),
             plate("LoadedPlate", (-BAR_END + 0.15, bar_y, RACK_DEPTH), color="#7A2E2E"),
             box("PlateStand", (stand_pos[0], FLOOR_Y + 0.1, stand_pos[2]), (0.5, 0.2, 0.5), "#2C3E50"),
             mesh("StandPeg", "Cylinder", (stand_pos[0], FLOOR_Y + 0.3, stand_pos[2]), (0.08, 0.2, 0.08), "#A7AEB6")]
    loose = plate("AddedPlate", stand_pos, color="#7A2E2E")
    loose.update({"id": "barbellplate",
                  "components": [{"type": "Animation", "clip": "clips/level/BarbellAddPlate",
                                  "playAutomatically": False}]})
    marks = [box("PadPlate", (0, 0.005, 0), (1.1, 0.01, 1.1), "#D83A2E"),
             mesh("PadDisc", "Cylinder", (0, 0.012, 0), (0.6, 0.005, 0.6), "#FFE14D")]
    pad = {"name": "WeightPad", "id": "barbellpad", "layer": "Props",
           "components": [
               {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.6, 0], "size": [1.4, 1.4, 3.2]},
               {"type": "ReportMission", "m_missionType": "Custom", "m_missionSubType": "Custom_AddWeight",
                "m_count": 1},
               {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False, "m_rewindOnRevive": False,
                "m_playAnimations": ["@barbellplate"],
                "m_eventAudio": {"Clip": "sounds/MetalImpact01", "Volume": 1},
                "m_customEvents": [[{"target": "@barbellpad", "component": "ReportMission",
                                     "op": "ReportProgress"}]]}]}
    write_template("props", "GymBarbell", {"name": "GymBarbell", "children": rack + marks + [loose, pad]})


# ---------------------------------------------------------------- weights-room scenery

def bench_press(name, pos, yaw=0.0):
    """A padded weight bench with a loaded barbell on its uprights (scenery)."""
    x, z = pos
    kids = [box("Pad", (0, 0.55, 0), (0.5, 0.15, 1.8), "#1C2833"),
            box("Leg", (0, 0.25, 0), (0.2, 0.5, 1.4), "#5D6570"),
            box("UprightL", (-0.6, 0.8, 0.75), (0.08, 1.1, 0.08), "#5D6570"),
            box("UprightR", (0.6, 0.8, 0.75), (0.08, 1.1, 0.08), "#5D6570"),
            mesh("Bar", "Cylinder", (0, 1.35, 0.75), (0.05, 1.0, 0.05), "#A7AEB6", rot=(0, 0, 90)),
            plate("PlateL", (-0.85, 1.35, 0.75), 0.7), plate("PlateR", (0.85, 1.35, 0.75), 0.7)]
    return {"name": name, "position": [x, FLOOR_Y, z], "rotation": [0, yaw, 0], "children": kids}


def mirror_wall(name, x0, x1, z):
    """A long mirror on the far wall of the weights room."""
    return group(name, ((x0 + x1) / 2, FLOOR_Y + 3.2, z - 0.25), [
        box("Frame", (0, 0, 0), (x1 - x0, 3.4, 0.05), "#8D96A0"),
        box("Glass", (0, 0, -0.03), (x1 - x0 - 0.2, 3.2, 0.03), "#C9DCE6"),
        box("Glare", (-(x1 - x0) / 4, 0.2, -0.05), (0.2, 2.4, 0.01), "#EEF6FA", rot=(0, 0, 25))])


# ---------------------------------------------------------------- the levels

def level1():
    """The weights room: the toy drone's dumbbells over the first mats, a dash onto the vaulting
    box, the turn right along a bench past the barbell rack (its pad adds a plate), a dash onto a
    box, a ball machine across the balance beam, mats to the cage."""
    fog = "#D6D8DE"
    objects = level_head(fog, "#FFF4E8", [look("introGoal", (25.0, 5.0, 13.0), (31.0, 0.5, 21.0)),
                                          look("introBarbell", (3.5, 2.5, 16.5), (6.5, 0.2, 23.8), 1.5),
                                          look("introDrone", (-4.0, 2.5, -3.5), (0.0, 3.0, 2.0), 1.0)])
    gym_ambience(objects)
    objects += mat_stack("MatsStart", -1.5, 1.5, -6.0, 10.0)
    objects += vault_box("VaultCorner", -1.6, 1.6, 12.5, 22.5)
    objects += gym_bench("Bench", 1.6, 11.0, 19.5, 22.5)
    objects += vault_box("VaultLanding", 13.5, 17.0, 19.4, 22.6)
    objects += balance_beam("Beam", 17.0, 26.0, 20.25, 21.75)
    objects += mat_stack("MatsEnd", 26.0, 35.0, 19.0, 23.0)
    objects += dumbbell_drone(-2.0, 9.0)
    objects.append({"template": "templates/props/GymBarbell", "name": "GymBarbell", "position": [6.5, 0, 21.0]})
    objects += wake_launcher("BallLauncher", "launcher", (21.5, 16.8), 0, (15.5, 21.0), (1.0, 1.5, 3.4))
    objects += hall(-14.0, 40.0, -14.0, 36.0)
    objects += [dumbbell_rack(f"DumbbellRack{i}", (-12.5, 2.0 + 6.0 * i)) for i in range(4)]
    objects += [bench_press("BenchPress1", (6.0, 4.0)), bench_press("BenchPress2", (10.0, 4.0)),
                bench_press("BenchPress3", (14.0, 4.0)), bench_press("BenchPress4", (28.0, 30.0), 180),
                plate_stack("FloorPlates", (4.0, FLOOR_Y, 10.0), 5), plate_stack("FloorPlatesB", (30.0, FLOOR_Y, 12.0)),
                dumbbell("FloorBell", (24.0, FLOOR_Y + 0.17, 14.0), 0.8, 0.34, yaw=30),
                ball_cart("BallCart", (10.0, 30.0)), floor_mat("FloorMatA", (-6.0, 24.0), (2.0, 4.0)),
                mirror_wall("Mirror", 0.0, 30.0, 36.0)]
    objects += camera_turn("CornerCamera", (0, 0.5, 19.5), (3.2, 1.5, 2.0), 90)
    objects += [sugar(i + 1, x, z) for i, (x, z) in enumerate(
        [(0, 2.0), (0, 7.0), (0, 15.0), (3.5, 21.0), (9.5, 21.0), (15.0, 21.0), (19.5, 21.0), (24.0, 21.0),
         (28.5, 21.0)])]
    objects.append(goal(31.5, 21.0, (0, 90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 20.5], [2.0, 0, 21.0], [31.5, 0, 21.0]]))
    write("Ep006Level001", fog, "#7A7C84", objects)


# ---------------------------------------------------------------- changing-room scenery

def locker_row(name, pos, count=6, yaw=0.0, color="#4F7CAC"):
    """A row of tall steel lockers standing on the floor, their doors facing local -z."""
    x, z = pos
    kids = [box("Plinth", (0, 0.15, 0), (count * 0.9, 0.3, 1.0), "#2C3E50")]
    for i in range(count):
        lx = -count * 0.45 + 0.45 + i * 0.9
        kids += [box(f"Locker{i}", (lx, 2.3, 0), (0.86, 4.0, 1.0), color),
                 box(f"Vent{i}", (lx, 3.8, -0.51), (0.5, 0.3, 0.02), "#2C3E50"),
                 box(f"Handle{i}", (lx + 0.3, 2.4, -0.52), (0.05, 0.3, 0.04), "#D5DBDF"),
                 box(f"Number{i}", (lx, 3.3, -0.51), (0.22, 0.16, 0.01), "#F4F4F0")]
    return {"name": name, "position": [x, FLOOR_Y, z], "rotation": [0, yaw, 0], "children": kids}


def changing_bench(name, pos, yaw=0.0, length=4.0):
    """A low slatted bench with a towel on it (scenery)."""
    x, z = pos
    return {"name": name, "position": [x, FLOOR_Y, z], "rotation": [0, yaw, 0], "children": [
        box("Seat", (0, 0.8, 0), (length, 0.12, 0.8), "#C9A16B"),
        box("LegA", (-length / 2 + 0.3, 0.4, 0), (0.12, 0.8, 0.6), "#8D96A0"),
        box("LegB", (length / 2 - 0.3, 0.4, 0), (0.12, 0.8, 0.6), "#8D96A0"),
        box("Towel", (length / 4, 0.9, 0), (0.9, 0.08, 0.7), "#E8F1F8")]}


def laundry_basket(name, pos):
    """A basket of towels on a walkway (scenery that hides what is behind it)."""
    x, y, z = pos
    return group(name, (x, y, z), [box("Basket", (0, 0.45, 0), (1.1, 0.9, 0.9), "#D9D3C3"),
                                   box("TowelA", (-0.15, 0.95, 0), (0.8, 0.2, 0.7), "#F2F6FA"),
                                   box("TowelB", (0.2, 1.1, 0.05), (0.6, 0.18, 0.6), "#7FB3D5")])


def level2():
    """The changing room: the toy drone over the first mats, a dash onto a narrow bench with a
    ball machine shooting across it, the turn left at the laundry basket hiding the lollipop, the
    mat trolley over the wide gap; gym bottles to kick."""
    fog = "#D5E0E4"
    objects = level_head(fog, "#F0FAFF", [look("introGoal", (-26.0, 5.0, 18.0), (-31.0, 0.5, 25.5), 1.1),
                                          look("introLauncher", (3.0, 3.0, 13.0), (-4.2, 0.6, 17.5), 1.2),
                                          look("introDrone", (-4.0, 2.5, -3.5), (0.0, 3.0, 2.0), 1.0)])
    gym_ambience(objects)
    objects += mat_stack("MatsStart", -1.5, 1.5, -6.0, 9.0)
    objects += gym_bench("Bench", -1.2, 1.2, 11.5, 23.0)
    objects += mat_stack("MatsCorner", -1.6, 1.6, 23.0, 27.5)
    objects += gym_bench("BenchLeft", -10.0, -1.6, 24.0, 27.0)
    objects.append(mat_trolley((-13.25, 25.5), 0, TROLLEY_PHASE))
    objects += mat_stack("MatsEnd", -36.0, -16.5, 23.5, 27.5)
    objects.append(laundry_basket("CornerBasket", (0.3, 0, 26.0)))
    objects.append(lollipop(1.0, 26.9))
    objects += dumbbell_drone(-2.0, 8.0)
    objects += launcher("BallLauncher", "launcher", (-4.2, 17.5), 90, 14.5)
    objects += hall(-42.0, 12.0, -14.0, 38.0)
    objects += [locker_row(f"LockersLeft{i}", (-40.8, 4.0 + 7.0 * i), 6, 90) for i in range(4)]
    objects += [locker_row("LockersRight", (10.8, 8.0), 6, -90, "#A93F3F"),
                locker_row("LockersFar", (-24.0, 36.8), 8, 180, "#3E8E6E"),
                changing_bench("ChangingBenchA", (-30.0, 10.0), 90), changing_bench("ChangingBenchB", (-24.0, 10.0), 90),
                changing_bench("ChangingBenchC", (6.0, 30.0)), laundry_basket("FloorBasket", (7.0, FLOOR_Y, 2.0)),
                floor_mat("ShowerMat", (-8.0, 34.0), (4.0, 2.0), "#5DADE2")]
    objects += camera_turn("CornerCamera", (0, 0.5, 24.0), (3.2, 1.5, 2.0), -90)
    objects += [gym_bottle(1, 0.3, 3.0), gym_bottle(2, -0.3, 7.5), gym_bottle(3, 0.2, 14.0), gym_bottle(4, -0.2, 21.0),
                gym_bottle(5, -4.5, 25.8), gym_bottle(6, -8.0, 25.2), gym_bottle(7, -22.0, 25.7)]
    objects += [sugar(i + 1, x, z) for i, (x, z) in enumerate(
        [(0, 1.5), (0, 5.5), (0, 12.5), (0, 20.0), (-3.0, 25.5), (-9.0, 25.5), (-20.0, 25.5), (-26.0, 25.5)])]
    objects.append(goal(-31.0, 25.5, (0, -90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 25.0], [0.8, 0, 26.6], [-1.5, 0, 25.5], [-31.0, 0, 25.5]]))
    write("Ep006Level002", fog, "#74808A", objects)


# ---------------------------------------------------------------- climbing-wall scenery

HOLD_COLORS = ["#E74C3C", "#F1C40F", "#27AE60", "#8E44AD", "#E67E22", "#3498DB"]


def climbing_wall(name, x, z0, z1, height=11.0):
    """A grey climbing wall along the hall's left wall, dotted with coloured holds, two ropes
    hanging from the top and thick pads at its foot."""
    length = z1 - z0
    kids = [box("Panel", (0.3, height / 2, length / 2), (0.3, height, length), "#9AA3AD")]
    for i in range(int(length // 2)):
        kids.append(box(f"Seam{i}", (0.46, height / 2, 2.0 * i), (0.02, height, 0.04), "#7F8891"))
    for i in range(int(length * height / 5)):
        hz = (i * 2.37) % length
        hy = 0.8 + (i * 1.91) % (height - 1.2)
        kids.append(mesh(f"Hold{i}", "Sphere", (0.5, hy, hz), (0.3, 0.22, 0.34), HOLD_COLORS[i % len(HOLD_COLORS)]))
    for i, rz in enumerate((length * 0.3, length * 0.7)):
        kids.append(mesh(f"Rope{i}", "Cylinder", (1.0, height / 2 + 0.5, rz), (0.05, height / 2 - 0.5, 0.05),
                         "#F4D03F"))
    kids.append(box("FootPad", (1.6, 0.3, length / 2), (2.6, 0.6, length), "#C0392B"))
    return group(name, (x, FLOOR_Y, z0), kids)


def level3():
    """The climbing wall: the shield to carry on the first mats under the toy drone, a dash onto
    the balance beam with a ball machine shooting across it, the turn right at the vaulting box
    where the lollipop hides behind two dumbbells, a second machine across the bench, a dash onto
    the last mats."""
    fog = "#DDD8CC"
    objects = level_head(fog, "#FFF2DE", [look("introGoal", (20.0, 5.0, 18.0), (27.0, 0.5, 27.5), 1.0),
                                          look("introWall", (4.0, 4.0, 6.0), (-13.0, 4.0, 16.0), 1.4),
                                          look("introShield", (-3.0, 2.5, -1.5), (0.0, 0.5, 4.0), 1.0)])
    gym_ambience(objects)
    objects += mat_stack("MatsStart", -1.5, 1.5, -6.0, 10.0)
    objects += balance_beam("Beam", -0.8, 0.8, 12.5, 24.0)
    objects += vault_box("VaultCorner", -1.6, 1.6, 24.0, 29.5)
    objects += gym_bench("Bench", 1.6, 14.0, 26.0, 29.0)
    objects += mat_stack("MatsEnd", 16.5, 31.0, 25.5, 29.5)
    objects.append({"template": "templates/props/CarriableShield", "name": "CarriableShield",
                    "position": [0, 0.6, 4.0]})
    objects += dumbbell_drone(-2.0, 9.0)
    objects += launcher("BallLauncherA", "launcherA", (-4.2, 18.5), 90, 15.5)
    objects += wake_launcher("BallLauncherB", "launcherB", (10.5, 23.3), 0, (5.0, 27.5), (1.0, 1.5, 3.4))
    objects += [dumbbell("CornerBellA", (-0.9, 0.17, 27.6), 0.8, 0.34, yaw=90),
                dumbbell("CornerBellB", (-0.45, 0.17, 28.3), 0.8, 0.34, yaw=0)]
    objects.append(lollipop(-1.0, 28.5))
    objects += hall(-14.0, 40.0, -14.0, 42.0)
    objects.append(climbing_wall("ClimbingWall", -13.8, -4.0, 34.0))
    objects += [ball_cart("BallCart", (6.0, 10.0)), floor_mat("FloorMatA", (10.0, 18.0), (4.0, 2.0)),
                floor_mat("FloorMatB", (22.0, 20.0), (2.0, 4.0), "#E67E22"),
                changing_bench("RestBench", (24.0, 37.0)), dumbbell_rack("DumbbellRack", (38.5, 12.0), 180)]
    objects += camera_turn("CornerCamera", (0, 0.5, 26.5), (3.2, 1.5, 2.0), 90)
    objects += [sugar(i + 1, x, z) for i, (x, z) in enumerate(
        [(0, 1.5), (0, 7.0), (0, 14.0), (0, 21.5), (3.5, 27.5), (11.0, 27.5), (19.0, 27.5), (23.0, 27.5)])]
    objects.append(goal(27.5, 27.5, (0, 90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 26.5], [-0.7, 0, 28.3], [1.5, 0, 27.5], [27.5, 0, 27.5]]))
    write("Ep006Level003", fog, "#7C7A74", objects)


# ---------------------------------------------------------------- the hall with the stage

def gym_gate_template(width=3.2, height=2.8):
    """A steel gate across a walkway (the origin is its foot in the middle) with a roll-up
    grille. A level's key trigger hides `blocker`, plays the gate (the grille rolls up), rings
    it and reports the opened gate through the gate's own `ReportMission`. The grille coils up
    under its housing rather than rising above it, where the camera following the figure
    through the gate would look through its slats."""
    coiled = 0.08
    write_json("clips/level/GymGateOpen", {
        "name": "GymGateOpen", "length": 1.5, "wrapMode": "Once", "curves": [
            {"path": "Bars", "property": "localPosition.y",
             "keys": [[0, 0], [1.2, round(height - 0.05, 2)], [1.35, round(height - 0.15, 2)], [1.5, round(height - 0.1, 2)]], "tangents": "smooth"},
            {"path": "Bars", "property": "localScale.y", "keys": [[0, 1], [1.2, coiled], [1.5, coiled]],
             "tangents": "smooth"}]})
    slats = [box(f"Slat{i}", (0, 0.2 + i * 0.3, 0), (width, 0.24, 0.06), "#B8BCC2" if i % 2 else "#9BA2AA")
             for i in range(int(height / 0.3))]
    frame = [box("PostL", (-width / 2 - 0.1, height / 2 + 0.1, 0), (0.2, height + 0.2, 0.3), "#2C3E50"),
             box("PostR", (width / 2 + 0.1, height / 2 + 0.1, 0), (0.2, height + 0.2, 0.3), "#2C3E50"),
             box("Housing", (0, height + 0.35, 0), (width + 0.4, 0.5, 0.5), "#34495E"),
             box("Sign", (0, height + 0.35, -0.26), (1.4, 0.26, 0.02), "#F2C230"),
             box("Keyhole", (width / 2 - 0.35, 1.0, -0.06), (0.14, 0.22, 0.02), "#F2C230")]
    bars = {"name": "Bars", "children": slats}
    blocker = {"id": "blocker", "name": "Blocker", "position": [0, 1.3, 0],
               "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                              {"type": "BoxCollider", "size": [width, 2.6, 0.3]}, {"type": "StaticObject"}]}
    write_template("props", "GymGate", {
        "id": "gymgate", "name": "GymGate",
        "components": [{"type": "Animation", "clip": "clips/level/GymGateOpen", "playAutomatically": False},
                       {"type": "AudioSource", "clip": "sounds/KeyOpenDoor", "playOnAwake": False, "spatialBlend": 1,
                        "maxDistance": 30},
                       {"type": "ReportMission", "m_missionType": "Custom", "m_missionSubType": "Custom_OpenGate",
                        "m_count": 1}],
        "children": frame + [bars, blocker]})


def key_and_gate(key_pos, gate_pos, yaw):
    """The key on the walkway and the gym gate further on: taking the key opens the gate."""
    (kx, kz), (gx, gz) = key_pos, gate_pos
    return [{"template": "templates/collectibles/Key", "name": "Key", "id": "key", "position": [kx, 0, kz]},
            {"template": "templates/props/GymGate", "name": "GymGate", "id": "gate", "position": [gx, 0, gz],
             "rotation": [0, yaw, 0]},
            {"name": "KeyTrigger", "position": [kx, 0.9, kz], "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [1.2, 1.5, 3.0]},
                {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False, "m_rewindOnRevive": False,
                 "m_hideObjects": ["@gate/blocker"], "m_delayBeforeHideShowObjects": 0.5, "m_playAnimations": ["@gate"],
                 "m_delayBeforePlayStopAnimations": 0.5,
                 "m_customEvents": [[{"target": "@gate", "component": "AudioSource", "op": "Play"},
                                     {"target": "@gate", "component": "ReportMission", "op": "ReportProgress"}]],
                 "m_delayBeforeCustomEvents": 0.5}]}]


def stage(name, x0, x1, z0, z1, height=1.6):
    """A wooden stage along the hall's right wall with red curtains and footlights."""
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    parts = [box(name, (cx, FLOOR_Y + height / 2, cz), (x1 - x0, height, z1 - z0), "#8E5B34"),
             box(name + "Edge", (x0 - 0.02, FLOOR_Y + height - 0.1, cz), (0.05, 0.2, z1 - z0), "#5C3A21"),
             box(name + "Pelmet", (x0 + 0.5, FLOOR_Y + 8.0, cz), (0.3, 1.2, z1 - z0 + 0.4), "#8B1E2D")]
    for i, side in enumerate((-1, 1)):
        parts.append(box(f"{name}Curtain{i}", (x0 + 0.8, FLOOR_Y + height + 3.2, cz + side * ((z1 - z0) / 2 - 1.5)),
                         (0.2, 6.4, 3.0), "#A4243B"))
    for i in range(int((z1 - z0) // 2)):
        parts.append(mesh(f"{name}Footlight{i}", "Sphere", (x0 + 0.3, FLOOR_Y + height + 0.1, z0 + 1.0 + 2.0 * i),
                          (0.25, 0.18, 0.25), "#FFF3C4"))
    return parts


def level5():
    """The hall with the stage: the toy drone over the first mats, the ball machine across the
    balance beam, the turn right, the mat trolley over the wide gap, the key on the last mats
    that opens the gym gate before the cage; gym bottles to kick."""
    fog = "#DCD6E2"
    gate_x = 22.8  # far enough before the cage that its housing does not hide the figure in it
    objects = level_head(fog, "#FFF0F4", [look("introGoal", (22.0, 5.0, 28.0), (29.0, 0.5, 35.5), 1.0),
                                          look("introGate", (gate_x - 7.0, 3.0, 31.0), (gate_x, 1.0, 35.5), 1.2),
                                          look("introDrone", (-4.0, 2.5, -3.5), (0.0, 3.0, 2.0), 1.0)])
    gym_ambience(objects)
    objects += big_hall_walkways(LAST_TROLLEY_PHASE)
    objects += mat_stack("MatsEnd", 16.5, 34.0, 33.5, 37.5)
    objects += dumbbell_drone(-2.0, 11.0)
    objects += launcher("BallLauncher", "launcher", (-4.2, 27.0), 90, 24.0)
    objects += key_and_gate((20.0, 35.5), (gate_x, 35.5), 90)
    objects += hall(-14.0, 46.0, -14.0, 50.0)
    objects += stage("Stage", 38.0, 45.8, 22.0, 48.0)
    objects += [changing_bench(f"HallBench{i}", (8.0 + 6.0 * i, 46.0)) for i in range(4)]
    objects += [ball_cart("BallCart", (5.0, 20.0)), dumbbell_rack("DumbbellRack", (-12.5, 8.0)),
                floor_mat("FloorMatA", (22.0, 20.0), (4.0, 2.0)), floor_mat("FloorMatB", (22.0, 23.0), (4.0, 2.0), "#E67E22")]
    objects += camera_turn("CornerCamera", (0, 0.5, 34.0), (3.2, 1.5, 2.0), 90)
    objects += [gym_bottle(1, 0.3, 5.0), gym_bottle(2, -0.3, 17.0), gym_bottle(3, 5.0, 35.8), gym_bottle(4, 18.5, 35.2),
                gym_bottle(5, 27.0, 35.8)]
    objects += [sugar(i + 1, x, z) for i, (x, z) in enumerate(
        [(0, 2.0), (0, 8.0), (0, 18.0), (0, 24.5), (0, 29.5), (3.0, 35.5), (7.5, 35.5), (22.5, 35.5)])]
    objects.append(goal(30.5, 35.5, (0, 90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 35.0], [2.0, 0, 35.5], [30.5, 0, 35.5]]))
    write("Ep006Level005", fog, "#7A7684", objects)


# ---------------------------------------------------------------- the swimming-pool gallery

def bike_wheel_model():
    """A bicycle wheel on its tyre with a cross face: the rim and spokes spin, the face stays."""
    spokes = [box(f"Spoke{i}", (0, 0, 0), (0.04, 0.03, 1.2), "#D9DDE0", rot=(i * 30, 0, 0)) for i in range(6)]
    return {"name": "Model", "id": "bikewheelModel", "children": [
        {"name": "Spin", "position": [0, 0.65, 0], "children": [
            mesh("Tyre", "Cylinder", (0, 0, 0), (1.3, 0.07, 1.3), "#1E1E1E", rot=(0, 0, 90)),
            mesh("Rim", "Cylinder", (0, 0, 0), (1.18, 0.08, 1.18), "#AEB4B9", rot=(0, 0, 90)),
            mesh("Inside", "Cylinder", (0, 0, 0), (1.1, 0.06, 1.1), "#3E4652", rot=(0, 0, 90)),
            mesh("Hub", "Cylinder", (0, 0, 0), (0.14, 0.2, 0.14), "#6A6B70", rot=(0, 0, 90)), *spokes]},
        mesh("EyeL", "Sphere", (-0.07, 1.05, 0.5), (0.14, 0.18, 0.05), "#FFFFFF"),
        mesh("EyeR", "Sphere", (0.07, 1.05, 0.5), (0.14, 0.18, 0.05), "#FFFFFF"),
        mesh("PupilL", "Sphere", (-0.07, 1.03, 0.53), (0.06, 0.08, 0.02), "#111111"),
        mesh("PupilR", "Sphere", (0.07, 1.03, 0.53), (0.06, 0.08, 0.02), "#111111")]}


def write_bike_wheel():
    """The runaway bicycle wheel (`templates/enemies/BikeWheelChaser`) and its clips."""
    write_json("clips/enemies/BikeWheelRoll", {
        "name": "BikeWheelRoll", "length": 0.5, "wrapMode": "Loop", "curves": [
            {"path": "Model/Spin", "property": "localEulerAngles.x", "keys": [[0, 0], [0.5, 360]], "tangents": "linear"},
            {"path": "Model", "property": "localEulerAngles.z", "keys": [[0, -4], [0.25, 4], [0.5, -4]],
             "tangents": "smooth"}]})
    write_json("clips/enemies/BikeWheelRest", {
        "name": "BikeWheelRest", "length": 1.0, "wrapMode": "Loop", "curves": [
            {"path": "Model", "property": "localEulerAngles.z", "keys": [[0, 0], [1.0, 0]], "tangents": "smooth"}]})
    write_chaser("BikeWheelChaser", "bikewheel", bike_wheel_model(), "sounds/RollerRolling", "Defeat_BikeWheel",
                 ("clips/enemies/BikeWheelRoll", "clips/enemies/BikeWheelRest"), body=((0.4, 1.3, 1.3), 0.65),
                 deadly=((0.5, 1.2, 1.3), (0, 0.65, 0.1)), dust="#9DC9D9", follow_speed=1.6)


def gym_bridge_template(length=8.4):
    """A long gym bench standing on its end at the edge of a gap (the origin is its hinge at the
    near edge at walking height; it falls along +x). Stepping onto the pad before the hinge lets
    it down across the gap as a bridge, and reports the bridge made."""
    write_json("clips/level/GymBridgeLower", {
        "name": "GymBridgeLower", "length": 1.6, "wrapMode": "Once", "curves": [
            {"property": "localEulerAngles.z", "keys": [[0, 85], [1.2, -2], [1.4, 1.0], [1.6, 0]],
             "tangents": "smooth"}]})
    half = length / 2
    span = {"name": "Span", "id": "gymbridgespan", "tag": "Ground", "layer": "Ground", "rotation": [0, 0, 85],
            "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                           {"type": "Animation", "clip": "clips/level/GymBridgeLower", "playAutomatically": False}],
            "children": [{"name": "Seat", "tag": "Ground", "layer": "Ground", "position": [half, -0.1, 0],
                          "scale": [length, 0.2, 2.2],
                          "components": [{"type": "BoxCollider"},
                                         {"type": "MeshRenderer", "mesh": "Cube", "material": {"color": "#D8B07A"}}]},
                         box("Beam", (half, -0.35, 0), (length - 0.6, 0.3, 0.6), "#2B5C96"),
                         box("GrainA", (half, 0.001, -0.5), (length - 0.3, 0.01, 0.05), "#B98A52"),
                         box("GrainB", (half, 0.001, 0.5), (length - 0.3, 0.01, 0.05), "#B98A52")]}
    frame = [box("HingePostL", (-0.1, -0.5, -1.25), (0.2, 1.4, 0.2), "#8D96A0"),
             box("HingePostR", (-0.1, -0.5, 1.25), (0.2, 1.4, 0.2), "#8D96A0"),
             mesh("HingeBar", "Cylinder", (0, -0.15, 0), (0.16, 1.3, 0.16), "#5D6570", rot=(90, 0, 0))]
    pad = animation_pedal("Pad", "gymbridgepad", "Custom_MakeBridge", "@gymbridgespan", "sounds/Lift01",
                          [box("Plate", (0, 0.005, 0), (0.8, 0.01, 1.8), "#D83A2E"),
                           box("Stripe", (0, 0.012, 0), (0.14, 0.01, 1.5), "#FFE14D")])
    write_template("props", "GymBridge", {"name": "GymBridge", "children": frame + [span, pad]})


def coffee_cup(i, x, z):
    """A coffee cup on a landing: the dash that lands on it breaks it."""
    return {"template": "templates/props/CoffeeCupBreakable", "name": f"CoffeeCupBreakable ({i})",
            "position": [x, 0.25, z], "components": [{"type": "BoxCollider", "size": [1.4, 1.0, 1.4]}]}


def pool(name, x0, x1, z0, z1):
    """The swimming pool below the gallery: tiled edges, blue water, lane ropes (no ground)."""
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    parts = [box(name + "Water", (cx, FLOOR_Y + 0.3, cz), (x1 - x0, 0.1, z1 - z0), "#3FA7D6"),
             box(name + "Edge", (cx, FLOOR_Y + 0.35, z0 - 0.3), (x1 - x0 + 0.6, 0.1, 0.6), "#EEF3F6")]
    for i in range(int((z1 - z0) // 2.5)):
        parts.append(box(f"{name}Lane{i}", (cx, FLOOR_Y + 0.37, z0 + 2.5 * (i + 1)), (x1 - x0, 0.06, 0.1),
                         "#E74C3C" if i % 2 else "#F5D020"))
    return parts


def level4():
    """The swimming-pool gallery: a bicycle wheel rolls loose behind the start and chases the
    figure down the first mats; a dash over the pool's edge, where the wheel ends with a splash;
    the turn right, the pad that lets a bench down over the wide gap, two more dashes; each dash
    lands on a coffee cup."""
    fog = "#D2E4EC"
    write_bike_wheel()
    objects = level_head(fog, "#EEF9FF", [look("introWheel", (2.0, 1.6, -1.0), (0.0, 0.6, -3.5), 1.3),
                                          look("introBridge", (6.0, 3.5, 17.0), (12.0, 1.0, 23.5), 1.3)])
    gym_ambience(objects)
    objects += mat_stack("MatsStart", -1.5, 1.5, -6.0, 13.6)
    objects += vault_box("VaultCorner", -1.6, 1.6, 16.1, 25.5)
    objects += gym_bench("Bench", 1.6, 9.0, 22.0, 25.0)
    objects.append({"template": "templates/props/GymBridge", "name": "GymBridge", "position": [9.0, 0, 23.5]})
    objects += mat_stack("MatsMiddle", 17.4, 24.0, 21.5, 25.5)
    objects += mat_stack("MatsNext", 26.5, 30.5, 21.5, 25.5)
    objects += mat_stack("MatsEnd", 33.0, 40.0, 21.5, 25.5)
    objects += pool("Pool", -12.0, 44.0, 13.8, 21.0)
    objects += sleeping_chaser("BikeWheelChaser", "bikewheel", "BikeWheel", (0, 0, -3.5), [
        [0, 0, -3.5], [0, 0, 6.0], [0, 0, 13.4], [0, 0.3, 14.2], [0, -0.6, 15.0]], wake_width=3.0)
    objects += hall(-14.0, 46.0, -14.0, 34.0)
    objects += [changing_bench(f"GalleryBench{i}", (6.0 + 7.0 * i, 31.0)) for i in range(4)]
    objects += [floor_mat("FloorMatA", (-8.0, 26.0), (2.0, 4.0), "#5DADE2"), ball_cart("BallCart", (-8.0, 4.0))]
    objects += camera_turn("CornerCamera", (0, 0.5, 22.5), (3.2, 1.5, 2.0), 90)
    objects += [coffee_cup(1, 0, 16.8), coffee_cup(2, 27.2, 23.5), coffee_cup(3, 33.7, 23.5)]
    objects += [sugar(i + 1, x, z) for i, (x, z) in enumerate(
        [(0, 2.0), (0, 8.0), (0, 19.0), (4.0, 23.5), (13.0, 23.5), (20.0, 23.5), (36.0, 23.5)])]
    objects.append(goal(37.5, 23.5, (0, 90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 22.5], [2.0, 0, 23.5], [37.5, 0, 23.5]]))
    write("Ep006Level004", fog, "#767E84", objects)


def main():
    barbell_template()
    level1()
    level2()
    level3()
    gym_bridge_template()
    level4()
    gym_gate_template()
    level5()


if __name__ == "__main__":
    main()
