// The page on a phone and for a screen reader: at 390 x 844 the page area keeps at least 300 px
// with 说明 open below it, nothing is wider than the screen, the buttons are big enough to tap, a
// sideways swipe pages; each page's texts are a hidden table, its 说明 a live region, and the
// focus shows where it is. On a wide screen the graph goes below rather than squeeze the tableau.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./helpers');

let session;
let page;

before(async () => {
  session = await h.openPage({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
  page = session.page;
});

after(() => h.closeWithoutErrors(session));

const documentWidth = () => page.evaluate(() => document.documentElement.scrollWidth);

test('at 390 x 844 the page area is at least 300 px wide with 说明 open, and nothing is wider than the screen', async () => {
  await h.solve(page, h.WORKED, 'hundredths');
  await h.waitForState(page, '标准化方程');
  await page.click('#next');
  await h.waitForState(page, '单纯形表：0');
  await page.click('#words-toggle');
  await page.click('#graph-toggle');
  await page.waitForFunction(() => window.orvessa.graphOps.length > 0);
  const area = await page.evaluate(() => document.getElementById('page-area').getBoundingClientRect().width);
  console.log(`the page area is ${area} px wide`);
  assert.ok(area >= 300, `${area} px`);
  // 说明 below the page, not beside it.
  const [pageBox, wordsBox] = await page.evaluate(() => ['page-area', 'words'].map((id) => document.getElementById(id).getBoundingClientRect().toJSON()));
  assert.ok(wordsBox.top >= pageBox.bottom, '说明 below the page');
  assert.ok((await documentWidth()) <= 390, `the document is ${await documentWidth()} px wide`);
  for (const id of ['solve', 'next', 'prev', 'words-toggle']) {
    const box = await page.evaluate((i) => document.getElementById(i).getBoundingClientRect().toJSON(), id);
    assert.ok(box.height >= 44 && box.width >= 44, `${id}: ${box.width} x ${box.height}`);
  }
  await page.setViewportSize({ width: 360, height: 740 });
  assert.ok((await documentWidth()) <= 360, `the document is ${await documentWidth()} px wide at 360`);
  await page.setViewportSize({ width: 390, height: 844 });
});

async function swipe(fromX, toX, y) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, x) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
  await touch('touchStart', fromX);
  for (let step = 1; step <= 5; ++step) await touch('touchMove', fromX + ((toX - fromX) * step) / 5);
  await touch('touchEnd', toX);
  await cdp.detach();
}

test('a sideways swipe on the page pages forward and back', async () => {
  await h.solve(page, 'max z = x1 + x2\nwhen\nx1 <= 3\nx2 <= 2', 'hundredths');
  await h.waitForState(page, '标准化方程');
  await page.evaluate(() => document.getElementById('page-area').scrollIntoView());
  const box = await page.evaluate(() => document.getElementById('page-area').getBoundingClientRect().toJSON());
  const y = box.top + Math.min(60, box.height / 2);
  // The standard-form page fits the area: a swipe cannot scroll it, so it pages.
  assert.equal(await page.evaluate(() => {
    const a = document.getElementById('page-area');
    return a.scrollWidth <= a.clientWidth;
  }), true);
  await swipe(box.left + box.width - 20, box.left + 40, y);
  await h.waitForState(page, '单纯形表：0');
  const again = await page.evaluate(() => document.getElementById('page-area').getBoundingClientRect().toJSON());
  await page.evaluate(() => { document.getElementById('page-area').scrollLeft = 0; });
  await swipe(again.left + 40, again.left + again.width - 20, again.top + 40);
  await h.waitForState(page, '标准化方程');
});

test('each page is a hidden table of its texts, its 说明 a live region, and the focus is visible', async () => {
  await h.solve(page, h.WORKED, 'hundredths');
  await h.waitForState(page, '标准化方程');
  await page.click('#next');
  await h.waitForState(page, '单纯形表：0');
  const table = await page.evaluate(() => {
    const t = document.getElementById('page-text');
    return { caption: t.caption.textContent, rows: [...t.rows].map((r) => [...r.cells].map((c) => c.textContent)) };
  });
  assert.equal(table.caption, '单纯形表：0');
  assert.ok(table.rows.some((row) => row.join(' ') === '0 X5 12 0 [4] 0 0 1'), JSON.stringify(table.rows));
  assert.equal(await page.getAttribute('#words-text', 'aria-live'), 'polite');
  assert.equal(await page.getAttribute('#page-area', 'aria-label'), '页面：单纯形表：0');
  await page.focus('#next');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Tab');
  const outline = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
  assert.notEqual(outline, 'none');
});

// A wide screen with 说明 and 图解法 open: the graph goes below rather than squeeze the tableau.
test('on a wide screen the tableau keeps its width beside 说明 and the graph', async () => {
  for (const width of [1400, 1920]) {
    await page.setViewportSize({ width, height: 900 });
    await h.solve(page, h.WORKED, 'hundredths');
    await h.waitForState(page, '标准化方程');
    await page.click('#next');
    await h.waitForState(page, '单纯形表：0');
    if (await page.isHidden('#words')) await page.click('#words-toggle');
    if (await page.isHidden('#graph-area')) await page.click('#graph-toggle');
    await page.waitForFunction(() => window.orvessa.graphOps.length > 0);
    const [area, tableau] = await page.evaluate(() => [document.getElementById('page-area').clientWidth, window.orvessa.drawing.right]);
    assert.ok(area >= tableau, `at ${width} px the page area is ${area} px for a tableau of ${tableau}`);
  }
  await page.setViewportSize({ width: 390, height: 844 });
});
