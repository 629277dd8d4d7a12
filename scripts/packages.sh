# Debian packages the project needs, sourced by the run and test scripts.
# BUILD_PACKAGES build build/fwkgen; TEST_PACKAGES are added for the suite.
BUILD_PACKAGES="g++ cmake ninja-build pkg-config git ca-certificates \
  libre2-dev nlohmann-json3-dev libssl-dev zlib1g-dev libarchive-dev \
  libboost-dev libfmt-dev tzdata"
TEST_PACKAGES="googletest libgtest-dev libgmock-dev golang-go \
  mariadb-server mariadb-client openssl curl make tar unzip procps node-typescript \
  chromium nginx"

# install_missing PKG...: apt-get installs those not installed yet.
install_missing() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
      || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q >/dev/null || return 1
  apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null || return 1
}

# configure_build DIR [CMAKE-ARGS...]: configures DIR with Ninja when needed.
configure_build() {
  local dir=$1; shift
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
}
