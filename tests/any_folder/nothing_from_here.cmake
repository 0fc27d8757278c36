# Checks that the driver DRIVER loads no library from the folder it runs in:
# run from a folder that holds a file named as each library it needs, it
# sets up as from any other. Those are the libraries the driver, the
# driver's program PROGRAM and the model library LIBRARY name as needed, and
# those that each of them names, found in LIBRARY's folder or where the
# compiler CXX finds the system's. The files are empty, which the loader
# cannot load, or copies of the library DECOY, which says so as it is
# loaded. The folder is below the any-folder tests' one (there.cmake):
#   cmake -DDRIVER=FILE -DPROGRAM=FILE -DLIBRARY=FILE -DDECOY=FILE -DCXX=COMPILER -DOBJDUMP=FILE -DWORK_DIR=DIR
#         -P nothing_from_here.cmake

include("${CMAKE_CURRENT_LIST_DIR}/there.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/dynamic_section.cmake")

# Every library needed, by name, from the three files on.
get_filename_component(libraries "${LIBRARY}" DIRECTORY)
set(names)
set(files "${DRIVER}" "${PROGRAM}" "${LIBRARY}")
while(files)
  list(POP_FRONT files file)
  read_dynamic_section("${file}")
  foreach(name IN LISTS needed)
    list(FIND names "${name}" seen)
    if(NOT seen EQUAL -1)
      continue()
    endif()
    list(APPEND names "${name}")
    execute_process(COMMAND ${CXX} -print-file-name=${name} OUTPUT_VARIABLE system OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(EXISTS "${libraries}/${name}")
      list(APPEND files "${libraries}/${name}")
    elseif(IS_ABSOLUTE "${system}" AND EXISTS "${system}")
      list(APPEND files "${system}")
    endif()
  endforeach()
endwhile()
list(JOIN names ", " listed)
message(STATUS "The libraries the driver needs: ${listed}")

# What a run prints, by what it is asked.
set(version_asked --version)
set(version_printed "file version 24\\.0\\.0\\.63, product version 24\\.0\\.0\\.0\n$")
set(set_up_asked WORKSTREAM)
set(set_up_printed "\n  \"KZ_Eqn1\", block 1: opMinus W IN_WS\\.W\n.*\nPasses:\n  4 equations, 8 non-zeros: the passes agree\n$")

file(REMOVE_RECURSE "${WORK_DIR}")
foreach(kind empty decoy)
  set(folder "${there}/${kind}")
  file(MAKE_DIRECTORY "${folder}")
  foreach(name IN LISTS names)
    if(kind STREQUAL "empty")
      file(TOUCH "${folder}/${name}")
    else()
      file(COPY_FILE "${DECOY}" "${folder}/${name}")
    endif()
  endforeach()
  foreach(run version set_up)
    execute_process(COMMAND "${DRIVER}" ${${run}_asked} WORKING_DIRECTORY "${folder}" OUTPUT_VARIABLE output
                    ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT output MATCHES "${${run}_printed}" OR NOT errors STREQUAL "")
      message(FATAL_ERROR "vlnexp ${${run}_asked}, run from a folder that holds a file (${kind}) named as each "
                          "library it needs (${listed}), exits ${status}:\n${errors}${output}")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
