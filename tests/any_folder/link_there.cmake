# Links the model library LIBRARY in a tree configured in the any-folder
# tests' folder (there.cmake), from the sources SOURCE_DIR reached through a
# link there, against the objects that the build tree BUILD_DIR made: every
# path that the link hands the shell must reach it whole. Nothing is
# compiled: the tree there, a Ninja one made by NINJA, runs the library's
# own command alone, its inputs reached through links into BUILD_DIR. It is
# configured as BUILD_DIR was (the compiler CXX, BUILD_TYPE, SANITIZE), so
# that its objects are named the same:
#   cmake -DLIBRARY=FILE -DBUILD_DIR=DIR -DSOURCE_DIR=DIR -DWORK_DIR=DIR -DNINJA=FILE -DCXX=FILE
#         -DBUILD_TYPE=TYPE -DSANITIZE=ON|OFF -P link_there.cmake

include("${CMAKE_CURRENT_LIST_DIR}/there.cmake")
set(tree "${there}/build")

# Runs a command in the tree there; on failure, stops with its output.
function(run what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${tree}" OUTPUT_VARIABLE output ERROR_VARIABLE output
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what}, in ${tree}, failed (${status}):\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${tree}")
file(CREATE_LINK "${SOURCE_DIR}" "${there}/source" SYMBOLIC)
run("configuring" ${CMAKE_COMMAND} -S "${there}/source" -B "${tree}" -G Ninja "-DCMAKE_MAKE_PROGRAM=${NINJA}"
    "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}" -DTAVRELO_SANITIZE=${SANITIZE}
    -DTAVRELO_BUILD_TESTS=OFF)
file(RELATIVE_PATH library "${BUILD_DIR}" "${LIBRARY}")
# Its inputs, one a line below "input:", the implicit ones after "| ", the
# order-only ones after "|| ", as Ninja lists them; those the tree there
# lacks (all but what configuring wrote) are linked to this tree's.
run("listing the library's inputs" ${NINJA} -t query "${library}")
string(REGEX REPLACE ".*\n  input: [^\n]*\n(.*)\n  outputs:.*" "\\1" inputs "${output}")
string(REGEX REPLACE "\n *(\\|\\|? )?" ";" inputs "${inputs}")
string(REGEX REPLACE "^ +(\\|\\|? )?" "" inputs "${inputs}")
foreach(input ${inputs})
  if(NOT IS_ABSOLUTE "${input}" AND NOT EXISTS "${tree}/${input}" AND EXISTS "${BUILD_DIR}/${input}")
    get_filename_component(folder "${tree}/${input}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(CREATE_LINK "${BUILD_DIR}/${input}" "${tree}/${input}" SYMBOLIC)
  endif()
endforeach()
get_filename_component(folder "${tree}/${library}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
run("listing the library's command" ${NINJA} -t commands -s "${library}")
run("linking the library" sh -c "${output}")
file(REMOVE_RECURSE "${WORK_DIR}")
