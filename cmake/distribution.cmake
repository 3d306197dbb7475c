# The distribution: one folder with rv51c, rvinstall, the table sounds, the help pages, the icon and
# the Qt libraries and plugins the programs load,
# laid out by `cmake --install`, and a tar archive of it. Nothing the game writes while it runs is
# shipped, so installing over a played game never brings a saved game, script or log with it.
install(TARGETS rv51c rvinstall RUNTIME DESTINATION .)
# The installed programs look for their libraries in lib/ beside them first. The old-style RPATH
# (not RUNPATH) also serves the libraries and plugins they load, so Qt's own dependencies are
# found there too. The build's programs carry the same RPATH (a build folder has no lib/) rather
# than the empty padding entries, which would search the working folder.
set_target_properties(rv51c rvinstall PROPERTIES INSTALL_RPATH "$ORIGIN/lib" BUILD_WITH_INSTALL_RPATH ON)
target_link_options(rv51c PRIVATE "LINKER:--disable-new-dtags")
target_link_options(rvinstall PRIVATE "LINKER:--disable-new-dtags")
# qt.conf points Qt at the plugins/ folder beside the programs; README names what they need from
# the system.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/qt.conf ${PROJECT_SOURCE_DIR}/packaging/README DESTINATION .)
if(TARGET table_sounds)
  install(FILES ${RV_SOUND_FILES} DESTINATION .)
endif()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/rolvenna.png DESTINATION .)
# The help pages are whatever the build put into the help folder beside rv51c, where the game
# looks for them; a build without them ships no help folder.
set(RV_HELP_BUILD_FOLDER ${CMAKE_CURRENT_BINARY_DIR}/help CACHE PATH "The built help pages the distribution ships")
install(DIRECTORY ${RV_HELP_BUILD_FOLDER}/ DESTINATION help OPTIONAL)

# The Qt libraries and plugins, installed only by the dist target (copying them is slow and the
# layout test does not need them): the platform plugins (xcb, and offscreen for a machine without
# a display), xcb's OpenGL integrations, the input methods, the image formats, the sound backend and
# the printer support.
set(RV_QT_PLUGINS
    platforms/libqxcb.so platforms/libqoffscreen.so
    xcbglintegrations/libqxcb-glx-integration.so xcbglintegrations/libqxcb-egl-integration.so
    platforminputcontexts/libcomposeplatforminputcontextplugin.so
    platforminputcontexts/libibusplatforminputcontextplugin.so
    imageformats/libqgif.so imageformats/libqico.so imageformats/libqjpeg.so
    multimedia/libgstreamermediaplugin.so
    printsupport/libcupsprintersupport.so)
install(CODE "set(RV_QT_PLUGIN_DIR \"${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}\")
              set(RV_QT_PLUGINS \"${RV_QT_PLUGINS}\")
              set(RV_PROGRAMS rv51c rvinstall)"
        COMPONENT qt_runtime EXCLUDE_FROM_ALL)
install(SCRIPT ${PROJECT_SOURCE_DIR}/scripts/bundle_qt_runtime.cmake COMPONENT qt_runtime EXCLUDE_FROM_ALL)

# The folder and its archive are laid out again only when something they hold has changed, so a
# second `make dist` does nothing.
set(RV_DIST_FOLDER ${CMAKE_CURRENT_BINARY_DIR}/dist)
set(RV_DIST_ARCHIVE ${RV_DIST_FOLDER}/rolvenna.tar.gz)
set(RV_DIST_INPUTS rv51c rvinstall ${PROJECT_SOURCE_DIR}/packaging/qt.conf ${PROJECT_SOURCE_DIR}/packaging/README
                   ${PROJECT_SOURCE_DIR}/scripts/bundle_qt_runtime.cmake)
if(TARGET table_sounds)
  list(APPEND RV_DIST_INPUTS ${RV_SOUND_FILES})
endif()
if(TARGET help_pages AND RV_HELP_BUILD_FOLDER STREQUAL RV_HELP_DIR)
  list(APPEND RV_DIST_INPUTS ${RV_HELP_DIR}/index.html)
endif()
if(TARGET installer_pictures)
  list(APPEND RV_DIST_INPUTS ${RV_INSTALL_PICTURES}/rolvenna.png)
endif()
add_custom_command(OUTPUT ${RV_DIST_ARCHIVE}
                   COMMAND ${CMAKE_COMMAND} -E rm -rf ${RV_DIST_FOLDER}/Rolvenna ${RV_DIST_ARCHIVE}
                   COMMAND ${CMAKE_COMMAND} --install ${CMAKE_CURRENT_BINARY_DIR} --prefix ${RV_DIST_FOLDER}/Rolvenna --strip
                   COMMAND ${CMAKE_COMMAND} --install ${CMAKE_CURRENT_BINARY_DIR} --prefix ${RV_DIST_FOLDER}/Rolvenna
                           --component qt_runtime
                   COMMAND ${CMAKE_COMMAND} -E chdir ${RV_DIST_FOLDER} ${CMAKE_COMMAND} -E tar czf rolvenna.tar.gz Rolvenna
                   DEPENDS ${RV_DIST_INPUTS}
                   COMMENT "Laying out the distribution in ${RV_DIST_FOLDER}/Rolvenna and rolvenna.tar.gz"
                   VERBATIM)
add_custom_target(dist DEPENDS ${RV_DIST_ARCHIVE})

# The installed layout has every program file and no file the game writes at run time.
add_test(NAME distribution_layout
         COMMAND ${CMAKE_COMMAND} -DBINARY_DIR=${CMAKE_CURRENT_BINARY_DIR}
                 -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/distribution_layout_test -P
                 ${PROJECT_SOURCE_DIR}/scripts/check_distribution.cmake)
# Every library the distribution's programs, lib/ and plugins/ need is bundled or comes with a
# package that README's install line names, and so do the faces the windows ask for (those of
# ArialFont, the Events Log's "Courier New", and "Sans Serif", Qt's default face for menus, message
# boxes and standard dialogs when no desktop names one). A sanitizer build's programs need the sanitizers'
# runtime libraries, which no player gets: the check belongs to the builds that make the distribution.
if(NOT RV_SANITIZE)
  add_test(NAME distribution_libraries
           COMMAND ${CMAKE_COMMAND} -DBINARY_DIR=${CMAKE_CURRENT_BINARY_DIR}
                   -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/distribution_libraries_test
                   -DREADME=${PROJECT_SOURCE_DIR}/packaging/README "-DFONT_FAMILIES=Arial;Courier New;Sans Serif" -P
                   ${PROJECT_SOURCE_DIR}/scripts/check_distribution_libraries.cmake)
endif()
