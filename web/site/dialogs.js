// The page's boxes, each a <dialog>: a message with 确定, a question with its buttons, a text to
// type, and a page of help. Each returns a promise of the answer, as the desktop's modal boxes
// return once closed.

const $ = (id) => document.getElementById(id);

// A message box: the title, the text, and an error's mark.
export function showMessage(title, text, error = false) {
  const box = $('message');
  $('message-title').textContent = title;
  $('message-text').textContent = text;
  box.classList.toggle('error', !!error);
  return new Promise((resolve) => {
    box.addEventListener('close', () => resolve(), { once: true });
    box.showModal();
  });
}

// A question with buttons [{text, value}]; the value of the one chosen, `dismissed` for Esc.
export function ask(title, text, buttons, dismissed) {
  const box = $('question');
  $('question-title').textContent = title;
  $('question-text').textContent = text;
  const row = $('question-buttons');
  row.textContent = '';
  for (const { text: caption, value } of buttons) {
    const button = document.createElement('button');
    button.type = 'submit';
    button.value = value;
    button.textContent = caption;
    row.appendChild(button);
  }
  box.returnValue = '';
  return new Promise((resolve) => {
    box.addEventListener('close', () => resolve(box.returnValue || dismissed), { once: true });
    box.showModal();
    row.querySelector('button')?.focus();
  });
}

// A line of text to type, proposed as `value`; the text, or null when cancelled.
export function askText(title, label, value) {
  const box = $('prompt');
  $('prompt-title').textContent = title;
  $('prompt-label').textContent = label;
  const field = $('prompt-field');
  field.value = value;
  box.returnValue = '';
  return new Promise((resolve) => {
    box.addEventListener('close', () => resolve(box.returnValue === 'ok' ? field.value : null), { once: true });
    box.showModal();
    field.focus();
    field.select();
  });
}

// A page of help (模型写法, 使用手册, 快捷键) in the help box.
export function showHelp(title, content) {
  const box = $('help');
  $('help-title').textContent = title;
  const body = $('help-body');
  body.textContent = '';
  body.append(content);
  body.scrollTop = 0;
  if (!box.open) box.showModal();
  return new Promise((resolve) => box.addEventListener('close', () => resolve(), { once: true }));
}
