// The service worker: keeps every file of the page, so that a page once loaded works offline and
// can be installed. The build writes in the list of files and a version that changes with them;
// a new version's files replace the old ones once every tab of the old version has closed.
'use strict';
const FILES = self.ORVESSA_FILES;
const CACHE = `orvessa-${self.ORVESSA_VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name.startsWith('orvessa-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The kept copy first; what is not kept (the manual's pictures) from the network, and kept then.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    const response = await fetch(request);
    if (response.ok) await cache.put(request, response.clone());
    return response;
  })());
});
