// One libFuzzer program per target; VIZE_FUZZ_TARGET names the target's function.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return vize::fuzz::VIZE_FUZZ_TARGET(data, size); }
