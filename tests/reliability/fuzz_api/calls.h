// The tables of calls the API fuzzer picks from, one per family. A new
// declared function gets one FUZZ_CALL line at the end of its family's
// table (check_fuzzed_functions.py fails until it has one); a new family
// goes at the end of kFamilies in fuzz_api.cpp.
#pragma once

#include <span>

#include "arguments.h"

namespace fuzz_api {

std::span<const Call> User32Calls();
std::span<const Call> Gdi32Calls();
std::span<const Call> Kernel32Calls();
std::span<const Call> HostEvents();
std::span<const Call> RuntimeCalls();
std::span<const Call> TextCalls();

// What every input starts from, so that its first calls reach deep: a
// class, a shown window (200 x 150 inside), its device context, solid pens
// thin and wide, styled and inside-frame ones, a solid and a hatched brush.
void Prologue(Arguments& a);

// Forgets what the window procedures were told to do in the last input.
void ResetProcedures();

}  // namespace fuzz_api
