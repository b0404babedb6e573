# Sourced by the build scripts: installs missing Debian packages, quietly when
# everything is already there, and builds a preset.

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

configure_and_build() {  # <preset>: the configurations are in CMakePresets.json
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j "$(nproc)" >/dev/null || cmake --build --preset "$1" -j 1
}

# What every build of the saver and its benchmark programs needs.
BUILD_PACKAGES=(cmake make g++ pkg-config libgtk-3-dev libsdl2-dev libasound2-dev libx11-dev libxext-dev libxtst-dev
    libxrandr-dev libxinerama-dev libxss-dev
    fonts-dejavu-core)

# The Wayland client: libwayland and wayland-scanner, the installed protocol
# descriptions, libxkbcommon for keys.
BUILD_PACKAGES+=(libwayland-dev libwayland-bin wayland-protocols libxkbcommon-dev)
# The watch mode's idle notifications: KDE's description, which sway 1.7 offers instead of the standard one.
BUILD_PACKAGES+=(plasma-wayland-protocols)

# The watcher's session bus (sd-bus): mutter's idle time, the desktop's inhibitors, lock and blank.
BUILD_PACKAGES+=(libsystemd-dev)

# The Windows presets: the MinGW-w64 compilers; NSIS, osslsigncode and 7-Zip
# for the installer, its signature and the release zip; and what the Windows
# tests run, which configuring the presets looks for: icoutils' wrestool,
# OpenSSL, wine64 on Xvfb with xdotool and ImageMagick, a dummy-driver Xorg.
WINDOWS_PACKAGES=(g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-i686
    binutils-mingw-w64-x86-64 nsis osslsigncode p7zip-full icoutils openssl python3 wine wine64 xvfb xdotool
    imagemagick xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils)
