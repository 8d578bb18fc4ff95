// What the end-to-end tests do on the page again and again.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const { serve } = require('./site_server');
const { launch } = require('./browser');

const SITE = path.resolve(process.env.ORVESSA_SITE || path.join(__dirname, '../../../build-web/web/site'));
const EXAMPLES = path.join(__dirname, '../../../examples');
const WORKED = 'max z = 2x1 + 3x2\nwhen\nx1 + 2x2 <= 8\n4x1 <= 16\n4x2 <= 12';

// A served site, a browser and a page on it, for the tests of one file.
async function openPage(options = {}) {
  const site = await serve(SITE);
  const browser = await launch(options);
  const page = await browser.context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(new Error(m.text()));
  });
  await page.goto(site.url);
  await started(page);
  return {
    site, browser, page, errors,
    async close() {
      await browser.close();
      site.close();
    },
  };
}

const started = (page) => page.waitForFunction(() => window.orvessa?.started);

async function solve(page, model, method, { bland = false } = {}) {
  await page.fill('#model', model);
  if (method) await page.selectOption('#method', method);
  if (await page.isEnabled('#bland')) await page.setChecked('#bland', bland);
  await page.click('#solve');
}

const state = (page) => page.textContent('#state');

async function waitForState(page, text) {
  await page.waitForFunction((t) => document.getElementById('state').textContent === t, text);
}

// The texts the page on show printed, and the colour each was printed in.
function printed(page) {
  return page.evaluate(() => {
    let color = '0,0,0';
    const texts = [];
    for (const op of window.orvessa.ops) {
      if (op[0] === 'color') color = op.slice(1).join(',');
      if (op[0] === 'text') texts.push({ text: op[1], x: op[2], y: op[3], width: op[4], color });
    }
    return texts;
  });
}

// How many pixels of the box at (x, y) are red on the canvas tiles, as the page shows them.
function redPixels(page, { x, y, width }, height = 16) {
  return page.evaluate(({ x, y, width, height }) => {
    let count = 0;
    for (let dx = 0; dx < width; ++dx) {
      for (let dy = 0; dy < height; ++dy) {
        const p = window.orvessa.view.pixel(x + dx, y + dy);
        if (p && p[0] > 180 && p[1] < 90 && p[2] < 90) ++count;
      }
    }
    return count;
  }, { x, y, width, height });
}

// Chooses an item of one of the page's menus (文件, 示例模型, 导出, 帮助).
async function choose(page, menu, item) {
  if (!(await page.getAttribute(`#${menu}`, 'open') !== null)) await page.click(`#${menu} > summary`);
  await page.click(`#${item}`);
}

async function openExample(page, name) {
  await page.setInputFiles('#open', path.join(EXAMPLES, name));
  await page.waitForFunction((n) => window.orvessa.fileName === n, name);
}

// Answers the next box that asks for a file name, and waits for the download it starts.
async function download(page, click, name) {
  const waiting = page.waitForEvent('download');
  await click();
  await page.waitForSelector('#prompt[open]');
  if (name !== undefined) await page.fill('#prompt-field', name);
  await page.click('#prompt-ok');
  return waiting;
}

async function readDownload(item) {
  const chunks = [];
  for await (const chunk of await item.createReadStream()) chunks.push(chunk);
  return Buffer.concat(chunks);
}

// Every answer of 练习模式 has come back from the worker.
const settled = (page) => page.waitForFunction(() => window.orvessa.shown.pending.size === 0);
const practised = (page) => page.evaluate(() => window.orvessa.practice.state);

// A click on the page at the middle of a printed text.
async function clickText(page, t) {
  const box = await page.evaluate(() => document.querySelector('.page-sizer').getBoundingClientRect().toJSON());
  await page.mouse.click(box.x + t.x + t.width / 2, box.y + t.y + 8);
}

// A flow's next answer, as the second 提示 names it (the only one when the round is over), given as
// a student gives it: + or − chosen, δ typed and the vertex clicked in its circle; θ typed and
// pressed; 得不到标号 or 没有路了 pressed. Gives what the hints said and the state after the answer.
async function answerFlowFromHint(page) {
  const hints = [];
  for (;;) {
    await page.click('#practice-hint');
    await settled(page);
    hints.push((await practised(page)).verdict);
    if (hints.length === 2 || /按“/.test(hints[0])) break;
  }
  const told = hints[hints.length - 1];
  const label = /^提示：下一个是(.+?)，标号\(([+−])(.+?), (.+?)\)。$/.exec(told);
  const theta = /^提示：θ=(.+?)。$/.exec(told);
  if (label) {
    await page.selectOption('#practice-sign', label[2]);
    await page.fill('#practice-number', label[4]);
    for (const t of (await printed(page)).filter((p) => p.text === label[1])) {
      await clickText(page, t);
      await settled(page);
      if ((await practised(page)).verdictKind !== 'note') break;
    }
  } else if (theta) {
    await page.fill('#practice-number', theta[1]);
    await page.click('#practice-theta');
    await settled(page);
  } else {
    await page.click('#practice-no-path');
    await settled(page);
  }
  return { hints, label, theta: theta && theta[1], state: await practised(page) };
}

// Ends a file's session: the page threw nothing, and its browser is closed whatever it threw, so
// that a fault fails the file rather than leaving it hanging to the test's time limit.
async function closeWithoutErrors(session) {
  try {
    assert.deepEqual(session.errors.map(String), []);
  } finally {
    await session.close();
  }
}

module.exports = {
  closeWithoutErrors, settled, practised, clickText, answerFlowFromHint,
  SITE, EXAMPLES, WORKED, openPage, started, solve, state, waitForState, printed, redPixels, choose, openExample, download,
  readDownload,
};
