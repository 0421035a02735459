# shellcheck shell=bash
# Shared by the scripts. Nothing here reads standard input or writes to standard output.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build libboost-dev nlohmann-json3-dev libcli11-dev
                libgtest-dev libgmock-dev libbenchmark-dev)

say() { echo "tamvorin: $*" >&2; }

# Status 2, because 1 is kolt-host's answer for a case that failed.
fail() {
  say "$@"
  exit 2
}

# install_packages PACKAGE...: installs those of the Debian packages that are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    # There is no telling what is installed, so say it before the first build, and then try.
    [[ -x $root/build/release/kolt-host ]] ||
      say "there is no apt here; install your system's equivalents of: $*"
    return 0
  fi

  local installed package missing=() sudo=()
  installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
  for package in "$@"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  command -v apt-get >/dev/null || fail "there is no apt here; please install: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "there is no sudo here; please install as root: ${missing[*]}"
    sudo=(sudo)
  fi
  say "installing the missing packages: ${missing[*]}"
  {
    # One broken source fails the update, although the others may well have the packages.
    "${sudo[@]}" apt-get update -qq || true
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -qq --no-install-recommends "${missing[@]}"
  } </dev/null >&2 || fail "could not install: ${missing[*]}"
}

# configure PRESET: does nothing when that has been done.
configure() {
  local stamp=$root/build/$1/configured
  [[ $stamp -nt $root/CMakePresets.json ]] && return 0
  cmake -S "$root" --preset "$1" </dev/null >&2 && touch "$stamp"
}

# build PRESET [TARGET]: installs, configures and builds what is not up to date, else says nothing.
build() {
  local preset=$1 packages=("${build_packages[@]}")
  [[ $preset != clang ]] || packages+=(clang)
  (
    # Two scripts at once, as in a pipeline, must not install or build at the same time.
    if command -v flock >/dev/null; then
      exec 9<"$root/CMakePresets.json"
      flock 9
    fi
    install_packages "${packages[@]}"
    cd "$root" && configure "$preset" || fail "could not configure the preset $preset"
    cmake --build --preset "$preset" ${2:+--target "$2"} </dev/null |
      sed -u '/^ninja: no work to do/d' >&2 || fail "could not build the preset $preset"
  ) || exit 2
}
