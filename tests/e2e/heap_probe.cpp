// Preloaded into the program by the storm test: reports the bytes the program holds on its heap, on request, so
// that the test measures memory the program keeps rather than resident pages, which an allocator keeps too
// (glibc's free lists, or the sanitizer build's quarantine of freed chunks).
// HEAP_PROBE_FIFO names a FIFO: each time a writer opens it and closes it again, one line with the byte count is
// appended to the file HEAP_PROBE_OUT. Plain system calls only, so that the probe allocates nothing itself.
#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>

// The sanitizer build's allocator: the bytes handed out and not yet freed (its quarantine not counted).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

const char* fifo_path = nullptr;
const char* out_path = nullptr;

[[nodiscard]] std::size_t HeapBytes() {
  if (__sanitizer_get_current_allocated_bytes != nullptr) return __sanitizer_get_current_allocated_bytes();
  // glibc: bytes in use in the arenas plus the chunks it mapped on their own.
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

void* Serve(void*) {
  for (;;) {
    const int fifo = open(fifo_path, O_RDONLY);
    if (fifo < 0) return nullptr;
    char buffer[64];
    while (read(fifo, buffer, sizeof buffer) > 0) {
    }
    close(fifo);
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%zu\n", HeapBytes());
    const int out = open(out_path, O_WRONLY | O_APPEND | O_CREAT, 0600);
    if (out < 0) return nullptr;
    const ssize_t written = write(out, line, static_cast<std::size_t>(n));
    close(out);
    if (written != n) return nullptr;
  }
}

__attribute__((constructor)) void StartProbe() {
  fifo_path = std::getenv("HEAP_PROBE_FIFO");
  out_path = std::getenv("HEAP_PROBE_OUT");
  if (fifo_path == nullptr || out_path == nullptr) return;
  pthread_t thread;
  if (pthread_create(&thread, nullptr, Serve, nullptr) == 0) pthread_detach(thread);
}

}  // namespace
