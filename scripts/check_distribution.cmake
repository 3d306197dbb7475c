# Lays the distribution out with `cmake --install` into PREFIX and checks it: the programs and the
# icon are there, and no file that the game writes while it runs (a saved game, script, probability
# file, log, recorded rolls, hot-keys, working copy, text output or printout).
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(name rv51c rvinstall rolvenna.png)
  if(NOT EXISTS ${PREFIX}/${name})
    message(FATAL_ERROR "The distribution lacks ${name}")
  endif()
endforeach()
file(GLOB_RECURSE shipped RELATIVE ${PREFIX} ${PREFIX}/*)
foreach(name IN LISTS shipped)
  string(TOLOWER "${name}" lower)
  if(lower MATCHES "\\.(crp|bet|prb|glg|rol|dta|ref|tmp|rll|xx~|txt|pdf)$")
    message(FATAL_ERROR "The distribution ships the run-time file ${name}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
