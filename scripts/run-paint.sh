#!/bin/sh
# Starts the built paint program from its dist folder. Drive K: is mapped to
# that folder for the case where its DOS path was too long for the program's
# resource path (the build then points the program at K:\).
dist="$(cd "$1" && pwd)"
shift
cd "$dist" || exit 1
KSTV_DRIVE_K="${KSTV_DRIVE_K:-$dist}" exec ./KSTV.EXE "$@"
