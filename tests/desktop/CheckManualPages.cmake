# Each manual page renders without a warning and names the same long options as its
# program's --help:
#   cmake -D PAGES=folder -D PROGRAMS="quillet;quillet-script;quillet-eval" -P CheckManualPages.cmake
# (each program given by its path; its page is PAGES/NAME.1)
cmake_minimum_required(VERSION 3.25)

find_program(GROFF groff REQUIRED)
set(failures "")
foreach(program IN LISTS PROGRAMS)
    cmake_path(GET program FILENAME name)
    set(page ${PAGES}/${name}.1)
    execute_process(COMMAND ${GROFF} -man -Tutf8 -ww -z ${page} RESULT_VARIABLE status ERROR_VARIABLE warnings)
    if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
        string(APPEND failures "${page}: groff status ${status}:\n${warnings}\n")
    endif()

    execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${program} --help
        RESULT_VARIABLE status OUTPUT_VARIABLE help)
    if(NOT status EQUAL 0)
        string(APPEND failures "${name} --help: exit status ${status}\n")
    endif()
    file(READ ${page} source)
    string(REPLACE "\\-" "-" source "${source}")
    foreach(text help source)
        string(REGEX MATCHALL "--[a-z][a-z-]*" options_${text} "${${text}}")
        list(REMOVE_DUPLICATES options_${text})
        list(SORT options_${text})
    endforeach()
    if(NOT options_help STREQUAL options_source)
        string(APPEND failures "${name}: --help names ${options_help}, the manual page ${options_source}\n")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
