#!/usr/bin/env python3
"""Finds unity-build collisions before a new file moves the batch boundaries onto them.

Compiles (syntax only) every target's unity sources as one translation unit, so two file-local
helpers of the same name anywhere in a target show up, whichever batches they fall in today.
Usage: scripts/check-unity.py [BUILD_DIR] [JOBS]   (BUILD_DIR configured with TROMBLE_UNITY=ON)
"""
import collections
import concurrent.futures
import json
import pathlib
import re
import shlex
import subprocess
import sys
import tempfile

build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build").resolve()
jobs = int(sys.argv[2]) if len(sys.argv) > 2 else 2
commands = json.loads((build / "compile_commands.json").read_text())

sources = collections.defaultdict(list)
command_of = {}
for entry in commands:
    match = re.search(r"CMakeFiles/([^/]+)\.dir/Unity/unity_\d+_cxx\.cxx$", entry["file"])
    if match:
        target = match.group(1)
        sources[target] += re.findall(r'#include "([^"]+)"', pathlib.Path(entry["file"]).read_text())
        command_of[target] = shlex.split(entry["command"])

def syntax_command(target, unit):
    words, skip = [], False
    for word in command_of[target]:
        if skip:
            skip = False
        elif word in ("-o", "-c"):
            skip = True  # the output and the batch file
        else:
            words.append(word)
    return words + ["-fsyntax-only", unit]

def check(target, folder):
    unit = pathlib.Path(folder) / f"{target}.cxx"
    unit.write_text("".join(f'#include "{source}"\n' for source in sources[target]))
    result = subprocess.run(syntax_command(target, str(unit)), capture_output=True, text=True)
    errors = [line for line in result.stderr.splitlines() if "error:" in line]
    return target, result.returncode, errors[:5]

failed = 0
with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(jobs) as pool:
    targets = [target for target in sources if len(sources[target]) > 1]
    for target, status, errors in pool.map(lambda t: check(t, folder), targets):
        if status != 0:
            failed += 1
            print(f"{target}: collision (take one file out with TROMBLE_UNITY_EXCLUDED)")
            print("\n".join("  " + line for line in errors))
print(f"{len(targets)} targets checked, {failed} with collisions")
sys.exit(1 if failed else 0)
