# rvinstall: its Qt-free core (flow texts, folder rules, copy list, desktop entries, layouts), its
# windows, and the program. None of it links the game's libraries; the widget kit (rvkit, rvkitui) it
# shares with them.
file(GLOB RV_INSTALL_CORE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/installer/*.cpp)
add_library(rvinstallcore STATIC ${RV_INSTALL_CORE_SOURCES})
RvUnityBuild(rvinstallcore LIBRARY)
target_include_directories(rvinstallcore PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(rvinstallcore PUBLIC rvkit)

file(GLOB RV_INSTALL_CORE_TESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/installer/*.cpp)
add_executable(rvinstall_tests ${RV_INSTALL_CORE_TESTS})
RvUnityBuild(rvinstall_tests TESTS)
target_link_libraries(rvinstall_tests PRIVATE rvinstallcore GTest::gtest_main)
target_include_directories(rvinstall_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
# The archive's README is checked against the files the installer keeps as the player's.
target_compile_definitions(rvinstall_tests PRIVATE RV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
RvAddTests(rvinstall_tests SHARDS 2)

if(RV_BUILD_UI)
  # The pictures drawn in code, shared by the windows and the build step below.
  add_library(rvinstallpictures STATIC src/installer/ui/installer_pictures.cpp src/installer/ui/installer_pictures.h)
  target_include_directories(rvinstallpictures PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(rvinstallpictures PUBLIC rvkitui Qt6::Gui)

  # The backdrop shows the game's own table picture. A build step draws it with the game's code
  # into a PNG that the installer's windows carry as a resource, so rvinstall needs none of the game.
  # The same step draws the program icon for the distribution.
  add_executable(rv_installer_pictures src/installer/app/make_pictures.cpp)
  target_link_libraries(rv_installer_pictures PRIVATE rvui rvinstallpictures)
  set(RV_INSTALL_PICTURES ${CMAKE_CURRENT_BINARY_DIR}/installer_pictures)
  add_custom_command(OUTPUT ${RV_INSTALL_PICTURES}/table.png ${RV_INSTALL_PICTURES}/rolvenna.png
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${RV_INSTALL_PICTURES}
                     COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                             $<TARGET_FILE:rv_installer_pictures> ${RV_INSTALL_PICTURES}
                     DEPENDS rv_installer_pictures
                     COMMENT "Drawing the installer's table picture and the program icon"
                     VERBATIM)
  add_custom_target(installer_pictures DEPENDS ${RV_INSTALL_PICTURES}/table.png ${RV_INSTALL_PICTURES}/rolvenna.png)

  file(GLOB RV_INSTALL_UI_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/installer/ui/*.cpp
       ${PROJECT_SOURCE_DIR}/src/installer/ui/*.h)
  list(FILTER RV_INSTALL_UI_SOURCES EXCLUDE REGEX "/installer_pictures\\.")
  add_library(rvinstallui STATIC ${RV_INSTALL_UI_SOURCES})
  RvUnityBuild(rvinstallui WINDOWS)
  target_link_libraries(rvinstallui PUBLIC rvinstallcore rvinstallpictures rvkitui Qt6::Widgets Qt6::Gui)
  set_source_files_properties(${RV_INSTALL_PICTURES}/table.png PROPERTIES GENERATED TRUE)
  qt_add_resources(rvinstallui installer_table PREFIX /installer BASE ${RV_INSTALL_PICTURES}
                   FILES ${RV_INSTALL_PICTURES}/table.png)
  add_dependencies(rvinstallui installer_pictures)

  add_executable(rvinstall src/installer/app/main.cpp)
  target_link_libraries(rvinstall PRIVATE rvinstallui)
  # The icon lies beside the programs, where the distribution takes it from.
  add_custom_command(TARGET rvinstall POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${RV_INSTALL_PICTURES}/rolvenna.png
                             ${CMAKE_CURRENT_BINARY_DIR}/rolvenna.png
                     VERBATIM)

  file(GLOB RV_INSTALL_UI_TESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/installer/ui/*.cpp)
  add_executable(rvinstall_ui_tests ${RV_INSTALL_UI_TESTS} ${PROJECT_SOURCE_DIR}/tests/support/ui/qt_test_main.cpp)
  RvUnityBuild(rvinstall_ui_tests TESTS)
  target_link_libraries(rvinstall_ui_tests PRIVATE rvinstallui Qt6::Test GTest::gtest)
  target_include_directories(rvinstall_ui_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  RvAddTests(rvinstall_ui_tests SHARDS 2 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

  # What the window manager offers on the installer's dialogs can only be seen where one frames them:
  # these tests run on a virtual display of their own, through the real X11 platform, under openbox and
  # again under metacity.
  if(XCB_FOUND)
    file(GLOB RV_INSTALL_DESKTOP_TESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/installer/desktop/*.cpp)
    add_executable(rvinstall_desktop_tests ${RV_INSTALL_DESKTOP_TESTS}
                                           ${PROJECT_SOURCE_DIR}/tests/support/ui/qt_test_main.cpp)
    RvUnityBuild(rvinstall_desktop_tests TESTS)
    target_link_libraries(rvinstall_desktop_tests PRIVATE rvinstallui Qt6::Test GTest::gtest)
    target_include_directories(rvinstall_desktop_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    RvCheckEachTest(rvinstall_desktop_tests)
    add_test(NAME installer_dialogs_under_window_manager
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/run_under_window_manager $<TARGET_FILE:rvinstall_desktop_tests>)
    add_test(NAME installer_dialogs_under_metacity
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/run_under_window_manager --window-manager metacity
                     $<TARGET_FILE:rvinstall_desktop_tests>)
    # Started first, as the game's display tests are (a whole program in one process).
    set_tests_properties(installer_dialogs_under_window_manager installer_dialogs_under_metacity
                         PROPERTIES COST 500)
  endif()
endif()
