// A small static web server for the site tests: serves one folder, logs every request it gets, and can be
// stopped and started again on the same port (the same origin), as a school's server goes away and comes back.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

export class StaticServer {
  constructor(root, host = '127.0.0.1') {
    this.root = root;
    this.host = host;
    this.port = 0;
    this.requests = [];  // "METHOD /path" as the server got them
    this.server = null;
  }

  async start() {
    this.server = createServer(async (request, response) => {
      this.requests.push(`${request.method} ${request.url}`);
      const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      let file = normalize(join(this.root, path));
      if (!file.startsWith(this.root + sep) && file !== this.root) { response.writeHead(403).end(); return; }
      if (path.endsWith('/')) file = join(file, 'index.html');
      try {
        const body = await readFile(file);
        response.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream' }).end(body);
      } catch {
        response.writeHead(404).end();
      }
    });
    // Keep-alive connections would keep the browser talking to a server that has been stopped.
    this.server.keepAliveTimeout = 1;
    await new Promise((resolve, reject) => {
      this.server.once('error', reject);
      this.server.listen(this.port, this.host, resolve);
    });
    this.port = this.server.address().port;
  }

  async stop() {
    if (!this.server) return;
    const server = this.server;
    this.server = null;
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
  }
}
