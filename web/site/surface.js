// The pages' drawing surface in the browser. In the worker, RecordingSurface answers the page
// code's calls: it measures every text with the canvas's own metrics and keeps the calls as a
// list. On the page, replay() draws such a list on a <canvas>. The list is plain data, so the
// worker can hand it over, and tests can read what a page drew.
'use strict';

const PAGE_FONT_FAMILY = '"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Source Han Sans SC", sans-serif';
// The desktop program's pages use a 13-pixel font.
const PAGE_FONT = '13px ' + PAGE_FONT_FAMILY;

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

// The extent of what a list draws, so that the canvas can be made big enough for it.
function extentOf(ops, metrics) {
  let right = 0;
  let bottom = 0;
  for (const op of ops) {
    if (op[0] === 'text') {
      right = Math.max(right, op[2] + op[4]);
      bottom = Math.max(bottom, op[3] + metrics.lineHeight);
    } else if (op[0] === 'line') {
      right = Math.max(right, op[1], op[3]);
      bottom = Math.max(bottom, op[2], op[4]);
    } else if (op[0] === 'polygon') {
      for (let i = 0; i < op[1].length; i += 2) {
        right = Math.max(right, op[1][i]);
        bottom = Math.max(bottom, op[1][i + 1]);
      }
    }
  }
  return { right: Math.ceil(right), bottom: Math.ceil(bottom) };
}

// Draws a recorded list on a canvas context that has been sized and cleared.
function replay(context, ops) {
  const metrics = fontMetrics(context);
  context.fillStyle = '#ffffff';
  context.fillRect(0, 0, context.canvas.width, context.canvas.height);
  let color = 'rgb(0,0,0)';
  let dashed = false;
  let width = 1;
  context.font = PAGE_FONT;
  context.textBaseline = 'alphabetic';
  for (const op of ops) {
    switch (op[0]) {
      case 'color':
        color = `rgb(${op[1]},${op[2]},${op[3]})`;
        break;
      case 'lineStyle':
        dashed = op[1];
        width = op[2];
        break;
      case 'text':
        context.fillStyle = color;
        context.fillText(op[1], op[2], op[3] + metrics.ascent);
        break;
      case 'line': {
        context.strokeStyle = color;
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
        if (p.length < 6) break;
        context.fillStyle = color;
        context.beginPath();
        context.moveTo(p[0], p[1]);
        for (let i = 2; i < p.length; i += 2) context.lineTo(p[i], p[i + 1]);
        context.closePath();
        context.fill();
        break;
      }
    }
  }
}

if (typeof module !== 'undefined') module.exports = { RecordingSurface, replay, extentOf, fontMetrics, PAGE_FONT };
