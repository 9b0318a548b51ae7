#!/usr/bin/env bash
# scripts/setup.sh as someone who is not root, with a package really missing: without sudo,
# and with a sudo that refuses, it must say so in plain words, give the exact command to run
# as root, print "Installing" only when it goes on to install, and exit 1. Nothing here can
# install anything: the user is unprivileged and the missing package does not exist.
set -uo pipefail
setup_script=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$setup_script" "$work/setup.sh"
mkdir -m 1777 "$work/tmp"

# A PATH with every command of this machine but sudo, and the same with a stand-in sudo.
mkdir "$work/no-sudo" "$work/refusing-sudo" "$work/granting-sudo"
for command in /usr/bin/* /bin/*; do
  name=${command##*/}
  [ "$name" = sudo ] && continue
  for dir in no-sudo refusing-sudo granting-sudo; do
    [ -e "$work/$dir/$name" ] || ln -s "$command" "$work/$dir/$name"
  done
done
cat >"$work/refusing-sudo/sudo" <<'SUDO'
#!/bin/bash
echo "Sorry, user $(id -un) may not run sudo on this host." >&2
exit 1
SUDO
cat >"$work/granting-sudo/sudo" <<'SUDO'
#!/bin/bash
# Lets everything through, but runs it as the same unprivileged user.
[ "$1" = -n ] && shift
[ "$1" = -v ] && exit 0
exec "$@"
SUDO
chmod 755 "$work"/*-sudo/sudo "$work"/*-sudo

absent=tilewright-test-package-that-does-not-exist
as_user=()
if [ "$(id -u)" -eq 0 ]; then as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi

# Runs setup.sh with the given PATH directory, with or without a terminal.
run_setup() {
  local path_dir=$1 terminal=$2
  local command=("${as_user[@]}" env -i PATH="$work/$path_dir" HOME="$work/tmp" TMPDIR="$work/tmp"
                 LANG=xx_XX.UTF-8 TILEWRIGHT_SETUP_PACKAGES="bash $absent" bash "$work/setup.sh")
  if [ "$terminal" = terminal ]; then
    script -qec "$(printf '%q ' "${command[@]}")" /dev/null </dev/null
  else
    setsid -w "${command[@]}" </dev/null
  fi
}

failures=0
check() {  # name, path dir, terminal, then the texts the output must hold
  local name=$1 path_dir=$2 terminal=$3
  shift 3
  local output code
  output=$(run_setup "$path_dir" "$terminal" 2>&1)
  code=$?
  local problems=()
  [ "$code" -eq 1 ] || problems+=("exit code $code, not 1")
  for text in "$@"; do
    if [[ "$text" == !* ]]; then
      [[ "$output" != *"${text#!}"* ]] || problems+=("says '${text#!}'")
    else
      [[ "$output" == *"$text"* ]] || problems+=("does not say '$text'")
    fi
  done
  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok: $name"
  else
    echo "FAILED: $name: ${problems[*]}"
    printf '%s\n' "$output" | sed 's/^/    | /'
    failures=$((failures + 1))
  fi
}

root_command="apt-get update && apt-get install -y --no-install-recommends $absent"
check "no sudo" no-sudo no-terminal \
  "not installed: $absent" "sudo is not installed" "$root_command" "!Installing" "!sudo:" "!installed: bash"
check "sudo refuses, no terminal for a password" refusing-sudo no-terminal \
  "not installed: $absent" "no terminal" "$root_command" "!Installing" "!Sorry"
check "sudo refuses on a terminal" refusing-sudo terminal \
  "not installed: $absent" "sudo did not let you" "may not run sudo" "$root_command" "!Installing"
check "sudo lets it in but apt-get fails" granting-sudo no-terminal \
  "Installing these Debian packages and what they depend on: $absent" "apt-get failed" "Permission denied" "!$root_command"

# Nothing missing: silent success.
output=$("${as_user[@]}" env -i PATH="$work/no-sudo" TMPDIR="$work/tmp" TILEWRIGHT_SETUP_PACKAGES="bash" \
         bash "$work/setup.sh" 2>&1)
code=$?
if [ "$code" -eq 0 ] && [ -z "$output" ]; then
  echo "ok: everything present"
else
  echo "FAILED: everything present: exit code $code, output: $output"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
