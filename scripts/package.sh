#!/usr/bin/env bash
# Builds the Debian package: a Release build without the test hooks in
# build/package-release, made into build/brennic_<version>_<arch>.deb by CPack.
# Installs the build and packaging tools first when they are missing.
#
#   scripts/package.sh
#   sudo apt-get install ./build/brennic_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRENNIC_BUILD_DIR:-$root/build}
tree=$build/package-release
"$root/scripts/install-deps.sh"

# Directories in the package are 0755 and files 0644 whatever the caller's umask.
umask 022
cmake -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=Release -DBRENNIC_AUTOMATION=OFF \
  -DBRENNIC_BUILD_TESTS=OFF >/dev/null
cmake --build "$tree" --parallel "$(nproc)" -- --no-print-directory

# Exactly one package in build/, so that "apt-get install ./build/brennic_*.deb" names it.
rm -rf "$tree/packages"
(cd "$tree" && cpack -G DEB -B "$tree/packages" >/dev/null)
shopt -s nullglob
made=("$tree"/packages/brennic_*.deb)
[[ ${#made[@]} -eq 1 ]] || { echo "package.sh: expected one package, found ${#made[@]}" >&2; exit 1; }
rm -f "$build"/brennic_*.deb
mv "${made[0]}" "$build/"
package=$build/$(basename "${made[0]}")
echo "$package"
dpkg-deb --field "$package" Package Version Architecture Installed-Size
