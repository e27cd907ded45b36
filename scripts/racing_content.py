#!/usr/bin/env python3
"""Writes the racing content: the two car templates and the three race scenes (a kitchen, a
backyard and a gym). Each track is a closed loop shaped like a rounded rectangle: a visible
road strip on the room's floor between low barriers, the goal and midpoint lines, revive points,
score objects to knock over, waypoints for the computer cars and the spline that measures lap
progress. Run it from the repository root after changing the layout: python3 scripts/racing_content.py
"""
import json
import math
import os

ROAD_WIDTH = 12.0
BARRIER_HEIGHT = 1.2
BARRIER_THICKNESS = 1.0
WAYPOINT_SPACING = 9.0


def material(color, texture=None, shine=None):
    """A colour, tinting a painted texture laid in world space when `texture` is (name, tiles per
    unit); `shine` holds the highlight's "specular" and "shininess" of a polished surface."""
    if texture is None:
        return {"color": color}
    name, tiling = texture
    return {"texture": f"textures/{name}", "textureScale": [tiling, tiling], **(shine or {}), "worldTexture": True,
            "color": color}


def mesh(name, pos, scale, color, shape="Cube", rot=None, texture=None, shine=None, **extra):
    obj = {"name": name, "position": list(pos), "scale": list(scale),
           "components": [{"type": "MeshRenderer", "mesh": shape, "material": material(color, texture, shine)}]}
    if rot:
        obj["rotation"] = list(rot)
    obj.update(extra)
    return obj


# ----- cars -----

def car_body(color, accent):
    return [mesh("Chassis", (0, 0.75, 0), (1.8, 0.5, 3.0), color),
            mesh("Hood", (0, 1.02, 0.95), (1.6, 0.08, 0.95), accent),
            mesh("Stripe", (0, 1.01, -0.2), (0.4, 0.04, 2.5), accent),
            mesh("Spoiler", (0, 1.35, -1.4), (1.7, 0.1, 0.35), accent),
            mesh("SpoilerPostL", (-0.6, 1.15, -1.4), (0.1, 0.35, 0.1), "#333333"),
            mesh("SpoilerPostR", (0.6, 1.15, -1.4), (0.1, 0.35, 0.1), "#333333"),
            mesh("LightL", (-0.6, 0.8, 1.52), (0.3, 0.15, 0.05), "#FFF4B0"),
            mesh("LightR", (0.6, 0.8, 1.52), (0.3, 0.15, 0.05), "#FFF4B0")]


def wheel(wheel_id, pos, front, with_collider):
    # The pivot faces backwards at rest (a steering target of 180 degrees is straight ahead);
    # the tyre's local z is the axle, so spinning it about z rolls it.
    components = [{"type": "CarWheel", "m_position": "Front" if front else "Rear", "m_rotateParent": "@" + wheel_id}]
    if with_collider:
        components.insert(0, {"type": "SphereCollider", "radius": 0.42, "material": "physics/Slick"})
    tyre = mesh("Tyre", (0, 0, 0), (0.84, 0.84, 0.36), "#262626", "Sphere", (0, 90, 0),
                children=[mesh("Hub", (0, 0, 0), (1.02, 0.22, 1.02), "#C8C8C8")])
    return {"id": wheel_id, "name": wheel_id, "position": list(pos), "rotation": [0, 180, 0],
            "components": components, "children": [tyre]}


def wheels(with_collider):
    return [wheel("wheelFL", (-0.95, 0.42, 1.05), True, with_collider),
            wheel("wheelFR", (0.95, 0.42, 1.05), True, with_collider),
            wheel("wheelRL", (-0.95, 0.42, -1.05), False, with_collider),
            wheel("wheelRR", (0.95, 0.42, -1.05), False, with_collider)]


def player_car_template():
    car = {"type": "Car", "Acceleration": 40, "MaxSpeed": 30, "TurnAcc": 0.06, "TurnMaxSpeed": 3,
           "DownForce": 2000, "WheelAngle": 25, "m_spline": "@car", "DownForceNode": "@downForce",
           "Nozzle": "@nozzle", "m_pitchMinMax": [0.7, 1.9]}
    return {"object": {
        "name": "PlayerCar", "tag": "Player", "layer": "Player",
        "components": [{"type": "Rigidbody", "mass": 20, "angularDrag": 0.5, "collisionDetectionMode": "Continuous"},
                       {"type": "BoxCollider", "center": [0, 0.8, 0], "size": [1.8, 0.6, 3.0]},
                       {"type": "PlayerCar", "m_seat": "@seat"}],
        "children": [{
            "id": "car", "name": "Car", "components": [car, {"type": "SplineProjector"}],
            "children": [{"id": "nozzle", "name": "Nozzle", "position": [0, 0.4, 0]},
                         {"id": "downForce", "name": "DownForceNode", "position": [0, 0.4, 0.2]},
                         {"id": "seat", "name": "Seat", "position": [0, 0.95, -0.35], "scale": [0.8, 0.8, 0.8]},
                         {"id": "model", "name": "Model", "children": car_body("#E8412C", "#FFD23F")}]
            + wheels(True)}]}}


def ai_car_template():
    return {"object": {
        "name": "AICar", "tag": "AICar",
        "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                       {"type": "BoxCollider", "center": [0, 0.8, 0], "size": [1.8, 0.6, 3.0]},
                       {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.8, 0], "size": [2.4, 1.0, 3.6]},
                       {"type": "NavMeshAgent", "speed": 25, "acceleration": 18, "radius": 1.2, "height": 1.2,
                        "angularSpeed": 400, "stoppingDistance": 0},
                       {"type": "AICar", "m_slowDownRadius": 40}],
        "children": [{
            "id": "car", "name": "Car",
            "components": [{"type": "Car", "m_spline": "@car", "m_pitchMinMax": [0.7, 1.9]}, {"type": "SplineProjector"}],
            "children": [{"name": "Driver", "position": [0, 1.25, -0.35], "children": [
                mesh("Head", (0, 0.3, 0), (0.55, 0.55, 0.55), "#F2C9A0", "Sphere"),
                mesh("Helmet", (0, 0.45, -0.05), (0.62, 0.4, 0.62), "#FFFFFF", "Sphere", id="helmet")]},
                {"id": "model", "name": "Model", "children": car_body("#3A7BD5", "#FFFFFF")}] + wheels(False)}]}}


# ----- track geometry -----

class Track:
    """A rounded rectangle centred on the origin: straights along x (half length `half_x`) and
    z (half length `half_z`) joined by quarter circles of radius `radius`. Driven with left turns
    only, starting on the near straight (z = -half_z - radius) heading +x."""

    # The goal line lies this far along the near straight, so the starting grid behind it is
    # on the straight too; distances along the track count from the goal line.
    GOAL_AT = 24.0

    def __init__(self, half_x, half_z, radius):
        self.half_x, self.half_z, self.radius = half_x, half_z, radius

    def centre_line(self, step=3.0, offset=0.0):
        """Points every `step` units along the line `offset` units to the right of the centre
        line (the outer side), as (x, z, heading yaw in degrees; 0 along +z, 90 along +x)."""
        hx, hz, r = self.half_x, self.half_z, self.radius + offset
        pieces = []
        # Corner centres and the angle (x = sin, z = cos) at which each arc begins.
        corners = [((hx, -hz), 180.0), ((hx, hz), 90.0), ((-hx, hz), 0.0), ((-hx, -hz), -90.0)]
        # The straights, each followed by its corner; the near one (heading +x) begins at the
        # goal line, and its stretch before the goal closes the loop.
        goal_x = -hx + self.GOAL_AT
        straights = [(goal_x, -hz - r, hx, -hz - r), (hx + r, -hz, hx + r, hz), (hx, hz + r, -hx, hz + r),
                     (-hx - r, hz, -hx - r, -hz)]

        def straight(x0, z0, x1, z1):
            length = math.hypot(x1 - x0, z1 - z0)
            count = max(1, int(round(length / step)))
            yaw = math.degrees(math.atan2(x1 - x0, z1 - z0))
            for i in range(count):
                t = i / count
                pieces.append((x0 + (x1 - x0) * t, z0 + (z1 - z0) * t, yaw))

        for (x0, z0, x1, z1), ((cx, cz), a0) in zip(straights, corners):
            straight(x0, z0, x1, z1)
            count = max(2, int(round(math.pi / 2 * r / step)))
            for i in range(count):
                # A left turn: the angle round the corner centre shrinks by 90 degrees.
                a = math.radians(a0 - 90.0 * i / count)
                x, z = cx + r * math.sin(a), cz + r * math.cos(a)
                yaw = math.degrees(math.atan2(-math.cos(a), math.sin(a)))
                pieces.append((x, z, yaw))
        straight(-hx, -hz - r, goal_x, -hz - r)
        return pieces

    def length(self):
        return 4 * (self.half_x + self.half_z) + 2 * math.pi * self.radius

    def point_at(self, distance, lateral=0.0):
        """Position and yaw `distance` along the centre line, `lateral` units to the right."""
        points = self.centre_line(step=0.5)
        index = int(round(distance / 0.5)) % len(points)
        x, z, yaw = points[index]
        right = math.radians(yaw + 90.0)
        return x + math.sin(right) * lateral, z + math.cos(right) * lateral, yaw


def barrier_segments(track, offset, color, name):
    objects = []
    points = track.centre_line(step=4.0, offset=offset)
    for i, (x, z, _) in enumerate(points):
        nx, nz, _ = points[(i + 1) % len(points)]
        length = math.hypot(nx - x, nz - z) + 0.35
        yaw = math.degrees(math.atan2(nx - x, nz - z))
        objects.append({"name": f"{name}{i}", "tag": "Ground", "layer": "StaticObject",
                        "position": [round((x + nx) / 2, 3), BARRIER_HEIGHT / 2, round((z + nz) / 2, 3)],
                        "rotation": [0, round(yaw, 3), 0],
                        "scale": [BARRIER_THICKNESS, BARRIER_HEIGHT, round(length, 3)],
                        "components": [{"type": "BoxCollider"},
                                       {"type": "MeshRenderer", "mesh": "Cube",
                                        "material": {"color": color[i % len(color)]}}]})
    return objects


def road_strips(track, color, texture):
    objects = []
    points = track.centre_line(step=3.0)
    for i, (x, z, _) in enumerate(points):
        nx, nz, _ = points[(i + 1) % len(points)]
        # Long enough to close the wedge gaps on the outside of the corners; neighbours sit at
        # slightly different heights so their overlaps do not flicker.
        length = math.hypot(nx - x, nz - z) + 1.4
        yaw = math.degrees(math.atan2(nx - x, nz - z))
        height = 0.01 + 0.004 * (i % 2)
        common = {"position": [round((x + nx) / 2, 3), height, round((z + nz) / 2, 3)],
                  "rotation": [0, round(yaw, 3), 0]}
        # A plane (10 x 10 units, facing up) has no sides to show as seams.
        road = mesh(f"Road{i}", (0, 0, 0), (ROAD_WIDTH / 10, 1, round(length / 10, 4)), color, "Plane",
                    texture=texture)
        objects.append(dict(road, **common))
    return objects


# ----- scenes -----

def line_trigger(name, track, distance, race_component, extra_children=None):
    x, z, yaw = track.point_at(distance)
    obj = {"name": name, "position": [round(x, 3), 1.5, round(z, 3)], "rotation": [0, round(yaw, 3), 0],
           "components": [{"type": "BoxCollider", "isTrigger": True, "size": [ROAD_WIDTH + 2, 3, 1.5]}, race_component]}
    if extra_children:
        obj["children"] = extra_children
    return obj


def camera_view(view_id, pos, rot):
    return {"name": f"IntroView_{view_id}", "id": view_id, "position": list(pos), "rotation": list(rot),
            "components": [{"type": "Camera", "enabled": False, "fieldOfView": 55},
                           {"type": "CameraEvent", "m_camera": "@" + view_id, "m_duration": 1.2, "m_speed": 40}]}


def score_object(name, kind, points, pos, yaw, look, scale):
    body = {"name": name, "position": list(pos), "rotation": [0, yaw, 0], "scale": list(scale),
            "layer": "Props", "children": look}
    if kind == "Physics":
        body["components"] = [{"type": "Rigidbody", "mass": 2},
                              {"type": "BoxCollider", "center": [0, 0.5, 0], "size": [1, 1, 1]},
                              {"type": "RacingScoreObject", "m_type": "Physics", "m_points": points,
                               "m_impactMultiplier": 12,
                               "m_collisionAudio": {"Sets": [{"Clip": "sounds/BigImpact01"}]}}]
    else:
        body["components"] = [{"type": "BoxCollider", "isTrigger": True, "center": [0, 0.5, 0], "size": [1, 1, 1]},
                              {"type": "RacingScoreObject", "m_type": "Destroy", "m_points": points,
                               "m_explosionEffectPrefab": "templates/props/BoxBurst",
                               "m_collisionAudio": {"Sets": [{"Clip": "sounds/BigImpact01"}]}}]
    return body


def scene(level):
    track = level["track"]
    total = track.length()
    objects = [
        # First, so its sound pool exists before the level start turns the cars' engines on;
        # four looping engines hold pooled sources all race long, so the pool is larger.
        {"template": "templates/audio/AudioSystem", "components": [{"type": "AudioManager", "m_sfxSourceCount": 16}]},
        {"name": "GameManager", "components": [{"type": "GameManager", "m_dontDestroyOnLoad": False}]},
        {"name": "LevelData", "components": [{"type": "LevelData", "m_dontDestroyOnLoad": False, "TimeScale": 1,
                                              "RotationSpeedMinimum": 230, "StartCameraEventSequence": "@intro",
                                              "StartCameraSpeed": 0.8}]},
        {"name": "RacingLevelData", "components": [{"type": "RacingLevelData", "Laps": 3}]},
        {"name": "UserInput", "components": [{"type": "UserInput", "m_dontDestroyOnLoad": False}]},
        {"name": "MissionManager", "components": [{"type": "MissionManager", "m_dontDestroyOnLoad": False,
                                                   "m_missionStarPrefab": "templates/progress/MissionStar"}]},
        {"template": "templates/ui/LevelUI"},
        {"name": "ShareToServices", "components": [{"type": "ShareToServices", "m_dontDestroyOnLoad": False},
                                                   {"type": "CaptureScreenshot"}]},
        {"template": "templates/characters/CharacterLibrary"},
        {"name": "CameraManager", "components": [{"type": "CameraManager", "m_dontDestroyOnLoad": False}]},
    ]
    grid = [(-6.0, 2.8), (-6.0, -2.8), (-12.0, 2.8), (-12.0, -2.8)]
    # The player's car starts at the back of the grid, the camera behind and above it.
    sx, sz, syaw = track.point_at(total + grid[3][0], grid[3][1])
    heading = math.radians(syaw)
    camera_at = (round(sx - 7 * math.sin(heading), 3), 4.2, round(sz - 7 * math.cos(heading), 3))
    objects.append({"name": "Main Camera", "tag": "MainCamera", "position": list(camera_at),
                    "rotation": [20, round(syaw, 3), 0],
                    "components": [{"type": "Camera", "fieldOfView": 60, "clearFlags": "SolidColor",
                                    "backgroundColor": level["sky"]}, {"type": "IngameCamera"},
                                   {"type": "AudioListener"}]})
    objects.append({"name": "Sun", "rotation": [50, -30, 0],
                    "components": [{"type": "Light", "color": "#FFF4E0", "intensity": 0.9}]})
    hx, hz, r = track.half_x, track.half_z, track.radius
    objects.append({"name": "IntroSequence", "id": "intro",
                    "components": [{"type": "CameraEventSequence", "m_skippable": True, "m_letterbox": True,
                                    "m_sequence": ["@introWide", "@introFar", "@introStart"],
                                    "m_endCameraSetup": "@introEnd"}]})
    objects.append(camera_view("introWide", (0, 45, -hz - r - 40), (45, 0, 0)))
    objects.append(camera_view("introFar", (hx + r + 20, 18, hz + r + 20), (30, 225, 0)))
    objects.append(camera_view("introStart", camera_at, (20, round(syaw, 3), 0)))
    objects.append({"name": "IntroEndSetup", "id": "introEnd",
                    "components": [{"type": "CameraSetup_ThirdPerson", "m_followTarget": "@playerCar",
                                    "m_rotateSpeed": 8}]})
    objects.append({"name": "Player", "position": [sx, 0, sz],
                    "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                                   {"type": "PlayerCharacter"}]})
    # The floor of the room, drivable everywhere; the computer cars' navigation mesh covers it.
    span_x, span_z = 2 * (hx + r) + 60, 2 * (hz + r) + 60
    objects.append({"name": "Floor", "tag": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
                    "scale": [span_x, 1, span_z],
                    "components": [{"type": "BoxCollider"},
                                   {"type": "MeshRenderer", "mesh": "Cube",
                                    "material": material(level["floor"], *level["floor_look"])},
                                   {"type": "NavWalkable", "size": [1, 1, 1]}]})
    objects.append({"name": "FellOffTheWorld", "position": [0, -8, 0],
                    "components": [{"type": "BoxCollider", "isTrigger": True, "size": [span_x + 80, 4, span_z + 80]},
                                   {"type": "RacingDeathTrigger"}]})
    objects += road_strips(track, level["road"], level.get("road_texture"))
    objects += barrier_segments(track, ROAD_WIDTH / 2 + BARRIER_THICKNESS / 2, level["barrier"], "BarrierOuter")
    objects += barrier_segments(track, -(ROAD_WIDTH / 2 + BARRIER_THICKNESS / 2), level["barrier"], "BarrierInner")
    # The track's spline starts at the goal line, so lap progress wraps where laps are counted.
    spline_points = [[round(x, 3), 0, round(z, 3)] for x, z, _ in track.centre_line(step=6.0)]
    objects.append({"name": "TrackSpline", "id": "track",
                    "components": [{"type": "Spline", "points": spline_points, "closed": True}]})
    objects.append(line_trigger("GoalLine", track, 0.0, {"type": "RacingGoalTrigger", "m_type": "Goal"},
                                [mesh("FinishStripe", (0, -1.49, 0), (ROAD_WIDTH, 0.02, 1.5), "#FFFFFF"),
                                 mesh("ArchLeft", (-(ROAD_WIDTH / 2 + 1), 1.5, 0), (0.5, 6, 0.5), "#222222"),
                                 mesh("ArchRight", (ROAD_WIDTH / 2 + 1, 1.5, 0), (0.5, 6, 0.5), "#222222"),
                                 mesh("ArchTop", (0, 4.5, 0), (ROAD_WIDTH + 2.5, 1.0, 0.5), level["arch"])]))
    objects.append(line_trigger("MidpointLine", track, total / 2, {"type": "RacingGoalTrigger", "m_type": "Midpoint"}))
    for i, fraction in enumerate([0.97, 0.2, 0.4, 0.6, 0.8]):
        distance = total * fraction
        x, z, yaw = track.point_at(distance)
        point_id = f"revivePoint{i}"
        objects.append({"name": f"RevivePoint{i}", "position": [round(x, 3), 1.5, round(z, 3)],
                        "rotation": [0, round(yaw, 3), 0],
                        "components": [{"type": "BoxCollider", "isTrigger": True, "size": [ROAD_WIDTH, 3, 1.5]},
                                       {"type": "TriggerSaveRevivePoint", "m_revivePoint": "@" + point_id}],
                        "children": [{"id": point_id, "name": "Point", "position": [0, -1.2, 0]}]})
    waypoints = []
    count = int(total / WAYPOINT_SPACING)
    for i in range(count):
        x, z, _ = track.point_at(WAYPOINT_SPACING * (i + 1))
        waypoints.append({"name": f"Waypoint{i:02d}", "id": f"wp{i}", "position": [round(x, 3), 0, round(z, 3)],
                          "components": [{"type": "AIWaypoint"}]})
    objects.append({"name": "Waypoints", "children": waypoints})
    loop = [f"@wp{i}" for i in range(count)]
    # The route is closed: it ends where it starts.
    route = [[round(x, 3), 0, round(z, 3)] for x, z, _ in track.centre_line(step=WAYPOINT_SPACING)]
    objects.append({"name": "AutopilotRoute",
                    "components": [{"type": "AutopilotPath", "m_waypoints": route + [route[0]]}]})
    objects.append({"template": "templates/cars/PlayerCar", "id": "playerCar", "name": "PlayerCar",
                    "position": [round(sx, 3), 0.05, round(sz, 3)], "rotation": [0, round(syaw, 3), 0],
                    "overrides": [{"path": "Car", "components": [{"type": "SplineProjector", "spline": "@track"}]},
                                  {"path": "Car/Model/Chassis", "components": [
                                      {"type": "MeshRenderer", "material": {"color": level["player"]}}]}]})
    for i, (speed, delay, color) in enumerate(level["opponents"]):
        back, lateral = grid[i]
        x, z, yaw = track.point_at(total + back, lateral)
        objects.append({"template": "templates/cars/AICar", "name": f"AICar{i + 1}",
                        "position": [round(x, 3), 0, round(z, 3)], "rotation": [0, round(yaw, 3), 0],
                        "components": [{"type": "NavMeshAgent", "speed": speed},
                                       {"type": "AICar", "m_waypoints": loop, "m_delayBeforeStart": delay}],
                        "overrides": [{"path": "Car", "components": [{"type": "SplineProjector", "spline": "@track"}]},
                                      {"path": "Car/Model/Chassis", "components": [
                                          {"type": "MeshRenderer", "material": {"color": color}}]}]})
    for i, (fraction, lateral, kind, points) in enumerate(level["score_spots"]):
        x, z, yaw = track.point_at(total * fraction, lateral)
        look, scale = level["score_look"][i % len(level["score_look"])]
        objects.append(score_object(f"ScoreObject{i + 1}", kind, points, (round(x, 3), 0, round(z, 3)),
                                    round(yaw, 3), look, scale))
    objects += level["decor"](track)
    objects.append({"template": "templates/debug/DebugAids"})
    return {"settings": {"render": {"fog": True, "fogColor": level["sky"], "fogStartDistance": 60,
                                    "fogEndDistance": 160, "ambientLight": "#707078"},
                         "navigation": {"agentRadius": 1.2, "agentHeight": 1.5, "cellSize": 0.5}},
            "objects": objects}


# ----- settings' looks -----

def ring(track, margin, every, make):
    """Decoration placed every `every` units round the track, `margin` units beyond its outer edge."""
    out = []
    points = track.centre_line(step=every, offset=ROAD_WIDTH / 2 + margin)
    for i, (x, z, yaw) in enumerate(points):
        out.append(make(i, round(x, 3), round(z, 3), round(yaw, 3)))
    return out


def kitchen_decor(track):
    hx, hz, r = track.half_x, track.half_z, track.radius
    def cabinet(i, x, z, yaw):
        return {"name": f"Cabinet{i}", "position": [x, 0, z], "rotation": [0, yaw, 0], "children": [
            mesh("Body", (0, 2.5, 0), (1.5, 5, 7.5), "#6C8EA4", texture=("WoodGrain", 0.5)),
            mesh("Top", (0, 5.1, 0), (1.9, 0.2, 7.8), "#F2F4F5", texture=("Stone", 0.5),
                 shine={"specular": 0.2, "shininess": 32}),
            mesh("Knob", (-0.8, 3.5, 2.4), (0.2, 0.2, 0.2), "#C9C9C9", "Sphere", texture=("Metal", 1),
                 shine={"specular": 0.6, "shininess": 40})]}
    decor = ring(track, 8, 8.0, cabinet)
    decor += [mesh("TableTop", (0, 7, 0), (2 * hx + 8, 0.6, 2 * hz + 6), "#C58B52"),
              mesh("TableLeg1", (hx, 3.5, hz), (0.8, 7, 0.8), "#8E5B2E"),
              mesh("TableLeg2", (-hx, 3.5, hz), (0.8, 7, 0.8), "#8E5B2E"),
              mesh("TableLeg3", (hx, 3.5, -hz), (0.8, 7, 0.8), "#8E5B2E"),
              mesh("TableLeg4", (-hx, 3.5, -hz), (0.8, 7, 0.8), "#8E5B2E"),
              mesh("Fridge", (hx + r + 24, 9, 0), (8, 18, 8), "#E6ECEF"),
              mesh("FruitBowl", (0, 7.8, 0), (5, 1.2, 5), "#F0F0F0", "Sphere"),
              mesh("Apple", (0.8, 8.6, 0.4), (1.4, 1.4, 1.4), "#D8342C", "Sphere")]
    return decor


def backyard_decor(track):
    hx, hz, r = track.half_x, track.half_z, track.radius
    def fence(i, x, z, yaw):
        return mesh(f"FencePost{i}", (x, 1.6, z), (0.5, 3.2, 0.5), "#F4EFE6", rot=(0, yaw, 0))
    def tree(i, x, z, yaw):
        return {"name": f"Tree{i}", "position": [x, 0, z], "children": [
            mesh("Trunk", (0, 3, 0), (1.2, 3, 1.2), "#7A5230", "Cylinder", texture=("WoodGrain", 1)),
            mesh("Crown", (0, 8, 0), (7, 6, 7), "#3E8E3A" if i % 2 else "#58A84A", "Sphere")]}
    decor = ring(track, 5, 5.0, fence) + ring(track, 14, 26.0, tree)
    decor += [mesh("Pond", (0, 0.03, 0), (2 * hx, 0.04, 2 * hz - 2), "#4FA3D9", "Cylinder"),
              mesh("Sandbox", (hx - 6, 0.4, 0), (6, 0.8, 6), "#E7CF8F"),
              mesh("Doghouse", (-hx + 6, 1.5, 0), (4, 3, 4), "#B8553A"),
              mesh("DoghouseRoof", (-hx + 6, 3.4, 0), (4.6, 0.4, 4.6), "#6E2D1E", rot=(0, 45, 0))]
    return decor


def gym_decor(track):
    hx, hz, r = track.half_x, track.half_z, track.radius
    def bars(i, x, z, yaw):
        return {"name": f"WallBars{i}", "position": [x, 0, z], "rotation": [0, yaw, 0], "children": [
            mesh("Frame", (0, 4, 0), (0.4, 8, 6), "#B5835A", texture=("WoodGrain", 0.5))] + [
            mesh(f"Rung{k}", (0, 0.8 + k * 1.2, 0), (0.5, 0.2, 6), "#D9A877", texture=("WoodGrain", 0.5))
            for k in range(6)]}
    decor = ring(track, 10, 14.0, bars)
    decor += [mesh("CourtLine", (0, 0.02, 0), (2 * hx - 4, 0.02, 0.4), "#FFFFFF"),
              mesh("CentreCircle", (0, 0.015, 0), (10, 0.02, 10), "#E85D4A", "Cylinder"),
              mesh("Mat1", (hx - 8, 0.3, 0), (8, 0.6, 5), "#2F5FA8"),
              mesh("Mat2", (-hx + 8, 0.3, 0), (8, 0.6, 5), "#2F5FA8"),
              mesh("HoopPole", (hx + r + 18, 6, 0), (0.6, 12, 0.6), "#555555"),
              mesh("Backboard", (hx + r + 17, 11, 0), (0.3, 4, 6), "#FFFFFF"),
              mesh("Hoop", (hx + r + 15.5, 10, 0), (2.4, 0.15, 2.4), "#FF6A00", "Cylinder")]
    return decor


def crate(color, band):
    return [mesh("Box", (0, 0.5, 0), (1, 1, 1), color, texture=("WoodGrain", 0.5)),
            mesh("Band", (0, 0.5, 0), (1.02, 0.25, 1.02), band)]


def can(color):
    return [mesh("Can", (0, 0.5, 0), (0.9, 0.5, 0.9), color, "Cylinder"),
            mesh("Lid", (0, 1.01, 0), (0.8, 0.02, 0.8), "#C8C8D0", "Cylinder")]


def ball(color):
    return [mesh("Ball", (0, 0.5, 0), (1, 1, 1), color, "Sphere")]


def cone():
    return [mesh("Cone", (0, 0.45, 0), (0.8, 0.45, 0.8), "#FF7A1A", "Cylinder"),
            mesh("Stripe", (0, 0.6, 0), (0.6, 0.1, 0.6), "#FFFFFF", "Cylinder")]


SCORE_SPOTS = [(0.08, 3.0, "Physics", 250), (0.16, -3.0, "Destroy", 500), (0.27, 2.5, "Physics", 250),
               (0.36, -2.5, "Physics", 250), (0.45, 0.0, "Destroy", 500), (0.58, 3.0, "Physics", 250),
               (0.68, -3.0, "Physics", 250), (0.78, 2.0, "Destroy", 500), (0.88, -2.0, "Physics", 250)]

LEVELS = {
    "Racing001": {"track": Track(34, 14, 18), "sky": "#DCE8EE", "floor": "#EFE6D2", "road": "#5B5F66",
                  "floor_look": (("Tiles", 0.25), {"specular": 0.15, "shininess": 24}),
                  "road_texture": ("Asphalt", 0.25),
                  "barrier": ["#E8412C", "#FFFFFF"], "arch": "#E8412C", "player": "#E8412C",
                  "opponents": [(24, 0.0, "#3A7BD5"), (25, 0.3, "#2DBE6C"), (26, 0.6, "#F2B51B")],
                  "score_spots": SCORE_SPOTS,
                  "score_look": [(can("#D22B2B"), (1.3, 1.6, 1.3)), (crate("#E8D3A8", "#B5402F"), (1.6, 1.6, 1.6)),
                                 (can("#2B7BD2"), (1.3, 1.6, 1.3))],
                  "decor": kitchen_decor},
    "Racing002": {"track": Track(40, 12, 20), "sky": "#BFE3F5", "floor": "#7FBF5A", "road": "#A67C52",
                  "floor_look": (("Grass", 0.25),), "road_texture": ("Asphalt", 0.5),
                  "barrier": ["#F4EFE6", "#C9B79C"], "arch": "#3E8E3A", "player": "#E8412C",
                  "opponents": [(24, 0.0, "#7D4CC2"), (25, 0.3, "#3A7BD5"), (26, 0.6, "#F2B51B")],
                  "score_spots": SCORE_SPOTS,
                  "score_look": [(crate("#C98A4B", "#7A5230"), (1.6, 1.6, 1.6)), (can("#3E8E3A"), (1.4, 1.8, 1.4)),
                                 (ball("#F2B51B"), (1.6, 1.6, 1.6))],
                  "decor": backyard_decor},
    "Racing003": {"track": Track(30, 16, 18), "sky": "#E4E0D8", "floor": "#D9A877", "road": "#2F5FA8",
                  "floor_look": (("WoodGrain", 0.25), {"specular": 0.15}),
                  "barrier": ["#FFFFFF", "#E85D4A"], "arch": "#2F5FA8", "player": "#E8412C",
                  "opponents": [(24, 0.0, "#2DBE6C"), (25, 0.3, "#7D4CC2"), (26, 0.6, "#3A7BD5")],
                  "score_spots": SCORE_SPOTS,
                  "score_look": [(ball("#FF6A00"), (1.6, 1.6, 1.6)), (cone(), (1.6, 2.0, 1.6)),
                                 (crate("#4A4A4A", "#E85D4A"), (1.6, 1.6, 1.6))],
                  "decor": gym_decor},
}


def write(path, data):
    with open(path, "w", encoding="utf-8") as out:
        json.dump(data, out, indent=1, ensure_ascii=False)
        out.write("\n")


def main():
    os.makedirs("content/templates/cars", exist_ok=True)
    write("content/templates/cars/PlayerCar.json", player_car_template())
    write("content/templates/cars/AICar.json", ai_car_template())
    for name, level in LEVELS.items():
        write(f"content/scenes/{name}.json", scene(level))


if __name__ == "__main__":
    main()
