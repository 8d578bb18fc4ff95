// The pages' drawing surface in the browser. In the worker, RecordingSurface answers the page
// code's calls: it measures every text with the canvas's own metrics and keeps the calls as a
// list. On the page, a PageDrawing indexes such a list by where each call draws, so that any part
// of a page (a tile in view, the row names kept at the left) is drawn alone, however large the
// page; it also writes the page as SVG for print and as rows of texts for a screen reader. The
// list is plain data, so the worker can hand it over, and tests can read what a page drew.
'use strict';

const PAGE_FONT_NAME = 'WenQuanYi Micro Hei';
const PAGE_FONT_FILE = 'fonts/page-font.woff2';
const PAGE_FONT_FAMILY = `"${PAGE_FONT_NAME}", "Noto Sans CJK SC", "Source Han Sans SC", sans-serif`;
// The desktop program's pages use a 13-pixel font.
const PAGE_FONT_SIZE = 13;
const PAGE_FONT = `${PAGE_FONT_SIZE}px ${PAGE_FONT_FAMILY}`;

function fontMetrics(context) {
  context.font = PAGE_FONT;
  const m = context.measureText('基Xg');
  const ascent = m.fontBoundingBoxAscent ?? m.actualBoundingBoxAscent;
  const descent = m.fontBoundingBoxDescent ?? m.actualBoundingBoxDescent;
  return { ascent, lineHeight: Math.ceil(ascent + descent) };
}

class RecordingSurface {
  constructor(context) {
    this.context = context;
    this.context.font = PAGE_FONT;
    this.metrics = fontMetrics(context);
    this.widths = new Map();
    this.ops = [];
    this.label = '';
  }
  clear() { this.ops.length = 0; }
  textWidth(text) {
    let w = this.widths.get(text);
    if (w === undefined) {
      w = this.context.measureText(text).width;
      this.widths.set(text, w);
    }
    return w;
  }
  lineHeight() { return this.metrics.lineHeight; }
  text(text, x, y) { this.ops.push(['text', text, x, y, this.textWidth(text)]); }
  line(x1, y1, x2, y2) { this.ops.push(['line', x1, y1, x2, y2]); }
  polygon(flat) { this.ops.push(['polygon', Array.from(flat)]); }
  color(r, g, b) { this.ops.push(['color', r, g, b]); }
  lineStyle(dashed, width) { this.ops.push(['lineStyle', dashed, width]); }
  stateLabel(text) { this.label = text; }
}

// Where a text's glyphs may reach beyond the box its width and the line height make.
const GLYPH_SLACK = 2;
// The page's top edge, where the rule right of a tableau's b column starts (as the desktop's
// viewer finds it).
const PAGE_TOP = 50;
// A coloured text is taken as this high when the view scrolls to it: a whole line.
const MARK_HEIGHT = 20;

// A recorded page, indexed by squares of `cell` pixels: each call with the colour and line style
// it is drawn in, and the squares its box touches.
class PageDrawing {
  constructor(ops, metrics, cell = 512) {
    this.ops = ops;
    this.metrics = metrics;
    this.cell = cell;
    this.items = [];
    this.cells = new Map();
    this.right = 0;
    this.bottom = 0;
    this.firstMark = null;  // the first text in a colour other than black
    this.firstRule = null;  // the first vertical line from the page's top edge
    let color = [0, 0, 0];
    let dashed = false;
    let width = 1;
    for (const op of ops) {
      let box = null;
      switch (op[0]) {
        case 'color':
          color = [op[1], op[2], op[3]];
          continue;
        case 'lineStyle':
          dashed = op[1];
          width = op[2];
          continue;
        case 'text':
          box = [op[2], op[3], op[2] + op[4], op[3] + metrics.lineHeight];
          this.right = Math.max(this.right, box[2]);
          this.bottom = Math.max(this.bottom, box[3]);
          if (!this.firstMark && (color[0] || color[1] || color[2])) {
            this.firstMark = { x: op[2], y: op[3], width: Math.max(1, op[4]), height: MARK_HEIGHT };
          }
          box = [box[0] - GLYPH_SLACK, box[1] - GLYPH_SLACK, box[2] + GLYPH_SLACK, box[3] + GLYPH_SLACK];
          break;
        case 'line': {
          const reach = width / 2 + 1;
          this.right = Math.max(this.right, op[1], op[3]);
          this.bottom = Math.max(this.bottom, op[2], op[4]);
          if (this.firstRule === null && op[1] === op[3] && op[2] === PAGE_TOP) this.firstRule = op[1];
          box = [Math.min(op[1], op[3]) - reach, Math.min(op[2], op[4]) - reach, Math.max(op[1], op[3]) + reach,
            Math.max(op[2], op[4]) + reach];
          break;
        }
        case 'polygon': {
          const p = op[1];
          if (p.length < 6) continue;
          box = [Infinity, Infinity, -Infinity, -Infinity];
          for (let i = 0; i < p.length; i += 2) {
            box = [Math.min(box[0], p[i]), Math.min(box[1], p[i + 1]), Math.max(box[2], p[i]), Math.max(box[3], p[i + 1])];
            this.right = Math.max(this.right, p[i]);
            this.bottom = Math.max(this.bottom, p[i + 1]);
          }
          break;
        }
        default:
          continue;
      }
      const item = this.items.length;
      this.items.push({ op, color, dashed, width });
      for (let cy = Math.floor(Math.max(0, box[1]) / cell); cy <= Math.floor(Math.max(0, box[3]) / cell); ++cy) {
        for (let cx = Math.floor(Math.max(0, box[0]) / cell); cx <= Math.floor(Math.max(0, box[2]) / cell); ++cx) {
          const key = `${cx},${cy}`;
          let list = this.cells.get(key);
          if (!list) this.cells.set(key, (list = []));
          list.push(item);
        }
      }
    }
    this.right = Math.ceil(this.right);
    this.bottom = Math.ceil(this.bottom);
  }

  // The calls that may draw inside the rectangle, in the order the page made them.
  itemsIn(left, top, right, bottom) {
    const found = new Set();
    for (let cy = Math.floor(Math.max(0, top) / this.cell); cy <= Math.floor(Math.max(0, bottom) / this.cell); ++cy) {
      for (let cx = Math.floor(Math.max(0, left) / this.cell); cx <= Math.floor(Math.max(0, right) / this.cell); ++cx) {
        for (const item of this.cells.get(`${cx},${cy}`) || []) found.add(item);
      }
    }
    return [...found].sort((a, b) => a - b).map((i) => this.items[i]);
  }

  // Draws the rectangle's part of the page on a context whose origin is the page's (0, 0).
  drawPart(context, left, top, right, bottom) {
    context.font = PAGE_FONT;
    context.textBaseline = 'alphabetic';
    for (const { op, color, dashed, width } of this.itemsIn(left, top, right, bottom)) drawItem(context, op, color, dashed, width, this.metrics);
  }

  // Draws the whole page (a picture of it).
  drawAll(context) {
    context.font = PAGE_FONT;
    context.textBaseline = 'alphabetic';
    for (const { op, color, dashed, width } of this.items) drawItem(context, op, color, dashed, width, this.metrics);
  }

  // The page as an SVG picture of `width` x `height` page pixels, its texts kept as text.
  svg(width, height) {
    const escape = (text) => text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
    const rgb = (c) => `rgb(${c[0]},${c[1]},${c[2]})`;
    const parts = [`<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} ${height}" font-family='${PAGE_FONT_FAMILY}' font-size="${PAGE_FONT_SIZE}">`];
    for (const { op, color, dashed, width: w } of this.items) {
      if (op[0] === 'text') {
        parts.push(`<text x="${op[2]}" y="${op[3] + this.metrics.ascent}" fill="${rgb(color)}" textLength="${op[4]}" lengthAdjust="spacingAndGlyphs" xml:space="preserve">${escape(op[1])}</text>`);
      } else if (op[0] === 'line') {
        const dash = dashed ? ` stroke-dasharray="${6 * w} ${4 * w}"` : '';
        parts.push(`<line x1="${op[1]}" y1="${op[2]}" x2="${op[3]}" y2="${op[4]}" stroke="${rgb(color)}" stroke-width="${w}"${dash}/>`);
      } else if (op[0] === 'polygon') {
        parts.push(`<polygon points="${op[1].join(' ')}" fill="${rgb(color)}"/>`);
      }
    }
    parts.push('</svg>');
    return parts.join('');
  }

  // The texts of the part of the page in the rectangle (all of it without one) as rows: texts on
  // one line, left to right, top to bottom.
  textRows(left = -Infinity, top = -Infinity, right = Infinity, bottom = Infinity) {
    const byLine = new Map();
    for (const { op } of this.items) {
      if (op[0] !== 'text' || !op[1].trim()) continue;
      if (op[2] + op[4] < left || op[2] > right || op[3] + this.metrics.lineHeight < top || op[3] > bottom) continue;
      const y = Math.round(op[3]);
      if (!byLine.has(y)) byLine.set(y, []);
      byLine.get(y).push(op);
    }
    return [...byLine.keys()].sort((a, b) => a - b).map((y) => byLine.get(y).sort((a, b) => a[2] - b[2]).map((op) => op[1]));
  }
}

function drawItem(context, op, color, dashed, width, metrics) {
  const style = `rgb(${color[0]},${color[1]},${color[2]})`;
  switch (op[0]) {
    case 'text':
      context.fillStyle = style;
      context.fillText(op[1], op[2], op[3] + metrics.ascent);
      break;
    case 'line': {
      context.strokeStyle = style;
      context.lineWidth = width;
      context.setLineDash(dashed ? [6 * width, 4 * width] : []);
      // A one-pixel line on whole coordinates covers one row of pixels, not two half rows.
      const offset = width % 2 === 1 ? 0.5 : 0;
      context.beginPath();
      context.moveTo(op[1] + offset, op[2] + offset);
      context.lineTo(op[3] + offset, op[4] + offset);
      context.stroke();
      break;
    }
    case 'polygon': {
      const p = op[1];
      context.fillStyle = style;
      context.beginPath();
      context.moveTo(p[0], p[1]);
      for (let i = 2; i < p.length; i += 2) context.lineTo(p[i], p[i + 1]);
      context.closePath();
      context.fill();
      break;
    }
  }
}

if (typeof module !== 'undefined') {
  module.exports = { RecordingSurface, PageDrawing, fontMetrics, PAGE_FONT, PAGE_FONT_NAME, PAGE_FONT_FILE };
}
