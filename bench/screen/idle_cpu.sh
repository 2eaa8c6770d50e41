#!/bin/sh
# CPU of an idle program on the SDL screen driver over 10 seconds, under
# Xvfb, measured with GNU time. Usage: idle_cpu.sh BUILD_DIR
set -e
build=${1:-build}
xvfb-run -a -s "-screen 0 1280x1024x24" /usr/bin/time -f "CPU %P (user %U s, system %S s, wall %e s)" \
    "$build/bench/screen/sdl_idle" "$build/drivers/screen/kstv_screen_sdl.so" 10
