#!/usr/bin/env python3
"""Checks the include rules of docs/architecture.md ("Include order") over engine/ and game/.

  engine/ never includes game/.
  game/ includes only the standard library among <...> headers (no third-party header).
  A game folder includes only the folders the table below allows.

Each broken rule prints FILE:LINE, the include and the rule; the exit status is 1 then.
scripts/include-order-exceptions.txt lists includes that still break the order and are to be
untied ("FILE HEADER" a line); an exception that no longer occurs is an error too, so the list
only shrinks.
Usage: scripts/check-includes.py [ROOT]   (ROOT defaults to the repository)
"""
import pathlib
import re
import sys

# Rows from the bottom up: a folder may include its own folder and the folders of lower rows;
# within a row only what PEERS lists.
ROWS = [
    ["core", "progress", "audio"],
    ["camera", "player", "level", "hazards"],
    ["enemies", "racing", "bosses", "puzzles"],
    ["ui", "spinner", "services", "crosspromotion", "debug"],
]
PEERS = {
    "progress": {"core"},
    "audio": {"core", "progress"},
    "camera": {"player"},
    "player": {"camera"},
    "level": {"camera", "player"},
    "hazards": {"level", "player"},
    "bosses": {"enemies", "racing"},
    "ui": {"services"},
    "spinner": {"ui", "services"},
    "crosspromotion": {"ui", "services"},
}

STANDARD_HEADERS = set("""
algorithm any array atomic bit bitset cassert cctype cerrno cfloat charconv chrono cinttypes
climits clocale cmath compare complex concepts condition_variable coroutine csetjmp csignal
cstdarg cstddef cstdint cstdio cstdlib cstring ctime cwchar cwctype deque exception execution
filesystem format forward_list fstream functional future initializer_list iomanip ios iosfwd
iostream istream iterator limits list locale map memory memory_resource mutex new numbers
numeric optional ostream queue random ranges ratio regex scoped_allocator set shared_mutex
source_location span sstream stack stdexcept stop_token streambuf string string_view
system_error thread tuple type_traits typeindex typeinfo unordered_map unordered_set utility
valarray variant vector version
""".split())

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def row_of(folder):
    for index, row in enumerate(ROWS):
        if folder in row:
            return index
    return None


def allowed(source, target):
    if source == target:
        return True
    source_row, target_row = row_of(source), row_of(target)
    if source_row is None or target_row is None:
        return False
    if target_row < source_row:
        return True
    return target_row == source_row and target in PEERS.get(source, set())


def allowed_list(source):
    folders = [f for row in ROWS for f in row if f != source and allowed(source, f)]
    return ", ".join("game/" + f for f in folders) or "no other game folder"


def read_exceptions(path):
    exceptions = set()
    if path.is_file():
        for line in path.read_text(encoding="utf-8").splitlines():
            line = line.split("#", 1)[0].strip()
            if line:
                source, header = line.split()
                exceptions.add((source, header))
    return exceptions


def check_file(path, relative, exceptions, used):
    problems = []
    parts = relative.parts
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        bracket, header = match.groups()
        where = f"{relative}:{number}: #include {bracket}{header}{'>' if bracket == '<' else chr(34)}"
        if parts[0] == "engine" and bracket == '"' and header.startswith("game/"):
            problems.append(f"{where}: engine/ never includes game/")
        if parts[0] != "game":
            continue
        if bracket == "<" and header not in STANDARD_HEADERS:
            problems.append(f"{where}: game/ includes no third-party header; reach it through engine/")
        header_parts = header.split("/")
        if bracket == '"' and header_parts[0] == "game" and len(header_parts) > 2:
            source, target = parts[1], header_parts[1]
            if row_of(source) is None:
                problems.append(f"{where}: game/{source} has no place in the include order "
                                "(add it to docs/architecture.md and scripts/check-includes.py)")
            elif (str(relative), header) in exceptions:
                used.add((str(relative), header))
            elif not allowed(source, target):
                problems.append(f"{where}: game/{source} may include {allowed_list(source)}, not game/{target}")
    return problems


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    exceptions_file = root / "scripts" / "include-order-exceptions.txt"
    exceptions, used = read_exceptions(exceptions_file), set()
    problems = []
    for top in ("engine", "game"):
        for path in sorted((root / top).rglob("*")):
            if path.suffix in (".h", ".cpp") and path.is_file():
                problems += check_file(path, path.relative_to(root), exceptions, used)
    for source, header in sorted(exceptions - used):
        problems.append(f"{exceptions_file.relative_to(root)}: '{source} {header}' no longer occurs; remove it")
    for problem in problems:
        print(problem)
    if problems:
        print(f"check-includes: {len(problems)} include(s) break the order of docs/architecture.md", file=sys.stderr)
        return 1
    print(f"check-includes: engine/ and game/ follow the include order ({len(used)} listed exceptions)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
