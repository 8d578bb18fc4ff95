#!/usr/bin/env bash
# Builds GMP (with its C++ interface) for WebAssembly from Debian's own source package and installs
# it into a cache folder, which later runs reuse. Prints the folder on its last line.
#   bash scripts/build-gmp-wasm.sh
# GMP is dual-licensed LGPL-3.0-or-later / GPL-2.0-or-later; it is linked statically into the web
# edition, whose sources are all public.
set -euo pipefail

# One exception mode for every wasm object: gmpxx throws from its constructors, and the core
# catches that, so GMP must be built with the same mode as the core (see CMakeLists.txt).
exceptions="-fwasm-exceptions"

if ! command -v emconfigure >/dev/null; then
  echo "build-gmp-wasm.sh: emscripten is missing (bash scripts/install-deps.sh --web)" >&2
  exit 1
fi

# Debian's emscripten runs its JavaScript optimizer with Debian's node modules (acorn).
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

version=$(dpkg-query -W -f='${Version}' libgmp-dev 2>/dev/null || true)
if [ -z "$version" ]; then
  version=$(apt-cache policy libgmp-dev | awk '/Candidate:/ {print $2}')
fi
[ -n "$version" ] || { echo "build-gmp-wasm.sh: no version of libgmp-dev known" >&2; exit 1; }
safe_version=${version//[:~+]/_}
prefix="${XDG_CACHE_HOME:-$HOME/.cache}/orvessa/gmp-wasm-${safe_version}"

if [ -f "$prefix/lib/libgmpxx.a" ] && [ -f "$prefix/include/gmpxx.h" ]; then
  echo "$prefix"
  exit 0
fi

# apt-get source needs a deb-src entry; Debian's images ship only binary ones.
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  "${sudo[@]}" tee /etc/apt/sources.list.d/orvessa-deb-src.sources >/dev/null <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: ${codename} ${codename}-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  "${sudo[@]}" apt-get update -q
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# The source of exactly the version whose headers the native build uses.
apt-get source -q --download-only "gmp=${version}" >/dev/null 2>&1 || apt-get source -q --download-only gmp >/dev/null
dpkg-source --no-check -x ./*.dsc gmp-src >/dev/null
cd gmp-src
# Debian's source drops the manual (its licence is not free); configure still lists its folder.
if [ ! -f doc/Makefile.in ]; then
  mkdir -p doc
  printf 'all install install-data install-exec uninstall clean distclean check installcheck:\n\t@:\n' >doc/Makefile.in
fi

jobs=$(nproc 2>/dev/null || echo 2)
# --host=none: plain C, no assembly and no build-machine probing; the ABI is wasm32's.
emconfigure ./configure --host=none --disable-assembly --enable-cxx --disable-shared --enable-static \
  --prefix="$prefix" CFLAGS="-O2 $exceptions" CXXFLAGS="-O2 $exceptions" >configure.log 2>&1 \
  || { tail -40 configure.log >&2; exit 1; }
emmake make -j"$jobs" >make.log 2>&1 || { tail -40 make.log >&2; exit 1; }
mkdir -p "$prefix"
emmake make install >install.log 2>&1 || { tail -40 install.log >&2; rm -rf "$prefix"; exit 1; }
echo "$prefix"
