# Installs a build tree into a new prefix, stripped as README.md installs it,
# runs the installed driver, then configures, builds and runs the consumer
# project beside this script against the installed tree alone:
#   cmake -DBUILD_DIR=DIR -DWORK_DIR=DIR -DGENERATOR=G -DCXX=COMPILER -DOBJDUMP=OBJDUMP [-DLAUNCHER=L]
#         -P install_and_build.cmake

# Runs a command; on failure, stops with its output.
function(run what)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK_DIR}/prefix)
# The targets file that CMake writes into the package finds the file of each
# configuration by a glob, which takes *, ? and [ in the prefix's path for a
# pattern: below such a prefix the package's targets have no files.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/glob_folder.cmake")
tavrelo_glob_folder(prefix_pattern "${prefix}")
if(NOT prefix_pattern STREQUAL prefix)
  message("skipped: the prefix ${prefix} holds *, ? or [, where CMake's targets file finds no configuration")
  return()
endif()
file(REMOVE_RECURSE ${WORK_DIR})
run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --strip)
# Each shared library carries its major version in its SONAME, as the
# package's compatibility does.
foreach(library Tavrelo240_1 vlnexp Pellicon240_1)
  run("reading lib${library}.so" ${OBJDUMP} -p ${prefix}/lib/lib${library}.so)
  if(NOT output MATCHES "SONAME +lib${library}\\.so\\.24\n")
    message(FATAL_ERROR "the installed lib${library}.so carries no SONAME lib${library}.so.24:\n${output}")
  endif()
endforeach()
# What is installed carries no symbol table: only the dynamic symbols.
foreach(file lib/libTavrelo240_1.so lib/libvlnexp.so lib/libPellicon240_1.so bin/vlnexp bin/vlnexp-driver)
  run("reading ${file}" ${OBJDUMP} -t ${prefix}/${file})
  if(NOT output MATCHES "SYMBOL TABLE:\nno symbols")
    message(FATAL_ERROR "the installed ${file} carries a symbol table")
  endif()
endforeach()
run("the installed driver" ${prefix}/bin/vlnexp --version)
if(NOT output MATCHES "file version 24\\.0\\.0\\.63")
  message(FATAL_ERROR "the installed driver reads no version 24.0.0.63 from its library:\n${output}")
endif()
# The consumer finds the installed libraries from its own place ($ORIGIN),
# as the installed driver does: a run path of their full path would be cut
# at a colon in it.
run("configuring the consumer" ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER} -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_BUILD_WITH_INSTALL_RPATH=ON "-DCMAKE_INSTALL_RPATH=$ORIGIN/../prefix/lib")
run("building the consumer" ${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run("the consumer" ${WORK_DIR}/build/metered_work)
message(STATUS "${output}")
file(REMOVE_RECURSE ${WORK_DIR})
