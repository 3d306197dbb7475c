# The table's sounds are made from text and tones at build time and land in the program folder,
# beside rv51c, where the program looks for them. Without the two tools the table is silent.
find_program(ESPEAK_NG_PROGRAM espeak-ng)
find_program(SOX_PROGRAM sox)
set(RV_SOUND_FILES Dice.dce Chip.chp Win.win Chips.wav)
foreach(call RANGE 1 18)
  if(call LESS 10)
    set(call "0${call}")
  endif()
  list(APPEND RV_SOUND_FILES Stickman${call}.stk)
endforeach()
list(TRANSFORM RV_SOUND_FILES PREPEND ${CMAKE_CURRENT_BINARY_DIR}/)
if(ESPEAK_NG_PROGRAM AND SOX_PROGRAM)
  add_custom_command(OUTPUT ${RV_SOUND_FILES}
                     COMMAND ${PROJECT_SOURCE_DIR}/scripts/make_table_sounds ${CMAKE_CURRENT_BINARY_DIR}
                     DEPENDS ${PROJECT_SOURCE_DIR}/scripts/make_table_sounds
                     COMMENT "Making the stick calls and table sounds"
                     VERBATIM)
  add_custom_target(table_sounds DEPENDS ${RV_SOUND_FILES})
  add_dependencies(rv51c table_sounds)
  # The window tests play them from where the build makes them.
  add_dependencies(rvui_tests table_sounds)
else()
  message(WARNING "espeak-ng or sox is missing: rv51c is built without its table sounds")
endif()
