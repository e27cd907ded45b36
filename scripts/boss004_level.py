#!/usr/bin/env python3
"""Writes the driveway car-boss level (content/scenes/Boss004.json) and the boss car's clips.

The figure walks up a driveway along +z towards the garage; the boss car wakes on the
pavement behind it (a cutscene: headlights flash, the horn blares) and drives after it, a
little slower than a steady walk, catching up fast when left behind; touching its bumper costs
a life. Three buckets of nails stand on the drive: kicked over, their nails lie where the bucket
stood, on the car's way, and each one the car drives over bursts a tyre (a cutscene for the
first). Every burst shows on the car (a flat tyre, smoke, a cracked windscreen), stops it while
it squeals and flashes its lights (the warning that it sets off again) and leaves it faster.
The third burst wrecks it and the goal comes down over the garage apron. Three trenches cross
the drive (a dash over each breaks a beer bottle on the landing). The scenery is that of the
concreted driveway (Ep007Level005). Run again after editing:

    python3 scripts/boss004_level.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import backyard_levels as by  # noqa: E402
from boss002_level import clip, custom, part, write_json  # noqa: E402

ROOT = by.ROOT
CAR_HOME_Z = -4.5
TRENCHES_Z = (12.0, 24.0, 36.0)  # near edge of each trench
TRENCH_WIDTH = 2.5
BUCKETS_Z = (7.0, 19.0, 31.0)
DRIVE_END_Z = 42.0
GOAL_Z = 50.0
NAV_END_Z = 54.0
PLAY_CAMERA = ((0, 4.5, -6.5), (28, 0, 0))  # behind and above the figure at the start
DRIVE_HALF_WIDTH = 2.4

# Objects of the concreted driveway kept as they are: the level head and the street, lawns,
# trees, house and garage around the drive.
HEAD = ("GameManager", "LevelData", "UserInput", "MissionManager", "ShareToServices", "CameraManager",
        "Main Camera", "Sun", "Player")
SCENERY = ("Lawn", "LawnFront", "Hedge", "Tree", "Sidewalk", "Curb", "Street", "LaneDash", "ParkedCar",
           "ParkedCar2", "GarageWall", "GarageDoor", "DoorGroove", "GarageRoof", "HouseWall", "HouseRoof",
           "Window", "FrontDoor", "Hoop", "Wheelbarrow", "Apron", "ApronJoint")
HEAD_TEMPLATES = ("templates/ui/LevelUI", "templates/audio/AudioSystem", "templates/characters/CharacterLibrary")


def camera_view(vid, pos, rot, duration, speed=30):
    return {"name": "View_" + vid, "id": vid, "position": list(pos), "rotation": list(rot),
            "components": [{"type": "Camera", "enabled": False, "fieldOfView": 55},
                           {"type": "CameraEvent", "m_camera": "@" + vid, "m_duration": duration,
                            "m_speed": speed}]}


def sequence(name, sid, views, skippable=True):
    return [{"name": name, "id": sid, "components": [
        {"type": "CameraEventSequence", "m_skippable": skippable, "m_letterbox": True,
         "m_sequence": ["@" + v for v in views], "m_endCameraSetup": "@" + sid + "End"}]},
            {"name": name + "EndSetup", "id": sid + "End", "components": [{"type": "CameraSetup_Default"}]}]


# ---------------------------------------------------------------- the boss car

def stepped(path, keys):
    return (path, "active", keys)


def car_clips():
    """Idle rumble, the drive, the burst tyre (a jolt, squeal, then the warning: flashing lights
    and the horn before it sets off) and the wreck."""
    return [
        clip("BossCarIdle", 0.6, "Loop", [("Model/Body", "localPosition.y", [[0, 0.0], [0.3, 0.03], [0.6, 0.0]])]),
        clip("BossCarDrive", 0.3, "Loop", [("Model/Body", "localPosition.y", [[0, 0.0], [0.15, 0.05], [0.3, 0.0]]),
                                           ("Model/Body", "localEulerAngles.x", [[0, -2], [0.15, 0], [0.3, -2]])]),
        clip("BossCarHit", 2.5, "Once", [
            ("Model/Body", "localEulerAngles.z", [[0, 0], [0.15, 12], [0.5, -6], [0.9, 0], [2.5, 0]]),
            ("Model/Body", "localPosition.y", [[0, 0], [0.15, 0.35], [0.5, 0], [2.5, 0]]),
            stepped("Squeal", [[0, 1], [1.0, 0]]),
            stepped("Model/Body/Brows", [[0, 0], [1.2, 1]]),
            stepped("Model/Body/HighBeams", [[0, 0], [1.3, 1], [1.55, 0], [1.8, 1], [2.05, 0], [2.3, 1], [2.5, 0]]),
            stepped("Model/Body/Horn", [[0, 0], [1.3, 1], [2.5, 0]])]),
        clip("BossCarWarn", 1.8, "Once", [
            stepped("Brows", [[0, 1]]),
            stepped("HighBeams", [[0, 1], [0.3, 0], [0.6, 1], [0.9, 0], [1.2, 1], [1.8, 0]]),
            stepped("Horn", [[0, 0], [0.2, 1], [1.8, 0]])]),
        clip("BossCarDie", 1.5, "Once", [stepped("Wreck", [[0, 1]]), stepped("Squeal", [[0, 1], [1.2, 0]]),
                                         ("Wreck", "localEulerAngles.z", [[0, 0], [0.4, 15], [1.5, 8]])]),
    ]


def wheel(name, x, z, front):
    pivot = name + "Pivot"
    return {"name": name, "position": [x, 0.38, z], "components": [
        {"type": "CarWheel", "m_position": "Front" if front else "Rear", "m_rotateParent": "@" + pivot}],
        "children": [{"name": pivot, "id": pivot, "rotation": [0, 180, 0], "children": [
            part("Tyre", "Cylinder", (0, 0, 0), (0.76, 0.14, 0.76), "#1E1E22", rot=(0, 0, 90)),
            part("Hub", "Cylinder", (0.08 if x > 0 else -0.08, 0, 0), (0.36, 0.02, 0.36), "#C8CDD2",
                 rot=(0, 0, 90))]}]}


def beam(name, x):
    """A see-through cone of light before a headlight."""
    obj = part(name, "Cylinder", (x, 0.7, 3.0), (0.45, 1.1, 0.45), "#FFF7B0", rot=(92, 0, 0))
    obj["components"][0]["material"] = {"color": "#FFF7B070", "transparent": True, "lit": False,
                                        "castShadows": False}
    return obj


def car_body():
    red, dark, glass, chrome = "#C0392B", "#1B1B1F", "#9CC9E0", "#D5D8DC"
    return [
        part("Chassis", "Cube", (0, 0.62, 0), (1.9, 0.5, 3.8), red),
        part("Cabin", "Cube", (0, 1.14, -0.3), (1.6, 0.55, 2.0), red),
        part("Windscreen", "Cube", (0, 1.14, 0.72), (1.45, 0.45, 0.04), glass, rot=(-20, 0, 0)),
        part("RearWindow", "Cube", (0, 1.14, -1.32), (1.45, 0.45, 0.04), glass),
        part("SideWindows", "Cube", (0, 1.16, -0.3), (1.62, 0.38, 1.6), glass),
        part("Bumper", "Cube", (0, 0.42, 1.95), (1.95, 0.18, 0.14), chrome),
        part("Grille", "Cube", (0, 0.62, 1.91), (1.0, 0.22, 0.04), dark),
        part("TeethL", "Cube", (-0.25, 0.6, 1.935), (0.12, 0.14, 0.02), "#FFFFFF"),
        part("TeethM", "Cube", (0.0, 0.6, 1.935), (0.12, 0.14, 0.02), "#FFFFFF"),
        part("TeethR", "Cube", (0.25, 0.6, 1.935), (0.12, 0.14, 0.02), "#FFFFFF"),
        # The headlights are the eyes; the brows come down in its warning.
        part("EyeL", "Sphere", (-0.62, 0.74, 1.9), (0.42, 0.3, 0.1), "#FFF6C8"),
        part("EyeR", "Sphere", (0.62, 0.74, 1.9), (0.42, 0.3, 0.1), "#FFF6C8"),
        part("PupilL", "Sphere", (-0.58, 0.72, 1.95), (0.16, 0.16, 0.05), dark),
        part("PupilR", "Sphere", (0.58, 0.72, 1.95), (0.16, 0.16, 0.05), dark),
        {"name": "Brows", "active": False, "children": [
            part("BrowL", "Cube", (-0.6, 0.95, 1.92), (0.5, 0.08, 0.06), dark, rot=(0, 0, -18)),
            part("BrowR", "Cube", (0.6, 0.95, 1.92), (0.5, 0.08, 0.06), dark, rot=(0, 0, 18))]},
        {"name": "HighBeams", "active": False, "children": [beam("BeamL", -0.62), beam("BeamR", 0.62)]},
        part("TailL", "Cube", (-0.7, 0.7, -1.91), (0.3, 0.16, 0.04), "#FF2D2D"),
        part("TailR", "Cube", (0.7, 0.7, -1.91), (0.3, 0.16, 0.04), "#FF2D2D"),
    ]


def particles(looping, lifetime, speed, size, color, rate=0, burst=0):
    """Smoke (a steady rate) or a burst of bits (played by the boss manager)."""
    return {"type": "ParticleSystem", "playOnAwake": looping, "looping": looping, "duration": 1.0,
            "startLifetime": lifetime, "startSpeed": speed, "startSize": size, "startColor": color,
            "gravityModifier": -0.05 if looping else 0.8, "simulationSpace": "World",
            "emission": {"rateOverTime": rate, "bursts": [{"time": 0, "count": burst}] if burst else []},
            "shape": {"type": "Sphere", "radius": 0.3}}


def damage(hit):
    """What a burst leaves on the car: after the first a flat, after the second smoke and cracks."""
    if hit == 1:
        return {"name": "FlatTyre", "id": "flatTyre", "active": False, "children": [
            part("Patch", "Cube", (0.95, 0.2, 1.3), (0.16, 0.16, 0.6), "#3A3A40")]}
    return {"name": "Cracks", "id": "cracks", "active": False, "children": [
        part("CrackA", "Cube", (0.2, 1.2, 0.76), (0.9, 0.03, 0.02), "#F4F6F7", rot=(-20, 0, 25)),
        part("CrackB", "Cube", (-0.2, 1.1, 0.76), (0.7, 0.03, 0.02), "#F4F6F7", rot=(-20, 0, -30)),
        {"name": "Smoke", "id": "carSmoke", "position": [0, 1.0, 1.6], "components": [
            particles(True, 1.2, 1.0, 0.35, "#6E6E6E", rate=10)]}]}


def sound(name, clip_name):
    """A sound its clips switch on."""
    return {"name": name, "active": False, "components": [
        {"type": "AudioSource", "clip": clip_name, "loop": False, "playOnAwake": True, "spatialBlend": 1,
         "maxDistance": 40}]}


def boss_car():
    clips = ["clips/bosses/" + c["name"] for c in car_clips() if c["name"] != "BossCarWarn"]
    return {"name": "BossCar", "id": "boss", "position": [0, 0, CAR_HOME_Z], "components": [
        {"type": "NavMeshAgent", "speed": 1.95, "acceleration": 6, "radius": 0.9, "height": 1.5, "angularSpeed": 240},
        # The car's trigger: the nails it drives into burst its tyres.
        {"type": "BoxCollider", "isTrigger": True, "size": [1.9, 1.0, 3.8], "center": [0, 0.5, 0]},
        {"type": "Animation", "clips": clips, "playAutomatically": False},
        {"type": "HitpointData", "UseSpeedValues": True, "m_hitpointData": [
            {"VisibleObjects": ["@flatTyre", "@cracks"], "Speed": 2.25},
            {"VisibleObjects": ["@flatTyre"], "Speed": 2.1},
            {"VisibleObjects": [], "Speed": 1.95}]},
        {"type": "EnemyFollower", "m_initializeOnStart": False, "m_speed": 1.95, "m_chaseDistance": 80,
         "m_useSpeedUp": True, "m_speedUpDistance": 5, "m_speedMultiplier": 2.0, "m_useRevive": True,
         "m_hitpointData": "@boss", "m_delayOnHit": 2.5, "m_animParent": "@boss",
         "m_clipIdle": clips[0], "m_clipFollow": clips[1], "m_clipGetHit": clips[2], "m_clipDie": clips[3],
         "m_disableObjectsOnDeath": ["@carDeadly"]},
        {"type": "PuzzleBoss004Manager", "m_bossCar": "@carModel", "m_bossAnimator": "@boss",
         "m_bossDeathClip": clips[3], "m_goalAnimator": "@goalHanger",
         "m_goalLowerClip": "clips/bosses/GoalLowerFromCeiling", "m_goalAnimVariator": "@goalHanger",
         "m_rope": "@goalRope", "m_getHitParticle": "@hitBurst", "m_deathParticle": "@deathBurst",
         "m_endTrigger": "@endTrigger"}],
        "children": [
            {"name": "Model", "id": "carModel", "components": [{"type": "Car"}], "children": [
                # The body's own clip is the warning the wake trigger plays.
                {"name": "Body", "id": "carBody", "children": car_body() + [sound("Horn", "sounds/CarHorn")],
                 "components": [{"type": "Animation", "clips": ["clips/bosses/BossCarWarn"],
                                 "playAutomatically": False}]},
                wheel("WheelFL", -0.95, 1.3, True), wheel("WheelFR", 0.95, 1.3, True),
                wheel("WheelRL", -0.95, -1.3, False), wheel("WheelRR", 0.95, -1.3, False),
                damage(1), damage(2)]},
            {"name": "Wreck", "active": False, "children": [
                part("WreckBody", "Cube", (0, 0.35, 0), (1.9, 0.45, 3.6), "#7B241C"),
                part("WreckCabin", "Cube", (0, 0.7, -0.4), (1.5, 0.3, 1.6), "#7B241C"),
                part("DeadEyeL", "Cube", (-0.6, 0.45, 1.82), (0.4, 0.06, 0.04), "#1B1B1F", rot=(0, 0, 40)),
                part("DeadEyeR", "Cube", (0.6, 0.45, 1.82), (0.4, 0.06, 0.04), "#1B1B1F", rot=(0, 0, -40)),
                part("LooseWheel", "Cylinder", (1.4, 0.1, 1.6), (0.76, 0.14, 0.76), "#1E1E22")]},
            {"name": "Deadly", "id": "carDeadly", "position": [0, 0.6, 0.4], "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [1.8, 1.2, 3.2]},
                {"type": "DeathObject", "m_causeOfDeath": "Hit", "m_cameraShakeValues": {"Power": 0.4, "Time": 0.5}}]},
            {"name": "HitBurst", "id": "hitBurst", "position": [0, 0.4, 1.3], "components": [
                particles(False, 0.8, 3.0, 0.2, "#D5D8DC", burst=24)]},
            {"name": "DeathBurst", "id": "deathBurst", "position": [0, 1.0, 0], "components": [
                particles(False, 1.5, 2.0, 0.5, "#5D6D7E", burst=40)]},
            sound("Squeal", "sounds/TireSqueal"),
            # The wreck's cutscene view rides with the car, so it frames the car wherever it dies.
            camera_view("wreckView", (6.0, 4.5, 7.5), (23, -141, 0), 2.5, 40)]}


# ---------------------------------------------------------------- the drive

def ground(name, z0, z1, color="#8E9196"):
    obj = by.box(name, (0, -0.25, (z0 + z1) / 2), (2 * DRIVE_HALF_WIDTH, 0.5, z1 - z0), color)
    obj["tag"] = "Ground"
    obj["layer"] = "Ground"
    obj["components"].insert(0, {"type": "BoxCollider"})
    return obj


def trench(i, z):
    """A dug trench across the drive with a pipe in it; steel plates carry the car's wheels."""
    mid = z + TRENCH_WIDTH / 2
    objs = [part(f"TrenchSide ({i})", "Cube", (side * (DRIVE_HALF_WIDTH - 0.05), -0.85, mid), (0.1, 1.5, TRENCH_WIDTH),
                 "#4A3A2C") for side in (-1, 1)]
    objs += [part(f"TrenchFloor ({i})", "Cube", (0, -1.6, mid), (2 * DRIVE_HALF_WIDTH, 0.2, TRENCH_WIDTH), "#5B4636"),
            part(f"TrenchPipe ({i})", "Cylinder", (0, -1.3, mid), (0.5, DRIVE_HALF_WIDTH, 0.5), "#E67E22",
                 rot=(0, 0, 90)),
            part(f"SpoilHeap ({i})", "Sphere", (DRIVE_HALF_WIDTH + 1.2, 0.1, mid), (2.0, 1.0, 2.6), "#6E5641")]
    for side in (-1, 1):
        plate = by.box(f"SteelPlate ({i})", (side * 1.55, 0.03, mid), (0.5, 0.06, TRENCH_WIDTH + 0.6), "#5F6A6A")
        objs.append(plate)
    for side in (-1, 1):
        objs.append(by.box(f"TrenchBarrier ({i})", (side * (DRIVE_HALF_WIDTH + 0.2), 0.45, z - 0.3),
                           (0.15, 0.9, 0.15), "#E74C3C"))
    return objs


def drive():
    objs = []
    starts = (-1.0,) + tuple(z + TRENCH_WIDTH for z in TRENCHES_Z)
    ends = TRENCHES_Z + (DRIVE_END_Z,)
    for i, (z0, z1) in enumerate(zip(starts, ends), 1):
        objs.append(ground(f"Driveway ({i})", z0, z1))
        objs.append(by.box(f"Soil ({i})", (0, -1.1, (z0 + z1) / 2), (2 * DRIVE_HALF_WIDTH, 1.2, z1 - z0), "#5B4636"))
        objs += [part(f"OilStain ({i})", "Cylinder", (0.9 - 0.6 * (i % 2), 0.005, (z0 + z1) / 2 + 1.0),
                      (0.9, 0.01, 0.7), "#6E7074")]
    for i, z in enumerate(TRENCHES_Z, 1):
        objs += trench(i, z)
    # Front lawns below the drive's kerbs (stepping off the drive is a fall).
    for side in (-1, 1):
        objs.append(by.box("FrontLawn", (side * (DRIVE_HALF_WIDTH + 3.2), -0.45, 27.0), (6.4, 0.3, 56.0), "#6FAE4E"))
        objs.append(by.box("Kerb", (side * (DRIVE_HALF_WIDTH + 0.08), -0.15, 20.5), (0.16, 0.34, 43.0), "#B3B6B7"))
    # The car drives the whole drive, trenches included (on the plates).
    objs.append({"name": "DriveWalkable", "position": [0, 0, (CAR_HOME_Z - 1.0 + NAV_END_Z) / 2],
                 "components": [{"type": "NavWalkable", "shape": "Plane",
                                 "size": [2 * DRIVE_HALF_WIDTH, 0, NAV_END_Z - CAR_HOME_Z + 1.0]}]})
    return objs


def bucket(i, z):
    return {"template": "templates/hazards/NailBucket", "name": f"NailBucket ({i})", "id": f"bucket{i}",
            "position": [0, 0, z]}


def beer_bottle(i, z):
    return {"template": "templates/props/BeerBottleBreakable", "name": f"BeerBottleBreakable ({i})",
            "position": [0, 0.45, z + TRENCH_WIDTH + 1.1],
            "components": [{"type": "BoxCollider", "size": [1.4, 1.2, 1.0]}]}


def cutscenes():
    objs = []
    # The introduction ends behind the figure, where play begins; the car shows itself in its
    # wake cutscene at the first steps rather than turning the camera round twice.
    objs += sequence("IntroSequence", "intro", ["introGarage", "introBuckets", "introStart"])
    objs += [camera_view("introGarage", (6.0, 4.5, GOAL_Z - 7.0), (-4, -42, 0), 1.5),
             camera_view("introBuckets", (9.0, 9.0, BUCKETS_Z[0] + 5.0), (38, -52, 0), 1.8),
             camera_view("introStart", PLAY_CAMERA[0], PLAY_CAMERA[1], 1.6)]
    objs += sequence("CarWakeSequence", "wake", ["wakeCar"])
    objs.append(camera_view("wakeCar", (1.2, 1.7, CAR_HOME_Z + 6.0), (8, 191, 0), 1.8, 40))
    objs += sequence("WreckSequence", "wreck", ["wreckView"], skippable=False)
    return objs


def level():
    source = json.load(open(os.path.join(ROOT, "content", "scenes", "Ep007Level005.json"), encoding="utf-8"))
    head, scenery = [], []
    for obj in source["objects"]:
        if obj.get("name") in HEAD or obj.get("template") in HEAD_TEMPLATES:
            head.append(obj)
        elif obj.get("name") in SCENERY:
            scenery.append(obj)
            if obj["name"] == "GarageDoor":  # the drive ends at the shut garage door
                obj["components"].insert(0, {"type": "BoxCollider"})
    for obj in head:
        if obj.get("name") == "Player":
            obj["id"] = "player"
        if obj.get("name") == "Main Camera":  # high enough to see the car close behind the figure
            obj["position"], obj["rotation"] = list(PLAY_CAMERA[0]), list(PLAY_CAMERA[1])
    objects = head + cutscenes() + scenery + drive()
    objects.append(boss_car())
    objects += [bucket(i, z) for i, z in enumerate(BUCKETS_Z, 1)]
    objects += [beer_bottle(i, z) for i, z in enumerate(TRENCHES_Z, 1)]
    objects.append({"name": "CarWakeTrigger", "position": [0, 0.9, 1.5], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [2 * DRIVE_HALF_WIDTH, 1.6, 0.6]},
        {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False, "m_cameraSequence": "@wake",
         "m_customEvents": [[custom("@boss", "EnemyFollower", "InitializeChase"),
                                                    custom("@carBody", "Animation", "Play", "BossCarWarn")]]}]})
    objects.append({"name": "EndTrigger", "id": "endTrigger", "components": [
        {"type": "TriggerEventSimple", "m_allowMultipleRuns": False, "m_stopPlayerOnTrigger": False,
         "m_customEvents": [custom("@wreck", "CameraEventSequence", "Activate")]}]})
    objects.append({"name": "GoalHanger", "id": "goalHanger", "position": [0, 0, GOAL_Z], "components": [
        {"type": "Animation", "clips": ["clips/bosses/GoalLowerFromCeiling"], "playAutomatically": False},
        {"type": "VariateAnimationSpeed"}],
        "children": [{"template": "templates/goal/GoalCage", "id": "cage", "name": "GoalCage",
                      "position": [0, 6.5, 0], "children": [
                          {"name": "Rope", "id": "goalRope", "position": [0, 7.0, 0], "scale": [0.08, 4.4, 0.08],
                           "components": [{"type": "MeshRenderer", "mesh": "Cylinder",
                                           "material": {"color": "#8E7B5A"}}]}]}]})
    objects += [{"template": "templates/collectibles/SugarCube", "name": f"SugarCube ({i})", "position": [0, 0, z]}
                for i, z in enumerate((3.0, 9.5, 17.0, 21.5, 29.0, 33.5, 40.0), 1)]
    objects.append({"template": "templates/collectibles/Lollipop", "name": "Lollipop", "position": [0, 0.3, 41.0]})
    scene = {"settings": source["settings"], "objects": objects + [{"template": "templates/debug/DebugAids"}]}
    write_json("scenes/Boss004.json", scene)


def main():
    for c in car_clips():
        write_json(f"clips/bosses/{c['name']}.json", c)
    level()


if __name__ == "__main__":
    main()
