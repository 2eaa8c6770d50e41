#!/bin/sh
# Times whole processes decoding and encoding an 8-bit 4000 x 4000 picture
# of mixed content in PCX and BMP: the converter beside ImageMagick, netpbm
# and Pillow (Debian's interpreter), and prints the converter's time over
# the fastest outside tool's for each direction and format.
#   sh bench/codecs/run_codec_bench.sh [BUILD]     (default: build)
# Decoding reads the file whole and keeps nothing; encoding reads the BMP
# picture and writes the format, for every tool alike.
set -e
BUILD=${1:-build}
DIST=$BUILD/dist
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
CONV="$(cd "$DIST" && pwd)/kstvconv"
MAGICK=/usr/bin/convert
PY=/usr/bin/python3
cd "$WORK"
"$OLDPWD/$BUILD/bench/codecs/mixed_picture" MIXED.BMP
"$CONV" MIXED.BMP MIXED.PCX
"$PY" -c "from PIL import Image; Image.open('MIXED.BMP').save('PIL.PCX')"

time_of() { # name command...: mean seconds
    name=$1; shift
    hyperfine -N -w 1 -r 5 --export-json "$name.json" "$@" >/dev/null 2>&1 ||
        hyperfine -w 1 -r 5 --export-json "$name.json" "$@" >/dev/null
    "$PY" -c "import json; print(json.load(open('$name.json'))['results'][0]['mean'])"
}

report() { # label ours magick netpbm pillow
    "$PY" - "$@" <<'PYEOF'
import sys
label, ours = sys.argv[1], float(sys.argv[2])
tools = dict(zip(("ImageMagick", "netpbm", "Pillow"), map(float, sys.argv[3:])))
best = min(tools, key=tools.get)
print(f"{label:12} kstvconv {ours:.3f} s  " +
      "  ".join(f"{k} {v:.3f} s" for k, v in tools.items()) +
      f"  ratio to {best}: {ours / tools[best]:.2f}")
PYEOF
}

for fmt in PCX BMP; do
    src=MIXED.$fmt
    case $fmt in PCX) topnm=pcxtoppm; frompnm="ppmtopcx -8bit";; BMP) topnm=bmptopnm; frompnm="ppmtobmp";; esac
    ours=$(time_of d_ours_$fmt "$CONV -i $src")
    magick=$(time_of d_magick_$fmt "$MAGICK $src null:")
    netpbm=$(time_of d_netpbm_$fmt "sh -c '$topnm $src >/dev/null'")
    pillow=$(time_of d_pillow_$fmt "$PY -c \"from PIL import Image; Image.open('$src').load()\"")
    report "decode $fmt" "$ours" "$magick" "$netpbm" "$pillow"

    ours=$(time_of e_ours_$fmt "$CONV MIXED.BMP OUT.$fmt")
    magick=$(time_of e_magick_$fmt "$MAGICK MIXED.BMP -type Palette $fmt:IM.$fmt")
    netpbm=$(time_of e_netpbm_$fmt "sh -c 'bmptopnm MIXED.BMP | $frompnm > NP.$fmt'")
    pillow=$(time_of e_pillow_$fmt "$PY -c \"from PIL import Image; Image.open('MIXED.BMP').save('PIL2.$fmt')\"")
    report "encode $fmt" "$ours" "$magick" "$netpbm" "$pillow"
done
