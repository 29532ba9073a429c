# What `cmake --install` puts in place. All of it can be moved to another prefix afterwards.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Quillforge)
set(pkgconfig_folder ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS quillforge EXPORT Quillforge INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/ TYPE INCLUDE)

# The library looks for its resources beside itself. The pictures are for the host's web site.
install(TARGETS quillforge_resources LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/pictures
  DESTINATION ${CMAKE_INSTALL_DATADIR}/quillforge)

install(EXPORT Quillforge
  FILE QuillforgeConfig.cmake NAMESPACE Quillforge:: DESTINATION ${package_folder})
write_basic_package_version_file(QuillforgeConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuillforgeConfigVersion.cmake DESTINATION ${package_folder})

file(RELATIVE_PATH headers_from_pkgconfig
  ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/quillforge.pc.in quillforge.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/quillforge.pc DESTINATION ${pkgconfig_folder})
