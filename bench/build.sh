# Sourced by the benchmark scripts: bench_build PACKAGES TARGET PATH...
# installs what the tests' set-up lacks for this comparison (PACKAGES, ""
# for none) as bench/run.sh does, through scripts/setup.sh (which builds
# build/), and builds vantel and the TARGETs into $B; each PATH (relative to
# $B) must then exist.
bench_build() {
    packages=$1; shift
    targets= paths=
    while [ $# -gt 0 ]; do targets="$targets $1"; paths="$paths $2"; shift 2; done
    EXTRA_PACKAGES="$packages" VANTEL_CMAKE_OPTIONS=-DVANTEL_BENCH=ON \
        sh scripts/setup.sh vantel $targets >/dev/null
    for p in vantel $paths; do
        if [ ! -x "$B/$p" ]; then
            cmake -S . -B "$B" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTEL_BENCH=ON >/dev/null 2>&1
            break
        fi
    done
    cmake --build "$B" -j4 --target vantel $targets >/dev/null 2>&1 || { echo "build failed" >&2; exit 1; }
}
