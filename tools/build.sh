#!/usr/bin/env bash
# Installs what is missing, then builds the given targets, or everything. PRESET chooses the CMake preset.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t packages < <(grep -v '^#' packages.txt)

on_debian() {
    grep -qsx 'ID=debian' /etc/os-release
}

install_missing() {
    local missing=() package sudo=()
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

preset=${PRESET:-default}
folder=build
[[ $preset == default ]] || folder=build-$preset

if on_debian; then
    install_missing
fi

if [[ ! -f $folder/build.ninja ]] && ! cmake --preset "$preset"; then
    on_debian || echo "This is not Debian, so nothing was installed. Tarvek needs what Debian calls: ${packages[*]}" >&2
    exit 1
fi
cmake --build "$folder" --target "${@:-all}"
