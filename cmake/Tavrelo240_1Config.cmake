# The installed library, the host's stand-ins it links and their headers, as
# the targets Tavrelo240_1::Tavrelo240_1, Tavrelo240_1::vlnexp and
# Tavrelo240_1::Pellicon240_1; the stand-in host's own headers (its flowsheet,
# journal and evaluator), for a module's tests, as Tavrelo240_1::vlnexp_standin.
include(${CMAKE_CURRENT_LIST_DIR}/Tavrelo240_1Targets.cmake)
