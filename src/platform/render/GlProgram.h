#pragma once
// A GL program linked from a vertex and a fragment shader's source, on the current context.
#include "platform/core/Result.h"

namespace bistro::platform {

// The program's name, or the compiler's or linker's log. `retrievable` asks the driver to keep
// the linked binary for glGetProgramBinary (GlProgramCache stores it).
Result<unsigned> LinkProgram(const char* vertex, const char* fragment, bool retrievable = false);

}  // namespace bistro::platform
