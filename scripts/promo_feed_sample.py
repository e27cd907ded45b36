#!/usr/bin/env python3
"""Writes a sample cross-promotion feed with three pictures into FOLDER, for a local test server:
  scripts/promo_feed_sample.py FOLDER PORT && python3 -m http.server PORT --bind 127.0.0.1 -d FOLDER
then run the game with --feed-url http://127.0.0.1:PORT."""
import json
import os
import struct
import sys
import zlib


def png(path, size, top, bottom, inside):
    """A square picture: a vertical gradient with a white shape in the middle."""
    rows = []
    for y in range(size):
        t = y / size
        base = bytes(int(top[i] * (1 - t) + bottom[i] * t) for i in range(3)) + b"\xff"
        row = b"".join(b"\xff\xff\xff\xff" if inside((x - size / 2) / (size / 2), (y - size / 2) / (size / 2))
                       else base for x in range(size))
        rows.append(b"\x00" + row)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows))) +
                  chunk(b"IEND", b""))


def main(folder, port):
    os.makedirs(os.path.join(folder, "crosspromotion"), exist_ok=True)
    os.makedirs(os.path.join(folder, "img"), exist_ok=True)
    png(os.path.join(folder, "img", "racer.png"), 128, (232, 106, 90), (120, 40, 30), lambda u, v: u * u + v * v < 0.35)
    png(os.path.join(folder, "img", "puzzle.png"), 128, (79, 163, 209), (30, 60, 120), lambda u, v: abs(u) + abs(v) < 0.7)
    png(os.path.join(folder, "img", "farm.png"), 128, (93, 176, 67), (40, 90, 30), lambda u, v: abs(u) < 0.5 and abs(v) < 0.5)
    base = f"http://127.0.0.1:{port}"

    def game(gid, title, description, priority, buttons):
        return {"ID": gid, "Type": "game", "Priority": priority, "Title": title, "Description": description,
                "ImagePath": f"{base}/img/{gid}.png", "ShowOnAndroid": "true", "ShowOnIOS": "true",
                "URLDownloadIOS": f"https://www.example.com/{gid}/ios",
                "URLDownloadAndroid": f"https://www.example.com/{gid}/android",
                "URLYoutube": f"https://www.example.com/{gid}/video", "Buttons": [{"Type": b} for b in buttons]}

    items = [{"ID": "tromble", "Type": "game", "Priority": "1", "Title": "Tromble", "SquareEnabled": "true",
              "SquareInterval": "4", "AdInterval": "5", "InterstitialEnabled": "false"},
             game("racer", "飞驰小车", "在厨房里开着小车冲向终点!", "3", ["download", "youtube"]),
             game("puzzle", "方块谜题", "转动方块，解开一百道谜题。", "2", ["download", "facebook"]),
             game("farm", "快乐农场", "种菜、养鸡，经营你的小农场。", "1", ["download"])]
    feed = {"URLFacebook": "https://www.example.com/fb", "URLTwitter": "https://www.example.com/tw", "ItemData": items}
    with open(os.path.join(folder, "crosspromotion", "crosspromo.json"), "w", encoding="utf-8") as out:
        json.dump(feed, out, ensure_ascii=False)
    print("wrote the feed into", folder)


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))
