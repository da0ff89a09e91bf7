// One libFuzzer binary: TL_FUZZ_ENTRY names the entry point of FuzzTargets.h it drives.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return tl::fuzz::TL_FUZZ_ENTRY(data, size); }
