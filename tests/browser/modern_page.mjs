// Drives the modern index page in Debian's chromium: folders by mouse and
// keyboard, the filter, the current page from "#" and in the frameset, the
// phone width, and axe-core on the sample site (light and dark) and on a
// generated site of 2,000 entries.
// Usage: node modern_page.mjs VELTRIX_CLI REPO_ROOT NODE_FOLDER [SCREENSHOT_DIR]
import fs from 'node:fs';
import path from 'node:path';
import {
  Checks, copySampleSite, fileUrl, generate, launch, loadPackages, seriousViolations, tempFolder,
  writeLargeSite,
} from './lib.mjs';

const [cli, repo, nodeFolder, shots] = process.argv.slice(2);
const { chromium, axeSource } = loadPackages(nodeFolder);
const checks = new Checks();
const work = tempFolder('veltrix-modern-');
const single = generate(cli, copySampleSite(repo, path.join(work, 'single')));
const frameset = generate(cli, copySampleSite(repo, path.join(work, 'frames')), ['--output', 'frameset']);
// 40 folders of 50 pages, one of them holding a folder of its own.
function nestedLargeSite(folder) {
  writeLargeSite(folder, 40, 50);
  fs.mkdirSync(path.join(folder, 'part007', 'inner'));
  for (let p = 0; p < 3; p++) {
    fs.writeFileSync(path.join(folder, 'part007', 'inner', `deep${p}.html`),
      `<html><head><title>Deep &amp; inner ${p}</title></head><body></body></html>\n`);
  }
  return folder;
}
const large = generate(cli, nestedLargeSite(path.join(work, 'large')));
const largeFrames = generate(cli, nestedLargeSite(path.join(work, 'large-frames')), ['--output', 'frameset']);
const browser = await launch(chromium);

const visible = (page, selector) => page.locator(selector).first().isVisible();
const focusedText = (page) => page.evaluate(() => document.activeElement.textContent.trim());
const focusedIsItem = (page) => page.evaluate(() => document.activeElement.getAttribute('role') === 'treeitem');
const expanded = (page, selector) => page.locator(selector).first().getAttribute('aria-expanded');

// A row the filter marks as found: it has the found rows' background.
const markColour = (page) => page.evaluate(() => {
  const probe = document.createElement('span');
  probe.setAttribute('role', 'treeitem');
  document.getElementById('toc').append(probe);
  const colour = getComputedStyle(probe).backgroundColor;
  probe.remove();
  return colour;
});
const marked = async (locator) => (await locator.evaluate((e) => getComputedStyle(e).backgroundColor)) === await markColour(locator.page());
const settled = (page) => page.waitForFunction(() => !document.getElementById('toc').hasAttribute('aria-busy'));
const tabStops = (page) => page.locator('#toc [tabindex="0"]').count();

// The large page's folders are made when first needed: by keyboard, by the
// filter (two levels down), by expand all.
async function largeChecks(page) {
  await page.goto(fileUrl(large));
  await page.locator('#toc [role=treeitem]').first().focus();
  for (let i = 0; i < 7; i++) await page.keyboard.press('ArrowDown');
  checks.ok(await focusedText(page) === 'part007', 'ArrowDown walks the closed folders', await focusedText(page));
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  checks.ok(await focusedText(page) === 'inner' && await focusedIsItem(page), 'ArrowRight opens a never-opened folder and enters it', await focusedText(page));
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  checks.ok(await focusedText(page) === 'Deep & inner 0', 'and the folder inside it', await focusedText(page));
  await page.keyboard.press('End');
  checks.ok(await focusedText(page) === 'part039', 'End reaches the last item shown', await focusedText(page));
  await page.keyboard.press('Home');
  await page.keyboard.press('*');
  checks.ok(await page.locator('#toc > li > [aria-expanded="false"]').count() === 0 &&
    await visible(page, '#toc a[href="part039/page049.html"]'), '"*" opens and fills every folder of the level');
  checks.ok(await tabStops(page) === 1, 'still one tab stop');

  await page.goto(fileUrl(large));
  await page.locator('#q').fill('inner 2');
  const deep = page.locator('#toc a[href="part007/inner/deep2.html"]');
  checks.ok(await deep.isVisible() && await marked(deep),
    'the filter finds an entry two never-opened folders down and opens its branch');
  checks.ok(await page.locator('#toc a[role=treeitem]:visible').count() === 1, 'and shows nothing else');
  await page.locator('#q').fill('inner');
  checks.ok(await page.locator('#toc a[role=treeitem]:visible').count() === 3, 'a wider query shows more');
  await page.locator('#q').press('Escape');
  checks.ok(!(await deep.isVisible()) && await page.locator('#toc [aria-expanded="true"]').count() === 0,
    'Escape closes the branches the filter opened');
  await page.locator('#q').fill('topic 1');
  await settled(page);
  checks.ok(await page.locator('#toc a[role=treeitem]:visible').count() === 550, 'a query matching many entries shows them all',
    String(await page.locator('#toc a[role=treeitem]:visible').count()));
  await page.locator('#q').fill('');
  await page.keyboard.press('Tab');
  checks.ok(await tabStops(page) === 1, 'the filter leaves one tab stop');

  await page.goto(fileUrl(large) + '#part007/inner/deep1.html');
  const current = page.locator('#toc [aria-current="page"]');
  checks.ok(await current.getAttribute('href') === 'part007/inner/deep1.html' && await current.isVisible(),
    '"#" + entry two never-opened folders down marks and shows it');

  await page.goto(fileUrl(large));
  await page.locator('#ex').click();
  await settled(page);
  checks.ok(await page.locator('#toc [aria-expanded="false"]').count() === 0 &&
    await page.locator('#toc a[role=treeitem]').count() === 2003, 'Expand all opens and fills every folder');
  await page.locator('#toc a[href="part039/page049.html"]').scrollIntoViewIfNeeded();
  checks.ok(await visible(page, '#toc a[href="part039/page049.html"]'), 'the last entry shows');
  checks.ok(await tabStops(page) === 1, 'one tab stop among the made items');
  await page.locator('#co').click();
  checks.ok(await page.locator('#toc [aria-expanded="true"]').count() === 0, 'Collapse all closes them');
}

// The frameset of a large page marks its first page, inside a folder never
// opened, and a page the content frame goes to. The frames see each other's
// addresses only where the browser lets file:// pages do so (a help viewer
// or a web server do).
async function largeFramesetChecks(page) {
  await page.goto(fileUrl(largeFrames));
  const index = page.frame({ name: 'INDEX' });
  await index.waitForSelector('#toc');
  const first = index.locator('#toc a[href="part000/page000.html"]');
  checks.ok(await first.getAttribute('aria-current') === 'page' && await first.isVisible(),
    'the large frameset marks and shows its first page');

  const open = await launch(chromium, ['--allow-file-access-from-files']);
  try {
    const framed = await open.context.newPage();
    await framed.goto(fileUrl(largeFrames));
    const openIndex = framed.frame({ name: 'INDEX' });
    await openIndex.waitForSelector('#toc');
    await framed.frame({ name: 'FILES' }).goto(fileUrl(path.join(path.dirname(largeFrames), 'part031', 'page017.html')));
    const marked = openIndex.locator('#toc [aria-current="page"]');
    for (let i = 0; i < 50 && (await marked.getAttribute('href')) !== 'part031/page017.html'; i++) await framed.waitForTimeout(100);
    checks.ok(await marked.getAttribute('href') === 'part031/page017.html' && await marked.isVisible(),
      'a page the content frame goes to is marked and shown in its never-opened folder');
  } finally {
    await open.close();
  }
}

try {
  const page = await browser.context.newPage();
  await page.goto(fileUrl(single));
  const folder = '#toc > li > [aria-expanded]';
  const nested = 'ul[role=group] a[role=treeitem]';

  // Closed from the start; one tab stop in the tree.
  checks.ok(await page.locator('#toc [aria-expanded="true"]').count() === 0, 'every folder starts closed');
  checks.ok(!(await visible(page, nested)), 'entries inside folders are hidden at first');
  checks.ok(await page.locator('#toc [tabindex="0"]').count() === 1, 'the tree is one tab stop');

  // Mouse.
  await page.locator(folder).first().click();
  checks.ok(await expanded(page, folder) === 'true', 'a click opens a folder');
  checks.ok(await page.locator(folder).first().locator('xpath=following-sibling::ul/li/*').first().isVisible(),
    'the opened folder shows its entries');
  await page.locator(folder).first().click();
  checks.ok(await expanded(page, folder) === 'false', 'a second click closes it');

  // Keyboard: Tab reaches the tree once, arrows walk and open, Home/End.
  await page.locator('#q').focus();
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  checks.ok(await focusedIsItem(page), 'Tab past the filter and buttons lands in the tree');
  await page.keyboard.press('Home');
  const firstFolderName = (await page.locator(folder).first().textContent()).trim();
  for (let i = 0; i < 20 && (await focusedText(page)) !== firstFolderName; i++) await page.keyboard.press('ArrowDown');
  checks.ok(await focusedText(page) === firstFolderName, 'ArrowDown reaches the first folder');
  await page.keyboard.press('ArrowRight');
  checks.ok(await expanded(page, folder) === 'true', 'ArrowRight opens the folder');
  await page.keyboard.press('ArrowRight');
  const child = await focusedText(page);
  checks.ok(child !== firstFolderName && await focusedIsItem(page), 'a second ArrowRight moves into it', child);
  await page.keyboard.press('ArrowLeft');
  checks.ok(await focusedText(page) === firstFolderName, 'ArrowLeft goes back to the folder');
  await page.keyboard.press('ArrowLeft');
  checks.ok(await expanded(page, folder) === 'false', 'ArrowLeft closes it');
  await page.keyboard.press('Enter');
  checks.ok(await expanded(page, folder) === 'true', 'Enter opens a folder');
  await page.keyboard.press('Enter');
  await page.keyboard.press('*');
  checks.ok(await page.locator('#toc > li > [aria-expanded="false"]').count() === 0, '"*" opens every folder of the level');
  await page.keyboard.press('End');
  const last = await page.evaluate(() => {
    const items = [...document.querySelectorAll('#toc [role=treeitem]')].filter((e) => e.offsetParent !== null);
    return items[items.length - 1].textContent.trim();
  });
  checks.ok(await focusedText(page) === last, 'End goes to the last visible entry');
  await page.keyboard.press('Home');
  const target = (await page.locator('#toc > li > [role=treeitem]').nth(2).textContent()).trim();
  await page.keyboard.type(target.slice(0, 3).toLowerCase());
  checks.ok((await focusedText(page)).toLowerCase().startsWith(target.slice(0, 3).toLowerCase()), 'typing moves to a matching entry', await focusedText(page));
  await page.locator('#co').click();
  checks.ok(await page.locator('#toc [aria-expanded="true"]').count() === 0, 'Collapse all closes every folder');
  await page.locator('#ex').click();
  checks.ok(await page.locator('#toc [aria-expanded="false"]').count() === 0, 'Expand all opens every folder');
  await page.locator('#co').click();

  // The filter finds an entry two folders deep and clears with Escape.
  const deep = page.locator('ul[role=group] ul[role=group] a[role=treeitem]').last();
  const deepText = (await deep.textContent()).trim();
  await page.locator('#q').fill(deepText);
  checks.ok(await deep.isVisible(), 'the filter shows an entry inside closed folders', deepText);
  checks.ok(await marked(deep), 'the match is highlighted');
  const context = page.locator('#toc [aria-expanded="true"]').first();
  checks.ok(await context.isVisible() && !(await marked(context)), 'the folders on its path are not');
  const shown = await page.evaluate(() => [...document.querySelectorAll('#toc a[role=treeitem]')].filter((e) => e.offsetParent !== null).length);
  checks.ok(shown >= 1 && shown < await page.locator('#toc a[role=treeitem]').count(), 'the filter narrows the tree', String(shown));
  checks.ok(/found/.test(await page.locator('#count').textContent()), 'the count is announced');
  if (shots) await page.screenshot({ path: path.join(shots, 'modern-filtered.png'), fullPage: true });
  await page.locator('#q').press('Escape');
  checks.ok(await page.locator('#q').inputValue() === '' && !(await deep.isVisible()), 'Escape clears the filter and the folders close again');

  // "#" + entry address marks and shows the current page.
  const address = await deep.getAttribute('href');
  await page.goto(fileUrl(single) + '#' + address);
  checks.ok(await page.locator(`#toc a[href="${address}"]`).getAttribute('aria-current') === 'page', '"#" + entry marks the current page');
  checks.ok(await page.locator(`#toc a[href="${address}"]`).isVisible(), 'the current page is shown inside its folders');
  if (shots) await page.screenshot({ path: path.join(shots, 'modern-light.png'), fullPage: true });

  // axe-core, light and dark.
  let violations = await seriousViolations(page, axeSource);
  checks.ok(violations.length === 0, 'axe: no serious or critical finding (sample site)', JSON.stringify(violations));
  await page.emulateMedia({ colorScheme: 'dark' });
  await page.goto(fileUrl(single) + '#' + address);
  violations = await seriousViolations(page, axeSource);
  checks.ok(violations.length === 0, 'axe: none in dark colours either', JSON.stringify(violations));
  if (shots) await page.screenshot({ path: path.join(shots, 'modern-dark.png'), fullPage: true });
  await page.emulateMedia({ colorScheme: 'light' });

  // A phone: nothing scrolls sideways with every folder open.
  await page.setViewportSize({ width: 320, height: 640 });
  await page.goto(fileUrl(single));
  await page.locator('#ex').click();
  const width = await page.evaluate(() => document.documentElement.scrollWidth);
  checks.ok(width <= 320, 'no sideways scrolling at 320 px', String(width));
  if (shots) await page.screenshot({ path: path.join(shots, 'modern-phone.png'), fullPage: true });
  await page.setViewportSize({ width: 1280, height: 720 });

  // 2,000 entries: closed folders are filled when first needed.
  await page.goto(fileUrl(large));
  checks.ok(await page.locator('#toc a[role=treeitem]').count() < 2000, 'a large page starts with its folders unfilled');
  await page.locator(folder).first().click();
  checks.ok(await page.locator('#g1 > li > a[role=treeitem]').count() === 50 && await visible(page, '#g1 a[role=treeitem]'),
    'opening a folder fills it');
  await page.goto(fileUrl(large) + '#part031/page017.html');
  checks.ok(await page.locator('#toc a[href="part031/page017.html"]').getAttribute('aria-current') === 'page',
    '"#" + entry finds an entry of an unfilled folder');
  violations = await seriousViolations(page, axeSource);
  checks.ok(violations.length === 0, 'axe: no serious or critical finding (2,000 entries)', JSON.stringify(violations));
  await page.locator('#q').fill('topic 37-4');
  const hits = await page.evaluate((c) => [...document.querySelectorAll('#toc a')]
    .filter((e) => e.checkVisibility() && getComputedStyle(e).backgroundColor === c).map((e) => e.textContent.trim()), await markColour(page));
  checks.ok(hits.includes('Topic 37-4') && hits.every((t) => t.toLowerCase().includes('topic 37-4')), 'the filter finds entries among 2,000', hits.join(','));
  await largeChecks(page);

  // An engine without what the tree needs: every folder shows its items.
  const old = await browser.context.newPage();
  await old.addInitScript(() => { delete Element.prototype.closest; });
  await old.goto(fileUrl(large));
  checks.ok(await old.locator('#toc a[role=treeitem]').count() === 2003 &&
    await old.locator('#toc a[href="part007/inner/deep2.html"]').isVisible(),
  'a large page shows every item where the tree cannot work');
  await old.close();

  // The frameset: the first page is current, a click moves the mark and the content.
  await page.goto(fileUrl(frameset));
  const index = page.frame({ name: 'INDEX' });
  await index.waitForSelector('#toc');
  const firstLink = index.locator('#toc a[role=treeitem]').first();
  checks.ok(await firstLink.getAttribute('aria-current') === 'page', 'the frameset marks its first page');
  const other = index.locator('#toc > li > a[role=treeitem]').last();
  const otherHref = await other.getAttribute('href');
  await other.click();
  const shownPage = () => decodeURIComponent(page.frame({ name: 'FILES' }).url());
  for (let i = 0; i < 50 && !shownPage().endsWith(decodeURIComponent(otherHref)); i++) await page.waitForTimeout(100);
  checks.ok(shownPage().endsWith(decodeURIComponent(otherHref)), 'the content frame shows the clicked page', shownPage());
  checks.ok(await other.getAttribute('aria-current') === 'page' && await firstLink.getAttribute('aria-current') === null,
    'a click in the frameset moves the mark and opens the page in the content frame');
  checks.ok(await page.locator('frame[name=FILES]').getAttribute('title') !== null, 'the content frame is titled');
  await largeFramesetChecks(page);
} catch (e) {
  checks.ok(false, 'the checks ran to their end', e.stack);
} finally {
  await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
}
process.exit(checks.failed ? 1 : 0);
