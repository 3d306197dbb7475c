# How ctest runs a test program's tests. Each test is a ctest test of its own, so that ctest names the
# one that failed and runs them side by side. A sanitized process takes about a second to start and
# to end (the sanitizers' set-up, and the leak check at its exit), more than most tests take: the
# sanitized build runs each program in SHARDS processes, each a share of its tests (GoogleTest's own
# sharding), and a failing share names the test that failed in its output. A leak fails the test that
# made it too: LeakSanitizer looks for leaks at the end of each test (RvCheckEachTest), and again at
# the process's end.
include(GoogleTest)

# Links `target`, a test program, with the checks made at the end of each of its tests: that the test
# left the process as it found it, and in the sanitized build that it leaked nothing. Each registers
# itself before main(): a batch of the program's own files is no place for it.
function(RvCheckEachTest target)
  set(checks ${PROJECT_SOURCE_DIR}/tests/checks/process_state_kept.cpp)
  if(RV_SANITIZE)
    list(APPEND checks ${PROJECT_SOURCE_DIR}/tests/sanitizers/leak_check_each_test.cpp)
  endif()
  target_sources(${target} PRIVATE ${checks})
  set_source_files_properties(${checks} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

function(RvAddTests target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "SHARDS;ENVIRONMENT" "")
  RvCheckEachTest(${target})
  if(NOT RV_SANITIZE)
    if(ARG_ENVIRONMENT)
      gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
    else()
      gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
    endif()
    return()
  endif()
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${target}_share_${shard} COMMAND ${target})
    set_tests_properties(${target}_share_${shard} PROPERTIES ENVIRONMENT
                         "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard};${ARG_ENVIRONMENT}")
  endforeach()
endfunction()
