#!/usr/bin/env bash
# The manual pages format without a warning from man or groff, and
# veltrix-cli's page names every command the program has.
# Usage: bash manpages.sh MAN_DIR VELTRIX_CLI
set -euo pipefail
man_dir=$1
cli=$2
source "$(dirname "$0")/lib.sh"
need man

for page in "$man_dir"/veltrix.1 "$man_dir"/veltrix-cli.1; do
  [[ -f $page ]] || fail "no $page"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "$(basename "$page"): $warnings"
done

text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$man_dir/veltrix-cli.1" 2>/dev/null)
commands=$("$cli" --help | sed -n '/^Subcommands:/,/^$/p' | awk 'NF && !/:$/ {print $1}')
[[ -n $commands ]] || fail "no commands in veltrix-cli --help"
for command in $commands; do
  grep -q "^   $command\$" <<<"$text" || fail "no section for $command"
  for option in $("$cli" "$command" --help | grep -oE '^  --[a-z-]+'); do
    grep -q -- "$option" <<<"$text" || fail "$command's $option is not on the page"
  done
done
echo "manual pages format cleanly; every command and option is on veltrix-cli's page"
