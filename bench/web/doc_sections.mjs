// Replaces one "## " section of a Markdown file by a benchmark's text, found by its whole heading line: a heading
// that only begins like it ("### In the browser, with the teacher's strip") is another section.

// Where the line "## heading" starts in text, or -1.
export function headingAt(text, heading) {
  const line = `## ${heading}`;
  for (let at = text.indexOf(line); at >= 0; at = text.indexOf(line, at + 1)) {
    const starts = at === 0 || text[at - 1] === '\n';
    const ends = at + line.length === text.length || text[at + line.length] === '\n';
    if (starts && ends) return at;
  }
  return -1;
}

// text with the section under heading (up to the next "## " heading or the end) replaced by section; where there is
// none, section goes before the one under beforeHeading, or at the end.
export function withSection(text, heading, section, beforeHeading = null) {
  const body = section.replace(/\n*$/, '\n');
  const at = headingAt(text, heading);
  if (at >= 0) {
    const next = text.indexOf('\n## ', at + 1);
    return text.slice(0, at) + body + (next >= 0 ? `\n${text.slice(next + 1)}` : '');
  }
  const before = beforeHeading === null ? -1 : headingAt(text, beforeHeading);
  if (before >= 0) return `${text.slice(0, before)}${body}\n${text.slice(before)}`;
  return `${text.replace(/\n*$/, '')}\n\n${body}`;
}
