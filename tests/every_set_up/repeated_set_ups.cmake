# Runs repeated_set_ups with the host's messages, the same few in every
# round, written to a file and shown only when it fails:
#   cmake -DPROGRAM=FILE -DLIBRARY=FILE -DOUT=FILE -P repeated_set_ups.cmake
# AddressSanitizer holds freed blocks back from reuse, up to 256 MB, to catch
# a use after free: the process would grow until that quarantine is full,
# which takes more rounds than the program measures after. Without it,
# what the process holds is what the set-ups keep.
set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:quarantine_size_mb=0")
execute_process(COMMAND ${PROGRAM} ${LIBRARY} OUTPUT_VARIABLE out ERROR_FILE ${OUT} RESULT_VARIABLE status)
message("${out}")
if(NOT status EQUAL 0)
  file(SIZE ${OUT} size)
  set(from 0)
  if(size GREATER 4000)
    math(EXPR from "${size} - 4000")
  endif()
  file(READ ${OUT} messages OFFSET ${from})
  message(FATAL_ERROR "${PROGRAM} ended with ${status}; the last of its messages (all in ${OUT}):\n${messages}")
endif()
