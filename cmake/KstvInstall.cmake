# `cmake --install build --prefix PREFIX`: the dist folder in
# PREFIX/share/kestrane256 with the paint program's resource path set for
# it, launchers in PREFIX/bin, a desktop entry and an icon. The files are
# the installing user's; everyone else only reads and runs them.
# The programs and resource files by name: pictures saved in the dist
# folder by `make run` stay behind.
install(PROGRAMS ${KSTV_DIST_DIR}/KSTV.EXE ${KSTV_DIST_DIR}/installer ${KSTV_DIST_DIR}/kstvconv
        DESTINATION share/kestrane256)
install(FILES ${KSTV_DIST_DIR}/KSTV.RES ${KSTV_DIST_DIR}/KSTVDRVR.RES ${KSTV_DIST_DIR}/KSTVPDR.RES
        DESTINATION share/kestrane256)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/kestrane256.svg
        DESTINATION share/icons/hicolor/scalable/apps)
install(CODE "
    set(KSTV_SET_RESOURCE_PATH \"$<TARGET_FILE:set_resource_path>\")
    set(KSTV_DESKTOP_SOURCES \"${CMAKE_SOURCE_DIR}/data/desktop\")
    set(KSTV_INSTALL_STAGING \"${CMAKE_BINARY_DIR}/install-staging\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/KstvInstallSteps.cmake)
