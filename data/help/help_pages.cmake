# The help pages: each NN_name.txt becomes HELP entry NN of KSTV.RES
# (data/kstv.manifest names them as @KSTV_HELP_DIR@/NN.HLP).
add_executable(make_help_page ${CMAKE_CURRENT_LIST_DIR}/make_help_page.cpp)
kstv_core_target(make_help_page)
set(KSTV_HELP_DIR ${CMAKE_CURRENT_BINARY_DIR}/help CACHE INTERNAL "the made help pages")
file(GLOB help_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.txt)
set(help_pages)
foreach(source ${help_sources})
    get_filename_component(name ${source} NAME_WE)
    string(REGEX REPLACE "_.*" "" number ${name})
    add_custom_command(OUTPUT ${KSTV_HELP_DIR}/${number}.HLP
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${KSTV_HELP_DIR}
                       COMMAND make_help_page ${source} ${KSTV_HELP_DIR}/${number}.HLP
                       DEPENDS make_help_page ${source} VERBATIM)
    list(APPEND help_pages ${KSTV_HELP_DIR}/${number}.HLP)
endforeach()
set(KSTV_HELP_SOURCES ${help_sources} CACHE INTERNAL "the help pages' sources")
