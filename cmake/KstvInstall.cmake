# `cmake --install build --prefix PREFIX`: the dist folder in
# PREFIX/share/kestrane256 with the paint program's resource path set for
# it, launchers in PREFIX/bin, a desktop entry and an icon. The files are
# the installing user's; everyone else only reads and runs them.
install(DIRECTORY ${KSTV_DIST_DIR}/ DESTINATION share/kestrane256 USE_SOURCE_PERMISSIONS)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/kestrane256.svg
        DESTINATION share/icons/hicolor/scalable/apps)
install(CODE "
    set(KSTV_SET_RESOURCE_PATH \"$<TARGET_FILE:set_resource_path>\")
    set(KSTV_DESKTOP_SOURCES \"${CMAKE_SOURCE_DIR}/data/desktop\")
    set(KSTV_INSTALL_STAGING \"${CMAKE_BINARY_DIR}/install-staging\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/KstvInstallSteps.cmake)
