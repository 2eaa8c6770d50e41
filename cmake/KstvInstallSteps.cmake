# Run by `cmake --install` after the dist folder is in place (see
# KstvInstall.cmake), with the prefix of that run.
set(KSTV_HOME "${CMAKE_INSTALL_PREFIX}/share/kestrane256")
set(KSTV_BIN "${CMAKE_INSTALL_PREFIX}/bin")
file(MAKE_DIRECTORY "${KSTV_INSTALL_STAGING}")

# The resource path names the folder on C:, the drive every user has: no
# other drive setting of the installing user's environment may take part,
# and H: (the home folder) is kept from holding it.
execute_process(COMMAND env -i KSTV_DRIVE_H=/ "${KSTV_SET_RESOURCE_PATH}"
                        "$ENV{DESTDIR}${KSTV_HOME}/KSTV.EXE" "$ENV{DESTDIR}${KSTV_HOME}"
                RESULT_VARIABLE resource_path_result)
if(NOT resource_path_result EQUAL 0)
    message(FATAL_ERROR "The resource path of ${KSTV_HOME}/KSTV.EXE could not be set")
endif()

# One launcher per program: name, program in the dist folder, and whether
# it runs in that folder (the installer edits the files found there).
function(kstv_install_launcher name program in_home)
    set(PROGRAM "${program}")
    set(CHANGE_FOLDER "")
    if(in_home)
        set(CHANGE_FOLDER "cd \"${KSTV_HOME}\" || exit 1\n")
    endif()
    configure_file("${KSTV_DESKTOP_SOURCES}/launcher.sh.in" "${KSTV_INSTALL_STAGING}/${name}" @ONLY)
    file(INSTALL "${KSTV_INSTALL_STAGING}/${name}" DESTINATION "${KSTV_BIN}" TYPE PROGRAM)
endfunction()
kstv_install_launcher(kstv KSTV.EXE FALSE)
kstv_install_launcher(kstvconv kstvconv FALSE)
kstv_install_launcher(kstv-installer installer TRUE)

configure_file("${KSTV_DESKTOP_SOURCES}/kestrane256.desktop.in"
               "${KSTV_INSTALL_STAGING}/kestrane256.desktop" @ONLY)
file(INSTALL "${KSTV_INSTALL_STAGING}/kestrane256.desktop"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
