#!/usr/bin/env bash
# The AppStream metainfo the build wrote passes appstreamcli's checks.
# Usage: bash metainfo.sh METAINFO
set -euo pipefail
source "$(dirname "$0")/lib.sh"
need appstreamcli
appstreamcli validate --no-net "$1"
