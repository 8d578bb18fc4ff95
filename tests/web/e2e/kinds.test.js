// Every shipped example, of every kind, through the page as a user takes it: solved by its kind's
// default method, paged to its last page and back, its page exported as PNG, and shared by link
// and reopened in another tab, where it solves to the same summary.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const h = require('./helpers');

// Every file there is a model, whatever its kind: a chapter that adds its example is tested too.
const examples = fs.readdirSync(h.EXAMPLES, { withFileTypes: true }).filter((e) => e.isFile() && !e.name.startsWith('.'))
  .map((e) => e.name).sort();

let session;
let page;

before(async () => {
  session = await h.openPage();
  page = session.page;
});

after(async () => {
  assert.deepEqual(session.errors.map(String), []);
  await session.close();
});

async function solvedSummary(tab) {
  await tab.click('#solve');
  await tab.waitForFunction(() => window.orvessa.result && !document.getElementById('viewer').hidden && document.getElementById('state').textContent);
  return tab.textContent('#summary');
}

for (const name of examples) {
  test(`${name}: solved, paged, exported as PNG, shared by link and reopened`, async () => {
    await h.openExample(page, name);
    await page.waitForFunction(() => window.orvessa.kind !== null);
    const summary = await solvedSummary(page);
    assert.notEqual(summary.trim(), '', 'a summary');
    const pages = await page.evaluate(() => window.orvessa.result.pages);
    assert.ok(pages.length >= 2, `${pages.length} pages`);
    // Every page is drawn, with its title as the state.
    for (let i = 1; i < pages.length; ++i) {
      await page.click('#next');
      await h.waitForState(page, pages[i]);
      assert.ok(await page.evaluate(() => window.orvessa.ops.some((op) => op[0] === 'text')), pages[i]);
    }
    assert.equal(await page.isDisabled('#next'), true);
    await page.keyboard.press('Home');
    await h.waitForState(page, pages[0]);

    const png = await h.download(page, () => h.choose(page, 'export-menu', 'export-png'));
    assert.match(png.suggestedFilename(), new RegExp(`^${name.replace(/\.[^.]+$/, '')}-.+\\.png$`));
    assert.equal((await h.readDownload(png)).subarray(1, 4).toString(), 'PNG');

    await page.click('#share');
    await page.waitForSelector('#share-box[open]');
    const link = await page.inputValue('#share-link');
    await page.keyboard.press('Escape');
    const other = await session.browser.context.newPage();
    await other.goto(link);
    await h.started(other);
    assert.equal(await other.inputValue('#model'), await page.inputValue('#model'));
    assert.equal(await solvedSummary(other), summary);
    await other.close();
  });
}
