# Installs missing Debian packages, saying which; sourced by the other scripts.
# Usage: ensure_packages [--i386] package...

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

ensure_packages() {
    local want_i386=no
    if [ "${1:-}" = "--i386" ]; then want_i386=yes; shift; fi
    if [ "$want_i386" = yes ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
        echo "Adding the i386 architecture (for Wine's 32-bit part)"
        as_root dpkg --add-architecture i386
        PACKAGES_UPDATED=no
    fi
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ "${#missing[@]}" -eq 0 ]; then
        return 0
    fi
    echo "Installing missing Debian packages: ${missing[*]}"
    if [ "${PACKAGES_UPDATED:-no}" != yes ]; then
        as_root apt-get update -qq
        PACKAGES_UPDATED=yes
    fi
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 \
        --no-install-recommends "${missing[@]}" >/dev/null
}

# fontconfig, FreeType and the free faces are winlayer's text.
BUILD_PACKAGES=(cmake make g++ pkg-config libsdl2-dev libx11-dev
    libfontconfig-dev libfreetype-dev fonts-liberation2 fonts-dejavu-core
    libwayland-dev libwayland-bin wayland-protocols libxkbcommon-dev
    libxcb1-dev libxcb-shm0-dev libxcb-xkb-dev libxkbcommon-x11-dev)
TEST_PACKAGES=(libgtest-dev googletest libbenchmark-dev python3
    g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686
    wine wine32:i386
    xvfb openbox xdotool imagemagick x11-utils weston
    clang libclang-rt-14-dev valgrind
    dpkg-dev file desktop-file-utils appstream librsvg2-bin
    libxext-dev xrestop x11-apps xauth
    fonts-liberation2 fonts-dejavu-core)
# The web build (emscripten with its prebuilt system libraries; stb_truetype
# and the faces a program drawing text embeds; node for the text test) and
# its browser test (headless Chromium driven by Selenium; ImageMagick reads
# the screenshots).
WEB_PACKAGES=(cmake make emscripten node-acorn python3 libstb-dev fonts-liberation2 nodejs)
WEB_TEST_PACKAGES=(chromium chromium-driver python3-selenium imagemagick)
