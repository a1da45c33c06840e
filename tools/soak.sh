#!/usr/bin/env bash
# The whole suite under AddressSanitizer and UBSan, with the long forms of the endurance tests: ten simulated hours of
# the monkey, 200 kills at random moments, and a kill at every write of each action.
set -euo pipefail

TARVEK_SOAK=1 PRESET=sanitize exec "$(dirname "$0")/../test" "$@"
