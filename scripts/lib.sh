# Shared by scripts/run and scripts/test: install what the build needs, then
# configure and build into build/ incrementally.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"

PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl1-mesa-dev qt6-wayland
    libbenchmark-dev
    xvfb xauth fonts-dejavu-core groff-base
    desktop-file-utils appstream time
)

# Installs what is missing of PACKAGES and of the packages named as arguments.
ensure_packages() {
    local missing=()
    for p in "${PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing Debian packages: ${missing[*]}" >&2
            echo "Install them as root, then run this again:" >&2
            echo "  su -c 'apt-get install --no-install-recommends ${missing[*]}'" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    # apt's own progress goes to stderr, so a reading on stdout stays clean.
    # sudo resets the environment, so the frontend is passed through env.
    echo "Installing: ${missing[*]}" >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        "${missing[@]}" >&2
}

# Configures every time (cheap when nothing changed), so options given here
# reach an existing build folder too.
build_suite() {
    cmake -S "$ROOT" -B "$BUILD" -G Ninja "$@" >/dev/null
    cmake --build "$BUILD" --parallel "$(nproc)"
}

# Whether the program's arguments open windows: a headless reading (read,
# open) and --help or --version need no display.
starts_windows() {
    case "${1:-}" in read | open) return 1 ;; esac
    local arg
    for arg in "$@"; do
        case "$arg" in -h | --help | --help-all | -v | --version) return 1 ;; esac
    done
    return 0
}

has_display() {
    [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]
}
