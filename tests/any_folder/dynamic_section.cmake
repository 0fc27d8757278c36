# What the any-folder tests read of a built file's dynamic section, through
# OBJDUMP.

# The run path tags (RUNPATH, RPATH) of `file` in `run_paths`, each with its
# value whole, and the names of the libraries it needs in `needed`.
function(read_dynamic_section file)
  execute_process(COMMAND ${OBJDUMP} -p "${file}" OUTPUT_VARIABLE dynamic ERROR_VARIABLE dynamic RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${file} cannot be read (${status}):\n${dynamic}")
  endif()
  string(REGEX MATCHALL "\n  (RUNPATH|RPATH) +[^\n]*" paths "${dynamic}")
  string(REGEX MATCHALL "\n  NEEDED +[^\n]*" names "${dynamic}")
  string(REGEX REPLACE "\n  NEEDED +" "" names "${names}")
  set(run_paths "${paths}" PARENT_SCOPE)
  set(needed "${names}" PARENT_SCOPE)
endfunction()
