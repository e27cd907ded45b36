"""The ball machine with eyes, shared by the backyard's tennis machine and the gym's volleyball
launcher: a `ProjectileSpawner` that shoots a ball template along +z from a muzzle node every
`m_shootInterval` seconds once a wake trigger calls its `Initialize`; the ball flies straight
(no gravity), is deadly until its first contact, then drops and rolls as a harmless ball.
Each level script gives the machine its own stand, body and ball look."""

from backyard_levels import box, mesh, write_template

SHOOT_AUDIO = {"Clip": "sounds/TennisBallShoot", "Volume": 1}


def ball_spawner(ball_template, muzzle_id, interval):
    """The machine's spawner: a `ball_template` ball from the node `muzzle_id` every `interval` s."""
    return {"type": "ProjectileSpawner", "m_projectilePrefab": ball_template, "m_projectileSpawnNode": "@" + muzzle_id,
            "m_shootInterval": interval, "m_shootAudio": dict(SHOOT_AUDIO)}


def machine_face(eye, pupil, brow):
    """White eyes, black pupils and brows tilted towards each other, mirrored across x = 0. Each
    of `eye`, `pupil` and `brow` is (position of the right one, scale)."""
    parts = []
    for name, (pos, scale), kind, color in (("Eye", eye, "Sphere", "#FFFFFF"), ("Pupil", pupil, "Sphere", "#111111")):
        x, y, z = pos
        parts += [mesh(name + "L", kind, (-x, y, z), scale, color), mesh(name + "R", kind, (x, y, z), scale, color)]
    (x, y, z), scale = brow
    parts += [box("BrowL", (-x, y, z), scale, "#111111", rot=(0, 0, -15)),
              box("BrowR", (x, y, z), scale, "#111111", rot=(0, 0, 15))]
    return parts


def ball_template(name, ball, deadly_id, physics, shot, shake, looks, sounds=()):
    """A shot ball template (hazards/`name`): `physics` is (mass, radius, deadly radius), `shot`
    is (shooting force, spin, speed kept at the first contact), `shake` the camera shake (power,
    seconds) of a hit, `looks` its meshes and `sounds` any components it plays on spawning."""
    mass, radius, deadly_radius = physics
    force, spin, kept = shot
    power, seconds = shake
    obj = {"id": ball} if ball else {}
    obj.update({"name": name, "layer": "Props", "components": [
        {"type": "Rigidbody", "mass": mass, "useGravity": False, "collisionDetectionMode": "Continuous"},
        {"type": "SphereCollider", "radius": radius}, *sounds,
        {"type": "Projectile", "m_shootOnStart": True, "m_shootingForce": force, "m_angularVelocity": spin,
         "m_destroyAfterSeconds": 4, "m_multiplyVelocityOnCollision": kept,
         "m_disableDeathObjectOnCollision": "@" + deadly_id}]})
    obj["children"] = list(looks) + [
        {"name": "Deadly", "id": deadly_id,
         "components": [{"type": "SphereCollider", "isTrigger": True, "radius": deadly_radius},
                        {"type": "DeathObject", "m_causeOfDeath": "Hit",
                         "m_cameraShakeValues": {"Power": power, "Time": seconds}}]}]
    write_template("hazards", name, obj)


def wake_trigger(name, pos, size, machine_ids):
    """A trigger volume that starts the machines' rhythm (their `Initialize`) when the figure
    walks in; it is not rewound by a revive, so a machine once woken keeps shooting."""
    return {"name": name, "position": list(pos), "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": list(size)},
        {"type": "TriggerEvent", "m_stopPlayerOnTrigger": False, "m_rewindOnRevive": False,
         "m_customEvents": [[{"target": "@" + mid, "component": "ProjectileSpawner", "op": "Initialize"}
                             for mid in machine_ids]]}]}
