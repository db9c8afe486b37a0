# Sounds and music, made at build time from the recipes and the score in audio/.
#
# Each effect is a short SoX script, audio/effects/<key>.sh, that writes one OGG
# file; the music is an ABC score rendered through a General MIDI synthesiser.
# The files the game loads by name go to sounds/ beside the program; five are
# compiled into the program and go to generated/builtin/.  Every file is checked
# for level (not clipped, not silent, no offset) and, but for the music, for
# fading out at its end before it takes its place.

# key=file name, for the files the game loads from sounds/
set(_qm_loaded_sounds
    "btnClick=CLCIK"
    "pinClick=button"
    "coins=Coins"
    "itemTaken=multimedia_button_click_025"
    "itemUsed=multimedia_button_click_028"
    "levelCompleted=Funny sound 6"
    "knock=knock"
    "arrowClicked=Positive game sound"
    "potBreak=Pot Smash 1"
    "potBreak3=Pot Smash 3"
    "iceSpell=icespell"
    "bookClose=123819_pemvol_cm-samples-book-close"
    "smash=impact-leatherbelt"
    "swordWhoosh=Sword Whoosh"
    "weaponSwipe=weaponswipe01"
    "sharpTick=Funny sound 8"
    "glassBreak=Glass Breaking"
    "woodBreak=Crack_fx2"
    "fail=Funny sound 9"
    "stoneSliding=stone_sliding")
# key=file name, for the files compiled into the program
set(_qm_builtin_sounds
    "paint=Paint"
    "mailbox=Mailbox"
    "mosquito=Mosquito"
    "bookHit=BookHit"
    "jingleBellsShort=JingleBellsShort")
set(_qm_music_name "Secret Agent Theme")

if(QM_BAKE_ASSETS)
    get_filename_component(_qm_audio "${CMAKE_CURRENT_LIST_DIR}/../audio" ABSOLUTE)
    find_program(QM_SOX sox REQUIRED)
    find_program(QM_ABC2MIDI abc2midi REQUIRED)
    find_program(QM_FLUIDSYNTH fluidsynth REQUIRED)
    find_program(QM_SH sh REQUIRED)
    find_file(QM_SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts
              DOC "General MIDI sound font for the music" REQUIRED)

    set(_qm_sound_outputs "")

    # _qm_bake(OUT COMMENT [LOOP] DEPENDS... COMMAND...): the command writes
    # <new>, a file outside the folders the game reads, which is checked and
    # only then moved to OUT, so a sound that fails its check leaves nothing
    # behind.  A LOOP is played round and round, so it may end still sounding.
    function(_qm_bake out what)
        cmake_parse_arguments(B "LOOP" "" "DEPENDS;COMMAND" ${ARGN})
        set(check_options "")
        if(B_LOOP)
            set(check_options "--loop")
        endif()
        get_filename_component(dir "${out}" DIRECTORY)
        get_filename_component(folder "${dir}" NAME)
        get_filename_component(name "${out}" NAME)
        set(parts "${CMAKE_BINARY_DIR}/sound-parts/${folder}")
        set(new "${parts}/${name}")
        list(TRANSFORM B_COMMAND REPLACE "<new>" "${new}")
        add_custom_command(OUTPUT "${out}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}" "${parts}"
            COMMAND ${B_COMMAND}
            COMMAND "${QM_SH}" "${_qm_audio}/check.sh" ${check_options} "${new}"
            COMMAND ${CMAKE_COMMAND} -E rename "${new}" "${out}"
            DEPENDS ${B_DEPENDS} "${_qm_audio}/check.sh"
            COMMENT "${what}"
            VERBATIM)
        set(_qm_sound_outputs ${_qm_sound_outputs} "${out}" PARENT_SCOPE)
    endfunction()

    function(_qm_effect key out)
        _qm_bake("${out}" "Making sound ${key}"
            DEPENDS "${_qm_audio}/effects/${key}.sh" "${_qm_audio}/lib.sh"
            COMMAND "${QM_SH}" "${_qm_audio}/effects/${key}.sh" "<new>")
        set(_qm_sound_outputs ${_qm_sound_outputs} PARENT_SCOPE)
    endfunction()

    foreach(_qm_entry IN LISTS _qm_loaded_sounds)
        string(REPLACE "=" ";" _qm_pair "${_qm_entry}")
        list(GET _qm_pair 0 _qm_key)
        list(GET _qm_pair 1 _qm_file)
        _qm_effect(${_qm_key} "${CMAKE_BINARY_DIR}/sounds/${_qm_file}.ogg")
    endforeach()

    set(QM_BUILTIN_SOUND_FILES "")
    foreach(_qm_entry IN LISTS _qm_builtin_sounds)
        string(REPLACE "=" ";" _qm_pair "${_qm_entry}")
        list(GET _qm_pair 0 _qm_key)
        list(GET _qm_pair 1 _qm_file)
        _qm_effect(${_qm_key} "${CMAKE_BINARY_DIR}/generated/builtin/${_qm_file}.ogg")
        list(APPEND QM_BUILTIN_SOUND_FILES "${CMAKE_BINARY_DIR}/generated/builtin/${_qm_file}.ogg")
    endforeach()

    _qm_bake("${CMAKE_BINARY_DIR}/sounds/${_qm_music_name}.ogg" "Rendering the music" LOOP
        DEPENDS "${_qm_audio}/music/secret-agent-theme.abc" "${_qm_audio}/music/render.sh" "${QM_SOUNDFONT}"
        COMMAND "${QM_SH}" "${_qm_audio}/music/render.sh" "${_qm_audio}/music/secret-agent-theme.abc"
                "<new>" "${QM_SOUNDFONT}")

    add_custom_target(qm_sounds ALL DEPENDS ${_qm_sound_outputs})
else()
    set(QM_BUILTIN_SOUND_FILES "")
    foreach(_qm_entry IN LISTS _qm_builtin_sounds)
        string(REPLACE "=" ";" _qm_pair "${_qm_entry}")
        list(GET _qm_pair 1 _qm_file)
        list(APPEND QM_BUILTIN_SOUND_FILES "${QM_ASSET_DIR}/generated/builtin/${_qm_file}.ogg")
    endforeach()
endif()
