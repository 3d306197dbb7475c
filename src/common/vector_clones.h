#pragma once

// Marks a loop-heavy routine to be built twice, for 32-byte vector registers and for the generic
// processor, with the loader choosing once at start-up by the processor it runs on. Only where the
// toolchain and loader support it (GCC or Clang, x86-64, ELF); elsewhere the routine is built once.
// Both versions do the same integer steps, so results never depend on which runs.
// GCC's optimiser may inline the generic clone into a caller, bypassing the loader's choice, so there
// the clones are also noinline; Clang calls a cloned routine only through that choice and refuses the mark.
// A file whose routines are built in versions (with this mark or written once for each processor)
// includes this header: where the toolchain loses the versions in its link-time optimisation
// (Clang 14), the build compiles such files without it (cmake/vector_clones.cmake).
#if defined(__clang__) && defined(__x86_64__) && defined(__ELF__)
#define RV_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#elif defined(__GNUC__) && defined(__x86_64__) && defined(__ELF__)
#define RV_VECTOR_CLONES __attribute__((target_clones("avx2", "default"), noinline))
#else
#define RV_VECTOR_CLONES
#endif
