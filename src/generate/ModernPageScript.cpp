/*
 * Supplies the modern index page's scripts as CR LF text. A head snippet tags the document when
 * the browser has what the tree needs. The tree script then drives #toc as a tree widget, with
 * keys, a filter, expand and collapse all, current page marking, and lazy groups built from
 * #tocdata. That script is one template with @{name} marks, which Expand fills with the
 * folder-link parts or deletes; each public function builds its text once in a function-local
 * static and returns a view of it.
 */
#include "generate/ModernPageScript.h"

#include <string>

namespace veltrix {
namespace {

// Generated documents end every line in CR LF.
std::string WithCrLf(std::string_view text) {
  // A CR is put before every LF. The texts here contain bare LFs only; a CR already present would
  // be kept in front of the added one. The reserve allows one extra byte per 16 characters, so 160
  // characters reserve 170.
  std::string result;
  result.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

// Runs in the head, before the body exists. It appends " js" (the space keeps existing classes
// apart) to the html element's class only when querySelector, Element and
// Element.prototype.closest exist. The tree script looks for that class and for closest on the
// tree. Missing either, it only calls showEverything, which fills each lazy group from #tocdata
// (through JSON, or by evaluating the text where JSON is absent); it adds no handlers and leaves
// the filter bar hidden.
constexpr std::string_view kHeadScript =
    "<script>if(document.querySelector&&window.Element&&Element.prototype.closest)"
    "document.documentElement.className+=' js'</script>\n";

// ES5 on purpose, and ES3 up to the test of what the tree needs: help
// viewers embed older engines.
constexpr std::string_view kTreeScript = R"js(<script>
(function () {
  var d = document, tree = d.getElementById('toc');
  if (!tree) return;
  if (!tree.closest || d.documentElement.className.indexOf('js') < 0) { showEverything(); return; }
  var q = d.getElementById('q'), count = d.getElementById('count');
  d.querySelector('.bar').hidden = false;

  // An engine without what the tree needs shows every folder open, as
  // without script; a large page's folders get their items here.
  function showEverything() {
    var source = d.getElementById('tocdata'), all, ul;
    if (!source) return;
    try {
      all = window.JSON ? JSON.parse(source.text) : new Function('return ' + source.text)();
    } catch (e) { return; }
    for (var k = 1; k < all.g.length; k++) if ((ul = d.getElementById('g' + k))) ul.innerHTML = itemsHtml(all, k);
  }

  function item(li) { return li ? li.firstElementChild : null; }
  function group(it) { var n = it.nextElementSibling; return n && n.tagName === 'UL' ? n : null; }
  function isFolder(it) { return it.hasAttribute('aria-expanded'); }
  function isOpen(it) { return it.getAttribute('aria-expanded') === 'true'; }
  function setOpen(it, open) {
    if (!isFolder(it) || isOpen(it) === open) return;
    if (open) fill(group(it));
    it.setAttribute('aria-expanded', open ? 'true' : 'false');
  }

  // A large page keeps the items of folders as data (#tocdata) and makes
  // them into tree items when a folder is first shown.
  var source = d.getElementById('tocdata'), data = null, filled = [];
  function loadData() {
    if (!data && source) {
      try { data = JSON.parse(source.textContent); } catch (e) { source = null; }
    }
    return data;
  }
  function number(ul) { return +ul.id.slice(1); }
  function address(g, r) { @{folderAddress}return typeof r[1] === 'string' ? g[0] + r[1] : r[1][0]; }
  function itemsHtml(data, k) {
    var g = data.g[k], to = data.to ? '" target="' + data.to + '">' : '">', h = '', r, icon;
    for (var i = 1; i < g.length; i++) {
      r = g[i];
      icon = !data.img ? '' : r.length > 2 ? '<i style="' + data.s[r[2]] + '"></i>' : '<i></i>';
@{linkedFolderItem}      h += typeof r[1] === 'number'
        ? '<li role="none"><span role="treeitem" tabindex="-1" aria-expanded="false" aria-owns="g' + r[1] + '">' +
          icon + r[0] + '</span><ul role="group" id="g' + r[1] + '"></ul></li>'
        : '<li role="none"><a role="treeitem" tabindex="-1" href="' + address(g, r) + to + icon + r[0] + '</a></li>';
    }
    return h;
  }
  function fill(ul) {
    var k = ul && source ? number(ul) : 0;
    if (!k || filled[k] || !loadData()) return;
    filled[k] = 1;
    // Out of view, a made group skips style and layout; until first shown it
    // counts as its rows' height.
    ul.style.cssText = 'content-visibility:auto;contain-intrinsic-size:auto ' + (1.7 * (data.g[k].length - 1)) + 'em';
    ul.innerHTML = itemsHtml(data, k);
    if (index) attach(k, ul);
  }
  function fillAll() {
    if (!source) return;
    var groups = tree.getElementsByTagName('ul');
    for (var i = 0; i < groups.length; i++) fill(groups[i]);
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

  // Every item in tree order, made once: its text in lower case, its
  // parent's position, its list item once made, and the states the filter
  // last gave it (shown; "ctx", shown but not found), so a keystroke touches
  // only what changes.
  var index = null;
  var scratch = null;
  function plainText(html) {
    if (html.indexOf('&') < 0 && html.indexOf('<') < 0) return html;
    if (!/<|&(?!(?:amp|lt|gt|quot|#39);)/.test(html)) {
      return html.replace(/&(amp|lt|gt|quot|#39);/g, function (m, e) {
        return e === 'amp' ? '&' : e === 'lt' ? '<' : e === 'gt' ? '>' : e === 'quot' ? '"' : "'";
      });
    }
    if (!scratch) scratch = d.implementation.createHTMLDocument('').body;
    scratch.innerHTML = html;
    return scratch.textContent;
  }
  function buildIndex() {
    if (index) return;
    loadData();
    var X = { n: 0, text: [], parent: [], folder: [], node: [], kids: [] };
    function add(text, parent, k, li) {
      X.text.push(text.toLowerCase()); X.parent.push(parent); X.folder.push(k); X.node.push(li);
      return X.n++;
    }
    function walkData(k, parent) {
      var g = data.g[k], kids = X.kids[k] = [], r, at;
      for (var i = 1; i < g.length; i++) {
        r = g[i];
        if (typeof r[1] === 'number') { at = add(plainText(r[0]), parent, r[1], null); kids.push(at); walk(r[1], null, at); }
        else kids.push(add(plainText(r[0]), parent, 0, null));
      }
    }
    function walk(k, ul, parent) {
      if (k && !ul && filled[k]) ul = d.getElementById('g' + k);
      if (k && (!ul || (source && !filled[k]))) { walkData(k, parent); return; }
      for (var li = ul.firstElementChild; li; li = li.nextElementSibling) {
        var it = item(li), g = group(it), at = add(it.textContent, parent, g ? number(g) : 0, li);
        if (g) walk(number(g), g, at);
      }
    }
    walk(0, tree, -1);
    var n = X.n;
    X.shown = new Uint8Array(n); X.ctx = new Uint8Array(n); X.match = new Uint8Array(n);
    X.inherit = new Uint8Array(n); X.below = new Uint8Array(n);
    for (var i = 0; i < n; i++) X.shown[i] = 1;
    index = X;
  }
  // Group k was just made: its items' list items, shown, and marked as the
  // filter (if on) would.
  function attach(k, ul) {
    var kids = index.kids[k], li = ul.firstElementChild;
    if (!kids) return;
    for (var j = 0; j < kids.length && li; j++, li = li.nextElementSibling) {
      var at = kids[j];
      index.node[at] = li; index.shown[at] = 1; index.ctx[at] = 0;
      if (filtering && !index.match[at]) { item(li).classList.add('ctx'); index.ctx[at] = 1; }
    }
  }
  function plain(address) { try { return decodeURIComponent(address); } catch (e) { return address; } }
  function samePage(address, wanted) {
    if (address.indexOf('&') >= 0) address = plainText(address);
    return (address.indexOf('%') >= 0 ? plain(address) : address) === wanted;
  }
  // The item linking to `wanted` (an address with %XX decoded): among the
  // items made, else in the data, whose folders are then made.
  function findAddress(wanted) {
    var links = tree.getElementsByTagName('a'), i, k, g, f, href;
    for (i = 0; i < links.length; i++) if ((href = links[i].getAttribute('href')) && samePage(href, wanted)) return links[i];
    if (!loadData()) return null;
    for (k = 1; k < data.g.length; k++) {
      if (filled[k]) continue;
      g = data.g[k];
      for (i = 1; i < g.length; i++) {
        if (typeof g[i][1] === 'number'@{unlinkedFolder} || !samePage(address(g, g[i]), wanted)) continue;
        var chain = [], holder = folderHolders();
        for (f = k; f; f = holder[f]) chain.unshift(f);
        for (f = 0; f < chain.length; f++) fill(d.getElementById('g' + chain[f]));
        return item(d.getElementById('g' + k).children[i - 1]);
      }
    }
    return null;
  }
  // holder[k]: the group holding folder k (undefined for the tree's own).
  function folderHolders() {
    var holder = [];
    for (var k = 1; k < data.g.length; k++) {
      for (var g = data.g[k], i = 1; i < g.length; i++) if (typeof g[i][1] === 'number') holder[g[i][1]] = k;
    }
    return holder;
  }

  function markCurrent(it, scroll) {
    var old = tree.querySelector('[aria-current="page"]');
    if (old && old !== it) { old.removeAttribute('aria-current'); old.removeAttribute('aria-selected'); }
    if (!it) return;
    it.setAttribute('aria-current', 'page'); it.setAttribute('aria-selected', 'true');
    if (scroll) { reveal(it); makeTabStop(it); if (it.scrollIntoView) it.scrollIntoView({ block: 'nearest' }); }
  }
  function showHash() {
    var wanted = plain(location.hash.slice(1));
    if (wanted) markCurrent(findAddress(wanted), true);
  }
  // The content frame's page, where the browser lets the index frame see it.
  function showFramePage(frame) {
    try {
      var url = frame.contentWindow.location.href.split('#')[0];
      var here = location.href.split('#')[0], folder = here.slice(0, here.lastIndexOf('/') + 1);
      var it = null, links = tree.getElementsByTagName('a');
      for (var i = 0; i < links.length && !it; i++) if (links[i].href.split('#')[0] === url) it = links[i];
      if (!it && url.indexOf(folder) === 0) it = findAddress(plain(url.slice(folder.length)));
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
    if (isFolder(it)@{clickOpens}) { setOpen(it, !isOpen(it)); e.preventDefault(); } else markCurrent(it, false);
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
        if (isFolder(it)@{keyOpens}) setOpen(it, !isOpen(it)); else { handled = e.key === ' '; if (!handled) markCurrent(it, false); }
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

  // Work on a large tree runs in slices of a few milliseconds, in tree
  // order, so the top shows at once and the page keeps answering; the tree
  // is busy until the last slice.
  var now = window.performance && performance.now ? function () { return performance.now(); } : Date.now;
  var slices = null, work = null;
  function runSlices(step, done, cancellable) {
    if (slices) clearTimeout(slices);
    slices = null;
    work = { step: step, done: done, cancellable: cancellable };
    tree.setAttribute('aria-busy', 'true');
    (function slice() {
      var until = now() + 20;
      while (step()) {
        if (now() > until) { slices = setTimeout(slice, 0); return; }
      }
      finished();
    })();
  }
  function finished() {
    var done = work && work.done;
    slices = work = null;
    tree.removeAttribute('aria-busy');
    if (done) done();
  }
  // Ends work in slices before other work on the tree: expanding stops
  // where it is, the filter and its clearing are brought to their end.
  function finishSlices() {
    if (!slices) return;
    clearTimeout(slices);
    if (!work.cancellable) while (work.step()) { /* to the end */ }
    finished();
  }

  function expandAll() {
    finishSlices();
    var stack = [];
    for (var li = tree.lastElementChild; li; li = li.previousElementSibling) stack.push(item(li));
    runSlices(function () {
      var it = stack.pop();
      if (!it) return false;
      if (isFolder(it) && !it.parentNode.hidden) {
        setOpen(it, true);
        for (var c = group(it).lastElementChild; c; c = c.previousElementSibling) if (isFolder(item(c))) stack.push(item(c));
      }
      return true;
    }, null, true);
  }
  function collapseAll() {
    finishSlices();
    var open = tree.querySelectorAll('[aria-expanded="true"]');
    for (var i = 0; i < open.length; i++) setOpen(open[i], false);
    var current = tree.querySelector('[aria-current="page"]');
    if (current) reveal(current);
  }
  d.getElementById('ex').addEventListener('click', expandAll);
  d.getElementById('co').addEventListener('click', collapseAll);

  var filtering = false, savedOpen = null;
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
  // Clearing shows every item again and gives folders back the state they
  // had before the filter, in slices; a filter typed meanwhile takes over.
  var clearing = false;
  function clearFilter() {
    q.value = '';
    if (highlights) highlights['delete']('hit');
    if (!filtering) return;
    filtering = false;
    clearing = true;
    tree.classList.remove('filtered');
    count.textContent = '';
    var X = index, at = 0;
    runSlices(function () {
      for (var end = Math.min(at + 256, X.n), li; at < end; at++) {
        if (!(li = X.node[at])) continue;
        if (!X.shown[at]) { li.hidden = false; X.shown[at] = 1; }
        if (X.folder[at] && isOpen(item(li)) !== (savedOpen[at] === 1)) { setOpen(item(li), savedOpen[at] === 1); at++; return true; }
      }
      return at < X.n;
    }, function () {
      clearing = false;
      savedOpen = null;
      var current = tree.querySelector('[aria-current="page"]');
      if (current) reveal(current);
    });
  }
  // Works out which items the filter shows, then brings the tree there,
  // touching only the items whose state changes.
  function applyFilter() {
    var wanted = q.value.replace(/^\s+|\s+$/g, '').toLowerCase(), i, p;
    if (!wanted) { clearFilter(); return; }
    buildIndex();
    var X = index, n = X.n, match = X.match, inherit = X.inherit, below = X.below, parent = X.parent, text = X.text;
    if (!filtering && !clearing) {
      savedOpen = new Uint8Array(n);
      for (i = 0; i < n; i++) if (X.folder[i] && X.node[i] && isOpen(item(X.node[i]))) savedOpen[i] = 1;
    }
    filtering = true;
    clearing = false;
    tree.classList.add('filtered');
    var hits = 0;
    for (i = 0; i < n; i++) {
      match[i] = text[i].indexOf(wanted) >= 0 ? 1 : 0;
      hits += match[i];
      p = parent[i];
      inherit[i] = p >= 0 && (match[p] || inherit[p]) ? 1 : 0;
      below[i] = 0;
    }
    for (i = n - 1; i >= 0; i--) if ((match[i] || below[i]) && parent[i] >= 0) below[parent[i]] = 1;
    count.textContent = hits === 1 ? '1 entry found' : hits ? hits + ' entries found' : 'No entry found';
    var ranges = [], at = 0;
    if (highlights) highlights['delete']('hit');
    runSlices(function () {
      for (var end = Math.min(at + 256, n); at < end; at++) {
        var li = X.node[at];
        if (!li) continue;
        var show = match[at] || inherit[at] || below[at] ? 1 : 0;
        if (X.shown[at] !== show) { li.hidden = !show; X.shown[at] = show; }
        if (!show) continue;
        var it = item(li);
        if (X.ctx[at] === match[at]) { X.ctx[at] = 1 - match[at]; it.classList.toggle('ctx', X.ctx[at] === 1); }
        if (match[at] && highlights && ranges.length < 100) {
          var r = rangeOf(it, text[at].indexOf(wanted), wanted.length);
          if (r && ranges.push(r) === 1) highlights.set('hit', new Highlight(r)); else if (r) highlights.get('hit').add(r);
        }
        // Opening makes a folder's items: time to look at the clock.
        if (X.folder[at] && isOpen(it) !== (below[at] === 1)) { setOpen(it, below[at] === 1); at++; return true; }
      }
      return at < n;
    });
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
  // The filter's arrays are made when the filter box is first entered, ahead
  // of the first keystroke.
  q.addEventListener('focus', function () {
    if (!index) setTimeout(function () { loadData(); setTimeout(buildIndex, 0); }, 0);
  });
})();
)js"
                                         "</script>\n";

// The tree script's parts for folders with their own page (folder pages),
// at the script's @{name} marks; without folder pages the marks go and the
// script is the plain one. A linked folder is an <a> treeitem: its picture
// or twisty (an <i>) and Space open it, a click on its caption and Enter
// follow its link. In the data it is [NAME, NUMBER, STYLE_INDEX or -1,
// ADDRESS].
struct ScriptPart {
  // The literal mark, "@{" + name + "}", as it stands in kTreeScript.
  std::string_view Mark;
  // Text put in place of the mark for folder pages; without them the mark is replaced by nothing.
  std::string_view FolderLinks;
};

// Five marks, each at one place in the template. folderAddress makes address() return r[3] for a
// folder record, whose r[1] is a group number. linkedFolderItem writes a record with more than
// three fields as an <a> folder item with href, an <i> styled when r[2] is 0 or more, and an empty
// group. unlinkedFolder lets findAddress match linked folders and skip only plain ones. clickOpens
// toggles a linked folder only on a click on its <i>. keyOpens lets Space toggle it, while Enter
// marks it current and follows the link.
constexpr ScriptPart kFolderLinkParts[] = {
    {"@{folderAddress}", "if (typeof r[1] === 'number') return r[3]; "},
    {"@{linkedFolderItem}",
     R"js(      if (r.length > 3) {
        h += '<li role="none"><a role="treeitem" tabindex="-1" aria-expanded="false" aria-owns="g' + r[1] +
          '" href="' + r[3] + to + (r[2] >= 0 ? '<i style="' + data.s[r[2]] + '"></i>' : '<i></i>') + r[0] +
          '</a><ul role="group" id="g' + r[1] + '"></ul></li>';
        continue;
      }
)js"},
    {"@{unlinkedFolder}", " && g[i].length < 4"},
    {"@{clickOpens}", " && (it.tagName !== 'A' || e.target.tagName === 'I')"},
    {"@{keyOpens}", " && (it.tagName !== 'A' || e.key === ' ')"},
};

// The script with each mark replaced by its folder-link part, or removed.
std::string Expand(std::string_view script, bool folderLinks) {
  // find takes the first occurrence only, so each mark is replaced once, and a mark absent from
  // the template is skipped. No part's text contains a mark, so the order of kFolderLinkParts does
  // not matter.
  std::string result(script);
  for (const ScriptPart& part : kFolderLinkParts) {
    const std::size_t at = result.find(part.Mark);
    if (at == std::string::npos) continue;
    // Without folder links the mark just goes: "isFolder(it)@{clickOpens})" becomes
    // "isFolder(it))", so any click on a folder toggles it and prevents the default.
    result.replace(at, part.Mark.size(), folderLinks ? part.FolderLinks : std::string_view());
  }
  return result;
}

}  // namespace

std::string_view ModernPageHeadScript() {
  // Built on the first call and kept for the program's life, since function-local statics are
  // initialised once, also under threads. The returned view therefore stays valid.
  static const std::string script = WithCrLf(kHeadScript);
  return script;
}

// The plain tree script. Keys on an item are ignored with Alt, Ctrl or Meta. Up and Down move
// through shown items in tree order, entering open folders. Right opens a closed folder or moves
// to its first shown child; Left closes an open folder or moves to the parent. Home and End go to
// the first and the deepest last item. Enter or Space toggles a folder, "*" opens every shown
// folder beside the item, and Escape clears a filter. Other single characters type ahead: keys
// within 700 ms build a prefix, and the first key searches from after the focused item, wrapping
// round.
std::string_view ModernPageScript() {
  // makeTabStop keeps tabindex 0 on one item only. In #tocdata, data.g[k] is group k: g[0] is an
  // address prefix, followed by records [html, subfolder group number or address tail, optional
  // style index into data.s]. An entry whose r[1] is not a string takes r[1][0] as its full
  // address. fill builds a group's items when it first opens, marks filled[k], and sets a
  // placeholder height of 1.7em per row, so 10 rows give 17em. findAddress searches made links
  // first, then unfilled data, and then fills the chain of groups from the top down to the hit.
  static const std::string script = WithCrLf(Expand(kTreeScript, false));
  // The filter trims and lower-cases the box text. It builds, once, an index of every item,
  // including those only in the data, with parents before children. A forward pass marks matches
  // and items under a match (parent matched or inherited); a backward pass marks ancestors of a
  // match. An item shows for any of the three, shown non-matches get class "ctx", and a folder is
  // open exactly when a match lies below it. Open states before the first filter are saved and
  // restored on clearing, and at most 100 hits are highlighted.
  return script;
}

// The script for folder pages, where a folder record with more than three fields is [html, group
// number, style index or -1, address] and its item is a link. It is built and kept like the plain
// one, and Finish puts only one of the two into a page.
std::string_view ModernFolderLinkPageScript() {
  // Long work runs in slices. runSlices calls the step function until it returns false, yielding
  // through setTimeout 0 once 20 ms have passed, with aria-busy on the tree until it finishes.
  // Filter and clear steps handle up to 256 items and return early after any open or close, since
  // opening may build a group. A new runSlices drops pending work without its done callback.
  // finishSlices stops expand all where it is, but first runs filter or clear work to its end.
  static const std::string script = WithCrLf(Expand(kTreeScript, true));
  // One item at a time carries aria-current and aria-selected. On load and on each hash change,
  // the %XX-decoded fragment is looked up; the item found has its folders opened, is made the tab
  // stop and is scrolled into view. In a frameset, the index listens for loads of the FILES frame
  // and matches the frame's address, without fragment, against links, then against the data when
  // it lies under the index page's folder. A refused access is caught, leaving only clicks to mark
  // the page. Before printing every group is filled, and focusing the filter box builds the index
  // early.
  return script;
}

}  // namespace veltrix
