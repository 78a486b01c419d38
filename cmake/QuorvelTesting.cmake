find_package(GTest REQUIRED)
include(GoogleTest)

# quorvel_add_gtest(<name> SOURCES <files...> LIBRARIES <targets...>)
function(quorvel_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main quorvel_build_flags)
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
