# A glob reads *, ? and [ anywhere in its pattern, in the folders above the
# files it looks for too, and a folder's name may hold each of them. Sets VAR
# to FOLDER written for a glob to start from: each of those letters, and ],
# as a class that holds only itself.
function(tavrelo_glob_folder var folder)
  string(REGEX REPLACE "([][*?])" "[\\1]" written "${folder}")
  set(${var} "${written}" PARENT_SCOPE)
endfunction()
