// The page: editor, files, method choice, 解算, summary, the pages of the run with <-- and -->,
// 说明 with the sensitivity tables and 参数变化, 图解法, export, share and help. The solver runs
// in workers; this file only asks and shows.
import { Solver } from './solver.js';
import { PageView } from './viewer.js';
import { ask, askText, showHelp, showMessage } from './dialogs.js';
import { sharedModel, shareHash } from './share.js';
import { exportExercises, exportHandout, exportPagePng, printAllPages } from './exports.js';
import { Practice } from './practice.js';

const $ = (id) => document.getElementById(id);
const STORAGE_KEY = 'orvessa.model';
const FILE_NAME_KEY = 'orvessa.fileName';
// A model file is at most this many bytes, as in the desktop program.
const LARGEST_MODEL_FILE = 16 * 1024 * 1024 + 2;

const app = {
  shown: null,    // the worker that holds the run on show (and answers the quick questions)
  solving: null,  // the worker of the solve under way
  spare: null,    // a worker loaded ahead for the next solve
  result: null,   // the run on show: the last solve's answer, or the changed run of 参数变化
  base: null,     // the last solve's answer while a changed run is on show
  page: 0,
  ops: [],        // what the page on show drew: read by the tests
  drawing: null,
  graphOps: [],
  graphOpen: false,
  wordsOpen: false,
  table: null,    // the table of model kinds: its kinds, their choices and file types
  kind: null,     // the kind of the text in the editor, and the type it is saved as
  idleChoices: [],  // the ids of the choices the editor's text rules out
  fileType: 1,
  fileName: '',
  modified: false,
  spacings: { equations: 50, tableaux: 50 },
};
window.orvessa = app;

// --- Workers ------------------------------------------------------------------------------------

// The worker for the next solve: the one that holds the pages while there are none to keep, else
// one loaded ahead (or a new one).
function solverForSolve() {
  if (!app.result && !app.base) return app.shown;
  const solver = app.spare || new Solver();
  app.spare = null;
  return solver;
}

function ask_(request, progress) {
  return app.shown.ask(request, progress);
}

// --- The editor -----------------------------------------------------------------------------------

// The editor's text as the solver reads it: every line break is CR LF.
function modelText() {
  return $('model').value.replace(/\r\n|\r|\n|\u2028|\u2029/g, '\r\n');
}

function setEditorText(text, { fileName = '', modified = false } = {}) {
  $('model').value = text;
  app.fileName = fileName;
  app.modified = modified;
  remember();
  askKind();
}

// Selects the character at fault (its line and column, from 1, counted in characters), or goes to
// the start of its line where the column is 0, as the desktop's editor does.
function placeCursorOnFault(fault) {
  if (!fault || fault.line <= 0) return;
  const editor = $('model');
  const lines = editor.value.split(/\n|\u2028|\u2029/);
  if (fault.line > lines.length) return;
  let start = 0;
  for (let i = 0; i < fault.line - 1; ++i) start += lines[i].length + 1;
  const line = lines[fault.line - 1];
  let at = 0;
  let character = 1;
  for (const c of line) {
    if (character === fault.column) break;
    at += c.length;
    ++character;
  }
  editor.focus();
  if (fault.column > 0 && at < line.length) {
    const width = String.fromCodePoint(line.codePointAt(at)).length;
    editor.setSelectionRange(start + at, start + at + width);
  } else {
    editor.setSelectionRange(start, start);
  }
}

// --- Solve ----------------------------------------------------------------------------------------

// 再来一题: the editor's model replaced by a fresh variant of it (nice numbers, a run like its own),
// through the editing commands so that the browser's undo brings the old model back, and solved.
async function anotherExercise() {
  const seed = crypto.getRandomValues(new Uint32Array(1))[0];
  const answer = await ask_({ type: 'variant', text: modelText(), options: chosenWords(), seed });
  if (!answer.text) {
    await showMessage('再来一题', `没有找到新的题目：${answer.failure}`, true);
    return;
  }
  const editor = $('model');
  const text = answer.text.replace(/\r\n/g, '\n').trimEnd();
  editor.focus();
  editor.select();
  if (!document.execCommand('insertText', false, text)) editor.value = text;
  await solve();
}

function setSolving(on) {
  $('solve').disabled = on;
  $('cancel').hidden = !on;
  $('progress').textContent = on ? '正在解算…' : '';
}

async function solve() {
  if (app.solving) return;
  const text = modelText();
  const solver = solverForSolve();
  app.solving = solver;
  setSolving(true);
  let answer;
  try {
    await solver.ask({ type: 'spacings', ...app.spacings });
    // The kind of the text being solved, which the editor's last answer may not know yet.
    showMethodsFor(await solver.ask({ type: 'kind', text }));
    const options = chosenWords();
    // What a long run counts as it goes: pivots, nodes, cuts or points.
    const counted = longRunItem(options)?.progress || '';
    answer = await solver.ask({ type: 'solve', text, options }, (made) => {
      $('progress').textContent = `正在解算：${counted.replace('%1', made)}`;
    });
  } catch (e) {
    if (e.cancelled) return;  // cancel() has put the page back already
    app.solving = null;
    if (solver !== app.shown) solver.end();
    setSolving(false);
    await showMessage('错误', String(e.message), true);
    return;
  }
  app.solving = null;
  setSolving(false);
  const result = answer.result;
  for (const m of result.messages || []) await showMessage(m.title, m.text, m.error);
  // The worker that made the run now holds what is on show; the last one's run goes with it.
  if (solver !== app.shown) {
    app.shown.end();
    app.shown = solver;
  }
  app.spare ??= new Solver();
  if (result.rejected) {
    // A rejected model leaves nothing to page through, as after the desktop's failed solve.
    placeCursorOnFault(result.fault);
    showRun(null);
    return;
  }
  showRun(result);
  await showPage();
}

// Stops the solve under way: its worker ends, and the results on show stay as they were.
function cancel() {
  if (!app.solving) return;
  app.solving.end();
  if (app.solving === app.shown) app.shown = new Solver();
  app.solving = null;
  setSolving(false);
  $('progress').textContent = '已取消';
}

function showRun(result, { changed = null } = {}) {
  app.result = result;
  app.base = changed ? app.base : null;
  $('changed').hidden = !changed;
  $('changed-title').textContent = changed || '';
  $('summary').textContent = changed ? '' : (result?.summary || '').replace(/\r\n/g, '\n');
  $('viewer').hidden = !result || result.pages.length === 0;
  $('graph-toggle').hidden = !result?.graph;
  $('tree').hidden = !result?.pages.includes('分支定界树');
  $('what-if').hidden = !result?.whatIf;
  // A new run, or a changed one, ends the practice on the last.
  app.practice.drop();
  $('summary').hidden = false;
  $('practice-toggle').hidden = !result?.practice || !!changed;
  if (!result?.graph) setGraphOpen(false);
  if (!result) {
    app.view.clear();
    app.ops = [];
    $('state').textContent = '';
    return;
  }
  app.page = changed ? Math.min(result.firstPage || 0, result.pages.length - 1) : 0;
  showSensitivity();
}

// --- The pages ------------------------------------------------------------------------------------

// The pages on show: the run's, or while practising the run as far as the student has come.
function pagesShown() {
  return app.practice?.active ? app.practice.state : app.result;
}

// A practice's answer names the page to show; ended, the run's own pages come back.
async function showPractice(state) {
  if (state) app.page = state.page;
  else app.page = Math.min(app.page, app.result.pages.length - 1);
  // The summary gives the answers away while the student works them out.
  $('summary').hidden = !!state;
  await showPage();
}

// The canvas draws with the served font only once the document has loaded it; the worker measured
// with it.
const pageFontReady = document.fonts.load(PAGE_FONT, '基X').catch(() => []);
let metrics = null;
async function pageMetrics() {
  await pageFontReady;
  metrics ??= fontMetrics(document.createElement('canvas').getContext('2d'));
  return metrics;
}

async function showPage() {
  if (!app.result) return;
  const shownPages = pagesShown();
  const count = shownPages.pages.length;
  app.page = Math.max(0, Math.min(app.page, count - 1));
  const shown = app.page;
  const answer = await ask_({ type: 'page', page: shown });
  if (shown !== app.page) return;  // a later key press asked for another page
  if (!app.result) return;  // a new solve dropped the run while its page was drawn
  app.ops = answer.ops;
  app.drawing = new PageDrawing(answer.ops, await pageMetrics());
  app.view.show(app.drawing, { title: answer.label, tableau: !!shownPages.tableauPages?.[shown] });
  $('state').textContent = answer.label;
  $('prev').disabled = shown <= 0;
  $('next').disabled = shown >= count - 1;
  showWords();
  if (app.graphOpen) await showGraph();
}

function showWords() {
  const box = $('words-text');
  box.textContent = '';
  const shownPages = pagesShown();
  if (!shownPages) return;
  const words = shownPages.words?.[app.page] || '';
  if (!words && app.page === 0 && app.kind === 'linear' && !app.base && !app.practice.active) {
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
  // The sensitivity tables belong to the result page of an exact optimum; practice keeps them back.
  const result = shownPages.pages[app.page] === '结果' && !app.practice.active;
  $('sensitivity').hidden = !(result && (app.result.rows?.length || app.result.variables?.length));
}

function sensitivityTable(heading, items) {
  const wrapper = document.createElement('div');
  wrapper.className = 'table-scroll';
  const table = document.createElement('table');
  const head = table.createTHead().insertRow();
  for (const h of heading) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = h;
    head.appendChild(th);
  }
  const body = table.createTBody();
  for (const item of items) {
    const row = body.insertRow();
    row.title = item.source;
    for (const text of item.cells) row.insertCell().textContent = text;
  }
  wrapper.appendChild(table);
  return wrapper;
}

function showSensitivity() {
  const box = $('sensitivity');
  box.textContent = '';
  const r = app.result;
  if (!r.rows?.length && !r.variables?.length) return;
  const title = document.createElement('h3');
  title.textContent = '灵敏度分析（最终基保持最优的范围）';
  box.appendChild(title);
  if (r.rows.length) box.appendChild(sensitivityTable(['约束', '影子价格', '右端值', '右端值范围'], r.rows));
  if (r.variables.length) box.appendChild(sensitivityTable(['变量', '检验数', '价值系数', '价值系数范围'], r.variables));
}

// The tableau whose point the graph highlights: that of the page on show; none on the other pages.
function tableauOfPage() {
  const match = /^单纯形表：(\d+)/.exec(pagesShown().pages[app.page] || '');
  return match ? Number(match[1]) : -1;
}

async function showGraph() {
  const answer = await ask_({ type: 'graph', highlighted: tableauOfPage() });
  app.graphOps = answer.ops;
  app.graphCaption = answer.caption;  // the picture prints it too
  const canvas = $('graph');
  const drawing = new PageDrawing(answer.ops, await pageMetrics());
  canvas.width = Math.max(400, drawing.right + 20);
  canvas.height = Math.max(200, drawing.bottom + 20);
  const context = canvas.getContext('2d');
  context.fillStyle = '#ffffff';
  context.fillRect(0, 0, canvas.width, canvas.height);
  drawing.drawAll(context);
  canvas.setAttribute('aria-label', `图解法：${answer.caption}`);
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
  if (app.drawing) app.view.fit();
}

// A click on a node's box on the tree page opens that node's pages; Home goes back to the tree.
async function openNodeAt(event) {
  if (!app.result || app.result.pages[app.page] !== '分支定界树') return;
  const box = app.view.sizer.getBoundingClientRect();
  const x = event.clientX - box.left;
  const y = event.clientY - box.top;
  const answer = await ask_({ type: 'node', page: app.page, x, y });
  if (answer.page < 0 || app.result?.pages[app.page] !== '分支定界树') return;
  app.page = answer.page;
  await showPage();
}

function go(step) {
  if (!app.result) return;
  goTo(app.page + step);
}

async function goTo(page) {
  if (!app.result) return;
  const next = Math.max(0, Math.min(page, pagesShown().pages.length - 1));
  if (next === app.page) return;
  app.page = next;
  await app.practice.turned();
  await showPage();
}

// A click on the page: while practising, the student's answer; else a node's box opens its pages.
function clickOnPage(event) {
  if (!app.practice.active) return openNodeAt(event);
  const box = app.view.sizer.getBoundingClientRect();
  return app.practice.click(event.clientX - box.left, event.clientY - box.top);
}

// --- 参数变化 ------------------------------------------------------------------------------------

let changeForms = null;

async function showWhatIf() {
  if (!app.result?.whatIf) return;
  changeForms ??= (await ask_({ type: 'changeForms' })).forms;
  const kind = $('what-if-kind');
  if (!kind.options.length) {
    for (const form of changeForms) kind.add(new Option(form.caption));
    kind.addEventListener('change', () => chooseChange(kind.selectedIndex));
  }
  kind.selectedIndex = 0;
  chooseChange(0);
  const box = $('what-if-box');
  box.showModal();
  $('what-if-change').focus();
}

function chooseChange(index) {
  $('what-if-change').value = changeForms[index].start;
  const message = $('what-if-message');
  message.classList.remove('error');
  message.textContent = changeForms[index].hint;
}

// 再优化: the dialog stays open with the reason while the change cannot be made.
async function reoptimise(event) {
  event.preventDefault();
  const answer = await ask_({ type: 'whatIf', change: $('what-if-change').value });
  const result = answer.result;
  if (result.problem) {
    const message = $('what-if-message');
    message.classList.add('error');
    message.textContent = result.problem;
    return;
  }
  $('what-if-box').close();
  app.base = app.base || app.result;
  showRun(result, { changed: result.title });
  await showPage();
}

async function backToBase() {
  if (!app.base) return;
  const base = app.base;
  await ask_({ type: 'base' });
  app.base = null;
  showRun(base);
  await showPage();
}

// --- Files ----------------------------------------------------------------------------------------

// Asks whether to keep unsaved changes; true when the caller may replace or drop the text.
async function mayDiscardText() {
  if (!app.modified || !modelText().replace(/ /g, '').replace(/\r\n/g, '')) return true;
  const answer = await ask('Orvessa', '模型文本已修改，是否保存修改？',
    [{ text: '保存', value: 'save' }, { text: '不保存', value: 'discard' }, { text: '取消', value: 'cancel' }], 'cancel');
  if (answer === 'save') return saveFile();
  return answer === 'discard';
}

async function newModel() {
  if (!(await mayDiscardText())) return;
  setEditorText('');
  app.fileType = app.table.defaultFileType;
  showRun(null);
}

// A model is read as UTF-8 and its lines, whatever they end with, go into the editor.
async function openFile(file) {
  if (file.size > LARGEST_MODEL_FILE) {
    await showMessage('错误', `文件太大：模型文件最多 ${LARGEST_MODEL_FILE} 字节。`, true);
    return;
  }
  const text = new TextDecoder('utf-8').decode(await file.arrayBuffer());
  const lines = text.split(/\r\n|\r|\n/);
  if (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
  setEditorText(lines.join('\n'), { fileName: file.name });
  showRun(null);
}

function download(name, blob) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}
app.download = download;

// The ending a new file of the text's kind gets: .IP for an integer model, .01 for a 0-1 model,
// .tp for a table and so on.
function kindEnding() {
  const type = app.table.fileTypes.find((t) => t.number === app.fileType) || app.table.fileTypes[0];
  return type.ending;
}

// A saved file is the text trimmed of blanks at both ends, then CR LF; false when there is none.
function saveInto(name) {
  const trimmed = modelText().replace(/^ +| +$/g, '');
  if (!trimmed) return false;
  download(name, new Blob([`${trimmed}\r\n`], { type: 'text/plain;charset=utf-8' }));
  app.fileName = name;
  app.modified = false;
  remember();
  return true;
}

function saveFile() {
  if (!app.fileName) return saveFileAs();
  return saveInto(app.fileName);
}

// 另存为: a name for the download, with the kind's ending added to a name typed without one.
async function saveFileAs() {
  if (!modelText().replace(/^ +| +$/g, '')) return false;
  const ending = kindEnding();
  const proposed = app.fileName ? app.fileName.replace(/\.[^.]*$/, '') + ending : `model${ending}`;
  const name = (await askText('另存为', '文件名：', proposed))?.trim();
  if (!name) return false;
  return saveInto(/\.[^./\\]+$/.test(name) ? name : name.endsWith('.') ? name + ending.slice(1) : name + ending);
}

// The shipped examples, under the same Chinese titles as the desktop's 示例模型 menu.
async function listExamples() {
  const box = $('examples');
  let names;
  try {
    names = await (await fetch('examples/index.json')).json();
  } catch (e) {
    $('examples-menu').hidden = true;
    return;
  }
  const { titles } = await ask_({ type: 'exampleTitles', names });
  names.forEach((name, i) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.dataset.example = name;
    button.title = name;
    button.textContent = titles[i];
    button.addEventListener('click', () => openExample(name));
    box.appendChild(button);
  });
}

async function openExample(name) {
  closeMenus();
  if (!(await mayDiscardText())) return;
  const response = await fetch(`examples/${encodeURIComponent(name)}`);
  if (!response.ok) {
    await showMessage('错误', `无法打开文件“${name}”`, true);
    return;
  }
  await openFile(new File([await response.blob()], name));
}

// 写出对偶问题: the editor's linear model replaced by its dual, after asking.
async function writeDual() {
  const text = modelText();
  const answer = await ask_({ type: 'dual', text });
  for (const m of answer.messages) await showMessage(m.title, m.text, m.error);
  if (answer.fault) placeCursorOnFault(answer.fault);
  if (answer.problem) await showMessage('写出对偶问题', answer.problem, true);
  if (answer.text === undefined) return;
  if (app.modified) {
    if (!(await mayDiscardText())) return;
  } else {
    const where = app.fileName ? `原模型仍保存在“${app.fileName}”中。` : '';
    const answerReplace = await ask('写出对偶问题', `编辑器中的模型将换成它的对偶问题。${where}\n要替换吗？`,
      [{ text: '是', value: 'yes' }, { text: '否', value: 'no' }], 'no');
    if (answerReplace !== 'yes') return;
  }
  // The dual is a new model of its own: 保存 asks for a name, and leaving asks about keeping it.
  setEditorText(answer.text, { modified: true });
  showRun(null);
}

// --- Keeping the text -----------------------------------------------------------------------------

// Each tab keeps its own text (session storage, which a reload of the tab reads back); the last
// text any tab wrote stays in local storage, for a tab opened later.
function remember() {
  try {
    sessionStorage.setItem(STORAGE_KEY, $('model').value);
    sessionStorage.setItem(FILE_NAME_KEY, app.fileName);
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
    const own = sessionStorage.getItem(STORAGE_KEY);
    const text = own ?? localStorage.getItem(STORAGE_KEY);
    if (text !== null) $('model').value = text;
    if (own !== null) app.fileName = sessionStorage.getItem(FILE_NAME_KEY) || '';
  } catch (e) {
    // nothing remembered
  }
}

function restoreChoices() {
  try {
    for (const choice of app.table.choices) setWord(choice, localStorage.getItem(`orvessa.${choice.id}`));
  } catch (e) {
    // nothing remembered
  }
}

function setWord(choice, word) {
  if (word === null || word === undefined) return;
  if (choice.shape === 'oneOf' && choice.items.some((i) => i.word === word)) $(choice.id).value = word;
  if (choice.shape === 'onOff') $(choice.id).checked = word === choice.items[0].word;
}

// 分享链接: the address with the model and the chosen method in it.
async function share() {
  const text = $('model').value;
  if (!text.replace(/[ \n]/g, '')) {
    await showMessage('错误', '没有数据！', true);
    return;
  }
  const link = new URL(location.href);
  link.hash = await shareHash(text, chosenWords());
  const field = $('share-link');
  field.value = link.href;
  $('share-copied').textContent = '';
  $('share-box').showModal();
  field.focus();
  field.select();
}

// An address with a model in it: the model goes into the editor, in place of the stored text, and
// a line says so; the address then drops it, so that a reload keeps the tab's own edits.
async function openSharedModel() {
  let shared;
  try {
    shared = await sharedModel(location.hash);
  } catch (e) {
    showNotice('链接中的模型无法读出（链接可能不完整），编辑器中是本浏览器保存的模型。');
    return false;
  }
  if (!shared) return false;
  $('model').value = shared.text;
  app.fileName = '';
  for (const choice of app.table.choices) if (shared.choices[choice.key] !== undefined) setWord(choice, shared.choices[choice.key]);
  history.replaceState(null, '', location.pathname + location.search);
  remember();
  showNotice('已载入链接中的模型和解法；本浏览器之前保存的模型没有载入。');
  return true;
}

function showNotice(text) {
  const notice = $('notice');
  notice.textContent = text;
  notice.hidden = false;
}

// --- The method controls, one for each choice of the table of model kinds ----------------------

function choiceNamed(id) {
  return app.table.choices.find((c) => c.id === id);
}

function kindChoices() {
  const kind = app.table.kinds.find((k) => k.word === app.kind) || app.table.kinds[app.table.kinds.length - 1];
  return kind.choices.map(choiceNamed);
}

function controlOf(choice) {
  return choice.shape === 'onOff' ? $(`${choice.id}-choice`) : $(choice.id);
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
      control.className = 'check';
      const check = document.createElement('input');
      check.type = 'checkbox';
      check.id = choice.id;
      control.append(check, choice.items[0].text);
    } else {
      control = document.createElement('span');
      control.id = choice.id;
      control.className = 'only-method';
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

// A choice applies while its condition holds among the others chosen, and while the editor's text
// does not rule it out (the tree methods for a network of another problem).
function applies(choice, words) {
  const condition = choice.appliesWhile;
  if (app.idleChoices.includes(choice.id)) return false;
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
// and greys out a control whose choice does not apply with the others chosen, keeping its tick
// (Bland规则 under the two-decimal method), as the desktop's 解算 menu does.
function fitControls() {
  const mine = kindChoices();
  for (const choice of app.table.choices) {
    controlOf(choice).hidden = !mine.includes(choice);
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
    if (choice.shape === 'only') continue;
    const off = !applies(choice, words);
    $(choice.id).disabled = off;
    controlOf(choice).classList.toggle('disabled', off);
  }
  const dual = app.table.kinds.find((k) => k.word === app.kind)?.dual ?? true;
  $('write-dual').disabled = !dual;
}

function showMethodsFor(answer) {
  app.kind = answer.kind;
  app.fileType = answer.fileType;
  app.idleChoices = answer.idle || [];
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

let kindTimer = null;
function askKind() {
  clearTimeout(kindTimer);
  kindTimer = setTimeout(async () => {
    try {
      showMethodsFor(await ask_({ type: 'kind', text: modelText() }));
    } catch (e) {
      // a failed worker: the next edit asks again
    }
  }, 250);
}

// --- 设定 and help --------------------------------------------------------------------------------

async function showSettings() {
  closeMenus();
  const box = $('setup');
  $('setup-equations').value = String(app.spacings.equations);
  $('setup-tableaux').value = String(app.spacings.tableaux);
  box.returnValue = '';
  box.showModal();
  await new Promise((resolve) => box.addEventListener('close', resolve, { once: true }));
  if (box.returnValue !== 'ok') return;
  // A text outside the range leaves its spacing as it was, without a word, as on the desktop.
  const take = async (field, current) => (await ask_({ type: 'spacingFromText', text: $(field).value, current })).spacing;
  app.spacings = { equations: await take('setup-equations', app.spacings.equations), tableaux: await take('setup-tableaux', app.spacings.tableaux) };
  await ask_({ type: 'spacings', ...app.spacings });
  if (app.result) await showPage();
}

async function showGuide() {
  closeMenus();
  const { html } = await ask_({ type: 'guide' });
  const page = document.createElement('div');
  page.className = 'guide';
  // The guide is the program's own page, the same text as the desktop's 模型写法.
  page.innerHTML = html;
  await showHelp('模型写法', page);
}

const KEYS = [
  ['Ctrl+Enter', '解算（在编辑器中也可以）'],
  ['← / →', '上一页 / 下一页（焦点不在编辑器和列表中时）'],
  ['Home / End', '第一页 / 最后一页（分支定界法：Home 回到分支定界树）'],
  ['Ctrl+Alt+N', '新建'],
  ['Ctrl+Alt+O', '打开'],
  ['Ctrl+Alt+S', '保存'],
  ['Ctrl+Alt+Shift+S', '另存为'],
  ['Tab / Shift+Tab', '在按钮、列表和页面之间移动焦点；页面获得焦点后可用方向键以外的键滚动'],
  ['Esc', '关闭对话框和菜单'],
  ['左右滑动', '在触摸屏上翻页'],
];

async function showKeys() {
  closeMenus();
  const page = document.createElement('div');
  const p = document.createElement('p');
  p.textContent = '桌面程序的 F5、F6 在浏览器中另有用处（刷新页面、跳到地址栏），网页版改用下面这些浏览器不占用的键：';
  const table = document.createElement('table');
  table.className = 'keys';
  for (const [key, what] of KEYS) {
    const row = table.insertRow();
    const k = document.createElement('th');
    k.scope = 'row';
    k.innerHTML = key.split(' / ').map((part) => `<kbd>${part.replace(/</g, '&lt;')}</kbd>`).join(' / ');
    row.appendChild(k);
    row.insertCell().textContent = what;
  }
  page.append(p, table);
  await showHelp('快捷键', page);
}

// 使用手册: the manual's chapters, written as HTML when the site was built.
async function showManual(chapter) {
  closeMenus();
  let chapters;
  try {
    chapters = await (await fetch('manual/index.json')).json();
  } catch (e) {
    await showMessage('错误', '无法读取使用手册。', true);
    return;
  }
  const page = document.createElement('div');
  page.className = 'manual';
  const list = document.createElement('nav');
  list.setAttribute('aria-label', '章节');
  const body = document.createElement('article');
  const open = async (entry) => {
    const response = await fetch(`manual/${entry.page}`);
    body.innerHTML = response.ok ? await response.text() : '';
    for (const link of list.querySelectorAll('a')) link.toggleAttribute('aria-current', link.dataset.chapter === entry.chapter);
    $('help-body').scrollTop = 0;
  };
  for (const entry of chapters) {
    const link = document.createElement('a');
    link.href = '#';
    link.dataset.chapter = entry.chapter;
    link.textContent = entry.title;
    list.appendChild(link);
  }
  page.addEventListener('click', (event) => {
    const link = event.target.closest('a[data-chapter]');
    if (!link) return;
    event.preventDefault();
    const entry = chapters.find((c) => c.chapter === link.dataset.chapter);
    if (entry) open(entry);
  });
  page.append(list, body);
  const first = chapters.find((c) => c.chapter === chapter) || chapters[0];
  if (first) await open(first);
  await showHelp('使用手册', page);
}

function closeMenus() {
  for (const menu of document.querySelectorAll('details.menu[open]')) menu.open = false;
}

// --- Keys -----------------------------------------------------------------------------------------

// Keys a browser leaves alone: Ctrl+Enter solves, Ctrl+Alt with a letter works the files, and the
// arrows, Home and End page as in the desktop's step viewer.
function onKey(event) {
  if (document.querySelector('dialog[open]')) return;
  if (event.ctrlKey && !event.altKey && !event.shiftKey && event.key === 'Enter') {
    event.preventDefault();
    solve();
    return;
  }
  if (event.ctrlKey && event.altKey) {
    const commands = { KeyN: newModel, KeyO: () => $('open').click(), KeyS: event.shiftKey ? saveFileAs : saveFile };
    const command = commands[event.code];
    if (command && (event.code === 'KeyS' || !event.shiftKey)) {
      event.preventDefault();
      command();
    }
    return;
  }
  const target = event.target;
  if (target === $('model') || ['SELECT', 'INPUT', 'TEXTAREA'].includes(target.tagName)) return;
  if ($('viewer').hidden || event.ctrlKey || event.altKey || event.metaKey) return;
  const steps = { ArrowLeft: -1, ArrowRight: 1 };
  if (event.key in steps) {
    go(steps[event.key]);
    event.preventDefault();
  } else if (event.key === 'Home' || event.key === 'End') {
    goTo(event.key === 'Home' ? 0 : pagesShown().pages.length - 1);
    event.preventDefault();
  }
}

// --- Start ----------------------------------------------------------------------------------------

async function init() {
  restoreText();
  app.shown = new Solver();
  app.view = new PageView($('page-area'), { onSwipe: go });
  app.practice = new Practice({ ask: (request) => ask_(request), show: showPractice, page: () => app.page });
  try {
    app.table = (await ask_({ type: 'table' })).table;
  } catch (e) {
    await showMessage('错误', String(e.message), true);
    return;
  }
  buildControls();
  restoreChoices();
  await openSharedModel();
  // A link pasted into the address of an open page loads too.
  window.addEventListener('hashchange', async () => {
    if (await openSharedModel()) {
      showRun(null);
      askKind();
    }
  });
  showMethodsFor({ kind: app.table.kinds[app.table.kinds.length - 1].word, fileType: app.table.defaultFileType });
  askKind();
  listExamples();
  $('solve').addEventListener('click', solve);
  $('cancel').addEventListener('click', cancel);
  $('prev').addEventListener('click', () => go(-1));
  $('next').addEventListener('click', () => go(1));
  $('tree').addEventListener('click', () => goTo(pagesShown().pages.indexOf('分支定界树')));
  $('page-area').addEventListener('click', clickOnPage);
  $('words-toggle').addEventListener('click', () => setWordsOpen(!app.wordsOpen));
  $('graph-toggle').addEventListener('click', async () => {
    setGraphOpen(!app.graphOpen);
    if (app.graphOpen) await showGraph();
  });
  $('model').addEventListener('input', () => {
    app.modified = true;
    remember();
    askKind();
  });
  $('new').addEventListener('click', () => {
    closeMenus();
    newModel();
  });
  $('save').addEventListener('click', () => {
    closeMenus();
    saveFile();
  });
  $('save-as').addEventListener('click', () => {
    closeMenus();
    saveFileAs();
  });
  $('open').addEventListener('click', async (event) => {
    // The question about unsaved changes comes before the file dialog, as on the desktop.
    if (app.modified && !app.openAsked) {
      event.preventDefault();
      closeMenus();
      if (await mayDiscardText()) {
        app.openAsked = true;
        $('open').click();
      }
    }
    app.openAsked = false;
  });
  $('open').addEventListener('change', async (event) => {
    closeMenus();
    const file = event.target.files[0];
    if (file) await openFile(file);
    event.target.value = '';
  });
  $('settings').addEventListener('click', showSettings);
  $('write-dual').addEventListener('click', writeDual);
  $('share').addEventListener('click', share);
  $('share-copy').addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText($('share-link').value);
      $('share-copied').textContent = '已复制。';
    } catch (e) {
      $('share-link').select();
      $('share-copied').textContent = '请按 Ctrl+C 复制。';
    }
  });
  $('guide').addEventListener('click', showGuide);
  $('manual').addEventListener('click', () => showManual());
  $('keys').addEventListener('click', showKeys);
  $('what-if').addEventListener('click', showWhatIf);
  $('what-if-run').addEventListener('click', reoptimise);
  $('changed-back').addEventListener('click', backToBase);
  const pageName = () => (app.base ? '参数变化' : app.fileName.replace(/\.[^.]*$/, '')) || '解题步骤';
  const exportsOf = () => ({ app, ask: ask_, pageName: pageName(), metrics: pageMetrics, text: modelText(), options: chosenWords() });
  $('export-png').addEventListener('click', () => {
    closeMenus();
    exportPagePng(exportsOf());
  });
  for (const id of ['export-pdf', 'print']) {
    $(id).addEventListener('click', () => {
      closeMenus();
      printAllPages(exportsOf());
    });
  }
  $('export-latex').addEventListener('click', () => {
    closeMenus();
    exportHandout(exportsOf(), 'latex');
  });
  $('export-markdown').addEventListener('click', () => {
    closeMenus();
    exportHandout(exportsOf(), 'markdown');
  });
  for (const [id, key] of [['export-worksheet', false], ['export-key', true]]) {
    $(id).addEventListener('click', () => {
      closeMenus();
      exportExercises(exportsOf(), key);
    });
  }
  $('another').addEventListener('click', anotherExercise);
  document.addEventListener('keydown', onKey);
  // Leaving the page with unsaved changes asks first, in the browser's own words.
  window.addEventListener('beforeunload', (event) => {
    if (app.modified && modelText().replace(/[ \r\n]/g, '')) event.preventDefault();
  });
  // A menu closes when the focus or a click goes elsewhere.
  document.addEventListener('click', (event) => {
    for (const menu of document.querySelectorAll('details.menu[open]')) if (!menu.contains(event.target)) menu.open = false;
  });
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
  app.started = true;
}

init();
