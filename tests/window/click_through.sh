#!/usr/bin/env bash
# Starts the real game in a window on a virtual X server, clicks through the consent and one roll as a player
# would, and closes it as a desktop session does, which must end with status 0.
#
#   click_through.sh MORAINE MORAINE_DRIVE
set -euo pipefail

if [[ -z ${DISPLAY_READY:-} ]]; then
    exec env DISPLAY_READY=1 xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" "$0" "$@"
fi

game=$(realpath -s "$1")
drive=$(realpath "$2")
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
echo '{"LogEnabled": true}' >"$work/settings.json"

# Waits until the game's log has the line, clicking the point once a second meanwhile.
click_until() {
    local x=$1 y=$2 line=$3
    for _ in $(seq 60); do
        grep -q -- "$line" "$work/log" && return 0
        kill -0 "$pid" 2>/dev/null || { echo "the game ended early" >&2; return 1; }
        xdotool mousemove --window "$window" "$x" "$y" click 1
        sleep 1
    done
    echo "no \"$line\" after 60 s" >&2
    return 1
}

# Where the two buttons lie in a window of this size, as the driver finds them: "X Y" for each.
places_of() {
    printf 'step 1\nuntil AcceptPolicy/Frame/AcceptButton 60\ntap AcceptPolicy/Frame/AcceptButton\nuntil %s 60\n' \
        DicePanel/RollButton | "$drive" --data-dir "$work/drive" --size "$1" 2>/dev/null |
        sed -nE 's/.*"path":"[^"]*","x":([0-9.]+),"y":([0-9.]+).*/\1 \2/p'
}

"$game" --data-dir "$work/data" --settings "$work/settings.json" >"$work/log" 2>&1 &
pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Moraine$' | head -n 1)
size=$(xdotool getwindowgeometry "$window" | sed -nE 's/.*Geometry: ([0-9]+)x([0-9]+).*/\1x\2/p')
echo "window $window, $size"

# A second game on the same data folder says why it cannot start in a box too, and ends once that is closed.
"$game" --data-dir "$work/data" 2>"$work/second" &
second=$!
box=()
for _ in $(seq 30); do
    mapfile -t box < <(xwininfo -root -tree | grep -v "$(printf '0x%x ' "$window")" |
        sed -nE 's/^ *(0x[0-9a-f]+) "Moraine": \(.*\) +([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+) .*/\1\n\2\n\3\n\4\n\5/p' |
        head -n 5)
    ((${#box[@]} == 5)) && break
    sleep 1
done
((${#box[@]} == 5)) || { echo "the second game showed no message box" >&2; exit 1; }
for _ in $(seq 20); do
    kill -0 "$second" 2>/dev/null || break
    xdotool windowfocus "${box[0]}" mousemove $((box[3] + box[1] / 2)) $((box[4] + box[2] / 2)) key Return
    sleep 1
done
if kill -0 "$second" 2>/dev/null; then
    kill "$second"
    echo "the message box did not close" >&2
    exit 1
fi
status=0
wait "$second" || status=$?
if ((status != 1)) || ! grep -q "already running" "$work/second"; then
    echo "the second game ended with status $status: $(cat "$work/second")" >&2
    exit 1
fi
echo "a second game explained itself in a box"

mapfile -t places < <(places_of "$size")
((${#places[@]} == 2)) || { echo "the driver found no buttons" >&2; exit 1; }
click_until ${places[0]} "Level loaded"
click_until ${places[1]} "ProcessCellAsync"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
if ((status != 0)); then
    tail -n 40 "$work/log" >&2
    echo "the game ended with status $status" >&2
    exit 1
fi
echo "consent, roll and close passed"
