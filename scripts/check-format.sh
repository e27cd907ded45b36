#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what clang-format makes of it (.clang-format).
#   scripts/check-format.sh            every tracked .h/.cpp file
#   scripts/check-format.sh FILE...    only these files
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format="${CLANG_FORMAT:-clang-format-14}"
if ! command -v "$clang_format" > /dev/null; then
    echo "check-format: $clang_format not found (set CLANG_FORMAT)" >&2
    exit 2
fi
if [ "$#" -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(git ls-files '*.h' '*.cpp')
fi
if printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P 3 "$clang_format" --dry-run -Werror; then
    echo "check-format: ${#files[@]} files formatted"
else
    echo "check-format: files above differ from .clang-format; run: $clang_format -i FILE" >&2
    exit 1
fi
