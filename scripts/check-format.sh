#!/usr/bin/env bash
# Fails, listing the files, when any of our C++ sources differs from .clang-format.
# Fix a listed file with `clang-format -i FILE`.
set -euo pipefail
cd "$(dirname "$0")/.."
CLANG_FORMAT=${CLANG_FORMAT:-clang-format-14}
command -v "$CLANG_FORMAT" >/dev/null || CLANG_FORMAT=clang-format
export CLANG_FORMAT

files() {
  git ls-files -z -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' \
                     'bench/*.h' 'bench/*.cpp' 'app/*.h' 'app/*.cpp'
}
# Batches run in parallel; each writes its own list, so that no two outputs interleave.
# clang-format names a file that differs in its "file:line:col: error:" lines.
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
files | xargs -0 -n 40 -P "$(nproc)" sh -c \
  '"$CLANG_FORMAT" --dry-run -Werror "$@" 2>"$0/$$.log" >/dev/null || touch "$0/$$.failed"' "$out"
differ=$(cat "$out"/*.log 2>/dev/null | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
if [ -z "$differ" ] && compgen -G "$out/*.failed" >/dev/null; then
  echo "clang-format failed without naming a file:"; cat "$out"/*.log; exit 1
fi
total=$(files | tr -cd '\0' | wc -c)
if [ -n "$differ" ]; then
  echo "$(echo "$differ" | wc -l) of $total files differ from .clang-format (fix: clang-format -i FILE):"
  echo "$differ" | sed 's/^/  /'
  exit 1
fi
echo "format: all $total files match .clang-format"
