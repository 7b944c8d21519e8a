#!/usr/bin/env bash
# lintian on the Debian package: every tag is shown, an error fails.
# Usage: bash lintian.sh DEB
set -euo pipefail
source "$(dirname "$0")/lib.sh"
need lintian
need_package "$1"
lintian --fail-on error --tag-display-limit 0 "$1"
