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

# The dormant network library has tests of its own, against real peers on loopback; nothing of the game links it.
file(GLOB_RECURSE dormant_test_sources CONFIGURE_DEPENDS tests/net/dormant/*.cpp)
if(dormant_test_sources)
  add_tests(hordefall-dormant-tests SOURCES ${dormant_test_sources} tests/engine_error_check.cpp
            USES dormant_net LIBRARIES)
  protobuf_generate(TARGET hordefall-dormant-tests PROTOS tests/net/dormant/probe_message.proto
                    PROTOC_OUT_DIR ${CMAKE_BINARY_DIR}/dormant_proto)
  target_include_directories(hordefall-dormant-tests PRIVATE ${CMAKE_BINARY_DIR}/dormant_proto)
  target_compile_definitions(hordefall-dormant-tests PRIVATE
                             DORMANT_PEER_DIR="${CMAKE_SOURCE_DIR}/tests/net/dormant/peer")
endif()

file(GLOB_RECURSE bench_sources CONFIGURE_DEPENDS bench/*.cpp)
if(bench_sources)
  add_program(hordefall-bench SOURCES ${bench_sources} USES driver LIBRARIES benchmark::benchmark_main)
endif()

# A sample of the balance measurements: the first chapter for a new player who moves and one who stands still, and a
# few chapters and heroes; about half a minute. The sanitizer build is too slow for it.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND AND NOT CMAKE_BUILD_TYPE STREQUAL "Sanitize")
  add_test(NAME balance-sample
           COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/balance/balance.py --quick --check
                   --drive $<TARGET_FILE:hordefall-drive>)
  set_tests_properties(balance-sample PROPERTIES LABELS balance TIMEOUT 300)
endif()
