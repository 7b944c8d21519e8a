// Folders linked to their own page (--folder-pages) in Debian's chromium:
// in the classic and the modern page, with pictures and without, the
// picture or twisty opens the folder and the caption follows the link.
// Usage: node folder_pages.mjs VELTRIX_CLI REPO_ROOT NODE_FOLDER
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { Checks, fileUrl, launch, loadPackages, seriousViolations, tempFolder } from './lib.mjs';

const [cli, , nodeFolder] = process.argv.slice(2);
const { chromium, axeSource } = loadPackages(nodeFolder);
const checks = new Checks();
const work = tempFolder('veltrix-folder-pages-');

function site(name) {
  const folder = path.join(work, name);
  for (const [file, title] of [['a.html', 'Alpha'], ['guide/index.html', 'Guide Home'],
    ['guide/start.html', 'Start']]) {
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
} finally {
  await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
}
process.exit(checks.failed ? 1 : 0);
