# Sourced by ./play, ./test and ./bench: installs what is missing, and defines `build`.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export LC_ALL=C.UTF-8

packages=(
    clang-19 clang-format-19 libclang-rt-19-dev ninja-build ccache mold
    qt6-{base,declarative,multimedia,svg}-dev qt6-qpa-plugins
    qml6-module-{qtqml,qtqml-workerscript,qtquick} qml6-module-qtquick-{window,layouts,shapes}
    libboost1.81-dev nlohmann-json3-dev libcpp-httplib-dev libsqlite3-dev zlib1g-dev libssl-dev
    libgtest-dev libgmock-dev librsvg2-bin fonts-noto-color-emoji nginx
)

# These may have come from elsewhere than apt.
for tool in cmake npm openssl pkg-config python3; do
    command -v "$tool" >/dev/null || packages+=("$tool")
done

install_packages() {
    local installed missing=() sudo=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
    for package in "${packages[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_assets() {
    # A linked folder is another checkout's install, and npm would empty it there too.
    [[ -L $root/node_modules ]] && return 0
    [[ $root/node_modules/.package-lock.json -nt $root/package-lock.json ]] && return 0
    echo "Installing the font and the flags"
    (cd "$root" && npm ci --no-audit --no-fund --ignore-scripts)
}

# build [target...]
build() {
    [[ -f $root/build/build.ninja ]] || cmake -S "$root" --preset default
    ninja -C "$root/build" "$@"
}

install_packages
install_assets
