#!/usr/bin/env bash
# Opens the index page generated for the sample site in headless Chromium and
# clicks a folder: folders start closed, a click on the picture or on the
# folder's name opens and closes its list, and a SPAN inside a title is no
# picture. Skips when Chromium is missing.
# Usage: bash browser_folders.sh VELTRIX_CLI REPO_ROOT
set -euo pipefail
cli=$1
repo=$2
browser=$(command -v chromium || command -v chromium-browser || true)
if [[ -z $browser ]]; then
  echo "SKIP: chromium not installed"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/lib/sample_site.sh"
copy_sample_site "$repo" "$work/site"
# A title holding markup of its own: its SPAN must not be drawn as a picture.
printf '<html><head><title><span class="x">Styled</span> page</title></head><body>S</body></html>\n' \
  >"$work/site/styled.html"
"$cli" generate "$work/site" --titles title --yes --quiet

# A page beside the index that frames it, clicks and reports what it saw.
cat >"$work/site/check.html" <<'HTML'
<html><body><iframe id="f" src="toc.html"></iframe><pre id="out">no result</pre>
<script>
document.getElementById('f').onload = function() {
  var d = this.contentDocument, toc = d.getElementById('toc');
  var folder = toc.getElementsByTagName('LI')[0], list = toc.getElementsByTagName('UL')[0];
  var shown = function() { return d.defaultView.getComputedStyle(list).display; };
  var seen = [folder.className, shown()];
  folder.getElementsByTagName('SPAN')[0].click();
  seen.push(shown());
  folder.getElementsByTagName('A')[0].click();
  seen.push(shown());
  var titleSpan = d.querySelector('SPAN.x'), style = d.defaultView.getComputedStyle(titleSpan);
  seen.push(style.backgroundImage === 'none' && style.cssFloat === 'none' ? 'plain' : 'picture');
  document.getElementById('out').textContent = 'seen:' + seen.join(',');
};
</script></body></html>
HTML

dom=$(timeout 60 "$browser" --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
  --disable-background-networking --disable-component-update --disable-sync \
  --user-data-dir="$work/profile" --allow-file-access-from-files --virtual-time-budget=5000 \
  --dump-dom "file://$work/site/check.html" 2>/dev/null)
result=$(grep -o 'seen:[a-z]*,[a-z,]*' <<<"$dom" | head -n 1 || true)
[[ $result == "seen:close,none,block,none,plain" ]] || { echo "FAIL: got '$result'"; exit 1; }
echo PASS
