// The benchmarks' writer of docs sections: it replaces the section its heading names, whole line, and nothing else.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withSection } from '../../bench/web/doc_sections.mjs';

const DOC = ['# Benchmarks', '', '### In the browser, with the teacher\'s strip', 'strip table', '',
  '## First picture in the browser', 'old picture', '', '## In the browser', 'old browser', ''].join('\n');

test('a section is replaced up to the next heading, and one that only begins like its heading is left alone', () => {
  const out = withSection(DOC, 'In the browser', '## In the browser\nnew browser\n');
  assert.ok(out.includes('strip table') && out.includes('old picture'), out);
  assert.ok(out.endsWith('## In the browser\nnew browser\n'), out);
  assert.ok(!out.includes('old browser'), out);
});

test('a section in the middle keeps the sections after it', () => {
  const out = withSection(DOC, 'First picture in the browser', '## First picture in the browser\nnew picture');
  assert.equal(out, DOC.replace('old picture\n', 'new picture\n'));
});

test('a missing section goes before the one named, or at the end', () => {
  const doc = DOC.replace('## First picture in the browser\nold picture\n\n', '');
  assert.equal(withSection(doc, 'First picture in the browser', '## First picture in the browser\nx\n', 'In the browser'),
    DOC.replace('old picture', 'x'));
  assert.ok(withSection(doc, 'Panel', '## Panel\ny\n').endsWith('old browser\n\n## Panel\ny\n'));
});
