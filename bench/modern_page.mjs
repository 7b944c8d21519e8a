// Times classic.html and modern.html of FOLDER in headless chromium (see
// modern_page.sh). Usage: node modern_page.mjs FOLDER NODE_FOLDER RUNS
import path from 'node:path';
import { fileUrl, launch, loadPackages } from '../tests/browser/lib.mjs';

const [folder, nodeFolder, runsText] = process.argv.slice(2);
const runs = Number(runsText || 7);
const { chromium } = loadPackages(nodeFolder);
const browser = await launch(chromium);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Navigation start to the end of the load event and the frame after it.
async function interactive(page, file) {
  await page.goto(fileUrl(path.join(folder, file)), { waitUntil: 'load' });
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(() => {
    const nav = performance.getEntriesByType('navigation')[0];
    resolve(Math.max(nav.loadEventEnd, performance.now()));
  }, 0))));
}

const page = await browser.context.newPage();
const classic = [], modern = [];
for (let run = 0; run < runs + 1; run++) {
  const c = await interactive(page, 'classic.html');
  const m = await interactive(page, 'modern.html');
  if (run > 0) { classic.push(c); modern.push(m); }  // the first pair warms the caches
}
const ratios = classic.map((c, i) => modern[i] / c);
console.log(`interactive: modern ${median(modern).toFixed(0)} ms, classic ${median(classic).toFixed(0)} ms, ` +
  `modern/classic ${median(ratios).toFixed(2)} (median of ${runs}; goal: modern under 300 ms)`);

// The filter: each keystroke of a few queries, input to the next frame.
const entries = await page.locator('#toc a[role=treeitem]').count();
const title = (await page.locator('#toc a[role=treeitem]').nth(Math.floor(entries * 0.7)).textContent()).trim();
const times = [];
for (const query of [title.slice(0, 8), 'e', title]) {
  await page.locator('#q').fill('');
  await page.locator('#q').press('Escape');
  for (const key of query) {
    const ms = await page.evaluate((k) => new Promise((resolve) => {
      const q = document.getElementById('q');
      const start = performance.now();
      q.value += k;
      q.dispatchEvent(new Event('input'));
      void document.body.offsetHeight;
      requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start), 0));
    }), key);
    times.push(ms);
  }
}
console.log(`filter over ${entries} entries: ${times.length} keystrokes, median ${median(times).toFixed(1)} ms, ` +
  `slowest ${Math.max(...times).toFixed(1)} ms (goal: under 50 ms each)`);
await browser.close();
