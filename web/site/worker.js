// Runs the solver away from the page, so that a long exact run never freezes it. The page sends
// {id, type, ...}; the worker answers each request with the same id, a request of a type it does
// not know with a failure, and sends {type: 'progress'} messages while a run goes on. The page
// cancels a run by ending the worker that makes it.
'use strict';
importScripts('surface.js', 'orvessa_web.js');

const fontReady = (async () => {
  try {
    const face = new FontFace(PAGE_FONT_NAME, `url(${PAGE_FONT_FILE})`);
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

// What a page drew, as a list of calls the page replays.
function recorded(draw) {
  const surface = new RecordingSurface(measuring);
  const caption = draw(surface);
  return { ops: surface.ops, label: surface.label, caption: caption ?? '' };
}

// Each request's answer, by its type.
const answers = {
  table: () => ({ table: JSON.parse(orvessa.kindsJson()) }),
  kind: (request) => JSON.parse(orvessa.textKindJson(request.text)),
  solve: (request, run) => {
    const progress = (made) => self.postMessage({ id: request.id, type: 'progress', made });
    return { result: JSON.parse(run.solve(request.text, JSON.stringify(request.options), progress)) };
  },
  spacings: (request, run) => {
    run.setSpacings(request.equations, request.tableaux);
    return {};
  },
  spacingFromText: (request) => ({ spacing: orvessa.spacingFromText(request.text, request.current) }),
  page: (request, run) => recorded((surface) => run.drawPage(request.page, surface)),
  headed: (request, run) => recorded((surface) => run.drawHeadedPage(request.page, surface)),
  graph: (request, run) => recorded((surface) => run.drawGraph(request.highlighted, surface)),
  node: (request, run) => ({ page: run.nodePageAt(request.page, request.x, request.y, new RecordingSurface(measuring)) }),
  whatIf: (request, run) => ({ result: JSON.parse(run.whatIf(request.change)) }),
  base: (request, run) => {
    run.showBase();
    return {};
  },
  handout: (request, run) => JSON.parse(run.handout(request.format, request.fileName)),
  // 练习模式: each answer returns the practice's state (web/web_practice.h).
  practiceStart: (request, run) => ({ practice: JSON.parse(run.practiceStart(request.firstRow || 0)) }),
  practiceStop: (request, run) => {
    run.practiceStop();
    return {};
  },
  practiceClick: (request, run) => ({
    practice: JSON.parse(run.practiceClick(request.page, request.x, request.y, !!request.handRows, JSON.stringify(request.typed || {}),
      new RecordingSurface(measuring))),
  }),
  practiceAnswer: (request, run) => ({ practice: JSON.parse(run.practiceAnswer(JSON.stringify(request.answer))) }),
  practiceHint: (request, run) => ({ practice: JSON.parse(run.practiceHint()) }),
  practiceUndo: (request, run) => ({ practice: JSON.parse(run.practiceUndo()) }),
  practicePage: (request, run) => ({ practice: JSON.parse(run.practicePage(request.page)) }),
  dual: (request) => JSON.parse(orvessa.dualText(request.text)),
  exercises: (request) => JSON.parse(orvessa.exercisesJson(request.text, JSON.stringify(request.options), request.count,
    request.seed, request.format, request.key, request.fileName)),
  variant: (request) => JSON.parse(orvessa.variantJson(request.text, JSON.stringify(request.options), request.seed)),
  changeForms: () => ({ forms: JSON.parse(orvessa.changeFormsJson()) }),
  guide: () => ({ html: orvessa.modelGuideHtml() }),
  exampleTitles: (request) => ({ titles: request.names.map((name) => orvessa.exampleTitle(name)) }),
};

self.onmessage = async (event) => {
  const request = event.data;
  const run = await ready;
  try {
    const answer = Object.hasOwn(answers, request.type) ? answers[request.type] : null;
    if (!answer) throw new Error(`未知的请求：${request.type}`);
    self.postMessage({ ...answer(request, run), id: request.id, type: request.type });
  } catch (e) {
    self.postMessage({ id: request.id, type: 'failed', error: String((e && e.message) || e) });
  }
};
ready.then(() => self.postMessage({ type: 'ready' }));
