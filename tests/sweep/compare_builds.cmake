# Runs the sweep built without the host's services, which writes what each of
# its runs builds into BUILDS/without, one file a type, and compares each file
# with the one of the same type that the sweep's tests wrote into BUILDS/with,
# with the services:
#   cmake -DWITHOUT=PROGRAM -DBUILDS=FOLDER -P compare_builds.cmake
# Fails when the run fails, or a type's files differ or one is missing; the
# files are kept.
file(REMOVE_RECURSE ${BUILDS}/without)
file(MAKE_DIRECTORY ${BUILDS}/without)
execute_process(COMMAND ${WITHOUT} --builds ${BUILDS}/without ERROR_FILE ${BUILDS}/without.err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${WITHOUT} ended with ${status}; its messages are in ${BUILDS}/without.err")
endif()
file(GLOB types RELATIVE ${BUILDS}/without ${BUILDS}/without/*.txt)
if(NOT types)
  message(FATAL_ERROR "${WITHOUT} wrote what no type builds into ${BUILDS}/without")
endif()
foreach(type ${types})
  if(NOT EXISTS ${BUILDS}/with/${type})
    message(FATAL_ERROR "the sweep's tests wrote no ${BUILDS}/with/${type}: run them first (bad_input_sweep.types*)")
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
