# Runs at install time (the dist target's qt_runtime component): copies the Qt plugins the programs
# load into plugins/ and the shared libraries that the programs and those plugins need, and that a
# Debian desktop without the Qt packages lacks, into lib/. The programs find lib/ through their
# RPATH ($ORIGIN/lib) and plugins/ through qt.conf.
#
# Set by the install rule: RV_QT_PLUGIN_DIR, RV_QT_PLUGINS (paths below it), RV_PROGRAMS (names).
set(destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

set(modules "")
foreach(plugin IN LISTS RV_QT_PLUGINS)
  get_filename_component(type ${plugin} DIRECTORY)
  file(MAKE_DIRECTORY ${destination}/plugins/${type})
  file(COPY_FILE ${RV_QT_PLUGIN_DIR}/${plugin} ${destination}/plugins/${plugin})
  list(APPEND modules ${RV_QT_PLUGIN_DIR}/${plugin})
endforeach()
set(programs "")
foreach(program IN LISTS RV_PROGRAMS)
  list(APPEND programs ${destination}/${program})
endforeach()

# Qt itself and what only Qt brings onto a desktop: its number and hash helpers, its Markdown
# reader, the 16-bit regular expressions, and the X11 helpers of its xcb platform plugin. The rest
# (C runtime, X11 and xcb core, fonts, ICU, GLib, sound, printing) is the system's; README says so.
set(bundled "^lib(Qt6[A-Za-z]+|double-conversion|b2|md4c|pcre2-16|xcb-(icccm|image|keysyms|render-util|util|xkb|shape)|xkbcommon-x11)\\.so")
file(GET_RUNTIME_DEPENDENCIES
     EXECUTABLES ${programs}
     MODULES ${modules}
     RESOLVED_DEPENDENCIES_VAR resolved
     UNRESOLVED_DEPENDENCIES_VAR unresolved)
if(unresolved)
  message(FATAL_ERROR "Libraries not found: ${unresolved}")
endif()
foreach(library IN LISTS resolved)
  get_filename_component(name ${library} NAME)
  if(name MATCHES "${bundled}")
    # Under the name the loader asks for (the soname), as a file of its own rather than a link:
    # the installer copies plain files.
    file(MAKE_DIRECTORY ${destination}/lib)
    file(COPY_FILE ${library} ${destination}/lib/${name})
  endif()
endforeach()
