# What `cmake --install` installs: the library and the host's stand-ins it
# links (lib/, the DLLs in bin/ on Windows), the driver (bin/, with the
# driver's program that vlnexp starts beside it on Linux), the headers a
# module that uses the library includes (include/Tavrelo240_1/, laid out as in
# the sources; the stand-in's own, its flowsheet and journal, in
# host/standin/) and the CMake package through which another project links it:
#   find_package(Tavrelo240_1 24 REQUIRED)
#   target_link_libraries(app PRIVATE Tavrelo240_1::Tavrelo240_1)
include(CMakePackageConfigHelpers)
set(TAVRELO_PACKAGE_DIR lib/cmake/Tavrelo240_1)

# Installed, a library finds those it links beside it, and the driver finds
# them, and the model library, in its lib folder. The build tree lays them
# out alike and is built with these run paths, which installing leaves as
# they are: a build run path that installing rewrites is padded for the
# longer one with empty entries, which the loader reads as the folder the
# program runs in.
set_target_properties(Tavrelo240_1 vlnexp Pellicon240_1 PROPERTIES INSTALL_RPATH "$ORIGIN")
set_target_properties(vlnexp_driver PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
set_target_properties(Tavrelo240_1 vlnexp Pellicon240_1 vlnexp_driver PROPERTIES BUILD_WITH_INSTALL_RPATH ON)
if(NOT WIN32)
  # Each shared library carries the release it belongs to: its file is
  # libNAME.so.24.0.0.63, its SONAME, which a module linked against it loads,
  # libNAME.so.24 (a release of another major version may differ in its
  # interface), and libNAME.so the name it is linked and loaded by.
  set_target_properties(Tavrelo240_1 vlnexp Pellicon240_1 PROPERTIES VERSION ${PROJECT_VERSION}
                        SOVERSION ${PROJECT_VERSION_MAJOR})
  # A module that reads the host's data (the last-used group number, which
  # the type protocol's templates read) reaches it through the GOT: compiled
  # as a position-independent executable, it would hold a copy of its own,
  # which the host, bound to its own definitions, never sees.
  target_compile_options(vlnexp INTERFACE $<INSTALL_INTERFACE:-fPIC>)
endif()

install(TARGETS Tavrelo240_1 vlnexp vlnexp_standin Pellicon240_1 EXPORT Tavrelo240_1Targets
        LIBRARY DESTINATION lib ARCHIVE DESTINATION lib RUNTIME DESTINATION bin)
install(TARGETS vlnexp_driver RUNTIME DESTINATION bin)
if(TARGET vlnexp_launcher)
  install(TARGETS vlnexp_launcher RUNTIME DESTINATION bin)
endif()
foreach(folder ${TAVRELO_FOLDERS})
  install(DIRECTORY ${folder}/ DESTINATION include/Tavrelo240_1/${folder} FILES_MATCHING PATTERN "*.h" PATTERN "*.def")
endforeach()
install(DIRECTORY host/include/ DESTINATION include/Tavrelo240_1/host/include)
install(DIRECTORY host/standin/ DESTINATION include/Tavrelo240_1/host/standin)

install(EXPORT Tavrelo240_1Targets NAMESPACE Tavrelo240_1:: DESTINATION ${TAVRELO_PACKAGE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/Tavrelo240_1ConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES cmake/Tavrelo240_1Config.cmake ${CMAKE_BINARY_DIR}/Tavrelo240_1ConfigVersion.cmake
        DESTINATION ${TAVRELO_PACKAGE_DIR})
