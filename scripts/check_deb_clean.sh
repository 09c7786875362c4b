#!/usr/bin/env bash
# Installs the game's Debian package on a clean Debian system (a fresh minimal chroot of this
# machine's release), starts it from its desktop entry's Exec line under Xvfb, checks that it reads
# its data from /usr/share/spirit-quest and shows a frame (a screenshot), then purges the package
# and checks that nothing of it is left.
#
#   sudo scripts/check_deb_clean.sh [build/release/spirit-quest_*.deb]
#
# Needs root (debootstrap, chroot, mounts), Xvfb, xdotool, strace and ImageMagick on the host.
# The minimal system is made once (SQ_DEB_BASE, default /var/tmp/sq-deb-base) and copied afresh
# for every run (SQ_DEB_ROOT, default /var/tmp/sq-deb-check); SQ_DEB_DISPLAY (default 75) is the
# X display. The screenshot, the game's log and the file lists go to SQ_DEB_OUT (build/deb-check).
set -euo pipefail
cd "$(dirname "$0")/.."
REPO=$PWD
DEB=${1:-$(ls -t build/release/spirit-quest_*.deb 2>/dev/null | head -1)}
[ -n "$DEB" ] && [ -f "$DEB" ] || { echo "error: no package (cd build/release && cpack)" >&2; exit 2; }
DEB=$(readlink -f "$DEB")
BASE=${SQ_DEB_BASE:-/var/tmp/sq-deb-base}
ROOT=${SQ_DEB_ROOT:-/var/tmp/sq-deb-check}
DISP=${SQ_DEB_DISPLAY:-75}
OUT=$(readlink -f "${SQ_DEB_OUT:-build/deb-check}")
[ "$(id -u)" -eq 0 ] || { echo "error: run as root (debootstrap and chroot)" >&2; exit 2; }
for t in Xvfb xdotool strace import; do
  command -v $t >/dev/null || { echo "error: $t is missing (apt-get install -y xvfb xdotool strace imagemagick)" >&2; exit 2; }
done
mkdir -p "$OUT"
fail=0
step() { echo "== $*"; }
bad() { echo "FAIL: $*"; fail=1; }

# --- a clean system ---------------------------------------------------------------------------
. /etc/os-release
SUITE=$VERSION_CODENAME
MIRROR=$(grep -rhoE '^(URIs:|deb) +[a-z]+://[^ ]*debian/?( |$)' /etc/apt/sources.list /etc/apt/sources.list.d/ \
  2>/dev/null | awk '{print $2}' | grep -v security | head -1 || true)
MIRROR=${MIRROR:-http://deb.debian.org/debian}
if [ ! -x "$BASE/bin/sh" ]; then
  step "debootstrap $SUITE from $MIRROR into $BASE"
  command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap
  debootstrap --variant=minbase "$SUITE" "$BASE" "$MIRROR" >"$OUT/debootstrap.log"
fi

mounted=()
cleanup() {
  [ -n "${GAME_PID:-}" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "${TRACE_PID:-}" ] && kill "$TRACE_PID" 2>/dev/null || true
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[$i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
mnt() { mount "$@" && mounted+=("${@: -1}"); }

step "fresh copy of the clean system in $ROOT"
# A run that was cut off may have left its mounts: the X socket folder is bound from the host's
# /tmp, so nothing is deleted before they are gone.
awk -v r="$ROOT/" 'index($2, r) == 1 {print $2}' /proc/mounts | sort -r | xargs -r -n1 umount -l
if awk -v r="$ROOT/" 'index($2, r) == 1' /proc/mounts | grep -q .; then
  echo "error: $ROOT still has mounts" >&2
  exit 2
fi
rm -rf --one-file-system "$ROOT"
cp -a "$BASE" "$ROOT"
cat >"$ROOT/etc/apt/sources.list" <<EOF
deb $MIRROR $SUITE main
deb $MIRROR $SUITE-updates main
EOF
cp /etc/resolv.conf "$ROOT/etc/resolv.conf"
mnt -t proc proc "$ROOT/proc"
mnt --rbind /dev "$ROOT/dev"
mkdir -p "$ROOT/tmp/.X11-unix"
mnt --bind /tmp/.X11-unix "$ROOT/tmp/.X11-unix"
in_root() { chroot "$ROOT" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
in_root apt-get update -qq
in_root useradd -m -s /bin/sh player

# Everything on the system but the places that change on their own (apt's lists and logs, the
# package database, the player's home): compared before the install and after the purge.
snapshot() {
  (cd "$ROOT" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./tmp -o -path ./var/cache -o \
    -path ./var/lib/apt -o -path ./var/lib/dpkg -o -path ./var/log -o -path ./home -o -path ./run \) -prune \
    -o -print | sort)
}
snapshot >"$OUT/files-before.txt"

# --- install ----------------------------------------------------------------------------------
step "apt-get install $(basename "$DEB") (its Depends only, no Recommends)"
cp "$DEB" "$ROOT/tmp/"
if ! in_root apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$DEB")" >"$OUT/install.log" 2>&1; then
  cat "$OUT/install.log"
  bad "the package did not install"
  exit 1
fi
in_root dpkg -L spirit-quest >"$OUT/package-files.txt"
echo "installed: $(in_root dpkg-query -W -f='${Package} ${Version}' spirit-quest)," \
  "$(grep -c . "$OUT/package-files.txt") paths, pulled in $(grep -c '^Setting up' "$OUT/install.log") packages"
[ -d "$ROOT/usr/share/spirit-quest/levels" ] || bad "no /usr/share/spirit-quest/levels"

# --- the desktop entry ------------------------------------------------------------------------
DESKTOP=$(grep '^/usr/share/applications/.*\.desktop$' "$OUT/package-files.txt" | head -1)
[ -n "$DESKTOP" ] || { bad "the package has no desktop entry"; exit 1; }
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$ROOT$DESKTOP" || bad "the desktop entry does not validate"
fi
EXEC=$(sed -n 's/^Exec=//p' "$ROOT$DESKTOP" | head -1 | sed 's/ *%[fFuUdDnNickvm]//g')
ICON=$(sed -n 's/^Icon=//p' "$ROOT$DESKTOP" | head -1)
echo "desktop entry $DESKTOP: Exec=$EXEC Icon=$ICON"
[ -n "$(in_root sh -c "command -v ${EXEC%% *}")" ] || bad "Exec's program ${EXEC%% *} is not on the PATH"
ls "$ROOT"/usr/share/icons/hicolor/*/apps/"$ICON".* >/dev/null 2>&1 || bad "no icon $ICON in the hicolor theme"

# --- start it as the menu would: the player, the Exec line, a display -------------------------
step "start \"$EXEC\" as the player on :$DISP"
Xvfb ":$DISP" -screen 0 1280x720x24 -nolisten tcp >"$OUT/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X$DISP" ] && break; sleep 0.1; done
# strace on the host follows the game into the chroot and records every file it opens (seccomp
# stops it on openat alone, so the game runs at its own speed).
strace -f -qq --seccomp-bpf -e trace=openat -e status=successful -o "$OUT/opened.txt" \
  chroot --userspec=player:player "$ROOT" env -i PATH=/usr/bin:/bin HOME=/home/player USER=player \
  DISPLAY=":$DISP" SDL_AUDIODRIVER=dummy sh -c "cd /home/player && exec $EXEC" >"$OUT/game.log" 2>&1 &
TRACE_PID=$!
GAME_PID=""
for _ in $(seq 50); do GAME_PID=$(pgrep -P "$TRACE_PID" | head -1) && [ -n "$GAME_PID" ] && break; sleep 0.1; done
win=""
for _ in $(seq 120); do
  win=$(DISPLAY=":$DISP" xdotool search --onlyvisible --name 'Spirit Quest' 2>/dev/null | head -1) && [ -n "$win" ] && break
  kill -0 "$TRACE_PID" 2>/dev/null || break
  sleep 0.5
done
[ -n "$win" ] || bad "no window appeared"
# The loading screen, then the first screen: a frame of many colours within half a minute.
colours=0
for _ in $(seq 15); do
  sleep 2
  kill -0 "$TRACE_PID" 2>/dev/null || break
  DISPLAY=":$DISP" import -window root "$OUT/first-frame.png"
  colours=$(identify -format '%k' "$OUT/first-frame.png")
  [ "$colours" -gt 1000 ] && break
done
kill -0 "$TRACE_PID" 2>/dev/null || bad "the game ended by itself: $(tail -3 "$OUT/game.log")"
echo "screenshot $OUT/first-frame.png: $colours colours"
[ "$colours" -gt 1000 ] || bad "the screenshot is (nearly) one colour"
sed -n 's/^\[info\] \(installed game: .*\)/game: \1/p; s/^\[info\] \(first frame shown .*\)/game: \1/p' "$OUT/game.log"
read_share=$(grep -c '"/usr/share/spirit-quest/' "$OUT/opened.txt" || true)
echo "files opened under /usr/share/spirit-quest: $read_share"
[ "$read_share" -gt 0 ] || bad "the game read nothing from /usr/share/spirit-quest"
# With no remote configuration set (the defaults) the start reports that it goes without one.
errors=$(grep -E '^error|\[error\]' "$OUT/game.log" | grep -v 'Nubis dependencies: UnavailableDisabled' || true)
[ -z "$errors" ] || bad "errors in the game's log: $errors"
# A session that ends sends SIGTERM; the game closes by itself then.
[ -n "$GAME_PID" ] && kill -TERM "$GAME_PID" 2>/dev/null || true
for _ in $(seq 40); do kill -0 "$TRACE_PID" 2>/dev/null || break; sleep 0.25; done
if kill -0 "$TRACE_PID" 2>/dev/null; then bad "the game did not end on SIGTERM"; kill -KILL "$GAME_PID"; fi
wait "$TRACE_PID" && echo "the game ended with code 0" || bad "the game ended with code $?"
GAME_PID=""
kill "$XVFB_PID"; XVFB_PID=""

# --- remove -----------------------------------------------------------------------------------
step "apt-get purge spirit-quest and autoremove"
in_root apt-get purge -y -qq spirit-quest >"$OUT/purge.log" 2>&1 || bad "purge failed"
in_root apt-get autoremove --purge -y -qq >>"$OUT/purge.log" 2>&1 || bad "autoremove failed"
in_root dpkg-query -W spirit-quest >/dev/null 2>&1 && bad "dpkg still knows spirit-quest"
left=0
while read -r p; do
  [ -e "$ROOT$p" ] && [ ! -d "$ROOT$p" ] && { echo "left: $p"; left=1; }
done <"$OUT/package-files.txt"
[ $left -eq 0 ] || bad "files of the package are left"
snapshot >"$OUT/files-after.txt"
if ! diff "$OUT/files-before.txt" "$OUT/files-after.txt" >"$OUT/files-diff.txt"; then
  head -20 "$OUT/files-diff.txt"
  bad "the system differs from before the install ($OUT/files-diff.txt)"
fi

[ $fail -eq 0 ] && echo "deb check: passed" || echo "deb check: FAILED"
exit $fail
