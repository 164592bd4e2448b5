// The pictures' sources for the page: the file holds them as JSON in a comment just before this script, which the
// parser passes over about twice as fast as over a script with the same literal in it.
'use strict';

const PICTURES = (() => {
  const mark = 'lesson-pictures\n';
  const held = document.currentScript.previousSibling;
  if (!held || held.nodeType !== Node.COMMENT_NODE || !held.data.startsWith(mark)) throw new Error('no pictures');
  const sources = JSON.parse(held.data.slice(mark.length));
  held.remove();
  return sources;
})();
