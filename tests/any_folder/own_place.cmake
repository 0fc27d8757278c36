# Checks that what the build makes finds the libraries it links from its
# own place, as the loader can from any folder: no program or library that
# the file FILES lists (one path a line) has a run path that names a folder
# of the build tree BUILD_DIR by its path, which the loader would cut at a
# colon in it; and a copy of the driver DRIVER, with the libraries of the
# tree that it links, in the any-folder tests' folder (there.cmake), finds
# them and the model library LIBRARY beside it (a link to it):
#   cmake -DFILES=FILE -DBUILD_DIR=DIR -DDRIVER=FILE -DLIBRARY=FILE -DWORK_DIR=DIR -DOBJDUMP=FILE -P own_place.cmake

include("${CMAKE_CURRENT_LIST_DIR}/there.cmake")
file(REAL_PATH "${BUILD_DIR}" real_tree)

# The entries of the run paths (RUNPATH, RPATH) of `file` in `entries`, and
# the names of the libraries it needs in `needed`.
function(read_dynamic_section file)
  execute_process(COMMAND ${OBJDUMP} -p "${file}" OUTPUT_VARIABLE dynamic ERROR_VARIABLE dynamic RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${file} cannot be read (${status}):\n${dynamic}")
  endif()
  string(REGEX MATCHALL "\n  (RUNPATH|RPATH) +[^\n]*" paths "${dynamic}")
  string(REGEX REPLACE "\n  R[A-Z]*PATH +" "" paths "${paths}")
  string(REPLACE ":" ";" paths "${paths}")
  string(REGEX MATCHALL "\n  NEEDED +[^\n]*" names "${dynamic}")
  string(REGEX REPLACE "\n  NEEDED +" "" names "${names}")
  set(entries "${paths}" PARENT_SCOPE)
  set(needed "${names}" PARENT_SCOPE)
endfunction()

# Its lines whole: file(STRINGS) would cut them at letters outside ASCII.
file(READ "${FILES}" built)
string(REGEX REPLACE "\n$" "" built "${built}")
string(REPLACE "\n" ";" built "${built}")
list(FIND built "${DRIVER}" driver_listed)
if(driver_listed EQUAL -1)
  message(FATAL_ERROR "${FILES} lists not every program and library the build makes: not the driver")
endif()
foreach(file ${built})
  read_dynamic_section("${file}")
  foreach(entry ${entries})
    foreach(tree "${BUILD_DIR}" "${real_tree}")
      cmake_path(IS_PREFIX tree "${entry}" NORMALIZE inside)
      if(inside)
        message(FATAL_ERROR "${file} finds libraries in ${entry} by its path, not from its own place ($ORIGIN)")
      endif()
    endforeach()
  endforeach()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${there}/bin" "${there}/lib")
file(COPY_FILE "${DRIVER}" "${there}/bin/vlnexp")
get_filename_component(libraries "${LIBRARY}" DIRECTORY)
get_filename_component(name "${LIBRARY}" NAME)
file(CREATE_LINK "${LIBRARY}" "${there}/lib/${name}" SYMBOLIC)
read_dynamic_section("${DRIVER}")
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
