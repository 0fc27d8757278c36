# The installed library, the host's stand-ins it links and their headers, as
# the targets Tavrelo240_1::Tavrelo240_1, Tavrelo240_1::vlnexp and
# Tavrelo240_1::Pellicon240_1.
include(${CMAKE_CURRENT_LIST_DIR}/Tavrelo240_1Targets.cmake)
