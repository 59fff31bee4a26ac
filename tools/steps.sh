# shellcheck shell=bash
# What ./run and ./test share.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
    echo "Stopped: $*" >&2
    exit 1
}

step() { echo "== $*"; }

install_packages() { "$root/tools/packages/install" || fail "the packages could not be installed."; }

# Several checkouts that build at once on one machine can share its cores: ORVANTA_JOBS=4 ./test.
jobs=${ORVANTA_JOBS:-$(nproc)}

# build FOLDER PRESET SCENES [TARGET...]: builds in build/FOLDER. An empty SCENES means all of them.
build() {
    local folder=$root/build/$1 preset=$2 scenes=$3
    shift 3
    step "Building ${folder#"$root"/}"
    if [ ! -f "$folder/build.ninja" ] || ! grep -qxF "ORVANTA_SCENES:STRING=$scenes" "$folder/CMakeCache.txt"; then
        cmake -S "$root" -B "$folder" --preset "$preset" -DORVANTA_SCENES="$scenes" --log-level=WARNING ||
            fail "the build could not be configured."
    fi
    ninja -C "$folder" -j "$jobs" "$@" || fail "the build failed."
}
