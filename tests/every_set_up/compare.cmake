# Runs every set-up of the library with the host's services and without
# them, and compares what the two runs wrote to standard output:
#   cmake -DWITH=PROGRAM -DWITHOUT=PROGRAM -DLIBRARY=FILE -DOUT=PREFIX -P compare.cmake
# Fails when a run fails, or when a transcript differs.
foreach(run WITH WITHOUT)
  execute_process(COMMAND ${${run}} ${LIBRARY} OUTPUT_FILE ${OUT}.${run}.txt ERROR_FILE ${OUT}.${run}.err
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${${run}} ended with ${status}; its messages are in ${OUT}.${run}.err")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}.WITH.txt ${OUT}.WITHOUT.txt RESULT_VARIABLE differ)
if(differ)
  execute_process(COMMAND diff ${OUT}.WITH.txt ${OUT}.WITHOUT.txt OUTPUT_VARIABLE difference)
  string(SUBSTRING "${difference}" 0 4000 difference)
  message(FATAL_ERROR "without the host's services the transcripts differ (${OUT}.WITH.txt, ${OUT}.WITHOUT.txt; "
                      "each begins with a line \"== TYPE CONFIGURATION\"):\n${difference}")
endif()
