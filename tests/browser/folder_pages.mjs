// Folders linked to their own page (--folder-pages) in Debian's chromium:
// in the classic and the modern page, with pictures and without, the
// picture or twisty opens the folder and the caption follows the link; a
// large modern page whose linked folders are still data behaves the same.
// Usage: node folder_pages.mjs VELTRIX_CLI REPO_ROOT NODE_FOLDER
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { Checks, fileUrl, launch, loadPackages, seriousViolations, tempFolder, writeLargeSite } from './lib.mjs';

const [cli, , nodeFolder] = process.argv.slice(2);
const { chromium, axeSource } = loadPackages(nodeFolder);
const checks = new Checks();
const work = tempFolder('veltrix-folder-pages-');

function site(name, pages = [['a.html', 'Alpha'], ['guide/index.html', 'Guide Home'], ['guide/start.html', 'Start']]) {
  const folder = path.join(work, name);
  for (const [file, title] of pages) {
    fs.mkdirSync(path.dirname(path.join(folder, file)), { recursive: true });
    fs.writeFileSync(path.join(folder, file), `<html><head><title>${title}</title></head><body>${title}</body></html>\n`);
  }
  return folder;
}

const cases = [
  { what: 'classic page', args: [], twisty: '#toc > li:not(.item) > span', caption: '#toc > li:not(.item) > a',
    open: (page) => page.evaluate(() => document.querySelector('#toc > li:not(.item)').className === '') },
  { what: 'classic page without pictures', args: ['--set', 'UseImage=0'], twisty: '#toc > li:not(.item) > span',
    caption: '#toc > li:not(.item) > a',
    open: (page) => page.evaluate(() => document.querySelector('#toc > li:not(.item)').className === '') },
  { what: 'modern page', args: ['--style', 'modern'], twisty: '#toc a[aria-expanded] > i', caption: '#toc a[aria-expanded]',
    open: (page) => page.evaluate(() => document.querySelector('#toc a[aria-expanded]').getAttribute('aria-expanded') === 'true') },
  { what: 'modern page without pictures', args: ['--style', 'modern', '--set', 'UseImage=0'],
    twisty: '#toc a[aria-expanded] > i', caption: '#toc a[aria-expanded]',
    open: (page) => page.evaluate(() => document.querySelector('#toc a[aria-expanded]').getAttribute('aria-expanded') === 'true') },
];


// A large modern page: the folder "adv" inside "guide" links to its page and
// is written as data until "guide" opens.
async function checkLargePage() {
  const what = 'large modern page';
  const folder = site('large', [['guide/index.html', 'Guide Home'], ['guide/start.html', 'Start'],
    ['guide/adv/adv.html', 'Advanced Home'], ['guide/adv/deep.html', 'Deep Dive']]);
  writeLargeSite(folder, 11, 100);
  const index = execFileSync(cli, ['generate', folder, '--titles', 'title', '--yes', '--folder-pages', '--style', 'modern'],
    { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] }).trim();
  const html = fs.readFileSync(index, 'utf8');
  checks.ok(html.includes('id="tocdata"') && !html.includes('href="guide/adv/adv.html"'),
    `${what}: the nested linked folder is data`);
  const settled = (page) => page.waitForFunction(() => !document.getElementById('toc').hasAttribute('aria-busy'));
  const adv = '#toc a[aria-expanded][href="guide/adv/adv.html"]';
  const oneTabStop = (page) => page.evaluate(() => document.querySelectorAll('#toc [tabindex="0"]').length === 1);

  // The current page lookup finds the folder's page in the data: the folder is made and marked.
  let page = await browser.context.newPage();
  await page.goto(fileUrl(index) + '#guide/adv/adv.html');
  const marked = await page.evaluate(() => {
    const it = document.querySelector('#toc [aria-current="page"]');
    return it && [it.tagName, it.getAttribute('href'), it.getAttribute('aria-expanded'), it.offsetParent !== null];
  });
  checks.ok(JSON.stringify(marked) === '["A","guide/adv/adv.html","false",true]',
    `${what}: "#" + the folder's page marks the linked folder, shown and closed`, JSON.stringify(marked));
  checks.ok(await oneTabStop(page), `${what}: one tab stop after the lookup`);
  await page.close();

  // The filter finds the folder never opened by its name, and shows it as context for its items.
  page = await browser.context.newPage();
  await page.goto(fileUrl(index));
  await page.fill('#q', 'deep dive');
  await settled(page);
  const filtered = await page.evaluate((sel) => {
    const it = document.querySelector(sel);
    return it && [it.classList.contains('ctx'), !it.closest('li').hidden, it.getAttribute('aria-expanded'),
      document.querySelectorAll('#toc a[href="guide/adv/adv.html"]').length,
      document.getElementById('count').textContent];
  }, adv);
  checks.ok(JSON.stringify(filtered) === '[true,true,"true",1,"1 entry found"]',
    `${what}: the filter opens the linked folder as context of what it finds, listed once`, JSON.stringify(filtered));
  await page.close();

  // Mouse and keys on the folder made from the data.
  page = await browser.context.newPage();
  await page.goto(fileUrl(index));
  await page.locator('#toc a[aria-expanded][href="guide/index.html"] > i').click();
  const made = await page.evaluate((sel) => {
    const it = document.querySelector(sel);
    return it && [it.getAttribute('role'), it.getAttribute('tabindex'), it.firstElementChild.tagName,
      it.nextElementSibling.id === it.getAttribute('aria-owns'), it.nextElementSibling.children.length];
  }, adv);
  checks.ok(JSON.stringify(made) === '["treeitem","-1","I",true,0]',
    `${what}: opening "guide" makes "adv" a closed linked treeitem with a twisty`, JSON.stringify(made));
  await page.locator(`${adv} > i`).click({ position: { x: 4, y: 4 } });
  const opened = await page.evaluate((sel) => {
    const it = document.querySelector(sel);
    return [it.getAttribute('aria-expanded'), [...it.nextElementSibling.querySelectorAll('a')].map((a) => a.getAttribute('href'))];
  }, adv);
  checks.ok(JSON.stringify(opened) === '["true",["guide/adv/deep.html"]]',
    `${what}: its twisty opens it, its page not listed again inside`, JSON.stringify(opened));
  checks.ok(page.url().endsWith('/toc.html') && await oneTabStop(page), `${what}: stays on the index, one tab stop`, page.url());
  await page.focus(adv);
  await page.keyboard.press(' ');
  checks.ok(await page.evaluate((sel) => document.querySelector(sel).getAttribute('aria-expanded') === 'false', adv),
    `${what}: Space closes the linked folder`);
  const violations = await seriousViolations(page, axeSource);
  checks.ok(violations.length === 0, `${what}: no serious accessibility violation`, JSON.stringify(violations));
  await Promise.all([page.waitForURL(/guide\/adv\/adv\.html$/), page.keyboard.press('Enter')]);
  checks.ok(page.url().endsWith('/guide/adv/adv.html'), `${what}: Enter follows the link`, page.url());
  await page.goto(fileUrl(index));
  await page.locator('#toc a[aria-expanded][href="guide/index.html"] > i').click();
  const box = await page.locator(adv).boundingBox();
  await Promise.all([page.waitForURL(/guide\/adv\/adv\.html$/),
    page.locator(adv).click({ position: { x: box.width - 3, y: box.height / 2 } })]);
  checks.ok(page.url().endsWith('/guide/adv/adv.html'), `${what}: the caption follows the link`, page.url());
  await page.close();
}

const browser = await launch(chromium);
try {
  for (const c of cases) {
    const folder = site(c.what.replace(/ /g, '-'));
    const index = execFileSync(cli, ['generate', folder, '--titles', 'title', '--yes', '--folder-pages', ...c.args],
      { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] }).trim();
    const page = await browser.context.newPage();
    await page.goto(fileUrl(index));
    checks.ok(!(await c.open(page)), `${c.what}: the folder starts closed`);
    await page.locator(c.twisty).first().click({ position: { x: 4, y: 4 } });
    checks.ok(await c.open(page), `${c.what}: the picture or twisty opens the folder`);
    checks.ok(page.url().endsWith('/toc.html'), `${c.what}: and stays on the index page`, page.url());
    if (c.args.includes('modern')) {
      const violations = await seriousViolations(page, axeSource);
      checks.ok(violations.length === 0, `${c.what}: no serious accessibility violation`, JSON.stringify(violations));
    }
    await Promise.all([page.waitForURL(/guide\/index\.html$/), page.locator(c.caption).first().click()]);
    checks.ok(page.url().endsWith('/guide/index.html'), `${c.what}: the caption follows the link`, page.url());
    await page.close();
  }
  await checkLargePage();
} finally {
  await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
}
process.exit(checks.failed ? 1 : 0);
