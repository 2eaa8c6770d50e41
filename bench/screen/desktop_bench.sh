#!/bin/sh
# The paint program in its SDL window beside mtPaint (when installed),
# each started with no picture under the same Xvfb: time from the start to
# idle, peak resident memory, and over 10 idle seconds the wake-ups per
# second and CPU. Usage: desktop_bench.sh BUILD_DIR [RUNS]
set -e
build=$(cd "${1:-build}" && pwd)
runs=${2:-3}
tool="$build/bench/screen/desktop_idle"
cd "$build/dist"
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    tool=$1; runs=$2; dist=$3
    i=0
    while [ $i -lt $runs ]; do
        KSTV_DRIVE_K=$dist "$tool" 10 ./KSTV.EXE /NON
        if command -v mtpaint >/dev/null; then
            "$tool" 10 mtpaint
        else
            [ $i -eq 0 ] && echo "mtpaint     not installed (apt-get install mtpaint), left out"
        fi
        i=$((i + 1))
    done' sh "$tool" "$runs" "$build/dist"
