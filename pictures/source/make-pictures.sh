#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

# Re-makes the program's pictures from the scenes and texts in this folder. The made images
# are committed, so building the program needs neither POV-Ray nor ImageMagick:
#   apt-get install povray povray-includes imagemagick fonts-liberation && bash make-pictures.sh
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$(dirname "$here")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

render() { # scene, output png, width, height, extra declarations...
    local scene=$1 png=$2 width=$3 height=$4
    shift 4
    povray +I"$here/$scene" +O"$png" +W"$width" +H"$height" +A0.05 +AM2 +R3 -D -V +FN "$@" \
        >"$work/povray.log" 2>&1 || { cat "$work/povray.log"; exit 1; }
}

# Each die is rendered four times larger than it is stored and scaled down, which smooths
# the edges better than anti-aliasing alone. Sizes vary a little, as photographs do. Every
# picture is also stored at twice its size ("@2x"), for screens scaled to 150 % and more.
declare -A size=([4]=120x112 [6]=118x116 [8]=112x120 [10]=120x116 [12]=116x114 [20]=120x118)
for faces in 4 6 8 10 12 20; do
    for scale in 1 2; do
        width=$((${size[$faces]%x*} * scale))
        height=$((${size[$faces]#*x} * scale))
        suffix=$([ "$scale" = 1 ] || echo "@${scale}x")
        render die.pov "$work/die$faces.png" $((width * 4)) $((height * 4)) Declare=Faces=$faces
        convert "$work/die$faces.png" -filter Lanczos -resize "${width}x${height}!" \
            -strip -quality 92 "$out/die$faces$suffix.jpg"
    done
done

# The twenty-sided die alone on a transparent background: the program's icon, at the sizes
# desktops ask for, and the emblem of the maker's logo.
render die.pov "$work/icon.png" 512 512 Declare=Faces=20 Declare=Icon=1 +UA
convert "$work/icon.png" -trim +repage "$work/trimmed.png"
side=$(identify -format '%[fx:max(w,h)]' "$work/trimmed.png")
convert "$work/trimmed.png" -gravity center -background none -extent "${side}x${side}" \
    "$work/square.png"
icons="$(dirname "$out")/packaging/icons"
mkdir -p "$icons"
for px in 16 24 32 48 64 128 256; do
    convert "$work/square.png" -filter Lanczos -resize "${px}x${px}" -strip "PNG32:$icons/$px.png"
done
# And the Windows program's and installer's icon, of the same pictures.
python3 "$here/make-icon.py" "$icons" "$(dirname "$out")/packaging/windows/orvenal-kestrine.ico"

# The maker's logo: the emblem and the name, as a 24-bit bitmap of 587 x 151 pixels; and a
# pale wordmark of the maker for the support window's background, 363 x 68 pixels. Both are
# drawn at scale 1 and 2, every length multiplied.
fonts=/usr/share/fonts/truetype/liberation
for scale in 1 2; do
    suffix=$([ "$scale" = 1 ] || echo "@${scale}x")
    s() { echo $(($1 * scale)); }
    convert -size "$(s 587)x$(s 151)" xc:'#F4F6F6' \
        \( "$work/square.png" -filter Lanczos -resize "$(s 131)x$(s 131)" \) \
        -geometry "+$(s 12)+$(s 10)" -composite \
        -font "$fonts/LiberationSerif-Bold.ttf" -pointsize "$(s 74)" -fill '#0B4F55' \
        -annotate "+$(s 168)+$(s 86)" 'Orvenal' \
        -font "$fonts/LiberationSans-Bold.ttf" -pointsize "$(s 21)" -fill '#5A6A6C' \
        -annotate "+$(s 172)+$(s 124)" 'T E C H N O L O G Y   S E R V I C E S' \
        -fill '#0B4F55' -draw "rectangle $(s 168),$(s 98) $(($(s 576) - 1)),$(($(s 102) - 1))" \
        -type TrueColor -strip BMP3:"$out/logo$suffix.bmp"

    convert -size "$(s 363)x$(s 68)" xc:'#F4F6F6' \
        -font "$fonts/LiberationSerif-BoldItalic.ttf" -pointsize "$(s 50)" -fill '#E2E8E8' \
        -gravity center -annotate +0+0 'Orvenal' -strip -quality 92 "$out/wordmark$suffix.jpg"
done

echo "Pictures made in $out"
