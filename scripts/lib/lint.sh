# shellcheck shell=bash
# scripts/test --lint: the formatting of every tracked C++ file (.clang-format) and clang-tidy
# (.clang-tidy) over the sources of the release build, each in parallel. Sourced after setup.sh.

# run_lint: prints every finding; returns 1 when there is one.
run_lint() {
    local jobs status=0
    jobs="$(nproc)"
    cd "$ISLEHEIST_ROOT"
    say "checking the formatting of every tracked C++ file"
    if ! git ls-files -z -- '*.cpp' '*.h' | xargs -0 -P "$jobs" -n 20 clang-format --dry-run -Werror; then
        say "files above are not formatted: run clang-format -i on them"
        status=1
    fi
    # Configuring is enough: clang-tidy reads the compile commands, nothing needs building.
    cmake --preset release >&2
    say "running clang-tidy over the sources"
    if ! grep -o '"file": "[^"]*"' build/compile_commands.json | sed 's/^"file": "//; s/"$//' |
        grep -E "^$ISLEHEIST_ROOT/(src|tests|bench)/" | sort -u |
        xargs -P "$jobs" -n 1 clang-tidy -p build --quiet --warnings-as-errors='*' 2>&1 |
        sed '/^[0-9]* warnings\{0,1\} generated\.$/d'; then
        say "clang-tidy found the problems above"
        status=1
    fi
    return "$status"
}
