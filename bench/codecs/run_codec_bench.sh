#!/bin/sh
# Times whole processes decoding and encoding 8-bit pictures of mixed
# content: the converter beside ImageMagick, netpbm and Pillow (Debian's
# interpreter), and prints the converter's time over the fastest outside
# tool's for each direction, format and size (target: at most 0.5). PCX
# and BMP at 4000 x 4000; GIF, PNG and TIFF (PackBits, as the converter
# writes it) at 4000 x 4000 and 16000 x 16000. A tool that fails (such as
# ImageMagick past its resource policy) is reported and left out.
#   sh bench/codecs/run_codec_bench.sh [BUILD] [SIZES]   (default: build, "4000 16000")
# Decoding reads the file whole and keeps nothing; encoding reads the BMP
# picture and writes the format, for every tool alike.
set -e
BUILD=${1:-build}
SIZES=${2:-"4000 16000"}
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
print(f"{label:18} kstvconv {ours:.3f} s  {shown}  {ratio}", flush=True)
PYEOF
}

bench() { # size format
    size=$1; fmt=$2; bmp=M$size.BMP; src=S$size.$fmt
    runs=5; [ "$size" -gt 4000 ] && runs=2
    case $fmt in
    PCX) topnm=pcxtoppm; frompnm="ppmtopcx -8bit"; im=PCX:; pil="";;
    BMP) topnm=bmptopnm; frompnm="ppmtobmp"; im=BMP3:; pil="";;
    GIF) topnm=giftopnm; frompnm="pamtogif"; im=GIF:; pil="";;
    PNG) topnm=pngtopnm; frompnm="pnmtopng"; im=PNG8:; pil="";;
    TIF) topnm=tifftopnm; frompnm="pamtotiff -packbits"; im="-compress RLE TIFF:"; pil=", compression='packbits'";;
    esac
    "$CONV" "$bmp" "$src"
    ours=$(time_of d_ours "$runs" "$CONV -i $src")
    magick=$(time_of d_magick "$runs" "$MAGICK $src null:")
    netpbm=$(time_of d_netpbm "$runs" "sh -c '$topnm $src >/dev/null'")
    pillow=$(time_of d_pillow "$runs" "$PY -c \"$PIL; Image.open('$src').load()\"")
    report "decode $fmt $size" "$ours" "$magick" "$netpbm" "$pillow"

    ours=$(time_of e_ours "$runs" "$CONV $bmp OUT.$fmt")
    magick=$(time_of e_magick "$runs" "$MAGICK $bmp -type Palette ${im}IM.$fmt")
    netpbm=$(time_of e_netpbm "$runs" "sh -c 'bmptopnm $bmp | $frompnm > NP.$fmt'")
    pillow=$(time_of e_pillow "$runs" "$PY -c \"$PIL; Image.open('$bmp').save('PIL.$fmt'$pil)\"")
    report "encode $fmt $size" "$ours" "$magick" "$netpbm" "$pillow"
    rm -f "$src" OUT.* IM.* NP.* PIL.*
}

for size in $SIZES; do
    "$PICTURE" "M$size.BMP" "$size"
    formats="GIF PNG TIF"
    [ "$size" = 4000 ] && formats="PCX BMP $formats"
    for fmt in $formats; do bench "$size" "$fmt"; done
    rm -f "M$size.BMP"
done
