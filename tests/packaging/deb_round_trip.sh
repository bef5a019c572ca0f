#!/usr/bin/env bash
# The Debian package as a user gets it: packs the release build with
# `cpack -G DEB`, installs the .deb with apt-get, runs the end-to-end session
# on the installed /usr/bin/pelloma, and removes the package again.
# Needs root (uses sudo otherwise).
#
#     deb_round_trip.sh BUILD_DIR
set -euo pipefail
build_dir="$(realpath "$1")"
here="$(dirname "$(realpath "$0")")"
source "$here/../../scripts/packages.sh"

if dpkg-query -W -f='${Status}' pelloma 2>/dev/null | grep -q "install ok installed"; then
    echo "FAIL a package named pelloma is installed already; not replacing it"
    exit 1
fi

# apt-get waits for the dpkg lock when another apt or dpkg holds it.
apt_get() {
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o DPkg::Lock::Timeout=600 "$@" >/dev/null
}

scratch="$(mktemp -d /tmp/pelloma-deb-XXXXXX)"
chmod 755 "$scratch"  # apt reads the local .deb as its own user
remove_package() {
    if dpkg-query -W -f='${Status}' pelloma 2>/dev/null | grep -q "install ok installed"; then
        apt_get purge pelloma || echo "FAIL could not remove the package pelloma"
    fi
    rm -rf "$scratch"
}
trap remove_package EXIT

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch" >/dev/null
deb=("$scratch"/pelloma_*.deb)
echo "ok   cpack wrote $(basename "${deb[0]}")"

depends="$(dpkg-deb -f "${deb[0]}" Depends)"
echo "     Depends: $depends"
case "$depends" in
    *libsdl2-2.0-0*libx11-6* | *libx11-6*libsdl2-2.0-0*) echo "ok   the dependencies come from the binary" ;;
    *) echo "FAIL the dependencies do not name SDL2 and Xlib"; exit 1 ;;
esac

apt_get install "${deb[0]}"
echo "ok   apt-get installs the package"
for file in /usr/bin/pelloma /usr/share/applications/pelloma.desktop /usr/share/metainfo/pelloma.metainfo.xml \
            /usr/share/icons/hicolor/scalable/apps/pelloma.svg /usr/share/doc/pelloma/LICENSE; do
    if ! dpkg -S "$file" >/dev/null 2>&1; then
        echo "FAIL the package does not own $file"
        exit 1
    fi
done
echo "ok   the package owns the program, its desktop entry, metadata, icon and licence"

python3 "$here/../e2e/e2e.py" /usr/bin/pelloma

apt_get purge pelloma
if [ -e /usr/bin/pelloma ]; then
    echo "FAIL /usr/bin/pelloma is still there after removal"
    exit 1
fi
echo "ok   removing the package removes the program"
