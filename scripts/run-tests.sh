#!/usr/bin/env bash
# Runs every test of a build tree. The suite runs inside a private D-Bus session with an unlocked
# gnome-keyring (the real Secret Service); the keyring tests then run once more on a bus without
# any Secret Service to show the in-memory fallback.
set -euo pipefail
build=${1:-build}
build=$(cd "$build" && pwd)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"

export QT_QPA_PLATFORM=offscreen
export QT_QUICK_BACKEND=software
export XDG_RUNTIME_DIR="$scratch/runtime"
export HOME="$scratch/home"
export XDG_DATA_HOME="$scratch/home/.local/share"
export XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_CACHE_HOME="$scratch/home/.cache"
unset DISPLAY WAYLAND_DISPLAY

# Labels are matched as regular expressions: anchor them so that only the label "nokeyring"
# (tests meant for the keyring-less bus alone) is left out here, never "keyring".
dbus-run-session -- bash -c '
    set -e
    echo -n zelvo-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    export ZELVO_TEST_KEYRING=present
    ctest --test-dir "$1" --output-on-failure -j2 -LE "^nokeyring$"
' _ "$build"

# A bus with a configuration of its own and no service directory: the default session bus would
# start gnome-keyring on demand (D-Bus activation), so the Secret Service would not be missing.
cat >"$scratch/no-secret-service.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$scratch/runtime</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF

echo "--- keyring tests without a Secret Service ---"
dbus-run-session --config-file="$scratch/no-secret-service.conf" -- bash -c '
    set -e
    export ZELVO_TEST_KEYRING=absent
    ctest --test-dir "$1" --output-on-failure -L "^(keyring|nokeyring)$"
' _ "$build"
