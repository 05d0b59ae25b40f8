// The GL driver and SDL's video layer keep some allocations for the life of the process
// (found at exit by the leak checker of sanitizer builds); they are not ours to free.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name the leak checker looks up.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\nleak:libEGL\nleak:libGLX\nleak:libgallium\nleak:swrast_dri\nleak:"
           "libLLVM\nleak:libepoxy\n";
}
