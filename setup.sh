#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; quick when they are all there.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-nanum libpng-dev
  libsqlite3-dev nlohmann-json3-dev libbullet-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpcre2-dev
  xdg-utils xdg-user-dirs libglib2.0-dev dbus-daemon
  fonts-noto-color-emoji fonts-noto-cjk librsvg2-dev
  libcurl4-openssl-dev libssl-dev
  libsodium-dev libpq-dev postgresql
  libboost-dev
  libespeak-ng-dev espeak-ng-data
  xvfb xauth
  lintian appstream desktop-file-utils file man-db systemd
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  # Several checkouts may set up at once; one apt run at a time, the others wait their turn.
  $sudo_cmd flock /tmp/sarangbang-apt.lock sh -c 'apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@" >/dev/null' apt "${missing[@]}"
fi

# The vector emoji the picture generator draws from: one npm package, fetched once into the
# user's cache (never into the source tree) and unpacked only when its hash is the one expected.
twemoji_version=15.0.0
twemoji_sha512=6523de7f607a9c16989df81d4db032e23816f79a3ba62db13c6c06094f96313c68ec9e81d6530f4d6c12abfc13ba232af8dd24850f7409cbd8a75c05a10a68ff
cache="${XDG_CACHE_HOME:-$HOME/.cache}/sarangbang"
twemoji_dir="$cache/twemoji-svg-$twemoji_version"
if [ ! -f "$twemoji_dir/1f34e.svg" ]; then
  if ! command -v npm >/dev/null; then
    $sudo_cmd flock /tmp/sarangbang-apt.lock sh -c 'apt-get update -qq &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq npm >/dev/null'
  fi
  mkdir -p "$cache"
  work="$(mktemp -d "$cache/fetch.XXXXXX")"
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && npm pack --silent "@twemoji/svg@$twemoji_version" >/dev/null)
  tarball="$work/twemoji-svg-$twemoji_version.tgz"
  if ! echo "$twemoji_sha512  $tarball" | sha512sum --check --status; then
    echo "setup.sh: @twemoji/svg@$twemoji_version does not have the expected sha512; not using it" >&2
    exit 1
  fi
  mkdir -p "$work/unpacked"
  tar -xzf "$tarball" -C "$work/unpacked"
  # Another checkout setting up at the same time may have put it in place first.
  mv -T "$work/unpacked/package" "$twemoji_dir" 2>/dev/null || [ -f "$twemoji_dir/1f34e.svg" ]
fi
