#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it. Only what playing needs
# is built (scripts/build-game.sh); scripts/test.sh builds the rest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build-game.sh
exec build/release/kuminarabe
