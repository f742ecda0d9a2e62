#!/usr/bin/env bash
# Checks the Debian package in a brand-new minimal Debian root, as a user
# would meet it (a developer's tool, not run by CI; as root, 2-3 minutes):
#   cd build && cpack -G DEB && cd .. && bash scripts/check-deb.sh [build/vantel_*.deb]
# 1. apt-get install ./vantel_*.deb must pull everything vantel needs;
# 2. stock regina loads the installed libvantel.so by name (no
#    LD_LIBRARY_PATH), with DW_LoadFuncs and with single functions;
# 3. vantel runs examples/hello.rex headless under Xvfb (test tools Xvfb,
#    xdotool and python3 are installed only after steps 1 and 2).
# Reuses the minimal root that ../shared/tools/fresh-machine.sh caches in
# /tmp/vantel-fresh/base.tar, and makes it when it is missing.
set -eu
src=$PWD
deb=${1:-$(ls -t "$src"/build/vantel_*.deb 2>/dev/null | head -n 1)}
[ -f "$deb" ] || { echo "check-deb: no package (cd build && cpack -G DEB)"; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "check-deb: run as root (debootstrap, chroot)"; exit 1; }

cache=/tmp/vantel-fresh
base=$cache/base.tar
mkdir -p "$cache"
# the fresh-machine tool may be making the cached root right now
while [ ! -f "$base" ] && ls -d "$cache"/boot.* >/dev/null 2>&1; do sleep 5; done
if [ ! -f "$base" ]; then
    command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap >/dev/null
    mirror=$(awk '/^URIs:/{print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
    [ -n "$mirror" ] || mirror=$(awk '/^deb /{print $2; exit}' /etc/apt/sources.list 2>/dev/null)
    d=$cache/boot.$$
    debootstrap --variant=minbase --include=git,ca-certificates,sudo bookworm "$d" "$mirror" \
        >"$cache/debootstrap.log" 2>&1 || { echo "check-deb: debootstrap failed ($cache/debootstrap.log)"; exit 1; }
    tar -C "$d" -cf "$base" . && rm -rf "$d"
fi

root=$(mktemp -d "$cache/deb-root.XXXXXX")
log=$cache/check-deb.log
cleanup() {
    for m in dev/pts dev sys proc; do umount -l "$root/$m" 2>/dev/null || true; done
    rm -rf "$root"
}
trap cleanup EXIT
tar -C "$root" -xf "$base"
mount -t proc proc "$root/proc"; mount --rbind /sys "$root/sys"; mount --rbind /dev "$root/dev"
cp /etc/resolv.conf "$root/etc/" 2>/dev/null || true
cp -r /etc/apt/sources.list.d "$root/etc/apt/" 2>/dev/null || true
cp /etc/apt/sources.list "$root/etc/apt/" 2>/dev/null || true
mkdir -p "$root/check"
cp "$deb" "$root/check/"
cp "$src/tests/hello_check.py" "$src/tests/with_xvfb.py" "$root/check/"

cat >"$root/check/load.rex" <<'REXX'
call RxFuncAdd 'DW_LoadFuncs', 'vantel', 'DW_LoadFuncs'
call DW_LoadFuncs
say 'loadfuncs:' DW_Variable('VERSION') 'callback' !VANTEL.!HAVE_REXXCALLBACK 'or' DW_or(1, 2)
REXX
cat >"$root/check/single.rex" <<'REXX'
call RxFuncAdd 'DW_rgb', 'vantel', 'DW_rgb'
say 'single:' DW_rgb(1, 2, 3) 'callback' !VANTEL.!HAVE_REXXCALLBACK
REXX

cat >"$root/check/run.sh" <<'SH'
set -e
cd /check
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
echo "== apt-get install ./$(ls vantel_*.deb)"
apt-get install -y -q ./vantel_*.deb
dpkg -L vantel | grep -E 'bin/vantel$|libvantel.so$|vantel.1.gz$|examples/hello.rex$'
if ldd /usr/bin/vantel "$(dpkg -L vantel | grep 'libvantel.so$')" | grep 'not found'; then exit 1; fi
echo "== stock regina loads the installed library"
regina /check/load.rex
regina /check/single.rex
echo "== test tools (not dependencies of the package)"
apt-get install -y -q --no-install-recommends xvfb xauth xdotool python3
echo "== vantel examples/hello.rex under Xvfb"
python3 /check/hello_check.py /usr/bin/vantel /usr/share/doc/vantel/examples/hello.rex
SH

if chroot "$root" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    sh /check/run.sh </dev/null >"$log" 2>&1; then
    grep -E '^(loadfuncs|single|hello):' "$log"
    echo "check-deb: $(basename "$deb") installs and runs in a fresh root (log $log)"
else
    tail -n 20 "$log"
    echo "check-deb: FAILED (log $log)"
    exit 1
fi
