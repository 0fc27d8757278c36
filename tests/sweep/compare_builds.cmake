# Runs the sweep built without the host's services, which writes what each of
# its runs builds into BUILDS/without, one file a type, and compares each file
# with the one of the same type that the sweep's tests wrote into BUILDS/with,
# with the services. The types compared are those the sweep's tests run, as
# the sweep built with the services lists them: each has its file on both
# sides, so that a type one side leaves out fails.
#   cmake -DWITH=PROGRAM -DWITHOUT=PROGRAM -DBUILDS=FOLDER -P compare_builds.cmake
# Fails when a run fails, a type's files differ or one is missing, or the
# build without the services writes a type the tests do not run; the files
# are kept.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/glob_folder.cmake")

execute_process(COMMAND ${WITH} --gtest_list_tests OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${WITH} --gtest_list_tests ended with ${status}")
endif()
# A test of the sweep is listed indented, its type after the slash:
# "  IsRefusedOnce.../TYPE  # GetParam() = ...".
string(REPLACE "\n" ";" lines "${listed}")
set(types)
foreach(line ${lines})
  if(line MATCHES "^  [^ ]+/([^ ]+)")
    list(APPEND types ${CMAKE_MATCH_1}.txt)
  endif()
endforeach()
if(NOT types)
  message(FATAL_ERROR "${WITH} lists no test of a type")
endif()

file(REMOVE_RECURSE ${BUILDS}/without)
file(MAKE_DIRECTORY ${BUILDS}/without)
execute_process(COMMAND ${WITHOUT} --builds ${BUILDS}/without ERROR_FILE ${BUILDS}/without.err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${WITHOUT} ended with ${status}; its messages are in ${BUILDS}/without.err")
endif()
tavrelo_glob_folder(without "${BUILDS}/without")
file(GLOB written RELATIVE ${BUILDS}/without ${without}/*.txt)
list(REMOVE_ITEM written ${types})
if(written)
  message(FATAL_ERROR "${WITHOUT} wrote the builds of types the sweep's tests do not run: ${written}")
endif()
foreach(type ${types})
  if(NOT EXISTS ${BUILDS}/with/${type})
    message(FATAL_ERROR "the sweep's tests wrote no ${BUILDS}/with/${type}: run them first (bad_input_sweep.types*)")
  endif()
  if(NOT EXISTS ${BUILDS}/without/${type})
    message(FATAL_ERROR "without the host's services the sweep wrote no ${BUILDS}/without/${type}: "
                        "what the type builds is not compared")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${BUILDS}/with/${type} ${BUILDS}/without/${type}
                  RESULT_VARIABLE differ)
  if(differ)
    execute_process(COMMAND diff ${BUILDS}/with/${type} ${BUILDS}/without/${type} OUTPUT_VARIABLE difference)
    string(SUBSTRING "${difference}" 0 4000 difference)
    message(FATAL_ERROR "without the host's services what is built differs (${BUILDS}/with/${type}, "
                        "${BUILDS}/without/${type}; each run begins with a line \"== TYPE ...\"):\n${difference}")
  endif()
endforeach()
