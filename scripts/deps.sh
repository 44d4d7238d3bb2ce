# Sourced by scripts/test and scripts/play: installs the Debian packages the
# build needs when any is missing.
MATHGAME_PACKAGES="build-essential cmake ninja-build pkg-config libcairo2-dev libfreetype-dev \
libfontconfig-dev libsdl2-dev libsdl2-mixer-dev libbox2d-dev nlohmann-json3-dev \
libgtest-dev libgmock-dev googletest libbenchmark-dev fonts-sil-andika espeak-ng xvfb"

mathgame_install_deps() {
    local missing=()
    for p in $MATHGAME_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing missing packages: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
    fi
}
