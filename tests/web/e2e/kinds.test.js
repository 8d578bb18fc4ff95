// Every shipped example, of every kind, through the page as a user takes it: solved by its kind's
// default method, paged to its last page and back, practised once where its kind has practice,
// its page exported as PNG, and shared by link and reopened in another tab, where it solves to
// the same summary.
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

after(() => h.closeWithoutErrors(session));

// One right answer in 练习模式, found as a student would: the run's own pivot, seen before practice
// hides it; each fate or mark in turn; the number the second hint gives; each zero in turn.
async function practiseOnce(page) {
  const practised = () => page.evaluate(() => window.orvessa.practice.state);
  const until = async (tries) => {
    for (const tryOne of tries) {
      await tryOne();
      if ((await practised()).verdictKind === 'right') return true;
    }
    return false;
  };
  const clickAt = async (t) => {
    const box = await page.evaluate(() => document.querySelector('.page-sizer').getBoundingClientRect().toJSON());
    await page.mouse.click(box.x + t.x + t.width / 2, box.y + t.y + 8);
  };
  // Every answer has come back from the worker.
  const settle = () => page.waitForFunction(() => window.orvessa.shown.pending.size === 0);
  // A dynamic-programming run's first answer, f of the last stage's first row: its first best
  // cell ("3+4=7") on the first stage page, seen before practice hides it.
  const firstBest = (await page.evaluate(() => window.orvessa.kind)) === 'dp'
    ? await (async () => {
      await page.keyboard.press('Home');
      await page.click('#next');
      await page.waitForFunction(() => window.orvessa.page === 1 && document.getElementById('state').textContent.startsWith('第'));
      const best = (await h.printed(page)).find((t) => t.color !== '0,0,0');
      return best.text.split('=').pop();
    })()
    : null;
  const pivot = (await page.evaluate(() => window.orvessa.result.tableauPages[1]))
    ? await (async () => {
      await page.keyboard.press('Home');
      await page.click('#next');
      await h.waitForState(page, '单纯形表：0');
      return (await h.printed(page)).find((t) => t.color === '255,0,0');
    })()
    : null;
  await page.click('#practice-toggle');
  await page.waitForFunction(() => window.orvessa.practice.active);
  const state = await practised();
  assert.equal(await page.isHidden('#summary'), true, 'no summary while practising');
  let right;
  if (state.kind === 'pivot') {
    if (!pivot) return assert.ok(state.finished);
    await h.waitForState(page, '单纯形表：0');
    right = await until([async () => { await clickAt(pivot); await settle(); }]);
  } else if (state.kind === 'tree') {
    right = await until(state.fates.map(({ fate }) => async () => { await page.click(`#practice-fate-${fate}`); await settle(); }));
  } else if (state.kind === 'table') {
    right = await until([true, false].map((pass) => async () => { await page.click(pass ? '#practice-pass' : '#practice-fail'); await settle(); }));
  } else if (state.kind === 'transport') {
    const check = state.pages.findIndex((title) => title.startsWith('检验数'));
    for (let i = state.page; i < check; ++i) await page.click('#next');
    await page.waitForFunction(() => window.orvessa.practice.state.onCheckPage);
    await page.click('#practice-hint');
    await settle();
    await page.click('#practice-hint');
    await settle();
    const number = /=\s*(.+?)。$/.exec((await practised()).verdict)[1];
    right = await until([async () => { await page.fill('#practice-number', number); await page.click('#practice-enter'); await settle(); }]);
  } else if (state.kind === 'project') {
    // The start event's earliest time is 0.
    right = await until([async () => { await page.fill('#practice-number', '0'); await page.click('#practice-enter'); await settle(); }]);
  } else if (state.kind === 'dp') {
    right = await until([async () => { await page.fill('#practice-number', firstBest); await page.click('#practice-enter'); await settle(); }]);
  } else if (state.kind === 'network') {
    // The second hint names the answer: the next P vertex, the next edge, or Floyd's entries still
    // to find (or that the step is done); the vertex's name in its circle, the edge half-way
    // between its two names, an entry somewhere among the page's texts.
    await page.click('#practice-hint');
    await settle();
    await page.click('#practice-hint');
    await settle();
    const told = (await practised()).verdict;
    const texts = await h.printed(page);
    const named = (name) => texts.filter((t) => t.text === name);
    const vertex = /下一个得到P标号的是(\w+)。/.exec(told);
    const edge = /边\[(\w+),(\w+)\]/.exec(told);
    let tries;
    if (vertex) {
      tries = named(vertex[1]).map((t) => () => clickAt(t));
    } else if (edge) {
      tries = named(edge[1]).flatMap((a) => named(edge[2]).map((b) => () => clickAt({
        x: (a.x + a.width / 2 + b.x + b.width / 2) / 2, width: 0, y: (a.y + b.y) / 2,
      })));
    } else if (/本步完成/.test(told)) {
      tries = [() => page.click('#practice-done')];
    } else {
      tries = texts.map((t) => () => clickAt(t));
    }
    right = await until(tries.map((tryOne) => async () => { await tryOne(); await settle(); }));
  } else if (state.kind === 'flow') {
    right = await until([async () => { await h.answerFlowFromHint(page); }]);
  } else if (state.kind === 'assignment') {
    const zeros = (await h.printed(page)).filter((t) => t.text === '0');
    right = await until(zeros.map((zero) => async () => { await clickAt(zero); await settle(); }));
  }
  assert.ok(right, `a right answer in ${state.kind} practice: ${(await practised()).verdict}`);
  // 撤销 takes it back; leaving practice brings the whole run back.
  await page.click('#practice-undo');
  await settle();
  assert.equal((await practised()).canUndo, false);
  await page.click('#practice-toggle');
  await page.waitForFunction(() => !window.orvessa.practice.active && !document.getElementById('summary').hidden);
  return true;
}

async function solvedSummary(tab) {
  await tab.click('#solve');
  await tab.waitForFunction(() => window.orvessa.result && !document.getElementById('viewer').hidden && document.getElementById('state').textContent);
  return tab.textContent('#summary');
}

for (const name of examples) {
  test(`${name}: solved, paged, practised, exported as PNG, shared by link and reopened`, async () => {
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

    // A kind with practice is practised once; the goal model and the cutting-plane method have none.
    const offered = await page.evaluate(() => window.orvessa.result.practice);
    assert.equal(await page.isVisible('#practice-toggle'), offered);
    if (offered) await practiseOnce(page);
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
