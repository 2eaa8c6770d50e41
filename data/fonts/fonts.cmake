# The "FONT" resources: three families of Debian's DejaVu faces rendered by
# tools/fontgen in the 17 point sizes of the Text menu. Each becomes
# ${KSTV_FONT_DIR}/<family><size>.FNT, which data/kstv.manifest names as
# FONT <family * 100 + size>.
set(KSTV_FONT_DIR ${CMAKE_CURRENT_BINARY_DIR}/fonts CACHE INTERNAL "the rendered fonts")
set(KSTV_FONT_FACE_DIR /usr/share/fonts/truetype/dejavu CACHE INTERNAL "the DejaVu faces")
set(font_sizes 6 7 8 9 10 11 12 14 16 18 20 22 24 28 30 32 36)
# family number, face file, file stem, name in the font header
set(font_families
    "1|DejaVuSans.ttf|SANS|Sans"
    "2|DejaVuSerif.ttf|SERIF|Serif"
    "3|DejaVuSansMono.ttf|MONO|Sans Mono")
set(font_files)
foreach(family ${font_families})
    string(REPLACE "|" ";" fields "${family}")
    list(GET fields 0 number)
    list(GET fields 1 face)
    list(GET fields 2 stem)
    list(GET fields 3 name)
    foreach(size ${font_sizes})
        set(output ${KSTV_FONT_DIR}/${stem}${size}.FNT)
        add_custom_command(OUTPUT ${output}
                           COMMAND ${CMAKE_COMMAND} -E make_directory ${KSTV_FONT_DIR}
                           COMMAND fontgen ${KSTV_FONT_FACE_DIR}/${face} "${name}" ${number} ${size} ${output}
                           DEPENDS fontgen ${KSTV_FONT_FACE_DIR}/${face} VERBATIM)
        list(APPEND font_files ${output})
    endforeach()
endforeach()
