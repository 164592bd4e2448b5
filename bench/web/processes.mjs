// A browser's processes as the benchmarks see them in /proc: a process and its descendants, their command lines,
// the machine's idlest cores and pinning processes to cores.
import { readFileSync, readdirSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { cpus } from 'node:os';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export const CORES = cpus().length;

function children(pid) {
  const out = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (ppid === pid) out.push(Number(entry));
    } catch { /* gone */ }
  }
  return out;
}

export function tree(pid) {
  const all = [pid];
  for (let i = 0; i < all.length; i++) all.push(...children(all[i]));
  return all;
}

export const comm = (pid) => { try { return readFileSync(`/proc/${pid}/cmdline`, 'utf8').replace(/\0/g, ' '); } catch { return ''; } };

// The n cores that were idlest over half a second, idlest first.
export async function idlestCores(n) {
  const idle = () => readFileSync('/proc/stat', 'utf8').split('\n').filter((l) => /^cpu\d+ /.test(l))
    .map((l) => { const f = l.split(/\s+/).slice(1).map(Number); return f[3] + f[4]; });
  const a = idle();
  await sleep(500);
  const b = idle();
  return b.map((t, i) => [t - a[i], i]).sort((x, y) => y[0] - x[0]).slice(0, n).map(([, i]) => i);
}

// The idlest core, so that a busy process put there is the browser's only competitor.
export const idlestCore = async () => (await idlestCores(1))[0];

// Every thread of every process: those started later inherit it.
export function setAffinity(pids, cores) {
  for (const pid of pids) {
    try { execFileSync('taskset', ['-a', '-p', '-c', cores, String(pid)], { stdio: 'ignore' }); } catch { /* gone */ }
  }
}
