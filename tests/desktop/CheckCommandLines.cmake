# Help, version and a wrong command line of quillet and quillet-script, without a display,
# and the folder that the desktop entry's command starts quillet in:
#   cmake -D QUILLET=quillet -D QUILLET_SCRIPT=quillet-script -D VERSION=1.4 -D DESKTOP_ENTRY=quillet.desktop
#         -D WORK_FOLDER=folder -P CheckCommandLines.cmake
cmake_minimum_required(VERSION 3.25)

set(failures "")
# Runs PROGRAM with the arguments after the expected status and checks the status and that
# standard output and standard error match their patterns ("^$": nothing written).
function(expect program status outPattern errPattern)
    execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${program} ${ARGN}
        RESULT_VARIABLE exitStatus OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT exitStatus STREQUAL status OR NOT out MATCHES "${outPattern}" OR NOT err MATCHES "${errPattern}")
        cmake_path(GET program FILENAME name)
        list(JOIN ARGN " " arguments)
        string(APPEND failures "${name} ${arguments}: exit status ${exitStatus} (${status} expected)\n"
            "standard output:\n${out}\nstandard error:\n${err}\n\n")
        set(failures "${failures}" PARENT_SCOPE)
    endif()
endfunction()

string(REPLACE "." "\\." version "${VERSION}")
set(usage "^Usage: quillet \\[--folder DIR\\]\n       quillet --help \\| --version\n")
foreach(help --help -h)
    expect(${QUILLET} 0 "${usage}.*Users\\.quillet.*Quillet\\.ini.*DISPLAY.*QT_SCALE_FACTOR.*XDG_CONFIG_HOME" "^$"
        ${help})
endforeach()
expect(${QUILLET} 0 "^quillet ${version}\n$" "^$" --version)
expect(${QUILLET} 0 "^Usage: quillet" "^$" --version --help)
expect(${QUILLET} 2 "^$" "^quillet: --frobnicate: unknown option\nUsage: quillet .*Try quillet --help" --frobnicate)
expect(${QUILLET} 2 "^$" "^quillet: Users\\.quillet: quillet takes no file" Users.quillet)
expect(${QUILLET} 2 "^$" "^quillet: --folder: the folder is missing\n" --folder)
expect(${QUILLET} 2 "^$" "^quillet: -platform: a value is missing\n" --help -platform)
expect(${QUILLET} 1 "^$" "^quillet: no display to open a window on" --folder somewhere -style fusion)
foreach(program ${QUILLET} ${QUILLET_SCRIPT})
    execute_process(COMMAND ${program} --help OUTPUT_FILE /dev/full RESULT_VARIABLE exitStatus ERROR_VARIABLE err)
    if(NOT exitStatus EQUAL 1 OR NOT err MATCHES "standard output")
        string(APPEND failures "${program} --help > /dev/full: exit status ${exitStatus}, standard error ${err}\n")
    endif()
endforeach()

set(usage "^Usage: quillet-script \\[--settings FILE\\] \\[SCRIPT\\]\n       quillet-script --help \\| --version\n")
foreach(help --help -h)
    expect(${QUILLET_SCRIPT} 0 "${usage}.*Quillet\\.ini.*Users\\.quillet.*Exit status" "^$" ${help})
endforeach()
expect(${QUILLET_SCRIPT} 0 "^quillet-script ${version}\n$" "^$" --version)
expect(${QUILLET_SCRIPT} 2 "^$" "^usage: quillet-script \\[--settings FILE\\] \\[SCRIPT\\]\n$" --frobnicate)

# The entry's command as a menu runs it, with no shell, from a folder other than the home
# folder, under the offscreen platform; ended after a few seconds, it leaves its lock file
# in the folder it ran in.
file(REMOVE_RECURSE ${WORK_FOLDER})
file(MAKE_DIRECTORY ${WORK_FOLDER}/home ${WORK_FOLDER}/elsewhere)
file(STRINGS ${DESKTOP_ENTRY} exec REGEX "^Exec=")
string(REGEX REPLACE "^Exec=quillet" "" exec "${exec}")
separate_arguments(arguments UNIX_COMMAND "${exec}")
execute_process(COMMAND timeout 4 env HOME=${WORK_FOLDER}/home XDG_CONFIG_HOME=${WORK_FOLDER}/home/.config
        QT_QPA_PLATFORM=offscreen ${QUILLET} ${arguments}
    WORKING_DIRECTORY ${WORK_FOLDER}/elsewhere RESULT_VARIABLE exitStatus OUTPUT_QUIET ERROR_QUIET)
file(GLOB_RECURSE locks RELATIVE ${WORK_FOLDER} ${WORK_FOLDER}/*.lock)
if(NOT locks STREQUAL "home/Quillet/Users.quillet.lock")
    string(APPEND failures "the desktop entry's \"${exec}\" (exit status ${exitStatus}) ran in ${locks} "
        "rather than in home/Quillet\n")
endif()
execute_process(COMMAND stat -c %a ${WORK_FOLDER}/home/Quillet OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT mode STREQUAL "700")
    string(APPEND failures "home/Quillet has the mode ${mode}, not 700\n")
endif()
file(REMOVE_RECURSE ${WORK_FOLDER})

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
