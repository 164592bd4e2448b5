// A web server for one browser test: the files of one folder on a free local port, with the Content-Type
// each test asks for, as a school's or municipality's static server would send them.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { join, basename } from 'node:path';

// type(name) gives the Content-Type header of a file, headers(name) any others (a security policy); files outside the
// folder are not served.
export async function serve(folder, type = () => 'text/html; charset=utf-8', headers = () => ({})) {
  const server = createServer(async (request, response) => {
    const name = basename(decodeURIComponent(new URL(request.url, 'http://localhost').pathname));
    try {
      const body = await readFile(join(folder, name));
      response.writeHead(200, { 'Content-Type': type(name), 'Content-Length': body.length, 'Cache-Control': 'no-store',
        ...headers(name) });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    url: (name) => `http://127.0.0.1:${port}/${encodeURIComponent(name)}`,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}
