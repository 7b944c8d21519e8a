#include "generate/ModernPageScript.h"

#include <string>

namespace veltrix {
namespace {

// Generated documents end every line in CR LF.
std::string WithCrLf(std::string_view text) {
  std::string result;
  result.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

constexpr std::string_view kHeadScript =
    "<script>if(document.querySelector&&window.Element&&Element.prototype.closest)"
    "document.documentElement.className+=' js'</script>\n";

// ES5 on purpose: help viewers embed older engines.
constexpr std::string_view kTreeScript = R"js(<script>
(function () {
  var d = document, tree = d.getElementById('toc'), q = d.getElementById('q');
  var count = d.getElementById('count'), bar = d.querySelector('.bar');
  if (!tree || !tree.closest || d.documentElement.className.indexOf('js') < 0) return;
  bar.hidden = false;

  function item(li) { return li ? li.firstElementChild : null; }
  function group(it) { var n = it.nextElementSibling; return n && n.tagName === 'UL' ? n : null; }
  function isFolder(it) { return it.hasAttribute('aria-expanded'); }
  function isOpen(it) { return it.getAttribute('aria-expanded') === 'true'; }
  function setOpen(it, open) {
    if (!isFolder(it) || isOpen(it) === open) return;
    if (open) fill(group(it));
    it.setAttribute('aria-expanded', open ? 'true' : 'false');
  }
  // A large page keeps closed folders' items in VB until they are needed.
  var lazy = window.VB || null, parents = window.VP || [];
  function fill(g) {
    var k = g && lazy ? +g.id.slice(1) : 0;
    if (k && lazy[k]) { g.innerHTML = lazy[k]; lazy[k] = null; }
  }
  function fillAll() {
    if (!lazy) return;
    for (var k = 1; k < lazy.length; k++) if (lazy[k]) fill(d.getElementById('g' + k));
    lazy = null;
  }
  // Fills the folders down to the one whose data holds `href`.
  function fillTowards(href) {
    if (!lazy) return;
    for (var k = 1; k < lazy.length; k++) {
      if (lazy[k] && lazy[k].indexOf('href="' + href + '"') >= 0) {
        var chain = [];
        for (var f = k; f; f = parents[f]) chain.unshift(f);
        for (var i = 0; i < chain.length; i++) fill(d.getElementById('g' + chain[i]));
        return;
      }
    }
  }
  function firstShown(ul) { for (var li = ul.firstElementChild; li; li = li.nextElementSibling) if (!li.hidden) return li; return null; }
  function lastShown(ul) { for (var li = ul.lastElementChild; li; li = li.previousElementSibling) if (!li.hidden) return li; return null; }
  function parentItem(it) { var ul = it.parentNode.parentNode; return ul === tree ? null : item(ul.parentNode); }
  function first() { return item(firstShown(tree)); }
  function deepest(it) {
    for (var g = group(it); g && isOpen(it); g = group(it)) { var c = lastShown(g); if (!c) break; it = item(c); }
    return it;
  }
  function next(it) {
    var g = group(it);
    if (g && isOpen(it)) { var c = firstShown(g); if (c) return item(c); }
    for (var li = it.parentNode; li;) {
      for (var s = li.nextElementSibling; s; s = s.nextElementSibling) if (!s.hidden) return item(s);
      var ul = li.parentNode; if (ul === tree) return null; li = ul.parentNode;
    }
    return null;
  }
  function prev(it) {
    for (var s = it.parentNode.previousElementSibling; s; s = s.previousElementSibling) if (!s.hidden) return deepest(item(s));
    return parentItem(it);
  }

  var focused = tree.querySelector('[tabindex="0"]');
  function makeTabStop(it) { if (focused && focused !== it) focused.tabIndex = -1; it.tabIndex = 0; focused = it; }
  function focusItem(it) { if (it) { makeTabStop(it); it.focus(); } }
  function reveal(it) { for (var p = parentItem(it); p; p = parentItem(p)) setOpen(p, true); }

  function markCurrent(it, scroll) {
    var old = tree.querySelector('[aria-current="page"]');
    if (old && old !== it) { old.removeAttribute('aria-current'); old.removeAttribute('aria-selected'); }
    if (!it) return;
    it.setAttribute('aria-current', 'page'); it.setAttribute('aria-selected', 'true');
    if (scroll) { reveal(it); makeTabStop(it); if (it.scrollIntoView) it.scrollIntoView({ block: 'nearest' }); }
  }
  function plain(address) { try { return decodeURIComponent(address); } catch (e) { return address; } }
  function findLink(test) {
    var links = tree.getElementsByTagName('a');
    for (var i = 0; i < links.length; i++) if (test(links[i])) return links[i];
    return null;
  }
  function showHash() {
    var raw = location.hash.slice(1), wanted = plain(raw);
    if (!wanted) return;
    var test = function (a) { return plain(a.getAttribute('href')) === wanted; };
    var it = findLink(test);
    if (!it) { fillTowards(raw); if (wanted !== raw) fillTowards(wanted); it = findLink(test); }
    if (!it) { fillAll(); it = findLink(test); }
    markCurrent(it, true);
  }
  // The content frame's page, where the browser lets the index frame see it.
  function showFramePage(frame) {
    try {
      var url = frame.contentWindow.location.href.split('#')[0];
      var test = function (a) { return a.href.split('#')[0] === url; };
      var it = findLink(test);
      if (!it) { fillAll(); it = findLink(test); }
      markCurrent(it, true);
    } catch (e) { /* another origin: clicks still mark the page */ }
  }
  function watchFrame() {
    try {
      var frame = window.parent !== window && parent.document.getElementsByName('FILES')[0];
      if (frame) frame.addEventListener('load', function () { showFramePage(frame); });
    } catch (e) { /* file:// pages are separate origins in some browsers */ }
  }

  tree.addEventListener('click', function (e) {
    var it = e.target.closest('[role="treeitem"]');
    if (!it) return;
    makeTabStop(it);
    if (isFolder(it)) { setOpen(it, !isOpen(it)); e.preventDefault(); } else markCurrent(it, false);
  });

  var typed = '', typedAt = 0;
  function label(it) { return it.textContent.replace(/^\s+/, '').toLowerCase(); }
  function typeAhead(key) {
    var now = Date.now();
    typed = (now - typedAt > 700 ? '' : typed) + key.toLowerCase(); typedAt = now;
    var start = typed.length === 1 ? (next(focused) || first()) : focused, it = start;
    if (!it) return;
    do {
      if (label(it).indexOf(typed) === 0) { focusItem(it); return; }
      it = next(it) || first();
    } while (it && it !== start);
  }
  tree.addEventListener('keydown', function (e) {
    var it = e.target.closest('[role="treeitem"]');
    if (!it || e.altKey || e.ctrlKey || e.metaKey) return;
    makeTabStop(it);
    var handled = true, c;
    switch (e.key) {
      case 'ArrowDown': focusItem(next(it)); break;
      case 'ArrowUp': focusItem(prev(it)); break;
      case 'ArrowRight':
        if (isFolder(it)) { if (!isOpen(it)) setOpen(it, true); else if ((c = firstShown(group(it)))) focusItem(item(c)); }
        break;
      case 'ArrowLeft': if (isFolder(it) && isOpen(it)) setOpen(it, false); else focusItem(parentItem(it)); break;
      case 'Home': focusItem(first()); break;
      case 'End': c = lastShown(tree); if (c) focusItem(deepest(item(c))); break;
      case 'Enter': case ' ':
        if (isFolder(it)) setOpen(it, !isOpen(it)); else { handled = e.key === ' '; if (!handled) markCurrent(it, false); }
        break;
      case '*':
        for (c = it.parentNode.parentNode.firstElementChild; c; c = c.nextElementSibling) if (!c.hidden) setOpen(item(c), true);
        break;
      case 'Escape': handled = !!q.value; if (handled) clearFilter(); break;
      default:
        if (e.key.length === 1) typeAhead(e.key); else handled = false;
    }
    if (handled) e.preventDefault();
  });

  function setAll(open) {
    if (open) fillAll();
    var folders = tree.querySelectorAll('[aria-expanded]');
    for (var i = 0; i < folders.length; i++) setOpen(folders[i], open);
  }
  d.getElementById('ex').addEventListener('click', function () { setAll(true); });
  d.getElementById('co').addEventListener('click', function () {
    setAll(false);
    var current = tree.querySelector('[aria-current="page"]');
    if (current) reveal(current);
  });

  // The filter works on arrays made once: every list item in document order
  // with its label in lower case and its parent's position.
  var index = null, savedOpen = null, marked = [];
  function buildIndex() {
    fillAll();
    var lis = tree.getElementsByTagName('li'), n = lis.length, i;
    index = { n: n, li: new Array(n), it: new Array(n), text: new Array(n), parent: new Int32Array(n),
      folder: new Uint8Array(n), match: new Uint8Array(n), inherit: new Uint8Array(n), below: new Uint8Array(n) };
    for (i = 0; i < n; i++) {
      var li = lis[i], it = item(li), up = li.parentNode.parentNode;
      li._i = i; index.li[i] = li; index.it[i] = it;
      index.text[i] = it.textContent.toLowerCase();
      index.parent[i] = up.tagName === 'LI' ? up._i : -1;
      index.folder[i] = isFolder(it) ? 1 : 0;
    }
  }
  var highlights = window.CSS && CSS.highlights && window.Highlight ? CSS.highlights : null;
  function rangeOf(el, start, length) {
    var walk = d.createTreeWalker(el, 4), t, at = 0, r = d.createRange(), started = false;
    while ((t = walk.nextNode())) {
      var end = at + t.data.length;
      if (!started && start < end) { r.setStart(t, start - at); started = true; }
      if (started && start + length <= end) { r.setEnd(t, start + length - at); return r; }
      at = end;
    }
    return null;
  }
  function unmark() {
    for (var i = 0; i < marked.length; i++) marked[i].classList.remove('hit');
    marked = [];
    if (highlights) highlights.delete('hit');
  }
  function clearFilter() {
    q.value = '';
    unmark();
    if (!index) return;
    for (var i = 0; i < index.n; i++) {
      if (index.li[i].hidden) index.li[i].hidden = false;
      if (savedOpen && index.folder[i]) setOpen(index.it[i], savedOpen[i] === 1);
    }
    savedOpen = null;
    count.textContent = '';
    var current = tree.querySelector('[aria-current="page"]');
    if (current) reveal(current);
  }
  function applyFilter() {
    var wanted = q.value.replace(/^\s+|\s+$/g, '').toLowerCase(), i, p;
    if (!wanted) { clearFilter(); return; }
    if (!index) buildIndex();
    var n = index.n, match = index.match, inherit = index.inherit, below = index.below, parent = index.parent;
    if (!savedOpen) {
      savedOpen = new Uint8Array(n);
      for (i = 0; i < n; i++) if (index.folder[i] && isOpen(index.it[i])) savedOpen[i] = 1;
    }
    var hits = 0;
    for (i = 0; i < n; i++) {
      match[i] = index.text[i].indexOf(wanted) >= 0 ? 1 : 0;
      hits += match[i];
      p = parent[i];
      inherit[i] = p >= 0 && (match[p] || inherit[p]) ? 1 : 0;
      below[i] = 0;
    }
    for (i = n - 1; i >= 0; i--) if ((match[i] || below[i]) && parent[i] >= 0) below[parent[i]] = 1;
    unmark();
    var ranges = [];
    for (i = 0; i < n; i++) {
      var hide = !(match[i] || inherit[i] || below[i]), li = index.li[i];
      if (li.hidden !== hide) li.hidden = hide;
      if (index.folder[i]) setOpen(index.it[i], below[i] === 1);
      if (match[i]) {
        var it = index.it[i];
        it.classList.add('hit'); marked.push(it);
        if (highlights && ranges.length < 2000) {
          var r = rangeOf(it, index.text[i].indexOf(wanted), wanted.length);
          if (r) ranges.push(r);
        }
      }
    }
    if (highlights && ranges.length) highlights.set('hit', new Highlight(ranges[0]));
    if (highlights && ranges.length > 1) { var h = highlights.get('hit'); for (i = 1; i < ranges.length; i++) h.add(ranges[i]); }
    count.textContent = hits === 1 ? '1 entry found' : hits ? hits + ' entries found' : 'No entry found';
    var top = first();
    if (top) makeTabStop(top);
  }
  q.addEventListener('input', applyFilter);
  q.addEventListener('keydown', function (e) {
    if (e.key === 'Escape') { clearFilter(); e.preventDefault(); }
    else if (e.key === 'ArrowDown' || e.key === 'Enter') { var top = first(); if (top) { focusItem(top); e.preventDefault(); } }
  });

  window.addEventListener('beforeprint', fillAll);
  window.addEventListener('hashchange', showHash);
  showHash();
  watchFrame();
})();
)js"
                                         "</script>\n";

}  // namespace

std::string_view ModernPageHeadScript() {
  static const std::string script = WithCrLf(kHeadScript);
  return script;
}

std::string_view ModernPageScript() {
  static const std::string script = WithCrLf(kTreeScript);
  return script;
}

}  // namespace veltrix
