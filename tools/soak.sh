#!/usr/bin/env bash
# The whole suite under AddressSanitizer and UBSan, with the long forms of the endurance tests: ten simulated hours of
# the monkey, and 200 kills.
set -euo pipefail

TARVEK_SOAK=1 PRESET=sanitize exec "$(dirname "$0")/../test" "$@"
