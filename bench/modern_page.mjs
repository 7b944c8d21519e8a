// Times modern.html (or PAGE) of FOLDER against floor.html, written here, in headless
// chromium (see modern_page.sh); PAGE names another page of FOLDER to time
// in its place. Usage: node modern_page.mjs FOLDER NODE_FOLDER RUNS [PAGE]
import fs from 'node:fs';
import path from 'node:path';
import { fileUrl, launch, loadPackages } from '../tests/browser/lib.mjs';

const [folder, nodeFolder, runsText, pageName = 'modern.html'] = process.argv.slice(2);
const runs = Number(runsText || 7);
const { chromium } = loadPackages(nodeFolder);
const browser = await launch(chromium);
const sorted = (values) => [...values].sort((a, b) => a - b);
const median = (values) => sorted(values)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(0)} ms`;
const verdict = (value, goal) => `${value < goal ? 'meets' : 'MISSES'} the goal of ${goal} ms`;

// Navigation start to the end of the load event and the frame after it.
async function interactive(page, file) {
  await page.goto(fileUrl(path.join(folder, file)), { waitUntil: 'load' });
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(() => {
    const nav = performance.getEntriesByType('navigation')[0];
    resolve(Math.max(nav.loadEventEnd, performance.now()));
  }, 0))));
}

// The floor: every page of the corpus in nested closed <details>.
function floorList(folder, relative) {
  let html = '';
  const names = fs.readdirSync(path.join(folder, relative), { withFileTypes: true })
    .sort((a, b) => Number(b.isDirectory()) - Number(a.isDirectory()) || a.name.localeCompare(b.name));
  for (const entry of names) {
    const child = relative ? `${relative}/${entry.name}` : entry.name;
    if (entry.isDirectory()) html += `<li><details><summary>${entry.name}</summary><ul>${floorList(folder, child)}</ul></details>\n`;
    else if (/\.html?$/.test(entry.name) && !['modern.html', 'floor.html', 'toc.html', pageName].includes(entry.name)) html += `<li><a href="${encodeURI(child)}">${entry.name}</a>\n`;
  }
  return html;
}
fs.writeFileSync(path.join(folder, 'floor.html'),
  `<!DOCTYPE html><html lang="en"><meta charset="utf-8"><title>floor</title><ul>${floorList(folder, '')}</ul></html>\n`);

const page = await browser.context.newPage();
const floor = [], modern = [];
for (let run = 0; run < runs + 1; run++) {
  const f = await interactive(page, 'floor.html');
  const m = await interactive(page, pageName);
  if (run > 0) { floor.push(f); modern.push(m); }  // the first pair warms the caches
}
const ratios = floor.map((f, i) => modern[i] / f);
console.log(`interactive: modern ${ms(median(modern))} (fastest ${ms(sorted(modern)[0])}), floor ${ms(median(floor))}, ` +
  `modern/floor ${median(ratios).toFixed(2)} (median of ${runs}); ${verdict(median(modern), 300)}`);

// The same, as the page's main thread's CPU time (its tasks from navigation
// to interactive), which other work on a busy machine does not inflate.
const cdp = await browser.context.newCDPSession(page);
async function mainThreadCpu(file) {
  await page.goto('about:blank');
  const events = [];
  const collect = (e) => events.push(...e.value);
  cdp.on('Tracing.dataCollected', collect);
  const complete = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
  await cdp.send('Tracing.start', { categories: 'toplevel', transferMode: 'ReportEvents' });
  await interactive(page, file);
  await cdp.send('Tracing.end');
  await complete;
  cdp.off('Tracing.dataCollected', collect);
  const main = new Set(events.filter((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain').map((e) => `${e.pid}:${e.tid}`));
  return events.filter((e) => e.ph === 'X' && e.name === 'ThreadControllerImpl::RunTask' && main.has(`${e.pid}:${e.tid}`))
    .reduce((sum, e) => sum + (e.tdur || 0), 0) / 1000;
}
const floorCpu = [], modernCpu = [];
for (let run = 0; run < runs; run++) {
  floorCpu.push(await mainThreadCpu('floor.html'));
  modernCpu.push(await mainThreadCpu(pageName));
}
console.log(`main thread CPU to interactive: modern ${ms(median(modernCpu))}, floor ${ms(median(floorCpu))}, ` +
  `modern/floor ${(median(modernCpu) / median(floorCpu)).toFixed(2)}`);

// In the page: the time from an action to the next frame with layout done
// (what the reader waits for), to the end of the work the tree does in
// slices after it (while it is aria-busy), and the longest task in between
// (how long the page could not answer; tasks under 50 ms are not counted).
await page.addInitScript(() => {
  window.benchTasks = [];
  new PerformanceObserver((list) => { for (const e of list.getEntries()) window.benchTasks.push(e); })
    .observe({ type: 'longtask', buffered: true });
  window.benchAct = (act) => new Promise((resolve) => {
    const tree = document.getElementById('toc');
    const start = performance.now();
    act();
    void document.body.offsetHeight;
    // The next frame's rendering starts with its animation frame callbacks;
    // the forced layout there is the layout that frame paints.
    requestAnimationFrame(() => {
      void document.body.offsetHeight;
      const frame = performance.now() - start;
      (function settled() {
        if (tree.hasAttribute('aria-busy')) { requestAnimationFrame(() => setTimeout(settled, 0)); return; }
        const done = performance.now() - start;
        // Long tasks are reported a little after they end.
        setTimeout(() => {
          const longest = Math.max(0, ...window.benchTasks.filter((t) => t.startTime + t.duration > start).map((t) => t.duration));
          resolve({ frame, done, longest });
        }, 100);
      })();
    });
  });
});
const act = (fn, arg) => page.evaluate(([source, a]) => window.benchAct(() => (0, eval)(source)(a)), [fn.toString(), arg]);
const type = (key) => act((k) => { const q = document.getElementById('q'); q.value += k; q.dispatchEvent(new Event('input')); }, key);
const longestText = (t) => (t ? ms(t) : 'under 50 ms');
const describe = (r) => `next frame ${ms(r.frame)}, done ${ms(r.done)}, longest task ${longestText(r.longest)}`;

// The first keystroke, typed the moment the filter box has the focus (the
// filter's arrays are made then) and after a pause a person makes anyway.
await page.goto(fileUrl(path.join(folder, pageName)), { waitUntil: 'load' });
await page.focus('#q');
const instant = await type('p');
await page.goto(fileUrl(path.join(folder, pageName)), { waitUntil: 'load' });
await page.focus('#q');
await page.waitForTimeout(150);
const first = await type('p');
console.log(`first keystroke ("p", nearly every entry): ${describe(first)}; typed at once on focus: ${describe(instant)}; ` +
  `${verdict(first.frame, 50)}`);

// Further keystrokes of a few queries.
const entries = await page.locator('#toc a[role=treeitem]').count();
const title = (await page.locator('#toc a[role=treeitem]').nth(Math.floor(entries * 0.7)).textContent()).trim();
const times = [], done = [], longest = [], clears = [];
let slowest = { frame: 0 };
for (const query of [title.slice(0, 8), 'e', title]) {
  clears.push(await act(() => {
    const q = document.getElementById('q');
    q.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true, cancelable: true }));
  }));
  for (let i = 0; i < query.length; i++) {
    const r = await type(query[i]);
    times.push(r.frame); done.push(r.done); longest.push(r.longest);
    if (r.frame > slowest.frame) slowest = { ...r, typed: query.slice(0, i + 1) };
  }
}
console.log(`filter over ${entries} entries, ${times.length} keystrokes: next frame median ${ms(median(times))}, ` +
  `slowest ${ms(slowest.frame)} ("${slowest.typed}"); done median ${ms(median(done))}; ` +
  `longest task ${longestText(Math.max(...longest))}; ${verdict(median(times), 50)}`);
console.log(`Escape clearing the filter: ${clears.slice(1).map(describe).join('; ')}`);

// Expand all on a fresh page (every folder still to be made), then again.
await page.goto(fileUrl(path.join(folder, pageName)), { waitUntil: 'load' });
const expand = await act(() => document.getElementById('ex').click());
const collapse = await act(() => document.getElementById('co').click());
const again = await act(() => document.getElementById('ex').click());
console.log(`expand all: ${describe(expand)}; collapse all: ${describe(collapse)}; expand all again: ${describe(again)}; ` +
  `longest task ${longestText(Math.max(expand.longest, collapse.longest, again.longest))}`);
await browser.close();
