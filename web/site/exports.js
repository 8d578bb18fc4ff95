// 导出: the pages outside the page. A PNG is the page on show with its title at its head, drawn on a
// canvas at twice its size; PDF and print go through the browser's print, every page on a sheet of
// its own (A4 landscape, see the print style sheet) as SVG, so that its texts stay text; a handout
// is the LaTeX or Markdown that orvessa-cli writes for the same run.
import { askText, showMessage } from './dialogs.js';

// White space kept right of and below a page, as in the viewer.
const PAGE_MARGIN = 50;
// A PNG has twice as many pixels each way as the page on screen.
const PNG_SCALE = 2;
// What every browser can still hold as one canvas: a page beyond it becomes a smaller picture.
const LARGEST_CANVAS_SIDE = 16384;
const LARGEST_CANVAS_AREA = 16384 * 1024;
// A page smaller than the sheet grows to at most this many times its size on screen: a two-line
// page blown up to the whole sheet would not look like the same handout.
const LARGEST_ENLARGEMENT = 1.5;
// A page of more drawing calls than this goes to its sheet as a picture: tens of thousands of SVG
// texts a page make the browser's print take minutes and gigabytes, and shrunk to one sheet such a
// page's texts are smaller than a printer's dot whether text or picture.
const LARGEST_PRINTED_AS_TEXT = 20000;
// The picture's longer side: an A4 sheet at about 190 dpi.
const PRINT_PICTURE_SIDE = 2000;

// The name a file is proposed under, with `ending` added to a name typed without one.
async function fileName(caption, proposed, ending) {
  const name = (await askText(caption, '文件名：', proposed))?.trim();
  if (!name) return null;
  return /\.[^./\\]+$/.test(name) ? name : name + ending;
}

async function headedPage({ ask, metrics }, page) {
  const answer = await ask({ type: 'headed', page });
  const drawing = new PageDrawing(answer.ops, await metrics());
  return { drawing, width: drawing.right + PAGE_MARGIN, height: drawing.bottom + PAGE_MARGIN };
}

export async function exportPagePng(context) {
  const { app, pageName } = context;
  if (!app.result) return;
  // The page's own title names the file (标准化方程, 单纯形表3, 结果); an assignment run's pages
  // are matrices, numbered from 1.
  const title = app.kind === 'assignment' && !app.base ? `指派矩阵${app.page + 1}` : (app.result.pages[app.page] || '').replace(/：/g, '');
  const name = await fileName('当前页面导出为 PNG', `${pageName}-${title}.png`, '.png');
  if (!name) return;
  const { drawing, width, height } = await headedPage(context, app.page);
  const scale = Math.min(PNG_SCALE, LARGEST_CANVAS_SIDE / width, LARGEST_CANVAS_SIDE / height,
    Math.sqrt(LARGEST_CANVAS_AREA / (width * height)));
  const { blob, pixels } = await pngOf(drawing, width, height, scale);
  if (!blob) {
    await showMessage('错误', `无法导出文件“${name}”：\n页面太大，无法生成图片`, true);
    return;
  }
  app.download(name, blob);
  app.lastPng = { name, ...pixels };
}

// The page drawn on white at `scale` as a PNG (null when the browser cannot make it), and its size.
async function pngOf(drawing, width, height, scale) {
  const canvas = document.createElement('canvas');
  canvas.width = Math.floor(width * scale);
  canvas.height = Math.floor(height * scale);
  const picture = canvas.getContext('2d');
  picture.fillStyle = '#ffffff';
  picture.fillRect(0, 0, canvas.width, canvas.height);
  picture.scale(scale, scale);
  drawing.drawAll(picture);
  const blob = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
  return { blob, pixels: { width: canvas.width, height: canvas.height } };
}

// Every page, each on a sheet of its own with its title, then the browser's print dialog (where
// “另存为 PDF” makes the PDF). The pages leave the document once printed.
export async function printAllPages(context) {
  const { app } = context;
  if (!app.result) return;
  const box = document.getElementById('print-pages');
  const progress = document.getElementById('progress');
  clearPrintPages(box);
  const count = app.result.pages.length;
  for (let page = 0; page < count; ++page) {
    if (count > 1) progress.textContent = `正在准备打印：第 ${page + 1} 页，共 ${count} 页`;
    const { drawing, width, height } = await headedPage(context, page);
    const sheet = document.createElement('section');
    sheet.className = 'print-page';
    if (drawing.items.length > LARGEST_PRINTED_AS_TEXT) {
      sheet.appendChild(await pagePicture(drawing, width, height));
    } else {
      sheet.innerHTML = drawing.svg(width, height);
      const svg = sheet.firstElementChild;
      svg.setAttribute('preserveAspectRatio', 'xMinYMin meet');
      svg.style.width = `${LARGEST_ENLARGEMENT * width}px`;
      svg.style.height = `${LARGEST_ENLARGEMENT * height}px`;
    }
    box.appendChild(sheet);
  }
  if (progress.textContent.startsWith('正在准备打印')) progress.textContent = '';
  app.printedPages = count;
  await document.fonts.ready;
  await Promise.all([...box.querySelectorAll('img')].map((img) => img.decode().catch(() => {})));
  window.addEventListener('afterprint', () => clearPrintPages(box), { once: true });
  if (!app.keepPrintPages) window.print();
}

// A page too large to print as text, drawn to the sheet's size as a PNG.
async function pagePicture(drawing, width, height) {
  const { blob } = await pngOf(drawing, width, height, Math.min(1, PRINT_PICTURE_SIDE / Math.max(width, height)));
  const img = document.createElement('img');
  img.src = URL.createObjectURL(blob);
  img.alt = '';
  return img;
}

// Takes the printed pages out of the document, with the pictures they hold.
function clearPrintPages(box) {
  for (const img of box.querySelectorAll('img')) URL.revokeObjectURL(img.src);
  box.textContent = '';
}

export async function exportHandout(context, format) {
  const { app, ask, pageName } = context;
  if (!app.result) return;
  const ending = format === 'latex' ? '.tex' : '.md';
  const name = await fileName(format === 'latex' ? '讲义（LaTeX）' : '讲义（Markdown）', `${pageName}${ending}`, ending);
  if (!name) return;
  const answer = await ask({ type: 'handout', format, fileName: app.fileName });
  if (!answer.text) {
    await showMessage('错误', `无法导出文件“${name}”：\n${answer.error || '没有可以写出的内容'}`, true);
    return;
  }
  app.download(name, new Blob([answer.text], { type: 'text/plain;charset=utf-8' }));
}

// The exercises of the model on show: thirty variants with nice numbers as a LaTeX worksheet, or
// its answer key, made by the core as orvessa-cli --exercises 30 makes them.
export async function exportExercises(context, key) {
  const { app, ask, pageName } = context;
  if (!app.result) return;
  const caption = key ? '练习题答案（LaTeX）' : '练习题（LaTeX）';
  const name = await fileName(caption, `${pageName}-${key ? '答案' : '练习题'}.tex`, '.tex');
  if (!name) return;
  const answer = await ask({ type: 'exercises', text: context.text, options: context.options, count: 30, seed: 1,
    format: 'latex', key, fileName: app.fileName });
  if (!answer.text) {
    await showMessage('错误', `没有生成练习题：${answer.failure}`, true);
    return;
  }
  if (answer.failure) await showMessage('生成练习题', answer.failure, false);
  app.download(name, new Blob([answer.text], { type: 'text/plain;charset=utf-8' }));
}
