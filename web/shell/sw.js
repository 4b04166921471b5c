// Offline play: the first visit stores the page, the game and its assets; later visits start
// from that copy, so the game opens without a network. The bucket (downloaded levels and daily
// pictures) and automation scripts always go to the network, as downloads do on a phone. A new
// build has a new cache name and replaces the old copy.
"use strict";
const CACHE = "tilvane-@VERSION@";
const SHELL = ["./", "index.html", "page.js", "tilvane.js", "tilvane.wasm", "tilvane.data",
               "manifest.webmanifest", "icons/icon-192.png", "icons/icon-512.png"];

// Past the browser's HTTP cache: a host that lets files be kept (max-age) would otherwise hand
// the new worker the old build's files, to be kept under the new name.
self.addEventListener("install", (event) => {
  const fresh = SHELL.map((path) => new Request(path, { cache: "reload" }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith("tilvane-") && name !== CACHE)
         .map((name) => caches.delete(name)))).then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== location.origin) return;
  const path = url.pathname.slice(new URL(self.registration.scope).pathname.length);
  if (path.startsWith("bucket/") || path.startsWith("scripts/")) return;
  // The page itself whatever its query (?script=...), from the copy when there is one.
  const key = path === "" || path === "index.html" ? "index.html" : event.request;
  event.respondWith(caches.match(key, { ignoreSearch: path === "" || path === "index.html" })
    .then((hit) => hit || fetch(event.request)));
});
