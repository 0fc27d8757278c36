# Runs a program that sets up the library's types, as built with the host's
# services and as built without them, and compares what the two wrote to
# standard output:
#   cmake -DWITH=PROGRAM -DWITHOUT=PROGRAM -DARGUMENTS=ARGS -DOUT=PREFIX -P compare.cmake
# Fails when a run fails, or when what they wrote differs; the two outputs are
# kept then, and removed when they are the same.
foreach(run WITH WITHOUT)
  execute_process(COMMAND ${${run}} ${ARGUMENTS} OUTPUT_FILE ${OUT}.${run}.txt ERROR_FILE ${OUT}.${run}.err
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${${run}} ended with ${status}; its messages are in ${OUT}.${run}.err")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}.WITH.txt ${OUT}.WITHOUT.txt RESULT_VARIABLE differ)
if(differ)
  execute_process(COMMAND diff ${OUT}.WITH.txt ${OUT}.WITHOUT.txt OUTPUT_VARIABLE difference)
  string(SUBSTRING "${difference}" 0 4000 difference)
  message(FATAL_ERROR "without the host's services what is built differs (${OUT}.WITH.txt, ${OUT}.WITHOUT.txt; "
                      "each set-up begins with a line \"== TYPE ...\"):\n${difference}")
endif()
file(REMOVE ${OUT}.WITH.txt ${OUT}.WITHOUT.txt)
