// Keeps the page's files, so that the page opens without a network once it
// has been opened. The network is asked first, so that a page that changed
// on its server is seen at once; the kept copy answers when no answer comes.
'use strict';

const CacheName = 'vorlane-page';
const PageFiles = [
  './', 'index.html', 'page.css', 'english.js', 'page.js', 'net-view.css', 'net-view.js',
  'vorlane.js', 'manifest.webmanifest',
  'vorlane.svg', 'vorlane-48.png', 'vorlane-128.png', 'vorlane-256.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CacheName).then((cache) => cache.addAll(PageFiles)));
  self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

async function answer(request) {
  const cache = await caches.open(CacheName);
  try {
    const response = await fetch(request);
    if (response.ok) await cache.put(request, response.clone());
    return response;
  } catch (error) {
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    throw error;
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(request));
});
