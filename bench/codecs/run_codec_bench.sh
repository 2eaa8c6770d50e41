#!/bin/sh
# Times whole processes decoding and encoding square pictures of mixed
# content, 4000 and 16000 pixels a side, in PCX and BMP (8-bit) and BMP
# (1-bit): the converter beside ImageMagick, netpbm and Pillow (Debian's
# interpreter), and prints the converter's time over the fastest outside
# tool's for each case. Then the converter's peak resident memory for a
# 16000 and a 32760 square picture.
#   sh bench/codecs/run_codec_bench.sh [BUILD] [SIDES]   (default: build, "4000 16000")
# Decoding reads the file whole and keeps nothing; encoding reads the 8-bit
# BMP picture and writes the format, for every tool alike.
set -e
BUILD=${1:-build}
SIDES=${2:-4000 16000}
DIST=$BUILD/dist
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
CONV="$(cd "$DIST" && pwd)/kstvconv"
PICTURE="$(cd "$BUILD" && pwd)/bench/codecs/mixed_picture"
MAGICK=/usr/bin/convert
PY=/usr/bin/python3
PIL="from PIL import Image; Image.MAX_IMAGE_PIXELS = None"
cd "$WORK"

time_of() { # name command...: mean seconds, or "failed" when the command fails
    name=$1; shift
    if hyperfine -N -w 1 -r 5 --export-json "$name.json" "$@" >/dev/null 2>&1 ||
        hyperfine -w 1 -r 5 --export-json "$name.json" "$@" >/dev/null 2>&1; then
        "$PY" -c "import json; print(json.load(open('$name.json'))['results'][0]['mean'])"
    else
        echo failed
    fi
}

# A tool that failed (ImageMagick's default resource policy refuses
# 16000 x 16000 pictures) is shown as such and left out of the best.
report() { # label ours magick netpbm pillow
    "$PY" - "$@" <<'PYEOF'
import sys
label, ours = sys.argv[1], float(sys.argv[2])
tools = dict(zip(("ImageMagick", "netpbm", "Pillow"), sys.argv[3:]))
times = {k: float(v) for k, v in tools.items() if v != "failed"}
best = min(times, key=times.get)
print(f"{label:26} kstvconv {ours:.3f} s  " +
      "  ".join(f"{k} {float(v):.3f} s" if v != "failed" else f"{k} failed"
                for k, v in tools.items()) +
      f"  ratio to {best}: {ours / times[best]:.2f}")
PYEOF
}

compare() { # label ours magick netpbm pillow: the four commands timed and reported
    label=$1; shift
    ours=$(time_of ours "$1")
    magick=$(time_of magick "$2")
    netpbm=$(time_of netpbm "$3")
    pillow=$(time_of pillow "$4")
    report "$label" "$ours" "$magick" "$netpbm" "$pillow"
}

decode() { # label file netpbm-reader
    compare "$1" "$CONV -i $2" "$MAGICK $2 null:" "sh -c '$3 $2 >/dev/null 2>&1'" \
        "$PY -c \"$PIL; Image.open('$2').load()\""
}

encode() { # label format netpbm-writer
    compare "$1" "$CONV MIXED.BMP OUT.$2" "$MAGICK MIXED.BMP -type Palette $2:IM.$2" \
        "sh -c 'bmptopnm MIXED.BMP 2>/dev/null | $3 > NP.$2 2>/dev/null'" \
        "$PY -c \"$PIL; Image.open('MIXED.BMP').save('PIL.$2')\""
}

for side in $SIDES; do
    "$PICTURE" MIXED.BMP "$side"
    "$PICTURE" MONO.BMP "$side" 1
    "$CONV" MIXED.BMP MIXED.PCX
    decode "decode $side 8-bit PCX" MIXED.PCX pcxtoppm
    decode "decode $side 8-bit BMP" MIXED.BMP bmptopnm
    decode "decode $side 1-bit BMP" MONO.BMP bmptopnm
    encode "encode $side 8-bit PCX" PCX "ppmtopcx -8bit"
    encode "encode $side 8-bit BMP" BMP ppmtobmp
    rm -f MIXED.* MONO.BMP OUT.* IM.* NP.* PIL.*
done

peak() { # label arguments...: elapsed seconds and peak resident memory
    label=$1; shift
    /usr/bin/time -f "$label: %e s, peak resident memory %M KB" "$CONV" "$@" >/dev/null
}
"$PICTURE" MIXED.BMP 16000
peak "kstvconv 16000 8-bit BMP to PCX" MIXED.BMP OUT.PCX
peak "kstvconv 16000 8-bit BMP to BMP" MIXED.BMP OUT.BMP
rm -f MIXED.BMP OUT.*
"$PICTURE" MONO.BMP 32760 1
peak "kstvconv 32760 1-bit BMP to PCX" MONO.BMP OUT.PCX
peak "kstvconv 32760 1-bit PCX to BMP" OUT.PCX OUT.BMP
