// The page area: a page of any size drawn on canvases of one tile each, only those in view (as the
// desktop's scroll view draws only what it shows), so that no canvas outgrows what a browser can
// hold; on a tableau scrolled sideways its CB, 基 and b columns kept at the left edge; the view
// scrolled to the red pivot; a swipe to page on a touch screen; and the page's texts as a table
// for a screen reader.

// One tile's side, in page pixels.
const TILE = 512;
// White space kept right of and below a page, as much as its left and top margins.
const PAGE_MARGIN = 50;
// Where the page itself fits the view, the margin alone is no reason for a scroll bar.
const INK_CLEARANCE = 8;
// Room kept around a red mark that the view scrolls to.
const MARK_MARGIN = 40;
// Tiles this far beyond the view are drawn before they are scrolled to.
const TILE_LEAD = 256;
// A page of more texts than this tells a screen reader only the part in view.
const WHOLE_PAGE_TEXTS = 3000;
// A swipe: this far sideways, and mostly sideways.
const SWIPE_DISTANCE = 60;
const FROZEN_EDGE = 'rgb(150,150,150)';

export class PageView {
  constructor(area, { onSwipe } = {}) {
    this.area = area;
    this.onSwipe = onSwipe;
    this.sizer = document.createElement('div');
    this.sizer.className = 'page-sizer';
    this.frozen = document.createElement('div');
    this.frozen.className = 'frozen-columns';
    this.frozen.hidden = true;
    this.sizer.appendChild(this.frozen);
    this.text = document.createElement('table');
    this.text.className = 'visually-hidden';
    this.text.id = 'page-text';
    area.append(this.sizer, this.text);
    this.tiles = new Map();
    this.frozenTiles = new Map();
    this.drawing = null;
    this.frozenWidth = 0;
    this.title = '';
    this.scheduled = false;
    area.addEventListener('scroll', () => this.schedule(), { passive: true });
    new ResizeObserver(() => {
      if (this.drawing) this.fit();
    }).observe(area);
    this.watchSwipes();
  }

  // Shows a recorded page: `tableau` keeps its row names in view while it is scrolled sideways.
  show(drawing, { title = '', tableau = false } = {}) {
    this.drawing = drawing;
    this.title = title;
    for (const tile of [...this.tiles.values(), ...this.frozenTiles.values()]) tile.remove();
    this.tiles.clear();
    this.frozenTiles.clear();
    this.frozenWidth = tableau && drawing.firstRule !== null ? Math.ceil(drawing.firstRule) + 1 : 0;
    this.area.setAttribute('aria-label', title ? `页面：${title}` : '页面');
    this.fit();
    if (drawing.firstMark) this.scrollToMark(drawing.firstMark);
    this.update();
  }

  clear() {
    this.drawing = null;
    for (const tile of [...this.tiles.values(), ...this.frozenTiles.values()]) tile.remove();
    this.tiles.clear();
    this.frozenTiles.clear();
    this.sizer.style.width = this.sizer.style.height = '0px';
    this.text.textContent = '';
  }

  // The page's size with its margin, no larger than the view where the page fits it.
  fit() {
    const d = this.drawing;
    const view = { width: this.area.clientWidth, height: this.area.clientHeight };
    let width = d.right + PAGE_MARGIN;
    let height = d.bottom + PAGE_MARGIN;
    if (d.right + INK_CLEARANCE <= view.width) width = Math.min(width, view.width);
    if (d.bottom + INK_CLEARANCE <= view.height) height = Math.min(height, view.height);
    this.width = width;
    this.height = height;
    this.sizer.style.width = `${width}px`;
    this.sizer.style.height = `${height}px`;
    this.frozen.style.width = `${this.frozenWidth + 1}px`;
    this.frozen.style.height = `${height}px`;
    this.schedule();
  }

  // As the desktop's scroll view makes a point visible with margins: scrolled as little as needed.
  scrollToMark(mark) {
    const x = mark.x + mark.width / 2;
    const y = mark.y + mark.height / 2;
    const xMargin = mark.width / 2 + MARK_MARGIN;
    const yMargin = mark.height / 2 + MARK_MARGIN;
    const a = this.area;
    if (x - xMargin < a.scrollLeft) a.scrollLeft = Math.max(0, x - xMargin);
    else if (x > a.scrollLeft + a.clientWidth - xMargin) a.scrollLeft = x - a.clientWidth + xMargin;
    if (y - yMargin < a.scrollTop) a.scrollTop = Math.max(0, y - yMargin);
    else if (y > a.scrollTop + a.clientHeight - yMargin) a.scrollTop = y - a.clientHeight + yMargin;
  }

  schedule() {
    if (this.scheduled) return;
    this.scheduled = true;
    requestAnimationFrame(() => {
      this.scheduled = false;
      this.update();
    });
  }

  // The part of the page in view, and the tiles drawn ahead of it.
  view() {
    const a = this.area;
    return { left: a.scrollLeft, top: a.scrollTop, right: a.scrollLeft + a.clientWidth, bottom: a.scrollTop + a.clientHeight };
  }

  update() {
    if (!this.drawing) return;
    const v = this.view();
    const wanted = new Set();
    const columns = Math.max(1, Math.ceil(this.width / TILE));
    const rows = Math.max(1, Math.ceil(this.height / TILE));
    const first = (at) => Math.max(0, Math.floor((at - TILE_LEAD) / TILE));
    const rowRange = [first(v.top), Math.min(rows - 1, Math.floor((v.bottom + TILE_LEAD) / TILE))];
    for (let ty = rowRange[0]; ty <= rowRange[1]; ++ty) {
      for (let tx = first(v.left); tx <= Math.min(columns - 1, Math.floor((v.right + TILE_LEAD) / TILE)); ++tx) {
        const key = `${tx},${ty}`;
        wanted.add(key);
        if (!this.tiles.has(key)) this.tiles.set(key, this.makeTile(tx, ty));
      }
    }
    for (const [key, tile] of this.tiles) {
      if (!wanted.has(key)) {
        tile.remove();
        this.tiles.delete(key);
      }
    }
    // The row names at the left edge, only while the page is scrolled to the right.
    const frozenShown = this.frozenWidth > 0 && this.area.scrollLeft > 0;
    this.frozen.hidden = !frozenShown;
    const wantedFrozen = new Set();
    if (frozenShown) {
      for (let ty = rowRange[0]; ty <= rowRange[1]; ++ty) {
        wantedFrozen.add(ty);
        if (!this.frozenTiles.has(ty)) this.frozenTiles.set(ty, this.makeFrozenTile(ty));
      }
    }
    for (const [ty, tile] of this.frozenTiles) {
      if (!wantedFrozen.has(ty)) {
        tile.remove();
        this.frozenTiles.delete(ty);
      }
    }
    this.describe(v);
  }

  canvas(width, height) {
    const scale = window.devicePixelRatio || 1;
    const canvas = document.createElement('canvas');
    canvas.width = Math.ceil(width * scale);
    canvas.height = Math.ceil(height * scale);
    canvas.style.width = `${width}px`;
    canvas.style.height = `${height}px`;
    canvas.setAttribute('aria-hidden', 'true');
    const context = canvas.getContext('2d');
    context.scale(scale, scale);
    return { canvas, context };
  }

  makeTile(tx, ty) {
    const left = tx * TILE;
    const top = ty * TILE;
    const { canvas, context } = this.canvas(Math.min(TILE, this.width - left), Math.min(TILE, this.height - top));
    canvas.className = 'page-tile';
    canvas.dataset.left = left;
    canvas.dataset.top = top;
    canvas.style.left = `${left}px`;
    canvas.style.top = `${top}px`;
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, TILE, TILE);
    context.translate(-left, -top);
    this.drawing.drawPart(context, left, top, left + TILE, top + TILE);
    this.sizer.appendChild(canvas);
    return canvas;
  }

  makeFrozenTile(ty) {
    const top = ty * TILE;
    const width = this.frozenWidth + 1;
    const { canvas, context } = this.canvas(width, Math.min(TILE, this.height - top));
    canvas.className = 'frozen-tile';
    canvas.style.top = `${top}px`;
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, width, TILE);
    context.save();
    context.beginPath();
    context.rect(0, 0, this.frozenWidth, TILE);
    context.clip();
    context.translate(0, -top);
    this.drawing.drawPart(context, 0, top, this.frozenWidth, top + TILE);
    context.restore();
    context.strokeStyle = FROZEN_EDGE;
    context.lineWidth = 1;
    context.beginPath();
    context.moveTo(this.frozenWidth + 0.5, 0);
    context.lineTo(this.frozenWidth + 0.5, TILE);
    context.stroke();
    this.frozen.appendChild(canvas);
    return canvas;
  }

  // The colour of the page's pixel (x, y) as it is drawn on screen, [r, g, b]; null where no tile
  // covers it: for tests, which look for the red pivot where the page put it.
  pixel(x, y) {
    const scale = window.devicePixelRatio || 1;
    const tile = this.tiles.get(`${Math.floor(x / TILE)},${Math.floor(y / TILE)}`);
    if (!tile) return null;
    const data = tile.getContext('2d').getImageData(Math.floor((x % TILE) * scale), Math.floor((y % TILE) * scale), 1, 1).data;
    return [data[0], data[1], data[2]];
  }

  // The same for the copy of the row names at the left edge, at (x, y) of the page; null while it
  // is not shown.
  frozenPixel(x, y) {
    const scale = window.devicePixelRatio || 1;
    const tile = this.frozen.hidden ? null : this.frozenTiles.get(Math.floor(y / TILE));
    if (!tile) return null;
    const data = tile.getContext('2d').getImageData(Math.floor(x * scale), Math.floor((y % TILE) * scale), 1, 1).data;
    return [data[0], data[1], data[2]];
  }

  // The page's texts as a table, row by row: the whole page, or for a large one the part in view.
  describe(v) {
    const d = this.drawing;
    const texts = d.items.length;
    const whole = texts <= WHOLE_PAGE_TEXTS;
    const key = whole ? 'whole' : `${Math.floor(v.left / TILE)},${Math.floor(v.top / TILE)}`;
    if (this.text.dataset.key === key && this.text.dataset.title === this.title) return;
    this.text.dataset.key = key;
    this.text.dataset.title = this.title;
    const rows = whole ? d.textRows() : d.textRows(v.left, v.top, v.right, v.bottom);
    this.text.textContent = '';
    const caption = this.text.createCaption();
    caption.textContent = whole ? this.title : `${this.title}（页面较大，只列出显示出来的部分）`;
    const body = this.text.createTBody();
    for (const row of rows) {
      const tr = body.insertRow();
      for (const cell of row) tr.insertCell().textContent = cell;
    }
  }

  // A sideways swipe on a touch screen pages, unless it scrolled the page instead.
  watchSwipes() {
    let start = null;
    this.area.addEventListener('touchstart', (event) => {
      if (event.touches.length !== 1) {
        start = null;
        return;
      }
      const t = event.touches[0];
      start = { x: t.clientX, y: t.clientY, scroll: this.area.scrollLeft };
    }, { passive: true });
    this.area.addEventListener('touchend', (event) => {
      if (!start || event.changedTouches.length !== 1) return;
      const t = event.changedTouches[0];
      const dx = t.clientX - start.x;
      const dy = t.clientY - start.y;
      const scrolled = Math.abs(this.area.scrollLeft - start.scroll) > 1;
      start = null;
      if (scrolled || Math.abs(dx) < SWIPE_DISTANCE || Math.abs(dy) > Math.abs(dx) / 2) return;
      this.onSwipe?.(dx < 0 ? 1 : -1);
    }, { passive: true });
  }
}
