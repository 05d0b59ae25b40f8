#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy at the root) on our .cpp files, in parallel; fails on any finding.
#   scripts/tidy-changed.sh              the files the last commit changed against its first
#                                        parent (on main after a merge: the whole merged branch)
#   scripts/tidy-changed.sh BASE         the files changed since BASE (a commit or branch)
#   scripts/tidy-changed.sh --all        every file
# A changed header brings in the .cpp beside it. The compile commands come from a configure
# (no build) of $TIDY_PRESET (asan by default) with unity batches off, in build/tidy: a unity
# build's commands name its batches, not the files in them.
set -euo pipefail
cd "$(dirname "$0")/.."
CLANG_TIDY=${CLANG_TIDY:-clang-tidy-14}
command -v "$CLANG_TIDY" >/dev/null || CLANG_TIDY=clang-tidy
build="build/tidy"
cmake --preset "${TIDY_PRESET:-asan}" -B "$build" -DBISTRO_UNITY=OFF >/dev/null

case "${1:-}" in
  --all) mapfile -t changed < <(git ls-files -- 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp' 'app/*.cpp') ;;
  "")
    git rev-parse -q --verify HEAD^1 >/dev/null ||
      { echo "HEAD has no parent (a shallow clone?): give a base, or --all"; exit 1; }
    mapfile -t changed < <(git diff --name-only --diff-filter=d HEAD^1 HEAD) ;;
  *) mapfile -t changed < <(git diff --name-only --diff-filter=d "$1") ;;
esac

# The .cpp files to check: those changed, and the ones beside changed headers, that the
# build compiles (the asan build leaves the benchmarks out).
files=()
for f in "${changed[@]}"; do
  case "$f" in src/*|tests/*|bench/*|app/*) ;; *) continue ;; esac
  case "$f" in *.cpp) ;; *.h) f="${f%.h}.cpp" ;; *) continue ;; esac
  [ -f "$f" ] && grep -qF "\"file\": \"$PWD/$f\"" "$build/compile_commands.json" && files+=("$f")
done
mapfile -t files < <(printf '%s\n' "${files[@]}" | sort -u | sed '/^$/d')
if [ ${#files[@]} -eq 0 ]; then echo "tidy: no .cpp file to check"; exit 0; fi

# clang cannot read g++'s precompiled headers: it gets a copy of each text header, which has
# no .gch beside it, through a rewritten copy of the compile commands.
db="$build/db"
mkdir -p "$db"
find "$build" -name cmake_pch.hxx -exec sh -c 'cp "$1" "$1.tidy.h"' _ {} \;
sed -E 's#(-include [^ ]*/cmake_pch\.hxx)([ "])#\1.tidy.h\2#g' "$build/compile_commands.json" \
  > "$db/compile_commands.json"

echo "tidy: ${#files[@]} files with $CLANG_TIDY"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export CLANG_TIDY db out
# g++-only warning flags in the commands must not fail clang; g++ owns the compiler warnings.
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "${TIDY_JOBS:-$(nproc)}" sh -c '
  log="$out/$(echo "$0" | tr / _).log"
  if ! "$CLANG_TIDY" -p "$db" --quiet --extra-arg=-Wno-unknown-warning-option "$0" >"$log" 2>&1
  then grep -v "warnings generated\.$" "$log" >"$log.failed"; fi' || true
if compgen -G "$out/*.failed" >/dev/null; then
  cat "$out"/*.failed
  echo "tidy: findings in $(ls "$out"/*.failed | wc -l) of ${#files[@]} files"
  exit 1
fi
echo "tidy: no findings"
