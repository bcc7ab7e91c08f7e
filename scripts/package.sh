#!/usr/bin/env bash
# Builds the Debian package with dpkg-buildpackage (debian/) in a copy of the source tree, so the
# tree itself stays clean, and checks it with lintian. The results land in build/debian:
#   kuminarabe_<version>_<arch>.deb, the source package and the .changes file.
# Install it with: sudo apt-get install ./build/debian/kuminarabe_*.deb
#
# The Maintainer of the package is the one in debian/control and debian/changelog; to build it
# under another name, set KUMINARABE_MAINTAINER="Name <address>" (the copy gets it, not the tree).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh dpkg-dev debhelper lintian git

version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
out=build/debian
src=$out/kuminarabe-$version
rm -rf "$out"
mkdir -p "$src"
# The files of the working tree that git knows or would add: no build folders.
git ls-files -z --cached --others --exclude-standard |
  tar --create --null --files-from=- --ignore-failed-read | tar --extract --directory="$src"

if [ -n "${KUMINARABE_MAINTAINER:-}" ]; then
  [[ $KUMINARABE_MAINTAINER =~ ^[^\<\>]+\ \<[^\<\>@\ ]+@[^\<\>\ ]+\>$ ]] || {
    echo "KUMINARABE_MAINTAINER is not \"Name <address>\": $KUMINARABE_MAINTAINER" >&2
    exit 1
  }
  maintainer=${KUMINARABE_MAINTAINER//\\/\\\\}
  maintainer=${maintainer//&/\\&}
  maintainer=${maintainer//|/\\|}
  sed -i "s|^Maintainer: .*|Maintainer: $maintainer|" "$src/debian/control"
  sed -i "s|^ -- .*  \(.*\)$| -- $maintainer  \1|" "$src/debian/changelog"
fi

(cd "$src" && nice -n 10 dpkg-buildpackage --unsigned-source --unsigned-changes \
  --jobs="$(nproc)")
echo "lintian:"
lintian --fail-on error,warning --info "$out/kuminarabe_${version}_${arch}.changes"
echo "Built $out/kuminarabe_${version}_${arch}.deb"
