// The page: editor, method choice, 解算, summary, the pages of the run with <-- and -->, 说明,
// sensitivity and 图解法. The solver runs in a worker; this file only asks and shows.
'use strict';

const $ = (id) => document.getElementById(id);
const STORAGE_KEY = 'orvessa.model';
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
  table: null,   // the table of model kinds: its kinds, their choices and file types
  kind: null,    // the kind of the text in the editor, and the type it is saved as
  fileType: 1,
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
    // The kind of the text being solved, which the editor's last answer may not know yet.
    showMethodsFor(await ask({ type: 'kind', text: modelText() }));
    const options = chosenWords();
    // What a long run counts as it goes: pivots, nodes, cuts or points.
    const counted = longRunItem(options)?.progress || '';
    answer = await ask({ type: 'solve', text: modelText(), options }, (made) => {
      $('progress').textContent = `正在解算：${counted.replace('%1', made)}`;
    });
  } catch (e) {
    if (e.cancelled) return;  // cancel() has put the page back already
    setSolving(false);
    await showMessage('错误', String(e.message), true);
    return;
  }
  setSolving(false);
  const result = answer.result;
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
  if (!words && app.page === 0 && app.result.kind === 'linear') {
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
  const result = app.result.pages[app.page] === '结果';
  $('sensitivity').hidden = !(result && (app.result.rows?.length || app.result.variables?.length));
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
  // A new file's ending follows the model's kind: .IP for an integer model, .01 for a 0-1 model,
  // .tp for a table and so on.
  const type = app.table.fileTypes.find((t) => t.number === app.fileType) || app.table.fileTypes[0];
  link.download = app.fileName || `model${type.ending}`;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

// --- The method controls, one for each choice of the table of model kinds ----------------------

function choiceNamed(id) {
  return app.table.choices.find((c) => c.id === id);
}

function kindChoices() {
  const kind = app.table.kinds.find((k) => k.word === app.kind) || app.table.kinds[app.table.kinds.length - 1];
  return kind.choices.map(choiceNamed);
}

// A list for a choice of several, a check box for one that is on or off, a plain text for a
// kind's only method; all hidden until the editor holds a model of a kind that has them.
function buildControls() {
  const box = $('methods');
  for (const choice of app.table.choices) {
    let control;
    if (choice.shape === 'oneOf') {
      control = document.createElement('select');
      control.id = choice.id;
      control.setAttribute('aria-label', choice.items[0].text);
      for (const item of choice.items) {
        const option = document.createElement('option');
        option.value = item.word;
        option.textContent = item.text;
        option.selected = item.word === choice.default;
        control.appendChild(option);
      }
    } else if (choice.shape === 'onOff') {
      control = document.createElement('label');
      control.id = `${choice.id}-choice`;
      const check = document.createElement('input');
      check.type = 'checkbox';
      check.id = choice.id;
      control.append(check, choice.items[0].text);
    } else {
      control = document.createElement('span');
      control.id = choice.id;
      control.textContent = choice.items[0].text;
    }
    control.hidden = true;
    box.appendChild(control);
    if (choice.shape !== 'only') {
      $(choice.id).addEventListener('change', () => {
        remember();
        fitControls();
      });
    }
  }
  // Open lists every kind's files, whatever the case of their endings.
  const endings = app.table.fileTypes.flatMap((t) => [t.ending, t.ending.toLowerCase()]);
  $('open').accept = [...new Set(endings), '.txt', 'text/plain'].join(',');
}

function wordOf(choice) {
  if (choice.shape === 'oneOf') return $(choice.id).value;
  if (choice.shape === 'onOff') return $(choice.id).checked ? choice.items[0].word : choice.default;
  return choice.items[0].word;
}

// The words of the editor's kind's choices by their keys, as the solve takes them.
function chosenWords() {
  const words = {};
  for (const choice of kindChoices()) words[choice.key] = wordOf(choice);
  return words;
}

function applies(choice, words) {
  const condition = choice.appliesWhile;
  return !condition || (words[condition.key] === condition.word) === condition.equal;
}

// The chosen item whose run takes long (its progress text), if any.
function longRunItem(words) {
  for (const choice of kindChoices()) {
    const item = choice.items.find((i) => i.progress && i.word === words[choice.key]);
    if (item) return item;
  }
  return null;
}

// Shows the editor's kind's controls, with the items offered for its file type (隐枚举法 for a
// 0-1 model only: a choice of it kept from a 0-1 model falls back to the default for another),
// and hides a control whose choice does not apply with the others chosen.
function fitControls() {
  const mine = kindChoices();
  for (const choice of app.table.choices) {
    const control = choice.shape === 'onOff' ? $(`${choice.id}-choice`) : $(choice.id);
    control.hidden = !mine.includes(choice);
    if (choice.shape !== 'oneOf') continue;
    const select = $(choice.id);
    for (const option of select.options) {
      const item = choice.items.find((i) => i.word === option.value);
      const offered = !item.fileType || item.fileType === app.fileType;
      option.hidden = !offered;
      option.disabled = !offered;
    }
    if (select.selectedOptions[0]?.disabled) select.value = choice.default;
  }
  const words = chosenWords();
  for (const choice of mine) {
    if (applies(choice, words)) continue;
    (choice.shape === 'onOff' ? $(`${choice.id}-choice`) : $(choice.id)).hidden = true;
  }
}

function showMethodsFor(answer) {
  app.kind = answer.kind;
  app.fileType = answer.fileType;
  fitControls();
  showKindInHeading();
}

// The heading and the tab's title name the editor's kind by its file type's name, as the desktop
// window's title does: "Orvessa（0－1整数规划）".
function showKindInHeading() {
  const type = app.table.fileTypes.find((t) => t.number === app.fileType);
  if (!type) return;
  const heading = `Orvessa（${type.name}）`;
  document.querySelector('header h1').textContent = heading;
  document.title = heading;
}

function remember() {
  try {
    localStorage.setItem(STORAGE_KEY, $('model').value);
    for (const choice of app.table?.choices || []) {
      if (choice.shape !== 'only') localStorage.setItem(`orvessa.${choice.id}`, wordOf(choice));
    }
  } catch (e) {
    // A browser that keeps no storage (private mode, full) simply does not remember.
  }
}

function restoreText() {
  try {
    const text = localStorage.getItem(STORAGE_KEY);
    if (text !== null) $('model').value = text;
  } catch (e) {
    // nothing remembered
  }
}

function restoreChoices() {
  try {
    for (const choice of app.table.choices) {
      const word = localStorage.getItem(`orvessa.${choice.id}`);
      if (word === null) continue;
      if (choice.shape === 'oneOf' && choice.items.some((i) => i.word === word)) $(choice.id).value = word;
      if (choice.shape === 'onOff') $(choice.id).checked = word === choice.items[0].word;
    }
  } catch (e) {
    // nothing remembered
  }
}

let kindTimer = null;
function askKind() {
  clearTimeout(kindTimer);
  kindTimer = setTimeout(async () => {
    if (app.solving) return;  // the solve's answer tells the kind
    try {
      showMethodsFor(await ask({ type: 'kind', text: modelText() }));
    } catch (e) {
      // a cancelled or failed worker: the next edit asks again
    }
  }, 250);
}

async function init() {
  restoreText();
  startWorker();
  try {
    app.table = (await ask({ type: 'table' })).table;
  } catch (e) {
    await showMessage('错误', String(e.message), true);
    return;
  }
  buildControls();
  restoreChoices();
  showMethodsFor({ kind: app.table.kinds[app.table.kinds.length - 1].word, fileType: app.table.defaultFileType });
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
