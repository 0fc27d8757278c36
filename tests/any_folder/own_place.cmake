# Checks that what the build makes finds the libraries it links from its
# own place, as the loader can from any folder, and nowhere else: each entry
# of the run path of every program and library that the file FILES lists
# (one path a line) is a folder relative to the file's own ($ORIGIN) or one
# of the system's, by its full path outside the build tree BUILD_DIR (a
# path of the tree the loader would cut at a colon in it); none is empty or
# relative, which the loader reads from the folder the program runs in. And
# a copy of the driver DRIVER and of the program it starts, PROGRAM, with
# the libraries of the tree that it links, in the any-folder tests' folder
# (there.cmake), finds them and the model library LIBRARY beside it (a link
# to it):
#   cmake -DFILES=FILE -DBUILD_DIR=DIR -DDRIVER=FILE -DPROGRAM=FILE -DLIBRARY=FILE -DWORK_DIR=DIR -DOBJDUMP=FILE
#         -P own_place.cmake

include("${CMAKE_CURRENT_LIST_DIR}/there.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/dynamic_section.cmake")
file(REAL_PATH "${BUILD_DIR}" real_tree)

# Its lines whole: file(STRINGS) would cut them at letters outside ASCII.
file(READ "${FILES}" built)
string(REGEX REPLACE "\n$" "" built "${built}")
string(REPLACE "\n" ";" built "${built}")
foreach(program "${DRIVER}" "${PROGRAM}")
  list(FIND built "${program}" listed)
  if(listed EQUAL -1)
    message(FATAL_ERROR "${FILES} lists not every program and library the build makes: not ${program}")
  endif()
endforeach()
foreach(file ${built})
  read_dynamic_section("${file}")
  foreach(tag IN LISTS run_paths)
    string(REGEX REPLACE "^\n  R[A-Z]*PATH +" "" run_path "${tag}")
    if(run_path MATCHES "^$|^:|::|:$")
      message(FATAL_ERROR "${file} has an empty entry in its run path \"${run_path}\": "
                          "the loader looks for libraries there in the folder the program runs in")
    endif()
    string(REPLACE ":" ";" entries "${run_path}")
    foreach(entry IN LISTS entries)
      if(entry MATCHES "^\\$(ORIGIN|{ORIGIN})(/|$)")
        continue()
      elseif(NOT IS_ABSOLUTE "${entry}")
        message(FATAL_ERROR "${file} has the relative entry ${entry} in its run path: the loader reads it from "
                            "the folder the program runs in, not from its own place ($ORIGIN)")
      endif()
      foreach(tree "${BUILD_DIR}" "${real_tree}")
        cmake_path(IS_PREFIX tree "${entry}" NORMALIZE inside)
        if(inside)
          message(FATAL_ERROR "${file} finds libraries in ${entry} by its path, not from its own place ($ORIGIN)")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${there}/bin" "${there}/lib")
file(COPY_FILE "${DRIVER}" "${there}/bin/vlnexp")
get_filename_component(name "${PROGRAM}" NAME)
file(COPY_FILE "${PROGRAM}" "${there}/bin/${name}")
get_filename_component(libraries "${LIBRARY}" DIRECTORY)
get_filename_component(name "${LIBRARY}" NAME)
file(CREATE_LINK "${LIBRARY}" "${there}/lib/${name}" SYMBOLIC)
read_dynamic_section("${PROGRAM}")
foreach(name ${needed})
  if(EXISTS "${libraries}/${name}")
    file(COPY_FILE "${libraries}/${name}" "${there}/lib/${name}")
  endif()
endforeach()
execute_process(COMMAND "${there}/bin/vlnexp" --version OUTPUT_VARIABLE output ERROR_VARIABLE output
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT output MATCHES "file version ")
  message(FATAL_ERROR "a copy of the driver in ${there} did not run (${status}):\n${output}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
