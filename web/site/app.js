// The page: editor, method choice, 解算, summary, the pages of the run with <-- and -->, 说明,
// sensitivity and 图解法. The solver runs in a worker; this file only asks and shows.
'use strict';

const $ = (id) => document.getElementById(id);
const STORAGE_KEY = 'orvessa.model';
const METHOD_KEY = 'orvessa.method';
// The choices kept beside the linear method: the tables' and the integer models'.
const KEPT_CHOICES = ['transport-start', 'transport-check', 'integer-choice', 'relaxation'];
// A model file is at most this many bytes, as in the desktop program.
const LARGEST_MODEL_FILE = 16 * 1024 * 1024 + 2;

const app = {
  worker: null,
  workerReady: null,
  nextId: 1,
  pending: new Map(),
  result: null,  // the last solve's answer
  page: 0,
  ops: [],       // what the page on show drew: read by the tests
  graphOps: [],
  graphOpen: false,
  wordsOpen: false,
  solving: false,
};
window.orvessa = app;

function startWorker() {
  app.worker = new Worker('worker.js');
  let failed;
  app.workerReady = new Promise((resolve, reject) => {
    failed = reject;
    app.worker.addEventListener('message', function first(event) {
      if (event.data.type !== 'ready') return;
      app.worker.removeEventListener('message', first);
      resolve();
    });
  });
  app.workerReady.catch(() => {});  // reported by the request that waits for it
  // A worker that cannot load (a file missing, a browser without WebAssembly) fails every request.
  app.worker.addEventListener('error', (event) => {
    event.preventDefault();
    const error = new Error(`无法载入解算程序：${event.message || '未知错误'}`);
    failed(error);
    for (const waiting of app.pending.values()) waiting.reject(error);
    app.pending.clear();
  });
  app.worker.addEventListener('message', (event) => {
    const m = event.data;
    const waiting = app.pending.get(m.id);
    if (!waiting) return;
    if (m.type === 'progress') {
      waiting.progress?.(m.pivots);
      return;
    }
    app.pending.delete(m.id);
    if (m.type === 'failed') waiting.reject(new Error(m.error));
    else waiting.resolve(m);
  });
}

async function ask(request, progress) {
  await app.workerReady;
  const id = app.nextId++;
  return new Promise((resolve, reject) => {
    app.pending.set(id, { resolve, reject, progress });
    app.worker.postMessage({ ...request, id });
  });
}

// The editor's text as the solver reads it: every line break is CR LF.
function modelText() {
  return $('model').value.replace(/\r\n|\r|\n|\u2028|\u2029/g, '\r\n');
}

function showMessage(title, text, error) {
  const box = $('message');
  $('message-title').textContent = title;
  $('message-text').textContent = text;
  box.classList.toggle('error', !!error);
  return new Promise((resolve) => {
    box.addEventListener('close', () => resolve(), { once: true });
    box.showModal();
  });
}

function setSolving(on) {
  app.solving = on;
  $('solve').disabled = on;
  $('cancel').hidden = !on;
  if (!on) $('progress').textContent = '';
}

async function solve() {
  if (app.solving) return;
  setSolving(true);
  $('progress').textContent = '正在解算…';
  // The last run's pages go: the worker is about to replace that run.
  app.result = null;
  $('viewer').hidden = true;
  $('state').textContent = '';
  $('summary').textContent = '';
  let answer;
  try {
    const options = {
      method: $('method').value,
      bland: $('bland').checked,
      start: $('transport-start').value,
      check: $('transport-check').value,
      integer: $('integer-choice').value,
      relaxation: $('relaxation').value,
      bestBound: $('best-bound').checked,
    };
    // An integer run counts nodes, cuts or points rather than pivots.
    const counted = {
      branchbound: (n) => `正在解算：已解结点 ${n} 个`,
      gomory: (n) => `正在解算：已加割平面 ${n} 个`,
      enumeration: (n) => `正在解算：已检验 ${n} 个点`,
    }[options.integer];
    // The kind of the text being solved, which the editor's last answer may not know yet.
    const integer = (await ask({ type: 'kind', text: modelText() })).kind === 'integer';
    answer = await ask({ type: 'solve', text: modelText(), options }, (pivots) => {
      $('progress').textContent = integer ? counted(pivots) : `正在解算：已做 ${pivots} 次迭代`;
    });
  } catch (e) {
    if (e.cancelled) return;  // cancel() has put the page back already
    setSolving(false);
    await showMessage('错误', String(e.message), true);
    return;
  }
  setSolving(false);
  const result = answer.result;
  showMethodsFor(result.kind || 'lp', !!result.binary);
  for (const m of result.messages || []) await showMessage(m.title, m.text, m.error);
  if (result.rejected) {
    // A rejected model leaves nothing to page through, as after the desktop's failed solve.
    app.result = null;
    $('summary').textContent = '';
    $('viewer').hidden = true;
    return;
  }
  app.result = result;
  $('summary').textContent = (result.summary || '').replace(/\r\n/g, '\n');
  $('viewer').hidden = result.pages.length === 0;
  $('graph-toggle').hidden = !result.graph;
  if (!result.graph) setGraphOpen(false);
  app.page = 0;
  showSensitivity();
  await showPage();
}

function cancel() {
  if (!app.solving) return;
  for (const waiting of app.pending.values()) {
    const e = new Error('cancelled');
    e.cancelled = true;
    waiting.reject(e);
  }
  app.pending.clear();
  app.worker.terminate();
  startWorker();
  // The new worker holds no run: what was on show stays, but can no longer be paged.
  app.result = null;
  $('viewer').hidden = true;
  setSolving(false);
  $('progress').textContent = '已取消';
}

// The canvas draws with the served font only once the document has loaded it; the worker measured
// with it.
const pageFontReady = document.fonts.load(PAGE_FONT, '基X').catch(() => []);

function drawOn(canvas, ops) {
  const context = canvas.getContext('2d');
  const extent = extentOf(ops, fontMetrics(context));
  const margin = 20;
  canvas.width = Math.max(400, extent.right + margin);
  canvas.height = Math.max(200, extent.bottom + margin);
  replay(canvas.getContext('2d'), ops);
}

async function showPage() {
  if (!app.result) return;
  const count = app.result.pages.length;
  app.page = Math.max(0, Math.min(app.page, count - 1));
  const shown = app.page;
  const answer = await ask({ type: 'page', page: shown });
  if (shown !== app.page) return;  // a later key press asked for another page
  await pageFontReady;
  app.ops = answer.ops;
  drawOn($('page'), answer.ops);
  $('state').textContent = answer.label;
  $('prev').disabled = shown <= 0;
  $('next').disabled = shown >= count - 1;
  showWords();
  if (app.graphOpen) await showGraph();
}

function showWords() {
  const box = $('words-text');
  box.textContent = '';
  const words = app.result?.words?.[app.page] || '';
  if (!words && app.page === 0 && app.result.kind === 'lp') {
    const p = document.createElement('p');
    p.className = 'placeholder';
    p.textContent = '标准化方程没有说明。向后翻页，每张单纯形表旁都有这一步的说明。';
    box.appendChild(p);
  }
  for (const sentence of words.split('\n')) {
    if (!sentence) continue;
    const p = document.createElement('p');
    p.textContent = sentence;
    box.appendChild(p);
  }
  // The sensitivity tables belong to the result page of an exact optimum.
  const last = app.page === app.result.pages.length - 1 && app.result.pages[app.page] === '结果';
  $('sensitivity').hidden = !(last && (app.result.rows?.length || app.result.variables?.length));
}

function sensitivityTable(heading, items) {
  const table = document.createElement('table');
  const head = table.insertRow();
  for (const h of heading) {
    const th = document.createElement('th');
    th.textContent = h;
    head.appendChild(th);
  }
  for (const item of items) {
    const row = table.insertRow();
    row.title = item.source;
    for (const text of item.cells) row.insertCell().textContent = text;
  }
  return table;
}

function showSensitivity() {
  const box = $('sensitivity');
  box.textContent = '';
  const r = app.result;
  if (!r.rows?.length && !r.variables?.length) return;
  const title = document.createElement('h2');
  title.textContent = '灵敏度分析（最终基保持最优的范围）';
  box.appendChild(title);
  if (r.rows.length) box.appendChild(sensitivityTable(['约束', '影子价格', '右端值', '右端值范围'], r.rows));
  if (r.variables.length) box.appendChild(sensitivityTable(['变量', '检验数', '价值系数', '价值系数范围'], r.variables));
}

// The tableau whose point the graph highlights: that of the page on show; none on the other pages.
function tableauOfPage() {
  const match = /^单纯形表：(\d+)/.exec(app.result.pages[app.page] || '');
  return match ? Number(match[1]) : -1;
}

async function showGraph() {
  const answer = await ask({ type: 'graph', highlighted: tableauOfPage() });
  await pageFontReady;
  app.graphOps = answer.ops;
  app.graphCaption = answer.caption;  // the picture prints it too
  drawOn($('graph'), answer.ops);
}

function setGraphOpen(open) {
  app.graphOpen = open;
  $('graph-area').hidden = !open;
  $('graph-toggle').setAttribute('aria-pressed', String(open));
}

function setWordsOpen(open) {
  app.wordsOpen = open;
  $('words').hidden = !open;
  $('words-toggle').setAttribute('aria-pressed', String(open));
}

// A click on a node's box on the tree page opens that node's pages; Home goes back to the tree.
async function openNodeAt(event) {
  if (!app.result || app.result.pages[app.page] !== '分支定界树') return;
  const canvas = $('page');
  const box = canvas.getBoundingClientRect();
  const x = ((event.clientX - box.left) * canvas.width) / box.width;
  const y = ((event.clientY - box.top) * canvas.height) / box.height;
  const answer = await ask({ type: 'node', page: app.page, x, y });
  if (answer.page < 0 || app.result?.pages[app.page] !== '分支定界树') return;
  app.page = answer.page;
  await showPage();
}

function go(step) {
  if (!app.result) return;
  const next = Math.max(0, Math.min(app.page + step, app.result.pages.length - 1));
  if (next === app.page) return;
  app.page = next;
  showPage();
}

// Files: a model is read as UTF-8 and its lines, whatever they end with, go into the editor; a
// saved file is the text trimmed of blanks at both ends, then CR LF.
async function openFile(file) {
  if (file.size > LARGEST_MODEL_FILE) {
    await showMessage('错误', `文件太大：模型文件最多 ${LARGEST_MODEL_FILE} 字节。`, true);
    return;
  }
  const text = new TextDecoder('utf-8').decode(await file.arrayBuffer());
  const lines = text.split(/\r\n|\r|\n/);
  if (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
  $('model').value = lines.join('\n');
  app.fileName = file.name;
  remember();
  askKind();
}

function saveFile() {
  const text = modelText().replace(/^ +| +$/g, '') + '\r\n';
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text], { type: 'text/plain;charset=utf-8' }));
  // A new file's ending follows the model: .IP for an integer model, .01 for a 0-1 model.
  const ending = app.kind === 'integer' ? (app.binary ? '.01' : '.IP') : '.lp';
  link.download = app.fileName || `model${ending}`;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

function remember() {
  try {
    localStorage.setItem(STORAGE_KEY, $('model').value);
    localStorage.setItem(METHOD_KEY, $('method').value);
    for (const id of KEPT_CHOICES) localStorage.setItem(`orvessa.${id}`, $(id).value);
  } catch (e) {
    // A browser that keeps no storage (private mode, full) simply does not remember.
  }
}

function restore() {
  try {
    for (const id of KEPT_CHOICES) {
      const value = localStorage.getItem(`orvessa.${id}`);
      if (value && [...$(id).options].some((o) => o.value === value)) $(id).value = value;
    }
    const text = localStorage.getItem(STORAGE_KEY);
    if (text !== null) $('model').value = text;
    const method = localStorage.getItem(METHOD_KEY);
    if (method && [...$('method').options].some((o) => o.value === method)) $('method').value = method;
  } catch (e) {
    // nothing remembered
  }
}

// The method controls that fit the editor's model, as the desktop's 解算 menu shows them: the
// worker tells the kind (a "|" makes a transportation table, a matrix an assignment model).
// An integer model lists 分支定界法 and 割平面法, a 0-1 model 隐枚举法 as well; a choice of 隐枚举法
// kept from a 0-1 model falls back to 分支定界法 for another integer model.
function showMethodsFor(kind, binary) {
  app.kind = kind;
  app.binary = binary;
  const enumeration = $('integer-choice').querySelector('option[value="enumeration"]');
  enumeration.hidden = !binary;
  enumeration.disabled = !binary;
  if (!binary && $('integer-choice').value === 'enumeration') $('integer-choice').value = 'branchbound';
  $('best-bound-choice').hidden = $('integer-choice').value !== 'branchbound';
  $('relaxation').hidden = $('integer-choice').value === 'enumeration';
  $('lp-methods').hidden = kind !== 'lp';
  $('table-methods').hidden = kind !== 'transport';
  $('assignment-method').hidden = kind !== 'assignment';
  $('goal-method').hidden = kind !== 'goal';
  $('bland-choice').hidden = kind !== 'lp' && kind !== 'goal';
  $('integer-method').hidden = kind !== 'integer';
}

let kindTimer = null;
function askKind() {
  clearTimeout(kindTimer);
  kindTimer = setTimeout(async () => {
    if (app.solving) return;  // the solve's answer tells the kind
    try {
      const answer = await ask({ type: 'kind', text: modelText() });
      showMethodsFor(answer.kind, answer.binary);
    } catch (e) {
      // a cancelled or failed worker: the next edit asks again
    }
  }, 250);
}

function init() {
  restore();
  startWorker();
  askKind();
  $('solve').addEventListener('click', solve);
  $('cancel').addEventListener('click', cancel);
  $('prev').addEventListener('click', () => go(-1));
  $('page').addEventListener('click', openNodeAt);
  $('next').addEventListener('click', () => go(1));
  $('words-toggle').addEventListener('click', () => setWordsOpen(!app.wordsOpen));
  $('graph-toggle').addEventListener('click', async () => {
    setGraphOpen(!app.graphOpen);
    if (app.graphOpen) await showGraph();
  });
  $('model').addEventListener('input', () => {
    remember();
    askKind();
  });
  for (const id of ['method', ...KEPT_CHOICES]) $(id).addEventListener('change', remember);
  $('integer-choice').addEventListener('change', () => showMethodsFor(app.kind, app.binary));
  $('save').addEventListener('click', saveFile);
  $('open').addEventListener('change', async (event) => {
    const file = event.target.files[0];
    if (file) await openFile(file);
    event.target.value = '';
  });
  document.addEventListener('keydown', (event) => {
    if (event.target === $('model') || event.target.tagName === 'SELECT') return;
    if ($('viewer').hidden) return;
    const steps = { ArrowLeft: -1, ArrowRight: 1 };
    if (event.key in steps) {
      go(steps[event.key]);
      event.preventDefault();
    } else if (event.key === 'Home' || event.key === 'End') {
      app.page = event.key === 'Home' ? 0 : app.result.pages.length - 1;
      showPage();
      event.preventDefault();
    }
  });
}

init();
