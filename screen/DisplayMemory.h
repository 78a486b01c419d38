// The C library keeps the memory a display frees for the next one. Left to its own thresholds,
// glibc hands a typed 65536's storage (its vertices, their pixels, the picture: about 2.5 MB)
// back to the kernel once it is freed, and the next display takes a page fault for every page of
// it again.
#pragma once

// Called once, before the first display.
void KeepDisplayMemory();
