# Sourced by the build scripts: installs missing Debian packages, quietly when
# everything is already there.

ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]}" >&2
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq >/dev/null &&
        "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# What every build of the saver and its benchmark programs needs.
BUILD_PACKAGES=(cmake make g++ pkg-config libgtk-3-dev libsdl2-dev libasound2-dev libx11-dev libxext-dev libxtst-dev
    libxrandr-dev libxinerama-dev
    fonts-dejavu-core)

# The Wayland client: libwayland and wayland-scanner, the installed protocol
# descriptions, libxkbcommon for keys.
BUILD_PACKAGES+=(libwayland-dev libwayland-bin wayland-protocols libxkbcommon-dev)
