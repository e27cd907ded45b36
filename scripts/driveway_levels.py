#!/usr/bin/env python3
"""Writes the driveway levels before the mixer (content/scenes/Ep007Level00[1-4].json).

Each level is one corner of the same suburban front garden at ground height: the street with
its kerb and pavement, the tarmac driveway up to the garage, the house front with its door and
windows, the parked car, the wheelie bins, the hedge and the lamp post. The figure walks on the
tarmac, the paving and the kerb stones; what has no collider (a trench dug across the drive,
the road, the lawn) is a fall. Edit the layouts here and run the script again rather than
editing the scene files:

    python3 scripts/driveway_levels.py
"""

import json
import os
import sys

sys.dont_write_bytecode = True  # importing the backyard script leaves no cache in scripts/
from backyard_levels import ROOT, box, camera_turn, goal, group, level_head, mesh, path, sugar, view, without_ids, write

# Shared colours of the driveway.
TARMAC = "#4A4B50"
PAVING = "#C9C4BA"
KERB = "#E4E0D8"
ROAD = "#3E3F44"
LAWN = "#6DAE4F"
HEDGE = "#3E7D32"
RENDER = "#F0E2CB"


def ground(name, x0, x1, z0, z1, color, top=0.0, depth=0.5):
    """A walkable slab whose top is at `top`."""
    return box(name, ((x0 + x1) / 2, top - depth / 2, (z0 + z1) / 2), (x1 - x0, depth, z1 - z0), color, ground=True)


def flat(name, x0, x1, z0, z1, color, y=-0.2):
    """Scenery lying flat below the walking height (no collider: stepping onto it is a fall)."""
    return box(name, ((x0 + x1) / 2, y - 0.1, (z0 + z1) / 2), (x1 - x0, 0.2, z1 - z0), color)


# ---------------------------------------------------------------- the street side

def street(z_kerb, x0=-30.0, x1=30.0):
    """The road in front of the house: kerb, gutter, tarmac and lane marks, beyond `z_kerb`."""
    cx, sx = (x0 + x1) / 2, x1 - x0
    parts = [box("Kerb", (cx, -0.1, z_kerb - 0.15), (sx, 0.3, 0.3), KERB),
             box("Gutter", (cx, -0.33, z_kerb - 0.55), (sx, 0.05, 0.5), "#5A5B60"),
             box("Road", (cx, -0.45, z_kerb - 6.0), (sx, 0.2, 11.0), ROAD)]
    for i, x in enumerate(range(int(x0) + 3, int(x1), 6)):
        parts.append(box(f"LaneDash{i}", (x, -0.34, z_kerb - 6.5), (2.4, 0.02, 0.2), "#EDEDE6"))
    return parts


def drain_grate(name, pos):
    x, z = pos
    return group(name, (x, 0, z), [box("Frame", (0, -0.31, 0), (0.9, 0.02, 0.5), "#2E2F33"),
                                   *[box(f"Bar{i}", (-0.36 + i * 0.12, -0.3, 0), (0.05, 0.02, 0.42), "#6A6B70")
                                     for i in range(7)]])


def lamp_post(name, pos, lit=False):
    x, z = pos
    head = "#FFF3C4" if lit else "#E8E6DF"
    return group(name, (x, 0, z), [
        mesh("Post", "Cylinder", (0, 2.6, 0), (0.16, 2.6, 0.16), "#3B4047"),
        mesh("Foot", "Cylinder", (0, 0.15, 0), (0.32, 0.15, 0.32), "#3B4047"),
        box("Arm", (0, 5.15, 0.45), (0.08, 0.08, 0.9), "#3B4047"),
        box("Lamp", (0, 5.0, 0.85), (0.35, 0.18, 0.55), head)])


def parked_car(name, pos, color, yaw=0.0):
    """A car parked for good: body, cabin, windows, wheels and lights (no collider)."""
    x, z = pos
    glass = "#9CC9E3"
    kids = [box("Body", (0, 0.75, 0), (1.9, 0.8, 4.2), color),
            box("Cabin", (0, 1.45, -0.25), (1.7, 0.65, 2.3), color),
            box("Windscreen", (0, 1.45, 0.92), (1.55, 0.55, 0.04), glass),
            box("RearWindow", (0, 1.45, -1.42), (1.55, 0.55, 0.04), glass),
            box("SideWindows", (0, 1.47, -0.25), (1.72, 0.48, 2.0), glass),
            box("Bumper", (0, 0.45, 2.12), (1.9, 0.2, 0.08), "#2B2B2B"),
            box("Plate", (0, 0.7, 2.13), (0.7, 0.18, 0.03), "#F4F1E4"),
            box("LightL", (0.62, 0.85, 2.11), (0.36, 0.16, 0.04), "#FFF7D6"),
            box("LightR", (-0.62, 0.85, 2.11), (0.36, 0.16, 0.04), "#FFF7D6"),
            box("TailL", (0.62, 0.85, -2.11), (0.36, 0.16, 0.04), "#D33A2C"),
            box("TailR", (-0.62, 0.85, -2.11), (0.36, 0.16, 0.04), "#D33A2C")]
    for wname, wx, wz in (("WheelFL", 0.9, 1.35), ("WheelFR", -0.9, 1.35), ("WheelRL", 0.9, -1.35),
                          ("WheelRR", -0.9, -1.35)):
        kids.append(mesh(wname, "Cylinder", (wx, 0.38, wz), (0.76, 0.22, 0.76), "#1E1E1E", rot=(0, 0, 90)))
    return {"name": name, "position": [x, 0, z], "rotation": [0, yaw, 0], "children": kids}


def wheelie_bin(name, pos, color, yaw=0.0):
    x, z = pos
    return {"name": name, "position": [x, 0, z], "rotation": [0, yaw, 0], "children": [
        box("Body", (0, 0.6, 0), (0.75, 1.2, 0.85), color),
        box("Lid", (0, 1.24, -0.03), (0.8, 0.08, 0.92), color),
        box("Handle", (0, 1.15, -0.47), (0.6, 0.08, 0.06), "#2B2B2B"),
        mesh("WheelL", "Cylinder", (-0.3, 0.12, -0.4), (0.24, 0.06, 0.24), "#1E1E1E", rot=(0, 0, 90)),
        mesh("WheelR", "Cylinder", (0.3, 0.12, -0.4), (0.24, 0.06, 0.24), "#1E1E1E", rot=(0, 0, 90))]}


def hedge(name, x0, x1, z0, z1, height=1.8):
    return box(name, ((x0 + x1) / 2, height / 2 - 0.2, (z0 + z1) / 2), (x1 - x0, height, z1 - z0), HEDGE)


def tree(name, pos, size=1.0):
    x, z = pos
    return group(name, (x, -0.2, z), [
        mesh("Trunk", "Cylinder", (0, 1.7 * size, 0), (0.4 * size, 1.7 * size, 0.4 * size), "#6B4A2F"),
        mesh("Crown", "Sphere", (0, 4.4 * size, 0), (3.2 * size, 3.2 * size, 3.2 * size), "#4E8C3F"),
        mesh("Crown2", "Sphere", (0.6, 3.7 * size, 0.4), (2.2 * size, 2.2 * size, 2.2 * size), "#5A9A48")])


def lawn(name, x0, x1, z0, z1):
    return flat(name, x0, x1, z0, z1, LAWN, y=-0.15)


# ---------------------------------------------------------------- the house

def house_front(z_wall, x0, x1, door_x, garage=(0.0, 7.0), windows=()):
    """The house front along z = z_wall: garage door, front door under a canopy with its lamp,
    windows, roof and gutter."""
    cx, sx = (x0 + x1) / 2, x1 - x0
    gx, gw = garage
    parts = [box("HouseWall", (cx, 2.8, z_wall + 0.5), (sx, 6.4, 1.0), RENDER),
             box("HousePlinth", (cx, 0.2, z_wall - 0.02), (sx, 0.4, 0.06), "#A59E92"),
             box("Roof", (cx, 6.4, z_wall + 1.5), (sx + 0.8, 0.6, 3.6), "#7A4636"),
             box("Gutter", (cx, 6.05, z_wall - 0.35), (sx + 0.8, 0.18, 0.2), "#F4F4F0"),
             box("GarageDoor", (gx, 1.6, z_wall - 0.05), (gw, 3.2, 0.1), "#F5F5F2"),
             box("GarageLintel", (gx, 3.35, z_wall - 0.06), (gw + 0.4, 0.3, 0.12), "#D9D2C5")]
    for i in range(4):
        parts.append(box(f"GarageGroove{i}", (gx, 0.4 + i * 0.8, z_wall - 0.11), (gw, 0.05, 0.04), "#DAD9D2"))
    parts.append(group("FrontDoor", (door_x, 0, z_wall - 0.05), [
        box("Door", (0, 1.2, 0), (1.1, 2.3, 0.08), "#2F5D8A"),
        box("Knob", (0.38, 1.15, -0.06), (0.08, 0.08, 0.06), "#D9B44A"),
        box("Letterbox", (0, 1.0, -0.06), (0.4, 0.06, 0.04), "#D9B44A"),
        box("Canopy", (0, 2.6, -0.45), (1.8, 0.12, 0.9), "#7A4636"),
        box("DoorLamp", (0.85, 2.0, -0.08), (0.16, 0.28, 0.12), "#FFF3C4")]))
    for i, wx in enumerate(windows):
        parts.append(group(f"Window{i}", (wx, 3.4, z_wall - 0.04), [
            box("Frame", (0, 0, 0), (1.9, 1.6, 0.06), "#FFFFFF"),
            box("Glass", (0, 0, -0.02), (1.7, 1.4, 0.04), "#8FBFD9"),
            box("Bar", (0, 0, -0.045), (0.06, 1.4, 0.02), "#FFFFFF"),
            box("Sill", (0, -0.86, -0.12), (2.1, 0.1, 0.25), "#D9D2C5")]))
    return parts


# ---------------------------------------------------------------- roadworks

def trench(name, x0, x1, z0, z1):
    """A trench dug across the way: a dark pit with earth walls and a cable in it (no ground).
    The walls under the slabs' edges start below the slabs; those at the open ends reach up to
    the lawn or bed beside the way."""
    cx, cz, sx, sz = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    along_x = sx > sz
    earth = "#5B4332"
    under_slab, open_end = (-0.5, -0.08)
    z_top, x_top = (under_slab, open_end) if along_x else (open_end, under_slab)
    cable_scale = (0.12, sx / 2, 0.12) if along_x else (0.12, sz / 2, 0.12)

    def wall(part, pos, size, top):
        return box(name + part, (pos[0], (top - 1.6) / 2, pos[1]), (size[0], top + 1.6, size[1]), earth)

    return [box(name + "Pit", (cx, -1.6, cz), (sx + 0.6, 0.2, sz + 0.6), "#3A2C22"),
            wall("WallA", (cx, z0 - 0.02), (sx + 0.6, 0.04), z_top),
            wall("WallB", (cx, z1 + 0.02), (sx + 0.6, 0.04), z_top),
            wall("EndA", (x0 - 0.02, cz), (0.04, sz + 0.6), x_top),
            wall("EndB", (x1 + 0.02, cz), (0.04, sz + 0.6), x_top),
            mesh(name + "Cable", "Cylinder", (cx, -1.42, cz), cable_scale, "#E86A1A",
                 rot=(0, 0, 90) if along_x else (90, 0, 0))]


def spoil_heap(name, pos, size=1.0):
    x, z = pos
    return group(name, (x, 0, z), [
        mesh("Heap", "Sphere", (0, 0.05, 0), (1.6 * size, 0.9 * size, 1.2 * size), "#7A5A3F"),
        mesh("Heap2", "Sphere", (0.45 * size, 0.0, 0.3 * size), (1.0 * size, 0.6 * size, 0.9 * size), "#6B4E36")])


def traffic_cone(name, pos):
    """An orange traffic cone: a black foot and a stack of narrowing rings with a white band."""
    x, z = pos
    kids = [box("Base", (0, 0.03, 0), (0.55, 0.06, 0.55), "#2B2B2B")]
    for i in range(6):
        width = 0.42 - i * 0.06
        kids.append(mesh(f"Ring{i}", "Cylinder", (0, 0.12 + i * 0.12, 0), (width, 0.06, width),
                         "#FFFFFF" if i == 3 else "#F26B1D"))
    return group(name, (x, 0, z), kids)


def barrier(name, pos, length, yaw=0.0):
    """A red and white striped barrier plank on two feet, beside a trench."""
    x, z = pos
    kids = [box("FootA", (-length / 2 + 0.2, 0.45, 0), (0.08, 0.9, 0.5), "#D0D0D0"),
            box("FootB", (length / 2 - 0.2, 0.45, 0), (0.08, 0.9, 0.5), "#D0D0D0")]
    stripes = int(length / 0.4)
    for i in range(stripes):
        kids.append(box(f"Stripe{i}", (-length / 2 + 0.2 + i * 0.4, 0.8, 0), (0.4, 0.18, 0.04),
                        "#D33A2C" if i % 2 else "#F6F6F2"))
    return {"name": name, "position": [x, 0, z], "rotation": [0, yaw, 0], "children": kids}


# ---------------------------------------------------------------- pick-ups and props

def beer_bottle(i, x, z):
    """A beer bottle on a landing: the dash that lands on it breaks it."""
    return {"template": "templates/props/BeerBottleBreakable", "name": f"BeerBottleBreakable ({i})",
            "position": [x, 0.4, z], "components": [{"type": "BoxCollider", "size": [1.6, 1.2, 1.2]}]}


def lollipop(x, z):
    return {"template": "templates/collectibles/Lollipop", "name": "Lollipop", "position": [x, 0.5, z]}


def beer_crate(name, pos, bottles=6):
    """A crate of empties by the bins (scenery)."""
    x, z = pos
    kids = [box("Crate", (0, 0.2, 0), (0.8, 0.4, 0.55), "#2F7D4A")]
    for i in range(bottles):
        kids.append(mesh(f"Bottle{i}", "Cylinder", (-0.27 + (i % 3) * 0.27, 0.55, -0.13 + (i // 3) * 0.26),
                         (0.16, 0.22, 0.16), "#6B3A12"))
    return group(name, (x, 0, z), kids)


# ---------------------------------------------------------------- the levels

def level1():
    """Up the dug-up driveway from the pavement: three trenches, a turn at the garage, a fourth
    trench across the house path; each dash lands on a beer bottle; a lollipop behind the bins."""
    sky = "#B9DDF2"
    objects = level_head(sky, "#FFE9CC", [view("introGoal", (9.0, 4.5, 25.0), (25, 40, 0)),
                                          view("introMiddle", (6.5, 5.5, 8.0), (30, -30, 0), 1.2)])
    # The walk: pavement, the driveway in four slabs between three trenches, the apron, the path.
    objects += [ground("Pavement", -30.0, 30.0, -3.0, 2.0, PAVING),
                ground("Drive0", -2.6, 2.6, 2.0, 8.0, TARMAC),
                ground("Drive1", -2.6, 2.6, 10.5, 16.0, TARMAC),
                ground("Drive2", -2.6, 2.6, 18.5, 24.0, TARMAC),
                ground("Drive3", -2.6, 2.6, 26.5, 31.0, TARMAC),
                ground("Apron", -4.0, 5.5, 31.0, 37.0, "#BFBAB0"),
                ground("HousePath0", 5.5, 11.5, 31.5, 34.5, PAVING),
                ground("HousePath1", 14.0, 25.0, 31.5, 34.5, PAVING),
                ground("FrontStep", 18.0, 21.0, 34.5, 36.4, "#D9D2C5")]
    for z0, z1 in ((8.0, 10.5), (16.0, 18.5), (24.0, 26.5)):
        objects += trench(f"Trench{int(z0)}", -2.6, 2.6, z0, z1)
    objects += trench("PathTrench", 11.5, 14.0, 31.5, 34.5)
    for i, z in enumerate(range(3, 31, 2)):
        objects.append(box(f"DriveEdgeL{i}", (-2.68, 0.02, z + 0.5), (0.16, 0.04, 1.9), "#8F8A80"))
        objects.append(box(f"DriveEdgeR{i}", (2.68, 0.02, z + 0.5), (0.16, 0.04, 1.9), "#8F8A80"))
    objects += [box("SlabJoint0", (0, 0.003, 0.0), (60.0, 0.01, 0.04), "#A9A398"),
                box("SlabJoint1", (0, 0.003, -1.5), (60.0, 0.01, 0.04), "#A9A398")]
    for i, x in enumerate(range(-28, 30, 2)):
        objects.append(box(f"PavingJoint{i}", (x, 0.003, -0.5), (0.04, 0.01, 5.0), "#A9A398"))
    objects += street(-3.0)
    objects += [drain_grate("DrainA", (-6.0, -3.55)), drain_grate("DrainB", (12.0, -3.55))]
    # Around the drive: lawns, the hedge, the neighbour's drive, the car, bins and roadworks.
    objects += [lawn("LawnLeft", -18.0, -2.6, 2.0, 37.0), lawn("LawnRight", 2.6, 30.0, 2.0, 31.5),
                flat("FrontBed", 5.5, 27.0, 34.5, 37.0, "#6B4A2F", y=-0.1),
                *[mesh(f"Shrub{i}", "Sphere", (6.5 + i * 2.2, 0.25, 35.8), (1.1, 0.9, 1.0),
                       ("#4E8C3F", "#5A9A48", "#D9577A")[i % 3]) for i in range(10) if i not in (3, 5, 6)],
                hedge("HedgeLeft", -12.5, -11.3, 2.5, 40.0), hedge("HedgeFront", 18.0, 30.0, 2.3, 3.5, 1.2), hedge("HedgeEnd", 26.0, 27.2, 3.5, 36.5),
                flat("GravelStrip", -7.5, -3.2, 12.0, 30.0, "#BDB6A6", y=-0.12)]
    objects += house_front(37.0, -10.0, 27.0, 19.5, garage=(0.0, 7.0), windows=(9.0, 24.0))
    objects += [parked_car("FamilyCar", (-5.3, 21.0), "#2E6DB4"),
                parked_car("StreetCar", (12.0, -7.5), "#C0392B", yaw=90),
                wheelie_bin("BinGreen", (4.8, 35.5), "#3C7A3F", yaw=180),
                wheelie_bin("BinBlue", (3.8, 35.5), "#2F5D8A", yaw=180),
                wheelie_bin("BinGrey", (-3.3, 35.5), "#5C5F66", yaw=180),
                beer_crate("BeerCrate", (-2.5, 35.0)),
                lamp_post("LampPost", (-4.5, 0.5)),
                tree("FrontTree", (-15.0, 10.0), 1.1), tree("CornerTree", (25.0, 20.0), 1.3),
                tree("FarTree", (-16.0, 30.0), 0.9)]
    for i, z in enumerate((8.0, 16.0, 24.0)):
        objects += [spoil_heap(f"SpoilHeap{i}", (-4.0 + (i % 2) * 8.0, z + 1.2)),
                    traffic_cone(f"ConeL{i}", (-3.2, z - 0.4)), traffic_cone(f"ConeR{i}", (3.2, z - 0.4))]
    objects += [barrier("PathBarrier", (12.75, 35.0), 2.6), spoil_heap("PathHeap", (12.7, 30.2), 0.8),
                barrier("DriveBarrier", (-3.6, 13.0), 2.4, yaw=90)]
    # Four bottles, one on each landing; the lollipop behind the bins by the garage corner.
    objects += [beer_bottle(1, 0, 11.6), beer_bottle(2, 0, 19.6), beer_bottle(3, 0, 27.6),
                beer_bottle(4, 15.1, 33.0), lollipop(4.3, 34.4)]
    objects += camera_turn("CornerCamera", (5.0, 0.5, 33.0), (1.2, 1.5, 3.0), 90)
    cubes = [(0, 4.5), (0, 13.5), (0, 21.5), (0, 29.0), (8.0, 33.0), (18.0, 33.0)]
    objects += [sugar(i + 1, x, z) for i, (x, z) in enumerate(cubes)]
    objects.append(goal(21.0, 33.0, (0, 90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 30.0], [3.6, 0, 33.6], [8.0, 0, 33.0], [21.0, 0, 33.0]]))
    write("Ep007Level001", sky, "#70737C", objects)


def front_garden_wall(name, x, z0, z1, color="#B0573C"):
    """A low brick wall with coping along x = const, between the pavement and a front garden."""
    cz, sz = (z0 + z1) / 2, z1 - z0
    return [box(name, (x, 0.3, cz), (0.35, 0.6, sz), color),
            box(name + "Coping", (x, 0.64, cz), (0.45, 0.08, sz + 0.05), "#C9C1B3")]


def neighbour_house(name, pos, width, depth, wall, roof, door):
    """A house across the way, its front towards +x (scenery)."""
    x, z = pos
    return group(name, (x, 0, z), [
        box("Walls", (0, 3.0, 0), (depth, 6.0, width), wall),
        box("Roof", (0, 6.4, 0), (depth + 0.8, 0.6, width + 0.8), roof),
        box("Door", (depth / 2 + 0.03, 1.2, 0), (0.06, 2.3, 1.1), door),
        box("WindowA", (depth / 2 + 0.03, 3.6, -width / 4), (0.06, 1.4, 1.8), "#8FBFD9"),
        box("WindowB", (depth / 2 + 0.03, 3.6, width / 4), (0.06, 1.4, 1.8), "#8FBFD9"),
        box("WindowC", (depth / 2 + 0.03, 1.4, width / 4), (0.06, 1.2, 1.6), "#8FBFD9")])


def hydrant(name, pos, first_delay, spray=2.0, pause=2.5, reach=7.0):
    """A fire hydrant at the edge of the way, spraying across it (`reach` wide) in a fixed rhythm."""
    x, z = pos
    return {"template": "templates/hazards/FireHydrant", "name": name, "position": [x, 0, z],
            "components": [{"type": "FireHydrantHenchman", "m_delayBeforeFirstAttack": first_delay,
                            "m_attackDuration": spray, "m_attackInterval": pause}],
            "overrides": [{"path": "Spray", "components": [{"type": "BoxCollider", "size": [reach, 0.9, 0.8]}]}]}


def with_ambience(objects, clip, volume=0.8):
    """The level head's audio system with the place's own ambient loop."""
    entry = next(o for o in objects if o.get("template") == "templates/audio/AudioSystem")
    entry["overrides"] = [{"path": "MyAudioManager", "components": [
        {"type": "MyAudioManager", "Audio_BackyardAmbient01": {"Clip": clip, "Radius": 45, "Volume": volume}}]}]
    return objects


def football(x, z):
    return {"template": "templates/props/Football", "name": "Football", "position": [x, 0.3, z]}


def basketball_hoop(name, pos, yaw):
    x, z = pos
    return {"name": name, "position": [x, 0, z], "rotation": [0, yaw, 0], "children": [
        mesh("Pole", "Cylinder", (0, 1.7, 0), (0.12, 1.7, 0.12), "#3B4047"),
        box("Board", (0, 3.7, 0.2), (1.4, 0.9, 0.06), "#F6F6F2"),
        box("Square", (0, 3.55, 0.24), (0.5, 0.4, 0.02), "#D33A2C"),
        mesh("Ring", "Cylinder", (0, 3.3, 0.55), (0.5, 0.03, 0.5), "#F26B1D")]}


def write_reversing_car_clip():
    """The neighbour's car backing out of its drive across the pavement and into the road: it
    stands for a moment with its engine running, then reverses along +x."""
    write_json("clips/level/CarReverseOut", {
        "name": "CarReverseOut", "length": 5.0, "wrapMode": "Once", "curves": [
            {"path": "Car", "property": "localPosition.x", "keys": [[0, -6.0], [0.8, -6.0], [4.8, 10.0], [5.0, 10.4]],
             "tangents": "smooth"}]})


def hazard_car(name, trigger_pos, lane_z, color):
    """A car released by the figure stepping into `trigger_pos` (`CarKiller`): it reverses out of
    a drive on the left across the way at z = `lane_z`; deadly while it moves. Until then a parked
    look-alike stands in the drive (hidden by the release, shown again by a revive)."""
    x, z = trigger_pos
    car = parked_car("Model", (0, 0), color, yaw=-90)
    car["position"] = [0, 0, 0]
    return {"name": name, "id": "hazardCar", "position": [x, 0, z], "components": [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.75, 0], "size": [3.6, 1.5, 0.8]},
        {"type": "CarKiller", "m_carKillerAnim": "@hazardCar", "m_car": "@reversingCar"},
        {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False, "m_hideObjects": ["@parkedCar"]},
        {"type": "Animation", "clip": "clips/level/CarReverseOut", "clips": ["clips/level/CarReverseOut"],
         "playAutomatically": False}],
        "children": [{**parked_car("Parked", (-6.0, lane_z - z), color, yaw=-90), "id": "parkedCar"},
                     {"name": "Car", "id": "reversingCar", "active": False, "position": [-6.0, 0, lane_z - z],
                      "components": [
                          {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                          {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.8, 0], "size": [4.3, 1.6, 2.0]},
                          {"type": "DeathObject", "m_causeOfDeath": "Hit", "m_cameraShakeValues": {"Power": 0.4, "Time": 0.5}},
                          {"type": "AudioSource", "clip": "sounds/CarDriving01", "loop": True, "playOnAwake": True,
                           "spatialBlend": 1, "maxDistance": 25, "volume": 0.6}],
                      "children": [car]}]}


def level2():
    """Along the pavement past two spraying hydrants, over the trench at the dropped kerb, left
    into the drive: a football to kick by the hoop and sugar cubes on the way."""
    sky = "#A8D4F0"
    objects = level_head(sky, "#FFF6E6", [view("introGoal", (-7.5, 3.5, 22.0), (14, -45, 0)),
                                          view("introHydrant", (3.5, 3.0, 5.0), (22, -40, 0), 1.4)])
    # The pavement along the road (+z), then the drive to the left (-x) up to the garage.
    objects += [ground("Pavement0", -1.8, 1.8, -4.0, 22.0, PAVING),
                ground("Pavement1", -1.8, 1.8, 24.5, 32.5, PAVING),
                ground("Drive", -15.0, -1.8, 26.5, 31.5, TARMAC),
                ground("Apron", -19.5, -15.0, 24.5, 33.5, "#BFBAB0")]
    objects += trench("KerbTrench", -1.8, 1.8, 22.0, 24.5)
    for i, z in enumerate(range(-4, 32, 2)):
        if not 22 <= z < 24:
            objects.append(box(f"PavingJoint{i}", (0, 0.003, z), (3.6, 0.01, 0.04), "#A9A398"))
    objects += [box("KerbRight", (1.95, -0.1, 14.0), (0.3, 0.3, 40.0), KERB),
                box("Gutter", (2.35, -0.33, 14.0), (0.5, 0.05, 40.0), "#5A5B60"),
                box("Road", (8.0, -0.45, 14.0), (11.0, 0.2, 40.0), ROAD)]
    for i, z in enumerate(range(-2, 34, 6)):
        objects.append(box(f"LaneDash{i}", (8.5, -0.34, z), (0.2, 0.02, 2.4), "#EDEDE6"))
    objects += front_garden_wall("GardenWall0", -2.05, -4.0, 10.0) + front_garden_wall("GardenWall1", -2.05, 14.0, 26.3)
    objects += [lawn("FrontLawn", -16.0, -2.2, -4.0, 26.3), lawn("GarageLawn", -16.0, -2.2, 31.7, 40.0),
                flat("NeighbourDrive", -10.0, -1.8, 10.4, 13.6, TARMAC, y=-0.05),
                hedge("HedgeBack", -20.0, -2.2, 35.0, 36.4), hedge("HedgeSide", -16.5, -15.4, -4.0, 24.0)]
    objects.append(neighbour_house("NeighbourHouse", (-11.0, 12.0), 9.0, 6.0, "#E9D8C0", "#6E4A3A", "#8A2D2D"))
    objects.append(group("OwnHouse", (-19.5, 0, 29.0), [
        box("Walls", (-3.0, 3.0, 0), (6.0, 6.0, 16.0), RENDER),
        box("Roof", (-3.0, 6.4, 0), (6.8, 0.6, 16.8), "#7A4636"),
        box("GarageDoor", (0.05, 1.6, 0), (0.1, 3.2, 7.0), "#F5F5F2"),
        *[box(f"GarageGroove{i}", (0.11, 0.4 + i * 0.8, 0), (0.04, 0.05, 7.0), "#DAD9D2") for i in range(4)],
        box("GarageLintel", (0.06, 3.35, 0), (0.12, 0.3, 7.4), "#D9D2C5"),
        box("WindowA", (0.04, 3.6, -6.0), (0.06, 1.4, 1.8), "#8FBFD9"),
        box("WindowB", (0.04, 4.4, 5.8), (0.06, 1.2, 1.6), "#8FBFD9")]))
    objects += [parked_car("KerbCarA", (4.2, 6.0), "#E1B12C"), parked_car("KerbCarB", (4.2, 30.0), "#5C5F66", yaw=180),
                parked_car("FarCar", (11.5, 16.0), "#C0392B", yaw=180),
                lamp_post("LampPost", (1.4, -1.0)), lamp_post("LampPost2", (1.4, 27.5)),
                wheelie_bin("BinGreen", (-1.2, 33.3), "#3C7A3F"), wheelie_bin("BinBlue", (-0.2, 33.3), "#2F5D8A"),
                basketball_hoop("Hoop", (-14.0, 32.0), 180), tree("StreetTree", (-9.0, -1.0), 1.1),
                tree("GardenTree", (-10.0, 38.5), 1.3)]
    objects += [hydrant("HydrantA", (1.45, 8.0), 1.8), hydrant("HydrantB", (1.45, 17.0), 3.6)]
    objects.append(football(-8.5, 29.8))
    write_reversing_car_clip()
    objects.append(hazard_car("NeighbourCar", (0, 5.0), 12.0, "#3E8E7E"))
    objects += camera_turn("CornerCamera", (-3.5, 0.5, 29.0), (2.0, 1.5, 5.0), -90)
    cubes = [(0, 3.0), (0, 5.5), (0, 11.0), (0, 13.5), (0, 20.0), (0, 26.5), (-1.0, 29.0), (-4.5, 29.0),
             (-6.5, 28.3), (-10.5, 29.0), (-12.0, 28.0)]
    objects += [sugar(i + 1, x, z) for i, (x, z) in enumerate(cubes)]
    objects.append(goal(-13.5, 29.0, (0, -90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 27.0], [-3.0, 0, 29.0], [-8.5, 0, 29.6], [-13.5, 0, 29.0]]))
    write("Ep007Level002", sky, "#72757D", objects)


# ---------------------------------------------------------------- the jackhammer and the hoist

def write_json(relative, data):
    with open(os.path.join(ROOT, "content", relative + ".json"), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def jackhammer_model():
    """A yellow jackhammer standing on its chisel, with a face, a T handle and a hose."""
    return {"name": "Model", "id": "hammerModel", "children": [
        mesh("Chisel", "Cylinder", (0, 0.2, 0), (0.1, 0.2, 0.1), "#9AA0A6"),
        mesh("Collar", "Cylinder", (0, 0.45, 0), (0.3, 0.06, 0.3), "#3B4047"),
        mesh("Body", "Cylinder", (0, 0.85, 0), (0.46, 0.36, 0.46), "#F2B705"),
        mesh("Band", "Cylinder", (0, 0.85, 0), (0.48, 0.05, 0.48), "#2B2B2B"),
        box("Top", (0, 1.28, 0), (0.36, 0.14, 0.3), "#3B4047"),
        box("HandleBar", (0, 1.42, 0), (1.0, 0.08, 0.08), "#2B2B2B"),
        box("GripL", (-0.52, 1.42, 0), (0.16, 0.12, 0.12), "#D33A2C"),
        box("GripR", (0.52, 1.42, 0), (0.16, 0.12, 0.12), "#D33A2C"),
        mesh("Hose", "Cylinder", (0, 1.0, -0.45), (0.08, 0.35, 0.08), "#2B2B2B", rot=(60, 0, 0)),
        mesh("EyeL", "Sphere", (-0.11, 0.98, 0.22), (0.13, 0.15, 0.05), "#FFFFFF"),
        mesh("EyeR", "Sphere", (0.11, 0.98, 0.22), (0.13, 0.15, 0.05), "#FFFFFF"),
        mesh("PupilL", "Sphere", (-0.1, 0.96, 0.245), (0.06, 0.07, 0.02), "#111111"),
        mesh("PupilR", "Sphere", (0.1, 0.96, 0.245), (0.06, 0.07, 0.02), "#111111"),
        box("BrowL", (-0.11, 1.1, 0.235), (0.14, 0.03, 0.02), "#111111", rot=(0, 0, -18)),
        box("BrowR", (0.11, 1.1, 0.235), (0.14, 0.03, 0.02), "#111111", rot=(0, 0, 18)),
        box("Mouth", (0, 0.76, 0.235), (0.16, 0.03, 0.02), "#111111")]}


def write_jackhammer():
    """The jackhammer chaser's template and its two clips (hammering as it runs, still at rest)."""
    write_json("clips/enemies/JackhammerRun", {
        "name": "JackhammerRun", "length": 0.12, "wrapMode": "Loop", "curves": [
            {"property": "localPosition.y", "keys": [[0, 0], [0.06, 0.07], [0.12, 0]], "tangents": "linear",
             "path": "Model"},
            {"property": "localEulerAngles.z", "keys": [[0, -2], [0.06, 2], [0.12, -2]], "tangents": "linear",
             "path": "Model"}]})
    write_json("clips/enemies/JackhammerRest", {
        "name": "JackhammerRest", "length": 1.0, "wrapMode": "Loop", "curves": [
            {"property": "localPosition.y", "keys": [[0, 0], [1.0, 0]], "tangents": "smooth", "path": "Model"}]})
    motor = {"name": "Motor", "id": "hammerMotor", "position": [0, 0.9, 0], "components": [
        {"type": "AudioSource", "clip": "sounds/JackhammerRunning", "loop": True, "playOnAwake": True,
         "spatialBlend": 1, "maxDistance": 30, "volume": 0.8}]}
    chaser = {"name": "JackhammerChaser", "id": "hammer", "components": [
        {"type": "Rigidbody", "isKinematic": True, "useGravity": True, "mass": 3},
        {"type": "BoxCollider", "size": [1.0, 1.4, 0.8], "center": [0, 0.75, 0]},
        {"type": "SplineFollower", "autoFollow": False, "followRotation": True},
        {"type": "AudioSource", "loop": True, "playOnAwake": False, "spatialBlend": 1, "maxDistance": 30,
         "volume": 0.4},
        {"type": "Animation", "clip": "clips/enemies/JackhammerRun",
         "clips": ["clips/enemies/JackhammerRun", "clips/enemies/JackhammerRest"], "playAutomatically": True},
        {"type": "ChaserGeneric", "followSpeed": 1.5, "m_missionDefeatType": "Defeat_Jackhammer",
         "chaserDeathCollider": "@hammerDeadly", "chaserAnimation": "@hammer",
         "crashTriggerEvent": "@hammerCrash", "defaultFollowAnim": "clips/enemies/JackhammerRun",
         "stopMovementAnim": "clips/enemies/JackhammerRest", "ObjectsTohideOnExplosion": ["@hammerModel"],
         "explosionParticles": ["@hammerBlast"]}],
        "children": [
            jackhammer_model(), motor,
            {"name": "Deadly", "id": "hammerDeadly", "position": [0, 0.7, 0.1], "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [1.1, 1.2, 1.0]},
                {"type": "DeathObject", "m_causeOfDeath": "Hit", "m_cameraShakeValues": {"Power": 0.3, "Time": 0.5}}]},
            {"name": "Crash", "id": "hammerCrash", "components": [
                {"type": "TriggerEvent", "m_rewindOnRevive": False, "m_hideObjects": ["@hammerMotor"]}]},
            {"name": "Dust", "id": "hammerBlast", "position": [0, 0.3, 0], "components": [
                {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.3,
                 "startLifetime": 0.8, "startSpeed": 4, "startSize": 0.35, "startColor": "#BFB6A6",
                 "gravityModifier": 0.3, "simulationSpace": "World",
                 "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 40}]},
                 "shape": {"type": "Sphere", "radius": 0.3}}]}]}
    write_json("templates/enemies/JackhammerChaser", {"object": chaser})


def resting(name, rid, pos, chaser_id, model):
    """A chaser's look-alike asleep where it starts: its model without the chasing parts."""
    return {"name": name, "id": rid, "position": list(pos),
            "components": [{"type": "ChaserCustomEvent", "chaserGeneric": "@" + chaser_id}],
            "children": [without_ids(model)]}


def write_pile_clip():
    write_json("clips/level/PileLift", {
        "name": "PileLift", "length": 2.2, "wrapMode": "Once", "curves": [
            {"path": "Load", "property": "localPosition.y", "keys": [[0, 0], [0.3, -0.05], [2.0, 2.6], [2.2, 2.5]],
             "tangents": "smooth"},
            {"path": "Rope", "property": "localScale.y", "keys": [[0, 1.3], [2.0, 0.05], [2.2, 0.1]],
             "tangents": "smooth"},
            {"path": "Rope", "property": "localPosition.y", "keys": [[0, 2.15], [2.0, 3.45], [2.2, 3.4]],
             "tangents": "smooth"}]})


def write_hoist(slabs=3):
    """The builder's gantry hoist over a pallet (`templates/props/PileHoist`): the pile of slabs
    grows on the pallet one slab at a time (`PilePuzzle.AddToPile`, called by level events) and
    the full pile is lifted with the winch's sound and the hoist's own `ReportMission`."""
    pieces = [{"name": f"PileSlab{i}", "id": f"pileSlab{i}", "active": False, "position": [0, 0.22 + i * 0.14, 0],
               "rotation": [0, (i * 7) % 11 - 5, 0], "scale": [1.1, 0.12, 1.1],
               "components": [{"type": "MeshRenderer", "mesh": "Cube", "material": {"color": "#B7B2A8"}}]}
              for i in range(slabs)]
    write_json("templates/props/PileHoist", {"object": {
        "name": "PileHoist", "id": "hoist", "components": [
            {"type": "PilePuzzle", "m_showObjects": [f"@pileSlab{i}" for i in range(slabs)],
             "m_customEvents": [{"target": "@hoist", "component": "Animation", "op": "Play", "arg": "PileLift"},
                                {"target": "@hoist", "component": "ReportMission", "op": "ReportProgress"},
                                {"target": "@hoistSound", "component": "GameObject", "op": "SetActive", "arg": True}]},
            {"type": "Animation", "clip": "clips/level/PileLift", "clips": ["clips/level/PileLift"],
             "playAutomatically": False},
            {"type": "ReportMission", "m_missionType": "Custom", "m_missionSubType": "Custom_LiftPile", "m_count": 1}],
        "children": [
            box("PostL", (-1.3, 2.0, 0), (0.16, 4.0, 0.16), "#F2B705"),
            box("PostR", (1.3, 2.0, 0), (0.16, 4.0, 0.16), "#F2B705"),
            box("Beam", (0, 4.05, 0), (2.9, 0.2, 0.22), "#F2B705"),
            box("FootL", (-1.3, 0.05, 0), (0.2, 0.1, 1.4), "#3B4047"),
            box("FootR", (1.3, 0.05, 0), (0.2, 0.1, 1.4), "#3B4047"),
            box("Winch", (0, 3.8, 0), (0.4, 0.3, 0.35), "#D33A2C"),
            box("Rope", (0, 2.15, 0), (0.04, 1.3, 0.04), "#2B2B2B"),
            {"name": "Load", "children": [
                box("Pallet", (0, 0.08, 0), (1.3, 0.16, 1.3), "#A87A4A"),
                box("Sling", (0, 0.9, 0), (0.03, 1.5, 1.3), "#F26B1D"), *pieces]},
            {"name": "HoistSound", "id": "hoistSound", "active": False, "position": [0, 3.8, 0], "components": [
                {"type": "AudioSource", "clip": "sounds/Lift01", "playOnAwake": True, "spatialBlend": 1,
                 "maxDistance": 30}]}]}})


def slab_pad(i, pos, pile_id="hoist"):
    """A paving slab lying by the way: stepping onto it puts it onto the hoist's pile."""
    x, z = pos
    return {"name": f"SlabPad{i}", "position": [x, 0, z], "components": [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.5, 0], "size": [1.3, 1.2, 1.3]},
        {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False, "m_rewindOnRevive": False,
         "m_hideObjects": [f"@padSlab{i}"],
         "m_customEvents": [[{"target": "@" + pile_id, "component": "PilePuzzle", "op": "AddToPile"}]]}],
        "children": [box("Mark", (0, 0.004, 0), (1.3, 0.008, 1.3), "#F2B705"),
                     {"name": "Slab", "id": f"padSlab{i}", "position": [0, 0.07, 0], "scale": [1.0, 0.12, 1.0],
                      "components": [{"type": "MeshRenderer", "mesh": "Cube", "material": {"color": "#B7B2A8"}}]}]}


def fence_run(name, x0, x1, z0, z1, color="#B88D5A"):
    """A close-boarded wooden fence between two points along x or z."""
    along_x = abs(x1 - x0) > abs(z1 - z0)
    length = abs(x1 - x0) if along_x else abs(z1 - z0)
    parts = [box(name, ((x0 + x1) / 2, 0.9, (z0 + z1) / 2), (length, 1.8, 0.08) if along_x else (0.08, 1.8, length),
                 color)]
    for i in range(int(length // 2) + 1):
        px = x0 + i * 2 * (1 if x1 > x0 else -1) if along_x else x0
        pz = z0 if along_x else z0 + i * 2 * (1 if z1 > z0 else -1)
        parts.append(box(f"{name}Post{i}", (px, 1.0, pz), (0.14, 2.0, 0.14), "#8C6A42"))
    return parts


def level3():
    """The side path by the garage: the jackhammer wakes behind the start and chases over the
    first trench; round the corner three slabs go onto the hoist's pile; the jackhammer ends in
    the second trench."""
    sky = "#CADCE6"
    objects = level_head(sky, "#FFE2B8", [view("introHammer", (1.6, 2.0, -0.8), (18, -150, 0), 1.4),
                                          view("introHoist", (12.0, 5.5, 16.5), (26, 32, 0), 1.2)])
    objects += [ground("SidePath0", -1.8, 1.8, -6.5, 8.0, "#B9B4AA"),
                ground("SidePath1", -1.8, 1.8, 10.5, 22.5, "#B9B4AA"),
                ground("Patio0", 1.8, 12.0, 17.5, 22.5, "#C9C4BA"),
                ground("Patio1", 14.5, 26.0, 17.5, 22.5, "#C9C4BA")]
    objects += trench("SideTrench", -1.8, 1.8, 8.0, 10.5) + trench("PatioTrench", 12.0, 14.5, 17.5, 22.5)
    for i, z in enumerate(range(-6, 22, 1)):
        if not 8 <= z <= 10:
            objects.append(box(f"PathJoint{i}", (0, 0.003, z + 0.5), (3.6, 0.01, 0.03), "#9E998F"))
    for i, x in enumerate(range(2, 26, 2)):
        if not 12 <= x <= 14:
            objects.append(box(f"PatioJoint{i}", (x + 0.5, 0.003, 20.0), (0.03, 0.01, 5.0), "#A9A398"))
    # The garage side wall on the left of the path, the fence on its right, the house behind the patio.
    objects += [box("GarageSide", (-2.4, 1.8, 4.0), (1.2, 3.6, 21.0), RENDER),
                box("GarageSideRoof", (-2.4, 3.75, 4.0), (1.6, 0.3, 21.4), "#7A4636"),
                box("SideDoor", (-1.78, 1.1, 12.0), (0.06, 2.2, 1.0), "#4C7A5B")]
    objects += fence_run("SideFence", 2.3, 2.3, -6.5, 16.5) + fence_run("BackFence", 2.3, 30.0, 14.0, 14.0)
    objects += [box("HouseBack", (8.0, 3.0, 26.0), (36.0, 6.0, 1.0), RENDER),
                box("HouseBackRoof", (8.0, 6.4, 27.0), (36.8, 0.6, 3.0), "#7A4636"),
                box("BackDoor", (20.0, 1.2, 25.45), (1.1, 2.3, 0.08), "#8A2D2D"),
                box("BackWindow0", (4.0, 3.4, 25.45), (1.9, 1.5, 0.06), "#8FBFD9"),
                box("BackWindow1", (24.0, 3.4, 25.45), (1.9, 1.5, 0.06), "#8FBFD9"),
                flat("BackBed", -1.8, 28.0, 22.5, 25.5, "#6B4A2F", y=-0.1),
                lawn("BackLawn", 2.3, 30.0, 14.0, 17.5), lawn("SideVerge", 1.8, 2.4, -6.5, 17.5),
                lawn("CornerLawn", -14.0, -1.8, 14.5, 22.5), hedge("CornerHedge", -9.0, -7.8, 12.0, 25.5), lawn("EndLawn", 26.0, 32.0, 14.0, 25.5),
                flat("FrontDrive", -8.0, 8.0, -14.0, -6.5, TARMAC, y=-0.05),
                flat("Street", -20.0, 20.0, -30.0, -14.0, ROAD, y=-0.3),
                parked_car("FamilyCar", (4.5, -10.0), "#2E6DB4", yaw=180),
                wheelie_bin("BinGreen", (-1.2, 23.8), "#3C7A3F"), wheelie_bin("BinBlue", (-0.2, 23.9), "#2F5D8A"),
                tree("BackTree", (20.0, 9.0), 1.2), tree("FrontTree", (-9.0, -9.0), 1.0),
                lamp_post("StreetLamp", (-6.0, -14.5))]
    objects += [spoil_heap("SideHeap", (-1.0, 7.2), 0.7), traffic_cone("ConeA", (1.4, 7.6)),
                traffic_cone("ConeB", (12.4, 23.0)), traffic_cone("ConeC", (14.1, 23.0)),
                spoil_heap("PatioHeap", (13.2, 16.6), 0.9), barrier("SideBarrier", (1.9, 11.2), 1.8, yaw=90),
                {"name": "SledgeHammer", "position": [0.9, 0.05, 3.0], "rotation": [0, 30, 0], "children": [
                    box("Handle", (0, 0.04, 0), (0.08, 0.08, 1.1), "#8C6A42"),
                    box("Head", (0, 0.08, 0.55), (0.3, 0.16, 0.18), "#3B4047")]}]
    # The jackhammer: asleep behind the start, woken by the first steps, crashing in the second trench.
    write_jackhammer()
    with open(os.path.join(ROOT, "content", "templates", "enemies", "JackhammerChaser.json"), encoding="utf-8") as f:
        model = next(c for c in json.load(f)["object"]["children"] if c.get("name") == "Model")
    objects.append({"name": "HammerPath", "id": "hammerPath", "components": [{"type": "Spline", "points": [
        [0, 0, -3.5], [0, 0, 4.0], [0, 0, 7.6], [0, 1.0, 9.25], [0, 0, 10.9], [0, 0, 17.0], [2.0, 0, 19.6],
        [6.0, 0, 20.0], [11.6, 0, 20.0], [13.25, 0, 20.0]]}]})
    objects.append({"template": "templates/enemies/JackhammerChaser", "name": "JackhammerChaser", "id": "hammerChaser",
                    "active": False, "position": [0, 0, -3.5],
                    "components": [{"type": "SplineFollower", "spline": "@hammerPath"}]})
    objects.append(resting("HammerResting", "hammerResting", (0, 0, -3.5), "hammerChaser", model))
    objects.append({"name": "HammerWakeTrigger", "position": [0, 0.5, 0], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [3.6, 1.5, 2.0]},
        {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False, "m_rewindOnRevive": False,
         "m_customEvents": [[{"target": "@hammerResting", "component": "ChaserCustomEvent", "op": "PlayAudio"},
                             {"target": "@hammerResting", "component": "ChaserCustomEvent",
                              "op": "InitializeChaser"}]]}]})
    # The hoist between the patio and the house; three slabs on the patio go onto its pallet.
    write_pile_clip()
    write_hoist()
    objects.append({"template": "templates/props/PileHoist", "name": "PileHoist", "id": "hoist",
                    "position": [17.0, 0, 24.0]})
    objects.append({"template": "templates/hazards/NailBucket", "name": "NailBucket", "position": [1.1, 0, 14.5]})
    objects += [slab_pad(0, (4.0, 18.8)), slab_pad(1, (7.0, 21.2)), slab_pad(2, (10.0, 18.8))]
    objects += camera_turn("CornerCamera", (3.2, 0.5, 20.0), (1.2, 1.5, 5.0), 90)
    cubes = [(0, 2.0), (0, 5.5), (0, 12.5), (0, 15.5), (5.5, 20.0), (8.5, 20.0), (17.0, 20.0), (20.0, 20.0)]
    objects += [sugar(i + 1, x, z) for i, (x, z) in enumerate(cubes)]
    objects.append(goal(22.5, 20.0, (0, 90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 18.0], [2.5, 0, 19.6], [4.0, 0, 18.8], [7.0, 0, 21.2], [10.0, 0, 18.8],
                         [11.5, 0, 20.0], [22.5, 0, 20.0]]))
    write("Ep007Level003", sky, "#74767C", with_ambience(objects, "sounds/BackyardAmbient01", 0.7))


# ---------------------------------------------------------------- the evening: dropper, gate, cans

def write_garden_gate():
    """A wooden side gate between brick piers that swings open (`clips/level/GardenGateOpen`);
    its blocker stops the figure until a level event hides it."""
    write_json("clips/level/GardenGateOpen", {
        "name": "GardenGateOpen", "length": 1.4, "wrapMode": "Once", "curves": [
            {"path": "Hinge", "property": "localEulerAngles.y", "keys": [[0, 0], [1.1, -105], [1.25, -98], [1.4, -100]],
             "tangents": "smooth"}]})
    boards = [box(f"Board{i}", (0.2 + i * 0.32, 0.95, 0), (0.28, 1.7, 0.06), "#8C6A42") for i in range(9)]
    write_json("templates/props/GardenGate", {"object": {
        "id": "gardenGate", "name": "GardenGate", "components": [
            {"type": "Animation", "clip": "clips/level/GardenGateOpen", "clips": ["clips/level/GardenGateOpen"],
             "playAutomatically": False},
            {"type": "AudioSource", "clip": "sounds/KeyOpenDoor", "playOnAwake": False, "spatialBlend": 1,
             "maxDistance": 30}],
        "children": [
            box("PierL", (-1.75, 1.1, 0), (0.5, 2.2, 0.5), "#B0573C"),
            box("PierR", (1.75, 1.1, 0), (0.5, 2.2, 0.5), "#B0573C"),
            box("CapL", (-1.75, 2.25, 0), (0.6, 0.1, 0.6), "#C9C1B3"),
            box("CapR", (1.75, 2.25, 0), (0.6, 0.1, 0.6), "#C9C1B3"),
            {"name": "Hinge", "position": [-1.5, 0, 0], "children": boards + [
                box("RailLow", (1.5, 0.45, -0.05), (2.9, 0.14, 0.05), "#6E5238"),
                box("RailHigh", (1.5, 1.45, -0.05), (2.9, 0.14, 0.05), "#6E5238"),
                box("Brace", (1.5, 0.95, -0.06), (0.12, 1.3, 0.04), "#6E5238", rot=(0, 0, 62)),
                box("Latch", (2.85, 1.0, -0.1), (0.2, 0.12, 0.08), "#2B2B2B")]},
            {"name": "Blocker", "id": "blocker", "position": [0, 1.0, 0], "components": [
                {"type": "BoxCollider", "size": [3.0, 2.0, 0.4]}, {"type": "StaticObject"}]}]}})


def soda_can(i, x, z, lying=False):
    obj = {"template": "templates/props/SodaCan", "name": f"SodaCan ({i})", "position": [x, 0.3 if not lying else 0.18, z]}
    if lying:
        obj["rotation"] = [90, (i * 37) % 180, 0]
    return obj


def puddle(name, pos, size):
    x, z = pos
    return mesh(name, "Cylinder", (x, 0.004, z), (size[0], 0.004, size[1]), "#5F7488")


def rain(pos, size):
    """Rain falling over the level: a box of streaks high up, falling straight down."""
    x, z = pos
    return {"name": "Rain", "position": [x, 9.0, z], "rotation": [90, 0, 0], "components": [
        {"type": "ParticleSystem", "playOnAwake": True, "looping": True, "duration": 1.0, "startLifetime": 0.9,
         "startSpeed": 12, "startSize": 0.06, "startColor": "#C9D8E8AA", "gravityModifier": 0.2,
         "simulationSpace": "World", "emission": {"rateOverTime": 700, "bursts": []},
         "shape": {"type": "Box", "size": [size[0], size[1], 0.5]}}]}


def level4():
    """Up the wet drive at dusk under a dropper, kicking the cans from a tipped recycling bin;
    left along the house front past the front door, where the key to the side gate lies on the
    mat; a dash over the trench before the gate and through it to the back garden."""
    sky = "#5E6F8E"
    write_garden_gate()
    objects = level_head(sky, "#C9D2F0", [view("introGate", (-9.0, 4.0, 19.0), (20, -55, 0), 1.2),
                                          view("introDrone", (1.5, 4.0, -5.0), (-14, -15, 0), 1.3)])
    next(o for o in objects if o.get("name") == "Sun")["components"][0]["intensity"] = 0.7
    objects += [ground("Pavement", -24.0, 24.0, -3.0, 2.0, "#A9A59C"),
                ground("Drive", -2.6, 2.6, 2.0, 22.0, "#34363C"),
                ground("Forecourt", -10.5, 3.5, 22.0, 27.5, "#8E8A82"),
                ground("GatePath0", -14.0, -10.5, 23.0, 26.5, "#8E8A82"),
                ground("GatePath1", -28.0, -16.5, 23.0, 26.5, "#8E8A82")]
    objects += trench("GateTrench", -16.5, -14.0, 23.0, 26.5)
    objects += street(-3.0, -34.0, 30.0)
    for i, z in enumerate(range(3, 22, 2)):
        objects.append(box(f"DriveEdgeL{i}", (-2.68, 0.02, z + 0.5), (0.16, 0.04, 1.9), "#77736B"))
        objects.append(box(f"DriveEdgeR{i}", (2.68, 0.02, z + 0.5), (0.16, 0.04, 1.9), "#77736B"))
    objects += [puddle("PuddleA", (0.8, 7.5), (1.6, 1.0)), puddle("PuddleB", (-1.2, 15.0), (1.9, 1.2)),
                puddle("PuddleC", (-5.0, 25.0), (1.4, 0.9)), puddle("PuddleD", (1.4, 19.5), (1.0, 0.8))]
    objects += [lawn("LawnLeft", -30.0, -2.6, 2.0, 23.0), lawn("LawnRight", 2.6, 24.0, 2.0, 28.0),
                lawn("LawnBack", -30.0, -10.5, 26.5, 28.0), lawn("LawnGate", -30.0, -14.0, 20.0, 23.0),
                hedge("HedgeFront", -30.0, -18.0, 2.4, 3.6, 1.2), hedge("HedgeRight", 6.5, 7.7, 3.0, 28.0)]
    objects += house_front(28.0, -14.0, 7.0, -6.5, garage=(0.0, 6.0), windows=(-11.0, 4.8))
    objects += [box("ShedWall", (-22.0, 2.0, 29.5), (9.0, 4.0, 3.0), "#8A6A48"),
                box("ShedRoof", (-22.0, 4.2, 29.5), (9.6, 0.4, 3.6), "#5B4636"),
                box("Doormat", (-6.5, 0.006, 27.0), (1.4, 0.012, 0.8), "#6B4E36")]
    objects += fence_run("GateFenceL", -16.5, -16.5, 20.0, 23.0) + fence_run("GateFenceR", -16.5, -16.5, 26.5, 28.0)
    objects.append({"template": "templates/props/GardenGate", "name": "GardenGate", "id": "gate",
                    "position": [-17.0, 0, 24.75], "rotation": [0, 90, 0]})
    objects += [parked_car("EveningCar", (-6.0, 12.0), "#7A2E3B"), parked_car("StreetCar", (10.0, -7.5), "#2E6DB4", yaw=90),
                lamp_post("LampPost", (-4.0, 0.5), lit=True), lamp_post("LampPost2", (14.0, 0.5), lit=True),
                tree("NightTree", (-12.0, 10.0), 1.2), tree("CornerTree", (14.0, 18.0), 1.1),
                {"name": "TippedBin", "position": [2.1, 0, 5.5], "rotation": [0, 0, 80], "children": [
                    box("Body", (0, 0.45, 0), (0.75, 1.2, 0.85), "#2F5D8A"),
                    box("Lid", (0, 1.08, 0.3), (0.8, 0.08, 0.92), "#2F5D8A", rot=(40, 0, 0))]},
                wheelie_bin("BinGreen", (3.2, 26.8), "#3C7A3F", yaw=180)]
    cans = [(0.3, 5.5, True), (-0.4, 7.0, False), (0.4, 9.5, True), (-0.3, 11.5, False), (0.3, 13.5, True),
            (-0.4, 16.5, False), (0.4, 19.0, True), (-2.5, 24.4, False), (-9.0, 24.6, True)]
    objects += [soda_can(i + 1, x, z, lying) for i, (x, z, lying) in enumerate(cans)]
    # The dropper hovers over the figure on the drive and the pavement from the first steps on.
    objects.append({"name": "DropArea", "id": "dropArea", "position": [0, 1.0, 10.0], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [5.4, 3.0, 26.0]}]})
    objects.append({"template": "templates/hazards/Dropper", "name": "Dropper", "id": "drone", "position": [0, 6.0, 0],
                    "components": [{"type": "DeadlyObjectDrop", "m_droppableObject": "templates/hazards/DroppedFlowerPot",
                                    "m_collider": "@dropArea"}]})
    objects.append({"name": "DropperWakeTrigger", "position": [0, 0.5, 0], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [4.0, 1.5, 2.0]},
        {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False, "m_rewindOnRevive": False,
         "m_customEvents": [[{"target": "@drone", "component": "DeadlyObjectDrop", "op": "Activate"}]]}]})
    # The key on the doormat opens the side gate.
    objects.append({"template": "templates/collectibles/Key", "name": "Key", "id": "key", "position": [-6.5, 0, 24.6]})
    objects.append({"name": "KeyTrigger", "position": [-6.5, 0.9, 24.6], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [1.2, 1.5, 3.6]},
        {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False, "m_rewindOnRevive": False,
         "m_hideObjects": ["@gate/blocker"], "m_delayBeforeHideShowObjects": 0.5, "m_playAnimations": ["@gate"],
         "m_delayBeforePlayStopAnimations": 0.5,
         "m_customEvents": [[{"target": "@gate", "component": "AudioSource", "op": "Play"}]],
         "m_delayBeforeCustomEvents": 0.5}]})
    objects += camera_turn("CornerCamera", (-2.0, 0.5, 24.75), (1.2, 1.5, 4.5), -90)
    objects += [sugar(1, 0, 3.5), sugar(2, -4.5, 24.75), sugar(3, -12.0, 24.75), sugar(4, -20.0, 24.75)]
    objects.append(goal(-23.0, 24.75, (0, -90, 0)))
    objects.append(rain((-8.0, 14.0), (40.0, 34.0)))
    objects.append(path([[0, 0, 0], [0, 0, 22.5], [-3.0, 0, 24.75], [-23.0, 0, 24.75]]))
    write("Ep007Level004", sky, "#5A6072", with_ambience(objects, "sounds/Rain01", 0.8))


def main():
    level1()
    level2()
    level3()
    level4()


if __name__ == "__main__":
    main()
