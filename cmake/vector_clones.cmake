# Routines built in versions for each processor (common/vector_clones.h) are chosen by the loader
# through an indirect function (ifunc). Clang 14's link-time optimisation loses the versions behind
# it, and the program does not link; where the toolchain is found to do so, the files that include
# the marker are compiled without that optimisation (only the rest of the program is optimised
# across files), so that they keep their versions. Where it links them (GCC) nothing changes.
function(RvCheckVectorClonesLink result)
  set(check ${CMAKE_BINARY_DIR}/CMakeFiles/vector_clones_check)
  file(REMOVE_RECURSE ${check})
  try_compile(linked PROJECT vector_clones_check
              SOURCE_DIR ${PROJECT_SOURCE_DIR}/cmake/vector_clones_check
              BINARY_DIR ${check}
              CMAKE_FLAGS -DCMAKE_BUILD_TYPE=Release
                          "-DCMAKE_CXX_FLAGS_RELEASE=${CMAKE_CXX_FLAGS_RELEASE}"
                          -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON
                          -DRV_SOURCE_DIR=${PROJECT_SOURCE_DIR}
              OUTPUT_VARIABLE output)
  if(NOT linked)
    file(APPEND ${CMAKE_BINARY_DIR}/CMakeFiles/CMakeError.log
         "Routines built in versions do not link with link-time optimisation:\n${output}\n")
  endif()
  set(${result} ${linked} PARENT_SCOPE)
endfunction()

if(RV_IPO_SUPPORTED AND NOT DEFINED RV_VECTOR_CLONES_LINK_OPTIMISED)
  RvCheckVectorClonesLink(linked)
  set(RV_VECTOR_CLONES_LINK_OPTIMISED ${linked} CACHE INTERNAL
      "Routines built in versions link with link-time optimisation")
  if(linked)
    message(STATUS "Routines built in versions link with link-time optimisation")
  else()
    message(STATUS "Routines built in versions do not link with link-time optimisation: "
                   "their files are compiled without it")
  endif()
endif()

if(RV_IPO_SUPPORTED AND NOT RV_VECTOR_CLONES_LINK_OPTIMISED)
  foreach(source ${RV_ALL_SOURCES})
    file(STRINGS ${source} marker REGEX "#include \"common/vector_clones.h\"")
    if(marker)
      set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS $<$<CONFIG:Release>:-fno-lto>)
    endif()
  endforeach()
endif()
