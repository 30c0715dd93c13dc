#!/usr/bin/env bash
# Prints which game folders include which, and fails when a file includes a header of a folder above
# its own. The floors, bottom first; a folder may include its own headers and those of lower floors,
# never a folder beside it or above it.
#   0 math platform   1 state   2 render audio   3 world   4 lan   5 frontend   6 shell
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

floor_of() {
    case "$1" in
        math|platform) echo 0 ;;
        state) echo 1 ;;
        render|audio) echo 2 ;;
        world) echo 3 ;;
        lan) echo 4 ;;
        frontend) echo 5 ;;
        shell) echo 6 ;;
        tests|tools|bench) echo 99 ;;  # never included by the game
        *) echo -1 ;;
    esac
}

edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
bad=0
for folder in math platform state render audio world lan frontend shell; do
    [ -d "$folder" ] || continue
    own=$(floor_of "$folder")
    while IFS= read -r hit; do
        file=${hit%%:*}
        rest=${hit#*:}
        line=${rest%%:*}
        target=$(sed -E 's/^[^"]*"([^/"]+)\/.*$/\1/' <<<"$rest")
        [ "$target" = "$rest" ] && continue  # a header without a folder
        echo "$folder $target" >>"$edges"
        [ "$target" = "$folder" ] && continue
        floor=$(floor_of "$target")
        [ "$floor" -lt 0 ] && continue  # a library's own header
        if [ "$floor" -ge "$own" ]; then
            echo "upward include: $file:$line includes $target/ (floor $floor) from $folder/ (floor $own)" >&2
            bad=1
        fi
    done < <(grep -nH -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' -r "$folder" --include='*.h' --include='*.cpp' || true)
done

echo "Includes between folders (from -> to: count):"
sort "$edges" | uniq -c | awk '$2 != $3 { printf "  %-9s -> %-9s %4d\n", $2, $3, $1 }'
exit $bad
