// Runs the solver away from the page, so that a long exact run never freezes it. The page sends
// {id, type: 'table' | 'solve' | 'kind' | 'page' | 'graph' | 'node', ...}; the worker answers each with the same id, and sends
// {type: 'progress'} messages while a run goes on. The page cancels a run by ending the worker.
'use strict';
importScripts('surface.js', 'orvessa_web.js');

const fontReady = (async () => {
  try {
    const face = new FontFace('WenQuanYi Micro Hei', 'url(fonts/page-font.ttf)');
    self.fonts.add(face);
    await face.load();
  } catch (e) {
    // Without the served font the browser's own CJK font measures and draws the pages.
  }
})();

const measuring = new OffscreenCanvas(8, 8).getContext('2d');
// Not named `module`: the loader that importScripts ran looks for a CommonJS `module`.
let orvessa = null;
const ready = Promise.all([fontReady, createOrvessa()]).then(([, loaded]) => {
  orvessa = loaded;
  return new loaded.WebRun();
});

self.onmessage = async (event) => {
  const request = event.data;
  const run = await ready;
  try {
    if (request.type === 'solve') {
      const progress = (pivots) => self.postMessage({ id: request.id, type: 'progress', pivots });
      const result = JSON.parse(run.solve(request.text, JSON.stringify(request.options), progress));
      self.postMessage({ id: request.id, type: 'solved', result });
    } else if (request.type === 'table') {
      self.postMessage({ id: request.id, type: 'table', table: JSON.parse(orvessa.kindsJson()) });
    } else if (request.type === 'kind') {
      self.postMessage({ id: request.id, type: 'kind', ...JSON.parse(orvessa.textKindJson(request.text)) });
    } else if (request.type === 'node') {
      const page = run.nodePageAt(request.page, request.x, request.y, new RecordingSurface(measuring));
      self.postMessage({ id: request.id, type: 'node', page });
    } else if (request.type === 'page' || request.type === 'graph') {
      const surface = new RecordingSurface(measuring);
      let caption = '';
      if (request.type === 'page') run.drawPage(request.page, surface);
      else caption = run.drawGraph(request.highlighted, surface);
      self.postMessage({ id: request.id, type: request.type, ops: surface.ops, label: surface.label, caption });
    }
  } catch (e) {
    self.postMessage({ id: request.id, type: 'failed', error: String(e && e.message || e) });
  }
};
ready.then(() => self.postMessage({ type: 'ready' }));
