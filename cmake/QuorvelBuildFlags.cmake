# Every target of the project links quorvel_build_flags, so warnings and floating-point
# settings are stated once.
add_library(quorvel_build_flags INTERFACE)
target_compile_options(quorvel_build_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow
  # A fused multiply-add skips the rounding between product and sum and changes last bits.
  -ffp-contract=off)
target_include_directories(quorvel_build_flags INTERFACE ${PROJECT_SOURCE_DIR})

if(QUORVEL_SANITIZE)
  set(QUORVEL_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(quorvel_build_flags INTERFACE ${QUORVEL_SANITIZER_FLAGS})
  target_link_options(quorvel_build_flags INTERFACE ${QUORVEL_SANITIZER_FLAGS})
  # Every program, tests and benchmarks included, carries the settings that make a finding fail.
  target_sources(quorvel_build_flags INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp>)
endif()

# The software extended type in place of the x87 long double, which machines without it always use.
if(QUORVEL_SOFT_EXTENDED)
  target_compile_definitions(quorvel_build_flags INTERFACE QUORVEL_SOFT_EXTENDED)
endif()
# The 128-bit integers of 32-bit targets, TPortableWide, on a machine whose compiler has its own.
if(QUORVEL_PORTABLE_WIDE)
  target_compile_definitions(quorvel_build_flags INTERFACE QUORVEL_PORTABLE_WIDE)
endif()
# The legacy NaN encoding of MIPS, for the software type's double boundary on any machine.
if(QUORVEL_LEGACY_NAN)
  target_compile_definitions(quorvel_build_flags INTERFACE QUORVEL_LEGACY_NAN)
endif()

# 32-bit x86 passes vectors differently without SSE; the coordinate pairs of the mapping pass only
# between inline functions, never across a library's boundary, so gcc's note on it has no reader.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^i[3-6]86$")
  target_compile_options(quorvel_build_flags INTERFACE -Wno-psabi)
endif()
