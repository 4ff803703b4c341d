enable_testing()
include(GoogleTest)

# The game keeps its state in statics, so CTest gives every test a process of its own.
function(add_tests name)
  add_program(${name} ${ARGN} GTest::gmock GTest::gtest_main)
  if(NOT TARGET ${name})
    return()
  endif()
  target_include_directories(${name} PRIVATE tests)
  set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
list(FILTER test_sources EXCLUDE REGEX "/tests/net/dormant/")
if(test_sources)
  add_tests(hordefall-tests SOURCES ${test_sources} USES driver compiler LIBRARIES)
endif()

file(GLOB_RECURSE bench_sources CONFIGURE_DEPENDS bench/*.cpp)
if(bench_sources)
  add_program(hordefall-bench SOURCES ${bench_sources} USES driver LIBRARIES benchmark::benchmark_main)
endif()
