# Cross build with Debian's cross compiler for the GNU triplet in QUORVEL_CROSS_TRIPLET (for
# example aarch64-linux-gnu, arm-linux-gnueabihf, i686-linux-gnu, mips64el-linux-gnuabi64,
# s390x-linux-gnu). Programs built for it, tests included, run under qemu-user with the cross C
# library as their root; i686 ones run on this machine through the cross C library's own loader,
# since qemu-i386 hangs on forked children.
if(NOT QUORVEL_CROSS_TRIPLET)
  message(FATAL_ERROR "Set QUORVEL_CROSS_TRIPLET to the target's GNU triplet")
endif()
# CMake reads this file again for each of its compiler checks, which see only these variables.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUORVEL_CROSS_TRIPLET)

string(REGEX MATCH "^[^-]+" QUORVEL_CROSS_CPU ${QUORVEL_CROSS_TRIPLET})
set(QUORVEL_CROSS_ROOT /usr/${QUORVEL_CROSS_TRIPLET})

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${QUORVEL_CROSS_CPU})
set(CMAKE_C_COMPILER ${QUORVEL_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${QUORVEL_CROSS_TRIPLET}-g++)
set(CMAKE_FIND_ROOT_PATH ${QUORVEL_CROSS_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(QUORVEL_CROSS_CPU MATCHES "^i[3-6]86$")
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORVEL_CROSS_ROOT}/lib/ld-linux.so.2 --library-path ${QUORVEL_CROSS_ROOT}/lib)
elseif(QUORVEL_CROSS_CPU STREQUAL "mips64el")
  # qemu's default MIPS processor ignores the clearing of the floating-point flags.
  set(CMAKE_CROSSCOMPILING_EMULATOR env QEMU_CPU=MIPS64R2-generic qemu-mips64el -L ${QUORVEL_CROSS_ROOT})
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${QUORVEL_CROSS_CPU} -L ${QUORVEL_CROSS_ROOT})
endif()
