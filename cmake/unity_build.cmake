# The libraries and the test programs compile in batches of files (a unity build), in every build, so
# that the programs tested are built as the programs shipped: a file spends most of its compile time
# reading the standard library's, Qt's and GoogleTest's headers and compiling their inline code, and a
# batch does that once for sixteen files (eight for the windows, below). Each file still compiles on its own: it includes what it uses
# and changes nothing of what the files after it in its batch mean. A file whose file-local names are
# those of another file builds on its own (the phrase tables share their row names by design; many
# windows name their design size and palette alike, many tests their helpers). A batch that meets a
# file-local variable, type or function of the same name twice does not compile; one that meets two
# file-local functions of one name and other parameters would silently overload them, and a file-scope
# `using namespace` would reach the files after it: the test unity_batches
# (scripts/check_unity_batches) finds both in the batches of the build. A build configured with
# -DRV_UNITY_BUILD=OFF -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON compiles every file on its own, as a check
# that each includes what it uses.
option(RV_UNITY_BUILD "Compile the libraries, programs and tests in batches of files" ON)
set(RV_FILES_BUILT_ALONE
    bench/windows/games_log_window_bench.cpp
    src/autobet/editor/condition_panel_model.cpp
    src/autobet/phrases/action_phrases.cpp
    src/autobet/phrases/compare_phrases.cpp
    src/autobet/phrases/condition_phrases.cpp
    src/autobet/phrases/target_phrases.cpp
    src/autobet/phrases/value_phrases.cpp
    src/autobet/phrases/verb_phrases.cpp
    src/autobet/ui/frmStackValues.cpp
    src/autobet/ui/frmSteps.cpp
    src/bets/ui/frmAutoPlay.cpp
    src/bets/ui/frmSettleBet.cpp
    src/commands/compiled_pass.cpp
    src/common/ui/frmFile.cpp
    src/common/ui/input_box.cpp
    src/config/ui/probability_page.cpp
    src/dice/probability_matrix_checks.cpp
    src/dice/ui/frmDiceRollFiles.cpp
    src/kit/message_box_layout.cpp
    src/logs/games_log_text.cpp
    src/logs/ui/events_log_surface.cpp
    src/logs/ui/frmBankroll.cpp
    src/logs/ui/frmGames.cpp
    src/logs/ui/frmGames_view.cpp
    src/payoffs/comps.cpp
    src/payoffs/outcome_cells.cpp
    src/printouts/payoff_printout.cpp
    src/printouts/roll_frequencies_printout.cpp
    src/printouts/roll_totals_printout.cpp
    src/printouts/summary_printout.cpp
    src/stats/ui/frmBetTrends.cpp
    src/stats/ui/frmRollTotals.cpp
    src/stats/ui/frmSummary.cpp
    src/stats/ui/roll_totals_drawing.cpp
    src/table/table_art.cpp
    src/table/table_redraw.cpp
    tests/autobet/conditions_test.cpp
    tests/autobet/editor/condition_panel_model_test.cpp
    tests/bets/move_to_number_test.cpp
    tests/bets/place_bet_shortcut_test.cpp
    tests/bets/settle_by_taking_down_test.cpp
    tests/config/save_open_game_test.cpp
    tests/desktop/display_loss_test.cpp
    tests/desktop/modeless_windows_test.cpp
    tests/logs/events_log_file_test.cpp
    tests/logs/games_log_raw_data_test.cpp
    tests/stats/phantom_room_test.cpp
    tests/stats/roll_counters_test.cpp
    tests/stats/roll_totals_test.cpp
    tests/stats/statistics_figures_test.cpp)
list(TRANSFORM RV_FILES_BUILT_ALONE PREPEND ${PROJECT_SOURCE_DIR}/)
set_source_files_properties(${RV_FILES_BUILT_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# A library is optimised a little in the sanitized build: the long tests spend their time in the
# libraries and run two to four times faster, and a report still names its lines; the tests' code builds
# unoptimised there, as a sanitized -O1 compile takes twice as long. So do the libraries of windows
# (WINDOWS): their tests spend their time in Qt and in the core. In the optimised test build the
# tests are optimised less than the code they test (-O1, not -O2): they build a third faster, and their
# own work is small beside the game's. A PROGRAM (a benchmark, say) keeps its build's options. (Options
# are set on the target: a file with options of its own would leave its batch.)
function(RvUnityBuild target kind)
  if(NOT kind MATCHES "^(LIBRARY|WINDOWS|TESTS|PROGRAM)$")
    message(FATAL_ERROR "RvUnityBuild(${target} ${kind}): the kind is LIBRARY, WINDOWS, TESTS or PROGRAM")
  endif()
  # Sixteen files a batch compile in a third less time than two batches of eight: the headers and
  # their inline code are compiled once instead of twice. The windows keep batches of eight, as their
  # files name their design size and palette alike and a larger batch would meet more of those names.
  if(kind STREQUAL "WINDOWS")
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${RV_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE 8)
  else()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${RV_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE 16)
  endif()
  if(kind STREQUAL "LIBRARY" AND RV_SANITIZE)
    target_compile_options(${target} PRIVATE -O1)
  elseif(kind STREQUAL "TESTS" AND CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo" AND NOT RV_SANITIZE)
    target_compile_options(${target} PRIVATE -O1)
  endif()
endfunction()

# The headers every batch of a program reads, compiled once for that program instead of once per batch:
# the standard library's and GoogleTest's for the core's tests, Qt's widgets for the game's windows.
# Only programs of many batches gain: a header made for a program of one or two batches costs more
# to compile than it saves, and so it does for the window tests, whose sanitized build is unoptimised.
set(RV_TEST_HEADERS <algorithm> <array> <cstdint> <filesystem> <fstream> <functional> <optional> <string>
    <string_view> <vector> <gtest/gtest.h>)
set(RV_WINDOW_HEADERS <QAction> <QApplication> <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QMenuBar>
    <QPainter> <QPushButton> <QWidget>)
