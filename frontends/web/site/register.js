// Makes the lesson work offline after the first visit: the site's worker keeps its files. Where a browser has
// no service worker (plain HTTP on a local network, or a private window that forbids it) the lesson just runs.
'use strict';
if ('serviceWorker' in navigator && window.isSecureContext) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').then((registration) => {
      // A start with a connection looks for a new version, which the worker then takes for the next start.
      if (navigator.serviceWorker.controller) return registration.update();
      return undefined;
    }).catch(() => {});
  });
}
