# The fuzz targets of tests/fuzz/: each <reader>_fuzz.cpp defines LLVMFuzzerTestOneInput for one file
# reader (of the game or of the installer, whose core rvinstallcore is linked too), and
# tests/fuzz/corpus/<reader>/ holds its seeds.
#
# Every build links each target with a small driver that replays its corpus, and CTest runs the replay
# as a regression test (fuzz_replay_<reader>). A build with RV_BUILD_FUZZ also links each target with
# libFuzzer as <reader>_fuzz; `make fuzz` builds them (target fuzz_targets) and runs them.

file(GLOB RV_FUZZ_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/fuzz/*_fuzz.cpp)
set(RV_FUZZ_CORPUS ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus)

# The program that writes the seeds with the program's own writers (`make fuzz-seeds`).
add_executable(rv_fuzz_seeds ${PROJECT_SOURCE_DIR}/tests/fuzz/make_seeds.cpp)
target_link_libraries(rv_fuzz_seeds PRIVATE rvtestsupport rvinstallcore)
target_include_directories(rv_fuzz_seeds PRIVATE ${PROJECT_SOURCE_DIR}/bench)
# The sanitized build only replays the seeds, so it builds the writer only when asked for it; the test
# build keeps building it, so that it never falls behind the code it calls.
if(RV_SANITIZE)
  set_target_properties(rv_fuzz_seeds PROPERTIES EXCLUDE_FROM_ALL ON)
endif()

if(RV_BUILD_FUZZ)
  add_custom_target(fuzz_targets)
endif()

# The replay driver is compiled once for every target.
add_library(rv_fuzz_replay_main OBJECT ${PROJECT_SOURCE_DIR}/tests/fuzz/replay_main.cpp)

foreach(source ${RV_FUZZ_SOURCES})
  get_filename_component(target ${source} NAME_WE)
  string(REGEX REPLACE "_fuzz$" "" reader ${target})

  add_executable(${target}_replay ${source})
  target_link_libraries(${target}_replay PRIVATE rv_fuzz_replay_main rvtestsupport rvinstallcore)
  add_test(NAME fuzz_replay_${reader} COMMAND ${target}_replay ${RV_FUZZ_CORPUS}/${reader})

  if(RV_BUILD_FUZZ)
    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE rvtestsupport rvinstallcore)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz_targets ${target})
  endif()
endforeach()
