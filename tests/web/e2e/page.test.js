// The web edition as a user meets it, in headless Chromium: type a model, 解算, page through it,
// open a model file, cancel a long run, and every kind of model by its own methods.
//   ORVESSA_SITE=<build>/web/site node --test tests/web/e2e/
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const h = require('./helpers');

let session;
let page;

before(async () => {
  session = await h.openPage();
  page = session.page;
});

after(() => h.closeWithoutErrors(session));

test('the page font is served and loads', async () => {
  const faces = await page.evaluate(async () => (await document.fonts.load('13px "WenQuanYi Micro Hei"', '基')).length);
  assert.ok(faces > 0);
});

test('the worked example: standard form, tableau 0 with its labels and the red pivot', async () => {
  await h.solve(page, h.WORKED, 'hundredths');
  await h.waitForState(page, '标准化方程');
  assert.match(await page.textContent('#summary'), /目标函数值：14/);
  assert.equal(await page.textContent('header h1'), 'Orvessa（线性规划）');
  assert.ok((await h.printed(page)).some((t) => t.text === 'Max Z ='));

  await page.keyboard.press('ArrowRight');
  await h.waitForState(page, '单纯形表：0');
  const texts = await h.printed(page);
  for (const label of ['Cj->', 'CB', '基', 'b', 'X1', 'X2', 'X3', 'X4', 'X5', 'Cj-Zj']) {
    assert.ok(texts.some((t) => t.text === label), `label ${label}`);
  }
  const red = texts.filter((t) => t.color === '255,0,0');
  assert.deepEqual(red.map((t) => t.text), ['[4]']);
  // Centred on X2's column (x = 300 with the spacing of 50), in row 3 (y = 195).
  assert.ok(Math.abs(red[0].x + red[0].width / 2 - 300) < 0.5, `pivot centre ${red[0].x + red[0].width / 2}`);
  assert.equal(red[0].y, 195);
  // And the canvas shows it in red there.
  const redPixels = await h.redPixels(page, red[0]);
  assert.ok(redPixels > 5, `${redPixels} red pixels at the pivot`);

  await page.click('#next');
  await h.waitForState(page, '单纯形表：1');
  await page.click('#prev');
  await h.waitForState(page, '单纯形表：0');
  await page.click('#words-toggle');
  assert.match(await page.textContent('#words-text'), /X2/);
});

test('the diet model, opened from its file, by two-phase reaches z = 9 on the result page, then its dual', async () => {
  await h.openExample(page, 'diet_min.lp');
  await page.selectOption('#method', 'twophase');
  await page.setChecked('#bland', false);
  await page.click('#solve');
  await h.waitForState(page, '标准化方程');
  assert.match(await page.textContent('#summary'), /目标函数值：min z = 9/);
  // The last page writes the model's dual, as the desktop's viewer does.
  await page.keyboard.press('End');
  await h.waitForState(page, '对偶问题');
  assert.equal(await page.isDisabled('#next'), true);
  assert.ok((await h.printed(page)).some((t) => /max w = 4y1 \+ 6y2/.test(t.text)));
  await page.keyboard.press('ArrowLeft');
  await h.waitForState(page, '结果');
  assert.ok((await h.printed(page)).some((t) => /9/.test(t.text)));
  // The result page of the optimum carries the sensitivity tables, each cell on one line.
  if (await page.isHidden('#words')) await page.click('#words-toggle');
  await page.waitForSelector('#sensitivity table');
  assert.match(await page.textContent('#sensitivity'), /影子价格/);
  const wrapped = await page.evaluate(() => [...document.querySelectorAll('#sensitivity td, #sensitivity th')]
    .filter((cell) => cell.getClientRects().length > 0 && cell.scrollHeight > 2 * parseFloat(getComputedStyle(cell).lineHeight || '20')).length);
  assert.equal(wrapped, 0);
  // The graph of a two-variable model.
  await page.click('#graph-toggle');
  await page.waitForFunction(() => window.orvessa.graphOps.length > 0);
});

test('a transportation table, an assignment model and a goal model, opened from their files, by their own methods', async () => {
  await h.openExample(page, 'transport.tp');
  await page.waitForSelector('#transport-start', { state: 'visible' });
  assert.equal(await page.isHidden('#method'), true);
  await page.selectOption('#transport-start', 'northwest');
  await page.click('#solve');
  await page.waitForFunction(() => /总运费：\s*85/.test(document.getElementById('summary').textContent));
  assert.match(await page.textContent('#summary'), /初始方案：西北角法/);
  assert.equal(await h.state(page), '运价表');
  await page.keyboard.press('End');
  await page.waitForFunction(() => document.getElementById('next').disabled);
  assert.notEqual(await page.textContent('#words-text'), '');

  await h.openExample(page, 'hungarian_5x5.asg');
  await page.waitForSelector('#assignment-method', { state: 'visible' });
  await page.click('#solve');
  await page.waitForFunction(() => /指派/.test(document.getElementById('summary').textContent));
  assert.ok((await page.evaluate(() => window.orvessa.result.pages.length)) > 1);

  await h.openExample(page, 'goal_three_priorities.OP');
  await page.waitForSelector('#goal-method', { state: 'visible' });
  await page.click('#solve');
  await page.waitForFunction(() => /目标规划/.test(document.getElementById('summary').textContent));
  await page.keyboard.press('End');
  await page.waitForFunction(() => document.getElementById('next').disabled);
  assert.ok((await page.evaluate(() => window.orvessa.result.pages.length)) > 2);
});

test('a PERT network, opened from its file: its pages, their words, its probability', async () => {
  await h.openExample(page, 'project_pert.cpm');
  await page.waitForSelector('#project-method', { state: 'visible' });
  assert.equal(await page.isHidden('#method'), true);
  await page.click('#solve');
  await page.waitForFunction(() => /期望总工期：24/.test(document.getElementById('summary').textContent));
  assert.match(await page.textContent('#summary'), /在T=26前完工的概率：Φ\(1\.0142\)=0\.8448/);
  await h.waitForState(page, '三时估计（PERT）');
  await page.keyboard.press('ArrowRight');
  await h.waitForState(page, '双代号网络图');
  const names = (await h.printed(page)).map((t) => t.text);
  for (const name of ['A', 'E', 'H']) assert.ok(names.includes(name), name);
  await page.keyboard.press('End');
  await h.waitForState(page, '完工概率（PERT）');
  assert.match(await page.textContent('#words-text'), /P = Φ\(1\.0142\) = 0\.8448/);
});

// The second hint gives a time's formula ("tE(4) = max{…} = 7。") or the next critical activity
// ("工作C是关键工作。"), as a student might ask for each answer in turn.
test('a project network practised to its end: every tE and tL typed, the critical activities named, 选完了', async () => {
  const practised = () => page.evaluate(() => window.orvessa.practice.state);
  const settle = () => page.waitForFunction(() => window.orvessa.shown.pending.size === 0);
  await h.openExample(page, 'project_cpm.cpm');
  await page.click('#solve');
  await page.waitForFunction(() => /总工期：18/.test(document.getElementById('summary').textContent));
  await page.click('#practice-toggle');
  await page.waitForFunction(() => window.orvessa.practice.active);
  await settle();
  let times = 0;
  let named = 0;
  for (let answers = 0; !(await practised()).finished && answers < 40; ++answers) {
    const asked = await practised();
    assert.equal(await page.isVisible('#practice-done'), !!asked.done, asked.prompt);
    await page.click('#practice-hint');
    await settle();
    await page.click('#practice-hint');
    await settle();
    const hint = (await practised()).verdict;
    if (/按“选完了”/.test(hint)) {
      await page.click('#practice-done');
    } else {
      const answer = asked.done ? /工作(\w+)是关键工作/.exec(hint)[1] : /=\s*([^=\s]+)。$/.exec(hint)[1];
      if (asked.done) ++named; else ++times;
      await page.fill('#practice-number', answer);
      await page.click('#practice-enter');
    }
    await settle();
    assert.equal((await practised()).verdictKind, 'right', `${asked.prompt} ${hint}`);
  }
  const end = await practised();
  assert.ok(end.finished);
  // Eight events, each timed twice; A, C, E, G, H and I.
  assert.equal(times, 16);
  assert.equal(named, 6);
  assert.match(end.verdict, /关键路线：.*A→C→E→G→H/);
  assert.match(end.verdict, /总工期18。/);
  assert.ok(end.canUndo);
  await page.click('#practice-toggle');
  await page.waitForFunction(() => !window.orvessa.practice.active);
});

test('a dynamic-programming route, opened from its file: a table a stage from the last, best cells in red, then the trace', async () => {
  await h.openExample(page, 'route_shortest.dp');
  await page.waitForSelector('#dp-method', { state: 'visible' });
  await page.click('#solve');
  await page.waitForFunction(() => /最短路线问题/.test(document.getElementById('summary').textContent));
  assert.match(await page.textContent('#summary'), /最优路线：A→B1→C2→D1→E2→F2→G/);
  await h.waitForState(page, '问题与定义');
  if (await page.isHidden('#words')) await page.click('#words-toggle');
  assert.match(await page.textContent('#words-text'), /状态转移：s_\{k\+1\} = x_k。/);
  await page.click('#next');
  await h.waitForState(page, '第6阶段');
  await page.click('#next');
  await h.waitForState(page, '第5阶段');
  const red = (await h.printed(page)).filter((t) => t.color === '200,0,0').map((t) => t.text);
  assert.deepEqual(red, ['3+4=7', '2+3=5', '6+3=9']);
  assert.match(await page.textContent('#words-text'), /s5 = E1 时，x5 = F1 得 3 \+ 4 = 7 最小/);
  await page.keyboard.press('End');
  await h.waitForState(page, '顺序追踪');
  assert.ok((await h.printed(page)).some((t) => t.text === '最短路线：A→B1→C2→D1→E2→F2→G'));
});

test('a network: its pictures and table, a tree by the chosen method, and 说明 on every page', async () => {
  await h.openExample(page, 'shortest_dijkstra.nw');
  await page.waitForFunction(() => window.orvessa.kind === 'network');
  await page.click('#solve');
  await page.waitForFunction(() => /最短路长：13/.test(document.getElementById('summary').textContent));
  await h.waitForState(page, '网络图');
  for (let step = 1; step <= 4; ++step) await page.keyboard.press('ArrowRight');
  await h.waitForState(page, '步骤 4');
  const texts = await h.printed(page);
  assert.ok(texts.some((t) => t.text === '(4, v2)' && t.color === '200,0,0'), 'the new P label in red');
  assert.ok((await page.evaluate(() => window.orvessa.result.words))[4].includes('T(v3)=4'));
  await page.keyboard.press('End');
  await h.waitForState(page, '结果');
  assert.ok((await h.printed(page)).some((t) => t.text === 'v1→v2→v3→v5→v7'));

  // Only a spanning tree takes the tree methods: for a shortest path they are greyed out.
  await page.waitForFunction(() => document.getElementById('network-tree-method').disabled);
  await h.openExample(page, 'tree_kruskal.nw');
  await page.waitForSelector('#network-tree-method', { state: 'visible' });
  await page.waitForFunction(() => !document.getElementById('network-tree-method').disabled);
  await page.selectOption('#network-tree-method', 'prim');
  await page.click('#solve');
  await page.waitForFunction(() => /最小生成树（Prim法）/.test(document.getElementById('summary').textContent));
  const words = await page.evaluate(() => window.orvessa.result.words);
  assert.ok(words.every((w) => w !== ''), 'every page has its words');
});

test('flows, opened from their files: a round of labels with its backward arc, the cut, W(f) with its distances', async () => {
  await h.openExample(page, 'maxflow_backward_arc.nw');
  await page.waitForFunction(() => window.orvessa.kind === 'network');
  await page.click('#solve');
  await page.waitForFunction(() => /最大流量：9/.test(document.getElementById('summary').textContent));
  await h.waitForState(page, '网络图');
  for (let step = 1; step <= 4; ++step) await page.keyboard.press('ArrowRight');
  await h.waitForState(page, '第4轮');
  const texts = await h.printed(page);
  assert.ok(texts.some((t) => t.text === '(5,5)−2' && t.color === '200,0,0'), 'the backward arc in red with −θ');
  assert.ok((await page.evaluate(() => window.orvessa.result.words))[4].includes('a得到标号(−b, min{5, 2}=2)'));
  await page.keyboard.press('End');
  await h.waitForState(page, '结果');
  assert.ok((await page.evaluate(() => window.orvessa.result.words)).at(-1).includes('容量6+3=9'));

  await h.openExample(page, 'mincost_value.nw');
  await page.click('#solve');
  await page.waitForFunction(() => /最小费用：48/.test(document.getElementById('summary').textContent));
  await h.waitForState(page, '网络图');
  await page.keyboard.press('ArrowRight');
  await h.waitForState(page, '第1轮');
  assert.ok((await h.printed(page)).some((t) => t.text === 'd=4'), 'the cheapest path to vt is 4 long');
});

test('a network practised: a wrong vertex told why without the answer, the pages as far as the student has come', async () => {
  await h.openExample(page, 'shortest_dijkstra.nw');
  await page.waitForFunction(() => window.orvessa.kind === 'network');
  await page.click('#solve');
  await h.waitForState(page, '网络图');
  await page.click('#practice-toggle');
  await page.waitForFunction(() => window.orvessa.practice.active);
  const practised = () => page.evaluate(() => window.orvessa.practice.state);
  assert.deepEqual((await practised()).pages, ['网络图', '步骤 1']);
  await h.waitForState(page, '步骤 1');
  const box = await page.evaluate(() => document.querySelector('.page-sizer').getBoundingClientRect().toJSON());
  // Each text of the name in turn, until one is the vertex's circle (the table's header is not).
  const clickVertex = async (name, kind) => {
    for (const t of (await h.printed(page)).filter((p) => p.text === name)) {
      await page.mouse.click(box.x + t.x + t.width / 2, box.y + t.y + 8);
      await page.waitForFunction(() => window.orvessa.shown.pending.size === 0);
      if ((await practised()).verdictKind === kind) return;
    }
  };
  // T(v3) = 5 while T(v2) = 2.
  await clickVertex('v3', 'wrong');
  const wrong = await practised();
  assert.equal(wrong.verdict, 'T(v3)=5，不是最小的T标号。');
  assert.equal(wrong.pages.length, 2);
  await clickVertex('v2', 'right');
  const right = await practised();
  assert.match(right.verdict, /^对：T\(v2\)=2是最小的T标号/);
  assert.deepEqual(right.pages, ['网络图', '步骤 1', '步骤 2']);
  assert.equal(right.canUndo, true);
  await page.click('#practice-toggle');
  await page.waitForFunction(() => !window.orvessa.practice.active);
});

test('the last model is kept over a reload', async () => {
  await page.fill('#model', 'max z = x1\nwhen\nx1 <= 3');
  await page.reload();
  await h.started(page);
  assert.equal(await page.inputValue('#model'), 'max z = x1\nwhen\nx1 <= 3');
});

// A 40 x 60 model with coefficients of four decimals: an exact run of some seconds.
function largeModel() {
  let seed = 1;
  const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648);
  const coefficient = () => ((100000 + (next() % 9900000)) / 10000).toString();
  const terms = () => Array.from({ length: 60 }, (_, j) => `${coefficient()}x${j + 1}`).join(' + ');
  const lines = [`max z = ${terms()}`, 'when'];
  for (let i = 0; i < 40; ++i) {
    const greater = i % 3 === 1;
    lines.push(`${terms()} ${greater ? '>=' : '<='} ${greater ? 1 + (next() % 50) : 200 + (next() % 700)}`);
  }
  return lines.join('\n');
}

test('a long exact run shows its progress and can be cancelled, and the results before it stay', async () => {
  await h.solve(page, h.WORKED, 'bigm');
  await h.waitForState(page, '标准化方程');
  await page.keyboard.press('ArrowRight');
  await h.waitForState(page, '单纯形表：0');
  const summary = await page.textContent('#summary');
  await h.solve(page, largeModel(), 'twophase', { bland: true });
  await page.waitForFunction(() => /已换基 \d+ 次/.test(document.getElementById('progress').textContent));
  assert.equal(await page.isVisible('#cancel'), true);
  await page.click('#cancel');
  assert.equal(await page.textContent('#progress'), '已取消');
  assert.equal(await page.isDisabled('#solve'), false);
  // The run before the cancel can still be paged, and its summary stays.
  assert.equal(await page.textContent('#summary'), summary);
  await page.click('#next');
  await h.waitForState(page, '单纯形表：1');
  // A new run works after the cancel.
  await h.solve(page, 'max z = x1 + x2\nwhen\nx1 + x2 <= 4\nx1 <= 3', 'bigm');
  await page.waitForFunction(() => /目标函数值：max z = 4/.test(document.getElementById('summary').textContent));
  await h.waitForState(page, '标准化方程');
});

// orvessa-cli gives z = 340 at x1 = 4, x2 = 2 for this model, after 9 nodes.
test('an integer model by branch and bound: tree, node pages with 说明, and the optimum on the result page', async () => {
  await h.openExample(page, 'integer_branch.IP');
  await page.waitForSelector('#integer-choice', { state: 'visible' });
  assert.equal(await page.isHidden('#method'), true);
  // The heading and the tab name the kind, as the desktop window's title does.
  assert.equal(await page.textContent('header h1'), 'Orvessa（整数规划）');
  assert.equal(await page.title(), 'Orvessa（整数规划）');
  // 隐枚举法 is for 0-1 models only.
  assert.equal(await page.evaluate(() => document.querySelector('#integer-choice option[value="enumeration"]').disabled), true);
  await page.selectOption('#integer-choice', 'branchbound');
  await page.setChecked('#best-bound', false);
  await page.click('#solve');
  await h.waitForState(page, '分支定界树');
  const summary = await page.textContent('#summary');
  assert.match(summary, /求解方法：分支定界法/);
  assert.match(summary, /结点个数：9/);
  assert.match(summary, /变量值：\s*x1 = 4，x2 = 2/);
  assert.match(summary, /目标函数值：max z = 340/);
  assert.match(summary, /解的情况：整数最优解/);
  if (await page.isHidden('#words')) await page.click('#words-toggle');
  assert.match(await page.textContent('#words-text'), /分支定界树/);
  // A click on the optimum's box opens that node's pages, which start from the row its bound adds
  // to its parent's tableau; Home goes back to the tree.
  const box = (await h.printed(page)).find((t) => t.text.startsWith('结点6：'));
  await page.locator('.page-sizer').click({ position: { x: box.x + 5, y: box.y + 5 } });
  await h.waitForState(page, '结点6：加入的约束');
  await page.keyboard.press('Home');
  await h.waitForState(page, '分支定界树');
  // The root's equations, its tableaux, then its fate, each with words.
  await page.keyboard.press('ArrowRight');
  await h.waitForState(page, '结点0：标准化方程');
  await page.keyboard.press('ArrowRight');
  await h.waitForState(page, '结点0：单纯形表：0');
  await page.click('#tree');
  await h.waitForState(page, '分支定界树');
  const titles = await page.evaluate(() => window.orvessa.result.pages);
  const words = await page.evaluate(() => window.orvessa.result.words);
  const fates = titles.filter((t) => /^结点\d+的结果$/.test(t));
  assert.equal(fates.length, 9);
  for (let i = 0; i < titles.length; ++i) {
    if (/^结点\d+的结果$/.test(titles[i]) || titles[i] === '结果') assert.notEqual(words[i], '', titles[i]);
  }
  await page.keyboard.press('End');
  await h.waitForState(page, '结果');
  assert.ok((await h.printed(page)).some((t) => /340/.test(t.text)));
});

test('a 0-1 model lists 隐枚举法 and pages through its table', async () => {
  await h.openExample(page, 'binary_choice.01');
  await page.waitForFunction(() => !document.querySelector('#integer-choice option[value="enumeration"]').disabled);
  await page.selectOption('#integer-choice', 'enumeration');
  await page.click('#solve');
  await h.waitForState(page, '变量的次序');
  assert.match(await page.textContent('#summary'), /隐枚举法/);
  await page.keyboard.press('End');
  await h.waitForState(page, '结果');
  assert.notEqual(await page.textContent('#words-text'), '');
});

test('a rejected model shows the checker\'s message, no pages, and the cursor on the fault', async () => {
  // Line 3, column 4: the full-width plus sign.
  await h.solve(page, 'max z = 2x1 + 3x2\nwhen\nx1 ＋ x2 <= 4\nx1 <= 3', 'hundredths');
  await page.waitForSelector('#message[open]');
  assert.match(await page.textContent('#message-text'), /第3行/);
  await page.click('#message-ok');
  await page.waitForSelector('#viewer', { state: 'hidden' });
  assert.equal(await page.textContent('#summary'), '');
  const selected = await page.evaluate(() => {
    const editor = document.getElementById('model');
    return [document.activeElement === editor, editor.value.slice(editor.selectionStart, editor.selectionEnd)];
  });
  assert.deepEqual(selected, [true, '＋']);
});

// Open lists every kind's files, and a new model is saved with its own kind's ending.
test('every kind is opened and saved with its own ending', async () => {
  await page.reload();
  await h.started(page);
  const accept = (await page.getAttribute('#open', 'accept')).split(',');
  for (const ending of ['.lp', '.IP', '.01', '.asg', '.OP', '.tp', '.cpm', '.dp', '.nw']) assert.ok(accept.includes(ending), ending);
  const models = [
    ['max z = 2x1 + 3x2\nwhen\nx1 + 2x2 <= 8\n4x1 <= 16', 'linear', 1, 'model.lp'],
    ['max z = x1 + x2\nwhen\n-x1 + x2 <= 1\nint\nx1\nx2', 'integer', 2, 'model.IP'],
    ['max z = 3x1 - 2x2\nwhen\nx1 + 2x2 <= 2\nbin\nx1\nx2', 'integer', 3, 'model.01'],
    ['min\n4 8 7\n7 9 17\n6 9 12', 'assignment', 4, 'model.asg'],
    ['min z = P1d1+\nwhen\nx1 + x2 + d1- - d1+ = 4', 'goal', 5, 'model.OP'],
    ['min\n3 11 | 7\n1 9 | 4\n5 6', 'transportation', 6, 'model.tp'],
    ['cpm\nA 3 -\nB 2 A', 'project', 7, 'model.cpm'],
    ['route\nA -> B 2', 'dp', 8, 'model.dp'],
    ['tree\nv1 - v2 1\nv2 - v3 2', 'network', 9, 'model.nw'],
  ];
  for (const [model, kind, type, name] of models) {
    await page.evaluate(() => { window.orvessa.fileName = ''; });
    await page.fill('#model', model);
    await page.waitForFunction(([k, t]) => window.orvessa.kind === k && window.orvessa.fileType === t, [kind, type]);
    const saved = await h.download(page, () => h.choose(page, 'file-menu', 'save'));
    assert.equal(saved.suggestedFilename(), name);
  }
});

test('the worker answers a request it does not know with an error', async () => {
  const answer = await page.evaluate(() => window.orvessa.shown.ask({ type: 'no such request' }).then(() => 'answered', (e) => e.message));
  assert.equal(answer, '未知的请求：no such request');
});
