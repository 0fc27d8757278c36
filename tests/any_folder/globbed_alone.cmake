# Globs the files of the any-folder tests' folder (there.cmake), its path
# written for a glob to start from (cmake/glob_folder.cmake), beside
# siblings whose names its *, ? and [x] match as a pattern would: each glob,
# of the folder and below it, finds that folder's own files alone:
#   cmake -DWORK_DIR=DIR -P globbed_alone.cmake

include("${CMAKE_CURRENT_LIST_DIR}/there.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/glob_folder.cmake")
get_filename_component(parent "${there}" DIRECTORY)
get_filename_component(name "${there}" NAME)
if(NOT name MATCHES "\\[x\\]\\*\\?")
  message(FATAL_ERROR "${there} holds no [x]*? for its siblings to be made from")
endif()
# Its * read as any letters, its ? as one, its [x] as a class that holds x.
set(siblings)
foreach(match "[x]any?" "[x]*y" "x*?")
  string(REPLACE "[x]*?" "${match}" sibling "${name}")
  list(APPEND siblings "${parent}/${sibling}")
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(WRITE "${there}/own.cpp" "")
file(WRITE "${there}/frame/own.cpp" "")
foreach(sibling ${siblings})
  file(WRITE "${sibling}/stray.cpp" "")
  file(WRITE "${sibling}/frame/stray.cpp" "")
endforeach()
tavrelo_glob_folder(written "${there}")
file(GLOB found "${written}/*.cpp")
file(GLOB_RECURSE found_below "${written}/frame/*.cpp")
if(NOT found STREQUAL "${there}/own.cpp" OR NOT found_below STREQUAL "${there}/frame/own.cpp")
  message(FATAL_ERROR "the globs from ${there} found not its own files alone:\n${found}\n${found_below}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
