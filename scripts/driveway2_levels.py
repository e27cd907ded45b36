#!/usr/bin/env python3
"""Writes the second driveway episode (content/scenes/Ep008Level00[1-5].json).

The same suburban street as the first driveway episode, at other times of day and in other
corners: the pavement along the street, the inside of the garage, the front garden and the bin
store. The figure walks on paving, tarmac and concrete; what has no collider (the road, a
trench, the lawn) is a fall. The props, colours and hazards come from driveway_levels.py. Edit
the layouts here and run the script again rather than editing the scene files:

    python3 scripts/driveway2_levels.py
"""

import sys

sys.dont_write_bytecode = True  # importing the driveway script leaves no cache in scripts/
from backyard_levels import bottle, box, camera_turn, goal, group, level_head, mesh, path, sugar, view, write
from driveway_levels import (KERB, barrier, fence_run, flower_pot_dropper, hazard_car, house_front, PAVING, RENDER, ROAD, TARMAC, flat, football, front_garden_wall, ground, hedge, hydrant,
                             lamp_post, lawn, lollipop, neighbour_house, parked_car, sleeping_chaser, spoil_heap, traffic_cone, tree, trench, wheelie_bin,
                             with_ambience, write_chaser, write_garden_gate, write_json,
                             write_reversing_car_clip)


# ---------------------------------------------------------------- props of the second episode

def standing_bottle(kind, i, x, z):
    """A bottle standing on the way to be kicked over (`templates/props/BeerBottle` or `WineBottle`)."""
    return {"template": f"templates/props/{kind}", "name": f"{kind} ({i})", "position": [x, 0.42, z]}


def glass_box(name, pos, yaw=0.0, tipped=False):
    """A kerbside glass recycling box with a few empties in it (scenery); a tipped one lies on its side."""
    x, z = pos
    kids = [box("Box", (0, 0.25, 0), (0.9, 0.5, 0.6), "#2C7A3F"),
            box("Rim", (0, 0.51, 0), (0.94, 0.04, 0.64), "#246634"),
            box("Label", (0, 0.3, 0.31), (0.5, 0.16, 0.01), "#F6F6F2")]
    for i, (bx, bz, color) in enumerate(((-0.25, -0.1, "#6B3A12"), (0.0, 0.12, "#2E5E2A"), (0.25, -0.05, "#6B3A12"))):
        kids.append(mesh(f"Empty{i}", "Cylinder", (bx, 0.55, bz), (0.14, 0.22, 0.14), color))
    rot = [0, yaw, 75] if tipped else [0, yaw, 0]
    return {"name": name, "position": [x, 0.12 if tipped else 0, z], "rotation": rot, "children": kids}


def milk_float_crate(name, pos):
    """Two milk bottles on a doorstep crate (scenery)."""
    x, z = pos
    return {"name": name, "position": [x, 0, z], "children": [
        box("Crate", (0, 0.12, 0), (0.5, 0.24, 0.35), "#2F5D8A"),
        mesh("MilkA", "Cylinder", (-0.1, 0.4, 0), (0.14, 0.18, 0.14), "#FAFAF5"),
        mesh("MilkB", "Cylinder", (0.1, 0.4, 0), (0.14, 0.18, 0.14), "#FAFAF5")]}


def street_along_z(x_kerb, z0, z1, side=-1):
    """A road beside a walk along +z: kerb at `x_kerb`, gutter, tarmac and lane dashes on `side`."""
    cz, sz = (z0 + z1) / 2, z1 - z0
    parts = [box("Kerb", (x_kerb - side * 0.15, -0.1, cz), (0.3, 0.3, sz), KERB),
             box("Gutter", (x_kerb + side * 0.4, -0.33, cz), (0.5, 0.05, sz), "#5A5B60"),
             box("Road", (x_kerb + side * 6.0, -0.45, cz), (11.0, 0.2, sz), ROAD)]
    for i, z in enumerate(range(int(z0) + 2, int(z1), 6)):
        parts.append(box(f"LaneDash{i}", (x_kerb + side * 6.5, -0.34, z), (0.2, 0.02, 2.4), "#EDEDE6"))
    return parts


def paving_joints(name, x0, x1, z0, z1, skip=()):
    """Joints across a paved walk along +z every 2 units (none over the gaps in `skip`)."""
    return [box(f"{name}{i}", ((x0 + x1) / 2, 0.003, z), (x1 - x0, 0.01, 0.04), "#A9A398")
            for i, z in enumerate(range(int(z0), int(z1), 2)) if not any(a <= z <= b for a, b in skip)]


# ---------------------------------------------------------------- the levels

def level1():
    """Glass collection day at dawn: up the pavement past the kerbside glass boxes, the beer
    bottles standing on the way to kick over; a hydrant at the kerb sprays across the pavement;
    a dash over a trench; right into the front path, where two dashes clear a second trench and
    the wine bottles wait on the doorstep."""
    sky = "#F2C7A5"
    objects = level_head(sky, "#FFC89A", [view("introDoor", (6.0, 3.0, 22.0), (22, 45, 0), 1.2),
                                          view("introHydrant", (3.0, 2.6, 4.0), (20, -35, 0), 1.3)])
    sun = next(o for o in objects if o.get("name") == "Sun")
    sun["rotation"] = [18, 60, 0]
    sun["components"][0]["intensity"] = 0.85
    # The pavement along the road (+z) with a trench dug across it; the front path to the right.
    objects += [ground("Pavement0", -1.8, 1.8, -4.0, 14.0, PAVING),
                ground("Pavement1", -1.8, 1.8, 16.5, 31.0, PAVING),
                ground("FrontPath0", 1.8, 8.0, 26.5, 30.5, "#BDB3A4"),
                ground("FrontPath1", 10.5, 20.0, 26.5, 30.5, "#BDB3A4"),
                ground("Doorstep", 14.0, 17.0, 30.5, 32.0, "#D9D2C5")]
    objects += trench("PavementTrench", -1.8, 1.8, 14.0, 16.5) + trench("PathTrench", 8.0, 10.5, 26.5, 30.5)
    objects += paving_joints("PavingJoint", -1.8, 1.8, -4.0, 31.0, skip=((14, 16.5),))
    objects += street_along_z(-1.8, -10.0, 40.0)
    objects += front_garden_wall("GardenWall0", 2.05, -4.0, 26.3) + front_garden_wall("GardenWall1", 2.05, 30.7, 40.0)
    objects += [lawn("FrontLawn", 2.2, 20.3, -4.0, 26.3), lawn("BackLawn", 2.2, 22.0, 30.7, 40.0),
                flat("RoseBed", 3.0, 13.5, 31.0, 32.5, "#6B4A2F", y=-0.1),
                *[mesh(f"Rose{i}", "Sphere", (3.8 + i * 1.9, 0.3, 31.8), (0.9, 0.8, 0.8),
                       ("#C93A5A", "#4E8C3F", "#F0A0B8")[i % 3]) for i in range(5)],
                hedge("HedgeSide", 20.3, 21.5, -4.0, 34.0)]
    objects += house_row((14.0, 34.0))
    objects += [parked_car("KerbCarA", (-4.2, 4.0), "#8E9AA6"), parked_car("KerbCarB", (-4.2, 24.0), "#E1B12C", yaw=180),
                parked_car("FarCar", (-11.5, 18.0), "#2E6DB4", yaw=180),
                lamp_post("LampPost", (-1.4, -2.0), lit=True), lamp_post("LampPost2", (-1.4, 25.0), lit=True),
                glass_box("GlassBoxA", (1.3, 1.0)), glass_box("GlassBoxB", (1.3, 9.5), tipped=True),
                glass_box("GlassBoxC", (1.3, 20.5)), wheelie_bin("BinOut", (1.25, 22.2), "#3C7A3F", yaw=90),
                traffic_cone("ConeA", (1.3, 13.6)), traffic_cone("ConeB", (1.3, 17.0)),
                milk_float_crate("Milk", (16.5, 31.3)), tree("StreetTree", (10.0, 10.0), 1.2),
                neighbour_house("HouseAcross", (-22.0, 14.0), 12.0, 7.0, "#E6D3C0", "#5E4034", "#2F5D8A")]
    objects.append(hydrant("Hydrant", (-1.45, 8.0), 1.6, spray=2.0, pause=2.8))
    # Six beer bottles on the pavement (five to kick), three wine bottles on the path (two to kick).
    beers = [(0.3, 3.0), (-0.3, 5.5), (0.3, 11.0), (-0.3, 19.0), (0.3, 22.0), (-0.2, 25.0)]
    objects += [standing_bottle("BeerBottle", i + 1, x, z) for i, (x, z) in enumerate(beers)]
    wines = [(5.0, 28.8), (12.5, 28.2), (14.5, 28.8)]
    objects += [standing_bottle("WineBottle", i + 1, x, z) for i, (x, z) in enumerate(wines)]
    objects += camera_turn("CornerCamera", (3.5, 0.5, 28.5), (1.2, 1.5, 4.0), 90)
    cubes = [(0, 1.5), (0, 7.0), (0, 18.0), (0, 27.0), (3.5, 28.5), (11.5, 28.5)]
    objects += [sugar(i + 1, x, z) for i, (x, z) in enumerate(cubes)]
    objects.append(goal(15.5, 28.5, (0, 90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 26.0], [2.5, 0, 28.5], [15.5, 0, 28.5]]))
    write("Ep008Level001", sky, "#7A6E72", with_ambience(objects, "sounds/BackyardAmbient01", 0.6))


def house_row(door):
    """The house front beyond the front path: rendered wall, roof, the front door and its lamp, windows."""
    dx, dz = door
    return [box("HouseWall", (dx - 4.0, 2.8, dz + 0.5), (20.0, 6.4, 1.0), RENDER),
            box("Roof", (dx - 4.0, 6.4, dz + 1.5), (20.8, 0.6, 3.6), "#7A4636"),
            box("Door", (dx + 1.5, 1.2, dz - 0.05), (1.1, 2.3, 0.08), "#2F5D8A"),
            box("DoorLamp", (dx + 2.4, 2.0, dz - 0.08), (0.16, 0.28, 0.12), "#FFF3C4"),
            box("Canopy", (dx + 1.5, 2.6, dz - 0.45), (1.8, 0.12, 0.9), "#7A4636"),
            box("WindowA", (dx - 5.0, 3.4, dz - 0.04), (1.9, 1.6, 0.06), "#FFD9A0"),
            box("WindowB", (dx - 10.0, 3.4, dz - 0.04), (1.9, 1.6, 0.06), "#8FBFD9")]


CONCRETE = "#9C9B96"
BLOCKWORK = "#D6D1C6"


def garage_shell(x0, x1, z_door, z_back, door=(-1.0, 8.0)):
    """A garage seen from inside, open to the night sky so the camera sees over its walls: block
    walls, the door opening in the front wall (the roller door rolled up out of sight, its rail
    left) and a fluorescent tube on the back wall (no colliders)."""
    cx, sx, cz, sz = (x0 + x1) / 2, x1 - x0, (z_door + z_back) / 2, z_back - z_door
    dx, dw = door
    left, right = dx - dw / 2, dx + dw / 2
    parts = [box("WallLeft", (x0 - 0.15, 1.6, cz), (0.3, 3.2, sz), BLOCKWORK),
             box("WallRight", (x1 + 0.15, 1.6, cz), (0.3, 3.2, sz), BLOCKWORK),
             box("WallBack", (cx, 1.6, z_back + 0.15), (sx + 0.6, 3.2, 0.3), BLOCKWORK),
             box("PierLeft", ((x0 + left) / 2, 1.6, z_door), (left - x0 + 0.3, 3.2, 0.3), BLOCKWORK),
             box("PierRight", ((right + x1) / 2, 1.6, z_door), (x1 - right + 0.3, 3.2, 0.3), BLOCKWORK),
             box("DoorRail", (dx, 3.1, z_door), (dw, 0.08, 0.12), "#6A6B70"),
             box("Tube", (cx, 2.9, z_back - 0.1), (2.4, 0.08, 0.12), "#F4FBFF"),
             box("TubeHolder", (cx, 2.96, z_back - 0.05), (2.5, 0.05, 0.1), "#BFC3C7")]
    for i, z in enumerate(range(int(z_door) + 2, int(z_back), 2)):
        parts.append(box(f"BlockCourseL{i}", (x0 + 0.005, 1.6, z), (0.01, 3.2, 0.03), "#BDB8AD"))
    return parts


def shelving(name, pos, length, yaw=0.0):
    """A steel shelving unit with paint tins, boxes and a petrol can (scenery)."""
    x, z = pos
    kids = [box(f"Upright{i}", (-length / 2 + i * length, 1.1, 0), (0.06, 2.2, 0.5), "#6A6B70") for i in range(2)]
    colors = ("#D33A2C", "#2F5D8A", "#F2B705", "#3C7A3F", "#C9A47A")
    for level in range(3):
        y = 0.35 + level * 0.7
        kids.append(box(f"Shelf{level}", (0, y, 0), (length, 0.04, 0.5), "#8A8C90"))
        for i in range(int(length // 0.6)):
            c = colors[(level * 3 + i) % len(colors)]
            if (level + i) % 3 == 0:
                kids.append(box(f"Box{level}_{i}", (-length / 2 + 0.35 + i * 0.6, y + 0.17, 0), (0.45, 0.3, 0.4), "#C9A47A"))
            else:
                kids.append(mesh(f"Tin{level}_{i}", "Cylinder", (-length / 2 + 0.35 + i * 0.6, y + 0.15, 0),
                                 (0.3, 0.13, 0.3), c))
    return {"name": name, "position": [x, 0, z], "rotation": [0, yaw, 0], "children": kids}


def workbench(name, pos, length):
    """A wooden workbench against the back wall with a vice, a saw and a pegboard of tools (scenery)."""
    x, z = pos
    kids = [box("Top", (0, 0.9, 0), (length, 0.08, 0.8), "#A87A4A"),
            box("LegL", (-length / 2 + 0.1, 0.45, 0), (0.1, 0.9, 0.7), "#8C6A42"),
            box("LegR", (length / 2 - 0.1, 0.45, 0), (0.1, 0.9, 0.7), "#8C6A42"),
            box("Vice", (length / 2 - 0.4, 1.02, -0.3), (0.3, 0.18, 0.2), "#3B6E9E"),
            box("Saw", (-0.3, 0.95, 0.05), (0.9, 0.02, 0.2), "#C0C4C8"),
            box("Pegboard", (0, 1.8, 0.38), (length, 1.0, 0.03), "#C9A47A")]
    for i in range(5):
        kids.append(box(f"Tool{i}", (-length / 2 + 0.4 + i * length / 5.5, 1.8, 0.34), (0.08, 0.5, 0.03),
                        ("#D33A2C", "#2B2B2B", "#F2B705", "#2B2B2B", "#3B6E9E")[i]))
    return group(name, (x, 0, z), kids)


def inspection_pit(name, x0, x1, z0, z1):
    """A pit in the garage floor with a yellow painted edge and steps at the back (no ground)."""
    cx, cz, sx, sz = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    return [box(name + "Bottom", (cx, -1.6, cz), (sx, 0.2, sz), "#4A4946"),
            box(name + "WallA", (cx, -0.8, z0 - 0.02), (sx, 1.6, 0.04), "#7E7D78"),
            box(name + "WallB", (cx, -0.8, z1 + 0.02), (sx, 1.6, 0.04), "#7E7D78"),
            box(name + "EndA", (x0 - 0.02, -0.8, cz), (0.04, 1.6, sz), "#7E7D78"),
            box(name + "EndB", (x1 + 0.02, -0.8, cz), (0.04, 1.6, sz), "#7E7D78"),
            box(name + "EdgeA", (cx, 0.004, z0 - 0.08), (sx, 0.01, 0.16), "#F2B705"),
            box(name + "EdgeB", (cx, 0.004, z1 + 0.08), (sx, 0.01, 0.16), "#F2B705"),
            box(name + "Lamp", (x1 - 0.1, -0.6, cz), (0.06, 0.2, 0.5), "#FFF3C4")]


def level2():
    """The garage at night under its fluorescent tube: in through the open door beside the
    family car, two footballs on the floor, a dash over the inspection pit, left along the
    workbench past the mallet that slams the floor, the lollipop in the corner by the shelves."""
    sky = "#1C2233"
    objects = level_head(sky, "#E6F0FF", [view("introBench", (2.0, 2.6, 16.0), (20, -60, 0), 1.3),
                                          view("introPit", (2.5, 2.4, 5.5), (22, -25, 0), 1.1)])
    sun = next(o for o in objects if o.get("name") == "Sun")
    sun["rotation"] = [70, -20, 0]
    sun["components"][0]["intensity"] = 0.8
    # The drive outside, the garage floor with the pit across the right bay, the strip along the back.
    objects += [ground("DriveEnd", -2.6, 2.6, -4.0, 4.0, TARMAC),
                ground("Floor0", -6.5, 3.0, 4.0, 11.5, CONCRETE),
                ground("Floor1", -6.5, 3.0, 14.0, 23.5, CONCRETE),
                ground("FloorCarBay", -6.5, -2.2, 11.5, 14.0, CONCRETE)]
    objects += inspection_pit("Pit", -2.2, 3.0, 11.5, 14.0)
    objects += garage_shell(-6.5, 3.0, 4.0, 23.5, door=(-1.75, 8.9))
    objects += [flat("Street", -20.0, 20.0, -20.0, -6.0, ROAD, y=-0.3), lawn("NightLawn", 2.6, 20.0, -6.0, 4.0),
                lamp_post("StreetLamp", (-4.0, -5.0), lit=True), hedge("NightHedge", -12.0, -10.8, -8.0, 4.0),
                box("OilStain", (-4.0, 0.004, 10.0), (1.4, 0.008, 1.0), "#5E5D58"),
                box("OilStain2", (0.6, 0.004, 7.0), (0.8, 0.008, 0.6), "#7E7D78")]
    objects += [parked_car("FamilyCar", (-4.3, 10.5), "#2E6DB4", yaw=180),
                shelving("ShelvesRight", (2.7, 18.0), 3.0, yaw=90), shelving("ShelvesBack", (-5.0, 23.2), 2.4),
                workbench("Workbench", (-0.5, 23.05), 3.6),
                wheelie_bin("BinInside", (2.4, 5.2), "#5C5F66", yaw=-90),
                {"name": "Bike", "position": [-6.2, 0, 17.0], "rotation": [0, 90, 0], "children": [
                    mesh("WheelF", "Cylinder", (0.55, 0.35, 0), (0.7, 0.04, 0.7), "#1E1E1E", rot=(90, 0, 0)),
                    mesh("WheelB", "Cylinder", (-0.55, 0.35, 0), (0.7, 0.04, 0.7), "#1E1E1E", rot=(90, 0, 0)),
                    box("Frame", (0, 0.6, 0), (1.1, 0.06, 0.06), "#C0392B", rot=(0, 0, 20)),
                    box("Seat", (-0.3, 0.95, 0), (0.25, 0.06, 0.12), "#2B2B2B")]}]
    objects.append({"template": "templates/hazards/NailBucket", "name": "NailBucket", "position": [2.3, 0, 21.0]})
    # The mallet on its stand by the bench slams the floor across the back strip.
    objects.append({"template": "templates/enemies/HammerAttacker", "name": "Mallet", "position": [-2.0, 0, 23.0],
                    "rotation": [0, 180, 0], "scale": [1.25, 1.25, 1.25],
                    "components": [{"type": "EnemySimpleAttack", "m_attackInterval": 1.6}]})
    objects += [football(0.3, 8.0), football(-0.3, 17.5), football(-3.0, 21.3)]
    objects.append(lollipop(-5.4, 21.3))
    objects += camera_turn("CornerCamera", (-0.8, 0.5, 21.2), (1.2, 1.5, 4.0), -90)
    cubes = [(0, 2.0), (0, 5.5), (0, 10.0), (0, 16.0), (0, 19.5)]
    objects += [sugar(i + 1, x, z) for i, (x, z) in enumerate(cubes)]
    objects.append(goal(-5.4, 18.5, (0, 180, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 19.5], [-1.5, 0, 21.3], [-5.0, 0, 21.3], [-5.4, 0, 18.5]]))
    write("Ep008Level002", sky, "#5A6070", with_ambience(objects, "sounds/HouseAmbient01", 0.6))


def car_wheel_model():
    """A spare car wheel on its tread with a cross face: the tyre and hub spin, the face stays."""
    spokes = [box(f"Spoke{i}", (0, 0, 0), (0.7, 0.08, 0.62), "#D9DDE0", rot=(i * 60, 0, 0)) for i in range(3)]
    return {"name": "Model", "id": "wheelModel", "children": [
        {"name": "Spin", "position": [0, 0.62, 0], "children": [
            mesh("Tyre", "Cylinder", (0, 0, 0), (1.24, 0.32, 1.24), "#1E1E1E", rot=(0, 0, 90)),
            mesh("Tread", "Cylinder", (0, 0, 0), (1.18, 0.33, 1.18), "#2E2E2E", rot=(0, 0, 90)),
            mesh("Hub", "Cylinder", (0, 0, 0), (0.74, 0.34, 0.74), "#AEB4B9", rot=(0, 0, 90)),
            mesh("Nut", "Cylinder", (0, 0, 0), (0.16, 0.36, 0.16), "#6A6B70", rot=(0, 0, 90)), *spokes]},
        mesh("EyeL", "Sphere", (-0.09, 1.0, 0.5), (0.16, 0.2, 0.06), "#FFFFFF"),
        mesh("EyeR", "Sphere", (0.09, 1.0, 0.5), (0.16, 0.2, 0.06), "#FFFFFF"),
        mesh("PupilL", "Sphere", (-0.08, 0.98, 0.53), (0.07, 0.09, 0.02), "#111111"),
        mesh("PupilR", "Sphere", (0.08, 0.98, 0.53), (0.07, 0.09, 0.02), "#111111"),
        box("BrowL", (-0.09, 1.13, 0.52), (0.16, 0.03, 0.02), "#111111", rot=(0, 0, -20)),
        box("BrowR", (0.09, 1.13, 0.52), (0.16, 0.03, 0.02), "#111111", rot=(0, 0, 20))]}


def write_car_wheel():
    """The runaway spare wheel (`templates/enemies/CarWheelChaser`) and its clips: rolling (the
    tyre turning and wobbling) and lying still."""
    write_json("clips/enemies/CarWheelRoll", {
        "name": "CarWheelRoll", "length": 0.6, "wrapMode": "Loop", "curves": [
            {"path": "Model/Spin", "property": "localEulerAngles.x", "keys": [[0, 0], [0.6, 360]], "tangents": "linear"},
            {"path": "Model", "property": "localEulerAngles.z", "keys": [[0, -3], [0.3, 3], [0.6, -3]],
             "tangents": "smooth"}]})
    write_json("clips/enemies/CarWheelRest", {
        "name": "CarWheelRest", "length": 1.0, "wrapMode": "Loop", "curves": [
            {"path": "Model", "property": "localEulerAngles.z", "keys": [[0, 0], [1.0, 0]], "tangents": "smooth"}]})
    write_chaser("CarWheelChaser", "wheel", car_wheel_model(), "sounds/RollerRolling", "Defeat_CarWheel",
                 ("clips/enemies/CarWheelRoll", "clips/enemies/CarWheelRest"), body=((0.7, 1.24, 1.24), 0.62),
                 deadly=((0.7, 1.2, 1.3), (0, 0.62, 0.1)), dust="#9DB8C9", follow_speed=1.6)


def pond(name, x0, x1, z0, z1):
    """An ornamental pond across the way: stone edging, dark water below the edge, lily pads (no ground)."""
    cx, cz, sx, sz = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    parts = [box(name + "Water", (cx, -0.45, cz), (sx + 3.0, 0.1, sz), "#3F6E86"),
             box(name + "Bed", (cx, -1.6, cz), (sx + 3.0, 0.2, sz), "#2E3B2F"),
             box(name + "StoneA", (cx, -0.05, z0 - 0.1), (sx + 3.0, 0.1, 0.2), "#B9B4AA"),
             box(name + "StoneB", (cx, -0.05, z1 + 0.1), (sx + 3.0, 0.1, 0.2), "#B9B4AA")]
    for i, (px, pz) in enumerate(((x0 - 0.8, cz - 0.4), (x1 + 0.6, cz + 0.3), (cx + 0.4, cz + 0.6))):
        parts.append(mesh(f"{name}Lily{i}", "Cylinder", (px, -0.39, pz), (0.6, 0.01, 0.6), "#5E9C4A"))
    return parts


def level3():
    """The front garden on a bright afternoon: the spare wheel leaning on the garden wall rolls
    loose at the first steps and chases the figure down the garden path; a dash over the pond,
    where the wheel ends with a splash; right along the patio past a hydrant spraying across it."""
    sky = "#9FD3F2"
    write_car_wheel()
    objects = level_head(sky, "#FFF8E6", [view("introWheel", (1.8, 1.8, -1.0), (15, -150, 0), 1.4),
                                          view("introPond", (5.0, 3.5, 9.0), (25, -40, 0), 1.2)])
    objects += [ground("GardenPath0", -1.5, 1.5, -6.0, 14.0, "#C9B9A0"),
                ground("GardenPath1", -1.5, 1.5, 16.5, 23.0, "#C9B9A0"),
                ground("Patio", 1.5, 19.0, 19.0, 23.0, "#CFC7B8")]
    objects += pond("Pond", -1.5, 1.5, 14.0, 16.5)
    objects += paving_joints("PathJoint", -1.5, 1.5, -6.0, 23.0, skip=((14, 16.5),))
    objects += [box(f"PatioJoint{i}", (x, 0.003, 21.0), (0.04, 0.01, 4.0), "#A9A398") for i, x in enumerate(range(3, 17, 2))]
    objects += [lawn("LawnLeft", -16.0, -1.5, -6.0, 25.0), lawn("LawnRight", 1.5, 20.0, -6.0, 19.0),
                flat("PatioBed", 1.5, 17.0, 23.0, 24.5, "#6B4A2F", y=-0.1),
                *[mesh(f"Tulip{i}", "Sphere", (2.5 + i * 1.6, 0.25, 23.8), (0.7, 0.6, 0.6),
                       ("#E84A5F", "#F7D046", "#4E8C3F", "#B05FD1")[i % 4]) for i in range(9)],
                hedge("HedgeLeft", -9.0, -7.8, -6.0, 26.0), hedge("HedgeRight", 19.0, 20.2, -6.0, 26.0)]
    objects += front_garden_wall("FrontWall", 0.0, -9.0, -1.5)
    objects[-2]["rotation"] = [0, 90, 0]
    objects[-1]["rotation"] = [0, 90, 0]
    objects += [box("HouseWall", (6.0, 2.8, 25.5), (28.0, 6.4, 1.0), RENDER),
                box("Roof", (6.0, 6.4, 26.5), (28.8, 0.6, 3.6), "#7A4636"),
                box("FrontDoor", (14.5, 1.2, 24.95), (1.1, 2.3, 0.08), "#8A2D2D"),
                box("BayWindow", (5.0, 1.6, 24.8), (3.0, 2.2, 0.4), "#8FBFD9"),
                box("UpWindow", (-2.0, 4.0, 24.95), (1.9, 1.5, 0.06), "#8FBFD9"),
                flat("Street", -20.0, 20.0, -22.0, -9.5, ROAD, y=-0.3),
                parked_car("FamilyCar", (-4.0, -8.0), "#C0392B", yaw=90),
                lamp_post("StreetLamp", (6.0, -8.0)), tree("GardenTree", (-5.0, 8.0), 1.1),
                tree("CornerTree", (13.0, 6.0), 1.3),
                {"name": "Birdbath", "position": [4.0, 0, 12.0], "children": [
                    mesh("Stem", "Cylinder", (0, 0.45, 0), (0.25, 0.45, 0.25), "#C9C4BA"),
                    mesh("Bowl", "Cylinder", (0, 0.95, 0), (0.9, 0.08, 0.9), "#C9C4BA"),
                    mesh("Water", "Cylinder", (0, 1.0, 0), (0.75, 0.02, 0.75), "#6FA8C8")]},
                {"name": "Gnome", "position": [-2.4, 0, 6.0], "rotation": [0, 60, 0], "children": [
                    mesh("Body", "Cylinder", (0, 0.25, 0), (0.3, 0.25, 0.3), "#2F5D8A"),
                    mesh("Face", "Sphere", (0, 0.6, 0), (0.25, 0.25, 0.25), "#F2C9A0"),
                    mesh("Beard", "Sphere", (0, 0.5, 0.08), (0.24, 0.2, 0.16), "#F6F6F2"),
                    mesh("Hat", "Cylinder", (0, 0.85, 0), (0.22, 0.2, 0.22), "#D33A2C")]}]
    # The wheel: leaning on the wall behind the start, woken by the first steps, drowned in the pond.
    objects += sleeping_chaser("CarWheelChaser", "wheel", "Wheel", (0, 0, -3.5), [
        [0, 0, -3.5], [0, 0, 6.0], [0, 0, 13.6], [0, 0.3, 14.4], [0, -0.6, 15.25]], wake_width=3.0)
    patio_hydrant = hydrant("PatioHydrant", (9.0, 23.2), 0.5, spray=1.8, pause=2.6, reach=9.0)
    patio_hydrant["rotation"] = [0, 90, 0]
    objects.append(patio_hydrant)
    objects += camera_turn("CornerCamera", (3.0, 0.5, 21.0), (1.2, 1.5, 4.0), 90)
    cubes = [(0, 2.0), (0, 4.5), (0, 7.0), (0, 9.5), (0, 12.0), (0, 18.0), (0, 20.5), (4.0, 21.0), (6.5, 21.0),
             (11.5, 21.0), (13.5, 21.0)]
    objects += [sugar(i + 1, x, z) for i, (x, z) in enumerate(cubes)]
    objects.append(goal(15.0, 21.0, (0, 90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 19.0], [2.0, 0, 21.0], [15.0, 0, 21.0]]))
    write("Ep008Level003", sky, "#767A80", with_ambience(objects, "sounds/BackyardAmbient01", 0.8))


def bin_store(name, pos, bins, yaw=0.0):
    """A slatted timber bin store with its lids up, the wheelie bins standing in it (scenery)."""
    x, z = pos
    width = len(bins) * 1.0 + 0.2
    kids = [box("Back", (0, 0.7, 0.55), (width, 1.4, 0.06), "#8C6A42"),
            box("SideL", (-width / 2, 0.7, 0), (0.06, 1.4, 1.1), "#8C6A42"),
            box("SideR", (width / 2, 0.7, 0), (0.06, 1.4, 1.1), "#8C6A42"),
            box("Lid", (0, 1.62, 0.3), (width, 0.05, 0.7), "#7A5A3C", rot=(-40, 0, 0))]
    for i in range(6):
        kids.append(box(f"Slat{i}", (0, 0.15 + i * 0.23, 0.5), (width, 0.05, 0.04), "#6E5238"))
    for i, color in enumerate(bins):
        bx = -width / 2 + 0.6 + i * 1.0
        kids += [box(f"Bin{i}", (bx, 0.6, 0), (0.75, 1.2, 0.85), color),
                 box(f"BinLid{i}", (bx, 1.24, -0.03), (0.8, 0.08, 0.92), color)]
    return {"name": name, "position": [x, 0, z], "rotation": [0, yaw, 0], "children": kids}


def coffee_cup(i, x, z):
    return {"template": "templates/props/CoffeeCup", "name": f"CoffeeCup ({i})", "position": [x, 0.25, z]}


def level4():
    """The bin store behind the house at dusk: the path along the side wall is being relaid, five
    open drain trenches cross it, each landing on a wine bottle from the recycling; a dropper
    drops flower pots from the first steps on; the builders' mugs stand on the way; a turn right
    along the back of the house to the bin store."""
    sky = "#C98BA0"
    objects = level_head(sky, "#FFB37A", [view("introStore", (18.5, 3.0, 24.5), (24, 40, 0), 1.2),
                                          view("introDrone", (1.8, 3.5, -4.5), (-12, -15, 0), 1.2)])
    sun = next(o for o in objects if o.get("name") == "Sun")
    sun["rotation"] = [14, -70, 0]
    sun["components"][0]["intensity"] = 0.75
    # The side path in four slabs between three trenches, the corner, the back path over two more.
    slabs = [(-4.0, 7.0), (9.5, 14.5), (17.0, 21.0)]
    objects += [ground(f"SidePath{i}", -1.8, 1.8, z0, z1, "#A9A59C") for i, (z0, z1) in enumerate(slabs)]
    objects += [ground("Corner", -1.8, 8.0, 23.5, 29.0, "#A9A59C"),
                ground("BackPath0", 10.5, 16.0, 24.0, 29.0, "#A9A59C"),
                ground("BackPath1", 18.5, 28.0, 24.0, 29.0, "#A9A59C")]
    for z0, z1 in ((7.0, 9.5), (14.5, 17.0), (21.0, 23.5)):
        objects += trench(f"Drain{int(z0)}", -1.8, 1.8, z0, z1)
    for x0, x1 in ((8.0, 10.5), (16.0, 18.5)):
        objects += trench(f"BackDrain{int(x0)}", x0, x1, 24.0, 29.0)
    objects += [box("SideWall", (-2.4, 3.0, 11.0), (1.2, 6.0, 30.0), RENDER),
                box("SideRoof", (-2.4, 6.2, 11.0), (2.0, 0.4, 30.4), "#7A4636"),
                box("SideWindow", (-1.78, 3.2, 5.0), (0.06, 1.2, 1.4), "#FFD9A0"),
                box("BackWall", (12.0, 3.0, 30.5), (30.0, 6.0, 1.0), RENDER),
                box("BackDoor", (13.0, 1.2, 29.95), (1.1, 2.3, 0.08), "#4C7A5B"),
                box("KitchenWindow", (3.0, 3.3, 29.95), (1.9, 1.4, 0.06), "#FFD9A0"),
                box("DoorLight", (13.9, 2.1, 29.92), (0.16, 0.28, 0.12), "#FFF3C4")]
    objects += fence_run("SideFence", 2.3, 2.3, -4.0, 22.5) + fence_run("BackFence", 2.3, 30.0, 22.0, 22.0)
    objects += [lawn("SideVerge", 1.8, 2.3, -4.0, 23.0), lawn("YardLawn", 2.3, 30.0, 22.0, 24.0),
                flat("BackGravel", -1.8, 28.0, 29.0, 30.0, "#BDB6A6", y=-0.12),
                bin_store("BinStore", (23.0, 29.6), ("#3C7A3F", "#2F5D8A", "#5C5F66"), yaw=180),
                wheelie_bin("BinOut", (27.4, 28.3), "#8A5A2B", yaw=-90),
                glass_box("GlassBoxA", (1.2, 2.0)), glass_box("GlassBoxB", (5.5, 28.5), tipped=True),
                tree("YardTree", (14.0, 14.0), 1.2), lamp_post("YardLamp", (27.5, 24.4), lit=True),
                spoil_heap("HeapA", (1.0, 12.0), 0.6), spoil_heap("HeapB", (13.0, 23.3), 0.7),
                traffic_cone("ConeA", (1.4, 6.6)), traffic_cone("ConeB", (-1.4, 17.4)),
                traffic_cone("ConeC", (15.6, 28.6)), barrier("DrainBarrier", (9.25, 23.5), 2.4)]
    objects += [bottle(1, 0, 10.6), bottle(2, 0, 18.1), bottle(3, 0, 24.6), bottle(4, 11.6, 26.5),
                bottle(5, 19.6, 26.5)]
    cups = [(0.3, 3.0), (-0.3, 12.5), (0.3, 20.0), (4.0, 26.3), (13.5, 26.8), (22.0, 26.2)]
    objects += [coffee_cup(i + 1, x, z) for i, (x, z) in enumerate(cups)]
    # The dropper hovers over the figure on the side path from the first steps on.
    objects += flower_pot_dropper(10.0, (3.6, 26.0), 3.6)
    objects += camera_turn("CornerCamera", (3.5, 0.5, 26.5), (1.2, 1.5, 5.0), 90)
    objects += [sugar(1, 0, 5.0), sugar(2, 0, 12.5), sugar(3, 5.5, 26.5), sugar(4, 23.0, 26.5)]
    objects.append(goal(24.5, 26.5, (0, 90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 25.0], [3.0, 0, 26.5], [24.5, 0, 26.5]]))
    write("Ep008Level004", sky, "#6E6272", with_ambience(objects, "sounds/BackyardAmbient01", 0.5))


def level5():
    """Late at night: up the pavement as the neighbour's car backs out of its drive across it, a
    dash over the trench, left into the own drive to the key on the doormat, which opens the side
    gate; past a hydrant on the drive, through the gate to the lollipop in the back garden."""
    sky = "#1A2238"
    write_garden_gate()
    write_reversing_car_clip()
    objects = level_head(sky, "#A9BCEB", [view("introGate", (-12.0, 3.5, 22.0), (22, -60, 0), 1.2),
                                          view("introCar", (6.0, 4.0, 3.0), (15, -53, 0), 1.3)])
    sun = next(o for o in objects if o.get("name") == "Sun")
    sun["rotation"] = [55, 30, 0]
    sun["components"][0]["intensity"] = 0.55
    objects += [ground("Pavement0", -1.8, 1.8, -4.0, 16.0, "#9C988F"),
                ground("Pavement1", -1.8, 1.8, 18.5, 30.0, "#9C988F"),
                ground("Drive", -16.5, -1.8, 24.5, 29.5, "#34363C"),
                ground("GatePath", -30.0, -17.5, 25.0, 29.0, "#8E8A82")]
    objects += trench("PavementTrench", -1.8, 1.8, 16.0, 18.5)
    objects += paving_joints("PavingJoint", -1.8, 1.8, -4.0, 30.0, skip=((16, 18.5),))
    objects += street_along_z(1.8, -10.0, 40.0, side=1)
    objects += [lawn("FrontLawn", -16.0, -1.8, -4.0, 10.4), lawn("MidLawn", -16.0, -1.8, 13.6, 24.5),
                flat("NeighbourDrive", -10.0, -1.8, 10.4, 13.6, TARMAC, y=-0.05),
                lawn("BackGarden", -32.0, -16.5, 20.0, 25.0), lawn("BackGarden2", -32.0, -16.5, 29.0, 33.0),
                hedge("HedgeSplit", -16.0, -1.8, 20.0, 21.2, 1.2), hedge("HedgeFar", -17.5, -16.3, -4.0, 20.0)]
    objects += front_garden_wall("GardenWall0", -2.05, -4.0, 10.2) + front_garden_wall("GardenWall1", -2.05, 13.8, 20.0)
    objects.append(neighbour_house("NeighbourHouse", (-11.0, 6.0), 9.0, 6.0, "#D9C8B0", "#5E4034", "#2F5D8A"))
    objects += house_front(31.0, -17.0, 1.0, -6.0, garage=(-11.5, 6.0), windows=(-1.5,))
    objects += fence_run("GateFenceL", -17.0, -17.0, 20.0, 25.0) + fence_run("GateFenceR", -17.0, -17.0, 29.0, 31.0)
    objects.append({"template": "templates/props/GardenGate", "name": "GardenGate", "id": "gate",
                    "position": [-17.0, 0, 27.0], "rotation": [0, 90, 0]})
    objects += [parked_car("KerbCar", (4.2, 22.0), "#5C5F66", yaw=180), parked_car("FarCar", (11.5, 8.0), "#7A2E3B"),
                lamp_post("LampPost", (1.4, 2.0), lit=True), lamp_post("LampPost2", (1.4, 26.0), lit=True),
                wheelie_bin("BinGreen", (-3.0, 30.2), "#3C7A3F", yaw=180), tree("NightTree", (-24.0, 22.0), 1.2),
                traffic_cone("ConeA", (-1.4, 15.6)), traffic_cone("ConeB", (1.4, 19.0)),
                box("Doormat", (-6.0, 0.006, 30.2), (1.4, 0.012, 0.8), "#6B4E36"),
                mesh("Moon", "Sphere", (-40.0, 30.0, 70.0), (6.0, 6.0, 6.0), "#F4F1DE")]
    objects.append(hazard_car("NeighbourCar", (0, 5.0), 12.0, "#3E8E7E"))
    drive_hydrant = hydrant("DriveHydrant", (-11.0, 24.2), 1.0, spray=1.8, pause=2.6, reach=7.0)
    drive_hydrant["rotation"] = [0, 90, 0]
    objects.append(drive_hydrant)
    # The key by the front door opens the side gate, and opening it is the level's own mission.
    objects.append({"template": "templates/collectibles/Key", "name": "Key", "id": "key", "position": [-6.0, 0, 27.0]})
    objects.append({"name": "KeyTrigger", "id": "keyTrigger", "position": [-6.0, 0.9, 27.0], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [1.2, 1.5, 5.0]},
        {"type": "ReportMission", "m_missionType": "Custom", "m_missionSubType": "Custom_OpenGate", "m_count": 1},
        {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False, "m_rewindOnRevive": False,
         "m_hideObjects": ["@gate/blocker"], "m_delayBeforeHideShowObjects": 0.5, "m_playAnimations": ["@gate"],
         "m_delayBeforePlayStopAnimations": 0.5,
         "m_customEvents": [[{"target": "@gate", "component": "AudioSource", "op": "Play"},
                             {"target": "@keyTrigger", "component": "ReportMission", "op": "ReportProgress"}]],
         "m_delayBeforeCustomEvents": 0.5}]})
    objects.append(lollipop(-21.5, 27.0))
    objects += camera_turn("CornerCamera", (-3.5, 0.5, 27.0), (1.2, 1.5, 5.0), -90)
    objects += [sugar(1, 0, 3.0), sugar(2, 0, 9.0), sugar(3, 0, 21.0), sugar(4, -9.0, 27.0), sugar(5, -19.5, 27.0)]
    objects.append(goal(-25.0, 27.0, (0, -90, 0)))
    objects.append(path([[0, 0, 0], [0, 0, 25.0], [-2.5, 0, 27.0], [-25.0, 0, 27.0]]))
    write("Ep008Level005", sky, "#3E4660", with_ambience(objects, "sounds/HouseAmbient01", 0.4))


def main():
    level1()
    level2()
    level3()
    level4()
    level5()


if __name__ == "__main__":
    main()
