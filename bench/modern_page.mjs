// Times modern.html of FOLDER against floor.html, written here, in headless
// chromium (see modern_page.sh). Usage: node modern_page.mjs FOLDER NODE_FOLDER RUNS
import fs from 'node:fs';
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

// The floor: every page of the corpus in nested closed <details>.
function floorList(folder, relative) {
  let html = '';
  const names = fs.readdirSync(path.join(folder, relative), { withFileTypes: true })
    .sort((a, b) => Number(b.isDirectory()) - Number(a.isDirectory()) || a.name.localeCompare(b.name));
  for (const entry of names) {
    const child = relative ? `${relative}/${entry.name}` : entry.name;
    if (entry.isDirectory()) html += `<li><details><summary>${entry.name}</summary><ul>${floorList(folder, child)}</ul></details>\n`;
    else if (/\.html?$/.test(entry.name) && !['modern.html', 'floor.html', 'toc.html'].includes(entry.name)) html += `<li><a href="${encodeURI(child)}">${entry.name}</a>\n`;
  }
  return html;
}
fs.writeFileSync(path.join(folder, 'floor.html'),
  `<!DOCTYPE html><html lang="en"><meta charset="utf-8"><title>floor</title><ul>${floorList(folder, '')}</ul></html>\n`);

const page = await browser.context.newPage();
const floor = [], modern = [];
for (let run = 0; run < runs + 1; run++) {
  const f = await interactive(page, 'floor.html');
  const m = await interactive(page, 'modern.html');
  if (run > 0) { floor.push(f); modern.push(m); }  // the first pair warms the caches
}
const ratios = floor.map((f, i) => modern[i] / f);
console.log(`interactive: modern ${median(modern).toFixed(0)} ms, floor ${median(floor).toFixed(0)} ms, ` +
  `modern/floor ${median(ratios).toFixed(2)} (median of ${runs}; goal: modern under 300 ms)`);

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
