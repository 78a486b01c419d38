// The sanitizers' settings, built into every program of the sanitizer build, so that a test run
// by hand or by ctest fails on a finding exactly as it does in the scripts.
extern "C" {

__attribute__((used)) const char* __asan_default_options()
{
    // Tests ask for impossible amounts of storage on purpose and expect the failure.
    return "allocator_may_return_null=1:detect_leaks=1";
}

__attribute__((used)) const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

__attribute__((used)) const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// Process-wide caches of third-party libraries, never freed by design. Nothing of ours belongs here.
__attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

}
