# The game's font, cut at build time: a subset of a CJK font with every character the game's data
# and code can show. The build fails when a text uses a character the font lacks.
set(VERU_FONT_SOURCE "" CACHE FILEPATH "The CJK font the game's font is cut from (empty: find Noto Sans CJK)")
if(NOT VERU_FONT_SOURCE)
    find_file(VERU_FONT_SOURCE_FOUND NotoSansCJK-Regular.ttc
              PATHS /usr/share/fonts/opentype/noto /usr/share/fonts/opentype/noto-cjk NO_DEFAULT_PATH)
    if(NOT VERU_FONT_SOURCE_FOUND)
        execute_process(COMMAND fc-list -f "%{file}\n" ":lang=zh-cn:style=Regular"
                        OUTPUT_VARIABLE fc_fonts OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        string(REPLACE "\n" ";" fc_fonts "${fc_fonts}")
        list(FILTER fc_fonts INCLUDE REGEX "NotoSansCJK")
        list(GET fc_fonts 0 VERU_FONT_SOURCE_FOUND)
    endif()
    set(VERU_FONT_SOURCE "${VERU_FONT_SOURCE_FOUND}")
endif()
if(NOT VERU_FONT_SOURCE OR NOT EXISTS "${VERU_FONT_SOURCE}")
    message(FATAL_ERROR "No Noto Sans CJK font found; install fonts-noto-cjk (scripts/setup.sh) "
                        "or set VERU_FONT_SOURCE to a CJK font file.")
endif()

# The Debian fontTools module, which a Python from elsewhere on the PATH may not see.
set(VERU_FONT_PYTHON "" CACHE FILEPATH "A Python 3 with fontTools")
if(NOT VERU_FONT_PYTHON)
    foreach(candidate /usr/bin/python3 python3)
        execute_process(COMMAND ${candidate} -c "import fontTools.subset"
                        RESULT_VARIABLE no_fonttools OUTPUT_QUIET ERROR_QUIET)
        if(no_fonttools EQUAL 0)
            set(VERU_FONT_PYTHON ${candidate})
            break()
        endif()
    endforeach()
endif()
if(NOT VERU_FONT_PYTHON)
    message(FATAL_ERROR "No Python 3 with fontTools found; install python3-fonttools (scripts/setup.sh).")
endif()

set(VERU_FONT_FILE ${CMAKE_BINARY_DIR}/fonts/veru-cjk.otf)
set(font_text_folders ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/tests/data
                      ${CMAKE_SOURCE_DIR}/shell ${CMAKE_SOURCE_DIR}/scenestages ${CMAKE_SOURCE_DIR}/roomstages)
set(font_text_files)
foreach(folder IN LISTS font_text_folders)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.json ${folder}/*.cpp ${folder}/*.h)
    list(APPEND font_text_files ${found})
endforeach()
add_custom_command(
    OUTPUT ${VERU_FONT_FILE}
    COMMAND ${VERU_FONT_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/font_subset.py --font ${VERU_FONT_SOURCE}
            --output ${VERU_FONT_FILE} --root ${CMAKE_SOURCE_DIR} ${font_text_folders}
    DEPENDS ${CMAKE_SOURCE_DIR}/scripts/font_subset.py ${font_text_files}
    COMMENT "Cutting the game font from ${VERU_FONT_SOURCE}"
    VERBATIM)
add_custom_target(veru-font ALL DEPENDS ${VERU_FONT_FILE})
add_dependencies(engine veru-font)
target_compile_definitions(engine PUBLIC VERU_FONT_FILE="${VERU_FONT_FILE}"
                                         VERU_SYSTEM_FONT="${VERU_FONT_SOURCE}")
install(FILES ${VERU_FONT_FILE} DESTINATION share/veru/fonts)
