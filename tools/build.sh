#!/usr/bin/env bash
# Installs what is missing, then builds the given targets, or everything. PRESET chooses the CMake preset.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/install.sh

preset=${PRESET:-default}
folder=build
[[ $preset == default ]] || folder=build-$preset

install_missing packages.txt

if [[ ! -f $folder/build.ninja ]] && ! cmake --preset "$preset"; then
    on_debian || echo "This is not Debian, so nothing was installed. Tarvek needs what Debian calls: $(read_packages packages.txt | tr '\n' ' ')" >&2
    exit 1
fi
cmake --build "$folder" --target "${@:-all}"
