// The two-decimal method's largest model, 400 rows of 99 variables: its tableaux are drawn only
// where they are in view, so the first tableau shows its pivot's cell, no canvas outgrows the
// browser, and the tab holds no more than three times what orvessa-cli holds for the same run.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { serve } = require('./site_server');
const { launchBrowser } = require('./browser');
const h = require('./helpers');

// 400 rows of 99 variables, coefficients 1 to 9: a dense model that runs to the pivot limit.
function largestModel() {
  let seed = 7;
  const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648);
  const terms = () => Array.from({ length: 99 }, (_, j) => `${1 + (next() % 9)}x${j + 1}`).join(' + ');
  const lines = [`max z = ${terms()}`, 'when'];
  for (let i = 0; i < 400; ++i) lines.push(`${terms()} <= ${50 + (next() % 450)}`);
  return lines.join('\n');
}

// The resident memory of a process, in bytes.
function residentBytes(pid) {
  const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  return Number(/VmRSS:\s+(\d+) kB/.exec(status)[1]) * 1024;
}

// The most a native orvessa-cli run of the model holds, in bytes, and its time in seconds.
function nativePeak(cli, model) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'orvessa-largest-')), 'largest.lp');
  fs.writeFileSync(file, `${model.replace(/\n/g, '\r\n')}\r\n`);
  const script = 'import resource, subprocess, sys, time\n'
    + 'start = time.monotonic()\n'
    + 'subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL)\n'
    + 'print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss, time.monotonic() - start)';
  const [kilobytes, seconds] = String(execFileSync('/usr/bin/python3', ['-c', script, cli, file])).trim().split(' ').map(Number);
  fs.rmSync(path.dirname(file), { recursive: true, force: true });
  return { bytes: kilobytes * 1024, seconds };
}

let site;
let browser;
let page;

before(async () => {
  site = await serve(h.SITE);
  browser = await launchBrowser();
  page = await (await browser.newContext({ viewport: { width: 1280, height: 900 } })).newPage();
  await page.goto(site.url);
  await h.started(page);
});

after(async () => {
  await browser?.close();
  site?.close();
});

test('the first tableau of a 99 x 400 model is drawn with its pivot, and the tab stays near the native run', async () => {
  const model = largestModel();
  // Timed from the click: typing 300 kB into the editor is the test driver's time, not the page's.
  await page.fill('#model', model);
  await page.selectOption('#method', 'hundredths');
  const start = Date.now();
  await page.click('#solve');
  await page.waitForFunction(() => document.getElementById('state').textContent === '标准化方程', null, { timeout: 120000 });
  console.log(`the tab solved it and showed its first page in ${((Date.now() - start) / 1000).toFixed(1)} s`);
  await page.keyboard.press('ArrowRight');
  await page.waitForFunction(() => document.getElementById('state').textContent === '单纯形表：0', null, { timeout: 120000 });
  const mark = await page.evaluate(() => window.orvessa.drawing.firstMark);
  const size = await page.evaluate(() => [window.orvessa.drawing.right, window.orvessa.drawing.bottom]);
  assert.ok(size[0] > 16384 && size[1] > 8192, `a page of ${size} pixels, past what one canvas may hold`);
  // The view has scrolled to the pivot, and the pivot's cell is drawn in red.
  await page.waitForFunction(({ x, y }) => window.orvessa.view.pixel(x, y) !== null, mark);
  assert.ok((await h.redPixels(page, mark)) > 5, 'red pixels at the pivot');
  const largest = await page.evaluate(() => Math.max(...[...document.querySelectorAll('canvas')].map((c) => c.width * c.height)));
  assert.ok(largest <= 1024 * 1024 * 9, `the largest canvas has ${largest} pixels`);

  const cdp = await browser.newBrowserCDPSession();
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  const tab = Math.max(...processInfo.filter((p) => p.type === 'renderer').map((p) => residentBytes(p.id)));
  console.log(`the tab holds ${(tab / 2 ** 20).toFixed(0)} MB`);
  if (process.env.ORVESSA_NATIVE_CLI) {
    const { bytes: native, seconds } = nativePeak(process.env.ORVESSA_NATIVE_CLI, model);
    console.log(`orvessa-cli holds ${(native / 2 ** 20).toFixed(0)} MB at most and takes ${seconds.toFixed(1)} s`);
    assert.ok(tab <= 3 * native, `${tab} bytes in the tab against ${native} in orvessa-cli`);
  }
});

// Printing a run of such pages: tens of thousands of texts a page go to their sheets as pictures,
// so that the browser makes the PDF, one sheet a page, in seconds rather than never.
test('every page of the 99 x 400 run is printed, the large ones as pictures', async () => {
  await page.evaluate(() => { window.orvessa.keepPrintPages = true; });
  const start = Date.now();
  await h.choose(page, 'export-menu', 'export-pdf');
  const pages = await page.evaluate(() => window.orvessa.result.pages.length);
  await page.waitForFunction((n) => window.orvessa.printedPages === n && document.querySelectorAll('#print-pages .print-page').length === n,
    pages, { timeout: 240000 });
  console.log(`${pages} pages ready to print after ${((Date.now() - start) / 1000).toFixed(1)} s`);
  const pictures = await page.evaluate(() => document.querySelectorAll('#print-pages .print-page img').length);
  assert.ok(pictures >= pages - 1, `${pictures} of ${pages} sheets are pictures`);
  const pdf = String(await page.pdf({ preferCSSPageSize: true }));
  assert.equal((pdf.match(/\/Type\s*\/Page[^s]/g) || []).length, pages);
});
