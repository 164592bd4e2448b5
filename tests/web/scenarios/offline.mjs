// The file opened from disk with the network blocked: it works, and nothing but the file itself is fetched.
import assert from 'node:assert/strict';
import { press, waitFor, rideAtLeast, sleep, lessonUrl } from '../lesson.mjs';

const local = (url, self) => url === self || /^(data|blob|about):/.test(url);

export const scenarios = [
  {
    name: 'opened from file:// with the network blocked, no request leaves the page',
    timeout: 60000,
    async run({ page, open, file }) {
      page.blockNetwork = true;
      if (page.requests) page.requests.length = 0;
      try {
        await open();
        const self = lessonUrl(file);
        assert.ok((await page.evaluate(() => location.href)).startsWith('file://'), 'the page comes from file://');
        await press(page, 'Cmdスタート');
        await waitFor(page, rideAtLeast, 10000, 'the ride to run', 2);
        await press(page, 'Check_2');
        await press(page, 'Check1');
        await sleep(500);
        const inPage = await page.evaluate(() => ({
          resources: performance.getEntriesByType('resource').map((e) => e.name),
          links: [...document.querySelectorAll('[src], [href], [srcset]')]
            .flatMap((el) => ['src', 'href', 'srcset'].map((a) => el.getAttribute(a)).filter(Boolean)),
        }));
        const fetched = inPage.resources.filter((url) => !local(url, self));
        assert.deepEqual(fetched, [], 'resources the page fetched besides itself');
        const pointers = inPage.links.filter((url) => !/^(data:|blob:|#|javascript:void)/.test(url.trim()));
        assert.deepEqual(pointers, [], 'attributes that point outside the file');
        if (page.requests) {
          // The log sees the page's own loads (its wasm and pictures as data: URLs), so an empty rest means something.
          assert.ok(page.requests.some((url) => local(url, self)), "the browser's request log saw none of the page's loads");
          const outside = page.requests.filter((url) => !local(url, self));
          assert.deepEqual(outside, [], 'requests seen by the browser besides the file itself');
        } else {
          console.log(`# ${page.engine}: requests are seen through the page's resource timing only`);
        }
      } finally {
        page.blockNetwork = false;
      }
    },
  },
];
