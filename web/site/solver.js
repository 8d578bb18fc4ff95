// A worker that holds one run, and the requests the page sends it. Each solve goes to a worker of
// its own, so that a cancelled solve (its worker ended) leaves the run on show, in the worker that
// made it, as it was.

export class Solver {
  constructor() {
    this.worker = new Worker('worker.js');
    this.pending = new Map();
    this.nextId = 1;
    let failed;
    this.ready = new Promise((resolve, reject) => {
      failed = reject;
      this.worker.addEventListener('message', function first(event) {
        if (event.data.type !== 'ready') return;
        this.removeEventListener('message', first);
        resolve();
      });
    });
    this.ready.catch(() => {});  // reported by the request that waits for it
    // A worker that cannot load (a file missing, a browser without WebAssembly) fails every request.
    this.worker.addEventListener('error', (event) => {
      event.preventDefault();
      const error = new Error(`无法载入解算程序：${event.message || '未知错误'}`);
      failed(error);
      for (const waiting of this.pending.values()) waiting.reject(error);
      this.pending.clear();
    });
    this.worker.addEventListener('message', (event) => {
      const m = event.data;
      const waiting = this.pending.get(m.id);
      if (!waiting) return;
      if (m.type === 'progress') {
        waiting.progress?.(m.made);
        return;
      }
      this.pending.delete(m.id);
      if (m.type === 'failed') waiting.reject(new Error(m.error));
      else waiting.resolve(m);
    });
  }

  async ask(request, progress) {
    await this.ready;
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, progress });
      this.worker.postMessage({ ...request, id });
    });
  }

  // Ends the worker; what still waits for it fails as cancelled.
  end() {
    for (const waiting of this.pending.values()) {
      const e = new Error('cancelled');
      e.cancelled = true;
      waiting.reject(e);
    }
    this.pending.clear();
    this.worker.terminate();
  }
}
