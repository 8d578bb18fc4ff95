// 练习模式 on a flow network, to the end: a maximum flow labelled vertex by vertex and a
// minimum-cost flow round by round, each with a wrong answer, a hint and an undo, in the desktop's
// words, the pages only as far as the student has come. The flow the rounds add up to is the one
// networkx finds for the same network.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./helpers');

let session;
let page;

before(async () => {
  session = await h.openPage();
  page = session.page;
});

after(() => h.closeWithoutErrors(session));

const cases = [
  {
    name: 'maxflow_backward_arc.nw',
    flowValue: 9,  // networkx.maximum_flow_value
    prompt: '选+或−，填δ，再点击下一个得到标号的顶点。',
    // The first answer is wrong: the round is declared over before any vertex is labelled.
    wrong: { answer: '#practice-no-path', verdict: '还有顶点能标号：检查完所有已标号的顶点之前，不能下结论。' },
    hint: '提示：先标号的顶点先检查；检查vi时按顶点出现的先后看它的相邻顶点：弧(vi,vj)上f<c标(+vi, δ)，弧(vj,vi)上f>0标(−vi, δ)。',
    noPathCaption: '得不到标号',
    last: '对：收点得不到标号：当前的流就是最大流，已标号的顶点给出最小截集。',
  },
  {
    name: 'mincost_maxflow.nw',
    flowValue: 13,  // networkx.max_flow_min_cost
    prompt: 'W(f)中的最短路已经标红：填这条路上的调整量θ，按“θ”。',
    wrong: { theta: '0', verdict: 'θ不对：θ是路上各弧可调的量（原方向的弧c−f，反向弧f）中最小的。' },
    hint: '提示：θ取路上各弧可调的量中最小的（有要求的流量时，也不超过还差的量）。',
    noPathCaption: '没有路了',
    last: '对：W(f)中没有路，不能再增加流量：当前的流就是所求的流。',
  },
];

for (const c of cases) {
  test(`${c.name}: practised to the end with a wrong answer, a hint and an undo`, async () => {
    await h.openExample(page, c.name);
    const before = await page.evaluate(() => window.orvessa.result?.summary ?? null);
    await page.click('#solve');
    await page.waitForFunction((last) => window.orvessa.result && window.orvessa.result.summary !== last &&
      !document.getElementById('viewer').hidden, before);
    assert.equal(await page.evaluate(() => window.orvessa.result.practice), true);
    const whole = await page.evaluate(() => window.orvessa.result.pages);
    await page.click('#practice-toggle');
    await page.waitForFunction(() => window.orvessa.practice.active);
    let s = await h.practised(page);
    assert.equal(s.kind, 'flow');
    assert.equal(s.prompt, c.prompt);
    // The network and the first round, on show; no later round and no result yet.
    assert.deepEqual(s.pages, whole.slice(0, 2));
    assert.equal(s.page, 1);
    await h.waitForState(page, whole[1]);
    assert.equal(await page.textContent('#practice-no-path'), c.noPathCaption);
    assert.equal(await page.isVisible('#practice-sign'), c.name.startsWith('maxflow'));

    if (c.wrong.theta) {
      await page.fill('#practice-number', c.wrong.theta);
      await page.click('#practice-theta');
    } else {
      await page.click(c.wrong.answer);
    }
    await h.settled(page);
    s = await h.practised(page);
    assert.deepEqual([s.verdictKind, s.verdict], ['wrong', c.wrong.verdict]);

    // The first right answer, taken back and given again.
    const first = await h.answerFlowFromHint(page);
    assert.equal(first.hints[0], c.hint);
    assert.equal(first.state.verdictKind, 'right', first.state.verdict);
    assert.equal(first.state.canUndo, true);
    await page.click('#practice-undo');
    await h.settled(page);
    s = await h.practised(page);
    assert.deepEqual([s.verdictKind, s.verdict, s.canUndo, s.pages], ['note', '已撤销上一个回答。', false, whole.slice(0, 2)]);

    // On to the end, each answer the one the second hint names, each right answer in the words the
    // desktop's panel shows.
    let theta = 0;
    let answers = 1;  // the wrong one
    for (;;) {
      const { label, theta: named, state } = await h.answerFlowFromHint(page);
      ++answers;
      assert.equal(state.verdictKind, 'right', state.verdict);
      const words = state.finished ? '' : state.prompt;
      if (label) {
        assert.equal(state.verdict, `对：${label[1]}得到标号(${label[2]}${label[3]}, ${label[4]})。${words}`);
      } else if (named) {
        theta += Number(named);
        assert.match(state.verdict, new RegExp(`^对：θ=${named}，沿路调整流量(，进入下一轮。|；流量达到要求，计算结束。)`));
        // The next round's page comes with its round.
        if (!state.finished) assert.equal(state.pages.length, state.page + 1);
      } else {
        assert.equal(state.verdict, c.last);
      }
      assert.ok(state.pages.length <= whole.length);
      if (state.finished) {
        assert.equal(state.endText, `练习完成：回答了${answers}次，答错1次。向后翻页看结果。`);
        assert.deepEqual(state.pages, whole);
        assert.equal(state.page, whole.length - 1);
        assert.equal(state.canHint, false);
        break;
      }
      // Every round's page holds back the rounds after it.
      assert.ok(!state.pages.includes('结果'));
    }
    assert.equal(theta, c.flowValue);
    assert.equal(await page.isVisible('#practice-theta'), false);
    await page.click('#practice-toggle');
    await page.waitForFunction(() => !window.orvessa.practice.active && !document.getElementById('summary').hidden);
  });
}
