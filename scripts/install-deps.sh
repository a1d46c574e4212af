#!/usr/bin/env bash
# Installs the Debian packages the build, the content pipeline and the tests need.
# Does nothing when they are all present already.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libsqlite3-dev libssl-dev libcurl4-openssl-dev libjpeg62-turbo-dev libsndfile1-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  fonts-wqy-microhei fonts-dejavu-core crawl-tiles-data espeak-ng lame
  xvfb xauth
)
missing=()
# "dpkg -s" also succeeds for a package removed with its configuration left behind.
for p in "${packages[@]}"; do
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
