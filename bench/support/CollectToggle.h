#pragma once

// Switches callgrind's collection on or off when the benchmark runs under callgrind with
// --collect-atstart=no, so that a report holds the measured engine frames alone. Without the
// valgrind headers it does nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_COLLECT_TOGGLE() CALLGRIND_TOGGLE_COLLECT
#else
#define BENCH_COLLECT_TOGGLE()
#endif
