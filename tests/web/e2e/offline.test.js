// A page a class can use without anyone running a server: the first load stays under 2 MB (the
// module and the page compressed, the font cut to the program's characters), a service worker
// keeps it so that, once loaded, it solves offline, and its manifest makes it installable.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./helpers');
const { serve } = require('./site_server');
const { launch } = require('./browser');

const FIRST_LOAD_LIMIT = 2 * 1024 * 1024;

let site;
let browser;

before(async () => {
  site = await serve(h.SITE);
  browser = await launch();
});

after(async () => {
  await browser?.close();
  site?.close();
});

test('the first load is under 2 MB, and the page once loaded works offline', async () => {
  const page = await browser.context.newPage();
  const responses = [];
  page.on('response', (response) => responses.push(response));
  const start = Date.now();
  await page.goto(site.url);
  await h.started(page);
  const startedAfter = Date.now() - start;
  await page.evaluate(() => document.fonts.ready);
  await page.evaluate(() => navigator.serviceWorker.ready);
  let bytes = 0;
  const files = [];
  for (const response of responses) {
    const sizes = await response.request().sizes();
    bytes += sizes.responseBodySize + sizes.responseHeadersSize;
    files.push(`${new URL(response.url()).pathname} ${sizes.responseBodySize}`);
  }
  console.log(`the first load took ${(bytes / 1024).toFixed(0)} kB, ready to solve after ${startedAfter} ms: ${files.join(', ')}`);
  assert.ok(files.some((f) => f.startsWith('/orvessa_web.wasm')), 'the module is counted');
  assert.ok(bytes < FIRST_LOAD_LIMIT, `${bytes} bytes`);

  const manifest = await (await page.request.get(`${site.url}manifest.webmanifest`)).json();
  assert.equal(manifest.display, 'standalone');
  assert.ok(manifest.icons.some((icon) => icon.sizes === '512x512'));

  // The worker that holds the pages controls the page from its next load on.
  await page.reload();
  await h.started(page);
  assert.equal(await page.evaluate(() => !!navigator.serviceWorker.controller), true);
  await browser.context.setOffline(true);
  try {
    const offlineStart = Date.now();
    await page.reload();
    await h.started(page);
    console.log(`offline, from its service worker, ready after ${Date.now() - offlineStart} ms`);
    await h.solve(page, h.WORKED, 'twophase');
    await h.waitForState(page, '标准化方程');
    assert.match(await page.textContent('#summary'), /目标函数值：max z = 14/);
    await h.choose(page, 'help-menu', 'manual');
    await page.waitForSelector('#help[open] .manual article');
  } finally {
    await browser.context.setOffline(false);
  }
});
