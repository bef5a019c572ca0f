#!/usr/bin/env bash
# The Debian package as a user gets it: packs the release build with
# `cpack -G DEB`, installs the .deb with apt-get, runs the end-to-end session
# on the installed /usr/bin/pelloma, checks that its window's class is the
# installed desktop entry's, and removes the package again.
# Needs root (uses sudo otherwise).
#
#     deb_round_trip.sh BUILD_DIR
set -euo pipefail
build_dir="$(realpath "$1")"
here="$(dirname "$(realpath "$0")")"
source "$here/../../scripts/packages.sh"

# The package is installed machine-wide: another run of this script (from
# another checkout) waits until this one has removed it again.
exec 9>/tmp/pelloma-deb-round-trip.lock
flock 9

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

# Every shared library that the packed program and its modules link
# directly comes from a package that Depends names.
depends="$(dpkg-deb -f "${deb[0]}" Depends)"
echo "     Depends: $depends"
depended=" $(sed -E 's/ \([^)]*\)//g; s/,//g' <<<"$depends") "
dpkg-deb -x "${deb[0]}" "$scratch/tree"
missing=()
while read -r binary; do
    for library in $(objdump -p "$binary" | awk '$1 == "NEEDED" {print $2}'); do
        path="$(ldd "$binary" | awk -v name="$library" '$1 == name {print $3}')"
        # The dynamic loader is listed by its path alone.
        [ -n "$path" ] || path="$(ldd "$binary" | awk -v name="/$library" 'substr($1, length($1) - length(name) + 1) == name {print $1}')"
        package="$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(realpath "$path")")"
        package="${package%%:*}"
        if [[ "$depended" != *" $package "* ]]; then
            missing+=("$library of $(basename "$binary") ($package)")
        fi
    done
done < <(find "$scratch/tree" -type f -exec sh -c 'head -c 4 "$1" | grep -q ELF' _ {} \; -print)
if [ "${#missing[@]}" -ne 0 ]; then
    echo "FAIL Depends does not name the packages of ${missing[*]}"
    exit 1
fi
echo "ok   Depends names the package of every library the program and its modules link"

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
python3 "$here/check_window_class.py" /usr/bin/pelloma /usr/share/applications/pelloma.desktop

apt_get purge pelloma
if [ -e /usr/bin/pelloma ]; then
    echo "FAIL /usr/bin/pelloma is still there after removal"
    exit 1
fi
echo "ok   removing the package removes the program"
