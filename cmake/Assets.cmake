# Baking of the game's pictures, fonts and sounds into the folders beside the program:
#   art/shell/*.svg     -> assets/{1x,2x}/ID.png
#   art/general/*.svg   -> roomAssets/{1x,2x}/general/ID.png
#   art/doors/NNN.svg   -> roomAssets/{1x,2x}/N/ID.png
#   art/fonts/fonts.txt -> assets/{1x,2x}/NAME.fnt and NAME.png
#   art/loading/*.svg   -> generated/builtin/ID{1x,2x}.png, compiled into qm_builtin with the
#                          built-in sounds, so that the loading screen shows before anything is read.
#   docs/walkthrough.md -> walkthrough.html, the page that the guide button opens.
# One command per source and scale: ninja bakes them in parallel and again only when they change.
# With QM_BAKE_ASSETS OFF nothing is baked; the folders of the build at QM_ASSET_DIR are used.

set(QM_ASSET_DIR "${CMAKE_SOURCE_DIR}/build" CACHE PATH
    "Build whose baked assets are used when QM_BAKE_ASSETS is OFF")
set(QM_ART_DIR ${CMAKE_SOURCE_DIR}/art)
set(QM_SCALES 1 2)

enable_testing() # the baker's test is added below, before the top level enables testing

if(QM_BAKE_ASSETS)
    set(QM_ASSET_DIR ${CMAKE_BINARY_DIR})
    add_subdirectory(tools/bake)
endif()

include(cmake/Audio.cmake OPTIONAL)
if(NOT DEFINED QM_BUILTIN_SOUND_FILES)
    set(QM_BUILTIN_SOUND_FILES)
endif()

if(QM_BAKE_ASSETS)
    file(GLOB_RECURSE QM_KIT_FILES CONFIGURE_DEPENDS ${QM_ART_DIR}/kit/*)
    set(QM_STAMP_DIR ${CMAKE_BINARY_DIR}/bake-stamps)
    set(QM_BAKED)

    # Bakes one SVG source at every scale; OUT holds "@S@" where the scale's folder name goes.
    # The stamp lists the PNGs written, for the built-in table and for removing stale textures.
    function(qm_bake_svg src out)
        cmake_parse_arguments(B "SCALE_IN_NAME" "STAMPS" "" ${ARGN})
        file(RELATIVE_PATH rel ${QM_ART_DIR} ${src})
        set(stamps)
        foreach(scale IN LISTS QM_SCALES)
            string(REPLACE "@S@" "${scale}x" dir "${out}")
            set(stamp ${QM_STAMP_DIR}/${rel}.${scale}x.list)
            set(flags)
            if(B_SCALE_IN_NAME)
                set(flags --scale-in-name)
            endif()
            add_custom_command(OUTPUT ${stamp}
                COMMAND bake svg ${src} --base ${QM_ART_DIR} --out ${dir} --scale ${scale} ${flags}
                        --stamp ${stamp}
                DEPENDS bake ${src} ${QM_KIT_FILES}
                COMMENT "Baking ${rel} at ${scale}x"
                VERBATIM)
            list(APPEND stamps ${stamp})
        endforeach()
        set(QM_BAKED ${QM_BAKED} ${stamps} PARENT_SCOPE)
        if(B_STAMPS)
            set(${B_STAMPS} ${stamps} PARENT_SCOPE)
        endif()
    endfunction()

    # Sources baked into one folder must not share a texture id, or one would write over the other's
    # picture: the build fails naming both files.
    function(qm_check_ids name)
        list(LENGTH ARGN count)
        if(count LESS 2)
            return()
        endif()
        set(stamp ${QM_STAMP_DIR}/${name}.ids)
        add_custom_command(OUTPUT ${stamp}
            COMMAND bake ids --base ${QM_ART_DIR} --stamp ${stamp} ${ARGN}
            DEPENDS bake ${ARGN} ${QM_KIT_FILES}
            COMMENT "Checking that the sources in art/${name} define distinct texture ids"
            VERBATIM)
        set(QM_BAKED ${QM_BAKED} ${stamp} PARENT_SCOPE)
    endfunction()

    file(GLOB shell CONFIGURE_DEPENDS ${QM_ART_DIR}/shell/*.svg)
    foreach(src IN LISTS shell)
        qm_bake_svg(${src} ${CMAKE_BINARY_DIR}/assets/@S@)
    endforeach()
    qm_check_ids(shell ${shell})

    file(GLOB general CONFIGURE_DEPENDS ${QM_ART_DIR}/general/*.svg)
    foreach(src IN LISTS general)
        qm_bake_svg(${src} ${CMAKE_BINARY_DIR}/roomAssets/@S@/general)
    endforeach()
    qm_check_ids(general ${general})

    file(GLOB doors CONFIGURE_DEPENDS ${QM_ART_DIR}/doors/*.svg)
    foreach(src IN LISTS doors)
        get_filename_component(name ${src} NAME)
        if(NOT name MATCHES "^([0-9][0-9][0-9])\\.svg$")
            message(FATAL_ERROR "art/doors/${name}: a door's source is named by three digits, as 021.svg")
        endif()
        math(EXPR door "1${CMAKE_MATCH_1} - 1000") # 021 -> 21, without reading 021 as octal
        qm_bake_svg(${src} ${CMAKE_BINARY_DIR}/roomAssets/@S@/${door})
    endforeach()

    set(loading_stamps)
    file(GLOB loading CONFIGURE_DEPENDS ${QM_ART_DIR}/loading/*.svg)
    foreach(src IN LISTS loading)
        qm_bake_svg(${src} ${CMAKE_BINARY_DIR}/generated/builtin SCALE_IN_NAME STAMPS stamps)
        list(APPEND loading_stamps ${stamps})
    endforeach()
    qm_check_ids(loading ${loading})

    # fonts.txt: NAME FILE SIZE CHARS, FILE under /usr/share/fonts; CHARS is `ascii`, `ascii+EXTRA`
    # or the characters themselves.
    set(fonts_txt ${QM_ART_DIR}/fonts/fonts.txt)
    if(EXISTS ${fonts_txt})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${fonts_txt})
        file(STRINGS ${fonts_txt} lines ENCODING UTF-8)
        foreach(line IN LISTS lines)
            if(line MATCHES "^[ \t]*(#|$)")
                continue()
            endif()
            if(NOT line MATCHES "^[ \t]*([A-Za-z0-9_]+)[ \t]+([^ \t]+)[ \t]+([0-9.]+)[ \t]+([^ \t]+)[ \t]*$")
                message(FATAL_ERROR "art/fonts/fonts.txt: cannot read the line '${line}'")
            endif()
            set(name ${CMAKE_MATCH_1})
            set(ttf /usr/share/fonts/${CMAKE_MATCH_2})
            set(size ${CMAKE_MATCH_3})
            set(chars "${CMAKE_MATCH_4}")
            if(NOT EXISTS ${ttf})
                message(FATAL_ERROR "Font ${name}: ${ttf} is missing; install the packages in tools/packages.txt")
            endif()
            set(charflags --chars "${chars}")
            if(chars STREQUAL "ascii")
                set(charflags --ascii)
            elseif(chars MATCHES "^ascii\\+(.+)$")
                set(charflags --ascii --chars "${CMAKE_MATCH_1}")
            endif()
            foreach(scale IN LISTS QM_SCALES)
                set(dir ${CMAKE_BINARY_DIR}/assets/${scale}x)
                add_custom_command(OUTPUT ${dir}/${name}.fnt ${dir}/${name}.png
                    COMMAND bake font --ttf ${ttf} --size ${size} ${charflags} --name ${name} --out ${dir}
                            --scale ${scale}
                    DEPENDS bake ${fonts_txt} ${ttf}
                    COMMENT "Baking font ${name} at ${scale}x"
                    VERBATIM)
                list(APPEND QM_BAKED ${dir}/${name}.fnt)
            endforeach()
        endforeach()
    endif()

    set(QM_BUILTIN_CPP ${CMAKE_BINARY_DIR}/generated/builtin_assets.cpp)
    set(lists)
    foreach(stamp IN LISTS loading_stamps)
        list(APPEND lists @${stamp})
    endforeach()
    add_custom_command(OUTPUT ${QM_BUILTIN_CPP}
        COMMAND bake embed --out ${QM_BUILTIN_CPP} ${lists} ${QM_BUILTIN_SOUND_FILES}
        DEPENDS bake ${loading_stamps} ${QM_BUILTIN_SOUND_FILES}
        COMMENT "Writing the table of built-in files"
        VERBATIM)

    # The walkthrough, as the web page that the home screen's guide opens.
    set(page ${CMAKE_BINARY_DIR}/walkthrough.html)
    add_custom_command(OUTPUT ${page}
        COMMAND bake page ${CMAKE_SOURCE_DIR}/docs/walkthrough.md --out ${page}
        DEPENDS bake ${CMAKE_SOURCE_DIR}/docs/walkthrough.md
        COMMENT "Writing the walkthrough page"
        VERBATIM)
    list(APPEND QM_BAKED ${page})

    add_custom_target(qm_assets ALL DEPENDS ${QM_BAKED} ${QM_BUILTIN_CPP})
else()
    # The program looks for its folders beside itself: lend it those of the baking build.
    foreach(dir assets roomAssets sounds walkthrough.html)
        if(NOT EXISTS ${CMAKE_BINARY_DIR}/${dir} AND NOT IS_SYMLINK ${CMAKE_BINARY_DIR}/${dir})
            file(CREATE_LINK ${QM_ASSET_DIR}/${dir} ${CMAKE_BINARY_DIR}/${dir} SYMBOLIC)
        endif()
    endforeach()
    # The table the baking build wrote from the files in its generated/builtin/.
    set(QM_BUILTIN_CPP ${QM_ASSET_DIR}/generated/builtin_assets.cpp)
    if(NOT EXISTS ${QM_BUILTIN_CPP})
        message(FATAL_ERROR "${QM_BUILTIN_CPP} is missing: build with baking first (cmake --preset default "
                            "&& cmake --build build), or point QM_ASSET_DIR at a build that did")
    endif()
endif()

add_library(qm_builtin STATIC ${QM_BUILTIN_CPP} ${CMAKE_SOURCE_DIR}/src/builtin/BuiltinAssets.h)
target_include_directories(qm_builtin PUBLIC ${CMAKE_SOURCE_DIR}/src)
if(TARGET qm_sounds)
    add_dependencies(qm_builtin qm_sounds)
endif()
