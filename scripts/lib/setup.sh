# shellcheck shell=bash
# Shared steps of scripts/play and scripts/test: install the Debian packages that are missing,
# then configure and build one CMake preset. Sourced, not run; expects `set -euo pipefail`.
# Everything here prints to stderr: stdout belongs to the game (`--dump-state`) or to CTest.

ISLEHEIST_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

say() { printf '%s: %s\n' "$(basename "$0")" "$*" >&2; }

# Prints the packages of the lists in scripts/lib/ (default: packages) that dpkg does not list
# as installed. A line "PACKAGE COMMAND" also counts as installed when COMMAND is on the path
# (npm, which some node installations bring along instead of Debian's package).
missing_packages() {
    local pkg command lists=("${@:-packages}")
    (cd "$ISLEHEIST_ROOT/scripts/lib" && cat "${lists[@]}") |
        grep -v -e '^[[:space:]]*#' -e '^[[:space:]]*$' |
        while read -r pkg command; do
            [[ -n "$command" ]] && command -v "$command" >/dev/null && continue
            if [[ "$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null)" != installed ]]; then
                echo "$pkg"
            fi
        done
}

# ensure_packages [LIST...]: installs what the lists (default: packages) name and is missing, as
# root; otherwise prints the exact command and exits 1.
ensure_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "dpkg-query not found: this is not Debian, so the packages in scripts/lib/packages"
        say "are not checked; install their equivalents by hand if the build fails."
        return 0
    fi
    local missing
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]} == 0)) && return 0
    if ((EUID != 0)); then
        say "these Debian packages are missing; install them with:"
        echo "sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    say "installing ${missing[*]}"
    # A failing third-party source must not stop the install from Debian's own lists.
    apt-get update >&2 || say "apt-get update reported errors; trying the install all the same"
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build_preset PRESET DIR [TARGET...]: configures DIR with the preset and builds the targets
# (everything when none is named). ISLEHEIST_CMAKE_ARGS (an array) goes to the configure step.
build_preset() {
    local preset="$1" dir="$2"
    shift 2
    (cd "$ISLEHEIST_ROOT" && cmake --preset "$preset" ${ISLEHEIST_CMAKE_ARGS[@]+"${ISLEHEIST_CMAKE_ARGS[@]}"}) >&2
    cmake --build "$ISLEHEIST_ROOT/$dir" -j"$(nproc)" ${1:+--target "$@"} >&2
}

# build_web: the WebAssembly build in build-web/ (the page in build-web/site/ and the unit tests
# for node), after the packages of scripts/lib/packages-web.
build_web() {
    ensure_packages packages packages-web
    # emscripten's JavaScript optimizer finds Debian's acorn module only through NODE_PATH.
    NODE_PATH=/usr/share/nodejs build_preset web build-web "$@"
}

# ensure_browser_driver: playwright-core from npm in tests/web/node_modules, as locked by
# tests/web/package-lock.json; it drives the system's chromium, so no browser is downloaded.
ensure_browser_driver() {
    local folder="$ISLEHEIST_ROOT/tests/web"
    if [[ ! -d "$folder/node_modules/playwright-core" ||
          "$folder/package-lock.json" -nt "$folder/node_modules/.package-lock.json" ]]; then
        say "installing playwright-core into tests/web/node_modules"
        (cd "$folder" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund) >&2
    fi
}
