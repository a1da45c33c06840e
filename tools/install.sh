#!/usr/bin/env bash
# Sourced by the build and the asset generator. install_missing LIST installs, on Debian, whatever of the packages in
# LIST (one a line, # for comments) is missing, through sudo when not root; without sudo, or when sudo refuses, it says
# in one line what root should run, and stops. Elsewhere it does nothing, and the caller names the packages if the work
# fails. Nothing is installed when everything is in place.

on_debian() {
    grep -qsx 'ID=debian' /etc/os-release
}

read_packages() {
    grep -v '^#' "$1" | grep -v '^[[:space:]]*$'
}

install_missing() {
    local list=$1 missing=() package sudo=()
    local -a packages
    mapfile -t packages < <(read_packages "$list")
    on_debian || return 0
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        # Without sudo, or not allowed it (which sudo says at once, asking no password), root installs them. The
        # line ends with the command, so that it can be copied whole.
        if ! command -v sudo >/dev/null || ! sudo -v; then
            echo "Packages are missing that only root can install here. Run this again once root has run: apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
