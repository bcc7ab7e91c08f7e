#!/usr/bin/env bash
# Tries the built package as a new user would, in a fresh Debian 12 tree: installs the .deb with
# apt-get and nothing else, starts the game there as an ordinary user on a private X server
# (its window has to map, and F1 has to open the help), then purges the package and checks
# that nothing of it is left.
# Needs root (debootstrap, chroot, mount). The first run downloads a minimal Debian 12 into
# build/package-check/bookworm-base (a few minutes) and keeps it; each run starts from a copy.
# Usage: scripts/package-check.sh [kuminarabe_<version>_<arch>.deb]  (build/debian's by default)
set -euo pipefail
cd "$(dirname "$0")/.."
deb=${1:-$(ls build/debian/kuminarabe_*.deb 2>/dev/null | tail -n 1)}
[ -f "$deb" ] || { echo "no package to check: run scripts/package.sh first" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "scripts/package-check.sh needs root (chroot, mount)" >&2; exit 1; }
scripts/install-deps.sh debootstrap xvfb xdotool

# debootstrap's own default archive, unless KUMINARABE_DEBIAN_MIRROR names another.
mirror=(${KUMINARABE_DEBIAN_MIRROR:+"$KUMINARABE_DEBIAN_MIRROR"})
work=$(pwd)/build/package-check
base=$work/bookworm-base
root=$work/root
step() { echo "== $*"; }
in_root() { chroot "$root" "$@"; }

mounts=(proc dev tmp/.X11-unix)
unmount_all() {
  local m
  for m in "${mounts[@]}"; do
    if mountpoint -q "$root/$m"; then umount "$root/$m" || umount -l "$root/$m"; fi
  done
}
helpers=()
cleanup() {
  local pid
  for pid in "${helpers[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [ -d "$root" ] && unmount_all
}
trap cleanup EXIT

if [ ! -e "$base/.complete" ]; then
  step "Downloading a minimal Debian 12 into $base"
  rm -rf "$base"
  nice -n 10 debootstrap --variant=minbase bookworm "$base" "${mirror[@]}"
  touch "$base/.complete"
fi

step "A fresh tree: $root"
[ -d "$root" ] && unmount_all
rm -rf "$root"
cp -a "$base" "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"   # the game finds its data from /proc/self/exe
mount --bind /dev "$root/dev"

step "Installing $(basename "$deb") with apt-get (no recommended packages)"
cp "$deb" "$root/tmp/"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "/tmp/$(basename "$deb")" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
in_root dpkg-query -L kuminarabe | grep -v '^/\.$' >"$work/files"
echo "installed: $(wc -l <"$work/files") paths, $(in_root dpkg-query -W -f='${Installed-Size}' kuminarabe) KiB"
module=$(grep '/kuminarabe_sound\.so$' "$work/files")
if in_root ldd "$module" | grep 'not found'; then
  echo "the sound module lacks a library"
  exit 1
fi

step "Starting the game as an ordinary user on a private X server"
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >"$work/xvfb.log" 2>&1 &
helpers+=($!)
read -r display <"$fifo"
rm -f "$fifo"
export DISPLAY=":$display"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
in_root useradd --create-home player
# The PATH of a login shell on Debian, where /usr/games is.
chroot --userspec=player:player "$root" env -i HOME=/home/player DISPLAY="$DISPLAY" \
  PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games LANG=C.UTF-8 \
  kuminarabe >"$work/game.log" 2>&1 &
game=$!
helpers+=($game)
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game" | head -n 1) || {
  echo "no window mapped within 60 s"; cat "$work/game.log"; exit 1
}
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window mapped: '$(xdotool getwindowname "$window")', ${WIDTH} x ${HEIGHT}"
[ "$WIDTH" -ge 500 ] && [ "$HEIGHT" -ge 500 ] || { echo "too small for the game's window"; exit 1; }
sleep 4  # the title shows until the third tick of the game's timer; then keys are answered
# A slide plays a click: the sound module has to load from where the package put it.
xdotool windowfocus --sync "$window" key Left Right Up Down
sleep 1
grep -q '/kuminarabe_sound\.so$' "/proc/$game/maps" || {
  echo "the sound module was not loaded"; cat "$work/game.log"; exit 1
}
echo "sound module loaded: $module"
xdotool key F1
for _ in $(seq 100); do
  help=$(xdotool search --onlyvisible --pid "$game" | grep -vx "$window" | head -n 1) && break
  sleep 0.1
done
[ -n "${help:-}" ] || { echo "F1 opened no help window"; cat "$work/game.log"; exit 1; }
echo "help window: '$(xdotool getwindowname "$help")'"
folder=$(in_root find /home/player/Documents -name KuminarabeData -type d)
echo "player's folder: ${folder:?the game made no folder in Documents}"
kill "$game"
wait "$game" 2>/dev/null || true
umount "$root/tmp/.X11-unix"

step "Purging the package"
in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq kuminarabe >"$work/purge.log" || {
  cat "$work/purge.log"; exit 1
}
if in_root dpkg-query -W -f='${db:Status-Abbrev}\n' kuminarabe 2>/dev/null | grep -q .; then
  echo "dpkg still knows the package: $(in_root dpkg-query -W -f='${db:Status-Abbrev}' kuminarabe)"
  exit 1
fi
left=()
while read -r path; do
  [ -e "$root$path" ] || [ -L "$root$path" ] || continue
  # A folder another package shares (/usr/games, /usr/share/icons, ...) stays, and rightly.
  [ -d "$root$path" ] && in_root dpkg-query -S "$path" >/dev/null 2>&1 && continue
  left+=("$path")
done <"$work/files"
if [ ${#left[@]} -gt 0 ]; then
  echo "left behind after the purge:"
  printf '  %s\n' "${left[@]}"
  exit 1
fi
echo "nothing of the package is left ($(wc -l <"$work/files") paths checked)"
step "Passed"
