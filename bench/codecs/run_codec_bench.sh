#!/bin/sh
# Times whole processes decoding and encoding square pictures of mixed
# content, 4000 and 16000 pixels a side: the converter beside ImageMagick,
# netpbm and Pillow (Debian's interpreter), and prints the converter's time
# over the fastest outside tool's for each direction, format and size
# (target: at most 0.5). 8-bit PCX, BMP, GIF, PNG and TIFF (PackBits, as the
# converter writes it), and the decoding of a 1-bit BMP. A tool that fails
# (ImageMagick's default resource policy refuses 16000 x 16000 pictures) is
# reported and left out. Then the converter's peak resident memory for a
# 16000 and a 32760 square picture.
#   sh bench/codecs/run_codec_bench.sh [BUILD] [SIDES]   (default: build, "4000 16000")
# Decoding reads the file whole and keeps nothing; encoding reads the 8-bit
# BMP picture and writes the format, for every tool alike.
set -e
BUILD=${1:-build}
SIDES=${2:-"4000 16000"}
DIST=$BUILD/dist
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
CONV="$(cd "$DIST" && pwd)/kstvconv"
PICTURE="$(cd "$BUILD" && pwd)/bench/codecs/mixed_picture"
MAGICK=/usr/bin/convert
PY=/usr/bin/python3
PIL="from PIL import Image; Image.MAX_IMAGE_PIXELS = None"
cd "$WORK"

time_of() { # name runs command: mean seconds, or nan when the command fails
    name=$1; runs=$2; shift 2
    warm=1; [ "$runs" -lt 5 ] && warm=0
    if hyperfine -N -w $warm -r "$runs" --export-json "$name.json" "$@" >/dev/null 2>&1 ||
        hyperfine -w $warm -r "$runs" --export-json "$name.json" "$@" >/dev/null 2>&1; then
        "$PY" -c "import json; print(json.load(open('$name.json'))['results'][0]['mean'])"
    else
        echo nan
    fi
}

report() { # label ours magick netpbm pillow
    "$PY" - "$@" <<'PYEOF'
import math, sys
label, ours = sys.argv[1], float(sys.argv[2])
tools = dict(zip(("ImageMagick", "netpbm", "Pillow"), map(float, sys.argv[3:])))
timed = {k: v for k, v in tools.items() if not math.isnan(v)}
shown = "  ".join(f"{k} {v:.3f} s" if not math.isnan(v) else f"{k} failed" for k, v in tools.items())
best = min(timed, key=timed.get) if timed else None
ratio = f"ratio to {best}: {ours / timed[best]:.2f}" if best else "no tool finished"
print(f"{label:22} kstvconv {ours:.3f} s  {shown}  {ratio}", flush=True)
PYEOF
}

decode() { # label runs file netpbm-reader
    ours=$(time_of d_ours "$2" "$CONV -i $3")
    magick=$(time_of d_magick "$2" "$MAGICK $3 null:")
    netpbm=$(time_of d_netpbm "$2" "sh -c '$4 $3 >/dev/null 2>&1'")
    pillow=$(time_of d_pillow "$2" "$PY -c \"$PIL; Image.open('$3').load()\"")
    report "$1" "$ours" "$magick" "$netpbm" "$pillow"
}

bench() { # side format
    side=$1; fmt=$2; src=S$side.$fmt
    runs=5; [ "$side" -gt 4000 ] && runs=2
    case $fmt in
    PCX) topnm=pcxtoppm; frompnm="ppmtopcx -8bit"; im=PCX:; pil="";;
    BMP) topnm=bmptopnm; frompnm="ppmtobmp"; im=BMP3:; pil="";;
    GIF) topnm=giftopnm; frompnm="pamtogif"; im=GIF:; pil="";;
    PNG) topnm=pngtopnm; frompnm="pnmtopng"; im=PNG8:; pil="";;
    TIF) topnm=tifftopnm; frompnm="pamtotiff -packbits"; im="-compress RLE TIFF:"; pil=", compression='packbits'";;
    esac
    "$CONV" MIXED.BMP "$src"
    decode "decode $fmt $side" "$runs" "$src" "$topnm"
    ours=$(time_of e_ours "$runs" "$CONV MIXED.BMP OUT.$fmt")
    magick=$(time_of e_magick "$runs" "$MAGICK MIXED.BMP -type Palette ${im}IM.$fmt")
    netpbm=$(time_of e_netpbm "$runs" "sh -c 'bmptopnm MIXED.BMP 2>/dev/null | $frompnm > NP.$fmt 2>/dev/null'")
    pillow=$(time_of e_pillow "$runs" "$PY -c \"$PIL; Image.open('MIXED.BMP').save('PIL.$fmt'$pil)\"")
    report "encode $fmt $side" "$ours" "$magick" "$netpbm" "$pillow"
    rm -f "$src" OUT.* IM.* NP.* PIL.*
}

for side in $SIDES; do
    "$PICTURE" MIXED.BMP "$side"
    for fmt in PCX BMP GIF PNG TIF; do bench "$side" "$fmt"; done
    "$PICTURE" MONO.BMP "$side" 1
    runs=5; [ "$side" -gt 4000 ] && runs=2
    decode "decode 1-bit BMP $side" "$runs" MONO.BMP bmptopnm
    rm -f MIXED.BMP MONO.BMP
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
