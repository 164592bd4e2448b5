// Prints the processor time another process has used so far, in nanoseconds, read from its CPU-time clock.
// Usage: bench_process_cpu PID
#include <time.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PID\n", argv[0]);
    return 2;
  }
  clockid_t clock{};
  if (clock_getcpuclockid(static_cast<pid_t>(std::atol(argv[1])), &clock) != 0) {
    std::fprintf(stderr, "no processor clock for process %s\n", argv[1]);
    return 1;
  }
  timespec t{};
  if (clock_gettime(clock, &t) != 0) {
    std::perror("clock_gettime");
    return 1;
  }
  std::printf("%lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
  return 0;
}
