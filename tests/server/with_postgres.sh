#!/usr/bin/env bash
# Runs a command with a throwaway PostgreSQL cluster on a free loopback port, with
# SARANGBANG_TEST_POSTGRES naming its database; the cluster is removed afterwards, also on failure.
#   tests/server/with_postgres.sh COMMAND [ARGS...]
set -euo pipefail

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bin" ]; then
  echo "with_postgres.sh: no PostgreSQL under /usr/lib/postgresql (setup.sh installs it)" >&2
  exit 1
fi

dir=$(mktemp -d /tmp/sarangbang-postgres.XXXXXX)
# PostgreSQL refuses to run as root, so as root the cluster belongs to the postgres user.
as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  chown postgres: "$dir"
  as_owner=(runuser -u postgres --)
fi
run() { "${as_owner[@]}" "$@"; }

cleanup() {
  run "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap cleanup EXIT

run "$bin/initdb" -D "$dir/data" -U sarangbang --auth=trust --no-sync >"$dir/initdb.log" 2>&1 ||
  { cat "$dir/initdb.log" >&2; exit 1; }
# Trust only loopback TCP; the socket sits in the folder so no system directory is needed.
echo "host all all 127.0.0.1/32 trust" | run tee "$dir/data/pg_hba.conf" >/dev/null
run mkdir "$dir/socket"

# Try ports until one is free; the server itself is the only honest judge of that.
started=""
for _ in $(seq 1 20); do
  port=$((20000 + RANDOM % 40000))
  if run "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
      -o "-c listen_addresses=127.0.0.1 -p $port -k $dir/socket -c fsync=off -c max_connections=400" \
      start >/dev/null 2>&1; then
    started=$port
    break
  fi
done
if [ -z "$started" ]; then
  echo "with_postgres.sh: PostgreSQL did not start" >&2
  cat "$dir/server.log" >&2 || true
  exit 1
fi

run "$bin/createdb" -h 127.0.0.1 -p "$started" -U sarangbang accounts_test
export SARANGBANG_TEST_POSTGRES="postgresql://sarangbang@127.0.0.1:$started/accounts_test"
"$@"
