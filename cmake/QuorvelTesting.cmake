find_package(GTest REQUIRED)

# Under the sanitizers every test carries the settings that make a finding fail it, so ctest
# run by hand in the sanitizer build checks the same as the scripts do.
set(QUORVEL_TEST_ENVIRONMENT "")
if(QUORVEL_SANITIZE)
  set(QUORVEL_TEST_ENVIRONMENT
    "ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan-third-party.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

# quorvel_set_test_environment(<test> [VAR=value...]): the sanitizer settings and the given ones.
function(quorvel_set_test_environment name)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${QUORVEL_TEST_ENVIRONMENT} ${ARGN})
endfunction()

# quorvel_add_gtest(<name> SOURCES <files...> LIBRARIES <targets...>)
function(quorvel_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main quorvel_build_flags)
  add_test(NAME ${name} COMMAND ${name})
  quorvel_set_test_environment(${name})
endfunction()

# quorvel_add_qtest(<name> SOURCES <files...> LIBRARIES <targets...>): runs headless.
function(quorvel_add_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} Qt6::Test quorvel_build_flags)
  add_test(NAME ${name} COMMAND ${name})
  quorvel_set_test_environment(${name} QT_QPA_PLATFORM=offscreen)
endfunction()
