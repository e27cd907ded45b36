#!/usr/bin/env python3
"""Writes the backyard trap-boss level (content/scenes/Boss002.json), the garden mouse's
template and its clips.

The figure walks a garden wall along +z; the garden mouse runs beside it on a second garden wall
on the right and, whenever it has caught up, swipes a paw across onto the figure's wall: it stops,
a red ring blinks where the paw will land and the wind-up sounds, and 1.1 s later the paw comes
down. A figure that walks on is out of reach; one that stands there is struck. Each of three wedges of cheese lies on the wall; carried onto the bait plate in
front of a mouse trap it baits that trap (the bait appears in the trap and a red glow marks
it as set). The mouse, following the figure, runs into the set trap: the
trap snaps, a cutscene shows it, and the mouse is carried back home. The third catch beats it
and the goal comes down from the sky. Run again after editing:

    python3 scripts/boss002_level.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import backyard_levels as by  # noqa: E402

ROOT = by.ROOT
LANE_X = 2.6
HOME_Z = -2.6  # behind the start, out of reach: the mouse catches up from behind
# The paw lands this far to the mouse's left (the figure's wall), striking within PAW_RADIUS.
PAW_REACH = 2.6
PAW_RADIUS = 1.3
TRAPS_Z = (10.0, 22.0, 34.0)
GOAL_Z = 48.0


def write_json(rel, data):
    with open(os.path.join(ROOT, "content", rel), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


# ---------------------------------------------------------------- the mouse

def part(name, kind, pos, scale, color, rot=None):
    return by.mesh(name, kind, pos, scale, color, rot=rot)


def clip(name, length, wrap, curves):
    return {"name": name, "length": length, "wrapMode": wrap, "curves": [
        {"property": prop, "keys": keys, "tangents": "smooth", "path": path} for path, prop, keys in curves]}


def mouse_clips():
    """Idle breathing, the scurry, the snap (squashed flat, then up) and the beaten fall."""
    return [
        clip("MouseIdle", 1.2, "Loop", [("Model", "localScale.y", [[0, 1.0], [0.6, 1.06], [1.2, 1.0]]),
                                        ("Model/Figure/Tail", "localEulerAngles.y", [[0, -15], [0.6, 15], [1.2, -15]])]),
        clip("MouseRun", 0.25, "Loop", [("Model", "localPosition.y", [[0, 0], [0.125, 0.1], [0.25, 0]]),
                                        ("Model", "localEulerAngles.x", [[0, -5], [0.125, 5], [0.25, -5]]),
                                        ("Model/Figure/Tail", "localEulerAngles.y", [[0, -30], [0.125, 30], [0.25, -30]])]),
        clip("MouseHit", 1.0, "Once", [("Model", "localScale.y", [[0, 1.0], [0.1, 0.35], [0.7, 0.35], [1.0, 1.0]]),
                                       ("Model", "localScale.x", [[0, 1.0], [0.1, 1.35], [0.7, 1.35], [1.0, 1.0]])]),
        clip("MouseDie", 1.0, "Once", [("Model", "localEulerAngles.z", [[0, 0], [0.6, 90], [1.0, 90]]),
                                       ("Model", "localPosition.y", [[0, 0], [0.6, -0.2], [1.0, -0.2]])]),
    ]


def mouse_model():
    grey, pink, dark = "#8C8C94", "#F2A7B8", "#1B1B1F"
    return [
        part("Body", "Sphere", (0, 0.55, 0), (0.9, 0.8, 1.3), grey),
        part("Belly", "Sphere", (0, 0.45, 0.15), (0.7, 0.55, 0.9), "#C9C9CF"),
        part("Head", "Sphere", (0, 0.75, 0.7), (0.6, 0.55, 0.7), grey),
        part("Snout", "Sphere", (0, 0.7, 1.05), (0.22, 0.2, 0.22), pink),
        part("EarL", "Cylinder", (-0.3, 1.1, 0.6), (0.4, 0.03, 0.4), pink, rot=(90, 0, 20)),
        part("EarR", "Cylinder", (0.3, 1.1, 0.6), (0.4, 0.03, 0.4), pink, rot=(90, 0, -20)),
        part("EyeL", "Sphere", (-0.16, 0.88, 0.98), (0.1, 0.12, 0.06), dark),
        part("EyeR", "Sphere", (0.16, 0.88, 0.98), (0.1, 0.12, 0.06), dark),
        part("WhiskerL", "Cube", (-0.25, 0.7, 1.05), (0.4, 0.01, 0.01), dark, rot=(0, 15, 0)),
        part("WhiskerR", "Cube", (0.25, 0.7, 1.05), (0.4, 0.01, 0.01), dark, rot=(0, -15, 0)),
        {"name": "Tail", "position": [0, 0.4, -0.6], "children": [
            part("TailRod", "Cylinder", (0, 0, -0.5), (0.06, 0.5, 0.06), pink, rot=(80, 0, 0))]},
    ]


def swipe_clips():
    """The paw rests upright; the attack shakes it back for 1.1 s while the red ring blinks on the
    figure's wall, then slams it down across the gap. The events are the wind-up sound (start),
    the strike test and the strike sound (at the slam)."""
    arm = [[0, -90], [0.2, -100], [0.3, -95], [0.4, -105], [0.5, -97], [0.6, -107], [0.7, -99], [0.8, -110],
           [1.0, -118], [1.1, 22], [1.25, 22], [1.4, -90]]
    swipe = {"name": "MouseSwipe", "length": 1.4, "wrapMode": "Once", "curves": [
        {"path": "Arm", "property": "localEulerAngles.z", "keys": arm, "tangents": "linear"},
        {"path": "Warning", "property": "active", "keys": [[0, 1], [0.3, 0], [0.4, 1], [0.7, 0], [0.8, 1], [1.2, 0]]},
        {"path": "Arm/Glow", "property": "active", "keys": [[0, 1], [1.2, 0]]}],
        "events": [{"time": 0.0, "function": "OnAction002"}, {"time": 1.1, "function": "OnAction001"},
                   {"time": 1.1, "function": "OnAction003"}]}
    rest = {"name": "MouseSwipeRest", "length": 1.0, "wrapMode": "Loop", "curves": [
        {"path": "Arm", "property": "localEulerAngles.z", "keys": [[0, -90], [0.5, -94], [1.0, -90]],
         "tangents": "smooth"},
        {"path": "Warning", "property": "active", "keys": [[0, 0]]},
        {"path": "Arm/Glow", "property": "active", "keys": [[0, 0]]}]}
    return [swipe, rest]


def swipe_rig():
    """The paw on its arm, the warning ring and the strike point, on a child that keeps its world
    rotation (the paw always reaches towards the figure's wall, whichever way the mouse runs)."""
    grey, pink = "#8C8C94", "#F2A7B8"
    clips = ["clips/bosses/MouseSwipeRest", "clips/bosses/MouseSwipe"]
    length = 2.35  # pivot to paw: the slammed paw lands at PAW_REACH, on the wall's top
    arm = {"name": "Arm", "position": [-0.45, 0.9, 0.2], "rotation": [0, 0, -90], "children": [
        part("Rod", "Cube", (-length / 2, 0, 0), (length, 0.16, 0.16), grey),
        part("Paw", "Sphere", (-length, 0, 0), (0.55, 0.3, 0.55), pink),
        part("ClawL", "Cube", (-length - 0.25, -0.05, -0.12), (0.15, 0.05, 0.05), "#FFFFFF"),
        part("ClawR", "Cube", (-length - 0.25, -0.05, 0.12), (0.15, 0.05, 0.05), "#FFFFFF"),
        dict(part("Glow", "Cube", (-length / 2, 0, 0), (length + 0.1, 0.2, 0.2), "#FF5A4A"), active=False)]}
    ring = dict(part("Warning", "Cylinder", (-PAW_REACH, 0.02, 0), (2 * PAW_RADIUS, 0.01, 2 * PAW_RADIUS),
                     "#FF3B30"), active=False)
    dust = {"name": "Dust", "id": "mouseSwipeDust", "position": [-PAW_REACH, 0.1, 0], "components": [
        {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.2, "startLifetime": 0.5,
         "startSpeed": 2.5, "startSize": 0.22, "startColor": "#D9C7A8", "gravityModifier": 0.5,
         "simulationSpace": "World", "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 24}]},
         "shape": {"type": "Sphere", "radius": 0.4}}]}
    return {"name": "Swipe", "id": "mouseSwipe", "components": [
        {"type": "KeepRotation"},
        {"type": "Animation", "clips": clips, "playAutomatically": False},
        {"type": "GenericAnimationProxy"},
        {"type": "EnemySimpleAttack", "m_deathPoint": "@mouseStrike", "m_deathRadius": PAW_RADIUS,
         "m_attackInterval": 2.6, "m_attackRange": 2.5, "m_animator": "@mouseSwipe", "m_clipIdle": clips[0], "m_clipAttack": clips[1],
         "m_deathCause": "Cut", "m_attackParticle": "@mouseSwipeDust", "m_follower": "@mouse"}],
        "children": [arm, ring, {"name": "StrikePoint", "id": "mouseStrike", "position": [-PAW_REACH, 0, 0]}, dust]}


def mouse_template():
    names = [c["name"] for c in mouse_clips()]
    clips = ["clips/bosses/" + n for n in names]
    return {"object": {
        "name": "GardenMouse", "id": "mouse",
        "components": [
            {"type": "NavMeshAgent", "speed": 1.7, "acceleration": 8, "radius": 0.4, "height": 1.2},
            {"type": "SphereCollider", "isTrigger": True, "radius": 0.6, "center": [0, 0.6, 0]},
            {"type": "Animation", "clips": clips, "playAutomatically": False},
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
            # A little faster than a walking figure, and fast beyond 2.5 units: it catches up after
            # each swipe, so a figure that stops is soon beside it.
            {"type": "EnemyFollower", "m_speed": 1.7, "m_chaseDistance": 80, "m_useSpeedUp": True,
             "m_speedUpDistance": 2.5, "m_speedMultiplier": 3.0,
             "m_useRevive": False, "m_hitpointData": "@mouse", "m_delayOnHit": 1.5, "m_animParent": "@mouse",
             "m_clipIdle": clips[0], "m_clipFollow": clips[1], "m_clipGetHit": clips[2], "m_clipDie": clips[3],
             "m_disableObjectsOnDeath": ["@mouseDeadly"]},
            {"type": "HitpointData", "m_hitpointData": [{}, {}, {}]},
            {"type": "TriggerableObject", "m_identifierIndex": 79, "m_isTrigger": True, "m_isKinematic": True},
        ],
        "children": [
            # The boss manager turns the model back to (0, 180, 0) on the way home; the figure
            # inside turns it round again so the nose leads.
            {"name": "Model", "id": "mouseModel", "rotation": [0, 180, 0], "children": [
                {"name": "Figure", "rotation": [0, 180, 0], "children": mouse_model()}]},
            {"name": "Deadly", "id": "mouseDeadly", "position": [0, 0.6, 0], "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [0.9, 1.1, 1.4]},
                {"type": "DeathObject", "m_causeOfDeath": "Cut", "m_cameraShakeValues": {"Power": 0.3, "Time": 0.5}}]},
            swipe_rig(),
        ]}}


# ---------------------------------------------------------------- the traps and the cheese

def custom(target, component, op, arg=None):
    event = {"target": target, "component": component, "op": op}
    if arg is not None:
        event["arg"] = arg
    return event


def cheese(i, z):
    return {"name": f"Cheese ({i})", "id": f"cheese{i}", "position": [0, 0.4, z], "components": [
        {"type": "SphereCollider", "isTrigger": True, "radius": 0.6},
        {"type": "CustomRequirements", "m_onlyTriggerableByCarryObject": True},
        {"type": "CarriableObject", "m_carryOffset": [0, 1.6, 0], "m_scaleFactor": 0.6, "m_hoverHeight": 0.3,
         "m_hoverSpeed": 4.0}],
        "children": [part("Wedge", "Cube", (0, 0, 0), (0.6, 0.4, 0.5), "#F5C542", rot=(0, 30, 0)),
                     part("Hole", "Sphere", (0.18, 0.1, 0.2), (0.12, 0.12, 0.12), "#D9A520")]}


def trap(i, z):
    """The bait plate on the patio and its trap in the mouse's lane: the carried cheese baits it."""
    tid = f"trap{i}"
    bait = {"name": f"BaitPlate ({i})", "id": f"bait{i}", "position": [0, 0.02, z - 1.5], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [2.4, 1.0, 1.2]},
        {"type": "TriggerEventSimple", "m_allowMultipleRuns": False, "m_stopPlayerOnTrigger": False,
         "m_triggerRequirements": f"@cheese{i}",
         "m_customEvents": [custom("@player", "PlayerCharacter", "EndCarry"),
                             custom("@" + tid + "Bait", "GameObject", "SetActive", True),
                             custom("@" + tid + "Armed", "GameObject", "SetActive", True),
                             custom("@bossManager", "PuzzleBoss002Manager", "SetTrapActive", True)]}],
        "children": [part("Plate", "Cylinder", (0, 0, 0), (1.2, 0.02, 1.2), "#FFFFFF"),
                     part("Arrow", "Cube", (1.2, 0.02, 0), (1.0, 0.02, 0.2), "#F5C542")]}
    # The catch trigger lives on the armed look, so an unbaited trap lets the mouse pass.
    snap = {"name": f"MouseTrap ({i})", "id": tid, "position": [LANE_X, 0.05, z], "children": [
        part("Board", "Cube", (0, 0, 0), (1.2, 0.08, 0.8), "#C89B62"),
        part("Spring", "Cylinder", (0, 0.08, 0), (0.2, 0.04, 0.2), "#9DA3A8", rot=(0, 0, 90)),
        part("Bar", "Cube", (0, 0.1, -0.3), (1.1, 0.04, 0.04), "#9DA3A8"),
        {"name": "Bait", "id": tid + "Bait", "active": False, "children": [
            part("BaitCheese", "Cube", (0, 0.2, 0.1), (0.3, 0.2, 0.25), "#F5C542")]},
        {"name": "Armed", "id": tid + "Armed", "active": False, "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [1.4, 1.0, 1.2]},
            {"type": "TriggerEvent", "m_triggerableByPlayer": False, "m_triggerableObjectIdentifiers": [79],
             "m_allowMultipleRuns": False, "m_stopPlayerOnTrigger": False, "m_cameraSequence": f"@catchCut{i}",
             "m_eventAudio": {"Clip": "sounds/MetalImpact02", "Volume": 1},
             "m_customEvents": [[custom("@bossManager", "PuzzleBoss002Manager", "BossGetHit"),
                                 custom("@" + tid + "Bait", "GameObject", "SetActive", False),
                                 custom("@" + tid + "Armed", "GameObject", "SetActive", False)]]}],
         "children": [part("ArmedGlow", "Cylinder", (0, 0.01, 0), (1.5, 0.01, 1.3), "#FF5A4A")]}]}
    view_id = f"catchView{i}"
    cut = [{"name": f"CatchView ({i})", "id": view_id, "position": [LANE_X + 4.0, 3.0, z - 1.0],
            "rotation": [30, -80, 0],
            "components": [{"type": "Camera", "enabled": False, "fieldOfView": 55},
                           {"type": "CameraEvent", "m_camera": "@" + view_id, "m_duration": 1.5, "m_speed": 30}]},
           {"name": f"CatchSequence ({i})", "id": f"catchCut{i}", "components": [
               {"type": "CameraEventSequence", "m_skippable": False, "m_letterbox": True,
                "m_sequence": ["@" + view_id], "m_endCameraSetup": "@catchEnd"}]}]
    return [bait, snap] + cut


# ---------------------------------------------------------------- the level

def cameras():
    views = [by.view("introMouse", (LANE_X - 1.0, 2.5, HOME_Z + 4.5), (20, 170, 0), 1.5),
             by.view("introTrap", (1.0, 4.0, TRAPS_Z[0] - 5.0), (35, 20, 0), 1.5),
             by.view("introGoal", (3.0, 6.0, GOAL_Z - 8.0), (30, -15, 0))]
    end_view = {"name": "EndView", "id": "endView", "position": [2.0, 5.0, GOAL_Z - 7.0], "rotation": [25, -10, 0],
                "components": [{"type": "Camera", "enabled": False, "fieldOfView": 55},
                               {"type": "CameraEvent", "m_camera": "@endView", "m_duration": 3.0, "m_speed": 30}]}
    sequences = [
        {"name": "CatchEndSetup", "id": "catchEnd", "components": [{"type": "CameraSetup_Default"}]},
        end_view,
        {"name": "EndSequence", "id": "endCut", "components": [
            {"type": "CameraEventSequence", "m_skippable": False, "m_letterbox": True,
             "m_sequence": ["@endView"], "m_endCameraSetup": "@endEnd"}]},
        {"name": "EndEndSetup", "id": "endEnd", "components": [{"type": "CameraSetup_Default"}]},
    ]
    return views, sequences


def level():
    views, sequences = cameras()
    objects = by.level_head(by.SKY, "#FFF1D6", views) + sequences
    for obj in objects:
        if obj.get("name") == "Player":
            obj["id"] = "player"
    objects += by.garden(GOAL_Z, fence_x=14.0, pool=(8.0, 20.0))
    objects += by.brick_wall("GardenWall", -1.5, 1.5, -6.0, GOAL_Z + 4.0)
    objects += by.brick_wall("MouseWall", LANE_X - 0.8, LANE_X + 0.8, -3.0, GOAL_Z - 2.0)
    # The figure's wall is walkable too, an island of its own: the mouse, told to go where the
    # figure stands, runs to the nearest point of its own wall and so keeps level with it.
    objects += [{"name": "GardenWallWalkable", "position": [0, 0, (GOAL_Z - 2.0) / 2],
                 "components": [{"type": "NavWalkable", "shape": "Plane", "size": [3.0, 0, GOAL_Z + 8.0]}]},
                {"name": "BorderWalkable", "position": [LANE_X, 0, (GOAL_Z - 5.0) / 2],
                 "components": [{"type": "NavWalkable", "shape": "Plane", "size": [1.5, 0, GOAL_Z + 1.0]}]}]
    objects.append({"name": "MouseHome", "id": "mouseHome", "position": [LANE_X, 0, HOME_Z]})
    objects.append({"template": "templates/enemies/GardenMouse", "name": "GardenMouse", "id": "mouse",
                    "position": [LANE_X, 0, HOME_Z]})
    for i, z in enumerate(TRAPS_Z, 1):
        objects.append(cheese(i, z - 5.0))
        objects += trap(i, z)
    objects.append({"name": "MouseBoss", "id": "bossManager", "components": [
        {"type": "PuzzleBoss002Manager", "m_bossAI": "@mouse", "m_origin": "@mouseHome", "m_animParent": "@mouse/mouseModel",
         "m_bossDeathCollider": "@mouse/mouseDeadly", "m_endSequence": "@endCut", "m_rope": "@rope",
         "m_goalAnimator": "@goalHanger", "m_goalLowerClip": "clips/bosses/GoalLowerFromCeiling",
         "m_goalGameObject": "@cage", "m_cheeseObjects": [f"@cheese{i}" for i in range(1, 4)]}]})
    objects.append({"name": "GoalHanger", "id": "goalHanger", "position": [0, 0, GOAL_Z], "components": [
        {"type": "Animation", "clips": ["clips/bosses/GoalLowerFromCeiling"], "playAutomatically": False}],
        "children": [{"template": "templates/goal/GoalCage", "id": "cage", "name": "GoalCage",
                      "position": [0, 6.5, 0], "children": [
                          {"name": "Rope", "id": "rope", "position": [0, 7.0, 0], "scale": [0.08, 4.4, 0.08],
                           "components": [{"type": "MeshRenderer", "mesh": "Cylinder",
                                           "material": {"color": "#8E7B5A"}}]}]}]})
    objects += [{"template": "templates/props/SodaCan", "name": f"SodaCan ({i})", "position": [x, 0.25, z]}
                for i, (x, z) in enumerate([(0.3, 13.0), (-0.3, 15.5), (0.0, 25.0), (0.3, 27.5), (-0.3, 37.0), (0.0, 39.5), (0.3, 45.0)], 1)]
    objects += [by.sugar(i, 0, z) for i, z in enumerate((3.0, 7.0, 18.0, 30.0, 42.0), 1)]
    objects.append({"template": "templates/collectibles/Lollipop", "name": "Lollipop", "position": [0, 0.3, 44.0]})
    by.write("Boss002", by.SKY, "#707078", objects)


def main():
    for c in mouse_clips() + swipe_clips():
        write_json(f"clips/bosses/{c['name']}.json", c)
    write_json("templates/enemies/GardenMouse.json", mouse_template())
    level()


if __name__ == "__main__":
    main()
