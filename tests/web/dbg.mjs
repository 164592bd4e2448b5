import { launch, sleep } from './driver/engines.mjs';
import { openLesson, press, readState } from './lesson.mjs';
const [engine, what] = process.argv.slice(2);
const p = await launch(engine, { width: 800, height: 479 });
try {
  await openLesson(p, '/tmp/wt/real/escalator-lesson.html');
  if (what === 'tab') {
    for (let i = 0; i < 4; i++) { await p.key('Tab'); console.log(await p.evaluate(() => document.activeElement.id)); }
    try { await p.key('Space'); } catch (e) { console.log('space err', e.message); }
    await sleep(500); console.log((await readState(p)).label3);
  }
  if (what === 'enter') {
    console.log(await p.evaluate(() => document.activeElement.id));
    await p.key('Enter'); await sleep(800); console.log(JSON.stringify((await readState(p)).label3));
  }
  if (what === 'restart') {
    await press(p, 'Cmd終了'); await sleep(500);
    console.log(JSON.stringify(await readState(p)));
    await press(p, 'restart');
    for (let i = 0; i < 10; i++) { await sleep(500); try { console.log(await p.evaluate(() => [location.href, document.documentElement.dataset.lesson])); } catch (e) { console.log('err', String(e).slice(0, 200)); } }
  }
} finally { await p.close(); }
