# Lays the distribution out with `cmake --install` into PREFIX and checks it: the programs, the
# icon, qt.conf and the README are there, both programs look for libraries in lib/ beside them, and
# no file that the game writes while it runs (a saved game, script, probability
# file, log, recorded rolls, hot-keys, working copy, text output or printout).
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(name rv51c rvinstall rolvenna.png qt.conf README)
  if(NOT EXISTS ${PREFIX}/${name})
    message(FATAL_ERROR "The distribution lacks ${name}")
  endif()
endforeach()
foreach(program rv51c rvinstall)
  file(STRINGS ${PREFIX}/${program} rpath REGEX "^\\$ORIGIN/lib$")
  if(NOT rpath)
    message(FATAL_ERROR "${program} does not look for its libraries in lib/ beside it")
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
