// What the web page offers beside the desktop program: 写出对偶问题, 参数变化, 设定, 新建 and
// 另存为, the examples, the guide and the manual, the keys, export (PNG, print, handouts), a wide
// tableau's row names kept in view, Bland's rule greyed out, the share link and two tabs.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const path = require('node:path');
const h = require('./helpers');

let session;
let page;

before(async () => {
  session = await h.openPage();
  page = session.page;
});

after(() => h.closeWithoutErrors(session));

const NATIVE_CLI = process.env.ORVESSA_NATIVE_CLI;

test('Bland规则 is greyed out, keeping its tick, under the two-decimal method', async () => {
  await page.fill('#model', h.WORKED);
  await page.selectOption('#method', 'bigm');
  await page.setChecked('#bland', true);
  await page.selectOption('#method', 'hundredths');
  assert.equal(await page.isDisabled('#bland'), true);
  assert.equal(await page.isChecked('#bland'), true);
  await page.selectOption('#method', 'twophase');
  assert.equal(await page.isEnabled('#bland'), true);
  await page.setChecked('#bland', false);
});

test('Ctrl+Enter solves, from the editor too', async () => {
  await page.fill('#model', h.WORKED);
  await page.selectOption('#method', 'hundredths');
  await page.focus('#model');
  await page.keyboard.press('Control+Enter');
  await h.waitForState(page, '标准化方程');
  assert.match(await page.textContent('#summary'), /目标函数值：14/);
});

test('对偶单纯形法 solves the diet model from its slack basis to z = 9', async () => {
  await h.openExample(page, 'diet_min.lp');
  await page.selectOption('#method', 'dual');
  await page.click('#solve');
  await h.waitForState(page, '标准化方程');
  assert.match(await page.textContent('#summary'), /目标函数值：min z = 9/);
  assert.match(await page.textContent('#summary'), /对偶单纯形法/);
  await page.keyboard.press('End');
  await h.waitForState(page, '对偶问题');
});

test('写出对偶问题 puts the dual of the model in the editor, after asking', async () => {
  await h.openExample(page, 'diet_min.lp');
  await page.click('#write-dual');
  await page.waitForSelector('#question[open]');
  await page.click('#question-buttons button[value="yes"]');
  await page.waitForFunction(() => document.getElementById('model').value.startsWith('max'));
  assert.equal(await page.inputValue('#model'), 'max z = 4x1 + 6x2\nwhen\nx1 + x2 <= 2\nx1 + 3x2 <= 3');
  // A new model of its own: no file name, and leaving it asks first.
  assert.equal(await page.evaluate(() => [window.orvessa.fileName, window.orvessa.modified].join()), ',true');
  // A table has no dual.
  await page.fill('#model', 'min\n3 11 | 7\n1 9 | 4\n5 6');
  await page.waitForFunction(() => window.orvessa.kind === 'transportation');
  assert.equal(await page.isDisabled('#write-dual'), true);
});

test('参数变化 re-optimises from the final tableau, and 返回原问题 goes back to the run', async () => {
  await h.openExample(page, 'diet_min.lp');
  await page.selectOption('#method', 'twophase');
  await page.click('#solve');
  await h.waitForState(page, '标准化方程');
  if (await page.isHidden('#words')) await page.click('#words-toggle');
  await page.click('#what-if');
  await page.waitForSelector('#what-if-box[open]');
  assert.equal(await page.inputValue('#what-if-change'), 'b1=');
  // A change the model cannot take is told in the box, which stays open.
  await page.fill('#what-if-change', 'b9=1');
  await page.click('#what-if-run');
  await page.waitForFunction(() => document.getElementById('what-if-message').classList.contains('error'));
  assert.equal(await page.isVisible('#what-if-box'), true);
  await page.fill('#what-if-change', 'b1=6');
  await page.click('#what-if-run');
  await page.waitForSelector('#changed', { state: 'visible' });
  assert.match(await page.textContent('#changed-title'), /^参数变化后的再优化：/);
  await page.keyboard.press('End');
  await h.waitForState(page, '结果');
  // min z = 2x1 + 3x2 with x1 + x2 >= 6 and x1 + 3x2 >= 6: z = 12 at (6, 0), as glpsol finds.
  assert.ok((await h.printed(page)).some((t) => /12/.test(t.text)));
  await page.click('#changed-back');
  await page.waitForSelector('#changed', { state: 'hidden' });
  await page.keyboard.press('End');
  await h.waitForState(page, '对偶问题');
});

test('设定 sets the tableaux\' spacing; a number out of range leaves it as it was', async () => {
  const pivotCentre = async () => {
    const red = (await h.printed(page)).find((t) => t.color === '255,0,0');
    return red.x + red.width / 2;
  };
  await h.solve(page, h.WORKED, 'hundredths');
  await h.waitForState(page, '标准化方程');
  await page.keyboard.press('ArrowRight');
  await h.waitForState(page, '单纯形表：0');
  assert.ok(Math.abs((await pivotCentre()) - 300) < 0.5);
  for (const [typed, centre] of [['80', 450], ['200', 450], ['50', 300]]) {
    await h.choose(page, 'file-menu', 'settings');
    await page.fill('#setup-tableaux', typed);
    await page.click('#setup-ok');
    await page.waitForFunction((c) => {
      const ops = window.orvessa.ops;
      const i = ops.findIndex((op) => op[0] === 'color' && op[1] === 255);
      const text = ops.slice(i).find((op) => op[0] === 'text');
      return text && Math.abs(text[2] + text[4] / 2 - c) < 0.5;
    }, centre);
  }
});

test('新建 asks before it drops changes; 另存为 adds the kind\'s ending to a typed name', async () => {
  await page.fill('#model', 'max z = x1 + x2\nwhen\nx1 + x2 <= 4\nint\nx1\nx2');
  await page.waitForFunction(() => window.orvessa.kind === 'integer');
  await h.choose(page, 'file-menu', 'new');
  await page.waitForSelector('#question[open]');
  assert.equal(await page.textContent('#question-text'), '模型文本已修改，是否保存修改？');
  await page.click('#question-buttons button[value="cancel"]');
  assert.notEqual(await page.inputValue('#model'), '');
  const saved = await h.download(page, () => h.choose(page, 'file-menu', 'save-as'), 'mine');
  assert.equal(saved.suggestedFilename(), 'mine.IP');
  assert.equal(String(await h.readDownload(saved)), 'max z = x1 + x2\r\nwhen\r\nx1 + x2 <= 4\r\nint\r\nx1\r\nx2\r\n');
  // Saved: 新建 asks no more.
  await h.choose(page, 'file-menu', 'new');
  assert.equal(await page.inputValue('#model'), '');
  assert.equal(await page.isVisible('#question'), false);
});

test('示例模型 lists the examples under the desktop\'s titles and opens them', async () => {
  await page.click('#examples-menu > summary');
  await page.click('#examples button[data-example="production.lp"]');
  await page.waitForFunction(() => window.orvessa.fileName === 'production.lp');
  assert.equal(await page.textContent('#examples button[data-example="production.lp"]'), '生产计划（单纯形法入门例题）');
  assert.match(await page.inputValue('#model'), /^max z = 2x1 \+ 3x2/);
  assert.equal(await page.isVisible('#examples'), false);
});

test('模型写法, 使用手册 and 快捷键 open in the help box', async () => {
  await h.choose(page, 'help-menu', 'guide');
  await page.waitForSelector('#help[open]');
  assert.equal(await page.textContent('#help-title'), '模型写法');
  assert.match(await page.textContent('#help-body'), /Ctrl\+Enter/);
  assert.match(await page.textContent('#help-body'), /运输问题（表上作业法）/);
  await page.keyboard.press('Escape');
  await h.choose(page, 'help-menu', 'manual');
  await page.waitForSelector('#help[open] .manual article');
  assert.equal(await page.textContent('#help-title'), '使用手册');
  assert.match(await page.textContent('#help-body .manual nav'), /线性规划/);
  await page.keyboard.press('Escape');
  await h.choose(page, 'help-menu', 'keys');
  await page.waitForSelector('#help[open] table.keys');
  assert.match(await page.textContent('#help-body'), /Ctrl\+Alt\+N/);
  await page.keyboard.press('Escape');
});

test('a wide tableau scrolled sideways keeps its CB, 基 and b columns at the left edge', async () => {
  await page.setViewportSize({ width: 700, height: 800 });
  const variables = 15;
  const terms = Array.from({ length: variables }, (_, j) => `${j + 1}x${j + 1}`).join(' + ');
  const rows = Array.from({ length: 4 }, (_, i) => `${Array.from({ length: variables }, (_, j) => `${1 + ((i + j) % 5)}x${j + 1}`).join(' + ')} <= ${20 + i}`);
  await h.solve(page, [`max z = ${terms}`, 'when', ...rows].join('\n'), 'hundredths');
  await h.waitForState(page, '标准化方程');
  await page.keyboard.press('ArrowRight');
  await h.waitForState(page, '单纯形表：0');
  // The view has scrolled to the pivot, at the right; the row names stay in sight.
  assert.ok(await page.evaluate(() => document.getElementById('page-area').scrollLeft > 0));
  await page.waitForFunction(() => !window.orvessa.view.frozen.hidden);
  const name = (await h.printed(page)).find((t) => t.text === 'X16');
  const dark = await page.evaluate(({ x, y, width }) => {
    let count = 0;
    for (let dx = 0; dx < width; ++dx) for (let dy = 2; dy < 14; ++dy) {
      const p = window.orvessa.view.frozenPixel(x + dx, y + dy);
      if (p && p[0] < 120) ++count;
    }
    return count;
  }, name);
  assert.ok(dark > 5, `${dark} dark pixels of X16 at the left edge`);
  await page.setViewportSize({ width: 1280, height: 900 });
});

test('导出: the page as a PNG at twice its size, every page on a sheet of its own, and the handouts', async () => {
  await h.openExample(page, 'production.lp');
  await page.selectOption('#method', 'twophase');
  await page.click('#solve');
  await h.waitForState(page, '标准化方程');
  await page.keyboard.press('ArrowRight');
  await h.waitForState(page, '单纯形表：0');
  const png = await h.download(page, () => h.choose(page, 'export-menu', 'export-png'));
  assert.equal(png.suggestedFilename(), 'production-单纯形表0.png');
  const bytes = await h.readDownload(png);
  assert.equal(bytes.subarray(1, 4).toString(), 'PNG');
  const size = await page.evaluate(() => window.orvessa.lastPng);
  assert.equal(bytes.readUInt32BE(16), size.width);
  assert.ok(size.width > 2 * 300);

  // Print: one sheet a page, as many sheets in the PDF the browser makes.
  await page.evaluate(() => { window.orvessa.keepPrintPages = true; });
  await h.choose(page, 'export-menu', 'export-pdf');
  const pages = await page.evaluate(() => window.orvessa.result.pages.length);
  await page.waitForFunction((n) => document.querySelectorAll('#print-pages .print-page svg').length === n, pages);
  const pdf = String(await page.pdf({ preferCSSPageSize: true }));
  assert.equal((pdf.match(/\/Type\s*\/Page[^s]/g) || []).length, pages);
  await page.evaluate(() => { document.getElementById('print-pages').textContent = ''; });

  // The handouts are orvessa-cli's, byte for byte.
  for (const [button, format, ending] of [['export-latex', 'latex', '.tex'], ['export-markdown', 'markdown', '.md']]) {
    const handout = await h.download(page, () => h.choose(page, 'export-menu', button));
    assert.equal(handout.suggestedFilename(), `production${ending}`);
    const text = String(await h.readDownload(handout));
    assert.match(text, format === 'latex' ? /\\begin\{document\}/ : /^# /m);
    if (NATIVE_CLI) {
      const native = execFileSync(NATIVE_CLI, ['--method', 'twophase', '--format', format, 'production.lp'], { cwd: h.EXAMPLES });
      assert.equal(text, String(native), format);
    }
  }
});

test('分享链接 puts the model and its method in the address; opening it loads them, over the stored text', async () => {
  const model = 'min z = 2x1 + 3x2\nwhen\nx1 + x2 >= 4\nx1 + 3x2 >= 6';
  await page.fill('#model', model);
  await page.selectOption('#method', 'twophase');
  await page.setChecked('#bland', true);
  await page.click('#share');
  await page.waitForSelector('#share-box[open]');
  const link = await page.inputValue('#share-link');
  assert.match(link, /#m=[A-Za-z0-9_-]+&method=twophase&bland=on$/);
  await page.keyboard.press('Escape');

  // Another tab has stored another text since; the link's model wins in a new tab.
  const stored = await session.browser.context.newPage();
  await stored.goto(session.site.url);
  await h.started(stored);
  await stored.fill('#model', 'max z = x1 + x2\nwhen\nx1 <= 1');
  await stored.selectOption('#method', 'hundredths');
  await stored.close();
  const other = await session.browser.context.newPage();
  await other.goto(link);
  await h.started(other);
  assert.equal(await other.inputValue('#model'), model);
  assert.equal(await other.inputValue('#method'), 'twophase');
  assert.equal(await other.isChecked('#bland'), true);
  assert.match(await other.textContent('#notice'), /链接中的模型/);
  // The address drops the model, so that a reload keeps what is edited from then on.
  assert.equal(new URL(other.url()).hash, '');
  // Pasted into the address of an open page, a link loads too.
  await other.fill('#model', 'max z = x1 + x2\nwhen\nx1 <= 1');
  await other.goto(link);
  await other.waitForFunction((m) => document.getElementById('model').value === m, model);
  await other.close();
});

test('two tabs keep their own texts over a reload', async () => {
  const first = await session.browser.context.newPage();
  const second = await session.browser.context.newPage();
  for (const tab of [first, second]) {
    await tab.goto(session.site.url);
    await h.started(tab);
  }
  await first.fill('#model', 'max z = x1 + x2\nwhen\nx1 <= 1');
  await second.fill('#model', 'max z = x1 + x2\nwhen\nx2 <= 2');
  for (const tab of [first, second]) {
    await tab.reload();
    await h.started(tab);
  }
  assert.equal(await first.inputValue('#model'), 'max z = x1 + x2\nwhen\nx1 <= 1');
  assert.equal(await second.inputValue('#model'), 'max z = x1 + x2\nwhen\nx2 <= 2');
  await first.close();
  await second.close();
});

test('练习模式 on the simplex method: a wrong pivot framed in red, the new pivot row typed by hand', async () => {
  await h.openExample(page, 'production.lp');
  await page.selectOption('#method', 'hundredths');
  await page.click('#solve');
  await h.waitForState(page, '标准化方程');
  await page.click('#next');
  await h.waitForState(page, '单纯形表：0');
  const texts = await h.printed(page);
  const pivot = texts.find((t) => t.color === '255,0,0');
  await page.click('#practice-toggle');
  await page.waitForFunction(() => window.orvessa.practice.active);
  // No pivot shown: the page is the student's to work.
  await page.waitForFunction(() => !window.orvessa.ops.some((op) => op[0] === 'color' && op[1] === 255));
  const box = await page.evaluate(() => document.querySelector('.page-sizer').getBoundingClientRect().toJSON());
  const settle = () => page.waitForFunction(() => window.orvessa.shown.pending.size === 0);
  // X1's 1 in the first row: its Cj-Zj is not the largest.
  const wrong = texts.find((t) => t.y === pivot.y - 70 && t.x < pivot.x - 20 && t.x > 200);
  await page.mouse.click(box.x + wrong.x + wrong.width / 2, box.y + wrong.y + 8);
  await settle();
  const practised = () => page.evaluate(() => window.orvessa.practice.state);
  assert.equal((await practised()).verdictKind, 'wrong');
  assert.match(await page.textContent('#practice-verdict'), /^错误/);
  await page.waitForFunction(() => window.orvessa.ops.some((op) => op[0] === 'color' && op[1] === 255));
  await page.setChecked('#practice-hand-rows', true);
  await page.mouse.click(box.x + pivot.x + pivot.width / 2, box.y + pivot.y + 8);
  await settle();
  await page.waitForSelector('#practice-row-check');
  const fields = await page.$$('#practice-row input');
  assert.ok(fields.length > 3);
  for (const field of fields) await field.fill('7');
  await page.click('#practice-row-check');
  await settle();
  assert.match(await page.textContent('#practice-verdict'), /个数不对（已标红）/);
  await page.click('#practice-row-answer');
  await settle();
  assert.match(await page.textContent('#practice-verdict'), /红字是正确的值。/);
  await h.waitForState(page, '单纯形表：1');
  await page.click('#practice-toggle');
  await page.waitForFunction(() => !window.orvessa.practice.active);
});

test('练习模式 on a dynamic-programming route, as on the desktop: the tables row by row, hints, undo, the trace by clicks', async () => {
  await h.solve(page, 'route\nA -> B1 2\nA -> B2 1\nB1 -> C 1\nB2 -> C 2');
  await page.waitForFunction(() => /最短路线问题/.test(document.getElementById('summary').textContent));
  await page.click('#practice-toggle');
  await page.waitForFunction(() => window.orvessa.practice.active);
  const settle = () => page.waitForFunction(() => window.orvessa.shown.pending.size === 0);
  const practised = () => page.evaluate(() => window.orvessa.practice.state);
  const verdict = () => page.textContent('#practice-verdict');
  const answer = async (text) => {
    await page.fill('#practice-number', text);
    await page.click('#practice-enter');
    await settle();
    return verdict();
  };
  const press = async (button) => {
    await page.click(button);
    await settle();
    return verdict();
  };
  await h.waitForState(page, '第2阶段');
  // As on the desktop, the pages go only as far as the student has come.
  assert.equal((await practised()).pages.length, 2);
  assert.equal((await practised()).prompt, '第2阶段，s2 = B1 这一行：f2(B1) = ？');
  assert.equal(await answer('2'), '不对：这一行没有一格的值是 2；最后一个阶段每格就是阶段指标，取其中最小的。');
  assert.equal(await answer('1'), '对：这一行只有一个决策，f2(B1) = 1。');
  await answer('c');
  await answer('2');
  assert.equal(await answer('C'), '对：x2* = C。');
  await h.waitForState(page, '第1阶段');
  assert.equal(await press('#practice-hint'), '提示：先算出这一行每格的和（阶段指标加 f2），再取其中最小的。');
  assert.equal(await press('#practice-hint'), '提示：答案：f1(A) = 3。');
  await answer('3');
  assert.equal(await answer('B1或B2'), '对：x1* = B1或B2。各阶段的表都已做完，f1(A) = 3。再由 s1 = A 起顺序追踪最优策略。');
  await h.waitForState(page, '顺序追踪');
  assert.equal(await press('#practice-undo'), '已撤销上一个回答。');
  await h.waitForState(page, '第1阶段');
  await answer('B2, B1');
  await h.waitForState(page, '顺序追踪');
  assert.equal((await practised()).pages.length, 4);
  // The trace by clicks on the network's vertices, as a student points at the next one.
  const clickOn = async (name) => {
    const box = await page.evaluate(() => document.querySelector('.page-sizer').getBoundingClientRect().toJSON());
    const vertex = (await h.printed(page)).find((t) => t.text === name);
    await page.mouse.click(box.x + vertex.x + vertex.width / 2, box.y + vertex.y + 8);
    await settle();
    return verdict();
  };
  assert.equal(await clickOn('C'), '不对：从 A 没有弧通到 C。');
  assert.equal(await clickOn('B2'), '对：x1 = B2，s2 = B2。');
  assert.equal(await clickOn('C'), '对：x2 = C，s3 = C。追踪完毕。\n练习完成：回答了10次，答错2次。最优策略 A→B2→C，f1(A) = 3。');
  const end = await practised();
  assert.equal(end.finished, true);
  assert.equal(end.canHint, false);
  await page.click('#practice-toggle');
  await page.waitForFunction(() => !window.orvessa.practice.active);
});
