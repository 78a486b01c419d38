if(CMAKE_CROSSCOMPILING)
  # Debian ships GoogleTest's libraries for the build machine only; its sources build with the
  # cross compiler into the same GTest:: targets.
  set(BUILD_GMOCK OFF CACHE BOOL "")
  set(INSTALL_GTEST OFF CACHE BOOL "")
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # g++ 12 at -O2 and above sees an overlapping copy in GoogleTest's string code that cannot
  # happen (GCC bug 105329).
  target_compile_options(gtest PRIVATE -Wno-restrict)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# quorvel_add_gtest(<name> SOURCES <files...> LIBRARIES <targets...>)
function(quorvel_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main quorvel_build_flags)
  # qemu-user keeps the guest's address-space limit to itself and its own tables for every mapped
  # page, so the tests that measure the process's memory have nothing to measure there. The i686
  # programs run natively, through their C library's loader.
  if(CMAKE_CROSSCOMPILING_EMULATOR MATCHES "qemu")
    target_compile_definitions(${name} PRIVATE QUORVEL_UNDER_EMULATOR)
  endif()
  # The cases are listed when ctest runs, not after each link, so a build never runs its own tests.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

# quorvel_add_qtest(<name> SOURCES <files...> LIBRARIES <targets...>): runs headless.
function(quorvel_add_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} Qt6::Test quorvel_build_flags)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
