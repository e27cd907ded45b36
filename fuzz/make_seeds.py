#!/usr/bin/env python3
"""Writes small valid inputs for the fuzz targets whose formats the content does not ship:
a WAV, an Ogg page, a glTF triangle (.glb and .gltf), a saved store. Usage: make_seeds.py NAME FOLDER"""
import base64
import json
import os
import sqlite3
import struct
import sys
import wave


def wav(folder):
    for bits, channels in ((8, 1), (16, 2)):
        with wave.open(os.path.join(folder, f"tone-{bits}-{channels}.wav"), "wb") as out:
            out.setnchannels(channels)
            out.setsampwidth(bits // 8)
            out.setframerate(22050)
            out.writeframes(bytes(range(64)) * channels * (bits // 8))


def ogg(folder):
    # The first page of a Vorbis stream: capture pattern, header type, granule, serial, page 0.
    header = b"\x01vorbis" + struct.pack("<IBIiii", 0, 1, 22050, 0, 64000, 0) + b"\xb8\x01"
    page = b"OggS" + bytes([0, 2]) + bytes(8) + struct.pack("<III", 1, 0, 0) + bytes([1, len(header)]) + header
    open(os.path.join(folder, "first-page.ogg"), "wb").write(page)


def gltf_document(buffer_uri, length):
    return {
        "asset": {"version": "2.0"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"mesh": 0, "translation": [0, 1, 0]}],
        "meshes": [{"name": "Tri", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1}]}],
        "buffers": [{"byteLength": length} | ({"uri": buffer_uri} if buffer_uri else {})],
        "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 6}],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
            {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"},
        ],
    }


def gltf(folder):
    data = struct.pack("<9f", 0, 0, 0, 1, 0, 0, 0, 1, 0) + struct.pack("<3H", 0, 1, 2) + b"\0\0"
    uri = "data:application/octet-stream;base64," + base64.b64encode(data).decode()
    # The target's first byte chooses the file kind: odd for .gltf text, even for .glb.
    open(os.path.join(folder, "triangle.gltf"), "wb").write(b"\x01" + json.dumps(gltf_document(uri, len(data))).encode())
    text = json.dumps(gltf_document(None, len(data))).encode()
    text += b" " * (-len(text) % 4)
    body = struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(data), 0x004E4942) + data
    glb = b"glTF" + struct.pack("<II", 2, 12 + len(body)) + body
    open(os.path.join(folder, "triangle.glb"), "wb").write(b"\x00" + glb)


def store(folder):
    path = os.path.join(folder, "prefs.db")
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    db.execute("PRAGMA application_id=1414679874")
    db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)")
    rows = [("CoinAmount", "int", 250), ("LastSavedRotationValue", "float", 240.5), ("SuspendTimeStamp", "string", "2026-12-24T10:00:00Z"),
            ("IsNewVersion3", "int", 0), ("LevelPlayCount", "int", 7)]
    rows += [(f"LevelDataEp001Level{n:03d}Locked", "int", 0) for n in range(1, 40)]
    db.executemany("INSERT INTO prefs VALUES(?, ?, ?)", rows)
    db.commit()
    db.close()


def script(folder):
    open(os.path.join(folder, "all-actions.txt"), "w").write(
        "0.0 down 0.5 0.5  # press\n0.1 move 0.6 0.4\n0.2 up\n0.3 tap\n0.4 hold 0.5 0.1 0.9\n"
        "1.0 swipe 0.2 -0.1 0.3\n1.5 key Space\n1.6 keydown Escape\n1.7 keyup Escape\n")


def promo_feed(folder):
    item = {"ID": "other", "Type": "game", "Priority": "3", "Title": "Other", "Description": "d",
            "ImagePath": "https://pictures.example/other.png", "ShowOnAndroid": "true", "ShowOnIOS": "true",
            "URLDownloadIOS": "https://store.example/ios", "URLDownloadAndroid": "https://store.example/android",
            "URLYoutube": "https://video.example/other", "Buttons": [{"Type": "download"}, {"Type": "youtube"}]}
    own = {"ID": "tromble", "AdInterval": "5", "SquareEnabled": "true", "SquareInterval": "4", "InterstitialEnabled": "false"}
    feed = {"URLFacebook": "https://social.example/f", "URLTwitter": "https://social.example/t", "ItemData": [own, item]}
    open(os.path.join(folder, "feed.json"), "w").write(json.dumps(feed))


MAKERS = {"promo_feed": promo_feed, "wav_reader": wav, "ogg_reader": ogg, "gltf_loader": gltf, "store_open": store, "script_parser": script}

if __name__ == "__main__":
    name, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    if name in MAKERS:
        MAKERS[name](folder)
