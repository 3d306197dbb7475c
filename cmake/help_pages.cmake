# The help pages are made at build time into the folder "help" beside rv51c, where the program looks
# for them: the hand-written pages of help/ and the bet pages, whose payoffs and house advantage the
# tool figures with the program's own code. RV_HELP_DIR names the finished folder for the install.
set(RV_HELP_DIR ${CMAKE_BINARY_DIR}/help CACHE INTERNAL "The built help folder")
file(GLOB RV_HELP_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/help/*.html)
add_executable(rv_help_pages ${PROJECT_SOURCE_DIR}/tools/help_pages/bet_pages.cpp
                             ${PROJECT_SOURCE_DIR}/tools/help_pages/main.cpp)
target_link_libraries(rv_help_pages PRIVATE rvcore)
add_custom_command(OUTPUT ${RV_HELP_DIR}/index.html
                   COMMAND rv_help_pages ${PROJECT_SOURCE_DIR}/help ${RV_HELP_DIR}
                   DEPENDS rv_help_pages ${RV_HELP_SOURCES}
                   COMMENT "Making the help pages"
                   VERBATIM)
add_custom_target(help_pages ALL DEPENDS ${RV_HELP_DIR}/index.html)
# The core tests check the built pages.
add_dependencies(rvcore_tests help_pages)
target_compile_definitions(rvcore_tests PRIVATE RV_HELP_DIR="${RV_HELP_DIR}")
