#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the application. When no account
# service is configured, it also starts a local one for this run and stops it afterwards.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null

settings="${XDG_CONFIG_HOME:-$HOME/.config}/sarangbang/settings.json"
args=("$@")
for i in "${!args[@]}"; do
  [ "${args[$i]}" = "--config" ] && settings="${args[$((i + 1))]:-}"
done
if [[ " $* " == *" --account-url "* ]] || grep -qs '"accountUrl"' "$settings"; then
  cmake --build build -j"$(nproc)" --target sarangbang
  exec ./build/sarangbang "$@"
fi

cmake --build build -j"$(nproc)" --target sarangbang sarangbang-accounts
data="${XDG_DATA_HOME:-$HOME/.local/share}/sarangbang-accounts"
mkdir -p "$data"
out="$(mktemp)"
./build/sarangbang-accounts serve --bind 127.0.0.1 --port 0 --data-dir "$data" --dev-tls \
  >"$out" 2>>"$data/service.log" &
service=$!
trap 'kill "$service" 2>/dev/null; wait "$service" 2>/dev/null; rm -f "$out"' EXIT
trap 'exit 130' INT TERM
# The service prints "ca-file PATH", then "listening URL" once it takes connections.
for _ in $(seq 100); do
  grep -q '^listening ' "$out" && break
  kill -0 "$service" 2>/dev/null || { echo "the account service did not start; see $data/service.log" >&2; exit 1; }
  sleep 0.1
done
url="$(sed -n 's/^listening //p' "$out")"
ca="$(sed -n 's/^ca-file //p' "$out")"
[ -n "$url" ] || { echo "the account service did not start in time; see $data/service.log" >&2; exit 1; }
./build/sarangbang --account-url "$url" --account-ca "$ca" "$@"
