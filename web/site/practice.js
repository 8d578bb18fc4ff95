// 练习模式: the student works the run on show, one answer at a time, with the desktop's sessions
// and verdicts (the worker holds the session, web/web_practice.h): a click on the page (a pivot, a
// node's box, a cell, a zero, a line's label, an activity's arc, a vertex of the trace, a network's
// vertex, edge or entry of D(k), a flow's vertex with the sign and δ chosen below) or an answer
// below it (a fate, a variable, √ or ×, a number, the new pivot row, 选完了 or 本步完成, a flow's θ
// or 得不到标号/没有路了), and 提示 and 撤销. The pages show only what the student has come to.

const $ = (id) => document.getElementById(id);

export class Practice {
  // `ask` sends a request to the worker that holds the run; `show(state)` shows the page the
  // practice's state names.
  constructor({ ask, show, page }) {
    this.ask = ask;
    this.show = show;
    this.page = page;
    this.state = null;
    $('practice-toggle').addEventListener('click', () => (this.state ? this.stop() : this.start()));
    $('practice-hint').addEventListener('click', () => this.send({ type: 'practiceHint' }));
    $('practice-undo').addEventListener('click', () => this.send({ type: 'practiceUndo' }));
    $('practice-restart').addEventListener('click', () => this.start(Number($('practice-first-row').value) - 1));
  }

  get active() {
    return this.state !== null;
  }

  async start(firstRow = 0) {
    const answer = await this.ask({ type: 'practiceStart', firstRow });
    if (!answer.practice.kind) return;
    await this.take(answer.practice);
  }

  async stop() {
    this.state = null;
    await this.ask({ type: 'practiceStop' });
    this.render();
    await this.show(null);
  }

  // Ends the practice without a word to the worker (a new run replaces its session).
  drop() {
    this.state = null;
    this.render();
  }

  async send(request) {
    const answer = await this.ask({ ...request, page: this.page() });
    await this.take(answer.practice);
  }

  answer(given) {
    return this.send({ type: 'practiceAnswer', answer: { ...given, page: this.page() } });
  }

  // A click on the page at (x, y) of the page's own pixels.
  click(x, y) {
    const typed = this.state?.kind === 'flow'
      ? { forward: $('practice-sign')?.value !== '−', number: $('practice-number')?.value ?? '' }
      : {};
    return this.send({ type: 'practiceClick', x, y, handRows: $('practice-hand-rows').checked, typed });
  }

  // The page was turned: a table's practice asks what that page asks.
  async turned() {
    if (this.state?.kind !== 'transport') return;
    const answer = await this.ask({ type: 'practicePage', page: this.page() });
    this.state = answer.practice;
    this.render();
  }

  async take(state) {
    const checks = state.rowChecks;
    const typed = [...document.querySelectorAll('#practice-row input')].map((field) => field.value);
    this.state = state;
    this.render(checks, typed);
    await this.show(state);
  }

  render(checks, typed = []) {
    const s = this.state;
    $('practice').hidden = !s;
    $('practice-toggle').setAttribute('aria-pressed', String(!!s));
    if (!s) return;
    $('practice-prompt').textContent = s.prompt || '';
    const verdict = $('practice-verdict');
    verdict.textContent = [s.verdict, s.finished && s.endText && !String(s.verdict).includes(s.endText) ? s.endText : '']
      .filter(Boolean).join('\n');
    verdict.className = s.verdictKind || '';
    $('practice-hint').disabled = !s.canHint;
    $('practice-undo').disabled = !s.canUndo;
    $('practice-hand-rows-choice').hidden = s.kind !== 'pivot';
    $('practice-start-row').hidden = s.kind !== 'table';
    if (s.kind === 'table') $('practice-first-row').max = String(s.rows);
    const answers = $('practice-answers');
    // A flow's sign and number stay as typed from one answer to the next, as δ often repeats.
    const kept = { sign: $('practice-sign')?.value, number: $('practice-number')?.value };
    answers.textContent = '';
    const button = (text, onClick, id) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = text;
      if (id) b.id = id;
      b.addEventListener('click', onClick);
      answers.appendChild(b);
      return b;
    };
    if (s.fates) {
      const label = document.createElement('span');
      label.textContent = '结局：';
      answers.appendChild(label);
      for (const { fate, caption } of s.fates) button(caption, () => this.answer({ fate }), `practice-fate-${fate}`);
    }
    if (s.variables) {
      const select = document.createElement('select');
      select.id = 'practice-variable';
      select.setAttribute('aria-label', '分支变量');
      s.variables.forEach((name, i) => select.add(new Option(name, String(i + 1))));
      answers.appendChild(select);
      button('分支变量', () => this.answer({ variable: Number(select.value) }), 'practice-variable-check');
    }
    if (s.marks) {
      button('√', () => this.answer({ mark: true }), 'practice-pass');
      button('×', () => this.answer({ mark: false }), 'practice-fail');
    }
    if (s.number) {
      const field = document.createElement('input');
      field.type = 'text';
      field.id = 'practice-number';
      field.placeholder = s.numberPlaceholder || '';
      field.setAttribute('aria-label', s.prompt || '答案');
      field.autocomplete = 'off';
      answers.appendChild(field);
      const enter = () => {
        if (field.value.trim()) this.answer({ number: field.value });
      };
      field.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') enter();
      });
      button('确定', enter, 'practice-enter');
      field.focus();
    }
    if (s.flow) this.renderFlow(answers, button, kept);
    if (s.optimal) button('方案已最优', () => this.answer({ optimal: true }), 'practice-optimal');
    if (s.done) button(s.doneCaption || '选完了', () => this.answer({ done: true }), 'practice-done');
    const row = $('practice-row');
    row.textContent = '';
    row.hidden = !s.rowEntry && !checks;
    if (s.rowEntry || checks) this.renderRow(row, checks, typed);
  }

  // A flow's answers: + or − and δ for the vertex clicked next (a maximum flow), θ, and the last
  // round's 得不到标号 or 没有路了.
  renderFlow(answers, button, kept) {
    const flow = this.state.flow;
    if (flow.sign) {
      const sign = document.createElement('select');
      sign.id = 'practice-sign';
      sign.setAttribute('aria-label', '标号的符号');
      for (const text of ['+', '−']) sign.add(new Option(text, text));
      if (kept.sign) sign.value = kept.sign;
      sign.disabled = !flow.signOpen;
      answers.appendChild(sign);
    }
    const field = document.createElement('input');
    field.type = 'text';
    field.id = 'practice-number';
    field.placeholder = flow.placeholder;
    field.setAttribute('aria-label', flow.sign ? 'δ或θ' : 'θ');
    field.autocomplete = 'off';
    field.value = kept.number ?? '';
    answers.appendChild(field);
    const theta = () => this.answer({ theta: field.value });
    field.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && flow.thetaOpen) theta();
    });
    button('θ', theta, 'practice-theta');
    button(flow.noPathCaption, () => this.answer({ noPath: true }), 'practice-no-path');
  }

  // The new pivot row typed by hand: a field under each column's name, 检查 and 显示答案.
  renderRow(row, checks, typed) {
    const entry = this.state.rowEntry;
    const names = entry?.names || this.lastRowNames || [];
    this.lastRowNames = names;
    const title = document.createElement('span');
    title.textContent = entry ? `新的第${entry.row}行：` : '';
    row.appendChild(title);
    names.forEach((name, i) => {
      const label = document.createElement('label');
      label.className = 'row-field';
      const caption = document.createElement('span');
      caption.textContent = name;
      const field = document.createElement('input');
      field.type = 'text';
      field.id = `practice-row-${i}`;
      field.value = typed[i] ?? '';
      field.readOnly = !entry;
      if (checks?.[i]) {
        field.className = checks[i].right ? 'right' : checks[i].expected ? 'answer' : 'wrong';
        if (checks[i].expected) field.value = checks[i].expected;
      }
      field.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') this.checkRow();
      });
      label.append(caption, field);
      row.appendChild(label);
    });
    if (!entry) return;
    const check = document.createElement('button');
    check.type = 'button';
    check.id = 'practice-row-check';
    check.textContent = '检查';
    check.addEventListener('click', () => this.checkRow());
    const answer = document.createElement('button');
    answer.type = 'button';
    answer.id = 'practice-row-answer';
    answer.textContent = '显示答案';
    answer.addEventListener('click', () => this.answer({ showRow: true }));
    row.append(check, answer);
  }

  checkRow() {
    const fields = [...document.querySelectorAll('#practice-row input')].map((field) => field.value);
    return this.answer({ row: fields });
  }
}
