# Sourced by the black-box scripts.
# copy_sample_site REPO TARGET: puts the sample site as the repository holds
# it into TARGET (fresh). In a git checkout the tracked files come from the
# index, so output a run wrote into examples/ (index pages, rebuilt pages)
# never reaches the tests; elsewhere the folder is copied as it is.
copy_sample_site() {
  local repo=$1 target=$2
  rm -rf "$target"
  mkdir -p "$target"
  if git -C "$repo" rev-parse --is-inside-work-tree >/dev/null 2>&1 &&
    [[ -n $(git -C "$repo" ls-files examples/sample-site) ]]; then
    local export
    export=$(mktemp -d)
    git -C "$repo" ls-files -z examples/sample-site |
      xargs -0 git -C "$repo" checkout-index --prefix="$export/" --
    cp -r "$export/examples/sample-site/." "$target"
    rm -rf "$export"
  else
    cp -r "$repo/examples/sample-site/." "$target"
  fi
}
