# The test programs compile in batches of files (a unity build): each test file parses the same large
# headers (GoogleTest, Qt, the game), and a batch parses them once. A file whose file-local helpers
# share a name with another test file's builds on its own.
set(RV_TESTS_BUILT_ALONE
    tests/autobet/conditions_test.cpp
    tests/autobet/editor/condition_panel_model_test.cpp
    tests/bets/move_to_number_test.cpp
    tests/bets/place_bet_shortcut_test.cpp
    tests/stats/roll_counters_test.cpp
    tests/stats/roll_totals_test.cpp
    tests/stats/statistics_figures_test.cpp
    tests/bets/settle_by_taking_down_test.cpp
    tests/config/save_open_game_test.cpp
    tests/logs/events_log_file_test.cpp
    tests/stats/phantom_room_test.cpp)
list(TRANSFORM RV_TESTS_BUILT_ALONE PREPEND ${PROJECT_SOURCE_DIR}/)
set_source_files_properties(${RV_TESTS_BUILT_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# In the optimised test build they are optimised less than the programs' code they test (-O1, not
# -O2): they build a third faster, and their own work is small beside the game's.
function(RvUnityBuild target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo" AND NOT RV_SANITIZE)
    target_compile_options(${target} PRIVATE -O1)
  endif()
endfunction()
