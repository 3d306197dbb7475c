# The distribution: one folder with rv51c, rvinstall, the table sounds, the help pages and the icon,
# laid out by `cmake --install`, and a tar archive of it. Nothing the game writes while it runs is
# shipped, so installing over a played game never brings a saved game, script or log with it.
install(TARGETS rv51c rvinstall RUNTIME DESTINATION .)
if(TARGET table_sounds)
  install(FILES ${RV_SOUND_FILES} DESTINATION .)
endif()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/rolvenna.png DESTINATION .)
# The help pages are whatever the build put into the help folder beside rv51c, where the game
# looks for them; a build without them ships no help folder.
set(RV_HELP_BUILD_FOLDER ${CMAKE_CURRENT_BINARY_DIR}/help CACHE PATH "The built help pages the distribution ships")
install(DIRECTORY ${RV_HELP_BUILD_FOLDER}/ DESTINATION help OPTIONAL)

set(RV_DIST_FOLDER ${CMAKE_CURRENT_BINARY_DIR}/dist)
add_custom_target(dist
                  COMMAND ${CMAKE_COMMAND} -E rm -rf ${RV_DIST_FOLDER}
                  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_CURRENT_BINARY_DIR} --prefix ${RV_DIST_FOLDER}/Rolvenna --strip
                  COMMAND ${CMAKE_COMMAND} -E chdir ${RV_DIST_FOLDER} ${CMAKE_COMMAND} -E tar czf rolvenna.tar.gz Rolvenna
                  COMMENT "Laying out the distribution in ${RV_DIST_FOLDER}/Rolvenna and rolvenna.tar.gz"
                  VERBATIM)
add_dependencies(dist rv51c rvinstall)
if(TARGET table_sounds)
  add_dependencies(dist table_sounds)
endif()

# The installed layout has every program file and no file the game writes at run time.
add_test(NAME distribution_layout
         COMMAND ${CMAKE_COMMAND} -DBINARY_DIR=${CMAKE_CURRENT_BINARY_DIR}
                 -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/distribution_layout_test -P
                 ${PROJECT_SOURCE_DIR}/scripts/check_distribution.cmake)
