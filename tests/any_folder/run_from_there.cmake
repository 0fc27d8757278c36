# Runs the tests of PROGRAM that FILTER names (GoogleTest's --gtest_filter,
# names between colons; each must run, and pass or be skipped) with the
# build tree reached through a link from the any-folder tests' folder
# (there.cmake; nothing is built again), under a TMPDIR in that folder that
# also holds blanks and is longer than a path the driver shows whole, as a
# batch system may give a job:
#   cmake -DPROGRAM=FILE -DBUILD_DIR=DIR -DWORK_DIR=DIR -DFILTER=NAMES -P run_from_there.cmake

include("${CMAKE_CURRENT_LIST_DIR}/there.cmake")
set(temporary "${there}/the temporary folder of a batch system's job, longer than a shown path/slurm-1234567")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${temporary}")
file(CREATE_LINK "${BUILD_DIR}" "${there}/build" SYMBOLIC)
file(RELATIVE_PATH program "${BUILD_DIR}" "${PROGRAM}")
set(ENV{TAVRELO_BUILD_TREE} "${there}/build")
set(ENV{TMPDIR} "${temporary}")
execute_process(COMMAND "${there}/build/${program}" "--gtest_filter=${FILTER}"
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
string(REPLACE ":" ";" names "${FILTER}")
list(LENGTH names named)
if(NOT status EQUAL 0 OR NOT output MATCHES "\\[==========\\] ${named} tests? from [0-9]+ test suites? ran")
  message(FATAL_ERROR "the ${named} tests named, run from ${there}, did not all run and pass (${status}):\n${output}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
