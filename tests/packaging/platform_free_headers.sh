#!/usr/bin/env bash
# The engine, games and scenes, built with -DSARANGBANG_PLATFORM_FREE=ON into BUILD_DIR, read
# no SDL, fontconfig or X11 header and nothing of the desktop or test backends: the compiler's
# own dependency lists say so, file by file.
set -euo pipefail
build="${1:?usage: platform_free_headers.sh BUILD_DIR}"
mapfile -t lists < <(find "$build/CMakeFiles" -name '*.cpp.o.d')
for layer in sarangbang_platform sarangbang_services sarangbang_behaviours sarangbang_scenes; do
  if ! printf '%s\n' "${lists[@]}" | grep -q "/$layer.dir/"; then
    echo "platform_free_headers.sh: no dependency lists of $layer under $build; was it built?" >&2
    exit 1
  fi
done
if grep -lE '/SDL2/|/fontconfig/|/X11/|/platform/(sdl|headless|espeak)/|/espeak-ng/' "${lists[@]}"; then
  echo "platform_free_headers.sh: the files above read a desktop header" >&2
  exit 1
fi
echo "platform-free build: ${#lists[@]} sources, no desktop header"
