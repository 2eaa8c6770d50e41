#!/bin/sh
# Times printing a 4000 x 4000 8-bit picture to a file port, PostScript
# 300 DPI and LaserJet 300 DPI, beside the netpbm pipelines that make the
# same kind of page from the same picture as a PGM: pnmtops (hexadecimal
# 8-bit grey) and pamditherbw | pbmtolj (dithered 1-bit PCL). Prints each
# time and the ratio of ours to the netpbm one.
#   sh bench/print/run_print_bench.sh [BUILD]     (default: build)
# The program runs with the headless driver (the smoke tests' KSTV.RES);
# its print time is a run that opens the picture and prints it, less a
# run that only opens it.
set -e
BUILD=$(cd "${1:-build}" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
PY=/usr/bin/python3
cd "$WORK"
cp "$BUILD/dist/KSTV.EXE" KSTV.EXE
cp "$BUILD/tests/smoke/res/KSTV.RES" KSTV.RES
"$BUILD/tools/set_resource_path/set_resource_path" "$WORK/KSTV.EXE" "$WORK" >/dev/null
"$BUILD/bench/codecs/mixed_picture" MIXED.BMP 4000
"$BUILD/dist/kstvconv" MIXED.BMP MIXED.PCX
bmptopnm MIXED.BMP 2>/dev/null | ppmtopgm > GREY.PGM

# The picture opens from the command line; Alt+P opens Print, the click
# chooses the type (its radio button's row), the second click is Ok.
script() { # file [type row]
    {
        echo "wait 100000"
        [ -n "$2" ] && printf 'key Alt+P\nwait 5\nclick 78 %s\nwait 2\nclick 78 292\nwait 100000\n' "$2"
        printf 'key Alt+Q\nwait 20\nkey Enter\nwait 20\n'
    } > "$1"
}
script open.script
script postscript.script 215
script laserjet.script 135

time_of() { # name command...: mean seconds
    name=$1; shift
    hyperfine -N -w 1 -r 5 --prepare "rm -f $WORK/PORT.OUT" --export-json "$name.json" "$@" >/dev/null
    "$PY" -c "import json; print(json.load(open('$name.json'))['results'][0]['mean'])"
}

program() { # script
    echo "env KSTV_SCRIPT=$1 KSTV_LOG=/dev/null KSTV_POLL_LIMIT=20 KSTV_LPT1=$WORK/PORT.OUT ./KSTV.EXE MIXED.PCX"
}

report() { # label ours peer-name peer
    "$PY" - "$@" <<'PYEOF'
import sys
label, ours, name, peer = sys.argv[1], float(sys.argv[2]), sys.argv[3], float(sys.argv[4])
print(f"{label:22} kstv {ours:.3f} s  {name} {peer:.3f} s  ratio {ours / peer:.2f}")
PYEOF
}

opened=$(time_of open "$(program open.script)")
ps=$(time_of postscript "$(program postscript.script)")
lj=$(time_of laserjet "$(program laserjet.script)")
pnmtops=$(time_of pnmtops "sh -c 'pnmtops -dpi 300 -nocenter -noturn GREY.PGM > PORT.OUT 2>/dev/null'")
pbmtolj=$(time_of pbmtolj "sh -c 'pamditherbw -dither8 GREY.PGM 2>/dev/null | pamtopnm | pbmtolj -resolution 300 > PORT.OUT'")
echo "open only: $opened s"
report "PostScript 300 DPI" "$("$PY" -c "print($ps - $opened)")" pnmtops "$pnmtops"
report "LaserJet 300 DPI" "$("$PY" -c "print($lj - $opened)")" "pamditherbw|pbmtolj" "$pbmtolj"
