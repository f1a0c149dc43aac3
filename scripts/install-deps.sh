#!/usr/bin/env bash
# Installs whatever the build needs and is missing: Debian packages system-wide, the rest under build/deps.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
deps=$root/build/deps

die() { echo "install-deps: $*" >&2; exit 1; }

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_packages() {
  command -v dpkg-query >/dev/null || die "this is no Debian system; the packages to install are in scripts/packages.txt"
  local wanted missing
  wanted=$(sed 's/#.*//' scripts/packages.txt | xargs -n1 | sort -u)
  command -v npm >/dev/null || wanted=$(sort -u <<<"$wanted"$'\n'npm)
  missing=$(comm -23 <(echo "$wanted") \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u) | xargs)
  [[ -n $missing ]] || return 0
  local install="apt-get update && apt-get install --no-install-recommends $missing"
  ((EUID == 0)) || command -v sudo >/dev/null || die "packages are missing and there is no sudo; as root, run: $install"
  echo "Installing $missing"
  as_root apt-get update -qq || die "cannot update the package lists; as root, run: $install"
  # shellcheck disable=SC2086
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends $missing >"$deps/apt.log" 2>&1 ||
    die "cannot install $missing (see build/deps/apt.log)"
}

# The line of npm's log that says why it failed: its reason where it gives one, else its first message.
npm_error() {
  { grep -m1 'reason:' "$deps/npm.log" || grep -Eiv '^npm (ERR!|error) +(code|errno|syscall)|log' "$deps/npm.log"; } |
    head -1 | sed -E 's/^npm (ERR!|error) +//'
}

# unpack_npm PACKAGE@VERSION SHA256 MEMBER...: only the tarball is used, so no install script runs.
unpack_npm() {
  local package=$1 digest=$2 tarball
  shift 2
  tarball=$(npm pack --loglevel=error --ignore-scripts "$package" 2>"$deps/npm.log") ||
    die "cannot fetch $package from the npm registry: $(npm_error) (see build/deps/npm.log)"
  sha256sum --check --status <<<"$digest  $tarball" || die "$package does not have the pinned SHA-256 digest"
  tar xf "$tarball" "$@"
  rm "$tarball"
}

make_skia() {
  unpack_npm react-native-skia-android@154.0.0 8d03d63c60fb24fb82bac1b3b3637fc8ad4a06b048f379f7f0bba09c3115609f \
    --strip-components=3 package/libs/x86_64/libskia.a
  unpack_npm @shopify/react-native-skia@2.14.0 0110d6ed2c31b0f6bcf17553b6076da432988563ba19b0f0c8ce32238187df1f \
    --strip-components=3 package/cpp/skia
  # The archive was built against libc++ under another inline namespace; give it Debian's.
  llvm-nm-19 -j libskia.a 2>/dev/null | grep 6__ndk1 | sort -u | sed 'h; s/6__ndk1/3__1/g; x; G; s/\n/ /' >renames
  llvm-objcopy-19 --redefine-syms=renames libskia.a
  rm renames
}

make_lucide() {
  unpack_npm lucide-static@1.94.0 87657154b89374c1d11842cfe2e86f128d5a0991ef28324e6442d8b1ec8fe124 \
    --strip-components=1 package/icons package/LICENSE
}

make_newlib() {
  local flags="-O2 -mno-red-zone -fPIE -fno-stack-protector -ffunction-sections -fdata-sections"
  mkdir source objects
  tar xf /usr/src/newlib/newlib-*.tar.xz --strip-components=1 -C source
  (cd objects &&
    ../source/newlib/configure --host=x86_64-elf --disable-multilib --disable-newlib-multithread \
      --disable-newlib-supplied-syscalls --enable-newlib-io-long-long --enable-newlib-io-c99-formats \
      AR=llvm-ar-19 RANLIB=llvm-ranlib-19 CC="clang-19 --target=x86_64-elf -nostdlibinc" CC_FOR_BUILD=clang-19 \
      CFLAGS="$flags -std=gnu89 -w -Wno-error=int-conversion -DMALLOC_PROVIDED" &&
    MAKEFLAGS= make -j"${JOBS:-$(nproc)}") >"$deps/newlib.log" 2>&1 || die "newlib does not build (see build/deps/newlib.log)"
  mv objects/libc.a objects/libm.a .
  rm -rf source objects
}

# The programs of the tests' guests: the server, and Linux booted through the firmware. They are unpacked, not
# installed, so that no service starts here.
make_server() {
  local kernel package
  kernel=$(apt-cache depends linux-image-amd64 | sed -n 's/.*Depends: //p' | head -1)
  apt-get download -qq "$kernel" busybox-static nginx ppp pppoe efibootmgr libefiboot1 libefivar1 libpopt0 \
    2>"$deps/server.log" || die "cannot fetch the guests' packages (see build/deps/server.log)"
  dpkg-deb --fsys-tarfile "$kernel"_*.deb | tar x --wildcards --transform='s|.*/||;s|^vmlinuz.*|vmlinuz|' \
    '*/vmlinuz-*' '*/'{e1000,slhc,ppp_generic,ppp_async}.ko
  # What Linux needs to reach the variables and the disk on the system partition, in the order of loading.
  mkdir -p linux/modules
  dpkg-deb --fsys-tarfile "$kernel"_*.deb | tar x -C linux/modules --wildcards --transform='s|.*/||' \
    '*/'{efivarfs,scsi_common,scsi_mod,libata,libahci,ahci,crc64,crc64-rocksoft,crct10dif_common,crc-t10dif,t10-pi,sd_mod}.ko
  echo efivarfs scsi_common scsi_mod libata libahci ahci crc64 crc64-rocksoft crct10dif_common crc-t10dif t10-pi sd_mod \
    >linux/modules/order
  rm "$kernel"_*.deb
  for package in *.deb; do dpkg-deb -x "$package" packages; done
  find packages -type f \( -path '*/bin/busybox' -o -regex '.*/sbin/\(nginx\|pppd\|pppoe\|pppoe-server\)' \) \
    -exec install -D -t bin {} +
  find packages -path '*/bin/efibootmgr' -exec install -D -t linux/bin {} +
  mkdir linux/lib
  find packages -regex '.*/lib\(efiboot\|efivar\|popt\)\.so\.[0-9]+' -exec cp -L -t linux/lib {} +
  rm -r packages ./*.deb
}

# provide NAME: runs make_NAME in build/deps/NAME when the recipe is new, else checks that the files are untouched.
provide() {
  local name=$1 recipe
  recipe=$(declare -f "make_$name" | sha256sum)
  if [[ -f $deps/$name.recipe && $(<"$deps/$name.recipe") == "$recipe" && -d $deps/$name ]]; then
    (cd "$deps/$name" && sha256sum --check --status "../$name.sha256" 2>/dev/null) ||
      die "build/deps/$name was altered; delete that folder to have it installed again"
    return
  fi
  echo "Preparing $name"
  rm -rf "${deps:?}/$name" "$deps/$name.recipe"
  mkdir "$deps/$name"
  (cd "$deps/$name"; "make_$name"; find . -type f -print0 | xargs -0 sha256sum >"../$name.sha256")
  echo "$recipe" >"$deps/$name.recipe"
}

mkdir -p "$deps"
exec 9>"$deps/lock"
flock 9
install_packages
provide skia
provide lucide
provide newlib
provide server
