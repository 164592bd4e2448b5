// html-validate's settings for the built lesson page: its recommended rules, less those that judge how the page is
// built rather than what it holds.
export default {
  extends: ['html-validate:recommended'],
  rules: {
    // The stage's places, sizes and colours are the window's own, set by the lesson's code on each control and
    // written into the markup as it set them; a class per control would write the window's layout a second time.
    'no-inline-style': 'off',
    // The controls' ids are the desktop window's control names (Cmdスタート, Check_0), which the page, its tests
    // and the desktop share; HTML allows any id without spaces, which the relaxed form still checks.
    'valid-id': ['error', { relaxed: true }],
    // The rule counts a title's characters as written, and the file writes each non-ASCII one as a character
    // reference of up to eight: the window's caption, 20 characters, counts as 121.
    'long-title': 'off',
  },
};
