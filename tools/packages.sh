# shellcheck shell=bash
# The Debian 12 packages that the project needs, by purpose. Sourced by ./play and ./check.
# shellcheck disable=SC2034

BUILD_PACKAGES=(
    g++ cmake ninja-build pkg-config
    nlohmann-json3-dev librapidxml-dev libstb-dev
    librsvg2-dev libcairo2-dev libpng-dev libdeflate-dev libimagequant-dev fonts-bebas-neue iso-flags-svg
    libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libcurl4-openssl-dev libsqlite3-dev libssl-dev libboost1.81-dev libicu-dev ca-certificates
)
TEST_PACKAGES=(git ccache clang-format libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool)
WEB_PACKAGES=(emscripten)
BROWSER_TEST_PACKAGES=(chromium)
# Two other games, whose memory bench/run measures beside the game's, and what measures it.
BENCH_PACKAGES=(chromium-bsu starfighter time)

# Installs those of the named packages that are missing.
need_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; going on in the hope that the likes of these are installed: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
}
