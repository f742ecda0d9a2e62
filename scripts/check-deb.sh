#!/usr/bin/env bash
# Builds the Debian packages and checks them in brand-new minimal Debian 12
# roots, as Debian's builders and a user would meet them (as root; CI runs
# it from .ci/run; 5-10 minutes):
#   bash scripts/check-deb.sh
# 1. a fresh root gets the checkout's tracked files and only the packages
#    the source names (apt-get build-dep), and dpkg-buildpackage -us -uc -b
#    builds vantel, vantel-gtk3, vantel-gtk4 and vantel-doc there (both
#    backends, each in a package of its own);
# 2. lintian -EvIL +pedantic on them: no error and no warning (those that
#    stay are overridden in debian/*.lintian-overrides with their reasons);
# 3. a second fresh root: apt-get install of vantel, vantel-gtk4 and
#    vantel-doc pulls everything they need (vantel-gtk4 alone answers
#    vantel's need of a backend), and vantel runs examples/hello.rex
#    headless under Xvfb on it (the test tools Xvfb, xdotool and python3 are
#    installed only after the packages); then vantel-gtk3 too: each module
#    beside the library, vantel --version answers, stock regina loads the
#    library by name from Regina's add-on directory (no LD_LIBRARY_PATH),
#    with DW_LoadFuncs and with single functions;
# 4. hello.rex again on each backend (the default, GTK 3, and
#    VANTEL_TOOLKIT=gtk4);
# 5. purging the packages leaves none of their files behind.
# The packages are left in $VANTEL_DEB_OUT when it is set.  Reuses the
# minimal root that ../shared/tools/fresh-machine.sh caches in
# /tmp/vantel-fresh/base.tar, and makes it when it is missing.
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "check-deb: run as root (debootstrap, chroot)"; exit 1; }

cache=/tmp/vantel-fresh
base=$cache/base.tar
mkdir -p "$cache"
# the fresh-machine tool may be making the cached root right now
while [ ! -f "$base" ] && ls -d "$cache"/boot.* >/dev/null 2>&1; do sleep 5; done
if [ ! -f "$base" ]; then
    command -v debootstrap >/dev/null ||
        apt-get -o DPkg::Lock::Timeout=900 install -y -qq debootstrap >/dev/null
    mirror=$(awk '/^URIs:/{print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
    [ -n "$mirror" ] || mirror=$(awk '/^deb /{print $2; exit}' /etc/apt/sources.list 2>/dev/null)
    d=$cache/boot.$$
    debootstrap --variant=minbase --include=git,ca-certificates,sudo bookworm "$d" "$mirror" \
        >"$cache/debootstrap.log" 2>&1 || { echo "check-deb: debootstrap failed ($cache/debootstrap.log)"; exit 1; }
    tar -C "$d" -cf "$base" . && rm -rf "$d"
fi

roots=""
cleanup() {
    for r in $roots; do
        for m in dev/pts dev sys proc; do umount -l "$r/$m" 2>/dev/null || true; done
        rm -rf "$r"
    done
}
trap cleanup EXIT
# new_root: a fresh root from the cached one, with /proc, /sys, /dev and apt's sources
new_root() {
    r=$(mktemp -d "$cache/deb-root.XXXXXX")
    roots="$roots $r"
    tar -C "$r" -xf "$base"
    mount -t proc proc "$r/proc"; mount --rbind /sys "$r/sys"; mount --rbind /dev "$r/dev"
    cp /etc/resolv.conf "$r/etc/" 2>/dev/null || true
    cp -r /etc/apt/sources.list.d "$r/etc/apt/" 2>/dev/null || true
    cp /etc/apt/sources.list "$r/etc/apt/" 2>/dev/null || true
}
in_root() {
    chroot "$1" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive sh "$2" </dev/null
}
step_failed() {
    tail -n 25 "$1"
    echo "check-deb: FAILED: $2 (log $1)"
    exit 1
}

# 1 and 2: build and lintian
new_root; build=$r
mkdir -p "$build/src/vantel"
git -C "$src" ls-files -z | (cd "$src" && tar --null -T - -cf -) | tar -C "$build/src/vantel" -xf -
cat >"$build/src/build.sh" <<'SH'
set -e
cd /src/vantel
apt-get update -q
echo "== apt-get build-dep ./"
apt-get install -y -q --no-install-recommends build-essential
apt-get build-dep -y -q ./
echo "== dpkg-buildpackage -us -uc -b"
dpkg-buildpackage -us -uc -b
echo "== lintian -EvIL +pedantic"
apt-get install -y -q --no-install-recommends lintian
# every finding, the overridden ones too ("O:", with their reasons); an
# error or a warning that is not overridden fails the check
lintian -EvIL +pedantic --show-overrides ../vantel_*.changes >/src/lintian.txt 2>&1 || true
sed 's/^/lintian: /' /src/lintian.txt
if grep -Eq '^[EW]: ' /src/lintian.txt; then exit 1; fi
SH
log=$cache/check-deb-build.log
in_root "$build" /src/build.sh >"$log" 2>&1 || step_failed "$log" "building the packages or lintian"
grep -E '^lintian: ' "$log" || true
echo "check-deb: the packages build in a fresh root with the source's build dependencies; lintian: no error, no warning"

# 3, 4 and 5: install, run, purge
new_root; run=$r
mkdir -p "$run/check"
cp "$build"/src/vantel_*.deb "$build"/src/vantel-gtk3_*.deb "$build"/src/vantel-gtk4_*.deb \
    "$build"/src/vantel-doc_*.deb "$run/check/"
[ -z "${VANTEL_DEB_OUT:-}" ] || cp "$build"/src/*.deb "$VANTEL_DEB_OUT/"
cp "$src/tests/hello_check.py" "$src/tests/with_xvfb.py" "$src/tests/displays.py" "$src/tests/vinput.py" "$run/check/"
cat >"$run/check/load.rex" <<'REXX'
call RxFuncAdd 'DW_LoadFuncs', 'vantel', 'DW_LoadFuncs'
call DW_LoadFuncs
say 'loadfuncs:' DW_Variable('VERSION') 'callback' !VANTEL.!HAVE_REXXCALLBACK 'or' DW_or(1, 2)
REXX
cat >"$run/check/single.rex" <<'REXX'
call RxFuncAdd 'DW_rgb', 'vantel', 'DW_rgb'
say 'single:' DW_rgb(1, 2, 3) 'callback' !VANTEL.!HAVE_REXXCALLBACK
REXX
cat >"$run/check/run.sh" <<'SH'
set -e
cd /check
apt-get update -q
find / -xdev -path /proc -prune -o -path /check -prune -o -print 2>/dev/null | sort >/check/before.txt
# GTK 4 alone first: it answers vantel's need of a backend by itself
echo "== apt-get install ./vantel_*.deb ./vantel-gtk4_*.deb ./vantel-doc_*.deb"
apt-get install -y -q ./vantel_*.deb ./vantel-gtk4_*.deb ./vantel-doc_*.deb
if dpkg -s vantel-gtk3 >/dev/null 2>&1; then echo "vantel-gtk3 came with vantel-gtk4"; exit 1; fi
lib=$(dpkg -L vantel | grep '/regina-rexx/[^/]*/libvantel\.so$')
echo "library: $lib"
echo "== test tools (not dependencies of the package)"
apt-get install -y -q --no-install-recommends xvfb xauth xdotool python3
# hello_check NAME: examples/hello.rex under Xvfb, with the VANTEL_TOOLKIT of the caller
hello_check() {
    python3 /check/hello_check.py /usr/bin/vantel /usr/share/doc/vantel/examples/hello.rex >/check/hello.txt ||
        { cat /check/hello.txt; exit 1; }
    echo "hello $1: $(cat /check/hello.txt)"
}
echo "== vantel examples/hello.rex with GTK 4 the only backend installed"
hello_check "gtk4 alone"
echo "== apt-get install ./vantel-gtk3_*.deb"
apt-get install -y -q ./vantel-gtk3_*.deb
# each backend in its own package, beside the library
for b in gtk3 gtk4; do
    module=$(dpkg -L vantel-$b | grep "/regina-rexx/[^/]*/vantel-$b\\.so\$")
    [ "$(dirname "$module")" = "$(dirname "$lib")" ] || { echo "vantel-$b has no module beside $lib"; exit 1; }
    echo "backend: vantel-$b ships $module"
    if ldd "$module" | grep 'not found'; then exit 1; fi
done
if dpkg -L vantel | grep -E 'vantel-gtk[0-9]\.so$'; then echo "a backend in the package vantel"; exit 1; fi
if ldd /usr/bin/vantel "$lib" | grep 'not found'; then exit 1; fi
dpkg -L vantel-doc | grep -E 'html/index\.html$|examples/hello\.rex$'
if dpkg -L vantel vantel-doc | grep -E '/(layers|benchmarks)\.(md|html)$'; then
    echo "contributor documents in a package"; exit 1
fi
echo "== vantel --version"
vantel --version | sed 's/^/version: /'
echo "== stock regina loads the installed library by name"
[ -z "${LD_LIBRARY_PATH:-}" ]
regina /check/load.rex
regina /check/single.rex
echo "== vantel examples/hello.rex on GTK 3 (the default) and on GTK 4 (VANTEL_TOOLKIT=gtk4)"
hello_check default
export VANTEL_TOOLKIT=gtk4
hello_check gtk4
unset VANTEL_TOOLKIT
echo "== apt-get purge vantel vantel-gtk3 vantel-gtk4 vantel-doc"
apt-get purge -y -q vantel vantel-gtk3 vantel-gtk4 vantel-doc
find / -xdev -path /proc -prune -o -path /check -prune -o -print 2>/dev/null | sort >/check/after.txt
left=$(comm -13 /check/before.txt /check/after.txt | grep -E 'vantel' || true)
if [ -n "$left" ]; then echo "left behind: $left"; exit 1; fi
echo "removed: nothing of vantel left"
SH
log=$cache/check-deb.log
in_root "$run" /check/run.sh >"$log" 2>&1 || step_failed "$log" "installing, running or removing the packages"
grep -E '^(library|backend|version|loadfuncs|single|hello (default|gtk4|gtk4 alone)|removed):' "$log"
echo "check-deb: $(cd "$run/check" && ls vantel_*.deb vantel-gtk3_*.deb vantel-gtk4_*.deb vantel-doc_*.deb | tr '\n' ' ')install, run and go again in a fresh root (log $log)"
