#!/usr/bin/env python3
"""Writes the first gym levels (content/scenes/Ep005Level00N.json) and the gym props they need.

Each level walks along the tops of gym things (stacks of blue crash mats, wooden vaulting boxes,
a long bench, a balance beam, a treadmill) three units above the rubber floor of one sports
hall: wall bars along the left wall, windows high on the right wall, strip lights under the
ceiling, racks of dumbbells, a basketball hoop and the court lines around. Edit the layouts
here and run the script again rather than editing the scene files:

    python3 scripts/gym_levels.py
"""

import math

from backyard_levels import (box, camera_turn, goal, group, level_head, mesh, path, sugar, toy_drone, view, write,
                             write_template)
from ball_machine import ball_spawner, ball_template, machine_face, wake_trigger
from driveway_levels import lollipop, with_ambience, write_json

FLOOR_Y = -3.0
RUBBER = "#3E4652"
MAT_BLUE = "#2F6DB5"
LEATHER = "#E3D3B0"
WOOD = "#C48E52"
HALL_WALL = "#E9E6DA"
WAINSCOT = "#3D6FA5"


def look(vid, pos, target, duration=1.3):
    """An introduction view at `pos` looking at `target`."""
    dx, dy, dz = (t - p for t, p in zip(target, pos))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return view(vid, pos, (round(pitch, 1), round(yaw, 1), 0), duration)


# ---------------------------------------------------------------- walkways (tops at y = 0)

def mat_stack(name, x0, x1, z0, z1):
    """Three blue crash mats piled up; the top mat is the walkway."""
    cx, cz, sx, sz = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    parts = [box(name, (cx, -0.5, cz), (sx, 1.0, sz), MAT_BLUE, ground=True)]
    for i, (y, grow, color) in enumerate(((-1.5, 0.15, "#2A5F9E"), (-2.5, 0.05, MAT_BLUE))):
        parts.append(box(f"{name}Mat{i}", (cx + grow, y, cz - grow), (sx + grow, 0.98, sz + grow), color))
    long_x = sx > sz
    length = sx if long_x else sz
    for i, y in enumerate((-0.5, -1.5, -2.5)):
        if long_x:
            parts.append(box(f"{name}Seam{i}", (cx, y, z0 - 0.01), (sx - 0.4, 0.06, 0.02), "#DDE6F2"))
        else:
            parts.append(box(f"{name}Seam{i}", (x1 + 0.01, y, cz), (0.02, 0.06, sz - 0.4), "#DDE6F2"))
    for i in range(int(length // 3)):
        off = -length / 2 + 1.5 + i * 3
        pos = (cx + off, -0.5, z0 - 0.03) if long_x else (x1 + 0.03, -0.5, cz + off)
        parts.append(box(f"{name}Handle{i}", pos, (0.5, 0.12, 0.05) if long_x else (0.05, 0.12, 0.5), "#1C2B44"))
    return parts


def vault_box(name, x0, x1, z0, z1):
    """A wooden vaulting box: a leather-topped lid over stacked frames, wider towards the floor."""
    cx, cz, sx, sz = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    parts = [box(name, (cx, -0.25, cz), (sx, 0.5, sz), LEATHER, ground=True)]
    for i in range(4):
        grow = 0.1 + i * 0.12
        parts.append(box(f"{name}Frame{i}", (cx, -0.85 - i * 0.6, cz), (sx + grow, 0.56, sz + grow),
                         WOOD if i % 2 == 0 else "#B57F45"))
        parts.append(box(f"{name}Gap{i}", (cx, -0.57 - i * 0.6, cz), (sx + grow + 0.02, 0.04, sz + grow + 0.02),
                         "#6B4A2F"))
    long_x = sx > sz
    hole = (0.9, 0.25, 0.04) if long_x else (0.04, 0.25, 0.9)
    for side in (-1, 1):
        pos = (cx, -1.45, cz + side * (sz / 2 + 0.2)) if long_x else (cx + side * (sx / 2 + 0.2), -1.45, cz)
        parts.append(box(f"{name}Grip{side}", pos, hole, "#3A2A1C"))
    return parts


def gym_bench(name, x0, x1, z0, z1):
    """A long wooden gym bench laid on two low vaulting boxes, a blue beam under its seat."""
    cx, cz, sx, sz = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    long_x = sx > sz
    length = sx if long_x else sz
    parts = [box(name, (cx, -0.2, cz), (sx, 0.4, sz), "#D8B07A", ground=True),
             box(name + "Beam", (cx, -0.6, cz), (sx - 0.6, 0.4, sz * 0.3) if long_x else (sx * 0.3, 0.4, sz - 0.6),
                 "#2B5C96")]
    for i, t in enumerate((-length / 2 + 1.2, length / 2 - 1.2)):
        pos = (cx + t, -1.9, cz) if long_x else (cx, -1.9, cz + t)
        size = (1.6, 2.2, sz + 0.4) if long_x else (sx + 0.4, 2.2, 1.6)
        parts.append(box(f"{name}Block{i}", pos, size, WOOD))
        parts.append(box(f"{name}BlockGap{i}", (pos[0], -1.5, pos[2]), (size[0] + 0.02, 0.04, size[2] + 0.02),
                         "#6B4A2F"))
    return parts


def balance_beam(name, x0, x1, z0, z1):
    """A narrow suede balance beam on two steel stands."""
    cx, cz, sx, sz = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    long_x = sx > sz
    length = sx if long_x else sz
    parts = [box(name, (cx, -0.25, cz), (sx, 0.5, sz), "#D9B98C", ground=True)]
    for i, t in enumerate((-length / 2 + 1.5, length / 2 - 1.5)):
        px, pz = (cx + t, cz) if long_x else (cx, cz + t)
        parts.append(box(f"{name}Post{i}", (px, -1.5, pz), (0.25, 2.0, 0.25), "#8D96A0"))
        foot = (0.4, 0.2, 2.4) if long_x else (2.4, 0.2, 0.4)
        parts.append(box(f"{name}Foot{i}", (px, FLOOR_Y + 0.1, pz), foot, "#5D6570"))
        parts.append(box(f"{name}Cap{i}", (px, -0.6, pz), (0.6, 0.2, 0.6), "#5D6570"))
    return parts


# ---------------------------------------------------------------- the sports hall

def floor(x0, x1, z0, z1):
    """The rubber floor with painted court lines and the centre circle."""
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    parts = [box("RubberFloor", (cx, FLOOR_Y - 0.1, cz), (x1 - x0, 0.2, z1 - z0), RUBBER)]
    for i, x in enumerate(range(int(x0) + 4, int(x1), 4)):
        parts.append(box(f"TileSeamX{i}", (x, FLOOR_Y + 0.004, cz), (0.04, 0.01, z1 - z0), "#363D48"))
    for i, z in enumerate(range(int(z0) + 4, int(z1), 4)):
        parts.append(box(f"TileSeamZ{i}", (cx, FLOOR_Y + 0.004, z), (x1 - x0, 0.01, 0.04), "#363D48"))
    inset = 3.0
    for name, pos, size in (("CourtLineL", (x0 + inset, cz), (0.12, z1 - z0 - 2 * inset)),
                            ("CourtLineR", (x1 - inset, cz), (0.12, z1 - z0 - 2 * inset)),
                            ("CourtLineNear", (cx, z0 + inset), (x1 - x0 - 2 * inset, 0.12)),
                            ("CourtLineFar", (cx, z1 - inset), (x1 - x0 - 2 * inset, 0.12)),
                            ("CourtLineMid", (cx, cz), (x1 - x0 - 2 * inset, 0.12))):
        parts.append(box(name, (pos[0], FLOOR_Y + 0.008, pos[1]), (size[0], 0.01, size[1]), "#F2C230"))
    parts.append(mesh("CentreCircle", "Cylinder", (cx, FLOOR_Y + 0.006, cz), (7.0, 0.005, 7.0), "#F2C230"))
    parts.append(mesh("CentreCircleInner", "Cylinder", (cx, FLOOR_Y + 0.007, cz), (6.7, 0.005, 6.7), RUBBER))
    return parts


def wall_bars(name, x, z0, z1):
    """Wooden wall bars along the left wall: uprights every 1.2 units and rungs between."""
    kids = []
    count = int((z1 - z0) / 1.2)
    for i in range(count + 1):
        kids.append(box(f"Upright{i}", (0, 4.0, i * 1.2), (0.15, 8.0, 0.12), "#B98A52"))
    for r in range(14):
        kids.append(mesh(f"Rung{r}", "Cylinder", (0.02, 0.5 + r * 0.55, count * 0.6), (0.08, count * 0.6, 0.08),
                         "#D1A46A", rot=(90, 0, 0)))
    return group(name, (x, FLOOR_Y, z0), kids)


def walls(x0, x1, z0, z1, height=13.0):
    """The hall's walls: a blue wainscot under pale paint, windows high on the right wall, wall
    bars on the left one, strip lights under the ceiling."""
    cx, cz, sx, sz = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    top = FLOOR_Y + height
    parts = [box("WallLeft", (x0, FLOOR_Y + height / 2, cz), (0.4, height, sz), HALL_WALL),
             box("WallRight", (x1, FLOOR_Y + height / 2, cz), (0.4, height, sz), HALL_WALL),
             box("WallFar", (cx, FLOOR_Y + height / 2, z1), (sx, height, 0.4), HALL_WALL),
             box("WallNear", (cx, FLOOR_Y + height / 2, z0), (sx, height, 0.4), HALL_WALL),
             box("Ceiling", (cx, top, cz), (sx, 0.3, sz), "#D3D6DA"),
             box("WainscotLeft", (x0 + 0.22, FLOOR_Y + 1.5, cz), (0.05, 3.0, sz), WAINSCOT),
             box("WainscotRight", (x1 - 0.22, FLOOR_Y + 1.5, cz), (0.05, 3.0, sz), WAINSCOT),
             box("WainscotFar", (cx, FLOOR_Y + 1.5, z1 - 0.22), (sx, 3.0, 0.05), WAINSCOT),
             box("WainscotNear", (cx, FLOOR_Y + 1.5, z0 + 0.22), (sx, 3.0, 0.05), WAINSCOT)]
    for i, z in enumerate(range(int(z0) + 5, int(z1) - 2, 7)):
        parts.append(group(f"HighWindowR{i}", (x1 - 0.22, FLOOR_Y + 9.0, z), [
            box("Frame", (0, 0, 0), (0.06, 2.6, 5.2), "#F4F4F0"),
            box("Glass", (-0.03, 0, 0), (0.04, 2.3, 4.9), "#A9D6F5"),
            box("Mullion", (-0.05, 0, 0), (0.04, 2.3, 0.1), "#F4F4F0"),
            box("Grille", (-0.06, 0, 0), (0.03, 0.08, 4.9), "#F4F4F0")]))
    for i, x in enumerate(range(int(x0) + 6, int(x1) - 2, 8)):
        parts.append(group(f"HighWindowFar{i}", (x, FLOOR_Y + 9.0, z1 - 0.22), [
            box("Frame", (0, 0, 0), (5.2, 2.6, 0.06), "#F4F4F0"),
            box("Glass", (0, 0, -0.03), (4.9, 2.3, 0.04), "#A9D6F5"),
            box("Mullion", (0, 0, -0.05), (0.1, 2.3, 0.04), "#F4F4F0")]))
    parts.append(wall_bars("WallBars", x0 + 0.35, z0 + 4.0, min(z1 - 4.0, z0 + 28.0)))
    for ix, x in enumerate(range(int(x0) + 6, int(x1) - 3, 9)):
        for iz, z in enumerate(range(int(z0) + 5, int(z1) - 3, 10)):
            parts.append(group(f"StripLight{ix}_{iz}", (x, top - 0.5, z), [
                box("Housing", (0, 0.1, 0), (0.5, 0.12, 4.2), "#B8BCC2"),
                box("Tube", (0, 0, 0), (0.28, 0.08, 4.0), "#FFFFF4"),
                box("HangerA", (0, 0.3, -1.8), (0.03, 0.4, 0.03), "#8D96A0"),
                box("HangerB", (0, 0.3, 1.8), (0.03, 0.4, 0.03), "#8D96A0")]))
    return parts


def dumbbell(name, pos, length=0.8, size=0.34, color="#1F252D", yaw=0.0):
    """A dumbbell lying along its local x, turned by `yaw`."""
    x, y, z = pos
    kids = [mesh("Bar", "Cylinder", (0, 0, 0), (0.08, length / 2, 0.08), "#A7AEB6", rot=(0, 0, 90))]
    kids += [mesh(f"Plate{s}", "Cylinder", (s * (length / 2 - 0.06), 0, 0), (size, 0.1, size), color, rot=(0, 0, 90))
             for s in (-1, 1)]
    return {"name": name, "position": [x, y, z], "rotation": [0, yaw, 0], "children": kids}


def dumbbell_rack(name, pos, yaw=0.0, pairs=5):
    """A two-tier steel rack of dumbbells on the floor."""
    x, z = pos
    kids = [box("FrameTop", (0, 1.1, 0), (0.9, 0.08, pairs * 0.9), "#34495E", rot=(-12, 0, 0)),
            box("FrameLow", (0, 0.55, 0.2), (0.9, 0.08, pairs * 0.9), "#34495E", rot=(-12, 0, 0)),
            box("LegNear", (0, 0.55, -pairs * 0.45 + 0.1), (0.8, 1.1, 0.1), "#2C3E50"),
            box("LegFar", (0, 0.55, pairs * 0.45 - 0.1), (0.8, 1.1, 0.1), "#2C3E50")]
    for i in range(pairs):
        zz = -pairs * 0.45 + 0.45 + i * 0.9
        kids.append(dumbbell(f"BellTop{i}", (0, 1.3, zz), 0.55, 0.2 + 0.03 * i, yaw=90))
        kids.append(dumbbell(f"BellLow{i}", (0, 0.75, zz), 0.65, 0.28 + 0.03 * i, "#7A2E2E", yaw=90))
    return {"name": name, "position": [x, FLOOR_Y, z], "rotation": [0, yaw, 0], "children": kids}


def treadmill_scenery(name, pos, yaw=0.0):
    """A treadmill standing on the floor (scenery)."""
    x, z = pos
    return {"name": name, "position": [x, FLOOR_Y, z], "rotation": [0, yaw, 0], "children": [
        box("Deck", (0, 0.2, 0), (1.3, 0.3, 2.8), "#2C3E50"),
        box("Belt", (0, 0.36, -0.1), (1.0, 0.03, 2.4), "#1B1F24"),
        box("RailL", (-0.6, 0.9, 1.0), (0.08, 1.3, 0.08), "#ABB2B9"),
        box("RailR", (0.6, 0.9, 1.0), (0.08, 1.3, 0.08), "#ABB2B9"),
        box("Console", (0, 1.55, 1.1), (1.2, 0.35, 0.25), "#566573", rot=(-25, 0, 0)),
        box("Screen", (0, 1.58, 0.97), (0.5, 0.18, 0.02), "#46C2E8", rot=(-25, 0, 0))]}


def hoop_stand(name, pos, yaw=0.0):
    """A free-standing basketball hoop; its ring hangs 6.2 above the floor, 1.4 in front."""
    x, z = pos
    return {"name": name, "position": [x, FLOOR_Y, z], "rotation": [0, yaw, 0],
            "children": hoop_parts()}


def hoop_parts():
    return [box("Base", (0, 0.3, 0.6), (1.6, 0.6, 2.2), "#2C3E50"),
            mesh("Pole", "Cylinder", (0, 3.3, 0), (0.22, 3.3, 0.22), "#5D6D7E"),
            box("Arm", (0, 6.4, -0.5), (0.14, 0.14, 1.0), "#5D6D7E"),
            box("Board", (0, 6.8, -1.0), (2.2, 1.4, 0.08), "#FDFEFE"),
            box("Square", (0, 6.5, -1.05), (0.7, 0.55, 0.02), "#D33A2C"),
            mesh("Ring", "Cylinder", (0, 6.2, -1.4), (0.7, 0.025, 0.7), "#E67E22"),
            mesh("Net", "Cylinder", (0, 5.95, -1.4), (0.6, 0.22, 0.6), "#F4F4F0")]


def ball_cart(name, pos):
    """A wire cart full of balls (scenery)."""
    x, z = pos
    kids = [box("Basket", (0, 0.9, 0), (1.4, 0.9, 1.0), "#8D96A0"),
            box("Inside", (0, 1.0, 0), (1.3, 0.8, 0.9), "#4A525C")]
    colors = ["#E67E22", "#E23C3C", "#F4F4F0", "#2E86C1", "#F5D020", "#27AE60"]
    for i in range(6):
        kids.append(mesh(f"Ball{i}", "Sphere", (-0.4 + (i % 3) * 0.4, 1.45 + (i // 3) * 0.1, -0.2 + (i // 3) * 0.4),
                         (0.45, 0.45, 0.45), colors[i]))
    for i, (wx, wz) in enumerate(((-0.6, -0.4), (0.6, -0.4), (-0.6, 0.4), (0.6, 0.4))):
        kids.append(mesh(f"Wheel{i}", "Sphere", (wx, 0.12, wz), (0.22, 0.22, 0.22), "#222222"))
    return group(name, (x, FLOOR_Y, z), kids)


def floor_mat(name, pos, size, color="#27AE60", yaw=0.0):
    x, z = pos
    return box(name, (x, FLOOR_Y + 0.1, z), (size[0], 0.2, size[1]), color, rot=(0, yaw, 0))


def hall(x0, x1, z0, z1):
    return floor(x0, x1, z0, z1) + walls(x0, x1, z0, z1)


def gym_ambience(objects):
    """The hall sounds like the inside of the house, a little quieter."""
    return with_ambience(objects, "sounds/HouseAmbient01", 0.6)


# ---------------------------------------------------------------- gym props (templates)

SEESAW_LENGTH = 8.0
SEESAW_TILT = math.degrees(math.asin(1.5 / (SEESAW_LENGTH / 2)))


def seesaw_clips():
    """The board tips over and the ball flies in an arc through the hoop and bounces away."""
    write_json("clips/level/SeeSawTip", {
        "name": "SeeSawTip", "length": 0.5, "wrapMode": "Once",
        "curves": [{"property": "localEulerAngles.z",
                    "keys": [[0, -SEESAW_TILT], [0.22, SEESAW_TILT], [0.32, SEESAW_TILT - 4], [0.5, SEESAW_TILT]],
                    "tangents": "smooth"}]})
    far = SEESAW_LENGTH / 2 * math.cos(math.radians(SEESAW_TILT))
    hoop_x = 2 * far + 5.5
    write_json("clips/level/SeeSawBallFlight", {
        "name": "SeeSawBallFlight", "length": 2.6, "wrapMode": "Once",
        "curves": [{"property": "localPosition.x",
                    "keys": [[0, 2 * far - 0.3], [0.22, 2 * far - 0.3], [0.9, hoop_x - 1.5], [1.3, hoop_x],
                             [1.7, hoop_x], [2.1, hoop_x + 0.8], [2.6, hoop_x + 1.6]], "tangents": "linear"},
                   {"property": "localPosition.y",
                    "keys": [[0, FLOOR_Y + 0.45], [0.22, 0.45], [0.6, 6.8], [0.9, 7.8], [1.3, 3.5], [1.7, FLOOR_Y + 0.45],
                             [1.9, FLOOR_Y + 1.6], [2.1, FLOOR_Y + 0.45], [2.35, FLOOR_Y + 0.9], [2.6, FLOOR_Y + 0.45]],
                    "tangents": "smooth"}]})
    return far, hoop_x


def seesaw_template():
    """A wooden see-saw on the hall floor with a basketball resting on its low end and a hoop
    beyond it. The origin is the raised end at walking height, three units above the floor; the
    board runs down along +x. Stepping onto the red pad on the raised end (its trigger reaches
    back over the walkway, local x < 0) tips the board: the ball flies through the hoop, and the
    launch is reported."""
    far, hoop_x = seesaw_clips()
    pivot = (far, -1.5, 0)
    board = {"name": "Board", "id": "seesawboard", "position": list(pivot), "rotation": [0, 0, -SEESAW_TILT],
             "components": [{"type": "Animation", "clip": "clips/level/SeeSawTip", "playAutomatically": False}],
             "children": [box("Plank", (0, 0.1, 0), (SEESAW_LENGTH, 0.2, 1.2), "#C99A5B"),
                          box("GrainA", (0, 0.201, -0.3), (SEESAW_LENGTH - 0.4, 0.01, 0.05), "#A97A42"),
                          box("GrainB", (0, 0.201, 0.3), (SEESAW_LENGTH - 0.4, 0.01, 0.05), "#A97A42"),
                          box("HandleNear", (-SEESAW_LENGTH / 2 + 0.8, 0.5, 0), (0.1, 0.6, 1.0), "#C0392B"),
                          box("HandleFar", (SEESAW_LENGTH / 2 - 0.8, 0.5, 0), (0.1, 0.6, 1.0), "#C0392B"),
                          box("SeatFar", (SEESAW_LENGTH / 2 - 0.3, 0.25, 0), (0.6, 0.1, 1.1), "#2E86C1"),
                          box("PadPlate", (-SEESAW_LENGTH / 2 + 0.4, 0.22, 0), (0.7, 0.04, 1.1), "#D83A2E"),
                          box("PadStripe", (-SEESAW_LENGTH / 2 + 0.4, 0.245, 0), (0.14, 0.01, 0.9), "#FFE14D")]}
    stand = [box("StandL", (far, -2.25, -0.5), (0.25, 1.5, 0.2), "#C0392B", rot=(-10, 0, 0)),
             box("StandR", (far, -2.25, 0.5), (0.25, 1.5, 0.2), "#C0392B", rot=(10, 0, 0)),
             box("StandFoot", (far, FLOOR_Y + 0.05, 0), (1.2, 0.1, 1.6), "#7F1D1D"),
             mesh("Axle", "Cylinder", (far, -1.5, 0), (0.18, 0.7, 0.18), "#8D96A0", rot=(90, 0, 0))]
    ball = {"name": "Ball", "id": "seesawball", "position": [2 * far - 0.3, FLOOR_Y + 0.45, 0],
            "components": [{"type": "Animation", "clip": "clips/level/SeeSawBallFlight", "playAutomatically": False}],
            "children": [mesh("Leather", "Sphere", (0, 0, 0), (0.6, 0.6, 0.6), "#E67E22"),
                         mesh("Seam", "Cylinder", (0, 0, 0), (0.61, 0.02, 0.61), "#3A2A1C")]}
    hoop = {"name": "Hoop", "position": [hoop_x, FLOOR_Y, 0], "rotation": [0, 90, 0], "children": hoop_parts()}
    # The hoop's ring hangs 1.4 in front of its pole; turned to face the board it sits over hoop_x - 1.4.
    hoop["position"][0] += 1.4
    pad = {"name": "LaunchPad", "id": "seesawpad", "layer": "Props", "position": [0, 0, 0],
           "components": [
               {"type": "BoxCollider", "isTrigger": True, "center": [-0.7, 0.6, 0], "size": [2.2, 1.4, 1.6]},
               {"type": "ReportMission", "m_missionType": "Custom", "m_missionSubType": "Custom_LaunchSeeSaw",
                "m_count": 1},
               {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False, "m_rewindOnRevive": False,
                "m_playAnimations": ["@seesawboard", "@seesawball"],
                "m_eventAudio": {"Clip": "sounds/RubberbandLaunch", "Volume": 1},
                "m_customEvents": [[{"target": "@seesawpad", "component": "ReportMission", "op": "ReportProgress"}]]}]}
    write_template("props", "GymSeeSaw", {"name": "GymSeeSaw", "children": stand + [board, ball, hoop, pad]})


# Units per second of the big treadmill's belt, towards its near end: a figure walking on it
# makes headway, slower than on the floor, and one that stands is carried back off it.
TREADMILL_SPEED = 0.6


def treadmill_clip():
    """The belt's stripes (one unit apart) run towards the back of the deck at the belt's speed,
    over and over."""
    period = round(1.0 / TREADMILL_SPEED, 4)
    write_json("clips/level/TreadmillBeltRun", {
        "name": "TreadmillBeltRun", "length": period, "wrapMode": "Loop",
        "curves": [{"property": "localPosition.x", "keys": [[0, 0.5], [period, -0.5]], "tangents": "linear"}]})


def treadmill_template(length=6.0):
    """A big treadmill whose belt is a walkway: the origin is the middle of the belt's near end
    at walking height, the belt runs along +x for `length` on a housing down to the floor, the
    console at its far end. Walking onto the belt starts it (the belt carries what stands on it
    back towards the near end, its stripes run, the console lights, the motor hums) and reports
    the walk on the treadmill."""
    treadmill_clip()
    half = length / 2
    stripes = [box(f"Stripe{i}", (i - half + 0.5, 0.002, 0), (0.12, 0.01, 1.9), "#3A4048")
               for i in range(int(length))]
    # The belt is moving ground with no scale of its own: the figure riding it is parented to it.
    belt = [{"name": "Belt", "id": "treadmillbelt", "tag": "MovingGround", "layer": "Ground",
             "position": [half, -0.15, 0],
             "components": [{"type": "BoxCollider", "size": [length, 0.3, 2.2]},
                            {"type": "ConveyorBelt", "m_direction": [-1, 0, 0], "m_speed": TREADMILL_SPEED}],
             "children": [{"name": "BeltMesh", "scale": [length, 0.3, 2.2],
                           "components": [{"type": "MeshRenderer", "mesh": "Cube",
                                           "material": {"color": "#1B1F24"}}]}]},
            {"name": "Stripes", "id": "treadmillstripes", "position": [half, 0, 0],
             "components": [{"type": "Animation", "clip": "clips/level/TreadmillBeltRun", "playAutomatically": False}],
             "children": stripes}]
    housing = [box("Housing", (half, -1.6, 0), (length + 0.6, 2.8, 2.8), "#2C3E50"),
               box("SideTrimL", (half, -0.35, -1.35), (length + 0.6, 0.2, 0.12), "#ABB2B9"),
               box("SideTrimR", (half, -0.35, 1.35), (length + 0.6, 0.2, 0.12), "#ABB2B9"),
               box("Roller", (0.0, -0.2, 0), (0.3, 0.3, 2.5), "#566573"),
               box("Skirt", (half, FLOOR_Y + 0.1, 0), (length + 1.0, 0.2, 3.2), "#1C2833")]
    console = [box("PostL", (length - 0.3, 1.3, -1.3), (0.12, 2.6, 0.12), "#ABB2B9"),
               box("PostR", (length - 0.3, 1.3, 1.3), (0.12, 2.6, 0.12), "#ABB2B9"),
               box("HandRailL", (length - 1.3, 1.1, -1.3), (2.0, 0.1, 0.1), "#ABB2B9"),
               box("HandRailR", (length - 1.3, 1.1, 1.3), (2.0, 0.1, 0.1), "#ABB2B9"),
               box("Console", (length - 0.3, 2.75, 0), (0.5, 0.45, 2.8), "#566573", rot=(0, 0, 20)),
               box("ScreenOff", (length - 0.55, 2.75, 0), (0.02, 0.28, 1.0), "#22313F", rot=(0, 0, 20)),
               {"name": "ScreenOn", "id": "treadmillscreen", "active": False, "position": [length - 0.57, 2.75, 0],
                "rotation": [0, 0, 20], "scale": [0.02, 0.28, 1.0],
                "components": [{"type": "MeshRenderer", "mesh": "Cube", "material": {"color": "#46E89A"}}]},
               {"name": "Motor", "id": "treadmillmotor", "active": False, "position": [half, -0.5, 0],
                "components": [{"type": "AudioSource", "clip": "sounds/Treadmill01", "loop": True,
                                "playOnAwake": True, "spatialBlend": 1, "maxDistance": 30}]}]
    start = {"name": "StartZone", "id": "treadmillstart", "layer": "Props", "position": [half, 0, 0],
             "components": [
                 {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.6, 0], "size": [length - 1.0, 1.4, 2.2]},
                 {"type": "ReportMission", "m_missionType": "Custom", "m_missionSubType": "Custom_WalkOnTreadmill",
                  "m_count": 1},
                 {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False, "m_rewindOnRevive": False,
                  "m_playAnimations": ["@treadmillstripes"],
                  "m_showObjects": ["@treadmillscreen", "@treadmillmotor"],
                  "m_eventAudio": {"Clip": "sounds/TriggerButtonBeep", "Volume": 1},
                  "m_customEvents": [[{"target": "@treadmillstart", "component": "ReportMission",
                                       "op": "ReportProgress"},
                                      {"target": "@treadmillbelt", "component": "ConveyorBelt", "op": "Run"}]]}]}
    write_template("props", "GymTreadmill", {"name": "GymTreadmill", "children": belt + housing + console + [start]})


def dropped_dumbbell_template():
    """A dumbbell the toy drone lets fall: deadly until its first landing, then a prop."""
    deadly = {"id": "dumbbelldeadly", "name": "Deadly",
              "components": [{"type": "BoxCollider", "isTrigger": True, "size": [1.0, 0.6, 0.6]},
                             {"type": "DeathObject", "m_causeOfDeath": "Squished"}]}
    write_template("hazards", "DroppedDumbbell", {
        "id": "dumbbell", "name": "DroppedDumbbell",
        "components": [{"type": "Rigidbody", "mass": 3.0, "collisionDetectionMode": "Continuous"},
                       {"type": "BoxCollider", "size": [0.9, 0.4, 0.4]},
                       {"type": "AudioSource", "clip": "sounds/MetalImpact01", "playOnAwake": False,
                        "spatialBlend": 1, "maxDistance": 30},
                       {"type": "Projectile", "m_disableDeathObjectOnCollision": "@dumbbelldeadly",
                        "m_destroyAfterSeconds": 8,
                        "m_customEvents": [{"target": "@dumbbell", "component": "AudioSource", "op": "Play"}]}],
        "children": [dumbbell("Model", (0, 0, 0), 0.9, 0.4), deadly]})


def launcher_ball_template():
    """A volleyball shot by the ball machine: it flies straight (no gravity) until it first hits
    something, deadly until then, then falls and bounces as a harmless ball."""
    shot_sound = {"type": "AudioSource", "clip": "sounds/TennisBallShoot", "playOnAwake": True, "spatialBlend": 1,
                  "maxDistance": 30}
    ball_template("LauncherBall", "launcherball", "launcherballdeadly", (0.4, 0.3, 0.42), (3.2, 3, 0.4), (0.3, 0.4),
                  [mesh("Ball", "Sphere", (0, 0, 0), (0.6, 0.6, 0.6), "#F4F4F0"),
                   mesh("StripeA", "Sphere", (0, 0, 0), (0.62, 0.12, 0.62), "#2E86C1"),
                   mesh("StripeB", "Sphere", (0, 0, 0), (0.12, 0.62, 0.62), "#F5D020")], [shot_sound])


def ball_launcher_template():
    """A ball machine with eyes on a stack of vaulting-box frames beside the walkway. The origin
    is on the floor under it; it shoots along +z from a muzzle at walking height plus 0.6.
    `Initialize` (from a trigger on the walkway) starts its rhythm: a ball at once, then one
    every `m_shootInterval` seconds."""
    stack = [box(f"Frame{i}", (0, 0.3 + i * 0.6, 0), (1.6 + 0.1 * (3 - i), 0.56, 1.6 + 0.1 * (3 - i)),
                 WOOD if i % 2 == 0 else "#B57F45") for i in range(5)]
    stack.append(box("Lid", (0, 3.1, 0), (1.5, 0.2, 1.5), LEATHER))
    machine = [box("Body", (0, 3.55, -0.1), (1.0, 0.7, 1.1), "#2E86C1"),
               mesh("Barrel", "Cylinder", (0, 3.6, 0.55), (0.36, 0.35, 0.36), "#1B4F72", rot=(90, 0, 0)),
               mesh("Hopper", "Cylinder", (0, 4.15, -0.2), (0.9, 0.3, 0.9), "#D6EAF8"),
               mesh("HopperBallA", "Sphere", (-0.2, 4.45, -0.25), (0.4, 0.4, 0.4), "#F4F4F0"),
               mesh("HopperBallB", "Sphere", (0.2, 4.45, -0.1), (0.4, 0.4, 0.4), "#F5D020"),
               *machine_face(((0.25, 3.75, 0.46), (0.26, 0.3, 0.1)), ((0.25, 3.72, 0.51), (0.11, 0.14, 0.05)),
                             ((0.25, 3.97, 0.5), (0.3, 0.05, 0.04)))]
    muzzle = {"name": "Muzzle", "id": "launchermuzzle", "position": [0, 3.6, 1.0]}
    write_template("hazards", "BallLauncher", {
        "name": "BallLauncher", "id": "balllauncher",
        "components": [ball_spawner("templates/hazards/LauncherBall", "launchermuzzle", 3.0)],
        "children": stack + machine + [muzzle]})


def glass_screen_template(width=3.0, height=2.6):
    """A glass screen in a steel frame standing across a walkway (the origin is its foot in the
    middle). The pane breaks only under a dash, which scatters its shards, rings with breaking
    glass and reports the broken glass; walking into it does nothing."""
    frame = [box("PostL", (-width / 2 - 0.06, height / 2, 0), (0.12, height, 0.12), "#8D96A0"),
             box("PostR", (width / 2 + 0.06, height / 2, 0), (0.12, height, 0.12), "#8D96A0"),
             box("Top", (0, height + 0.06, 0), (width + 0.24, 0.12, 0.12), "#8D96A0"),
             box("FootL", (-width / 2 - 0.06, 0.04, 0), (0.2, 0.08, 0.8), "#5D6570"),
             box("FootR", (width / 2 + 0.06, 0.04, 0), (0.2, 0.08, 0.8), "#5D6570"),
             {"name": "BreakSound", "id": "glassbreaksound", "position": [0, 1.0, 0],
              "components": [{"type": "AudioSource", "clip": "sounds/GlassBreak01", "playOnAwake": False,
                              "spatialBlend": 1, "maxDistance": 30}]}]
    pane = {"name": "Pane", "id": "glasspane", "layer": "Props", "position": [0, height / 2, 0],
            "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [width, height, 0.8]},
                {"type": "DestroyableObject", "m_type": "OnlySpecial", "m_destroyOnBreak": True,
                 "m_explosionEffectPrefab": "templates/props/GlassBurst"},
                {"type": "ReportMission", "m_missionType": "Custom", "m_missionSubType": "Custom_BreakGlass",
                 "m_count": 1},
                {"type": "ActionProxy", "m_customEvents": [
                    {"target": "@glasspane", "component": "ReportMission", "op": "ReportProgress"},
                    {"target": "@glassbreaksound", "component": "AudioSource", "op": "Play"}]}],
            "children": [box("Glass", (0, 0, 0), (width, height, 0.04), "#BFE6F5"),
                         box("Glare", (-width / 4, height / 6, -0.03), (0.12, height * 0.6, 0.01), "#F4FBFF",
                             rot=(0, 0, 20)),
                         box("Sticker", (0, -height / 2 + 0.5, -0.03), (0.5, 0.5, 0.01), "#E74C3C")]}
    write_template("props", "GymGlassScreen", {"name": "GymGlassScreen", "children": frame + [pane]})


# ---------------------------------------------------------------- the levels

def level1():
    """The warm-up corner: crash mats, a dash onto a vaulting box, the turn right along a long
    bench where the see-saw's pad lies on the far edge, a dash onto the balance beam, mats to
    the cage; the lollipop sits behind the dumbbells in the corner of the vaulting box."""
    fog = "#D4DCE4"
    objects = level_head(fog, "#FFF6E6", [look("introGoal", (27.0, 5.0, 13.0), (35.0, 0.5, 21.5)),
                                          look("introSeeSaw", (15.0, 4.0, 15.0), (9.0, -0.5, 30.0), 1.6)])
    gym_ambience(objects)
    objects += mat_stack("MatsStart", -1.5, 1.5, -6.0, 12.0)
    objects += vault_box("VaultBox", -1.6, 1.6, 14.5, 23.0)
    objects += gym_bench("Bench", 1.6, 12.0, 19.9, 23.0)
    objects += vault_box("VaultBoxLanding", 14.5, 19.0, 19.9, 23.1)
    objects += balance_beam("Beam", 19.0, 29.0, 20.75, 22.25)
    objects += mat_stack("MatsEnd", 29.0, 38.0, 19.5, 23.5)
    objects += [dumbbell("CornerBellA", (-0.9, 0.17, 21.6), 0.8, 0.34, yaw=90),
                dumbbell("CornerBellB", (-0.45, 0.17, 22.3), 0.8, 0.34, yaw=0)]
    objects.append(lollipop(-1.0, 22.5))
    # The launch plays a short cutscene of the ball's flight through the hoop, then the camera
    # looks along the bench again.
    objects.append({"template": "templates/props/GymSeeSaw", "name": "GymSeeSaw", "position": [8.0, 0, 23.0],
                    "rotation": [0, -90, 0],
                    "overrides": [{"path": "LaunchPad", "components": [
                        {"type": "TriggerEvent", "m_cameraSequence": "@seesawShow"}]}]})
    objects += [box("SeeSawStepMark", (8.0, 0.005, 22.45), (1.1, 0.01, 1.1), "#D83A2E"),
                box("SeeSawStepArrow", (8.0, 0.012, 22.55), (0.18, 0.01, 0.7), "#FFE14D")]
    objects += [look("seesawShot", (15.0, 4.0, 26.0), (8.0, 3.0, 33.0), 2.4),
                {"name": "SeeSawShowSequence", "id": "seesawShow",
                 "components": [{"type": "CameraEventSequence", "m_skippable": True, "m_letterbox": True,
                                 "m_sequence": ["@seesawShot"], "m_endCameraSetup": "@cornerCameraSetup"}]}]
    objects += hall(-12.0, 46.0, -14.0, 46.0)
    objects += [dumbbell_rack("DumbbellRack1", (-10.5, 6.0)), dumbbell_rack("DumbbellRack2", (-10.5, 12.0)),
                treadmill_scenery("Treadmill1", (6.0, 2.0)), treadmill_scenery("Treadmill2", (8.5, 2.0)),
                treadmill_scenery("Treadmill3", (11.0, 2.0)), ball_cart("BallCart", (5.0, 12.0)),
                floor_mat("FloorMatA", (20.0, 10.0), (4.0, 2.0)), floor_mat("FloorMatB", (20.0, 13.0), (4.0, 2.0), "#E67E22"),
                hoop_stand("FarHoop", (41.0, 21.5), yaw=90)]
    objects += camera_turn("CornerCamera", (0, 0.5, 20.0), (3.2, 1.5, 2.0), 90)
    objects += [sugar(i + 1, x, z) for i, (x, z) in enumerate(
        [(0, 3.0), (0, 7.0), (0, 16.5), (5.0, 21.5), (16.5, 21.5), (22.0, 21.5), (26.0, 21.5), (32.0, 21.5)])]
    objects.append(goal(35.0, 21.5, (0, 90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 20.5], [-0.7, 0, 22.3], [1.5, 0, 21.5], [7.0, 0, 22.2],
                         [10.0, 0, 21.5], [34.5, 0, 21.5]]))
    write("Ep005Level001", fog, "#787E88", objects)


def rubber_ball(i, x, z):
    return {"template": "templates/props/RubberBall", "name": f"RubberBall ({i})", "position": [x, 0.25, z]}


def dumbbell_drone(z0, z1):
    """The toy drone over the first stretch, letting dumbbells fall instead of flower pots."""
    objects = toy_drone(z0, z1)
    drone = next(o for o in objects if o.get("name") == "ToyDrone")
    drone["components"][0]["m_droppableObject"] = "templates/hazards/DroppedDumbbell"
    return objects


def level2():
    """The cardio corner: the toy drone drops dumbbells over the first mats, the turn left along a
    bench, over the big treadmill (walking on it starts it), a dash onto the last mats; rubber
    balls to kick all the way."""
    fog = "#D9D6E6"
    objects = level_head(fog, "#F2F4FF", [look("introGoal", (-26.0, 5.0, 10.0), (-32.5, 0.5, 17.5)),
                                          look("introTreadmill", (-10.0, 4.0, 11.0), (-15.0, 0.0, 17.5)),
                                          look("introDrone", (-5.5, 2.2, -2.5), (0.0, 3.5, 1.0))])
    gym_ambience(objects)
    objects += vault_box("VaultStart", -1.5, 1.5, -6.0, 19.0)
    objects += gym_bench("Bench", -12.0, -1.5, 16.0, 19.0)
    objects.append({"template": "templates/props/GymTreadmill", "name": "GymTreadmill",
                    "position": [-12.0, 0, 17.5], "rotation": [0, 180, 0]})
    objects += mat_stack("MatsEnd", -36.0, -20.5, 15.5, 19.5)
    objects += dumbbell_drone(0.0, 15.0)
    objects += hall(-42.0, 14.0, -14.0, 40.0)
    objects += [dumbbell_rack("DumbbellRack1", (-40.5, 24.0)), dumbbell_rack("DumbbellRack2", (-40.5, 30.0)),
                treadmill_scenery("Treadmill1", (6.0, 4.0)), treadmill_scenery("Treadmill2", (8.5, 4.0)),
                treadmill_scenery("Treadmill3", (-10.0, 28.0), 180), treadmill_scenery("Treadmill4", (-7.5, 28.0), 180),
                ball_cart("BallCart", (-4.0, 8.0)), floor_mat("FloorMatA", (-28.0, 8.0), (4.0, 2.0)),
                floor_mat("FloorMatB", (-28.0, 11.0), (4.0, 2.0), "#E67E22"), hoop_stand("FarHoop", (-20.0, 35.0), yaw=180),
                {"template": "templates/props/GymSeeSaw", "name": "GymSeeSaw", "position": [-30.0, 0, 25.0],
                 "rotation": [0, -90, 0]}]
    objects += camera_turn("CornerCamera", (0, 0.5, 16.5), (3.0, 1.5, 2.0), -90)
    objects += [rubber_ball(1, 0.3, 4.5), rubber_ball(2, -0.3, 9.0), rubber_ball(3, 0.2, 13.0),
                rubber_ball(4, -5.0, 17.8), rubber_ball(5, -9.0, 17.2), rubber_ball(6, -15.5, 17.6),
                rubber_ball(7, -25.0, 17.3), rubber_ball(8, -29.0, 17.8)]
    objects += [sugar(1, 0, 2.0), sugar(2, 0, 11.0), sugar(3, -7.0, 17.5), sugar(4, -18.0, 17.5),
                sugar(5, -27.0, 17.5)]
    objects.append(goal(-32.5, 17.5, (0, -90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 17.5], [-8.0, 0, 17.5], [-32.5, 0, 17.5]]))
    write("Ep005Level002", fog, "#7A7C88", objects)


def soda(i, x, z):
    return {"template": "templates/props/SodaCan", "name": f"SodaCan ({i})", "position": [x, 0.25, z]}


def launcher(name, lid, pos, yaw, wake_z, interval=3.0):
    """A ball machine on the floor at `pos` shooting along its yaw, woken by a trigger across the
    walkway at `wake_z` (x = 0)."""
    return wake_launcher(name, lid, pos, yaw, (0, wake_z), (3.2, 1.5, 1.0), interval)


def wake_launcher(name, lid, pos, yaw, wake_pos, wake_size, interval=3.0):
    """A ball machine on the floor at `pos`, woken by a trigger on the walkway at `wake_pos`."""
    x, z = pos
    return [{"template": "templates/hazards/BallLauncher", "name": name, "id": lid, "position": [x, FLOOR_Y, z],
             "rotation": [0, yaw, 0], "components": [{"type": "ProjectileSpawner", "m_shootInterval": interval}]},
            wake_trigger(name + "WakeTrigger", (wake_pos[0], 0.5, wake_pos[1]), wake_size, [lid])]


def level3():
    """The ball games corner: two ball machines shoot volleyballs across the way in rhythm, over
    the crash mats and then the balance beam; the turn right on a vaulting box, a bench, a dash
    onto the last mats; soda cans to kick and sugar cubes all along."""
    fog = "#E2DCCF"
    objects = level_head(fog, "#FFF0D8", [look("introGoal", (20.0, 5.0, 18.0), (27.0, 0.5, 27.5)),
                                          look("introLauncher", (-2.5, 2.5, 1.0), (-6.0, 0.3, 6.0), 1.6),
                                          look("introBeam", (3.5, 3.5, 9.0), (0.0, 0.0, 19.0), 1.3)])
    gym_ambience(objects)
    objects += mat_stack("MatsStart", -1.5, 1.5, -6.0, 10.0)
    objects += balance_beam("Beam", -0.8, 0.8, 12.5, 24.0)
    objects += vault_box("VaultCorner", -1.6, 1.6, 24.0, 29.5)
    objects += gym_bench("Bench", 1.6, 14.0, 26.0, 29.0)
    objects += mat_stack("MatsEnd", 16.5, 31.0, 25.5, 29.5)
    objects += launcher("BallLauncherA", "launcherA", (-4.2, 6.0), 90, 3.0)
    objects += launcher("BallLauncherB", "launcherB", (4.2, 19.0), -90, 16.0)
    objects += hall(-14.0, 40.0, -14.0, 42.0)
    objects += [dumbbell_rack("DumbbellRack1", (-12.5, 20.0)), dumbbell_rack("DumbbellRack2", (-12.5, 26.0)),
                ball_cart("BallCart", (5.0, 8.0)), ball_cart("BallCartB", (-6.0, 14.0)),
                treadmill_scenery("Treadmill1", (22.0, 36.0), 180), treadmill_scenery("Treadmill2", (24.5, 36.0), 180),
                floor_mat("FloorMatA", (10.0, 18.0), (4.0, 2.0)), floor_mat("FloorMatB", (-6.0, 22.0), (2.0, 4.0), "#E67E22"),
                hoop_stand("FarHoop", (36.5, 27.5), yaw=90)]
    objects += camera_turn("CornerCamera", (0, 0.5, 26.5), (3.2, 1.5, 2.0), 90)
    objects += [soda(1, 0.35, 3.0), soda(2, -0.35, 8.5), soda(3, 0.3, 15.0), soda(4, -0.8, 27.8),
                soda(5, 6.0, 27.2), soda(6, 11.0, 27.8), soda(7, 21.0, 27.2), soda(8, 24.0, 27.8)]
    objects += [sugar(i + 1, x, z) for i, (x, z) in enumerate(
        [(0, 1.5), (0, 5.0), (0, 13.5), (0, 17.5), (0, 21.5), (0, 25.0), (4.0, 27.5), (9.0, 27.5),
         (18.0, 27.5), (22.5, 27.5)])]
    objects.append(goal(27.5, 27.5, (0, 90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 27.0], [-0.6, 0, 27.8], [2.0, 0, 27.5], [27.5, 0, 27.5]]))
    write("Ep005Level003", fog, "#7E7A74", objects)


def gym_bottle(i, x, z):
    return {"template": "templates/props/GymBottle", "name": f"GymBottle ({i})", "position": [x, 0.3, z]}


def plate_stack(name, pos, plates=4):
    """A pile of rubber weight plates lying on a walkway (scenery that hides what is behind it)."""
    x, y, z = pos
    return group(name, (x, y, z), [
        mesh(f"Plate{i}", "Cylinder", (0.03 * (i % 2), 0.06 + i * 0.12, 0), (1.0 - 0.12 * i, 0.05, 1.0 - 0.12 * i),
             "#1F252D" if i % 2 == 0 else "#7A2E2E") for i in range(plates)])


TROLLEY_LENGTH = 3.0
TROLLEY_TRAVEL = 3.4


def trolley_clip():
    """The mat trolley stands in line with the walkway for 3.6 s, rolls aside, waits and rolls back."""
    write_json("clips/level/MatTrolleyShuttle", {
        "name": "MatTrolleyShuttle", "length": 6.0, "wrapMode": "Loop",
        "curves": [{"property": "localPosition.z",
                    "keys": [[0, 0], [3.6, 0], [4.1, TROLLEY_TRAVEL], [5.5, TROLLEY_TRAVEL], [6.0, 0]],
                    "tangents": "smooth"}]})


def mat_trolley_template():
    """A low trolley carrying an orange mat, 3 units long along x, for the middle of a gap too
    wide for one dash (the origin is the middle of its deck in line with the walkway, at walking
    height). It stands in line for 3.6 s out of every 6, then rolls 3.4 units along +z on two
    rails and back: the figure dashes onto it while it is in line, walks across and dashes off.
    A level sets the phase with the deck's `SetAnimationStartTime`."""
    trolley_clip()
    wheels = [mesh(f"Wheel{i}", "Cylinder", (wx, -0.7, wz), (0.3, 0.06, 0.3), "#222222", rot=(0, 0, 90))
              for i, (wx, wz) in enumerate(((-1.1, -1.1), (1.1, -1.1), (-1.1, 1.1), (1.1, 1.1)))]
    deck = {"name": "Deck", "tag": "MovingGround", "layer": "Ground",
            "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                           {"type": "Animation", "clip": "clips/level/MatTrolleyShuttle", "playAutomatically": True},
                           {"type": "SetAnimationStartTime", "m_offset": 0.0}],
            "children": [{"name": "Mat", "tag": "MovingGround", "layer": "Ground", "position": [0, -0.2, 0],
                          "scale": [TROLLEY_LENGTH, 0.4, 3.0],
                          "components": [{"type": "BoxCollider"},
                                         {"type": "MeshRenderer", "mesh": "Cube", "material": {"color": "#E8742A"}}]},
                         box("Board", (0, -0.5, 0), (TROLLEY_LENGTH - 0.1, 0.2, 2.8), "#8D96A0"),
                         *wheels,
                         box("Handle", (0, -0.1, 1.45), (2.4, 0.8, 0.08), "#C0392B")]}
    rails = [box(f"Rail{side}", (side * 1.1, -0.88, TROLLEY_TRAVEL / 2), (0.14, 0.12, TROLLEY_TRAVEL + 4.0),
                 "#A7AEB6") for side in (-1, 1)]
    for i, pz in enumerate((-1.6, TROLLEY_TRAVEL + 1.6)):
        for side in (-1, 1):
            rails.append(box(f"RailLeg{i}_{side}", (side * 1.1, -1.95, pz), (0.14, 2.1, 0.14), "#8D96A0"))
    write_template("props", "MatTrolley", {"name": "MatTrolley", "children": [deck] + rails})


def mat_trolley(pos, yaw, start_offset):
    x, z = pos
    return {"template": "templates/props/MatTrolley", "name": "MatTrolley", "position": [x, 0, z],
            "rotation": [0, yaw, 0],
            "overrides": [{"path": "Deck", "components": [{"type": "SetAnimationStartTime", "m_offset": start_offset}]}]}


def level4():
    """The weights store: the toy drone again over a long vaulting box, a dash onto a narrow
    bench, the turn left at the plate stack hiding the lollipop, then a gap bridged by the mat
    trolley only while it stands in line; gym bottles to kick."""
    fog = "#D3DEDA"
    objects = level_head(fog, "#F4FFF6", [look("introGoal", (-26.0, 5.0, 20.0), (-32.0, 0.5, 27.5), 1.1),
                                          look("introTrolley", (-6.0, 4.5, 20.5), (-13.25, -0.5, 29.0), 1.4),
                                          look("introDrone", (-4.0, 2.5, -3.5), (0.0, 3.0, 2.0), 1.0)])
    gym_ambience(objects)
    objects += vault_box("VaultStart", -1.5, 1.5, -6.0, 12.0)
    objects += gym_bench("Bench", -1.2, 1.2, 14.5, 25.0)
    objects += mat_stack("MatsCorner", -1.6, 1.6, 25.0, 29.5)
    objects += gym_bench("BenchLeft", -10.0, -1.6, 26.0, 29.0)
    objects.append(mat_trolley((-13.25, 27.5), 0, 3.2))
    objects += mat_stack("MatsEnd", -36.0, -16.5, 25.5, 29.5)
    objects.append(plate_stack("CornerPlates", (0.3, 0, 28.0)))
    objects.append(lollipop(1.0, 28.9))
    objects += dumbbell_drone(-2.0, 11.0)
    objects += hall(-42.0, 12.0, -14.0, 40.0)
    objects += [dumbbell_rack(f"DumbbellRack{i}", (-40.5, 6.0 + 6.0 * i)) for i in range(4)]
    objects += [dumbbell_rack("DumbbellRackB", (8.0, 20.0), 180), ball_cart("BallCart", (-6.0, 6.0)),
                treadmill_scenery("Treadmill1", (6.0, 2.0)), floor_mat("FloorMatA", (-26.0, 10.0), (4.0, 2.0)),
                hoop_stand("FarHoop", (-30.0, 37.0), yaw=180)]
    objects += camera_turn("CornerCamera", (0, 0.5, 26.0), (3.2, 1.5, 2.0), -90)
    objects += [gym_bottle(1, 0.3, 4.0), gym_bottle(2, -0.3, 9.0), gym_bottle(3, 0.2, 18.0), gym_bottle(4, -0.2, 22.5),
                gym_bottle(5, -4.0, 27.8), gym_bottle(6, -7.5, 27.2), gym_bottle(7, -24.0, 27.7)]
    objects += [sugar(i + 1, x, z) for i, (x, z) in enumerate(
        [(0, 2.0), (0, 7.0), (0, 16.0), (0, 20.5), (-3.0, 27.5), (-9.0, 27.5), (-21.0, 27.5), (-27.0, 27.5)])]
    objects.append(goal(-31.0, 27.5, (0, -90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 27.0], [0.8, 0, 28.6], [-1.5, 0, 27.5], [-31.0, 0, 27.5]]))
    write("Ep005Level004", fog, "#76807C", objects)


def football(i, x, z):
    return {"template": "templates/props/Football", "name": f"Football ({i})", "position": [x, 0.3, z]}


def big_hall_walkways(trolley_phase):
    """The big hall's way up to the last mats: mats, a landing box, the balance beam, the corner
    box, a bench and the mat trolley over the wide gap (the turn right at z = 35.5)."""
    return (mat_stack("MatsStart", -1.5, 1.5, -6.0, 12.0) + vault_box("VaultLanding", -1.6, 1.6, 14.5, 22.0)
            + balance_beam("Beam", -0.8, 0.8, 22.0, 32.0) + vault_box("VaultCorner", -1.6, 1.6, 32.0, 37.5)
            + gym_bench("Bench", 1.6, 10.0, 34.0, 37.0) + [mat_trolley((13.25, 35.5), 180, trolley_phase)])


def level5():
    """The big hall: the episode together in a longer run. The toy drone over the first mats, a
    dash through the glass screen onto the vaulting box, the ball machine across the balance
    beam, the turn right, the mat trolley over the wide gap, footballs to kick on the last mats."""
    fog = "#D8DCE8"
    objects = level_head(fog, "#FFF8EC", [look("introGoal", (20.0, 5.0, 28.0), (27.0, 0.5, 35.5), 1.0),
                                          look("introGlass", (4.5, 3.5, 6.0), (0.0, 1.0, 15.2), 1.2),
                                          look("introLauncher", (2.5, 3.0, 21.0), (-6.5, 0.6, 27.0), 1.0)])
    gym_ambience(objects)
    objects += big_hall_walkways(1.6)
    objects += mat_stack("MatsEnd", 16.5, 32.0, 33.5, 37.5)
    objects.append({"template": "templates/props/GymGlassScreen", "name": "GymGlassScreen",
                    "position": [0, 0, 15.2]})
    objects += dumbbell_drone(-2.0, 11.0)
    objects += launcher("BallLauncher", "launcher", (-4.2, 27.0), 90, 24.0)
    objects += hall(-14.0, 38.0, -14.0, 48.0)
    objects += [dumbbell_rack("DumbbellRack1", (-12.5, 6.0)), dumbbell_rack("DumbbellRack2", (-12.5, 12.0)),
                treadmill_scenery("Treadmill1", (6.0, 6.0)), treadmill_scenery("Treadmill2", (8.5, 6.0)),
                treadmill_scenery("Treadmill3", (11.0, 6.0)), ball_cart("BallCart", (5.0, 20.0)),
                floor_mat("FloorMatA", (22.0, 20.0), (4.0, 2.0)), floor_mat("FloorMatB", (22.0, 23.0), (4.0, 2.0), "#E67E22"),
                hoop_stand("FarHoop", (35.5, 35.5), yaw=90),
                {"template": "templates/props/GymSeeSaw", "name": "GymSeeSaw", "position": [-6.0, 0, 40.0],
                 "rotation": [0, 0, 0]}]
    objects += camera_turn("CornerCamera", (0, 0.5, 34.0), (3.2, 1.5, 2.0), 90)
    objects += [football(1, 5.0, 35.8), football(2, 20.5, 35.2), football(3, 25.0, 35.8)]
    objects += [sugar(i + 1, x, z) for i, (x, z) in enumerate(
        [(0, 2.0), (0, 6.0), (0, 10.0), (0, 18.0), (0, 24.5), (0, 29.5), (3.0, 35.5), (7.5, 35.5),
         (19.0, 35.5), (23.0, 35.5)])]
    objects.append(goal(28.5, 35.5, (0, 90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 35.0], [2.0, 0, 35.5], [28.5, 0, 35.5]]))
    write("Ep005Level005", fog, "#787C88", objects)


def main():
    seesaw_template()
    level1()
    treadmill_template()
    dropped_dumbbell_template()
    level2()
    launcher_ball_template()
    ball_launcher_template()
    level3()
    mat_trolley_template()
    level4()
    glass_screen_template()
    level5()


if __name__ == "__main__":
    main()
