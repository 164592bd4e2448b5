// A copy into a buffer of known size with a length known only at run time: FORTIFY checks it.
#include <cstddef>
#include <cstring>

char fortify_probe_buffer[16];

void FortifyProbe(const char* from, std::size_t n) { std::memcpy(fortify_probe_buffer, from, n); }
